#include "escrituras.h"

#include "aleatorio.h"
#include "archivoagenda.h"
#include "archivoesquema.h"
#include "carpetadatos.h"
#include "clave.h"
#include "diario.h"
#include "configuracion.h"
#include "copias.h"
#include "edicion.h"
#include "examen.h"
#include "falsas.h"
#include "guardado.h"
#include "historialpreguntas.h"
#include "ortografia.h"
#include "reemplazo.h"
#include "resultados.h"
#include "traslado.h"
#include "vcard.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <set>
#include <tuple>

// ---- Expectations --------------------------------------------------------------------------

Esperado Esperado::Exacto(const QByteArray &b)
{
    Esperado e;
    e.bytes = b;
    return e;
}

Esperado Esperado::Ausente()
{
    return {};
}

Esperado Esperado::Que(const QString &descripcion, std::function<bool(const QByteArray &)> p)
{
    Esperado e;
    e.cumple = std::move(p);
    e.descripcion = descripcion;
    return e;
}

bool Esperado::Acepta(const std::optional<QByteArray> &contenido) const
{
    if (cumple)
        return contenido && cumple(*contenido);
    if (bytes)
        return contenido == bytes;
    return !contenido;
}

QString Esperado::Describir() const
{
    if (cumple)
        return descripcion;
    if (bytes)
        return QStringLiteral("%1 bytes").arg(bytes->size());
    return QStringLiteral("ausente");
}

QString Resultado::Texto() const
{
    QString t = ok       ? QStringLiteral("bien")
                : numero ? QStringLiteral("error %1").arg(numero)
                         : QStringLiteral("fallo sin número");
    if (!incumple.isEmpty())
        t += QStringLiteral(" (") + incumple + QLatin1Char(')');
    return t;
}

