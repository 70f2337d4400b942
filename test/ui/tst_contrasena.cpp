// The examiner password: its scrambled, hashed file and the two dialogs, played through the
// dialog seam against a real data folder.
#include "catalogo.h"
#include "clave.h"
#include "dialogosguion.h"
#include "entornoprueba.h"
#include "errores.h"
#include "examen.h"
#include "frmexador.h"
#include "frmmodcon.h"
#include "win1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

template <class T>
T *Hijo(const QObject *o, const char *nombre)
{
    return o->findChild<T *>(QString::fromLatin1(nombre));
}

QPushButton *Boton(const QObject *o, const char *nombre) { return Hijo<QPushButton>(o, nombre); }
QLineEdit *Caja(const QObject *o, const char *nombre) { return Hijo<QLineEdit>(o, nombre); }

// Wraps a record in double quotes and CRLF, the clear shape of the password file before it is
// scrambled. For example, "vieja" becomes "vieja" in quotes followed by CRLF. Inner quotes are not
// escaped, so a"b gives a line with three quotes.
QByteArray Linea(const QByteArray &registro) { return '"' + registro + "\"\r\n"; }

// The fixed stamp, with the milliseconds the file had.
QDateTime Sello(int ms) { return QDateTime(QDate(1998, 12, 26), QTime(11, 35, 24, ms), Qt::UTC); }

// Joins two catalog texts with a blank line (CRLF twice). The tests expect this as a single
// message whenever a dialog reports two texts together, e.g. Encadenar(442, 444) for unequal
// entries.
QString Encadenar(int a, int b) { return CargarTexto(a) + QStringLiteral("\r\n\r\n") + CargarTexto(b); }

// Gives each test a fresh data folder and its own scripted dialog seam. Every dialog opened
// through Abrir shares that seam, so its messages and nested windows are logged in dialogos for
// later checks.
struct Banco {
    EntornoPrueba entorno;
    DialogosGuion dialogos;

