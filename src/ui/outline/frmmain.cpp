// The outline window: its controls, menus and toolbar, and the tree kept in step with the outline.
#include "frmmain.h"

#include "arbolesquema.h"
#include "modeloesquema.h"
#include "catalogo.h"
#include "configuracion.h"
#include "dialogos.h"
#include "exportar.h"
#include "frmconesq.h"
#include "impresionesquema.h"
#include "temasayuda.h"
#include "twips.h"
#include "variables.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Pictures the program's icon set lacks, drawn in its manner: text lines, and a plus in green.
QPixmap Dibujo(int imagen)
{
    // A transparent 24×24 canvas, the size CrearBarra sets for toolbar icons; a number no case
    // below handles comes back as this blank picture.
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor tinta(0x33, 0x33, 0x33);
    const QColor verde(0x2e, 0x8b, 0x2e);
    // Draws one dark line of "text" across from x0 to x1 at height y, with round ends.
    auto barra = [&](qreal x0, qreal y, qreal x1) {
        g.setPen(QPen(tinta, 2.5, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(x0, y), QPointF(x1, y));
    };
    // A green plus in the lower right corner: both strokes are 9 pixels long and cross at (18,
    // 17.5), just right of where the second text line ends at x 13.
    auto mas = [&] {
        g.setPen(QPen(verde, 3, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(18, 13), QPointF(18, 22));
        g.drawLine(QPointF(13.5, 17.5), QPointF(22.5, 17.5));
    };
    switch (imagen) {
    // A ring of radius 6 centred at (10, 10), with a thicker handle that starts about at its lower
    // right edge and runs to (21, 21).
    case 7: // search
        g.setPen(QPen(tinta, 2.5));
        g.drawEllipse(QPointF(10, 10), 6, 6);
        g.setPen(QPen(tinta, 3.5, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
        break;
    case 10: // insert a main line
        barra(3, 5, 19);
        barra(3, 11, 13);
        mas();
        break;
    case 11: // insert a secondary line
        // Like picture 10, but the second line is indented and joined by a thin L to the one above
        // it, to show a line hanging from another.
        barra(3, 5, 19);
        g.setPen(QPen(tinta, 1.5));
        g.drawLine(QPointF(5, 7), QPointF(5, 11));
        g.drawLine(QPointF(5, 11), QPointF(8, 11));
        barra(9, 11, 13);
        mas();
        break;
    default:
        break;
    }
    return p;
}

// The outline window's picture list, numbered as the toolbar and the tree use it.
QIcon Imagen(int n, const QStyle *estilo)
{
    // Builds a path in the Qt resources, e.g. "nuevo" gives ":/iconos/nuevo.png".
    auto recurso = [](const char *nombre) {
        return QIcon(QStringLiteral(":/iconos/") + QString::fromLatin1(nombre) + QStringLiteral(".png"));
    };
    // Numbers with no case here, among them 7, 10 and 11, are drawn by Dibujo; any other such
    // number comes back blank.
    switch (n) {
    case 1:
        return recurso("nuevo");
    case 2:
        return recurso("salir");
    case 3:
        return estilo->standardIcon(QStyle::SP_DialogOpenButton);
    case 4:
        return estilo->standardIcon(QStyle::SP_DialogSaveButton);
    case 5:
        return recurso("exportar");
    case 6:
        return recurso("abrir_ex");
    case 8:
        return recurso("ayuda");
    case 9:
        return estilo->standardIcon(QStyle::SP_MessageBoxInformation);
    case 12:
        return recurso("acerca");
    case 13:
        return recurso("imprimir");
    case 14:
        return recurso("editar");
    case 15:
        return recurso("borrar");
    case 16:
        return estilo->standardIcon(QStyle::SP_DirIcon);
    case 17:
        return estilo->standardIcon(QStyle::SP_FileIcon);
    default:
        return QIcon(Dibujo(n));
    }
}

// A line's picture, and the selection picture while it is selected.
QIcon ImagenDeLinea(int n, const QStyle *estilo)
{
    // Every line picture gets picture 12 as its Selected form, whatever n is, so a selected line
    // always shows the same mark.
    const QSize lado(16, 16);
    QIcon i;
    i.addPixmap(Imagen(n, estilo).pixmap(lado), QIcon::Normal);
    i.addPixmap(Imagen(12, estilo).pixmap(lado), QIcon::Selected);
    return i;
}

} // namespace

// The order below matters: the icons exist before the model that asks for them, the tree has its
// model before its selection model is connected, and the menus and toolbar exist before anything
// calls ActualizarOrdenes.
frmMain::frmMain(Variables &v, Dialogos &dialogos, QSettings &almacen, AyudaEsquemas ayuda, QWidget *padre)
    : QMainWindow(padre, Qt::Window), v_(v), dialogos_(dialogos), almacen_(almacen), ayuda_(std::move(ayuda))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(NombreProducto());
    setWindowIcon(QIcon(QStringLiteral(":/iconos/esquemas.png")));
    exportar_ = std::make_unique<OrdenesExportar>(v_, dialogos_, azar_, almacen_, this, CrearSeleccion());
    impresion_ = std::make_unique<ImpresionEsquema>(dialogos_, this);
    // Built before the model, whose icon callback Icono returns these two.
    iconoRama_ = ImagenDeLinea(16, style());
    iconoHoja_ = ImagenDeLinea(17, style());

    arbol_ = new ArbolEsquema;
    // The model is given esquema_ and two callbacks: Icono supplies each line's picture, and
    // CambiarTexto receives the text of an edit made in place.
    modelo_ = new ModeloEsquema(
        esquema_, [this](Esquema::Id id) { return Icono(id); },
        [this](Esquema::Id id, const QString &texto) { CambiarTexto(id, texto); }, this);
    // A Qt view creates its selection model in setModel, so the connection further down can be
    // made only after this line.
    arbol_->setModel(modelo_);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSize(TamanoEntero(9.75));
    arbol_->setFont(letra);
    auto *centro = new QWidget;
    auto *capa = new QVBoxLayout(centro);
    const int margen = Twips(100, this);
    capa->setContentsMargins(margen, margen, margen, margen);
    capa->addWidget(arbol_);
    setCentralWidget(centro);

    // ActualizarOrdenes, first called from PonerEsquema below, dereferences every action it looks
    // up by name. The menus and the toolbar must therefore already exist, and MostrarArchivo needs
    // the panels that CrearEstado makes.
    CrearMenus();
    CrearBarra();
    CrearEstado();

    // Each change of selection enables or disables the commands that act on one line.
    connect(arbol_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmMain::ActualizarOrdenes);
    connect(arbol_, &ArbolEsquema::PidenEditar, this, &frmMain::mnuLinMod);
    // Beginning and ending an edit both count as a change, even when the text stays.
    connect(arbol_, &ArbolEsquema::EdicionTerminada, this, [this] { modificado_ = true; });

    // A new window starts with Esquema::Inicial and is scrolled to the line whose key is "C1",
    // just as mnuFileNew does.
    PonerEsquema(Esquema::Inicial());
    arbol_->scrollTo(Elemento(QStringLiteral("C1")));
    const EstilosEsquema estilos = LeerEstilosEsquema(almacen_);
    arbol_->PonerEstilo(estilos.lineas, estilos.esquema);
    // The last text searched for is read back from the configuration group, so the search dialog
    // opens with it.
    almacen_.beginGroup(GrupoConfiguracion());
    cadBus_ = almacen_.value(QStringLiteral("CadABusEnEsq")).toString();
    almacen_.endGroup();

    // Set after all the setup, so a window that is closed at once asks nothing about saving.
    modificado_ = false;
    // Ends any search, which disables F3 until the user searches again.
    LimpiarBusqueda();
    MostrarArchivo();
    arbol_->setFocus();
}

frmMain::~frmMain() = default;

// Registers the entry under its object name in lower case, so Accion finds it with any capitals.
// Inserting a name already present replaces the earlier entry.
QAction *frmMain::NuevaAccion(QMenu *menu, const char *nombre, const QString &titulo,
                              const QKeySequence &atajo, std::function<void()> orden)
{
    auto *a = menu->addAction(titulo);
    a->setObjectName(QString::fromLatin1(nombre));
    a->setShortcut(atajo);
    // The shortcut works only while this window is active, not from other windows of the program.
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [f = std::move(orden)] { f(); });
    acciones_.insert(a->objectName().toLower(), a);
    return a;
}

void frmMain::CrearMenus()
{
    // Puts '&' before a text so that its first letter becomes the entry's Alt mnemonic.
    const auto con = [](const QString &t) { return QLatin1Char('&') + t; };
    QMenu *mnuFile = menuBar()->addMenu(CargarTexto(422));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    NuevaAccion(mnuFile, "mnuFileNew", con(CargarTexto(83)), QKeySequence(QStringLiteral("Ctrl+N")),
                [this] { mnuFileNew(); });
    NuevaAccion(mnuFile, "mnuFileOpen", CargarTexto(410), QKeySequence(QStringLiteral("Ctrl+A")),
                [this] { mnuFileOpen(); });
    mnuFile->addSeparator();
    NuevaAccion(mnuFile, "mnuFileSave", CargarTexto(411), QKeySequence(QStringLiteral("Ctrl+G")),
                [this] { mnuFileSave(); });
    NuevaAccion(mnuFile, "mnuFileSaveAs", CargarTexto(412), {}, [this] { mnuFileSaveAs(); });
    mnuFile->addSeparator();
    NuevaAccion(mnuFile, "mnuEliEsq", CargarTexto(504), {}, [this] { mnuEliEsq(); });
    mnuFile->addSeparator();
    NuevaAccion(mnuFile, "mnuExpEsq", CargarTexto(482), {}, [this] { mnuExpEsq(); });
    NuevaAccion(mnuFile, "mnuAbrEsqExp", CargarTexto(483), {}, [this] { mnuAbrEsqExp(); });
    mnuFile->addSeparator();
    NuevaAccion(mnuFile, "mnuImpEsq", CargarTexto(225), {}, [this] { mnuImpEsq(); });
    mnuFile->addSeparator();
    NuevaAccion(mnuFile, "mnuFileExit", CargarTexto(12), {}, [this] { mnuFileExit(); });

    QMenu *mnuBus = menuBar()->addMenu(con(CargarTexto(141)));
    mnuBus->setObjectName(QStringLiteral("mnuBus"));
    NuevaAccion(mnuBus, "mnuEdiBus", con(CargarTexto(141)) + QStringLiteral("..."),
                QKeySequence(QStringLiteral("Ctrl+B")), [this] { mnuEdiBus(); });
    NuevaAccion(mnuBus, "mnuEdiRepBus", con(CargarTexto(106)), QKeySequence(Qt::Key_F3),
                [this] { mnuEdiRepBus(); });

    QMenu *mnuLin = menuBar()->addMenu(CargarTexto(435));
    mnuLin->setObjectName(QStringLiteral("mnuLin"));
    NuevaAccion(mnuLin, "mnuLinInsPad", CargarTexto(510) + con(CargarTexto(439)), QKeySequence(Qt::Key_F11),
                [this] { mnuLinInsPad(); });
    NuevaAccion(mnuLin, "mnuLinInsHij", CargarTexto(510) + con(CargarTexto(440)), QKeySequence(Qt::Key_F12),
                [this] { mnuLinInsHij(); });
    mnuLin->addSeparator();
    NuevaAccion(mnuLin, "mnuLinEli", CargarTexto(437), QKeySequence(Qt::Key_F9), [this] { mnuLinEli(); });
    mnuLin->addSeparator();
    NuevaAccion(mnuLin, "mnuLinMod", CargarTexto(438), {}, [this] { mnuLinMod(); });
    mnuLin->addSeparator();
    NuevaAccion(mnuLin, "mnuConf", con(CargarTexto(469)) + QStringLiteral("..."), {}, [this] { mnuConf(); });

    QMenu *mnuHelp = menuBar()->addMenu(CargarTexto(16));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    NuevaAccion(mnuHelp, "mnuHelpContents", CargarTexto(56), QKeySequence(Qt::Key_F1),
                [this] { mnuHelpContents(); });
    NuevaAccion(mnuHelp, "mnuHelpSearch", CargarTexto(57), {}, [this] { mnuHelpSearch(); });
    mnuHelp->addSeparator();
    NuevaAccion(mnuHelp, "mnuHelpAbout", CargarTexto(25), {}, [this] { mnuHelpAbout(); });

    // Opening one of these menus refreshes its entries. The Help menu is left out, since
    // ActualizarOrdenes disables none of its entries.
    for (QMenu *m : {mnuFile, mnuBus, mnuLin})
        connect(m, &QMenu::aboutToShow, this, &frmMain::ActualizarOrdenes);
}

// Finds the toolbar by the object name that CrearBarra gives it, so this works only after that
// name is set. Button keys share acciones_ with the menu names, e.g. "Save" is stored as "save"
// and "mnuFileSave" as "mnufilesave".
QAction *frmMain::NuevoBoton(const char *clave, const QString &pista, int imagen, std::function<void()> orden)
{
    QToolBar *barra = findChild<QToolBar *>(QStringLiteral("tbToolBar"));
    auto *a = barra->addAction(Imagen(imagen, style()), pista);
    a->setObjectName(QString::fromLatin1(clave));
    a->setToolTip(pista);
    connect(a, &QAction::triggered, this, [f = std::move(orden)] { f(); });
    acciones_.insert(a->objectName().toLower(), a);
    return a;
}

void frmMain::CrearBarra()
{
    auto *barra = addToolBar(QStringLiteral("tbToolBar"));
    barra->setObjectName(QStringLiteral("tbToolBar"));
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(24, 24));
    barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A separator before Exit as well, so the first button stands apart from the toolbar's edge.
    barra->addSeparator();
    NuevoBoton("Exit", QStringLiteral("Salir"), 2, [this] { mnuFileExit(); });
    barra->addSeparator();
    NuevoBoton("New", QStringLiteral("Nuevo Esquema"), 1, [this] { mnuFileNew(); });
    NuevoBoton("Open", QStringLiteral("Abrir Esquema"), 3, [this] { mnuFileOpen(); });
    NuevoBoton("Save", QStringLiteral("Guardar Esquema"), 4, [this] { mnuFileSave(); });
    barra->addSeparator();
    NuevoBoton("Imprimir", QStringLiteral("Imprimir"), 13, [this] { mnuImpEsq(); });
    barra->addSeparator();
    NuevoBoton("Exportar", QStringLiteral("Exportar esquema"), 5, [this] { mnuExpEsq(); });
    NuevoBoton("Abrir", QStringLiteral("Abrir exportado"), 6, [this] { mnuAbrEsqExp(); });
    barra->addSeparator();
    NuevoBoton("Buscar", QStringLiteral("Buscar"), 7, [this] { mnuEdiBus(); });
    barra->addSeparator();
    NuevoBoton("Insertar", QStringLiteral("Insertar principal"), 10, [this] { mnuLinInsPad(); });
    NuevoBoton("InsertarS", QStringLiteral("Insertar secundaria"), 11, [this] { mnuLinInsHij(); });
    barra->addSeparator();
    NuevoBoton("Eliminar", QStringLiteral("Eliminar línea"), 15, [this] { mnuLinEli(); });
    barra->addSeparator();
    NuevoBoton("Modificar", QStringLiteral("Editar línea"), 14, [this] { mnuLinMod(); });
    barra->addSeparator();
    // The Information button opens the outline topic directly, and does nothing when no topic
    // callback was given.
    NuevoBoton("Informacion", QStringLiteral("Información"), 9, [this] {
        if (ayuda_.Tema)
            ayuda_.Tema(Tema::Esquemas);
    });
    NuevoBoton("Ayuda", QStringLiteral("Ayuda"), 8, [this] { mnuHelpContents(); });
    NuevoBoton("Acerca", QStringLiteral("Acerca de"), 12, [this] { mnuHelpAbout(); });
}