namespace {

// ---- Contents --------------------------------------------------------------------------------

constexpr int kLong = RegPregunta::LongRegistro;

// Record k: every byte says which record it is, so a record mixed from two shows.
QByteArray Registro(int k)
{
    const QByteArray trozo = "P" + QByteArray::number(k) + ' ';
    QByteArray r;
    while (r.size() < kLong)
        r += trozo;
    r.truncate(kLong);
    return r;
}

// Registro(k) as the editor hands it over.
RegPregunta Pregunta(int k)
{
    const QByteArray b = Registro(k);
    RegPregunta r;
    for (int c = 0; c < RegPregunta::NumCampos; ++c)
        r.Campo(c) = QString::fromLatin1(b.mid(c * RegPregunta::LongCampo, RegPregunta::LongCampo));
    return r;
}

QByteArray Registros(int desde, int hasta)
{
    QByteArray b;
    for (int k = desde; k <= hasta; ++k)
        b += Registro(k);
    return b;
}

// A record of the drawn exam: the question, the letters A C B D and the answer.
QByteArray RegistroExamen(int k, char respuesta)
{
    return Registro(k) + "A C B D " + respuesta + ' ';
}

const QByteArray kFilaOtro = "\"Otro.prg\",\" 5\",\" 5\",\" 100\",\" 0\",\" 0\",\"01/02/2026\",\"09:00\"\r\n";
const QByteArray kFilaUno = "\"Uno.prg\",\" 2\",\" 1\",\" 50\",\" 1\",\" 50\",\"01/02/2026\",\"10:00\"\r\n";
const QByteArray kHistorialUno = "\"01/02/2026\",\"10:00\",\" 2\",\" 1\",\" 50\",\" 1\",\" 50\"\r\n";

QString Ruta(const QString &carpeta, const char *nombre)
{
    return QDir(carpeta).filePath(QString::fromUtf8(nombre));
}

// An outline one main line longer at every step.
Esquema EsquemaDelPaso(int paso)
{
    Esquema e = Esquema::Inicial();
    for (int i = 0; i < paso; ++i)
        e.AnadirPrincipal();
    return e;
}

Resultado DeNumero(int error)
{
    return Resultado{error == 0, error, {}};
}

// A diary note per step, on five days in turn, so that steps replace notes as well as add them.
QDate FechaDelPaso(int paso)
{
    return QDate(2026, 12, 1 + paso % 5);
}

QString NotaDelPaso(int paso)
{
    return QStringLiteral("Nota %1 – repaso\ndel tema %1").arg(paso);
}

QByteArray DiarioDelPaso(int paso)
{
    Diario d;
    for (int i = 1; i <= paso; ++i)
        d = Diario(d.ConNota(FechaDelPaso(i), NotaDelPaso(i)));
    return d.Datos();
}

Resultado DeEdicion(const std::optional<ErrorEdicion> &f)
{
    if (!f)
        return {};
    return {false, f->error, {}};
}

Resultado DeNumero(const std::optional<int> &e)
{
    if (!e)
        return {};
    return {false, *e, {}};
}

// ---- Practice runs ---------------------------------------------------------------------------

struct Corrida {
    Ejecucion e;
    QByteArray rejilla, historial, falladas, marca;
};

// Two runs that differ in every file they leave, taken in turn.
const Corrida &CorridaDelPaso(int paso)
{
    static const Corrida a = [] {
        Corrida c;
        c.e.test = QStringLiteral("Uno.prg");
        c.e.numPregActual = 7;
        c.e.contestadas = 10;
        c.e.falladas = 3;
        c.e.listaFalladas = {2, 5, 7};
        c.e.momento = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
        c.e.respuestas = {{0, true}, {1, false}, {2, true}};
        c.rejilla = "\"Uno.prg\",\" 10\",\" 7\",\" 70\",\" 3\",\" 30\",\"05/03/2026\",\"14:07\"\r\n";
        c.historial = "\"05/03/2026\",\"14:07\",\" 10\",\" 7\",\" 70\",\" 3\",\" 30\"\r\n";
        c.falladas = "2\r\n5\r\n7\r\n" + QByteArray("0\r\n").repeated(7);
        c.marca = "7\r\n";
        return c;
    }();
    static const Corrida b = [] {
        Corrida c;
        c.e.test = QStringLiteral("Uno.prg");
        c.e.numPregActual = 0;
        c.e.contestadas = 4;
        c.e.falladas = 1;
        c.e.listaFalladas = {0};
        c.e.momento = QDateTime(QDate(2026, 3, 6), QTime(9, 30));
        c.e.respuestas = {{1, true}, {0, false}};
        c.rejilla = "\"Uno.prg\",\" 4\",\" 3\",\" 75\",\" 1\",\" 25\",\"06/03/2026\",\"09:30\"\r\n";
        c.historial = "\"06/03/2026\",\"09:30\",\" 4\",\" 3\",\" 75\",\" 1\",\" 25\"\r\n";
        c.falladas = QByteArray("0\r\n").repeated(4);
        c.marca = "0\r\n";
        return c;
    }();
    return paso % 2 ? a : b;
}

// The question history of Uno.prg (three questions) after the answers of steps 1..paso.
Esperado PreguntasTrasPasos(int paso)
{
    if (paso == 0)
        return Esperado::Ausente();
    HistorialPreguntas h;
    for (int i = 1; i <= paso; ++i)
        AnotarRespuestas(h, CorridaDelPaso(i).e.respuestas, 3, CorridaDelPaso(i).e.momento);
    return Esperado::Exacto(EscribirHistorialPreguntas(h));
}

Estado EstadoCorridas(int paso)
{
    if (paso == 0) {
        return {{QStringLiteral("Rejilla.dio"), Esperado::Exacto(kFilaOtro + kFilaUno)},
                {QStringLiteral("Uno.loo"), Esperado::Exacto(kHistorialUno)},
                {QStringLiteral("Uno.dio"), Esperado::Exacto("1\r\n")},
                {QStringLiteral("Uno.con"), Esperado::Exacto("3\r\n")},
                {QStringLiteral("Uno.prg"), Esperado::Exacto(Registros(1, 3))},
                {QStringLiteral("Uno.pst"), PreguntasTrasPasos(0)}};
    }
    QByteArray historial = kHistorialUno;
    for (int i = 1; i <= paso; ++i)
        historial += CorridaDelPaso(i).historial;
    const Corrida &c = CorridaDelPaso(paso);
    return {{QStringLiteral("Rejilla.dio"), Esperado::Exacto(kFilaOtro + c.rejilla)},
            {QStringLiteral("Uno.loo"), Esperado::Exacto(historial)},
            {QStringLiteral("Uno.dio"), Esperado::Exacto(c.falladas)},
            {QStringLiteral("Uno.con"), Esperado::Exacto(c.marca)},
            {QStringLiteral("Uno.prg"), Esperado::Exacto(Registros(1, 3))},
            {QStringLiteral("Uno.pst"), PreguntasTrasPasos(paso)}};
}

// ---- Macros, exam options and result ---------------------------------------------------------

TextosMacros MacrosDelPaso(int paso)
{
    TextosMacros m;
    for (int i = 0; i < 9; ++i)
        m[size_t(i)] = paso % 2 ? QStringLiteral("macro %1 nueva").arg(i + 1) : QString(i, QLatin1Char('v'));
    return m;
}

QByteArray BytesMacros(int paso)
{
    QByteArray b;
    for (const QString &m : MacrosDelPaso(paso))
        b += '"' + m.toLatin1() + "\"\r\n";
    return b;
}

// Whole points only: the decimal comma would follow the locale of the machine.
ConfigExamen OpcionesDelPaso(int paso)
{
    ConfigExamen c;
    if (paso % 2) {
        c.NumPreguntas = 25;
        c.Minutos = 30;
        c.PuntosAcierto = 1;
        c.PuntosFallo = 2;
        c.RestarPuntos = 1;
        c.Tests = {QStringLiteral("Uno.prg"), QStringLiteral("Otro.prg")};
    } else {
        c.NumPreguntas = 3;
        c.Minutos = 9;
        c.PuntosAcierto = 3;
        c.PuntosFallo = 1;
        c.RestarPuntos = 0;
        c.Tests = {QStringLiteral("Uno.prg")};
    }
    return c;
}

QByteArray BytesOpciones(int paso)
{
    if (paso % 2)
        return "\"25\"\r\n\"30\"\r\n\"1\"\r\n\"2\"\r\n1\r\n2\r\n\"Uno.prg\"\r\n\"Otro.prg\"\r\n";
    return "\"3\"\r\n\"9\"\r\n\"3\"\r\n\"1\"\r\n0\r\n1\r\n\"Uno.prg\"\r\n";
}

QStringList LineasDelPaso(int paso)
{
    QStringList l;
    for (int i = 1; i <= 10; ++i)
        l << QStringLiteral("Linea %1 %2")
                 .arg(i)
                 .arg(paso % 2 ? QStringLiteral("nueva") : QStringLiteral("vieja"));
    return l;
}

QByteArray BytesResultado(int paso)
{
    QByteArray claro;
    for (const QString &l : LineasDelPaso(paso))
        claro += '"' + l.toLatin1() + "\"\r\n";
    return CodificarBytes(claro);
}

// Draws that land everywhere without a clock.
class AzarFijo : public FuenteAleatoria {
public:
    void Sembrar() override {}
    double Siguiente() override
    {
        x_ = (x_ * 7 + 3) % 101;
        return x_ / 101.0;
    }

private:
    int x_ = 0;
};

// The drawn exam of a Test of three: the three questions in any order, each with an
// arrangement of A..D and no answer yet.
bool EsExamenDeTres(const QByteArray &b)
{
    if (b.size() != 3 * LongRegExamen)
        return false;
    std::set<QByteArray> preguntas;
    for (int i = 0; i < 3; ++i) {
        const QByteArray r = b.mid(i * LongRegExamen, LongRegExamen);
        preguntas.insert(r.left(kLong));
        QByteArray letras;
        for (int j = 0; j < 4; ++j) {
            if (r[kLong + 2 * j + 1] != ' ')
                return false;
            letras += r[kLong + 2 * j];
        }
        std::sort(letras.begin(), letras.end());
        if (letras != "ABCD" || r.mid(kLong + 8) != "  ")
            return false;
    }
    return preguntas == std::set<QByteArray>{Registro(1), Registro(2), Registro(3)};
}

// ---- Password --------------------------------------------------------------------------------

// A salted record (never the password in clear) that the check accepts for `clave`.
bool GuardaClave(const QByteArray &bytes, const QString &clave)
{
    if (!CodificarBytes(bytes).startsWith("\"pbkdf2-"))
        return false;
    QTemporaryDir aparte;
    QFile f(QDir(aparte.path()).filePath(ArchivoClave()));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return ComprobarClave(aparte.path(), clave) == EstadoClave::Correcta;
}

QString ClaveDelPaso(int paso)
{
    return paso % 2 ? QStringLiteral("nueva") : QStringLiteral("vieja");
}

Esperado ClaveQueAbre(const QString &clave)
{
    return Esperado::Que(QStringLiteral("un registro que abre con \"%1\"").arg(clave),
                         [clave](const QByteArray &b) { return GuardaClave(b, clave); });
}

// ---- Settings --------------------------------------------------------------------------------

const QString kAjustes = QStringLiteral("ajustes.ini");

QString ValorDelPaso(int paso)
{
    return paso % 2 ? QStringLiteral("uno") : QStringLiteral("dos");
}

// The store holds the value of the step and the key nobody changed.
bool AjustesCon(const QByteArray &bytes, const QString &valor)
{
    QTemporaryDir aparte;
    const QString ruta = QDir(aparte.path()).filePath(kAjustes);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    QSettings s(ruta, QSettings::IniFormat);
    return s.status() == QSettings::NoError && s.value(QStringLiteral("Prueba/Valor")).toString() == valor &&
           s.value(QStringLiteral("Prueba/Otra")).toString() == QStringLiteral("queda");
}

// ---- First start -----------------------------------------------------------------------------

const QByteArray kWav1 = "RIFF" + QByteArray(300, '1');
const QByteArray kWav2 = "RIFF" + QByteArray(500, '2');
const QByteArray kAyuda = "<html>ayuda nueva</html>";
const QByteArray kMacrosVacias = QByteArray("\"\"\r\n").repeated(9);
const QByteArray kOpcionesIniciales = "\"1\"\r\n\"1\"\r\n\"0,1\"\r\n\"0,01\"\r\n0\r\n0\r\n";

Estado Origen()
{
    return {{QStringLiteral("origen/Sabelot1.wav"), Esperado::Exacto(kWav1)},
            {QStringLiteral("origen/Sabelot2.wav"), Esperado::Exacto(kWav2)},
            {QStringLiteral("origen/Sabeloti.HLP"), Esperado::Exacto(kAyuda)},
            {QStringLiteral("origen/Uno.prg"), Esperado::Exacto(Registro(1))}};
}

Resultado Sembrar(const QString &carpeta)
{
    QString error;
    if (PrepararCarpetaDatos(Ruta(carpeta, "datos"), Ruta(carpeta, "origen"), &error))
        return {};
    Resultado r{false, 0, {}};
    if (error.isEmpty())
        r.incumple = QStringLiteral("no dice qué falló");
    return r;
}

// ---- The Test editor: replacing, wrong answers, transfers, the word list ---------------------

QByteArray Relleno(const QByteArray &texto)
{
    return texto + QByteArray(RegPregunta::LongCampo - texto.size(), ' ');
}

std::optional<QByteArray> Leido(const QString &carpeta, const QString &nombre)
{
    QFile f(QDir(carpeta).filePath(nombre));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// The files of `nombres` that `vale` rejects, named, with what is wrong: an answer against
// the call's contract.
QString Rechazados(const QString &carpeta, const QStringList &nombres,
                   const std::function<bool(const QString &, const std::optional<QByteArray> &)> &vale,
                   const QString &que)
{
    QStringList mal;
    for (const QString &n : nombres) {
        if (!vale(n, Leido(carpeta, n)))
            mal << n;
    }
    return mal.isEmpty() ? QString() : mal.join(QStringLiteral(", ")) + QLatin1Char(' ') + que;
}

// The word of the whole Test after step `paso`: each step takes back what the last one did.
QByteArray PalabraDelPaso(int paso)
{
    return paso % 2 ? "gamma" : "alfa";
}

constexpr int kEnPantalla = 5; // the question on screen: replaced there, never on disk
constexpr int kConCampoLleno = 12;

// Question k with the word twice in five of its fields (`primera` first in the question), a
// line break and letters of the code page's upper half beside it. Question 12's own text
// fills its 600 bytes: a longer word does not fit there, and that field is left as it is.
QByteArray RegistroConPalabra(int k, const QByteArray &palabra, const QByteArray &primera)
{
    QByteArray r;
    for (int c = 0; c < RegPregunta::NumCampos; ++c) {
        const QByteArray inicio = "Pregunta " + QByteArray::number(k) + ", campo " + QByteArray::number(c);
        if (c == 0 && k == kConCampoLleno)
            r += "alfa " + QByteArray(RegPregunta::LongCampo - 5, 'x');
        else if (c == 4)
            r += Relleno(inicio + ": nada que cambiar\r\n\xBFqu\xE9 a\xF1o?");
        else
            r += Relleno(inicio + ": " + (c == 0 ? primera : palabra) + " y otra " + palabra +
                         "\r\nen el a\xF1o 5 \x80");
    }
    return r;
}

// Twelve questions with `palabra`, the one on screen still with the first word; the first
// question's first occurrence is `primera`.
QByteArray TestConPalabra(const QByteArray &palabra, const QByteArray &primera)
{
    QByteArray b;
    for (int k = 1; k <= 12; ++k) {
        if (k == kEnPantalla)
            b += RegistroConPalabra(k, PalabraDelPaso(0), PalabraDelPaso(0));
        else
            b += RegistroConPalabra(k, palabra, k == 1 ? primera : palabra);
    }
    return b;
}

CamposPregunta PantallaConPalabra(const QByteArray &palabra)
{
    return CamposDe(RegPregunta::DesdeBytes(RegistroConPalabra(kEnPantalla, palabra, palabra)));
}

Resultado DeReemplazo(const ResultadoReemplazoTest &r, const CamposPregunta &antes,
                      const CamposPregunta &despues, const CamposPregunta &esperada, const QList<int> &largas)
{
    if (r.error)
        return {false, r.error,
                despues == antes ? QString()
                                 : QStringLiteral("la pregunta en pantalla cambió pese al fallo")};
    Resultado res;
    if (!r.reemplazado || r.pantallaCambiada != (esperada != antes) || despues != esperada)
        res.incumple = QStringLiteral("no dice o no deja en pantalla lo que reemplazó");
    else if (r.largas != largas)
        res.incumple = QStringLiteral("preguntas largas \"%1\", no \"%2\"")
                           .arg(ListaDePreguntas(r.largas), ListaDePreguntas(largas));
    return res;
}

// The same draw every time.
class AzarConstante : public FuenteAleatoria {
public:
    explicit AzarConstante(double v) : v_(v) {}
    void Sembrar() override {}
    double Siguiente() override { return v_; }

private:
    double v_;
};

const QByteArray kCapitales[] = {"Madrid", "Par\xEDs", "Roma", "Lisboa", "Berl\xEDn", "Atenas"};
constexpr int kNumCapitales = 6;
// What an append cut short left: no question, and no business of the wrong answers.
const QByteArray kColaCortada = QByteArray(1000, 'x');

QByteArray RegistroCapital(int k, const QByteArray &f1, const QByteArray &f2, const QByteArray &f3)
{
    const QByteArray n = QByteArray::number(k);
    return Relleno("\xBFQu\xE9 capital es la n\xFAmero " + n + "?") + Relleno(kCapitales[k - 1]) +
           Relleno(f1) + Relleno(f2) + Relleno(f3) + Relleno("Explicaci\xF3n " + n + "\r\ncon dos l\xEDneas");
}

QByteArray CapitalesIniciales()
{
    QByteArray b;
    for (int k = 1; k <= kNumCapitales; ++k) {
        const QByteArray n = QByteArray::number(k);
        b += RegistroCapital(k, "vieja uno " + n, "vieja dos " + n, "vieja tres " + n);
    }
    return b + kColaCortada;
}

// A draw of 0 every time takes the first candidates: each question gets the right answers of
// the first three others, in the Test's order.
QByteArray CapitalesConPrimeras()
{
    QByteArray b;
    for (int k = 1; k <= kNumCapitales; ++k) {
        QList<QByteArray> otras;
        for (int j = 1; j <= kNumCapitales && otras.size() < 3; ++j) {
            if (j != k)
                otras << kCapitales[j - 1];
        }
        b += RegistroCapital(k, otras[0], otras[1], otras[2]);
    }
    return b + kColaCortada;
}

constexpr double kUltima = 0.999999;

// What the other draw writes, whatever it was before (every wrong answer is replaced). Which
// answers it picks is for the unit tests; the crash test asks that the Test is whole, this or
// the other.
const QByteArray &CapitalesConUltimas()
{
    static const QByteArray b = [] {
        QTemporaryDir aparte;
        const QString ruta = QDir(aparte.path()).filePath(QStringLiteral("Uno.prg"));
        QFile f(ruta);
        const QByteArray inicial = CapitalesIniciales();
        if (!f.open(QIODevice::WriteOnly) || f.write(inicial) != inicial.size())
            return QByteArray();
        f.close();
        AzarConstante azar(kUltima);
        if (GenerarRespuestasFalsas(ruta, azar).caso != ResultadoFalsas::Caso::Hecho)
            return QByteArray();
        return Leido(aparte.path(), QStringLiteral("Uno.prg")).value_or(QByteArray());
    }();
    return b;
}

const QByteArray kFilaDos = "\"Dos.prg\",\" 3\",\" 2\",\" 67\",\" 1\",\" 33\",\"01/02/2026\",\"11:00\"\r\n";

// A transfer against its own contract: a reported failure leaves both Tests as they were (the
// disk filling never gets as far as the undo, whose own failure could leave the question
// twice); a failure to forget the source's results comes once both Tests are the new ones.
Resultado DeTraslado(const QString &carpeta, const ResultadoTraslado &r, const QStringList &tests,
                     const Instantanea &antes, const Estado &nuevo, bool borraOrigen)
{
    using Caso = ResultadoTraslado::Caso;
    if (r.caso == Caso::Fallo) {
        const auto comoAntes = [&](const QString &n, const std::optional<QByteArray> &hay) {
            const auto it = antes.find(n);
            return hay == (it == antes.end() ? std::nullopt : std::optional<QByteArray>(it->second));
        };
        return {false, r.error,
                Rechazados(carpeta, tests, comoAntes, QStringLiteral("cambió pese al fallo"))};
    }
    if (r.caso != Caso::Hecho)
        return {false, 0, QStringLiteral("caso %1").arg(int(r.caso))};
    Resultado res;
    QStringList mal;
    if (r.origenBorrado != borraOrigen)
        mal << (r.origenBorrado ? QStringLiteral("dice que borró el origen")
                                : QStringLiteral("no dice que borró el origen"));
    if (r.falloResultados) {
        res.ok = false;
        res.numero = r.falloResultados->error;
        const auto nuevos = [&](const QString &n, const std::optional<QByteArray> &hay) {
            return nuevo.at(n).Acepta(hay);
        };
        mal << Rechazados(carpeta, tests, nuevos,
                          QStringLiteral("no quedó como tras el traslado, que se dio por hecho"));
    }
    mal.removeAll(QString());
    res.incumple = mal.join(QStringLiteral("; "));
    return res;
}

// Question 11 of the source goes to the end of the destination, then 12, and so on; a
// source with results has them forgotten, as the numbers after the question shift.
Estado EstadoMover(int paso, bool conResultados)
{
    const auto si = [paso](const QByteArray &b) { return paso ? Esperado::Ausente() : Esperado::Exacto(b); };
    Estado e{{QStringLiteral("Uno.prg"), Esperado::Exacto(Registros(1, 2) + Registros(11, 10 + paso))},
             {QStringLiteral("Dos.prg"), Esperado::Exacto(Registros(11 + paso, 22))},
             {QStringLiteral("Uno.dio"), Esperado::Exacto("1\r\n")},
             {QStringLiteral("Uno.con"), Esperado::Exacto("3\r\n")},
             {QStringLiteral("Rejilla.dio"), Esperado::Exacto(kFilaOtro + kFilaUno)}};
    if (conResultados) {
        e[QStringLiteral("Dos.dio")] = si("1\r\n");
        e[QStringLiteral("Dos.doc")] = si("exportado\r\n");
        e[QStringLiteral("Dos.con")] = si("3\r\n");
        e[QStringLiteral("Dos.loo")] = Esperado::Exacto(kHistorialUno);
        if (!paso)
            e[QStringLiteral("Rejilla.dio")] = Esperado::Exacto(kFilaDos + kFilaOtro + kFilaUno + kFilaDos);
    }
    return e;
}

// The question copied at step `paso`: 1, 2, 3 of the source, round again.
int CopiadaEnPaso(int paso)
{
    return (paso - 1) % 3 + 1;
}

// The destination as the old system names its files; before the first copy it ends in what an
// append cut short left, which the copy takes the place of.
QByteArray DestinoCopia(int paso)
{
    QByteArray b = Registros(1, 2);
    if (paso == 0)
        return b + QByteArray(1000, 'x');
    for (int i = 1; i <= paso; ++i)
        b += Registro(10 + CopiadaEnPaso(i));
    return b;
}

Estado EstadoCopia(int paso)
{
    return {{QStringLiteral("UNO.PRG"), Esperado::Exacto(DestinoCopia(paso))},
            {QStringLiteral("Dos.prg"), Esperado::Exacto(Registros(11, 13))},
            {QStringLiteral("Uno.dio"), Esperado::Exacto("1\r\n")},
            {QStringLiteral("Uno.con"), Esperado::Exacto("3\r\n")},
            {QStringLiteral("Rejilla.dio"), Esperado::Exacto(kFilaOtro + kFilaUno)}};
}

// The source's only question, and the source with all its files after it.
Estado EstadoMoverUnica(int paso)
{
    const auto si = [paso](const QByteArray &b) { return paso ? Esperado::Ausente() : Esperado::Exacto(b); };
    return {
        {QStringLiteral("Uno.prg"), Esperado::Exacto(Registros(1, 2) + (paso ? Registro(11) : QByteArray()))},
        {QStringLiteral("Dos.prg"), si(Registro(11))},
        {QStringLiteral("Dos.dio"), si("1\r\n")},
        {QStringLiteral("Dos.doc"), si("exportado\r\n")},
        {QStringLiteral("Dos.loo"), si(kHistorialUno)},
        {QStringLiteral("Dos.con"), si("3\r\n")},
        {QStringLiteral("Uno.dio"), Esperado::Exacto("1\r\n")},
        {QStringLiteral("Rejilla.dio"),
         Esperado::Exacto(paso ? kFilaOtro + kFilaUno : kFilaDos + kFilaOtro + kFilaUno)}};
}

const QByteArray kListaInicial = "ni\xF1o\r\nex\xE1menes\r\n";

// A new word each step, with letters of the code page's upper half.
QByteArray PalabraAnadida(int paso)
{
    QByteArray letras;
    for (int k = paso; k > 0; k = (k - 1) / 26)
        letras.prepend(char('a' + (k - 1) % 26));
    return "ping\xFCino" + letras;
}

// ---- The table -------------------------------------------------------------------------------

Escritura &Fila(std::vector<Escritura> &t, const char *nombre, std::function<Estado(int)> estado,
                std::function<Resultado(const QString &, int)> guardar)
{
    Escritura e;
    e.nombre = QString::fromLatin1(nombre);
    e.estado = std::move(estado);
    e.guardar = std::move(guardar);
    t.push_back(std::move(e));
    return t.back();
}

// ---- Agenda ----------------------------------------------------------------------------------

// Card k: every field says which card it is, so a card mixed from two shows.
RegFicha Ficha(int k)
{
    RegFicha f;
    const QString trozo = QStringLiteral("F%1 ").arg(k);
    for (int i = 0; i < RegFicha::NumCampos; ++i)
        f.Campo(i) = trozo.repeated(RegFicha::Anchos[size_t(i)] / int(trozo.size()) + 1).left(RegFicha::Anchos[size_t(i)]);
    return f;
}

QByteArray Fichas(const QList<int> &numeros)
{
    QByteArray b;
    for (int k : numeros)
        b += Ficha(k).ABytes();
    return b;
}

QList<int> DelAl(int desde, int hasta)
{
    QList<int> l;
    for (int k = desde; k <= hasta; ++k)
        l << k;
    return l;
}

// An append killed inside its one write may leave part of the card behind: that is no card,
// and the next append takes its place.
Esperado AgendaConResto(const QByteArray &enteras, const QByteArray &siguiente)
{
    Esperado e = Esperado::Que(QStringLiteral("%1 fichas enteras y quizá parte de la siguiente")
                                   .arg(enteras.size() / RegFicha::LongFicha),
                               [enteras, siguiente](const QByteArray &b) {
                                   return b.startsWith(enteras) &&
                                          siguiente.startsWith(b.mid(enteras.size())) &&
                                          b.size() - enteras.size() < RegFicha::LongFicha;
                               });
    // What the first step starts from.
    e.bytes = enteras;
    return e;
}

// The agenda's writers: a new file, a card saved in place, appends, a deletion and the export.
void FilasDeAgenda(std::vector<Escritura> &t)
{
    const QString agenda = NombreAgenda();

    Fila(
        t, "CrearAgenda",
        [=](int paso) {
            return Estado{{agenda, paso ? Esperado::Exacto(RegFicha().ABytes()) : Esperado::Ausente()}};
        },
        [](const QString &c, int) { return DeNumero(CrearAgenda(c)); });

    // Card 6 crosses a page boundary (bytes 3455..4145), where a kill can cut its one write.
    {
        Escritura &f = Fila(
            t, "GuardarFicha",
            [=](int paso) {
                return Estado{{agenda, Esperado::Exacto(Fichas({1, 2, 3, 4, 5, paso % 2 ? 106 : 6, 7}))},
                              {NombrePendienteAgenda(), Esperado::Ausente()}};
            },
            [](const QString &c, int paso) { return DeNumero(GuardarFicha(c, 6, Ficha(paso % 2 ? 106 : 6))); });
        f.reparar = [](const QString &c) { RepararAgenda(c); };
        f.pasos = 0;
    }

    Fila(
        t, "AnadirFicha",
        [=](int paso) {
            return Estado{{agenda, AgendaConResto(Fichas({1, 2}) + Fichas(DelAl(201, 200 + paso)),
                                                  Ficha(201 + paso).ABytes())}};
        },
        [](const QString &c, int paso) {
            int numero = 0;
            const int e = AnadirFicha(c, Ficha(200 + paso), &numero);
            Resultado r = DeNumero(e);
            if (e == 0 && numero != 2 + paso)
                r.incumple = QStringLiteral("la ficha añadida es la %1").arg(numero);
            return r;
        })
        .pasos = 0;

    // Cards read from a vCard file go in together, two at a time here.
    Fila(
        t, "AnadirFichas",
        [=](int paso) {
            return Estado{{agenda, Esperado::Exacto(Fichas({1, 2}) + Fichas(DelAl(301, 300 + 2 * paso)))}};
        },
        [](const QString &c, int paso) {
            int primera = 0;
            return DeNumero(AnadirFichas(c, {Ficha(299 + 2 * paso), Ficha(300 + 2 * paso)}, &primera));
        })
        .pasos = 0;

    // Card 1 goes, again and again, from twelve and a partial one, which stays as it was.
    const QByteArray resto(300, 'x');
    Fila(
        t, "BorrarFicha",
        [=](int paso) { return Estado{{agenda, Esperado::Exacto(Fichas(DelAl(1 + paso, 12)) + resto)}}; },
        [](const QString &c, int) {
            bool ultima = false;
            Resultado r = DeNumero(BorrarFicha(c, 1, &ultima));
            if (ultima)
                r.incumple = QStringLiteral("se tomó por la última ficha");
            return r;
        })
        .pasos = 11;

    Fila(
        t, "ExportarVCard",
        [](int paso) {
            QList<RegFicha> fichas;
            for (int k = 1; k <= paso; ++k)
                fichas << Ficha(k);
            return Estado{{QStringLiteral("Agenda.vcf"),
                           paso ? Esperado::Exacto(ExportarVCard(fichas)) : Esperado::Ausente()}};
        },
        [](const QString &c, int paso) {
            QList<RegFicha> fichas;
            for (int k = 1; k <= paso; ++k)
                fichas << Ficha(k);
            return DeNumero(GuardarArchivo(Ruta(c, "Agenda.vcf"), ExportarVCard(fichas)));
        })
        .pasos = 0;
}

// The Test editor's writers beyond a single question.
void FilasDelEditor(std::vector<Escritura> &t)
{
    const QString uno = QStringLiteral("Uno.prg"), dos = QStringLiteral("Dos.prg");

    // A word in every question, replaced and put back step after step: one whole rewrite each.
    Fila(
        t, "ReemplazarEnTest:todo",
        [=](int paso) {
            return Estado{
                {uno, Esperado::Exacto(TestConPalabra(PalabraDelPaso(paso), PalabraDelPaso(paso)))}};
        },
        [](const QString &c, int paso) {
            OpcionesReemplazo o;
            o.buscado = QString::fromLatin1(PalabraDelPaso(paso - 1));
            o.nuevo = QString::fromLatin1(PalabraDelPaso(paso));
            o.todo = true;
            const CamposPregunta antes = PantallaConPalabra(PalabraDelPaso(paso - 1));
            CamposPregunta pantalla = antes;
            const ResultadoReemplazoTest r = ReemplazarEnTest(Ruta(c, "Uno.prg"), kEnPantalla, pantalla, o);
            return DeReemplazo(r, antes, pantalla, PantallaConPalabra(PalabraDelPaso(paso)),
                               paso % 2 ? QList<int>{kConCampoLleno} : QList<int>{});
        })
        .pasos = 0;

    // Only the first occurrence, in the first question on disk that holds it.
    Fila(
        t, "ReemplazarEnTest:primera",
        [=](int paso) {
            return Estado{{uno, Esperado::Exacto(TestConPalabra(PalabraDelPaso(0), PalabraDelPaso(paso)))}};
        },
        [](const QString &c, int) {
            OpcionesReemplazo o;
            o.buscado = QString::fromLatin1(PalabraDelPaso(0));
            o.nuevo = QString::fromLatin1(PalabraDelPaso(1));
            const CamposPregunta antes = PantallaConPalabra(PalabraDelPaso(0));
            CamposPregunta pantalla = antes;
            const ResultadoReemplazoTest r = ReemplazarEnTest(Ruta(c, "Uno.prg"), kEnPantalla, pantalla, o);
            return DeReemplazo(r, antes, pantalla, antes, {});
        });

    // Two fixed draws in turn, so that every step writes.
    Fila(
        t, "GenerarRespuestasFalsas",
        [=](int paso) {
            return Estado{{uno, Esperado::Exacto(paso == 0  ? CapitalesIniciales()
                                                 : paso % 2 ? CapitalesConPrimeras()
                                                            : CapitalesConUltimas())}};
        },
        [](const QString &c, int paso) -> Resultado {
            AzarConstante azar(paso % 2 ? 0.0 : kUltima);
            const ResultadoFalsas r = GenerarRespuestasFalsas(Ruta(c, "Uno.prg"), azar);
            if (r.caso == ResultadoFalsas::Caso::Fallo)
                return {false, r.error, {}};
            if (r.caso != ResultadoFalsas::Caso::Hecho || r.cambiadas != kNumCapitales ||
                !r.sinCambiar.isEmpty())
                return {true, 0, QStringLiteral("no da respuestas nuevas a las seis preguntas")};
            return {};
        })
        .pasos = 0;

    // Copies pile up at the end of the destination; the source and every result stay.
    Fila(t, "CopiarPregunta", EstadoCopia, [=](const QString &c, int paso) {
        const Instantanea antes = Tomar(c);
        const ResultadoTraslado r = CopiarPregunta(c, dos, CopiadaEnPaso(paso), uno);
        return DeTraslado(c, r, {QStringLiteral("UNO.PRG"), dos}, antes, EstadoCopia(paso), false);
    }).pasos = 20; // well short of a full Test

    // Both Tests are written aside, then the destination replaces its file before the source
    // does: after a kill the question may be in both Tests, never in neither. The source has
    // no results of its own here, so the table is written again as it was and the source is
    // the last file that changes.
    {
        Escritura &f = Fila(
            t, "MoverPregunta:varias", [](int paso) { return EstadoMover(paso, false); },
            [=](const QString &c, int paso) {
                const Instantanea antes = Tomar(c);
                const ResultadoTraslado r = MoverPregunta(c, dos, 1, uno);
                return DeTraslado(c, r, {uno, dos}, antes, EstadoMover(paso, false), false);
            });
        f.sueltos = QStringList{uno, dos};
        f.ultimo = dos;
        f.pasos = 11;
    }

    // A source with results: once both Tests are written they go one at a time, the table
    // last.
    {
        Escritura &f = Fila(
            t, "MoverPregunta:resultados", [](int paso) { return EstadoMover(paso, true); },
            [=](const QString &c, int paso) {
                const Instantanea antes = Tomar(c);
                const ResultadoTraslado r = MoverPregunta(c, dos, 1, uno);
                return DeTraslado(c, r, {uno, dos}, antes, EstadoMover(paso, true), false);
            });
        f.sueltos = QStringList{uno, dos, QStringLiteral("Dos.dio"), QStringLiteral("Dos.doc"),
                                QStringLiteral("Dos.con")};
        f.ultimo = QStringLiteral("Rejilla.dio");
    }

    // The only question arrives before its Test and the Test's files go, the table last.
    {
        Escritura &f = Fila(t, "MoverPregunta:unica", EstadoMoverUnica, [=](const QString &c, int paso) {
            const Instantanea antes = Tomar(c);
            const ResultadoTraslado r = MoverPregunta(c, dos, 1, uno);
            return DeTraslado(c, r, {uno, dos}, antes, EstadoMoverUnica(paso), true);
        });
        f.sueltos = QStringList{uno,
                                dos,
                                QStringLiteral("Dos.dio"),
                                QStringLiteral("Dos.doc"),
                                QStringLiteral("Dos.loo"),
                                QStringLiteral("Dos.con")};
        f.ultimo = QStringLiteral("Rejilla.dio");
    }

    // A word more at each step, the whole list written again.
    Fila(
        t, "ListaPersonal:anade",
        [](int paso) {
            QByteArray b = kListaInicial;
            for (int i = 1; i <= paso; ++i)
                b += PalabraAnadida(i) + "\r\n";
            return Estado{{ListaPersonal::NombreArchivo(), Esperado::Exacto(b)}};
        },
        [](const QString &c, int paso) {
            ListaPersonal lista(c);
            const QString palabra = QString::fromLatin1(PalabraAnadida(paso));
            Resultado r;
            if (const int e = lista.Agregar(palabra))
                r = {false, e, {}};
            if (!lista.Contiene(palabra))
                r.incumple = QStringLiteral("la palabra no queda en la lista");
            return r;
        })
        .pasos = 0;
}

std::vector<Escritura> Tabla()
{
    std::vector<Escritura> t;
    const QString uno = QStringLiteral("Uno.prg");

    // Record 2 crosses a page boundary (bytes 3600..7199), as most records do.
    Fila(
        t, "GuardarPregunta:sitio",
        [=](int paso) {
            return Estado{{uno, Esperado::Exacto(Registro(1) + Registro(paso % 2 ? 101 : 2) + Registro(3))}};
        },
        [](const QString &c, int paso) {
            return DeEdicion(GuardarPregunta(Ruta(c, "Uno.prg"), 2, Pregunta(paso % 2 ? 101 : 2)));
        })
        .pasos = 0;

    {
        Escritura &f = Fila(
            t, "GuardarPregunta:anade",
            [=](int paso) {
                return Estado{{uno, Esperado::Exacto(Registros(1, 2) + Registros(201, 200 + paso))}};
            },
            [](const QString &c, int paso) {
                return DeEdicion(GuardarPregunta(Ruta(c, "Uno.prg"), 2 + paso, Pregunta(200 + paso)));
            });
        // The editor opens the Test this way first: an append cut short goes away.
        f.reparar = [](const QString &c) { PrepararTestParaEditar(Ruta(c, "Uno.prg")); };
        f.pasos = 0;
    }

    // An append goes where a partial last record (no question) was.
    Fila(
        t, "GuardarPregunta:sobreParcial",
        [=](int paso) {
            return Estado{
                {uno, Esperado::Exacto(Registros(1, 2) + (paso ? Registro(201) : QByteArray(1000, 'x')))}};
        },
        [](const QString &c, int) {
            return DeEdicion(GuardarPregunta(Ruta(c, "Uno.prg"), 3, Pregunta(201)));
        });

    Fila(
        t, "PrepararTestParaEditar:parcial",
        [=](int paso) {
            return Estado{
                {uno, Esperado::Exacto(Registros(1, 2) + (paso ? QByteArray() : QByteArray(1000, 'x')))}};
        },
        [](const QString &c, int) { return DeEdicion(PrepararTestParaEditar(Ruta(c, "Uno.prg"))); });

    Fila(
        t, "PrepararTestParaEditar:vacio",
        [=](int paso) {
            return Estado{{uno, Esperado::Exacto(paso ? QByteArray(kLong, ' ') : QByteArray())}};
        },
        [](const QString &c, int) { return DeEdicion(PrepararTestParaEditar(Ruta(c, "Uno.prg"))); });

    // Question 1 goes, again and again, from a Test of twelve: each step one whole rewrite.
    Fila(
        t, "SuprimirPregunta",
        [=](int paso) {
            return Estado{{uno, Esperado::Exacto(Registros(1 + paso, 12))}};
        },
        [](const QString &c, int) { return DeEdicion(SuprimirPregunta(Ruta(c, "Uno.prg"), 1)); })
        .pasos = 11;

    Fila(
        t, "CrearTest",
        [](int paso) {
            return Estado{{QStringLiteral("Nuevo.prg"),
                           paso ? Esperado::Exacto(QByteArray(kLong, ' ')) : Esperado::Ausente()}};
        },
        [](const QString &c, int) { return DeEdicion(CrearTest(c, QStringLiteral("Nuevo"))); });

    // The Test's own files go one by one before the table is rewritten: a failure may come
    // after some of them are gone.
    const auto deUno = [](int paso, bool borraTest) {
        const auto si = [paso](const QByteArray &b) {
            return paso ? Esperado::Ausente() : Esperado::Exacto(b);
        };
        return Estado{
            {QStringLiteral("Uno.prg"), borraTest ? si(Registro(1)) : Esperado::Exacto(Registro(1))},
            {QStringLiteral("Uno.dio"), si("1\r\n")},
            {QStringLiteral("Uno.doc"), si("exportado\r\n")},
            {QStringLiteral("Uno.loo"), borraTest ? si(kHistorialUno) : Esperado::Exacto(kHistorialUno)},
            {QStringLiteral("Uno.con"), si("3\r\n")},
            {QStringLiteral("Rejilla.dio"),
             Esperado::Exacto(paso ? kFilaOtro : kFilaUno + kFilaOtro + kFilaUno)}};
    };
    Fila(
        t, "BorrarTest", [=](int paso) { return deUno(paso, true); },
        [](const QString &c, int) { return DeEdicion(BorrarTest(c, QStringLiteral("Uno.prg"))); })
        .sueltos =
        QStringList{QStringLiteral("Uno.prg"), QStringLiteral("Uno.dio"), QStringLiteral("Uno.doc"),
                    QStringLiteral("Uno.loo"), QStringLiteral("Uno.con")};
    Fila(
        t, "OlvidarResultados", [=](int paso) { return deUno(paso, false); },
        [](const QString &c, int) { return DeEdicion(OlvidarResultados(c, QStringLiteral("Uno.prg"))); })
        .sueltos =
        QStringList{QStringLiteral("Uno.dio"), QStringLiteral("Uno.doc"), QStringLiteral("Uno.con")};

    Fila(
        t, "GuardarMacros",
        [](int paso) {
            return Estado{{QStringLiteral("Macros.Vek"), Esperado::Exacto(BytesMacros(paso))}};
        },
        [](const QString &c, int paso) { return DeEdicion(GuardarMacros(c, MacrosDelPaso(paso))); })
        .pasos = 0;

    FilasDelEditor(t);
    FilasDeAgenda(t);

    Fila(
        t, "GuardarNota",
        [](int paso) {
            return Estado{{QStringLiteral("Calenda.cal"),
                           paso ? Esperado::Exacto(DiarioDelPaso(paso)) : Esperado::Ausente()}};
        },
        [](const QString &c, int paso) { return DeNumero(GuardarNota(c, FechaDelPaso(paso), NotaDelPaso(paso))); })
        .pasos = 0;

    // The outline and its exported document are written whole, over the old file.
    for (const auto &[nombre, archivo, escribir] :
         {std::tuple{"GuardarEsquema", "Tema.Esq", &GuardarEsquema},
          std::tuple{"ExportarEsquema", "Tema.Doc", &ExportarEsquema}}) {
        const QString ruta = QString::fromLatin1(archivo);
        const bool exportar = escribir == &ExportarEsquema;
        Fila(
            t, nombre,
            [ruta, exportar](int paso) {
                const Esquema e = EsquemaDelPaso(paso);
                return Estado{{ruta, paso ? Esperado::Exacto(exportar ? DocumentoEsquema(e) : BytesEsquema(e))
                                          : Esperado::Ausente()}};
            },
            [ruta, escribir](const QString &c, int paso) {
                return DeNumero(escribir(QDir(c).filePath(ruta), EsquemaDelPaso(paso)));
            })
            .pasos = 0;
    }

    {
        Escritura &f =
            Fila(t, "RegistrarEjecucion", EstadoCorridas, [](const QString &c, int paso) -> Resultado {
                if (const std::optional<FalloEscritura> fallo = RegistrarEjecucion(c, CorridaDelPaso(paso).e))
                    return {false, fallo->error, {}};
                return {};
            });
        f.ultimo = QStringLiteral("Rejilla.dio");
        f.pasos = 0;
    }
    // A review adds its answers to the question history alone.
    Fila(
        t, "RegistrarRepaso",
        [](int paso) {
            return Estado{{QStringLiteral("Uno.prg"), Esperado::Exacto(Registros(1, 3))},
                          {QStringLiteral("Uno.pst"), PreguntasTrasPasos(paso)}};
        },
        [](const QString &c, int paso) -> Resultado {
            const Ejecucion &e = CorridaDelPaso(paso).e;
            if (const std::optional<FalloEscritura> fallo = RegistrarRepaso(c, e.test, e.respuestas, e.momento))
                return {false, fallo->error, {}};
            return {};
        })
        .pasos = 0;

    Fila(
        t, "EliminarTemarioDeRejilla",
        [](int paso) {
            return Estado{{QStringLiteral("Rejilla.dio"),
                           Esperado::Exacto(paso ? kFilaOtro : kFilaUno + kFilaOtro + kFilaUno)}};
        },
        [](const QString &c, int) -> Resultado {
            if (const std::optional<FalloEscritura> f =
                    EliminarTemarioDeRejilla(c, QStringLiteral("Uno.prg")))
                return {false, f->error, {}};
            return {};
        });

    // Reading a history of more than 100 rows cuts the file to its last 100.
    Fila(
        t, "LeerHistorial:recorte",
        [](int paso) {
            QByteArray b;
            for (int i = paso ? 6 : 1; i <= 105; ++i)
                b += "\"01/02/2026\",\"10:00\",\" " + QByteArray::number(i) +
                     "\",\" 0\",\" 0\",\" 0\",\" 0\"\r\n";
            return Estado{{QStringLiteral("Uno.loo"), Esperado::Exacto(b)}};
        },
        [](const QString &c, int) {
            std::optional<FalloEscritura> fallo;
            const QList<QStringList> filas = LeerHistorial(c, QStringLiteral("Uno.loo"), nullptr, &fallo);
            Resultado r;
            if (fallo)
                r = {false, fallo->error, {}};
            if (filas.size() != 100 || filas.first().at(2) != QStringLiteral(" 6"))
                r.incumple = QStringLiteral("no devuelve las 100 últimas filas");
            return r;
        });

    Fila(
        t, "GuardarOpciones",
        [](int paso) {
            return Estado{{QStringLiteral("opciones.exa"), Esperado::Exacto(BytesOpciones(paso))}};
        },
        [](const QString &c, int paso) { return DeNumero(GuardarOpciones(c, OpcionesDelPaso(paso))); })
        .pasos = 0;

    Fila(
        t, "PrepararExamen",
        [](int paso) {
            return Estado{{QStringLiteral("opciones.exa"), Esperado::Exacto(BytesOpciones(0))},
                          {QStringLiteral("Uno.prg"), Esperado::Exacto(Registros(1, 3))},
                          {QStringLiteral("pregun.exa"),
                           paso ? Esperado::Que(QStringLiteral("las tres preguntas de Uno.prg, sorteadas"),
                                                EsExamenDeTres)
                                : Esperado::Exacto(RegistroExamen(9, 'B'))}};
        },
        [](const QString &c, int) -> Resultado {
            AzarFijo azar;
            const Preparacion p = PrepararExamen(c, azar, false);
            if (p.resultado == ResultadoPreparacion::Listo)
                return {};
            if (p.resultado == ResultadoPreparacion::ErrorArchivo)
                return {false, p.error, {}};
            return {false, 0, QStringLiteral("resultado %1").arg(int(p.resultado))};
        });

    // An answer is two bytes in place in the last exam.
    Fila(
        t, "GuardarRespuestaExamen",
        [](int paso) {
            return Estado{
                {QStringLiteral("pregun.exa"),
                 Esperado::Exacto(RegistroExamen(1, 'A') + RegistroExamen(2, paso % 2 ? 'C' : ' '))}};
        },
        [](const QString &c, int paso) {
            return DeNumero(GuardarRespuestaExamen(c, 2, paso % 2 ? 'C' : ' '));
        })
        .pasos = 0;

    Fila(
        t, "GuardarResultado",
        [](int paso) {
            return Estado{{QStringLiteral("Ccomp.dl2"), Esperado::Exacto(BytesResultado(paso))}};
        },
        [](const QString &c, int paso) { return DeNumero(GuardarResultado(c, LineasDelPaso(paso))); });

    // A backup goes straight to the stick, over the old one, from one Test and then from
    // another of the same name, in turn.
    {
        Escritura &f = Fila(
            t, "CopiarTest",
            [=](int paso) {
                return Estado{{uno, Esperado::Exacto(Registros(1, 3))},
                              {QStringLiteral("otros/Uno.prg"), Esperado::Exacto(Registros(4, 5))},
                              {QStringLiteral("usb/Uno.cig"),
                               Esperado::Exacto(paso == 0       ? CopiaDeTest(Registros(9, 9))
                                                : paso % 2 ? CopiaDeTest(Registros(1, 3))
                                                           : CopiaDeTest(Registros(4, 5)))}};
            },
            [](const QString &c, int paso) -> Resultado {
                const QString origen = paso % 2 ? c : Ruta(c, "otros");
                if (const std::optional<FalloCopia> fallo = CopiarTest(origen, QStringLiteral("Uno.prg"), Ruta(c, "usb")))
                    return {false, fallo->error, {}};
                return {};
            });
        // The next backup into the folder removes what a killed one left there.
        f.reparar = [](const QString &c) {
            LimpiarTemporalesDeCopias(Ruta(c, "usb"), QDateTime::currentDateTime().addSecs(1));
        };
        f.enCarpetaDatos = false;
        f.pasos = 0;
    }

    // A restore reads the whole backup, replaces the Test, then forgets its old results, the
    // table last. Two backups of the Test, restored in turn.
    {
        Escritura &f = Fila(
            t, "RestaurarTest",
            [=](int paso) {
                const auto si = [paso](const QByteArray &b) {
                    return paso ? Esperado::Ausente() : Esperado::Exacto(b);
                };
                return Estado{
                    {uno, Esperado::Exacto(paso == 0       ? Registros(1, 4)
                                           : paso % 2 ? Registros(11, 12)
                                                      : Registros(21, 23))},
                    {QStringLiteral("Uno.con"), si("3\r\n")},
                    {QStringLiteral("Uno.dio"), si("1\r\n")},
                    {QStringLiteral("Uno.loo"), Esperado::Exacto(kHistorialUno)},
                    {QStringLiteral("Rejilla.dio"),
                     Esperado::Exacto(paso ? kFilaOtro : kFilaUno + kFilaOtro + kFilaUno)},
                    {QStringLiteral("usb1/Uno.cig"), Esperado::Exacto(CopiaDeTest(Registros(11, 12)))},
                    {QStringLiteral("usb2/Uno.cig"), Esperado::Exacto(CopiaDeTest(Registros(21, 23)))}};
            },
            [](const QString &c, int paso) -> Resultado {
                const CopiaLeida l = LeerArchivoCopia(Ruta(c, paso % 2 ? "usb1/Uno.cig" : "usb2/Uno.cig"));
                if (l.fallo)
                    return {false, l.fallo->error, {}};
                if (l.lectura.dano != DanoCopia::Ninguno)
                    return {false, 0, QStringLiteral("la copia se lee como dañada")};
                const Restauracion r = RestaurarTest(c, QStringLiteral("Uno.prg"), l.lectura.registros);
                if (r.fallo)
                    return {false, r.fallo->error, {}};
                return {};
            });
        f.sueltos = QStringList{uno, QStringLiteral("Uno.con"), QStringLiteral("Uno.dio")};
        f.ultimo = QStringLiteral("Rejilla.dio");
        f.pasos = 0;
    }

    // A new data folder: whatever part of it was written before the disk filled is whole.
    {
        static const std::pair<const char *, QByteArray> kIniciales[] = {
            {"datos/Rejilla.dio", QByteArray()},
            {"datos/Macros.Vek", kMacrosVacias},
            {"datos/opciones.exa", kOpcionesIniciales},
            {"datos/Sabelot1.wav", kWav1},
            {"datos/Sabelot2.wav", kWav2},
            {"datos/Sabeloti.HLP", kAyuda},
            {"datos/Uno.prg", Registro(1)}};
        Escritura &f = Fila(
            t, "PrepararCarpetaDatos:nueva",
            [](int paso) {
                Estado e = Origen();
                for (const auto &[n, b] : kIniciales)
                    e[QString::fromLatin1(n)] = paso ? Esperado::Exacto(b) : Esperado::Ausente();
                return e;
            },
            [](const QString &c, int) { return Sembrar(c); });
        for (const auto &[n, b] : kIniciales)
            f.sueltos << QString::fromLatin1(n);
        f.causaConocida = false;
    }

    // A folder in use: only the help, which is the program's, is brought up to date.
    Fila(
        t, "PrepararCarpetaDatos:ayuda",
        [](int paso) {
            Estado e = Origen();
            e[QStringLiteral("datos/Rejilla.dio")] = Esperado::Exacto(kFilaOtro);
            e[QStringLiteral("datos/Macros.Vek")] = Esperado::Exacto(BytesMacros(1));
            e[QStringLiteral("datos/opciones.exa")] = Esperado::Exacto(BytesOpciones(1));
            e[QStringLiteral("datos/Sabelot1.wav")] = Esperado::Exacto("propio");
            e[QStringLiteral("datos/Sabelot2.wav")] = Esperado::Exacto(kWav2);
            e[QStringLiteral("datos/Sabeloti.HLP")] =
                Esperado::Exacto(paso ? kAyuda : "<html>" + QByteArray(5000, 'a') + "</html>");
            return e;
        },
        [](const QString &c, int) { return Sembrar(c); })
        .causaConocida = false;

    {
        Escritura &f = Fila(
            t, "GuardarClave",
            [](int paso) {
                return Estado{{ArchivoClave(), ClaveQueAbre(ClaveDelPaso(paso))}};
            },
            [](const QString &c, int paso) {
                int error = 0;
                if (GuardarClave(c, ClaveDelPaso(paso), &error))
                    return Resultado{};
                return Resultado{false, error, {}};
            });
        f.preparar = [](const QString &c) { GuardarClave(c, ClaveDelPaso(0)); };
        f.pasos = 0;
    }

    // A right check moves a password kept in clear to a salted record.
    Fila(
        t, "ComprobarClave:mejora",
        [](int paso) {
            return Estado{{ArchivoClave(), paso ? ClaveQueAbre(QStringLiteral("vieja"))
                                                : Esperado::Exacto(CodificarBytes("\"vieja\"\r\n"))}};
        },
        [](const QString &c, int) {
            int error = 0;
            Resultado r;
            if (ComprobarClave(c, QStringLiteral("vieja"), &error) != EstadoClave::Correcta)
                r.incumple = QStringLiteral("la clave buena no se acepta");
            if (error != 0) {
                r.ok = false;
                r.numero = error;
            }
            return r;
        });

    {
        Escritura &f = Fila(
            t, "GuardarAjustes",
            [](int paso) {
                if (paso == 0)
                    return Estado{{kAjustes, Esperado::Exacto("[Prueba]\nOtra=queda\nValor=dos\n")}};
                const QString valor = ValorDelPaso(paso);
                return Estado{
                    {kAjustes, Esperado::Que(QStringLiteral("Valor=%1 y Otra=queda").arg(valor),
                                             [valor](const QByteArray &b) { return AjustesCon(b, valor); })}};
            },
            [](const QString &c, int paso) -> Resultado {
                QSettings almacen(QDir(c).filePath(kAjustes), QSettings::IniFormat);
                const QString valor = ValorDelPaso(paso);
                const int e = GuardarAjustes(
                    almacen, [&](QSettings &s) { s.setValue(QStringLiteral("Prueba/Valor"), valor); });
                if (e == 0)
                    return {};
                return {false, e, {}};
            });
        // QSettings says that it failed, never why.
        f.causaConocida = false;
        // The store is kept apart, in the user's settings folder.
        f.enCarpetaDatos = false;
        f.pasos = 0;
    }

    return t;
}

} // namespace

const std::vector<Escritura> &Escrituras()
{
    static const std::vector<Escritura> tabla = Tabla();
    return tabla;
}

const Escritura *BuscarEscritura(const QString &nombre)
{
    for (const Escritura &e : Escrituras()) {
        if (e.nombre == nombre)
            return &e;
    }
    return nullptr;
}

bool Restaurar(const QString &carpeta, const Instantanea &i, QString *error)
{
    QDir d(carpeta);
    if ((d.exists() && !d.removeRecursively()) || !QDir().mkpath(carpeta)) {
        *error = QStringLiteral("no se puede vaciar ") + carpeta;
        return false;
    }
    for (const auto &[nombre, bytes] : i) {
        const QString ruta = d.filePath(nombre);
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()) {
            *error = QStringLiteral("no se puede escribir ") + ruta;
            return false;
        }
    }
    return true;
}

