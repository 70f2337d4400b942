#pragma once

#include "regpregunta.h"
#include "textoimpresion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// Reading the questions a job prints, and writing the exported documents.

struct FalloExportacion {
    int error = 0;     // program error number (ErrorArchivo)
    QString archivo;   // the file that failed, as the user knows it
};

// Every question of a Test (a partial last record is no question), read in one go.
std::optional<QList<RegPregunta>> LeerPreguntasTest(const QString &carpeta, const QString &test,
                                                    FalloExportacion *fallo);
// The questions of the last exam, from "pregun.exa".
std::optional<QList<RegPregunta>> LeerPreguntasExamen(const QString &carpeta, FalloExportacion *fallo);

// The records as the files hold them, for documents made straight from their bytes: whole
// records only, numbered 1, 2, 3... An exam record gives its question's 3600 bytes.
std::optional<QByteArray> LeerBytesTest(const QString &carpeta, const QString &test, FalloExportacion *fallo);
std::optional<QByteArray> LeerBytesExamen(const QString &carpeta, FalloExportacion *fallo);
QList<RegistroImpreso> RegistrosDe(const QByteArray &datos, int longitudRegistro);

// Writes `contenido` as document `documento` of the data folder, atomically: a failure leaves
// the old document (or none) and no partial file.
std::optional<FalloExportacion> EscribirDocumento(const QString &carpeta, const QString &documento,
                                                  const QByteArray &contenido);

inline QString ArchivoExamen() { return QStringLiteral("pregun.exa"); }
inline QString DocumentoExamen() { return QStringLiteral("Examen.doc"); }
