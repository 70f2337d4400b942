// Menus and toolbar of the main window, declared in one place.
#include "frmpr.h"

#include "exportar.h"
#include "imprimir.h"
#include "ordenescopias.h"

#include "atajos.h"
#include "teclas.h"
#include "catalogo.h"
#include "editortest.h"
#include "ordenesbusqueda.h"
#include "ordenespreguntas.h"
#include "ordenesesquemas.h"
#include "ordenescalendario.h"
#include "ordenesiva.h"
#include "ordenesmoodle.h"
#include "frmmibas.h"
#include "ordenesagenda.h"
#include "variables.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Appends three dots to a catalogue text, for items that open a dialog before acting.
QString Con3(int n)
{
    return CargarTexto(n) + QStringLiteral("...");
}

}  // namespace

QMenu *FrmPr::NuevoMenu(const char *nombre, int texto)
{
    // Menus are added to the menu bar in the order CrearMenus calls this.
    QMenu *m = menuBar()->addMenu(CargarTexto(texto));
    m->setObjectName(QString::fromLatin1(nombre));
    m->menuAction()->setObjectName(QString::fromLatin1(nombre));
    // The menu is stored under its own name through its menu action, so Accion returns the action
    // whose enabled flag switches the whole menu; PuedeEjecutar, SincronizarBarra and the
    // teacher-mode lists all read that flag.
    acciones_.insert(QString::fromLatin1(nombre), m->menuAction());
    return m;
}

QAction *FrmPr::NuevaAccion(QMenu *menu, const char *nombre, const QString &titulo, std::function<void()> orden)
{
    auto *a = menu->addAction(titulo);
    a->setObjectName(QString::fromLatin1(nombre));
    // The shortcut comes from the key set the user chose, either the usual keys or the program's
    // own.
    PonerTecla(a, v_.AtajosHabituales ? Teclado::Habitual : Teclado::DelPrograma);
    acciones_.insert(a->objectName(), a);
    // The command is moved into the slot; an empty command makes the item do nothing when
    // triggered.
    connect(a, &QAction::triggered, this, [this, a, orden = std::move(orden)] {
        // A shortcut must not reach a command whose menu is switched off.
        if (orden && PuedeEjecutar(a))
            orden();
    });
    return a;
}

// A command may run only if its own item is enabled and every menu holding it is enabled too;
// toolbars and other associated objects are not checked here.
bool FrmPr::PuedeEjecutar(QAction *a) const
{
    if (!a->isEnabled())
        return false;
    for (QObject *w : a->associatedObjects()) {
        // For example, MenBusTex stays enabled while MenEdn is off, and this check still refuses
        // it.
        if (auto *m = qobject_cast<QMenu *>(w); m && !m->menuAction()->isEnabled())
            return false;
    }
    return true;
}

bool FrmPr::AtajoDeMenu(const QKeyEvent *k) const
{
    // The pressed combination becomes a key sequence and is compared with every shortcut of every
    // registered action.
    const QKeySequence pulsada(k->keyCombination());
    for (QAction *a : acciones_) {
        // A key counts only when an action that could actually run owns it, so the key of a
        // command in a disabled menu is not taken as a menu shortcut.
        if (a->shortcuts().contains(pulsada) && PuedeEjecutar(a))
            return true;
    }
    return false;
}

QAction *FrmPr::Accion(const QString &nombre) const
{
    // An unknown name gives null, so callers that use the result directly need names that were
    // registered.
    return acciones_.value(nombre, nullptr);
}

