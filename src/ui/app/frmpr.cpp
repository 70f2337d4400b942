/*
 * Builds the main window and hands its commands to the objects that own them: help, editor,
 * search, practice, look, export, print, copies, questions, outlines and exams. These objects get
 * callbacks that reach back into the window, and the question area reports to the window the same
 * way. The menu finds each command by its action's name in the table Ordenes returns, and every
 * action it lists also refreshes the study panel once it has run. Estado folds the editor's and
 * the practice's states into one value. The order of construction matters: the menu must exist
 * before CrearPanel, and the keyboard handler is built last.
 */
#include "frmpr.h"

#include "aparienciaprincipal.h"
#include "atajos.h"
#include "ayudaprograma.h"
#include "catalogo.h"
#include "colores.h"
#include "dialogos.h"
#include "editortest.h"
#include "exportar.h"
#include "frmayuda.h"
#include "frmimppre.h"
#include "frmini.h"
#include "frmmibas.h"
#include "imprimir.h"
#include "menuprincipal.h"
#include "ordenesagenda.h"
#include "ordenesbusqueda.h"
#include "ordenescalendario.h"
#include "ordenescopias.h"
#include "ordenesesquemas.h"
#include "ordenesexamen.h"
#include "ordenesiva.h"
#include "ordenesmoodle.h"
#include "ordenespanel.h"
#include "ordenespreguntas.h"
#include "panelestudio.h"
#include "practicaenarea.h"
#include "tecladoprincipal.h"
#include "temasayuda.h"
#include "textolimitado.h"
#include "twips.h"
#include "variables.h"
#include "zonapregunta.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

