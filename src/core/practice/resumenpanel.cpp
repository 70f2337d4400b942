/*
 * Saves and loads the study panel's summary as CR LF text: a signature with the entry count, then
 * one line per Test with five numbers and its name. Writing sorts the names, so an equal summary
 * gives equal bytes. Reading returns an empty summary for an oversized file, a wrong signature or
 * count, a bad number, a duplicate name or a cut-off line.
 */
#include "resumenpanel.h"

#include "archivos.h"
#include "guardado.h"
#include "rutas.h"

#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <limits>

namespace {

// 16 MiB, checked against the file before reading and against the bytes before parsing.
constexpr qsizetype kMaxBytes = 16 * 1024 * 1024;
constexpr qsizetype kMaxEntradas = 200000;
const QByteArray kFirma = QByteArrayLiteral("SABELOTIN-PAN 1 ");

bool Numero(QByteArrayView campo, qint64 minimo, qint64 maximo, qint64 *valor)
{
    if (campo.isEmpty() || campo.size() > 19)
        return false;
    qint64 v = 0;
    for (const char c : campo) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v < minimo || v > maximo)
        return false;
    *valor = v;
    return true;
}

} // namespace

QString NombreResumenPanel()
{
    return QStringLiteral("Resumen.pan");
}

QByteArray ResumenPanelABytes(const ResumenPanel &resumen)
{
    QList<QString> claves = resumen.keys();
    // Sorted names give a fixed line order, whatever the hash order.
    std::sort(claves.begin(), claves.end());
    QByteArray r = kFirma + QByteArray::number(claves.size()) + "\r\n";
    for (const QString &c : std::as_const(claves)) {
        const EntradaResumenPanel &e = resumen.value(c);
        r += QByteArray::number(e.segundos) + ' ' + QByteArray::number(e.nanosegundos) + ' ' +
             QByteArray::number(e.bytes) + ' ' + QByteArray::number(e.preguntas) + ' ' +
             QByteArray::number(e.debiles) + ' ' + c.toUtf8() + "\r\n";
    }
    return r;
}

ResumenPanel ResumenPanelDesdeBytes(const QByteArray &datos)
{
    if (datos.size() > kMaxBytes || !datos.startsWith(kFirma))
        return {};
    qsizetype fin = datos.indexOf("\r\n");
    qint64 total = 0;
    if (fin < 0 || !Numero(QByteArrayView(datos).sliced(kFirma.size(), fin - kFirma.size()), 0, kMaxEntradas, &total))
        return {};
    ResumenPanel r;
    r.reserve(qsizetype(total));
    qsizetype i = fin + 2;
    while (i < datos.size()) {
        fin = datos.indexOf("\r\n", i);
        if (fin < 0)
            return {};
        const QByteArrayView linea = QByteArrayView(datos).sliced(i, fin - i);
        i = fin + 2;
        // Five numbers, then the name, which may hold blanks.
        qint64 v[5] = {};
        // Nanoseconds stay below 10^9, and the question and weak counts stay within 2^20.
        static constexpr qint64 maximos[5] = {std::numeric_limits<qint64>::max() / 2, 999999999,
                                              std::numeric_limits<qint64>::max() / 2, 1 << 20, 1 << 20};
        qsizetype p = 0;
        for (int k = 0; k < 5; ++k) {
            const qsizetype blanco = linea.indexOf(' ', p);
            if (blanco < 0 || !Numero(linea.sliced(p, blanco - p), 0, maximos[k], &v[k]))
                return {};
            p = blanco + 1;
        }
        const QString clave = QString::fromUtf8(linea.sliced(p));
        // Weak questions cannot outnumber the Test's questions, and checking r.size() against
        // total rejects a surplus line before it is inserted.
        if (clave.isEmpty() || v[4] > v[3] || r.contains(clave) || r.size() >= total)
            return {};
        r.insert(clave, {v[0], v[1], v[2], int(v[3]), int(v[4])});
    }
    if (r.size() != total)
        return {};
    return r;
}

ResumenPanel LeerResumenPanel(const QString &carpeta)
{
    // A file larger than any panel's summary is not even read.
    if (QFileInfo(RutaEnCarpeta(carpeta, NombreResumenPanel())).size() > kMaxBytes)
        return {};
    int error = 0;
    QByteArray datos;
    if (!LeerArchivo(carpeta, NombreResumenPanel(), &datos, &error) || error != 0)
        return {};
    return ResumenPanelDesdeBytes(datos);
}

void EscribirResumenPanel(const QString &carpeta, const ResumenPanel &resumen)
{
    const QString ruta = RutaEnCarpeta(carpeta, NombreResumenPanel());
    // Nothing is written when no path is produced, and the save's result is dropped.
    if (!ruta.isEmpty())
        (void)GuardarArchivo(ruta, ResumenPanelABytes(resumen));
}
