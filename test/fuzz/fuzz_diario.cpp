// The diary Calenda.cal: any file reads without harm; a note saved into it by the program
// reads back as saved, first record of its day, and every other day keeps its note.
//
// Input: three bytes choose the day, the next byte the length of the note (its bytes follow,
// read as Windows-1252), and the rest is the diary file.

#include "comun.h"

#include "diario.h"
#include "win1252.h"

#include <QDate>
#include <QList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Days named by well-formed records of the file, in order, each once; a few are enough.
QList<QDate> DiasDelArchivo(const QByteArray &d)
{
    QList<QDate> dias;
    qsizetype i = d.indexOf(MarcaDiario);
    while (i >= 0 && dias.size() < 24) {
        const QDate f = QDate::fromString(QString::fromLatin1(d.mid(i + 1, 10)), QStringLiteral("dd/MM/yyyy"));
        if (f.isValid() && !dias.contains(f))
            dias.append(f);
        i = d.indexOf(MarcaDiario, i + 1);
    }
    return dias;
}

QString Lineas(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 4)
        return 0;
    const auto *b = reinterpret_cast<const char *>(datos);
    const int ano = 1900 + datos[0] % 201;
    const int mes = 1 + datos[1] % 12;
    const QDate fecha(ano, mes, 1 + datos[2] % QDate(ano, mes, 1).daysInMonth());
    const qsizetype largo = std::min<qsizetype>(datos[3], qsizetype(tam) - 4);
    const QString nota = DecodificarWin1252(QByteArrayView(b + 4, largo));
    const QByteArray archivo(b + 4 + largo, qsizetype(tam) - 4 - largo);

    const Diario antes(archivo);
    const QList<QDate> dias = DiasDelArchivo(archivo);
    QList<QString> notas;
    for (const QDate &d : dias) {
        notas.append(antes.Nota(d));
        Exigir(!notas.last().contains(QLatin1Char('\r')), "una nota leída no guarda CR");
        const quint32 marcas = antes.DiasConNota(d.year(), d.month());
        Exigir((marcas & 1u) == 0 && (quint64(marcas) >> (d.daysInMonth() + 1)) == 0, "solo se marcan días del mes");
        Exigir(((marcas >> d.day()) & 1u) == (NotaVacia(notas.last()) ? 0u : 1u),
               "un día está marcado si y solo si su nota no está en blanco");
    }

    // Saved by the program, on disk through the checked path.
    PonerArchivo(NombreDiario(), archivo);
    const int error = GuardarNota(CarpetaFuzz(), fecha, nota);
    if (error != 0)
        Incumplida("la nota se guarda", QStringLiteral("error %1").arg(error));
    const QByteArray guardado = BytesDe(NombreDiario());
    Exigir(guardado == antes.ConNota(fecha, nota), "lo guardado es lo que da el diario en memoria");
    const Diario despues(guardado);

    const QString esperada = NotaVacia(nota) ? QString() : Lineas(NotaAdmisible(nota));
    if (despues.Nota(fecha) != esperada)
        Incumplida("la nota guardada se relee igual", esperada + QStringLiteral("\n---\n") + despues.Nota(fecha));
    Exigir(guardado.count(MarcaDiario) <= archivo.count(MarcaDiario) + 1, "guardar añade como mucho un registro");
    for (qsizetype i = 0; i < dias.size(); ++i) {
        if (dias.at(i) != fecha && despues.Nota(dias.at(i)) != notas.at(i))
            Incumplida("los demás días conservan su nota", QString::fromLatin1(ClaveFecha(dias.at(i))));
    }
    return 0;
}