FrmPr::FrmPr(Variables &v, Dialogos &dialogos, FuenteAleatoria &azar, QSettings &almacen, QWidget *padre)
    : QMainWindow(padre), v_(v), dialogos_(dialogos), almacen_(almacen), azar_(azar)
{
    setObjectName(QStringLiteral("FrmPr"));
    // Start-up, in the order the program always did it.
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        // The window takes 98% of the width and 93% of the height of the free screen area,
        // centred, then raised by Twips(190). For a 1920×1040 area at the origin: w = int(1881.6)
        // = 1881, h = int(967.2) = 967, x = (1920 − 1881) / 2 = 19, y = (1040 − 967) / 2 = 36
        // minus the raise.
        const QRect r = s->availableGeometry();
        const int w = int(r.width() * 0.98);
        const int h = int(r.height() * 0.93);
        resize(w, h);
        move(r.x() + (r.width() - w) / 2, r.y() + (r.height() - h) / 2 - Twips(190, this));
    }
    setWindowTitle(NombreProducto());
    setWindowIcon(QIcon(QStringLiteral(":/iconos/sabelotin.png")));

    zona_ = new ZonaPregunta;
    setCentralWidget(zona_);
    // When the area reports that characters were removed, the user is told with a catalogue
    // message.
    connect(zona_, &ZonaPregunta::CaracteresQuitados, this,
            [this] { dialogos_.Mensaje(this, CargarTexto(TextoCaracteresQuitados)); });
    ayuda_ = std::make_unique<AyudaPrograma>(v_, dialogos_, this);
    editor_ = std::make_unique<EditorTest>(v_, dialogos_, *zona_);
    // The search works through the editor, so it is built after it.
    busqueda_ = std::make_unique<OrdenesBusqueda>(v_, dialogos_, *zona_, *editor_);
    practica_ = std::make_unique<PracticaEnArea>(v_, dialogos_, azar_, *zona_, this);
    apariencia_ = std::make_unique<AparienciaPrincipal>(v_, dialogos_, almacen_, *zona_, this);
    // The stored look is read as soon as its owner exists, so the callbacks below that ask for
    // Actual() see the saved letter and colours.
    apariencia_->Cargar();
    // Export and print share this factory; each call builds a new selection dialog through
    // NuevaSeleccion.
    const CrearSeleccion seleccion = [this](const QString &test, bool exportar) { return NuevaSeleccion(test, exportar); };
    exportar_ = std::make_unique<OrdenesExportar>(v_, dialogos_, azar_, almacen_, this, seleccion);
    imprimir_ = std::make_unique<OrdenesImprimir>(v_, dialogos_, azar_, this, seleccion);
    imprimir_->PonerAyuda(ayuda_->EnTema());
    copias_ = std::make_unique<OrdenesCopias>(v_, dialogos_, almacen_, this);
    // The view look is built each time it is asked for, from the current letter and background
    // colour, so later changes in Options are seen without rewiring.
    preguntas_ = std::make_unique<OrdenesPreguntas>(
        v_, dialogos_, azar_, this, [this] { return AparienciaVista::Desde(apariencia_->Actual(), v_.ColorFondo); },
        ayuda_->EnTema());
    // The outlines get three help routes: a topic, the contents (through Mencon, so the panel rule
    // applies) and the help search.
    esquemas_ = std::make_unique<OrdenesEsquemas>(
        v_, dialogos_, almacen_,
        AyudaEsquemas{ayuda_->EnTema(), [this] { Mencon(); }, [this] { ayuda_->Buscar(); }}, this);
    // The last callback re-applies the mode to the menu and refreshes the panel. It uses menu_,
    // which is built further down, so it may run only after that point; RecuperarModo is called at
    // the end of construction.
    examen_ = std::make_unique<OrdenesExamen>(
        v_, dialogos_, azar_, almacen_, this,
        OrdenesExamen::Enlaces{ayuda_->EnTema(), [this] { return apariencia_->Actual(); },
                               [this] { return esquemas_->Cerrar(); },
                               [this] {
                                   menu_->AplicarModo(v_.ModoProfesor);
                                   RefrescarPanel();
                               }});
    // The menu is built from the command table and from the key set the settings choose.
    menu_ = std::make_unique<MenuPrincipal>(this, Ordenes(), v_.AtajosHabituales ? Teclado::Habitual : Teclado::DelPrograma);
    // Before the edit menu opens, the editor sets which of its items are enabled.
    menu_->AlAbrir("MenEdn", [this] { editor_->HabilitarMenuEdicion(); });
    menu_->AlAbrir("menexamenes", [this] {
        // The MenUsuSup item takes one of two catalogue texts, depending on whether the edit menu
        // is enabled.
        Accion(QStringLiteral("MenUsuSup"))->setText(CargarTexto(Accion(QStringLiteral("MenEdn"))->isEnabled() ? 430 : 431));
    });
    // The panel looks up menu actions and connects to every one of them, so the menu and the
    // practice must already exist.
    CrearPanel();

    // The same catalogue text that MostrarEstado shows when nothing is active.
    StbBarMen_ = new QLabel(CargarTexto(351));
    StbBarMen_->setObjectName(QStringLiteral("StbBarMen"));
    // Stretch 1 lets the label take the whole width of the status bar.
    statusBar()->addWidget(StbBarMen_, 1);
    statusBar()->setSizeGripEnabled(false);
    // The area reaches the window only through these callbacks; the destructor clears them before
    // the window's members go.
    zona_->PonerEnlaces({[this](const QString &n) { return Accion(n); },
                         [this](const QString &t) { StbBarMen_->setText(t); }, [this] { return LineaEstado(); },
                         ayuda_->EnTema(), [this](bool area) { AlCambiarVista(area); }, [this] { MostrarEstado(); },
                         [this] {
                             // A box's hint lasts while the pointer is over it.
                             if (editor_->Activo())
                                 StbBarMen_->setText(editor_->TextoEstado());
                         }});
    // Exit, explanation and help go through window methods that choose the editor, the practice or
    // the window by the current state.
    connect(zona_->BotonDe(ZonaPregunta::Boton::Salir), &QPushButton::clicked, this, &FrmPr::CmdSalir);
    connect(zona_->BotonDe(ZonaPregunta::Boton::Explicacion), &QPushButton::clicked, this, &FrmPr::CmdExp);
    connect(zona_->BotonDe(ZonaPregunta::Boton::Siguiente), &QPushButton::clicked, this,
            [this] { practica_->CmdSiguienteP(); });
    connect(zona_->BotonDe(ZonaPregunta::Boton::Ayuda), &QPushButton::clicked, this, &FrmPr::CmdHlp);
    connect(zona_->BotonDe(ZonaPregunta::Boton::Seguir), &QPushButton::clicked, this, [this] { editor_->CmdSeguir(); });
    connect(zona_->BotonDe(ZonaPregunta::Boton::Retroceder), &QPushButton::clicked, this,
            [this] { editor_->CmdRetroceder(); });
    connect(zona_, &ZonaPregunta::RespuestaPulsada, this, [this](int i) { practica_->Responder(i); });
    practica_->AlTerminar([this] { RefrescarPanel(); });

    v_.NumFalladas = 0;
    // The box is ticked when the stored text contains "True" anywhere.
    Accion(QStringLiteral("MenCalIni"))->setChecked(v_.CalendarioAlInicio.contains(QLatin1String("True")));
    AplicarTeclado();
    v_.EsquemasAbierto = false;
    // Teacher mode is set before the menu's first layout. RecuperarModo may then change it, and
    // its callback re-applies the mode to the menu.
    v_.ModoProfesor = true;
    menu_->Inicio(v_.ModoProfesor);
    zona_->OcultarCuadros();
    examen_->RecuperarModo();

    // This filter catches the area's first paint, which sends PrimeraImagen.
    zona_->installEventFilter(this);
    // Built last, after every object it forwards keys to; it also gets the hidden export command.
    teclado_ = std::make_unique<TecladoPrincipal>(*this, *menu_, *zona_, *practica_, *editor_,
                                                  [this] { exportar_->ComandoOculto(); });
}

