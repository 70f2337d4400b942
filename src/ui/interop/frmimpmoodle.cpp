/*
 * Dialog that reads a question file, shows which questions can be taken and why the others are
 * skipped, then writes the good ones into a new Test or onto the end of an existing one.
 * CargarArchivo reads and parses the file under a progress window and stores the parse in leidas_
 * and its classification in lectura_. Clasificar redoes only the classification when the
 * destination changes, since what fits depends on what that Test already holds. MostrarVistaPrevia
 * redraws the list from lectura_ after each change. Importar writes lectura_.preguntas and keeps
 * the written Test in testEscrito_.
 */
#include "frmimpmoodle.h"

#include "catalogo.h"
#include "dialogos.h"
#include "edicion.h"
#include "errores.h"
#include "importacionmoodle.h"
#include "listadoarchivos.h"
#include "relojdearena.h"
#include "temasayuda.h"
#include "ventanas.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>

namespace {

constexpr int kAyuda = Tema::ImportarMoodle;

// Falls back to the home folder when the platform gives no documents folder or it is not a
// directory.
QString CarpetaDocumentos()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !carpeta.isEmpty() && QFileInfo(carpeta).isDir() ? carpeta : QDir::homePath();
}

QString TextoMotivo(const Omitida &o)
{
    // Indexed by int(o.motivo): the entries must stay in the order of MotivoOmision, NumMotivos of
    // them.
    static const int textos[NumMotivos] = {TextoOmitidaNoMultiple, TextoOmitidaCorrectas, TextoOmitidaSinFalsas,
                                           TextoOmitidaLarga,      TextoOmitidaCaracteres, TextoOmitidaMalEscrita,
                                           TextoOmitidaNoCabe,     TextoOmitidaVariasRespuestas};
    QString t = CargarTexto(textos[int(o.motivo)]);
    // The platform's own name of the question type, which the user sees there too.
    if (o.motivo == MotivoOmision::NoEsOpcionMultiple && !o.detalle.isEmpty())
        t += QStringLiteral(" (") + o.detalle + QLatin1Char(')');
    // What is wrong in it, so the teacher can mend the file.
    if (o.motivo == MotivoOmision::Malformada && TextoDefecto(o.detalle) != 0)
        t += QStringLiteral(": ") + CargarTexto(TextoDefecto(o.detalle));
    return t;
}

}  // namespace