    QString Carpeta() const { return entorno.Carpeta(); }
    QString Ruta() const { return entorno.Ruta(ArchivoClave()); }
    QByteArray Crudo() const { return entorno.Leer(ArchivoClave()); }
    // The tests run CodificarBytes in both directions: it scrambles what EscribirLinea writes and
    // unscrambles what the program wrote, so the same call serves as encoder and decoder.
    QByteArray Claro() const { return CodificarBytes(Crudo()); }
    void EscribirLinea(const QByteArray &registro)
    {
        entorno.Escribir(ArchivoClave(), CodificarBytes(Linea(registro)));
    }
    // The modification time in UTC, so it can be compared with Sello, which is built in UTC.
    QDateTime Hora() const { return QFileInfo(Ruta()).lastModified().toUTC(); }
    // setFileTime only works on an open file, hence the read-only open. A false return means
    // either step failed, so callers wrap this in QVERIFY.
    bool PonerHora(const QDateTime &t) const
    {
        QFile f(Ruta());
        return f.open(QIODevice::ReadOnly) && f.setFileTime(t, QFileDevice::FileModificationTime);
    }
    // Keeps only the seam entries of type "ventana", i.e. the nested windows that were opened,
    // identified by the text the seam logged, such as "FrmModCon".
    QStringList Ventanas() const
    {
        QStringList l;
        for (const auto &x : dialogos.vistos)
            if (x.tipo == QLatin1String("ventana"))
                l << x.texto;
        return l;
    }
    // Hidden files and directories are listed too, so a leftover temporary copy or the blocking
    // directory in modConFalloDeEscritura shows up.
    QStringList Archivos() const
    {
        return QDir(Carpeta()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The next change-password window gets these two entries and Aceptar.
    void Nueva(const QString &uno, const QString &dos)
    {
        // Runs when the seam shows the next window. The value the lambda returns becomes that
        // window's outcome, so the dialog's own result after Aceptar is passed through.
        dialogos.ventanas.enqueue([uno, dos](QDialog *d) {
            Caja(d, "txtCon1")->setText(uno);
            Caja(d, "txtCon2")->setText(dos);
            Boton(d, "cmdAce")->click();
            return d->result();
        });
    }
    template <class D>
    std::unique_ptr<D> Abrir()
    {
        // No parent widget, and the unique_ptr owns the dialog. The wait for activation matters
        // because the focus checks made through Enfocada only mean something in an active window;
        // a timeout gives a warning, not a failure.
        auto d = std::make_unique<D>(dialogos, Carpeta(), nullptr);
        d->show();
        if (!QTest::qWaitForWindowActive(d.get()))
            qWarning("la ventana no se activó");
        return d;
    }
};

// Compares against the application-wide focus widget, which is why Abrir waits for the window to
// become active.
bool Enfocada(QWidget *w) { return QApplication::focusWidget() == w; }

// Most tests hash with a low count so the suite stays quick under the sanitizers.
constexpr int kRapidas = 1000;

// The program's own work factor, for the tests that look at what it really writes.
struct ConteoReal {
    // Switches the program to its real iteration count for the scope. The destructor sets kRapidas
    // back rather than any earlier value, so the object relies on the suite-wide default set in
    // initTestCase.
    ConteoReal() { FijarIteracionesEnUso(IteracionesClave); }
    ~ConteoReal() { FijarIteracionesEnUso(kRapidas); }
    // Copies are deleted so that only one object can reset the count when it goes out of scope.
    ConteoReal(const ConteoReal &) = delete;
    ConteoReal &operator=(const ConteoReal &) = delete;
};

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name fetches with QFETCH.
class TstContrasena : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void guardarYComprobar_data();
    void guardarYComprobar();
    void archivoSinClaveEnClaro();
    void registroHechoFuera();
    void claveAntigua_data();
    void claveAntigua();
    void ilegible_data();
    void ilegible();
    void exadorIlegible_data();
    void exadorIlegible();
    void horaDelArchivo();
    void exadorAceptar_data();
    void exadorAceptar();
    void exadorCambiar();
    void modCon_data();
    void modCon();
    void modConFalloDeEscritura();
    void veinteCaracteres();
    void controlesYAyuda();
};

// First proves that the program starts at its real work factor, then lowers it. From here on every
// test hashes at kRapidas unless it holds a ConteoReal.
void TstContrasena::initTestCase()
{
    QCOMPARE(IteracionesEnUso(), IteracionesClave);
    FijarIteracionesEnUso(kRapidas);
}

// The rows cover case sensitivity, exact whitespace, embedded quotes, and exactly twenty
// characters (ñandú 5 + € 1 + ÁÉÍÓÚ 5 + digits 9). They also cover characters Windows-1252 cannot
// hold, and a password that looks like a stored record, which must be hashed rather than parsed.
void TstContrasena::guardarYComprobar_data()
{
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<QString>("tecleada");
    QTest::addColumn<bool>("correcta");
    QTest::newRow("igual") << QStringLiteral("Secreto1") << QStringLiteral("Secreto1") << true;
    QTest::newRow("otra") << QStringLiteral("Secreto1") << QStringLiteral("Secreto2") << false;
    QTest::newRow("mayúsculas") << QStringLiteral("Secreto1") << QStringLiteral("secreto1") << false;
    QTest::newRow("nada tecleado") << QStringLiteral("Secreto1") << QString() << false;
    QTest::newRow("blancos cuentan") << QStringLiteral(" a b ") << QStringLiteral("a b") << false;
    QTest::newRow("comillas") << QStringLiteral("di \"sí\"") << QStringLiteral("di \"sí\"") << true;
    QTest::newRow("veinte") << QStringLiteral("ñandú€ÁÉÍÓÚ123456789")
                            << QStringLiteral("ñandú€ÁÉÍÓÚ123456789") << true;
    QTest::newRow("fuera de Windows-1252")
        << QStringLiteral("κλειδί→✓") << QStringLiteral("κλειδί→✓") << true;
    QTest::newRow("con forma de registro")
        << QStringLiteral("pbkdf2-sha256$1$00$00") << QStringLiteral("pbkdf2-sha256$1$00$00") << true;
}

void TstContrasena::guardarYComprobar()
{
    QFETCH(QString, guardada);
    QFETCH(QString, tecleada);
    QFETCH(bool, correcta);
    Banco b;
    QVERIFY(!HayClave(b.Carpeta()));
    // Starting at -1 lets the comparison with 0 prove that GuardarClave writes the error code on
    // success, not only on failure.
    int error = -1;
    QVERIFY(GuardarClave(b.Carpeta(), guardada, &error));
    QCOMPARE(error, 0);
    QVERIFY(HayClave(b.Carpeta()));
    const QByteArray antes = b.Claro();
    QCOMPARE(ComprobarClave(b.Carpeta(), tecleada),
             correcta ? EstadoClave::Correcta : EstadoClave::Incorrecta);
    // A record of today's strength is left as it is, right or wrong.
    QCOMPARE(b.Claro(), antes);
    // A wrong attempt must not have damaged the stored password.
    if (!correcta)
        QCOMPARE(ComprobarClave(b.Carpeta(), guardada), EstadoClave::Correcta);
}

void TstContrasena::archivoSinClaveEnClaro()
{
    // Runs at the program's real count so the record format checked below is the one it really
    // writes.
    const ConteoReal real;
    Banco b;
    const QString clave = QStringLiteral("Contraseña\"9");
    QVERIFY(GuardarClave(b.Carpeta(), clave));
    const QByteArray crudo = b.Crudo();
    const QByteArray claro = b.Claro();

    // The expected shape is the scheme name, an iteration count of 100000, 32 hex digits of salt
    // and 64 hex digits of hash, separated by dollar signs, quoted and ending in CRLF.
    const QRegularExpression forma(
        QStringLiteral("^\"pbkdf2-sha256\\$100000\\$[0-9a-f]{32}\\$[0-9a-f]{64}\"\r\n$"));
    QVERIFY2(forma.match(QString::fromLatin1(claro)).hasMatch(), claro.constData());
    // Strips the leading quote and the trailing quote-CRLF, leaving the bare record for the
    // searches below.
    const QByteArray registro = claro.mid(1, claro.indexOf("\"\r\n") - 1);
    // None of these may appear in the raw bytes: the password in UTF-8 or Windows-1252, a readable
    // prefix of it, the scheme name, the whole record, or its hash digits.
    for (const QByteArray &prohibido : {clave.toUtf8(), CodificarWin1252(clave), QByteArray("Contrase"),
                                        QByteArray("pbkdf2"), registro, registro.right(64)})
        QVERIFY2(!crudo.contains(prohibido), prohibido.constData());
    QVERIFY(!crudo.startsWith('"'));
    // The scrambled start must differ from the clear start, so scrambling also covers the first
    // bytes.
    QVERIFY(crudo.left(8) != claro.left(8));
    // Only the file itself: no temporary copy left behind.
    QVERIFY2(b.Archivos().filter(QStringLiteral("Indice"), Qt::CaseInsensitive) ==
                 QStringList{ArchivoClave()},
             qPrintable(b.Archivos().join(QLatin1Char(' '))));

    // Salted: the same password never gives the same file twice.
    QVERIFY(GuardarClave(b.Carpeta(), clave));
    // Saving the same password again must change the file, since the salt is new each time.
    QVERIFY(b.Crudo() != crudo);
    QCOMPARE(ComprobarClave(b.Carpeta(), clave), EstadoClave::Correcta);
}

void TstContrasena::registroHechoFuera()
{
    // Standard PBKDF2-HMAC-SHA256 of the UTF-8 bytes, made by another tool, at a lower count.
    const ConteoReal real;
    // The count of 1000 is below the current one but still accepted; the check upgrades the record
    // only after a correct password.
    Banco b;
    const QString clave = QStringLiteral("Ñandú \"7\"");
    b.EscribirLinea("pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
                    "2a2f9568ba4884602f5ee4fece8615477afde3d57f936fa99f7f72280f7fcf3d");
    const QByteArray viejo = b.Claro();
    QVERIFY(HayClave(b.Carpeta()));
    // The typed text lacks the final quote. A wrong check must leave the foreign record byte for
    // byte as it was.
    QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("Ñandú \"7")), EstadoClave::Incorrecta);
    QCOMPARE(b.Claro(), viejo);
    QCOMPARE(ComprobarClave(b.Carpeta(), clave), EstadoClave::Correcta);
    // Brought up to today's count with a fresh salt.
    QVERIFY2(b.Claro().startsWith("\"pbkdf2-sha256$100000$"), b.Claro().constData());
    // The old salt must be gone, which shows the new record was made afresh rather than re-hashed
    // with the old salt.
    QVERIFY(!b.Claro().contains("000102030405060708090a0b0c0d0e0f"));
    QCOMPARE(ComprobarClave(b.Carpeta(), clave), EstadoClave::Correcta);
}