FrmPr::~FrmPr()
{
    // The keyboard handler is released in the body, before the area's links are cleared and before
    // any other member is destroyed.
    teclado_.reset();
    // The area outlives what it reports to while the window's children go.
    zona_->PonerEnlaces({});
}

// Each key is an action's object name, and the value calls that command's owner. The agenda,
// calendar, Moodle and IVA commands build a short-lived object on each call instead of keeping
// one.
QHash<QString, std::function<void()>> FrmPr::Ordenes()
{
    return {
        {QStringLiteral("MenSes"), [this] { practica_->MenSes(); }},
        {QStringLiteral("MenConSes"), [this] { practica_->MenConSes(); }},
        {QStringLiteral("MenRepFal"), [this] { practica_->MenRepFal(); }},
        {QStringLiteral("MenHis"), [this] { practica_->MenHis(); }},
        {QStringLiteral("MenCT"), [this] { editor_->MenCT(); }},
        {QStringLiteral("MenModPre"), [this] { editor_->MenModPre(); }},
        {QStringLiteral("MenEli"), [this] { editor_->MenEli(); }},
        {QStringLiteral("MenGenFal"), [this] { preguntas_->MenGenFal(); }},
        {QStringLiteral("MenCopPre"), [this] { preguntas_->MenCopPre(); }},
        {QStringLiteral("MenMovPre"), [this] { preguntas_->MenMovPre(); }},
        {QStringLiteral("MenImpTem"), [this] { imprimir_->MenImpTem(); }},
        {QStringLiteral("MenImpPre"), [this] { imprimir_->MenImpPre(); }},
        {QStringLiteral("MenImpCorr"), [this] { imprimir_->MenImpCorr(); }},
        {QStringLiteral("MenImpExa"), [this] { imprimir_->MenImpExa(); }},
        {QStringLiteral("menAjuImp"), [this] { imprimir_->menAjuImp(); }},
        {QStringLiteral("mens"), [this] { Salir(); }},
        {QStringLiteral("MenEdnDes"), [this] { EditarCaja(0); }},
        {QStringLiteral("MenEdnCia"), [this] { EditarCaja(1); }},
        {QStringLiteral("MenEdnCor"), [this] { EditarCaja(2); }},
        {QStringLiteral("MenEdnPar"), [this] { EditarCaja(3); }},
        {QStringLiteral("MenEdnEar"), [this] { EditarCaja(4); }},
        {QStringLiteral("MenEdnStd"), [this] { EditarCaja(5); }},
        {QStringLiteral("MenBusTex"), [this] { busqueda_->MenBusTex(); }},
        {QStringLiteral("MenRepBus"), [this] { busqueda_->MenRepBus(); }},
        {QStringLiteral("MenRee"), [this] { busqueda_->MenRee(); }},
        {QStringLiteral("MenSalPre"), [this] { editor_->MenSalPre(); }},
        {QStringLiteral("MenSupPreEnEdi"), [this] { editor_->MenSupPreEnEdi(); }},
        {QStringLiteral("MenIns"), [this] { editor_->NuevaPreguntaAlFinal(false); }},
        {QStringLiteral("menexa"), [this] { Menexa(); }},
        {QStringLiteral("MenOpcExa"), [this] { MenOpcExa(); }},
        {QStringLiteral("MenHisExa"), [this] { examen_->MenHisExa(); }},
        {QStringLiteral("MenRegExa"), [this] { examen_->MenRegExa(); }},
        {QStringLiteral("MenAnuPre"), [this] { examen_->MenAnuPre(); }},
        {QStringLiteral("MenUsuSup"), [this] { examen_->MenUsuSup(); }},
        {QStringLiteral("Menesq"), [this] { esquemas_->Menesq(); }},
        {QStringLiteral("MenAge"),
         [this] {
             const auto ayuda = ayuda_->EnTema();
             OrdenesAgenda(v_, dialogos_, almacen_,
                           [this, ayuda](int c) {
                               // The agenda's request for the help contents goes to Mencon, so F1
                               // on the panel still opens help on the panel; any other topic goes
                               // straight to help.
                               if (c == AyudaContenido)
                                   Mencon();
                               else
                                   ayuda(c);
                           },
                           this)
                 .MenAge();
         }},
        {QStringLiteral("mencalend"), [this] { OrdenesCalendario(v_, dialogos_, ayuda_->EnTema(), this).MenCalend(); }},
        {QStringLiteral("MenCalIni"), [this] { apariencia_->MenCalIni(Accion(QStringLiteral("MenCalIni"))->isChecked()); }},
        {QStringLiteral("MenExpDoc"), [this] { exportar_->MenExpDoc(); }},
        {QStringLiteral("MenExpPre"), [this] { exportar_->MenExpPre(); }},
        {QStringLiteral("MenExpSolPR"), [this] { exportar_->MenExpSolPR(); }},
        {QStringLiteral("MenExpExa"), [this] { exportar_->MenExpExa(); }},
        {QStringLiteral("MenExpMoodle"), [this] { OrdenesMoodle(v_, dialogos_, ayuda_->EnTema(), this).MenExpMoodle(); }},
        {QStringLiteral("MenImpMoodle"),
         [this] { OrdenesMoodle(v_, dialogos_, ayuda_->EnTema(), this, [this] { RefrescarPanel(); }).MenImpMoodle(); }},
        {QStringLiteral("MenAbrDoc"), [this] { exportar_->MenAbrDoc(); }},
        {QStringLiteral("MenSelDoc"), [this] { exportar_->funSelDoc(); }},
        {QStringLiteral("MenCopTot"), [this] { copias_->MenCopTot(); }},
        {QStringLiteral("MenCopPar"), [this] { copias_->MenCopPar(); }},
        {QStringLiteral("MenCarBac"), [this] { copias_->MenCarBac(); }},
        {QStringLiteral("MenRes"), [this] { copias_->MenRes(); }},
        {QStringLiteral("MenConv"), [this] { copias_->MenConv(); }},
        {QStringLiteral("MenVerOrt"), [this] { editor_->MenVerOrt(); }},
        {QStringLiteral("MenMac"), [this] { editor_->MenMac(); }},
        {QStringLiteral("mencal"), [this] { Mencal(); }},
        {QStringLiteral("MenIva"), [this] { OrdenesIva(dialogos_, almacen_, ayuda_->EnTema(), this).MenIva(); }},
        {QStringLiteral("MenCol"), [this] { apariencia_->MenCol(); }},
        {QStringLiteral("MenFon"), [this] { apariencia_->MenFon(); }},
        {QStringLiteral("MenConIni"), [this] { apariencia_->MenConIni(); }},
        {QStringLiteral("MenAtajos"), [this] { MenAtajos(); }},
        {QStringLiteral("MenDesSon"),
         [this] { v_.SonidoDesactivado = Accion(QStringLiteral("MenDesSon"))->isChecked(); }},
        {QStringLiteral("Mencon"), [this] { Mencon(); }},
        {QStringLiteral("MenBus"), [this] { ayuda_->Buscar(); }},
        {QStringLiteral("MenSob"), [this] { MenSob(); }},
    };
}

