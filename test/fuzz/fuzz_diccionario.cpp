// Usuario.dic: any file reads as a list of words, each one trimmed, on a line of its own and
// there once; a word added writes the list in its one form (a word a line, CR LF), which
// reads back the same. The word splitter, on any text, finds runs of letters inside it, one
// after another.

#include "comun.h"

#include "ortografia.h"
#include "win1252.h"

#include <cstddef>
#include <cstdint>

namespace {

const QString kLista = ListaPersonal::NombreArchivo();

void RevisarPalabras(const QString &texto)
{
    qsizetype fin = 0;
    for (const PalabraEnTexto &p : PalabrasDe(texto)) {
        Exigir(p.inicio >= fin && p.longitud >= 2 && p.inicio + p.longitud <= texto.size(),
               "las palabras están dentro del texto, en orden y sin solaparse");
        for (qsizetype i = p.inicio; i < p.inicio + p.longitud; ++i)
            Exigir(texto[i].isLetter() || texto[i].isMark(), "una palabra es solo letras");
        fin = p.inicio + p.longitud;
    }
    // From anywhere, even outside the text.
    for (const qsizetype desde : {qsizetype(-3), texto.size() / 2, texto.size(), texto.size() + 5}) {
        if (const std::optional<PalabraEnTexto> p = SiguientePalabra(texto, desde))
            Exigir(p->inicio >= desde && p->longitud >= 2 && p->inicio + p->longitud <= texto.size(),
                   "la palabra siguiente está dentro del texto, desde donde se pidió");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const QByteArrayView bytes(datos, qsizetype(tam));
    PonerArchivo(kLista, bytes);

    ListaPersonal lista(CarpetaFuzz());
    Exigir(lista.ErrorLectura() == 0, "una lista que está se lee");
    const QStringList leidas = lista.Palabras();
    for (const QString &p : leidas) {
        Exigir(!p.isEmpty() && p == p.trimmed() && !p.contains(QLatin1Char('\r')) &&
                   !p.contains(QLatin1Char('\n')),
               "cada palabra es una línea, sin blancos alrededor");
    }
    QStringList unicas = leidas;
    Exigir(unicas.removeDuplicates() == 0, "ninguna palabra está dos veces");

    QString nueva = QStringLiteral("zzpalabra");
    while (lista.Contiene(nueva))
        nueva += QLatin1Char('z');
    Exigir(lista.Agregar(nueva) == 0, "una palabra nueva se añade");
    const QStringList esperadas = leidas + QStringList{nueva};
    Exigir(lista.Palabras() == esperadas, "la palabra nueva va al final");
    QByteArray forma;
    for (const QString &p : esperadas)
        forma += CodificarWin1252(p) + "\r\n";
    Exigir(BytesDe(kLista) == forma, "la lista se escribe una palabra por línea, con CR LF");
    const ListaPersonal releida(CarpetaFuzz());
    if (releida.Palabras() != esperadas)
        Incumplida("la lista escrita se relee igual",
                   Describir(esperadas) + QStringLiteral("\n") + Describir(releida.Palabras()));

    RevisarPalabras(DecodificarWin1252(bytes));
    RevisarPalabras(QString::fromUtf8(bytes));
    return 0;
}