void TstContrasena::claveAntigua_data()
{
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QByteArray>("registro");
    QTest::addColumn<QString>("buena");
    QTest::addColumn<QString>("mala");
    QTest::newRow("simple") << QStringLiteral("Indice.ftl") << QByteArray("vieja") << QStringLiteral("vieja")
                            << QStringLiteral("Vieja");
    QTest::newRow("nombre en mayúsculas") << QStringLiteral("INDICE.FTL") << QByteArray("vieja")
                                          << QStringLiteral("vieja") << QStringLiteral("viej");
    QTest::newRow("Windows-1252") << QStringLiteral("Indice.ftl") << QByteArray("\xf1o\xf1o \x80")
                                  << QStringLiteral("ñoño €") << QStringLiteral("nono €");
    QTest::newRow("fuera de Windows-1252")
        << QStringLiteral("Indice.ftl") << QByteArray("??") << QStringLiteral("??") << QStringLiteral("κλ");
    QTest::newRow("comillas dentro") << QStringLiteral("Indice.ftl") << QByteArray("a\"b")
                                     << QStringLiteral("a\"b") << QStringLiteral("a");
}

void TstContrasena::claveAntigua()
{
    QFETCH(QString, archivo);
    QFETCH(QByteArray, registro);
    QFETCH(QString, buena);
    QFETCH(QString, mala);
    Banco b;
    // Written under the row's own file name, not ArchivoClave(), to show that the name is matched
    // regardless of case.
    b.entorno.Escribir(archivo, CodificarBytes(Linea(registro)));
    const QByteArray viejo = b.entorno.Leer(archivo);
    QVERIFY(HayClave(b.Carpeta()));

    // A wrong password leaves the legacy file untouched.
    QCOMPARE(ComprobarClave(b.Carpeta(), mala), EstadoClave::Incorrecta);
    QCOMPARE(b.entorno.Leer(archivo), viejo);

    QCOMPARE(ComprobarClave(b.Carpeta(), buena), EstadoClave::Correcta);
    // Rewritten in place as a record: same name, the clear password gone.
    QCOMPARE(b.Archivos().filter(QStringLiteral("Indice"), Qt::CaseInsensitive), QStringList{archivo});
    const QByteArray claro = CodificarBytes(b.entorno.Leer(archivo));
    // At kRapidas, because the upgrade uses the count currently in force.
    QVERIFY2(claro.startsWith("\"pbkdf2-sha256$" + QByteArray::number(kRapidas) + '$'), claro.constData());
    QVERIFY(!claro.contains(registro));
    QCOMPARE(ComprobarClave(b.Carpeta(), buena), EstadoClave::Correcta);
}