FrmImpMoodle::FrmImpMoodle(Dialogos &dialogos, const QString &carpeta, QWidget *padre)
    : QDialog(padre, VentanaDialogo()), dialogos_(dialogos), carpeta_(carpeta)
{
    setObjectName(QStringLiteral("FrmImpMoodle"));
    // The menu text is reused as the title, with its access-key marks removed and its last three
    // characters dropped.
    QString titulo = CargarTexto(TextoMenuImportarMoodle).remove(QLatin1Char('&'));
    titulo.chop(3);
    setWindowTitle(NombreProducto() + QLatin1Char(' ') + titulo);

    auto *LblArc = new QLabel(CargarTexto(TextoArchivoMoodle));
    TxtArc_ = new QLineEdit;
    TxtArc_->setObjectName(QStringLiteral("TxtArc"));
    // Wide enough for about fifty 'x' characters of the field's own font, so long paths show.
    TxtArc_->setMinimumWidth(TxtArc_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
    LblArc->setBuddy(TxtArc_);
    CmdExa_ = new QPushButton(CargarTexto(TextoExaminar));
    CmdExa_->setObjectName(QStringLiteral("CmdExa"));
    CmdExa_->setAutoDefault(false);

    OptNue_ = new QRadioButton(CargarTexto(TextoTestNuevoLlamado));
    OptNue_->setObjectName(QStringLiteral("OptNue"));
    OptNue_->setChecked(true);
    TxtNom_ = new QLineEdit;
    TxtNom_->setObjectName(QStringLiteral("TxtNom"));
    TxtNom_->setMaxLength(40);
    TxtNom_->setAccessibleName(CargarTexto(TextoTestNuevoLlamado).remove(QLatin1Char('&')));
    OptExi_ = new QRadioButton(CargarTexto(TextoAlFinalDeTest));
    OptExi_->setObjectName(QStringLiteral("OptExi"));
    CboTes_ = new QComboBox;
    CboTes_->setObjectName(QStringLiteral("CboTes"));
    CboTes_->setAccessibleName(CargarTexto(TextoAlFinalDeTest).remove(QLatin1Char('&')));
    // Each Test in the folder is listed by its shown name, with its file name kept as item data
    // for PreguntasEnDestino and Importar.
    for (const EntradaListado &e : ListarParaElegir(carpeta_, QStringLiteral("*.prg")))
        CboTes_->addItem(e.mostrado, e.archivo);
    // Appending is offered only when the folder has at least one Test; the list starts disabled
    // because a new Test is the checked option.
    OptExi_->setEnabled(CboTes_->count() > 0);
    CboTes_->setEnabled(false);

    LblCue_ = new QLabel;
    LblCue_->setObjectName(QStringLiteral("LblCue"));
    LstPre_ = new QListWidget;
    LstPre_->setObjectName(QStringLiteral("LstPre"));
    LstPre_->setMinimumHeight(LstPre_->fontMetrics().height() * 12);
    LstPre_->setAccessibleName(QStringLiteral("%1").arg(CargarTexto(2)));
    LblCue_->setBuddy(LstPre_);

    CmdAce_ = new QPushButton(CargarTexto(60));
    CmdAce_->setObjectName(QStringLiteral("CmdAce"));
    CmdAce_->setDefault(true);
    // Accept stays disabled until a reading yields at least one importable question;
    // MostrarVistaPrevia keeps it in step.
    CmdAce_->setEnabled(false);
    auto *CmdCan = new QPushButton(CargarTexto(8));
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    CmdCan->setAutoDefault(false);
    auto *CmdAyu = new QPushButton(CargarTexto(16));
    CmdAyu->setObjectName(QStringLiteral("CmdAyu"));
    CmdAyu->setAutoDefault(false);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(LblArc, 0, 0);
    rejilla->addWidget(TxtArc_, 0, 1);
    rejilla->addWidget(CmdExa_, 0, 2);
    rejilla->addWidget(OptNue_, 1, 0);
    rejilla->addWidget(TxtNom_, 1, 1, 1, 2);
    rejilla->addWidget(OptExi_, 2, 0);
    rejilla->addWidget(CboTes_, 2, 1, 1, 2);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdAce_);
    botones->addWidget(CmdCan);
    botones->addWidget(CmdAyu);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addWidget(LblCue_);
    todo->addWidget(LstPre_);
    todo->addLayout(botones);
    TamanoFijo(this);

    connect(CmdExa_, &QPushButton::clicked, this, &FrmImpMoodle::Examinar);
    // editingFinished also fires when focus leaves an unchanged field; the modified flag limits
    // reloading to real edits, and it is cleared first so the next focus change does not read the
    // file again.
    connect(TxtArc_, &QLineEdit::editingFinished, this, [this] {
        if (TxtArc_->isModified()) {
            TxtArc_->setModified(false);
            CargarArchivo(TxtArc_->text().trimmed());
        }
    });
    // The two options are exclusive, so this fires on either choice; it swaps which box is usable
    // and reclassifies against the new destination.
    connect(OptNue_, &QRadioButton::toggled, this, [this](bool nuevo) {
        TxtNom_->setEnabled(nuevo);
        CboTes_->setEnabled(!nuevo);
        Clasificar();
    });
    // The access key of an option leads on to its box, where the user has to type or choose.
    connect(OptNue_, &QRadioButton::clicked, TxtNom_, [this] { TxtNom_->setFocus(); });
    connect(OptExi_, &QRadioButton::clicked, CboTes_, [this] { CboTes_->setFocus(); });
    connect(CboTes_, &QComboBox::currentIndexChanged, this, [this] { Clasificar(); });
    connect(CmdAce_, &QPushButton::clicked, this, &FrmImpMoodle::Importar);
    connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
    connect(CmdAyu, &QPushButton::clicked, this, [this] { emit PedirAyuda(kAyuda); });
    TxtArc_->setFocus();
    // Fills the count label and list from the empty reading, so the dialog opens showing zero
    // questions.
    MostrarVistaPrevia();
}

void FrmImpMoodle::Examinar()
{
    QString titulo = CargarTexto(TextoMenuImportarMoodle).remove(QLatin1Char('&'));
    titulo.chop(3);
    // The file dialog opens in the folder of the path already typed, else in the documents folder.
    const QString inicial = TxtArc_->text().isEmpty() ? CarpetaDocumentos() : QFileInfo(TxtArc_->text()).path();
    const auto ruta = dialogos_.ElegirArchivo(this, titulo, CargarTexto(TextoFiltroImportarMoodle), inicial,
                                              Dialogos::ModoArchivo::Abrir);
    if (!ruta || ruta->isEmpty())
        return;
    TxtArc_->setText(*ruta);
    CargarArchivo(*ruta);
}