void FrmPr::CrearPanel()
{
    // The panel is a child of the question area.
    panel_ = new PanelEstudio(v_, zona_);
    // Each button does what a menu command does, and only while that command is on.
    auto permitido = [this](PanelEstudio::Orden orden) {
        // Indexed by the PanelEstudio::Orden value, so the names must follow the order of that
        // enum. Two of its values lead to MenSes, so those buttons are enabled together.
        static const char *const kOrdenes[] = {"MenSes", "MenConSes", "MenRepFal", "MenSes",
                                               "MenModPre", "MenHis", "menexa"};
        // Checked at each press, so a button follows the menu item's current enabled state.
        return Accion(QString::fromLatin1(kOrdenes[size_t(orden)]))->isEnabled();
    };
    // The panel may act only while nothing is practised or edited and the answer boxes are hidden.
    ordenesPanel_ = new OrdenesPanel(*panel_, *practica_, v_, dialogos_,
                                     OrdenesPanel::Enlaces{[this] {
                                                               return Estado() == Inactivo &&
                                                                      !zona_->CuadrosVisibles();
                                                           },
                                                           permitido,
                                                           [this](const QString &test) { editor_->EditarTest(test); },
                                                           [this] { Menexa(); }});
    apariencia_->PonerPanel(panel_);
    // The panel starts its work only after the window has first been painted.
    connect(this, &FrmPr::PrimeraImagen, ordenesPanel_, &OrdenesPanel::Empezar);
    // Whatever a command did to the Tests (created, deleted, moved, restored, mode changed),
    // the panel shows it once the command is over.
    for (QAction *a : menu_->Acciones())
        connect(a, &QAction::triggered, this, [this] { RefrescarPanel(); });
}