// hex32 and hex64 have valid lengths, so each row breaks only one thing. The rows cover a
// scrambled file with nothing inside the quotes, clear text that was never scrambled, and a
// missing closing quote. They also cover two lines, bad hex, a short hash, counts of 0, 9999999
// and 2000000000, and a trailing fifth part.
void TstContrasena::ilegible_data()
{
    const QByteArray hex32 = QByteArray(32, 'a'), hex64 = QByteArray(64, 'b');
    QTest::addColumn<bool>("existe");
    QTest::addColumn<QByteArray>("crudo");
    QTest::newRow("falta") << false << QByteArray();
    QTest::newRow("vacío") << true << QByteArray();
    QTest::newRow("solo fin de línea") << true << CodificarBytes("\r\n");
    QTest::newRow("comillas vacías") << true << CodificarBytes("\"\"\r\n");
    QTest::newRow("sin codificar") << true << QByteArray("\"vieja\"\r\n");
    QTest::newRow("sin comilla final") << true << CodificarBytes("\"vieja\r\n");
    QTest::newRow("dos líneas") << true << CodificarBytes("\"vieja\"\r\n\"otra\"\r\n");
    QByteArray basura;
    // The 256 bytes run from 255 down to 0, so every byte value appears once.
    for (int i = 0; i < 256; ++i)
        basura += char(255 - i);
    QTest::newRow("basura") << true << basura;
    QTest::newRow("hex roto") << true << CodificarBytes(Linea("pbkdf2-sha256$100000$zz$" + hex64));
    QTest::newRow("hash corto") << true << CodificarBytes(Linea("pbkdf2-sha256$100000$" + hex32 + "$abcd"));
    QTest::newRow("sin iteraciones")
        << true << CodificarBytes(Linea("pbkdf2-sha256$0$" + hex32 + "$" + hex64));
    QTest::newRow("iteraciones desmesuradas")
        << true << CodificarBytes(Linea("pbkdf2-sha256$2000000000$" + hex32 + "$" + hex64));
    // A forged count the program never writes would cost many seconds at every check.
    QTest::newRow("más iteraciones de las que se escriben")
        << true << CodificarBytes(Linea("pbkdf2-sha256$9999999$" + hex32 + "$" + hex64));
    QTest::newRow("partes de más")
        << true << CodificarBytes(Linea("pbkdf2-sha256$1000$" + hex32 + "$" + hex64 + "$"));
}

void TstContrasena::ilegible()
{
    QFETCH(bool, existe);
    QFETCH(QByteArray, crudo);
    Banco b;
    if (existe)
        b.entorno.Escribir(ArchivoClave(), crudo);
    QVERIFY(!HayClave(b.Carpeta()));
    // Nothing there is no password yet, not a damaged one.
    const EstadoClave esperado = crudo.isEmpty() ? EstadoClave::SinClave : EstadoClave::Ilegible;
    QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("vieja")), esperado);
    // An empty entry gets the same answer, so the state does not depend on what was typed.
    QCOMPARE(ComprobarClave(b.Carpeta(), QString()), esperado);
    // A check never creates, deletes or changes an unreadable file.
    QCOMPARE(QFileInfo::exists(b.Ruta()), existe);
    QCOMPARE(b.Crudo(), crudo);
}

// Three cases: no file, an empty file, and a clear line that was never scrambled and that the
// typed "vieja" would match if the program read it unscrambled.
void TstContrasena::exadorIlegible_data()
{
    QTest::addColumn<bool>("existe");
    QTest::addColumn<QByteArray>("crudo");
    QTest::newRow("falta") << false << QByteArray();
    QTest::newRow("vacío") << true << QByteArray();
    QTest::newRow("sin codificar") << true << QByteArray("\"vieja\"\r\n");
}