void FrmImpMoodle::CargarArchivo(const QString &ruta)
{
    // Kept to put back in the field if the user stops the reading.
    const QString anterior = rutaLeida_;
    TxtArc_->setText(ruta);
    // An emptied field drops the previous reading entirely.
    if (ruta.isEmpty()) {
        rutaLeida_.clear();
        leidas_.clear();
        lectura_ = LecturaMoodle();
        MostrarVistaPrevia();
        return;
    }
    int error = 0;
    int textoError = 0;
    QString detalle;
    // Results go into locals first and are stored only once a cancel has been ruled out.
    FormatoMoodle formato = formato_;
    QList<PreguntaLeida> leidas;
    LecturaMoodle lectura;
    {
        RelojDeArena reloj;
        QFile f(ruta);
        // errno is reset before each file operation, so NumeroErrorDesdeArchivo sees only the
        // cause of this failure.
        errno = 0;
        if (!f.open(QIODevice::ReadOnly)) {
            error = NumeroErrorDesdeArchivo(f, errno);
        } else if (f.size() > MaxBytesImportacion) {
            textoError = TextoNoEsArchivoPreguntas;
        } else {
            errno = 0;
            const QByteArray datos = f.readAll();
            if (f.error() != QFileDevice::NoError) {
                error = NumeroErrorDesdeArchivo(f, errno);
            } else {
                // A reading that takes longer than a moment shows how far it is, and can be stopped.
                QProgressDialog progreso(CargarTexto(TextoLeyendoPreguntas), CargarTexto(8), 0, 1000, this);
                progreso.setObjectName(QStringLiteral("PrgImpMoodle"));
                progreso.setWindowTitle(NombreProducto());
                progreso.setWindowModality(Qt::WindowModal);
                // Neither reset nor closed on reaching the maximum, so the window stays until this
                // block ends and wasCanceled keeps its answer.
                progreso.setAutoReset(false);
                progreso.setAutoClose(false);
                // Shown only when the work lasts longer than half a second.
                progreso.setMinimumDuration(500);
                progreso.setValue(0);
                // Reading, then judging every question: four fifths and one.
                auto avance = [&progreso](int desde, int parte) {
                    return [&progreso, desde, parte](int milesimas) {
                        progreso.setValue(desde + milesimas * parte / 1000);
                        return !progreso.wasCanceled();
                    };
                };
                // The format is detected from the path and the content, and kept in formato_ for
                // later reclassifying.
                formato = DetectarFormato(ruta, datos);
                leidas = LeerMoodle(formato, datos, &textoError, &detalle, avance(0, 800));
                if (textoError == 0) {
                    // Classified only when the parse succeeded, against how many questions the
                    // chosen destination holds now; the scope operator picks the free function,
                    // not this class's member.
                    lectura = ::Clasificar(formato, leidas, PreguntasEnDestino(), avance(800, 200));
                    textoError = lectura.textoError;
                }
            }
        }
    }
    // A cancel in either stage arrives as LecturaCancelada; nothing has been stored yet.
    if (textoError == LecturaCancelada) {
        // Stopped by the user: the dialog stays as it was before.
        TxtArc_->setText(anterior);
        TxtArc_->setModified(false);
        return;
    }
    rutaLeida_ = ruta;
    formato_ = formato;
    leidas_ = std::move(leidas);
    lectura_ = std::move(lectura);
    // The parse error is kept with the reading, whichever stage set it, so the check below sees
    // it.
    lectura_.textoError = textoError;
    // A file that could not be opened or read leaves an empty reading; the list is redrawn after
    // the message.
    if (error) {
        dialogos_.Mensaje(this, DescripcionError(error) + QLatin1Char('\r') + CargarTexto(94) + QStringLiteral("  ") +
                                    ruta,
                          Dialogos::Icono::Exclamacion);
        MostrarVistaPrevia();
        return;
    }
    // The invalid-XML text takes the detail, the too-deep text takes the depth limit and the
    // detail; the reading is discarded and the list emptied before the message shows.
    if (lectura_.textoError) {
        QString t = CargarTexto(lectura_.textoError);
        if (lectura_.textoError == TextoXmlNoValido)
            t = t.arg(detalle);
        else if (lectura_.textoError == TextoXmlProfundo)
            t = t.arg(MaxProfundidadXml).arg(detalle);
        lectura_ = LecturaMoodle();
        leidas_.clear();
        MostrarVistaPrevia();
        dialogos_.Mensaje(this, t + QLatin1Char('\r') + ruta, Dialogos::Icono::Exclamacion);
        return;
    }
    MostrarVistaPrevia();
}

int FrmImpMoodle::PreguntasEnDestino() const
{
    // A new Test, or no Test chosen, holds no questions yet.
    if (OptNue_->isChecked() || CboTes_->currentIndex() < 0)
        return 0;
    // A negative count from PreguntasEnTest is taken as zero.
    return std::max(0, PreguntasEnTest(carpeta_, CboTes_->currentData().toString()));
}

