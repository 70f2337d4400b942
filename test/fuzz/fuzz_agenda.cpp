// Any bytes, both as the agenda file "MiBase.Bbb" and as a vCard file.
// The agenda: every whole card reads; saving a card changes its 691 bytes and nothing else;
// deleting one removes exactly its bytes; an append lands after the last whole card; the
// search finds the first card that holds a text, as the plain rule says.
// The vCard reader: every card it gives fits the agenda, and writing those cards as vCards
// and reading them again gives the same cards.

#include "comun.h"

#include "archivoagenda.h"
#include "regficha.h"
#include "vcard.h"
#include "win1252.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr qsizetype kLong = RegFicha::LongFicha;

QString DescribirFicha(const RegFicha &f)
{
    return Describir(QStringList(f.campos.begin(), f.campos.end()));
}

// The first card from `desde` with a field that, as stored, holds `texto` without regard to case.
int BuscarALaLarga(QByteArrayView datos, const QString &texto, int desde)
{
    for (int k = desde; k <= FichasEn(datos); ++k) {
        for (int i = 0; i < RegFicha::NumCampos; ++i) {
            const QByteArrayView campo =
                datos.sliced((k - 1) * kLong + RegFicha::Posiciones[size_t(i)], RegFicha::Anchos[size_t(i)]);
            if (DecodificarWin1252(campo).contains(texto, Qt::CaseInsensitive))
                return k;
        }
    }
    return 0;
}

void ProbarArchivo(QByteArrayView datos)
{
    const QString carpeta = CarpetaFuzz();
    const QString nombre = NombreAgenda();
    const int cuenta = FichasEn(datos);
    int error = 0;

    PonerArchivo(nombre, datos);
    const std::optional<int> contadas = ContarFichas(carpeta, &error);
    Exigir(contadas && *contadas == cuenta, "las fichas son las enteras del archivo");
    if (cuenta > 0) {
        const std::optional<RegFicha> ultima = LeerFicha(carpeta, cuenta, &error);
        Exigir(ultima && *ultima == FichaDe(datos, cuenta), "la última ficha entera se lee");
    }

    // The search against the plain rule, for a text taken from the file itself.
    if (cuenta > 0) {
        const QString todo = DecodificarWin1252(datos.first(cuenta * kLong));
        const qsizetype inicio = qsizetype(datos.size() > 0 ? static_cast<unsigned char>(datos.at(0)) : 0) * 37 % todo.size();
        const qsizetype largo = 1 + (datos.size() > 1 ? static_cast<unsigned char>(datos.at(1)) % 6 : 0);
        const QString texto = todo.mid(inicio, largo);
        const int desde = 1 + (datos.size() > 2 ? static_cast<unsigned char>(datos.at(2)) % cuenta : 0);
        const int hallada = BuscarEnFichas(datos, texto, desde);
        const int esperada = BuscarALaLarga(datos, texto, desde);
        if (hallada != esperada)
            Incumplida("la búsqueda halla la primera ficha que tiene el texto",
                       QStringLiteral("\"%1\" desde %2: %3 en vez de %4").arg(texto).arg(desde).arg(hallada).arg(esperada));
    }

    // Saving the last card as it was read: its bytes change at most, the rest stays.
    if (cuenta > 0) {
        const RegFicha leida = FichaDe(datos, cuenta);
        bool recortada = false;
        Exigir(GuardarFicha(carpeta, cuenta, leida, &recortada) == 0, "una ficha se guarda en su sitio");
        const QByteArray despues = BytesDe(nombre);
        Exigir(despues.size() == datos.size(), "guardar una ficha no cambia el tamaño");
        Exigir(QByteArrayView(despues).first((cuenta - 1) * kLong) == datos.first((cuenta - 1) * kLong) &&
                   QByteArrayView(despues).sliced(cuenta * kLong) == datos.sliced(cuenta * kLong),
               "guardar una ficha no toca nada más");
        if (!recortada && RegFicha::DesdeBytes(QByteArrayView(despues).sliced((cuenta - 1) * kLong, kLong)) != leida)
            Incumplida("una ficha guardada se relee igual", DescribirFicha(leida));
    }

    // Deleting the first card removes its bytes; the last card is never deleted.
    PonerArchivo(nombre, datos);
    bool ultima = false;
    const int e = BorrarFicha(carpeta, 1, &ultima);
    const QByteArray trasBorrar = BytesDe(nombre);
    if (cuenta == 0)
        Exigir(e == 63 && trasBorrar == datos, "sin fichas no se borra nada");
    else if (cuenta == 1)
        Exigir(e == 0 && ultima && trasBorrar == datos, "la única ficha no se borra");
    else
        Exigir(e == 0 && !ultima && trasBorrar == datos.sliced(kLong), "borrar quita justo su ficha");

    // An append takes the place of a partial card.
    PonerArchivo(nombre, datos);
    int numero = 0;
    RegFicha nueva;
    nueva.Campo(RegFicha::Nombre) = QStringLiteral("Nueva");
    Exigir(AnadirFicha(carpeta, nueva, &numero) == 0 && numero == cuenta + 1, "una ficha se añade al final");
    Exigir(BytesDe(nombre) == datos.first(cuenta * kLong).toByteArray() + nueva.ABytes(),
           "la ficha añadida va tras la última entera");
}

void ProbarVCard(QByteArrayView datos)
{
    const ImportacionVCard leida = ImportarVCard(datos);
    for (const RegFicha &f : leida.fichas) {
        bool recortada = false;
        f.ABytes(&recortada);
        bool completa = true;
        for (int i = 0; i < RegFicha::NumCampos; ++i) {
            const QString &c = f.Campo(i);
            CodificarWin1252(c, &completa);
            if (!completa)
                Incumplida("la ficha leída cabe en la agenda", DescribirFicha(f));
            if (c != RecortarBlancos(c) || (i != RegFicha::Notas && (c.contains(QLatin1Char('\n')) ||
                                                                      c.contains(QLatin1Char('\r')))))
                Incumplida("los campos vienen sin blancos a los lados y en una línea", DescribirFicha(f));
        }
        if (recortada || f.Vacia())
            Incumplida("la ficha leída cabe en la agenda y no está vacía", DescribirFicha(f));
    }
    if (!leida.fichas.isEmpty() && !leida.esVCard)
        Incumplida("solo un vCard da fichas");

    const QByteArray escrito = ExportarVCard(leida.fichas);
    const ImportacionVCard releida = ImportarVCard(escrito);
    if (releida.fichas != leida.fichas || !releida.recortadas.isEmpty() || releida.caracteresQuitados) {
        QStringList a, b;
        for (const RegFicha &f : leida.fichas)
            a << DescribirFicha(f);
        for (const RegFicha &f : releida.fichas)
            b << DescribirFicha(f);
        Incumplida("las fichas escritas como vCard se releen iguales",
                   a.join(QLatin1Char('\n')) + QStringLiteral("\n---\n") + b.join(QLatin1Char('\n')) +
                       QStringLiteral("\n---\n") + QString::fromUtf8(escrito));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArrayView bytes(datos, qsizetype(tam));
    ProbarArchivo(bytes);
    ProbarVCard(bytes);
    return 0;
}
