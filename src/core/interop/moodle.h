#pragma once

#include "regpregunta.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// Tests to and from the formats the learning platforms exchange question banks in: GIFT and
// Aiken (plain text that teachers type) and Moodle XML (what a question bank exports).

enum class FormatoMoodle { Gift, Aiken, Xml };

// Above this a file is not read at all: no question bank worth importing comes near it.
constexpr qsizetype MaxBytesImportacion = 64 * 1024 * 1024;
// A question bank nests five or six elements deep; an XML file nesting deeper is refused.
constexpr int MaxProfundidadXml = 64;

// Catalogue texts of the interchange added after its first block.
constexpr int TextoXmlProfundo = 700;
constexpr int TextoOmitidaVariasRespuestas = 701;
constexpr int TextoAvisoImagenes = 702;
constexpr int TextoAvisoMultimedia = 703;
constexpr int TextoAvisoArchivos = 704;
constexpr int TextoAikenNoExportadas = 705;
constexpr int TextoLeyendoPreguntas = 706;
// Why a question is malformed, by its code (PreguntaLeida::defecto): 710 on.
int TextoDefecto(QStringView codigo);

// Called now and then while a file is read with how much is done (0 to 1000); when it returns
// false the reading stops and gives nothing.
using AvanceLectura = std::function<bool(int milesimas)>;
// The textoError of a reading stopped that way.
constexpr int LecturaCancelada = -1;

// What a text held that a Test cannot: it is dropped, and the preview says so.
struct ContenidoPerdido {
    bool imagenes = false;
    bool multimedia = false;   // sound and video
    bool archivos = false;     // attached files and links to them
    bool datosAdjuntos = false; // file data carried in an XML file: the files of the above
};

// One answer as the file gives it.
struct RespuestaLeida {
    QString texto;
    double fraccion = 0;     // 100 right, 0 or less wrong, anything between is partial credit
    bool comentario = false; // it had feedback of its own, which a Test cannot keep
};

// One question as a reader found it, before it is judged against what a Test can hold.
struct PreguntaLeida {
    int linea = 0;               // where it starts in the file, from 1
    QString titulo;
    QString tipo;                // "multichoice" for the ones a Test can take
    QString pregunta;
    QList<RespuestaLeida> respuestas;
    QString explicacion;
    bool variasCorrectas = false; // the file itself says more than one answer may be chosen
    QString defecto;             // malformed: why (empty when the question is whole)
    ContenidoPerdido perdido;
    QStringList avisos;          // what was changed on the way in
};

enum class MotivoOmision {
    NoEsOpcionMultiple,
    NoUnaCorrecta,
    SinFalsas,
    TextoLargo,
    NoWin1252,
    Malformada,
    NoCabe,
    VariasRespuestas,   // multiple response: more than one answer to mark
};
constexpr int NumMotivos = 8;

struct Omitida {
    int linea = 0;
    QString titulo;
    MotivoOmision motivo = MotivoOmision::Malformada;
    QString detalle;
};

struct Importable {
    int linea = 0;
    QString titulo;
    RegPregunta registro;   // fields as the editor shows them, not padded
    QStringList avisos;
};

// What a file gives: the preview the user confirms.
struct LecturaMoodle {
    bool leido = false;          // false: the file as a whole cannot be read
    int textoError = 0;          // then: catalogue text of the reason
    QString detalleError;        // and its detail (line, parser message)
    FormatoMoodle formato = FormatoMoodle::Gift;
    QList<Importable> preguntas;
    QList<Omitida> omitidas;     // the first MaxOmitidasListadas only; counted in full below
    std::array<int, NumMotivos> porMotivo{};
    QStringList categorias;
    bool explicacionesPerdidas = false;

    int NumOmitidas() const;
};
constexpr int MaxOmitidasListadas = 1000;

// Which reader a file takes: by its extension (".xml", ".gift"), and for any other name by
// what it holds (an XML declaration or <quiz>; an "ANSWER:" line for Aiken; GIFT otherwise).
FormatoMoodle DetectarFormato(const QString &nombreArchivo, const QByteArray &datos);

// The raw questions of one format. `*textoError` (and `*detalle`) are set when the file as a
// whole is refused: binary, not UTF-8, broken or too deep XML, a DTD; or LecturaCancelada.
QList<PreguntaLeida> LeerGift(const QByteArray &datos, int *textoError, QString *detalle,
                              const AvanceLectura &avance = {});
QList<PreguntaLeida> LeerAiken(const QByteArray &datos, int *textoError, QString *detalle,
                               const AvanceLectura &avance = {});
QList<PreguntaLeida> LeerMoodleXml(const QByteArray &datos, int *textoError, QString *detalle,
                                   const AvanceLectura &avance = {});
QList<PreguntaLeida> LeerMoodle(FormatoMoodle formato, const QByteArray &datos, int *textoError,
                                QString *detalle, const AvanceLectura &avance = {});

// Reads, judges each question and says what a Test of `preguntasEnDestino` questions can
// still take (MaxPreguntasTest at most): the rest are listed as NoCabe.
LecturaMoodle LeerArchivoMoodle(const QString &nombreArchivo, const QByteArray &datos, int preguntasEnDestino);
// The same for questions already read; stopped through `avance`, it gives textoError
// LecturaCancelada and nothing else.
LecturaMoodle Clasificar(FormatoMoodle formato, const QList<PreguntaLeida> &leidas, int preguntasEnDestino,
                         const AvanceLectura &avance = {});

// Writers. Questions that the platform could not take (no question text, no right answer, or
// no wrong one) are left out: their numbers, counting from 1, go to *omitidas. Aiken also
// leaves out the questions the platform would misread in that format (text that reads as an
// option or an answer line, or one character long): their numbers go to *soloOtrosFormatos.
QByteArray EscribirGift(const QString &nombreTest, const QList<RegPregunta> &preguntas, QList<int> *omitidas);
QByteArray EscribirAiken(const QList<RegPregunta> &preguntas, QList<int> *omitidas,
                         QList<int> *soloOtrosFormatos = nullptr);
QByteArray EscribirMoodleXml(const QString &nombreTest, const QList<RegPregunta> &preguntas, QList<int> *omitidas);
QByteArray EscribirMoodle(FormatoMoodle formato, const QString &nombreTest, const QList<RegPregunta> &preguntas,
                          QList<int> *omitidas, QList<int> *soloOtrosFormatos = nullptr);
QString ExtensionMoodle(FormatoMoodle formato);   // "gift", "txt", "xml"

// Text helpers the readers share, public for their tests. What the text loses goes to *perdido.
QString HtmlATexto(QStringView html, ContenidoPerdido *perdido = nullptr);   // tags out, entities decoded
// The platform's own format: HTML whose line breaks are breaks.
QString MoodleATexto(QStringView texto, ContenidoPerdido *perdido = nullptr);
QString MarkdownATexto(const QString &md, ContenidoPerdido *perdido = nullptr);
QString TextoAHtml(const QString &texto);          // the writer's side of HtmlATexto