void FrmImpMoodle::Clasificar()
{
    // Reclassified only when there is a reading; otherwise the list is just redrawn.
    if (!leidas_.isEmpty() || lectura_.leido)
        lectura_ = ::Clasificar(formato_, leidas_, PreguntasEnDestino());
    MostrarVistaPrevia();
}

void FrmImpMoodle::MostrarVistaPrevia()
{
    LstPre_->clear();
    LblCue_->setText(CargarTexto(TextoCuentaImportacion).arg(lectura_.preguntas.size()).arg(lectura_.NumOmitidas()));
    // In the order of the file, the skipped ones among the others.
    struct Fila {
        int linea;
        QString texto;
        bool omitida;
    };
    QList<Fila> filas;
    for (const Importable &i : lectura_.preguntas) {
        QString t = i.titulo;
        if (!i.avisos.isEmpty())
            t += QStringLiteral(" — ") + i.avisos.join(QStringLiteral("; "));
        filas.append({i.linea, t, false});
    }
    for (const Omitida &o : lectura_.omitidas)
        filas.append({o.linea, o.titulo + QStringLiteral(" — ") + TextoMotivo(o), true});
    // stable_sort keeps rows from the same line in insertion order, so importable questions come
    // before skipped ones of that line.
    std::stable_sort(filas.begin(), filas.end(), [](const Fila &a, const Fila &b) { return a.linea < b.linea; });
    for (const Fila &f : filas) {
        auto *item = new QListWidgetItem(CargarTexto(TextoLineaImportacion).arg(f.linea).arg(f.texto), LstPre_);
        // Skipped questions are drawn in the palette's disabled text colour.
        if (f.omitida)
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    }
    if (LstPre_->count() > 0)
        LstPre_->setCurrentRow(0);
    CmdAce_->setEnabled(!lectura_.preguntas.isEmpty());
}

void FrmImpMoodle::Importar()
{
    // Guards a press that reaches here with nothing to import.
    if (lectura_.preguntas.isEmpty())
        return;
    QList<RegPregunta> registros;
    registros.reserve(lectura_.preguntas.size());
    for (const Importable &i : lectura_.preguntas)
        registros.append(i.registro);

    ResultadoImportacion r;
    QString test;
    if (OptNue_->isChecked()) {
        const QString nombre = TxtNom_->text().trimmed();
        // Each rejected name returns with focus on the name box and nothing written.
        switch (ValidarNombreTest(carpeta_, nombre)) {
        case NombreTest::Vacio:
            TxtNom_->setFocus();
            return;
        case NombreTest::Prohibido: {
            // The offending character is named when CaracterProhibido finds one; otherwise the
            // message goes without it.
            const auto c = CaracterProhibido(nombre);
            dialogos_.Mensaje(this, CargarTexto(114) + QLatin1Char(' ') + (c ? QString(*c) : QString()) +
                                        QLatin1Char('\r') + CargarTexto(356));
            TxtNom_->setFocus();
            return;
        }
        case NombreTest::Existe:
            dialogos_.Mensaje(this, CargarTexto(95));
            // The whole name is selected, so typing replaces it.
            TxtNom_->selectAll();
            TxtNom_->setFocus();
            return;
        case NombreTest::Valido:
            break;
        }
        // A new Test's file name is the typed name plus ".prg"; an existing Test's comes from the
        // list's item data.
        test = nombre + QStringLiteral(".prg");
        RelojDeArena reloj;
        r = CrearTestConPreguntas(carpeta_, nombre, registros);
    } else {
        test = CboTes_->currentData().toString();
        RelojDeArena reloj;
        r = AnadirPreguntasATest(carpeta_, test, registros);
    }
    if (r.sinSitio) {
        // The Test grew since the preview: nothing was written; the preview now says what fits.
        dialogos_.Mensaje(this, CargarTexto(38));
        // Reclassifying against the Test's current size updates which questions fit, and the
        // Accept button with them.
        Clasificar();
        return;
    }
    if (r.error) {
        dialogos_.Mensaje(this, CargarTexto(41) + QLatin1Char(' ') + test + QLatin1Char('\r') +
                                    DescripcionError(r.error),
                          Dialogos::Icono::Exclamacion);
        return;
    }
    // Kept for the caller after accept; a refused or failed import leaves it unchanged.
    testEscrito_ = test;
    // The count shown is what the write reports as added, next to the Test's displayed name.
    dialogos_.Mensaje(this, CargarTexto(TextoMoodleImportado).arg(NombreMostrado(test)).arg(r.anadidas));
    accept();
}