void TstContrasena::exadorIlegible()
{
    QFETCH(bool, existe);
    QFETCH(QByteArray, crudo);
    // Either button says so and offers a new password; the dialog stays for the new one.
    for (const char *boton : {"cmdAce", "cmdCamb"}) {
        Banco b;
        if (existe)
            b.entorno.Escribir(ArchivoClave(), crudo);
        auto d = b.Abrir<FrmExador>();
        QTest::keyClicks(Caja(d.get(), "txtCon"), QStringLiteral("vieja"));
        b.Nueva(QStringLiteral("nueva1"), QStringLiteral("nueva1"));
        Boton(d.get(), boton)->click();
        // A first password is simply set: never "damaged" where nothing was ever stored.
        const int aviso = crudo.isEmpty() ? TextoPrimeraClave : 447;
        QCOMPARE(b.dialogos.Mensajes(), (QStringList{CargarTexto(aviso), CargarTexto(445)}));
        QCOMPARE(b.Ventanas(), QStringList{QStringLiteral("FrmModCon")});
        QVERIFY(d->isVisible());
        QVERIFY(!d->ModoCambiado());
        QVERIFY(Caja(d.get(), "txtCon")->text().isEmpty());
        QVERIFY(Enfocada(Caja(d.get(), "txtCon")));
        // Milliseconds are taken from the file itself, so only the fixed date and time to the
        // second are compared. A password set through this dialog ends up stamped, unlike a bare
        // GuardarClave in horaDelArchivo.
        QCOMPARE(b.Hora(), Sello(b.Hora().time().msec()));
        QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("nueva1")), EstadoClave::Correcta);

        // The dialog goes on as usual with the new one.
        QTest::keyClicks(Caja(d.get(), "txtCon"), QStringLiteral("nueva1"));
        Boton(d.get(), "cmdAce")->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(d->ModoCambiado());
    }
    // Giving up on the new password leaves everything as it was.
    Banco b;
    if (existe)
        b.entorno.Escribir(ArchivoClave(), crudo);
    // No script is queued for FrmModCon, so the change window ends without saving.
    auto d = b.Abrir<FrmExador>();
    Boton(d.get(), "cmdAce")->click();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(crudo.isEmpty() ? TextoPrimeraClave : 447)});
    QCOMPARE(b.Ventanas(), QStringList{QStringLiteral("FrmModCon")});
    QVERIFY(d->isVisible());
    QVERIFY(!HayClave(b.Carpeta()));
    QCOMPARE(b.Crudo(), crudo);
}

// SellarHoraClave fails when there is no file. In each case a 2021 time is set with a chosen
// millisecond, and after the check the file must carry Sello's date and time with that same
// millisecond. For example, 05:06:07.789 becomes 1998-12-26 11:35:24.789, whether the password was
// right or wrong.
void TstContrasena::horaDelArchivo()
{
    Banco b;
    QVERIFY(!SellarHoraClave(b.Carpeta()));
    QVERIFY(GuardarClave(b.Carpeta(), QStringLiteral("clave")));
    struct Caso {
        const char *tecleada;
        EstadoClave estado;
        int ms;
    };
    for (const Caso &c :
         {Caso{"clave", EstadoClave::Correcta, 789}, Caso{"mala", EstadoClave::Incorrecta, 456},
          Caso{"clave", EstadoClave::Correcta, 0}}) {
        QVERIFY(b.PonerHora(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, c.ms), Qt::UTC)));
        QCOMPARE(ComprobarClave(b.Carpeta(), QString::fromLatin1(c.tecleada)), c.estado);
        QCOMPARE(b.Hora(), Sello(c.ms));
    }
    // Checking moves an old file to a record and still stamps it.
    b.EscribirLinea("vieja");
    QVERIFY(b.PonerHora(QDateTime(QDate(2022, 1, 1), QTime(0, 0, 0, 321), Qt::UTC)));
    QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("vieja")), EstadoClave::Correcta);
    QVERIFY(b.Claro().startsWith("\"pbkdf2"));
    // The upgrade rewrites the file before stamping, so its milliseconds are not predictable and
    // only whole seconds are compared.
    QCOMPARE(b.Hora(), Sello(b.Hora().time().msec()));
    // An unreadable file is stamped too.
    b.entorno.Escribir(ArchivoClave(), "basura");
    QVERIFY(b.PonerHora(QDateTime(QDate(2022, 1, 1), QTime(0, 0, 0, 654), Qt::UTC)));
    QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("clave")), EstadoClave::Ilegible);
    QCOMPARE(b.Hora(), Sello(654));
    // A new password is not stamped.
    QVERIFY(GuardarClave(b.Carpeta(), QStringLiteral("otra")));
    // Sello(0) only supplies the fixed date; the freshly saved file must not carry it.
    QVERIFY(b.Hora().date() != Sello(0).date());
}

void TstContrasena::exadorAceptar_data()
{
    QTest::addColumn<QString>("tecleada");
    QTest::addColumn<bool>("conIntro");
    QTest::addColumn<bool>("correcta");
    QTest::newRow("correcta") << QStringLiteral("Examinador") << false << true;
    QTest::newRow("correcta con Intro") << QStringLiteral("Examinador") << true << true;
    QTest::newRow("mayúsculas") << QStringLiteral("EXAMINADOR") << false << false;
    QTest::newRow("incorrecta con Intro") << QStringLiteral("Examinado") << true << false;
    QTest::newRow("nada") << QString() << false << false;
}