// Does nothing until CrearPanel has made the panel's command object.
void FrmPr::RefrescarPanel()
{
    if (ordenesPanel_)
        ordenesPanel_->Refrescar();
}

// Showing the question area hides the panel; going back to the idle look refreshes it.
void FrmPr::AlCambiarVista(bool area)
{
    menu_->AplicarVista(area, v_.ModoProfesor);
    if (!area)
        RefrescarPanel();
    else if (panel_)
        panel_->hide();
}

// While the editor is active the state is Edicion (4); otherwise it is whatever the practice
// reports. The null check covers calls made before the editor exists.
int FrmPr::Estado() const
{
    return editor_ && editor_->Activo() ? int(Edicion) : int(practica_->EstadoActual());
}

bool FrmPr::Respondida() const
{
    return practica_->Respondida();
}

// Returns null while the menu is not yet built, as during construction.
QAction *FrmPr::Accion(const QString &nombre) const
{
    return menu_ ? menu_->Accion(nombre) : nullptr;
}

QString FrmPr::LineaEstado() const
{
    return StbBarMen_->text();
}

const Apariencia &FrmPr::AparienciaActual() const
{
    return apariencia_->Actual();
}

FrmAyuda *FrmPr::Ayuda() const
{
    return ayuda_->Ventana();
}

const Sonido &FrmPr::Sonidos() const
{
    return practica_->Sonidos();
}

void FrmPr::MostrarEstado()
{
    if (editor_->Activo()) {
        // If the line already holds the editing text it is left alone. Otherwise it is rebuilt:
        // for test "X" at question 5 it becomes the editing line for "X", three spaces, catalogue
        // text 67 and "5".
        if (!StbBarMen_->text().contains(CargarTexto(157)))
            StbBarMen_->setText(PracticaEnArea::LineaPregunta(157, v_.TestActual) + QStringLiteral("   ") +
                                CargarTexto(67) + QString::number(v_.NumPregActual));
    } else if (practica_->Activa()) {
        // The practice writes its own line.
        practica_->MostrarEstado();
    } else {
        StbBarMen_->setText(CargarTexto(351));
    }
}

void FrmPr::AplicarTeclado()
{
    // One key set for the menus, the navigation tooltips and the panel, chosen by the setting.
    const Teclado t = v_.AtajosHabituales ? Teclado::Habitual : Teclado::DelPrograma;
    menu_->AplicarTeclado(t);
    Accion(QStringLiteral("MenAtajos"))->setChecked(v_.AtajosHabituales);
    // The tooltips show the key currently bound to the next and previous navigation commands.
    zona_->BotonDe(ZonaPregunta::Boton::Seguir)->setToolTip(TeclaLegible(TeclaDe(QString::fromLatin1(NavSiguiente), t)));
    zona_->BotonDe(ZonaPregunta::Boton::Retroceder)
        ->setToolTip(TeclaLegible(TeclaDe(QString::fromLatin1(NavAnterior), t)));
    panel_->AplicarTeclado();
    // An open help shows the keys in force at once, and the focus stays here.
    ayuda_->Releer();
}

void FrmPr::MenAtajos()
{
    // The new choice is saved before it is applied.
    v_.AtajosHabituales = Accion(QStringLiteral("MenAtajos"))->isChecked();
    apariencia_->GuardarAtajos();
    AplicarTeclado();
}

// The same button means, in order of precedence: leave editing, leave practice, or quit the
// program.
void FrmPr::CmdSalir()
{
    if (editor_->Activo())
        editor_->Salir();
    else if (practica_->Activa())
        practica_->Salir();
    else
        Salir();
}