bool PrepararFila(const Escritura &e, const QString &carpeta, QString *error)
{
    Instantanea exactos;
    for (const auto &[nombre, esperado] : e.estado(0)) {
        if (esperado.bytes)
            exactos[nombre] = *esperado.bytes;
    }
    if (!Restaurar(carpeta, exactos, error))
        return false;
    if (e.preparar)
        e.preparar(carpeta);
    return true;
}

Instantanea Tomar(const QString &carpeta)
{
    Instantanea r;
    const QDir d(carpeta);
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        QFile f(ruta);
        r[d.relativeFilePath(ruta)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ilegible>");
    }
    return r;
}

namespace {

std::optional<QByteArray> En(const Instantanea &i, const QString &nombre)
{
    const auto it = i.find(nombre);
    if (it == i.end())
        return std::nullopt;
    return it->second;
}

QString Como(const std::optional<QByteArray> &b, const std::optional<QByteArray> &referencia = std::nullopt)
{
    if (!b)
        return QStringLiteral("ausente");
    QString t = QStringLiteral("%1 bytes").arg(b->size());
    if (referencia && b != referencia) {
        qsizetype i = 0;
        while (i < b->size() && i < referencia->size() && b->at(i) == referencia->at(i))
            ++i;
        t += QStringLiteral(", distinto desde el byte %1").arg(i);
    }
    return t;
}

std::set<QString> Nombres(const Instantanea &a, const Instantanea &b)
{
    std::set<QString> n;
    for (const auto &[k, v] : a)
        n.insert(k);
    for (const auto &[k, v] : b)
        n.insert(k);
    return n;
}

} // namespace