// Whether Intro or Aceptar is used, a right password accepts and sets ModoCambiado. A wrong one
// shows 442 and closes the dialog as Rejected. In both cases the record (already at kRapidas) is
// not rewritten, yet the file is stamped.
void TstContrasena::exadorAceptar()
{
    QFETCH(QString, tecleada);
    QFETCH(bool, conIntro);
    QFETCH(bool, correcta);
    Banco b;
    QVERIFY(GuardarClave(b.Carpeta(), QStringLiteral("Examinador")));
    const QByteArray antes = b.Crudo();
    auto d = b.Abrir<FrmExador>();
    QLineEdit *txt = Caja(d.get(), "txtCon");
    QVERIFY(Enfocada(txt));
    QTest::keyClicks(txt, tecleada);
    if (conIntro)
        QTest::keyClick(txt, Qt::Key_Return);
    else
        Boton(d.get(), "cmdAce")->click();
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(correcta ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(d->ModoCambiado(), correcta);
    QCOMPARE(b.dialogos.Mensajes(), correcta ? QStringList() : QStringList{CargarTexto(442)});
    QVERIFY(b.Ventanas().isEmpty());
    QCOMPARE(b.Crudo(), antes);
    QCOMPARE(b.Hora(), Sello(b.Hora().time().msec()));
}

// Three independent folders: a successful change, a change cancelled in the second window, and a
// wrong current password.
void TstContrasena::exadorCambiar()
{
    {
        // The right password, then two equal entries: the new one replaces it.
        Banco b;
        QVERIFY(GuardarClave(b.Carpeta(), QStringLiteral("actual")));
        auto d = b.Abrir<FrmExador>();
        QTest::keyClicks(Caja(d.get(), "txtCon"), QStringLiteral("actual"));
        b.Nueva(QStringLiteral("Nueva \"2\""), QStringLiteral("Nueva \"2\""));
        Boton(d.get(), "cmdCamb")->click();
        QCOMPARE(b.Ventanas(), QStringList{QStringLiteral("FrmModCon")});
        QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(445)});
        QVERIFY(d->isVisible());
        // After a change the dialog stays open, empties the entry and puts focus back there,
        // waiting for the new password to be typed.
        QVERIFY(!d->ModoCambiado());
        QVERIFY(Caja(d.get(), "txtCon")->text().isEmpty());
        QVERIFY(Enfocada(Caja(d.get(), "txtCon")));
        // The old password must stop working, so the record was replaced, not added to.
        QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("actual")), EstadoClave::Incorrecta);
        QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("Nueva \"2\"")), EstadoClave::Correcta);
    }
    {
        // The change cancelled: the old password stays.
        Banco b;
        QVERIFY(GuardarClave(b.Carpeta(), QStringLiteral("actual")));
        const QByteArray antes = b.Crudo();
        auto d = b.Abrir<FrmExador>();
        QTest::keyClicks(Caja(d.get(), "txtCon"), QStringLiteral("actual"));
        Boton(d.get(), "cmdCamb")->click();
        QCOMPARE(b.Ventanas(), QStringList{QStringLiteral("FrmModCon")});
        // With no script the change window ends without saving, and no message is shown.
        QVERIFY(b.dialogos.Mensajes().isEmpty());
        QVERIFY(d->isVisible());
        QCOMPARE(b.Crudo(), antes);
    }
    {
        // A wrong current password closes the dialog without offering the change.
        Banco b;
        QVERIFY(GuardarClave(b.Carpeta(), QStringLiteral("actual")));
        const QByteArray antes = b.Crudo();
        auto d = b.Abrir<FrmExador>();
        QTest::keyClicks(Caja(d.get(), "txtCon"), QStringLiteral("Actual"));
        b.Nueva(QStringLiteral("x"), QStringLiteral("x"));
        Boton(d.get(), "cmdCamb")->click();
        // The wrong password and the refused change are reported together in one message, and no
        // change window opens.
        QCOMPARE(b.dialogos.Mensajes(), QStringList{Encadenar(442, 446)});
        QVERIFY(b.Ventanas().isEmpty());
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QVERIFY(!d->ModoCambiado());
        QCOMPARE(b.Crudo(), antes);
        QCOMPARE(b.Hora(), Sello(b.Hora().time().msec()));
    }
}

void TstContrasena::modCon_data()
{
    QTest::addColumn<QString>("uno");
    QTest::addColumn<QString>("dos");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("iguales") << QStringLiteral("abc") << QStringLiteral("abc") << CargarTexto(445);
    QTest::newRow("distintas") << QStringLiteral("abc") << QStringLiteral("abC") << Encadenar(442, 444);
    QTest::newRow("segunda vacía") << QStringLiteral("abc") << QString() << Encadenar(442, 444);
    QTest::newRow("primera vacía") << QString() << QStringLiteral("abc") << Encadenar(442, 444);
    // Two empty entries give 442 and 468 with an extra trailing CRLF, not 444.
    QTest::newRow("ambas vacías") << QString() << QString() << Encadenar(442, 468) + QStringLiteral("\r\n");
}