void FrmPr::CrearMenus()
{

    QMenu *t = NuevoMenu("MenTestn", 19);
    NuevaAccion(t, "MenSes", Con3(19), [this] { MenSes(); });
    t->addSeparator();
    NuevaAccion(t, "MenConSes", ConAcceso(40, true), [this] { MenConSes(); });
    NuevaAccion(t, "MenRepFal", CargarTexto(49), [this] { MenRepFal(); });
    t->addSeparator();
    NuevaAccion(t, "MenHis", ConAcceso(86, true), [this] { MenHis(); });
    t->addSeparator();
    // Several items call the editor, search, printing, export or copy helpers directly instead of
    // a FrmPr method; those helpers must exist before any item is triggered.
    NuevaAccion(t, "MenCT", CargarTexto(21), [this] { editor_->MenCT(); });
    NuevaAccion(t, "MenModPre", CargarTexto(72), [this] { MenModPre(); });
    NuevaAccion(t, "MenEli", CargarTexto(28), [this] { editor_->MenEli(); });
    t->addSeparator();
    NuevaAccion(t, "MenGenFal", ConAcceso(397, true), [this] { preguntas_->MenGenFal(); });
    t->addSeparator();
    NuevaAccion(t, "MenCopPre", Con3(427), [this] { preguntas_->MenCopPre(); });
    NuevaAccion(t, "MenMovPre", ConAcceso(304, true), [this] { preguntas_->MenMovPre(); });
    t->addSeparator();
    NuevaAccion(t, "MenImpTem", CargarTexto(263), [this] { imprimir_->MenImpTem(); });
    NuevaAccion(t, "MenImpPre", CargarTexto(264), [this] { imprimir_->MenImpPre(); });
    NuevaAccion(t, "MenImpCorr", CargarTexto(237), [this] { imprimir_->MenImpCorr(); });
    NuevaAccion(t, "MenImpExa", CargarTexto(265), [this] { imprimir_->MenImpExa(); });
    t->addSeparator();
    NuevaAccion(t, "menAjuImp", CargarTexto(140), [this] { imprimir_->menAjuImp(); });
    t->addSeparator();
    // Leaving goes through Salir, which saves the settings before closing.
    NuevaAccion(t, "mens", CargarTexto(12), [this] { Salir(); });

    QMenu *e = NuevoMenu("MenEdn", 130);
    // Each edit item passes its own index to EditarCaja, 0 to 5 in menu order.
    NuevaAccion(e, "MenEdnDes", CargarTexto(245), [this] { EditarCaja(0); });
    e->addSeparator();
    NuevaAccion(e, "MenEdnCia", CargarTexto(131), [this] { EditarCaja(1); });
    NuevaAccion(e, "MenEdnCor", CargarTexto(132), [this] { EditarCaja(2); });
    NuevaAccion(e, "MenEdnPar", CargarTexto(133), [this] { EditarCaja(3); });
    NuevaAccion(e, "MenEdnEar", CargarTexto(134), [this] { EditarCaja(4); });
    e->addSeparator();
    NuevaAccion(e, "MenEdnStd", CargarTexto(135), [this] { EditarCaja(5); });
    e->addSeparator();
    NuevaAccion(e, "MenBusTex", ConAcceso(141, true), [this] { busqueda_->MenBusTex(); });
    NuevaAccion(e, "MenRepBus", ConAcceso(106, false), [this] { busqueda_->MenRepBus(); });
    NuevaAccion(e, "MenRee", CargarTexto(494), [this] { busqueda_->MenRee(); });
    e->addSeparator();
    NuevaAccion(e, "MenSalPre", CargarTexto(163), [this] { editor_->MenSalPre(); });
    NuevaAccion(e, "MenSupPreEnEdi", CargarTexto(239), [this] { editor_->MenSupPreEnEdi(); });
    NuevaAccion(e, "MenIns", CargarTexto(22), [this] { editor_->NuevaPreguntaAlFinal(false); });

    // The editor sets which edit items are on just before the menu opens, so they match its
    // position at that moment.
    connect(e, &QMenu::aboutToShow, this, [this] { editor_->HabilitarMenuEdicion(); });

    QMenu *x = NuevoMenu("menexamenes", 170);
    NuevaAccion(x, "menexa", Con3(170), [this] { Menexa(); });
    NuevaAccion(x, "MenOpcExa", CargarTexto(174), [this] { MenOpcExa(); });
    x->addSeparator();
    NuevaAccion(x, "MenHisExa", ConAcceso(86, true), [this] { MenHisExa(); });
    x->addSeparator();
    NuevaAccion(x, "MenUsuSup", CargarTexto(431), [this] { MenUsuSup(); });
    // The item's text is picked each time the menu opens: one catalogue text while the edit menu
    // is enabled and the other while it is off, so it always follows the current mode.
    connect(x, &QMenu::aboutToShow, this, [this] {
        Accion(QStringLiteral("MenUsuSup"))
            ->setText(CargarTexto(Accion(QStringLiteral("MenEdn"))->isEnabled() ? 430 : 431));
    });

    QMenu *q = NuevoMenu("Menesquemas", 374);
    NuevaAccion(q, "Menesq", CargarTexto(377), [this] { esquemas_->Menesq(); });

    QMenu *h = NuevoMenu("MenHerram", 69);
    NuevaAccion(h, "MenAge", CargarTexto(275), [this] {
        // The help callback is taken once and captured, so the agenda gets a callback that stays
        // valid after this slot returns.
        const auto ayuda = AyudaEnTema();
        OrdenesAgenda(v_, dialogos_, almacen_,
                      [this, ayuda](int c) {
                          // A request for the help contents goes through Mencon, which may show
                          // the panel topic instead; any other topic opens as asked.
                          if (c == AyudaContenido)
                              Mencon();
                          else
                              ayuda(c);
                      },
                      this)
            .MenAge();
    });
    h->addSeparator();
    NuevaAccion(h, "mencalend", CargarTexto(375), [this] {
        // The calendar, Moodle and VAT command objects are built afresh on each trigger and live
        // only for the call.
        OrdenesCalendario(v_, dialogos_, AyudaEnTema(), this).MenCalend();
    });
    // The item is checkable, and its check mark holds the choice to open the calendar at start.
    NuevaAccion(h, "MenCalIni", CargarTexto(393), [this] { MenCalIni(); })->setCheckable(true);
    h->addSeparator();
    NuevaAccion(h, "MenExpDoc", CargarTexto(122), [this] { exportar_->MenExpDoc(); });
    NuevaAccion(h, "MenExpPre", CargarTexto(10), [this] { exportar_->MenExpPre(); });
    NuevaAccion(h, "MenExpSolPR", CargarTexto(243), [this] { exportar_->MenExpSolPR(); });
    NuevaAccion(h, "MenExpExa", CargarTexto(215), [this] { exportar_->MenExpExa(); });
    NuevaAccion(h, "MenExpMoodle", CargarTexto(TextoMenuExportarMoodle),
                [this] { OrdenesMoodle(v_, dialogos_, AyudaEnTema(), this).MenExpMoodle(); });
    // The import passes RefrescarPanel, so imported Tests show on the study panel once the import
    // finishes.
    NuevaAccion(h, "MenImpMoodle", CargarTexto(TextoMenuImportarMoodle),
                [this] { OrdenesMoodle(v_, dialogos_, AyudaEnTema(), this, [this] { RefrescarPanel(); }).MenImpMoodle(); });
    h->addSeparator();
    NuevaAccion(h, "MenAbrDoc", CargarTexto(123), [this] { exportar_->MenAbrDoc(); });
    NuevaAccion(h, "MenSelDoc", CargarTexto(128), [this] { exportar_->funSelDoc(); });
    h->addSeparator();
    NuevaAccion(h, "MenCopTot", CargarTexto(58), [this] { copias_->MenCopTot(); });
    NuevaAccion(h, "MenCopPar", CargarTexto(59), [this] { copias_->MenCopPar(); });
    NuevaAccion(h, "MenCarBac", CargarTexto(TextoMenuCarpetaCopias), [this] { copias_->MenCarBac(); });
    h->addSeparator();
    NuevaAccion(h, "MenRes", CargarTexto(115), [this] { copias_->MenRes(); });
    h->addSeparator();
    NuevaAccion(h, "MenConv", CargarTexto(221), [this] { copias_->MenConv(); });

    QMenu *o = NuevoMenu("MenOpcion", 274);
    NuevaAccion(o, "MenVerOrt", CargarTexto(44), [this] { editor_->MenVerOrt(); });
    o->addSeparator();
    NuevaAccion(o, "MenMac", CargarTexto(246), [this] { editor_->MenMac(); });
    o->addSeparator();
    NuevaAccion(o, "mencal", Con3(70), [this] { Mencal(); });
    NuevaAccion(o, "MenIva", CargarTexto(273),
                [this] { OrdenesIva(dialogos_, almacen_, AyudaEnTema(), this).MenIva(); });
    o->addSeparator();
    NuevaAccion(o, "MenCol", CargarTexto(129), [this] { MenCol(); });
    NuevaAccion(o, "MenFon", CargarTexto(62), [this] { MenFon(); });
    NuevaAccion(o, "MenConIni", CargarTexto(244), [this] { MenConIni(); });
    NuevaAccion(o, "MenAtajos", ConAcceso(TextoMenuAtajosHabituales, false), [this] { MenAtajos(); })->setCheckable(true);
    o->addSeparator();
    NuevaAccion(o, "MenDesSon", CargarTexto(169), [this] {
        // The flag is read after the check mark has flipped, since a checkable action changes its
        // state before triggered is sent.
        v_.SonidoDesactivado = Accion(QStringLiteral("MenDesSon"))->isChecked();
    })->setCheckable(true);

    QMenu *a = NuevoMenu("MenHlp", 24);
    NuevaAccion(a, "Mencon", CargarTexto(56), [this] { Mencon(); });
    NuevaAccion(a, "MenBus", CargarTexto(57), [this] { MenBus(); });
    a->addSeparator();
    NuevaAccion(a, "MenSob", CargarTexto(25), [this] { MenSob(); });
}