void FrmPr::CmdExp()
{
    if (editor_->Activo())
        editor_->CmdExp();
    else
        practica_->CmdExp();
}

void FrmPr::CmdHlp()
{
    // Help opens on practice while practising and on editing otherwise; when editing, focus goes
    // back to the question box.
    ayuda_->MostrarTema(practica_->Activa() ? Tema::Practicar : Tema::Editar);
    if (editor_->Activo())
        zona_->FocoEnPregunta();
}

void FrmPr::Mencon()
{
    // F1 on the study panel is help on the panel; the contents stay one click away.
    const QWidget *foco = QApplication::focusWidget();
    // The panel flag is set only when the panel is visible and the focused widget is the panel or
    // inside it.
    ayuda_->Contenido(panel_ && panel_->isVisible() && foco && (foco == panel_ || panel_->isAncestorOf(foco)));
}

void FrmPr::Mencal()
{
    // Known calculators are tried in this order; the first one found and started ends the search.
    for (const char *p : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        const QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(p));
        if (!ruta.isEmpty() && QProcess::startDetached(ruta, {}))
            return;
    }
    // When none can be started, the user gets a catalogue message.
    dialogos_.Mensaje(this, CargarTexto(71));
}

void FrmPr::MenSob()
{
    // The About dialog runs modally through Dialogos.
    FrmIni dlg(this);
    dialogos_.Ejecutar(&dlg);
}

void FrmPr::Salir()
{
    // The look is saved before closing. If closeEvent lets the window close, it saves again.
    apariencia_->Guardar();
    close();
}

void FrmPr::CalendarioAlInicio()
{
    OrdenesCalendario(v_, dialogos_, ayuda_->EnTema(), this).AbrirAlInicio();
}

bool FrmPr::eventFilter(QObject *o, QEvent *e)
{
    if (o == zona_ && e->type() == QEvent::Paint) {
        // The filter is removed at once, so PrimeraImagen is sent only for the first paint.
        zona_->removeEventFilter(this);
        // Once this paint has reached the screen.
        QTimer::singleShot(0, this, &FrmPr::PrimeraImagen);
    }
    // Events are passed on and never consumed.
    return QMainWindow::eventFilter(o, e);
}

void FrmPr::closeEvent(QCloseEvent *e)
{
    // The question on screen and the outline are offered for saving; a refusal keeps the
    // window open.
    if (!editor_->PuedeCerrar() || !esquemas_->Cerrar()) {
        // Checks stop at the first refusal: if the editor refuses, the outline is not asked.
        e->ignore();
        return;
    }
    // Saving and closing help happen only once both have agreed.
    apariencia_->Guardar();
    ayuda_->Cerrar();
    e->accept();
}

void FrmPr::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    // The area recomputes its layout after the base class has resized the window.
    zona_->Dimensiones();
}

std::unique_ptr<FrmImpPre> FrmPr::NuevaSeleccion(const QString &test, bool exportar)
{
    // The selection dialog gets the first box's font and the current text and background colours.
    return std::make_unique<FrmImpPre>(dialogos_, v_.CarpetaDatos, test, exportar, zona_->Cajas()[0]->font(),
                                       ColorDesdeEntero(apariencia_->Actual().ColorTexto),
                                       ColorDesdeEntero(v_.ColorFondo), this);
}

// The commands the window tests drive, handed to their owners.
void FrmPr::MenSes() { practica_->MenSes(); }
void FrmPr::MenRepFal() { practica_->MenRepFal(); }
void FrmPr::SacarNuevaPreg() { practica_->SacarNuevaPreg(); }
void FrmPr::Responder(int indice) { practica_->Responder(indice); }
void FrmPr::MenModPre() { editor_->MenModPre(); }
void FrmPr::MenEli() { editor_->MenEli(); }
void FrmPr::IrPrimeraPregunta() { editor_->IrPrimeraPregunta(); }
void FrmPr::IrUltimaPregunta() { editor_->IrUltimaPregunta(); }
void FrmPr::InsertarMacro(int n) { editor_->InsertarMacro(n); }
void FrmPr::EditarCaja(int orden) { editor_->EditarCaja(orden); }
void FrmPr::Menexa() { examen_->Menexa(); }
void FrmPr::MenOpcExa() { examen_->MenOpcExa(); }
void FrmPr::CambiarModo() { examen_->CambiarModo(); }
void FrmPr::PonerRelojExamen(const RelojMonotono *reloj) { examen_->PonerReloj(reloj); }