void TstContrasena::modCon()
{
    QFETCH(QString, uno);
    QFETCH(QString, dos);
    QFETCH(QString, mensaje);
    // The only accepting row is the one that expects message 445.
    const bool aceptada = mensaje == CargarTexto(445);
    Banco b;
    // A legacy clear record, so an unchanged file proves a refused entry wrote nothing.
    b.EscribirLinea("previa");
    const QByteArray antes = b.Crudo();
    auto d = b.Abrir<FrmModCon>();
    QLineEdit *t1 = Caja(d.get(), "txtCon1");
    QLineEdit *t2 = Caja(d.get(), "txtCon2");
    QVERIFY(Enfocada(t1));
    QTest::keyClicks(t1, uno);
    QTest::keyClicks(t2, dos);
    Boton(d.get(), "cmdAce")->click();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{mensaje});
    QCOMPARE(d->isVisible(), !aceptada);
    QCOMPARE(d->result(), int(aceptada ? QDialog::Accepted : QDialog::Rejected));
    if (aceptada) {
        QCOMPARE(ComprobarClave(b.Carpeta(), uno), EstadoClave::Correcta);
        return;
    }
    QCOMPARE(b.Crudo(), antes);
    // A refusal empties both boxes and returns focus to the first one.
    QVERIFY(t1->text().isEmpty() && t2->text().isEmpty());
    QVERIFY(Enfocada(t1));

    // It stays for another try.
    b.dialogos.Limpiar();
    QTest::keyClicks(t1, QStringLiteral("bien"));
    QTest::keyClicks(t2, QStringLiteral("bien"));
    // Return in the second box triggers the default Aceptar button.
    QTest::keyClick(t2, Qt::Key_Return);
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(445)});
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("bien")), EstadoClave::Correcta);
}

void TstContrasena::modConFalloDeEscritura()
{
    Banco b;
    // A directory with the password file's name makes the write fail with AccesoRuta.
    QVERIFY(QDir(b.Carpeta()).mkdir(ArchivoClave()));
    QVERIFY(!HayClave(b.Carpeta()));
    int error = 0;
    QVERIFY(!GuardarClave(b.Carpeta(), QStringLiteral("abc"), &error));
    QCOMPARE(error, ErrorArchivo::AccesoRuta);

    auto d = b.Abrir<FrmModCon>();
    Caja(d.get(), "txtCon1")->setText(QStringLiteral("abc"));
    Caja(d.get(), "txtCon2")->setText(QStringLiteral("abc"));
    Boton(d.get(), "cmdAce")->click();
    // The dialog shows the error text for the code, stays open, and leaves no temporary file
    // beside the directory.
    QCOMPARE(b.dialogos.Mensajes(), QStringList{DescripcionError(ErrorArchivo::AccesoRuta)});
    QVERIFY(d->isVisible());
    QCOMPARE(b.Archivos().filter(QStringLiteral("Indice"), Qt::CaseInsensitive), QStringList{ArchivoClave()});

    // Once the way is clear the same entries go through.
    QVERIFY(QDir(b.Carpeta()).rmdir(ArchivoClave()));
    b.dialogos.Limpiar();
    // The boxes kept their text after the write failure, unlike after unequal entries, so clicking
    // again without retyping saves "abc".
    Boton(d.get(), "cmdAce")->click();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(445)});
    QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("abc")), EstadoClave::Correcta);
}

void TstContrasena::veinteCaracteres()
{
    // The first 20 characters are Veinte "letras" y ma, which is what both boxes must hold after
    // typing all of it.
    const QString tecleo = QStringLiteral("Veinte \"letras\" y mas de sobra");
    const QString veinte = tecleo.left(MaxLongClave);
    Banco b;
    b.dialogos.ventanas.enqueue([&](QDialog *d) {
        QTest::keyClicks(Caja(d, "txtCon1"), tecleo);
        QTest::keyClicks(Caja(d, "txtCon2"), tecleo);
        // -1 is neither Accepted nor Rejected, so if the boxes kept more than 20 characters the
        // change would not be reported with 445.
        if (Caja(d, "txtCon1")->text() != veinte || Caja(d, "txtCon2")->text() != veinte)
            return -1;
        Boton(d, "cmdAce")->click();
        return d->result();
    });
    // A legacy file, so the check behind Cambiar also upgrades it before the new password is
    // saved.
    b.EscribirLinea("vieja");
    auto d = b.Abrir<FrmExador>();
    QLineEdit *txt = Caja(d.get(), "txtCon");
    QCOMPARE(txt->maxLength(), 20);
    QTest::keyClicks(txt, QStringLiteral("vieja"));
    Boton(d.get(), "cmdCamb")->click();
    QCOMPARE(b.dialogos.Mensajes(), QStringList{CargarTexto(445)});
    QCOMPARE(ComprobarClave(b.Carpeta(), veinte), EstadoClave::Correcta);
    // Dropping the last character must fail, so all 20 characters were stored.
    QCOMPARE(ComprobarClave(b.Carpeta(), veinte.left(19)), EstadoClave::Incorrecta);

    QTest::keyClicks(txt, tecleo);
    QCOMPARE(txt->text(), veinte);
    Boton(d.get(), "cmdAce")->click();
    QVERIFY(d->ModoCambiado());
}