void FrmPr::CrearBarra()
{
    tlbpr_ = new QToolBar(QStringLiteral("tlbpr"), this);
    tlbpr_->setObjectName(QStringLiteral("tlbpr"));
    // The toolbar cannot be moved or floated, and with its view toggle disabled and no context
    // menu on the window, it cannot be hidden either.
    tlbpr_->setMovable(false);
    tlbpr_->setFloatable(false);
    tlbpr_->setIconSize(QSize(24, 24));
    tlbpr_->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, tlbpr_);
    setContextMenuPolicy(Qt::NoContextMenu);

    struct Boton {
        const char *clave;
        QString ayuda;
        const char *menu;
        bool sigueHerramientas;
    };
    // An entry with no key is a separator; each other entry names its icon, its tip and the menu
    // item it stands for.
    const QList<Boton> botones = {
        {nullptr, {}, nullptr, false},
        {"salir", CargarTexto(98), "mens", false},
        {nullptr, {}, nullptr, false},
        {"nuevo", CargarTexto(83), "MenCT", true},
        {"editar", CargarTexto(37), "MenModPre", true},
        {"borrar", CargarTexto(84), "MenEli", true},
        {nullptr, {}, nullptr, false},
        {"imprimir", CargarTexto(158), "MenImpTem", true},
        {nullptr, {}, nullptr, false},
        {"test", CargarTexto(19), "MenSes", true},
        {"continuar", CargarTexto(75), "MenConSes", true},
        {"repetir", CargarTexto(106), "MenRepFal", true},
        {nullptr, {}, nullptr, false},
        {"examen", CargarTexto(228), "menexa", false},
        {"configurar", CargarTexto(469), "MenOpcExa", true},
        {nullptr, {}, nullptr, false},
        {"esquemas", CargarTexto(459), "Menesq", true},
        {nullptr, {}, nullptr, false},
        {"exportar", CargarTexto(81).left(14), "MenExpDoc", true},
        {"abrir_ex", CargarTexto(162), "MenAbrDoc", true},
        {"seleccionar", CargarTexto(27).left(22), "MenSelDoc", true},
        {nullptr, {}, nullptr, false},
        {"mover", CargarTexto(226), "MenMovPre", true},
        {nullptr, {}, nullptr, false},
        {"calendario", CargarTexto(458), "mencalend", true},
        {"agenda", CargarTexto(457), "MenAge", true},
        {nullptr, {}, nullptr, false},
        {"ayuda", CargarTexto(99), "Mencon", false},
        {"acerca", CargarTexto(87), "MenSob", false},
    };
    for (const Boton &b : botones) {
        if (!b.clave) {
            tlbpr_->addSeparator();
            continue;
        }
        const QString clave = QString::fromLatin1(b.clave);
        // The icon is looked up in the resources under the entry's key, so each key needs a
        // matching image file.
        QAction *a = tlbpr_->addAction(QIcon(QStringLiteral(":/iconos/%1.png").arg(clave)), b.ayuda);
        a->setObjectName(clave);
        // Buttons are registered beside the menu items, so any walk over acciones_ also sees the
        // buttons.
        acciones_.insert(clave, a);
        // The menu item must already exist, so CrearMenus has to run before this.
        QAction *menu = Accion(QString::fromLatin1(b.menu));
        // The tip names the key in force, whichever set of keys is chosen.
        a->setToolTip(ConTecla(b.ayuda, menu));
        // The tip is rebuilt whenever the item changes, for instance when its shortcut changes
        // with the chosen key set.
        connect(menu, &QAction::changed, a, [a, menu, ayuda = b.ayuda] { a->setToolTip(ConTecla(ayuda, menu)); });
        // The button runs the same command as its menu item, whatever that item's menu.
        connect(a, &QAction::triggered, this, [menu] {
            // Triggering the item goes through its own guard in NuevaAccion, so a button whose
            // menu is off still does nothing.
            if (menu->isEnabled())
                menu->trigger();
        });
        // Only flagged buttons follow the tools menu; the exit, exam, help and About buttons do
        // not.
        if (b.sigueHerramientas)
            barraSegunHerramientas_.append(a);
    }
}

