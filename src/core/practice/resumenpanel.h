#pragma once

#include <QHash>
#include <QString>

// What the study panel last counted of each Test's question history, kept between sessions in
// "Resumen.pan" beside the results table, so that the panel reads only the histories that
// changed since. An entry counts only while its history's mark (modification time and size)
// and the Test's number of questions are the same; a damaged or foreign file reads as empty
// and is written again. Format: docs/resumen-panel.md.
struct EntradaResumenPanel {
    qint64 segundos = 0;
    qint64 nanosegundos = 0;
    qint64 bytes = 0;
    int preguntas = 0;
    int debiles = 0;
    friend bool operator==(const EntradaResumenPanel &, const EntradaResumenPanel &) = default;
};

// Keyed by the Test's name without extension, in small letters.
using ResumenPanel = QHash<QString, EntradaResumenPanel>;

QString NombreResumenPanel();
ResumenPanel LeerResumenPanel(const QString &carpeta);
// Through the checked save path; a failure is only a slower next start, so it is not told.
void EscribirResumenPanel(const QString &carpeta, const ResumenPanel &resumen);

// The file's bytes, and their reading: exposed for the tests and the fuzzer.
QByteArray ResumenPanelABytes(const ResumenPanel &resumen);
ResumenPanel ResumenPanelDesdeBytes(const QByteArray &datos);