void TstContrasena::controlesYAyuda()
{
    Banco b;
    QVERIFY(GuardarClave(b.Carpeta(), QStringLiteral("clave")));
    // Plain text 16: a second access key would clash with &Aceptar.
    const QString ayuda = CargarTexto(16);
    {
        auto d = b.Abrir<FrmExador>();
        QCOMPARE(d->windowTitle(), NombreProducto());
        QLabel *lbl = Hijo<QLabel>(d.get(), "lblCon");
        QCOMPARE(lbl->text(), CargarTexto(441));
        QVERIFY(lbl->alignment() & Qt::AlignRight);
        QLineEdit *txt = Caja(d.get(), "txtCon");
        QCOMPARE(txt->echoMode(), QLineEdit::Password);
        QCOMPARE(txt->maxLength(), MaxLongClave);
        QCOMPARE(Boton(d.get(), "cmdAce")->text(), CargarTexto(60));
        QVERIFY(Boton(d.get(), "cmdAce")->isDefault());
        QCOMPARE(Boton(d.get(), "cmdCamb")->text(), CargarTexto(451));
        QCOMPARE(Boton(d.get(), "cmdCan")->text(), CargarTexto(8));
        QCOMPARE(Boton(d.get(), "cmdAyu")->text(), ayuda);

        // Help is requested through a signal carrying a number: 26 from this dialog, 27 from the
        // change dialog.
        QSignalSpy pedida(d.get(), &FrmExador::PedirAyuda);
        Boton(d.get(), "cmdAyu")->setFocus();
        Boton(d.get(), "cmdAyu")->click();
        QCOMPARE(pedida.count(), 1);
        QCOMPARE(pedida.at(0).at(0).toInt(), 26);
        // Focus goes back to the password box even though the help button had focus when it was
        // clicked.
        QVERIFY(Enfocada(txt));

        // The change dialog's help goes out through this one.
        QTest::keyClicks(txt, QStringLiteral("clave"));
        // The change window's help click must reach the same spy, re-sent by FrmExador with 27.
        b.dialogos.ventanas.enqueue([](QDialog *m) {
            Boton(m, "cmdAyu")->click();
            return int(QDialog::Rejected);
        });
        Boton(d.get(), "cmdCamb")->click();
        QCOMPARE(pedida.count(), 2);
        QCOMPARE(pedida.at(1).at(0).toInt(), 27);

        // Esc cancels without a check.
        QVERIFY(b.PonerHora(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC)));
        QTest::keyClicks(txt, QStringLiteral("clave"));
        QTest::keyClick(txt, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QVERIFY(!d->ModoCambiado());
        QCOMPARE(b.Hora().date().year(), 2020);
    }
    {
        auto d = b.Abrir<FrmModCon>();
        QCOMPARE(d->windowTitle(), NombreProducto());
        QCOMPARE(Hijo<QLabel>(d.get(), "Label1")->text(), CargarTexto(441));
        QCOMPARE(Hijo<QLabel>(d.get(), "Label2")->text(), CargarTexto(443));
        for (const char *n : {"txtCon1", "txtCon2"}) {
            QCOMPARE(Caja(d.get(), n)->echoMode(), QLineEdit::Password);
            QCOMPARE(Caja(d.get(), n)->maxLength(), MaxLongClave);
        }
        QCOMPARE(Boton(d.get(), "cmdAce")->text(), CargarTexto(60));
        QVERIFY(Boton(d.get(), "cmdAce")->isDefault());
        QCOMPARE(Boton(d.get(), "cmdCan")->text(), CargarTexto(8));
        QCOMPARE(Boton(d.get(), "cmdAyu")->text(), ayuda);

        QSignalSpy pedida(d.get(), &FrmModCon::PedirAyuda);
        Caja(d.get(), "txtCon2")->setFocus();
        Boton(d.get(), "cmdAyu")->click();
        QCOMPARE(pedida.count(), 1);
        QCOMPARE(pedida.at(0).at(0).toInt(), 27);
        // Focus returns to the first box even though the second one had it before help.
        QVERIFY(Enfocada(Caja(d.get(), "txtCon1")));

        Boton(d.get(), "cmdCan")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QVERIFY(b.dialogos.Mensajes().isEmpty());
        QCOMPARE(ComprobarClave(b.Carpeta(), QStringLiteral("clave")), EstadoClave::Correcta);
    }
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TstContrasena)
#include "tst_contrasena.moc"