// The teacher items are all switched on here, and the editing items are switched off until editing
// begins.
void FrmPr::IniciarModoProfesor()
{
    for (const char *n : {"MenEdn", "Menesquemas", "MenHerram", "MenOpcion", "MenSes", "MenConSes",
                          "MenRepFal", "MenHisExa", "MenHis", "MenCT", "MenModPre", "MenImpTem",
                          "MenImpPre", "MenImpCorr", "MenImpExa", "menAjuImp", "MenEli", "MenCopPre",
                          "MenMovPre", "MenOpcExa", "MenGenFal"})
        Accion(QString::fromLatin1(n))->setEnabled(true);
    // Editing alone switches these on.
    for (const char *n : {"MenEdnDes", "MenEdnCia", "MenEdnCor", "MenEdnPar", "MenEdnEar", "MenEdnStd",
                          "MenBusTex", "MenRepBus", "MenRee", "MenSalPre", "MenSupPreEnEdi", "MenIns",
                          "MenVerOrt"})
        Accion(QString::fromLatin1(n))->setEnabled(false);
    // The toolbar is brought in line only after the menu flags are final.
    SincronizarBarra();
}

void FrmPr::SincronizarBarra()
{
    // Until CrearBarra has run there is no toolbar to update.
    if (!tlbpr_)
        return;
    // The enabled flag of the tools menu decides the state of every flagged button; for example,
    // with MenHerram off, the print button is off as well.
    const bool herramientas = Accion(QStringLiteral("MenHerram"))->isEnabled();
    for (QAction *a : std::as_const(barraSegunHerramientas_))
        a->setEnabled(herramientas);
}