QString FaltasTrasExito(const Instantanea &antes, const Instantanea &despues, const Estado &nuevo)
{
    QStringList faltas;
    for (const auto &[nombre, esperado] : nuevo) {
        const std::optional<QByteArray> hay = En(despues, nombre);
        if (!esperado.Acepta(hay))
            faltas << QStringLiteral("%1: %2, se esperaba %3")
                          .arg(nombre, Como(hay, esperado.bytes), esperado.Describir());
    }
    for (const QString &nombre : Nombres(antes, despues)) {
        if (nuevo.count(nombre))
            continue;
        const std::optional<QByteArray> antiguo = En(antes, nombre), hay = En(despues, nombre);
        if (antiguo != hay)
            faltas << QStringLiteral("%1: ajeno a la escritura y cambiado (%2, era %3)")
                          .arg(nombre, Como(hay, antiguo), Como(antiguo));
    }
    return faltas.join(QStringLiteral("; "));
}

QString FaltasTrasFallo(const Escritura &e, const Instantanea &antes, const Instantanea &despues,
                        const Estado &nuevo)
{
    QStringList faltas;
    for (const QString &nombre : Nombres(antes, despues)) {
        const std::optional<QByteArray> antiguo = En(antes, nombre), hay = En(despues, nombre);
        if (antiguo == hay)
            continue;
        const auto it = nuevo.find(nombre);
        if (e.sueltos.contains(nombre) && it != nuevo.end() && it->second.Acepta(hay))
            continue;
        faltas << QStringLiteral("%1: no quedó como era (%2, era %3)")
                      .arg(nombre, Como(hay, antiguo), Como(antiguo));
    }
    return faltas.join(QStringLiteral("; "));
}

void AbaratarClaves()
{
    FijarIteracionesEnUso(100);
}