void frmMain::CrearEstado()
{
    auto panel = [this](const char *nombre) {
        auto *l = new QLabel;
        l->setObjectName(QString::fromLatin1(nombre));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    panelArchivo_ = panel("Panel1");
    panelFecha_ = panel("Panel2");
    panelHora_ = panel("Panel3");
    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    // The file panel gets stretch 1 and takes the free width; date and time sit at the right as
    // permanent panels.
    statusBar()->addWidget(panelArchivo_, 1);
    statusBar()->addPermanentWidget(panelFecha_);
    statusBar()->addPermanentWidget(panelHora_);
    // Filled once now so the panels are not empty during the timer's first second.
    MostrarHora();
    // The time shows only hours and minutes, but a check every 1000 ms keeps it at most one second
    // behind the clock.
    reloj_.setInterval(1000);
    connect(&reloj_, &QTimer::timeout, this, &frmMain::MostrarHora);
    reloj_.start();
}

void frmMain::MostrarHora()
{
    panelFecha_->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    panelHora_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

void frmMain::MostrarArchivo()
{
    // With no file, text 417 takes the place of the path.
    panelArchivo_->setText(ruta_.isEmpty() ? CargarTexto(417) : ruta_);
}

QAction *frmMain::Accion(const QString &nombre) const
{
    // Lower-cases the name as NuevaAccion stored it; an unknown name gives a null pointer.
    return acciones_.value(nombre.toLower());
}

// Commands on the whole outline need at least one line, F3 also needs an active search, and
// commands on one line need a selection. The toolbar buttons follow only the line count, even
// those acting on the selected line, whose handlers check the selection themselves.
void frmMain::ActualizarOrdenes()
{
    const bool lineas = !esquema_.Vacio();
    const bool elegida = Seleccionada() != Esquema::Ninguna;
    for (const char *n : {"mnuExpEsq", "mnuImpEsq", "mnuEdiBus", "mnuConf"})
        Accion(QString::fromLatin1(n))->setEnabled(lineas);
    Accion(QStringLiteral("mnuEdiRepBus"))->setEnabled(lineas && busActiva_);
    for (const char *n : {"mnuLinEli", "mnuLinMod", "mnuLinInsHij"})
        Accion(QString::fromLatin1(n))->setEnabled(elegida);
    for (const char *n : {"Imprimir", "Exportar", "Buscar", "InsertarS", "Eliminar", "Modificar"})
        Accion(QString::fromLatin1(n))->setEnabled(lineas);
}

QModelIndex frmMain::Elemento(Esquema::Id id) const
{
    return modelo_->Indice(id);
}

QModelIndex frmMain::Elemento(const QString &clave) const
{
    return Elemento(esquema_.PorClave(clave));
}

Esquema::Id frmMain::Seleccionada() const
{
    // Only the first selected index counts, and an id the outline no longer holds is treated as no
    // selection.
    const QModelIndexList l = arbol_->selectionModel()->selectedIndexes();
    if (l.isEmpty())
        return Esquema::Ninguna;
    const Esquema::Id id = ModeloEsquema::IdDe(l.first());
    return esquema_.Existe(id) ? id : Esquema::Ninguna;
}

QIcon frmMain::Icono(Esquema::Id id) const
{
    // Lines marked Rama get the folder picture; all others get the file picture.
    return esquema_.Imagen(id) == ImagenLinea::Rama ? iconoRama_ : iconoHoja_;
}

void frmMain::PonerEsquema(Esquema e)
{
    // After the model takes the new outline, every level is expanded and the commands are
    // refreshed, since the outline may now be empty or not.
    modelo_->Poner(std::move(e));
    arbol_->expandAll();
    ActualizarOrdenes();
}

void frmMain::Editar(const QModelIndex &linea)
{
    // The outline is marked as changed as soon as an edit begins, even if the edit is then
    // cancelled (see the connection in the constructor).
    modificado_ = true;
    arbol_->EditarLinea(linea);
}

void frmMain::CambiarTexto(Esquema::Id id, const QString &texto)
{
    // An unknown id, or a text equal to the current one, changes nothing here. For example,
    // accepting "abc" over "abc" leaves the flag as it was.
    if (!esquema_.Existe(id) || texto == esquema_.Texto(id))
        return;
    esquema_.PonerTexto(id, texto);
    modificado_ = true;
}

void frmMain::Seleccionar(Esquema::Id id)
{
    // A line the tree cannot find is ignored; otherwise it becomes current and selected and is
    // scrolled into view.
    if (const QModelIndex i = Elemento(id); i.isValid()) {
        arbol_->setCurrentIndex(i);
        arbol_->scrollTo(i);
    }
}

void frmMain::AplicarEstilos(int estiloLineas, int estiloEsquema)
{
    // Only the tree changes here; keeping the styles in the settings is the dialog's task.
    arbol_->PonerEstilo(estiloLineas, estiloEsquema);
}

void frmMain::closeEvent(QCloseEvent *e)
{
    // Any text still being typed is committed first, so the save question covers it.
    arbol_->TerminarEdicion();
    // A cancel, or a save that failed, keeps the window open.
    if (!PreguntarGuardar()) {
        e->ignore();
        return;
    }
    LimpiarBusqueda();
    // Clears the shared flag before the window goes.
    v_.EsquemasAbierto = false;
    e->accept();
}
