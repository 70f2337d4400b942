/*
 * Builds a main window's menu bar and toolbar from three constant tables, then switches their
 * actions on and off as the mode, the view and the editing state change. kMenus and kEntradas give
 * each menu and item a name, a text number and a Cuando bitmask; kBarra gives each toolbar button
 * the name of the menu item it forwards to. The constructor files every menu action, item and
 * button in acciones_ under its name, and every later call finds them there through Accion.
 * Commands run only through PuedeEjecutar, so an item whose menu is off stays inert even when its
 * key is pressed.
 */
#include "menuprincipal.h"

#include "catalogo.h"
#include "teclas.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// When an entry is on, besides its menu.
enum Cuando : unsigned {
    // Bits combined with | in the tables below; Siempre is zero, so it adds no bit and no test
    // with & ever matches it.
    Siempre = 0,
    SoloProfesor = 1,   // off in student mode
    AlEditar = 2,       // off until a Test is edited; the editor switches them
    ApagadoConArea = 4, // a menu off while the question area is shown
};

// Chooses how Titulo turns a text number into a caption.
enum class Forma { Texto, Puntos, Acceso, AccesoPuntos };

// One top-level menu; only its SoloProfesor and ApagadoConArea bits are read, by AplicarVista and
// through CuandoDe by AplicarModo.
struct Menu {
    const char *nombre;
    int texto;
    unsigned cuando;
};

struct Entrada {
    // Must be the name of a kMenus row, since the constructor finds the item's menu by it.
    const char *menu;
    const char *nombre;   // nullptr: a separator
    int texto;
    Forma forma;
    unsigned cuando;
    // True makes the item checkable.
    bool marca;
};

// Rows are added in this order, so this is the order on the menu bar.
constexpr Menu kMenus[] = {
    {"MenTestn", 19, ApagadoConArea},
    {"MenEdn", 130, SoloProfesor | ApagadoConArea},
    {"menexamenes", 170, ApagadoConArea},
    {"Menesquemas", 374, SoloProfesor},
    {"MenHerram", 69, SoloProfesor | ApagadoConArea},
    {"MenOpcion", 274, SoloProfesor},
    {"MenHlp", 24, Siempre},
};

// Items and separators appear in each menu in table order; in a separator row only menu is read.
constexpr Entrada kEntradas[] = {
    {"MenTestn", "MenSes", 19, Forma::Puntos, SoloProfesor, false},
    {"MenTestn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenTestn", "MenConSes", 40, Forma::AccesoPuntos, SoloProfesor, false},
    {"MenTestn", "MenRepFal", 49, Forma::Texto, SoloProfesor, false},
    {"MenTestn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenTestn", "MenHis", 86, Forma::AccesoPuntos, SoloProfesor, false},
    {"MenTestn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenTestn", "MenCT", 21, Forma::Texto, SoloProfesor, false},
    {"MenTestn", "MenModPre", 72, Forma::Texto, SoloProfesor, false},
    {"MenTestn", "MenEli", 28, Forma::Texto, SoloProfesor, false},
    {"MenTestn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenTestn", "MenGenFal", 397, Forma::AccesoPuntos, SoloProfesor, false},
    {"MenTestn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenTestn", "MenCopPre", 427, Forma::Puntos, SoloProfesor, false},
    {"MenTestn", "MenMovPre", 304, Forma::AccesoPuntos, SoloProfesor, false},
    {"MenTestn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenTestn", "MenImpTem", 263, Forma::Texto, SoloProfesor, false},
    {"MenTestn", "MenImpPre", 264, Forma::Texto, SoloProfesor, false},
    {"MenTestn", "MenImpCorr", 237, Forma::Texto, SoloProfesor, false},
    {"MenTestn", "MenImpExa", 265, Forma::Texto, SoloProfesor, false},
    {"MenTestn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenTestn", "menAjuImp", 140, Forma::Texto, SoloProfesor, false},
    {"MenTestn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenTestn", "mens", 12, Forma::Texto, Siempre, false},

    {"MenEdn", "MenEdnDes", 245, Forma::Texto, AlEditar, false},
    {"MenEdn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenEdn", "MenEdnCia", 131, Forma::Texto, AlEditar, false},
    {"MenEdn", "MenEdnCor", 132, Forma::Texto, AlEditar, false},
    {"MenEdn", "MenEdnPar", 133, Forma::Texto, AlEditar, false},
    {"MenEdn", "MenEdnEar", 134, Forma::Texto, AlEditar, false},
    {"MenEdn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenEdn", "MenEdnStd", 135, Forma::Texto, AlEditar, false},
    {"MenEdn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenEdn", "MenBusTex", 141, Forma::AccesoPuntos, AlEditar, false},
    {"MenEdn", "MenRepBus", 106, Forma::Acceso, AlEditar, false},
    {"MenEdn", "MenRee", 494, Forma::Texto, AlEditar, false},
    {"MenEdn", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenEdn", "MenSalPre", 163, Forma::Texto, AlEditar, false},
    {"MenEdn", "MenSupPreEnEdi", 239, Forma::Texto, AlEditar, false},
    {"MenEdn", "MenIns", 22, Forma::Texto, AlEditar, false},

    {"menexamenes", "menexa", 170, Forma::Puntos, Siempre, false},
    {"menexamenes", "MenOpcExa", 174, Forma::Texto, SoloProfesor, false},
    {"menexamenes", nullptr, 0, Forma::Texto, Siempre, false},
    {"menexamenes", "MenHisExa", 86, Forma::AccesoPuntos, SoloProfesor, false},
    {"menexamenes", "MenAnuPre", TextoMenuAnularPreguntas, Forma::Texto, SoloProfesor, false},
    {"menexamenes", "MenRegExa", TextoMenuRegistroExamenes, Forma::Texto, SoloProfesor, false},
    {"menexamenes", nullptr, 0, Forma::Texto, Siempre, false},
    {"menexamenes", "MenUsuSup", 431, Forma::Texto, Siempre, false},

    {"Menesquemas", "Menesq", 377, Forma::Texto, Siempre, false},

    {"MenHerram", "MenAge", 275, Forma::Texto, Siempre, false},
    {"MenHerram", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenHerram", "mencalend", 375, Forma::Texto, Siempre, false},
    {"MenHerram", "MenCalIni", 393, Forma::Texto, Siempre, true},
    {"MenHerram", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenHerram", "MenExpDoc", 122, Forma::Texto, Siempre, false},
    {"MenHerram", "MenExpPre", 10, Forma::Texto, Siempre, false},
    {"MenHerram", "MenExpSolPR", 243, Forma::Texto, Siempre, false},
    {"MenHerram", "MenExpExa", 215, Forma::Texto, Siempre, false},
    {"MenHerram", "MenExpMoodle", TextoMenuExportarMoodle, Forma::Texto, Siempre, false},
    {"MenHerram", "MenImpMoodle", TextoMenuImportarMoodle, Forma::Texto, Siempre, false},
    {"MenHerram", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenHerram", "MenAbrDoc", 123, Forma::Texto, Siempre, false},
    {"MenHerram", "MenSelDoc", 128, Forma::Texto, Siempre, false},
    {"MenHerram", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenHerram", "MenCopTot", 58, Forma::Texto, Siempre, false},
    {"MenHerram", "MenCopPar", 59, Forma::Texto, Siempre, false},
    {"MenHerram", "MenCarBac", TextoMenuCarpetaCopias, Forma::Texto, Siempre, false},
    {"MenHerram", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenHerram", "MenRes", 115, Forma::Texto, Siempre, false},
    {"MenHerram", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenHerram", "MenConv", 221, Forma::Texto, Siempre, false},

    {"MenOpcion", "MenVerOrt", 44, Forma::Texto, AlEditar, false},
    {"MenOpcion", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenOpcion", "MenMac", 246, Forma::Texto, Siempre, false},
    {"MenOpcion", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenOpcion", "mencal", 70, Forma::Puntos, Siempre, false},
    {"MenOpcion", "MenIva", 273, Forma::Texto, Siempre, false},
    {"MenOpcion", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenOpcion", "MenCol", 129, Forma::Texto, Siempre, false},
    {"MenOpcion", "MenFon", 62, Forma::Texto, Siempre, false},
    {"MenOpcion", "MenConIni", 244, Forma::Texto, Siempre, false},
    {"MenOpcion", "MenAtajos", TextoMenuAtajosHabituales, Forma::Acceso, Siempre, true},
    {"MenOpcion", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenOpcion", "MenDesSon", 169, Forma::Texto, Siempre, true},

    {"MenHlp", "Mencon", 56, Forma::Texto, Siempre, false},
    {"MenHlp", "MenBus", 57, Forma::Texto, Siempre, false},
    {"MenHlp", nullptr, 0, Forma::Texto, Siempre, false},
    {"MenHlp", "MenSob", 25, Forma::Texto, Siempre, false},
};

// One toolbar button; ayuda is a text number and orden names the kEntradas item the button
// triggers.
struct BotonBarra {
    const char *clave;    // nullptr: a separator; also the icon's name
    int ayuda;
    // For example, corte 14 keeps the first 14 characters of text 81 as the "exportar" tip.
    int corte;            // the tip cut to this many characters, or 0
    const char *orden;
    bool sigueHerramientas; // off while the Tools menu is
};

// Each orden must name an item of kEntradas, since the constructor dereferences the action found
// by it.
constexpr BotonBarra kBarra[] = {
    {nullptr, 0, 0, nullptr, false},
    {"salir", 98, 0, "mens", false},
    {nullptr, 0, 0, nullptr, false},
    {"nuevo", 83, 0, "MenCT", true},
    {"editar", 37, 0, "MenModPre", true},
    {"borrar", 84, 0, "MenEli", true},
    {nullptr, 0, 0, nullptr, false},
    {"imprimir", 158, 0, "MenImpTem", true},
    {nullptr, 0, 0, nullptr, false},
    {"test", 19, 0, "MenSes", true},
    {"continuar", 75, 0, "MenConSes", true},
    {"repetir", 106, 0, "MenRepFal", true},
    {nullptr, 0, 0, nullptr, false},
    {"examen", 228, 0, "menexa", false},
    {"configurar", 469, 0, "MenOpcExa", true},
    {nullptr, 0, 0, nullptr, false},
    {"esquemas", 459, 0, "Menesq", true},
    {nullptr, 0, 0, nullptr, false},
    {"exportar", 81, 14, "MenExpDoc", true},
    {"abrir_ex", 162, 0, "MenAbrDoc", true},
    {"seleccionar", 27, 22, "MenSelDoc", true},
    {nullptr, 0, 0, nullptr, false},
    {"mover", 226, 0, "MenMovPre", true},
    {nullptr, 0, 0, nullptr, false},
    {"calendario", 458, 0, "mencalend", true},
    {"agenda", 457, 0, "MenAge", true},
    {nullptr, 0, 0, nullptr, false},
    {"ayuda", 99, 0, "Mencon", false},
    {"acerca", 87, 0, "MenSob", false},
};

// Puntos appends "..." to the loaded text; both access forms leave the caption to ConAcceso, whose
// second argument is true only for AccesoPuntos.
QString Titulo(int texto, Forma forma)
{
    switch (forma) {
    case Forma::Puntos:
        return CargarTexto(texto) + QStringLiteral("...");
    case Forma::Acceso:
        return ConAcceso(texto, false);
    case Forma::AccesoPuntos:
        return ConAcceso(texto, true);
    case Forma::Texto:
        break;
    }
    return CargarTexto(texto);
}

// Menus are searched before items and separators are skipped; a name found in neither, such as a
// toolbar button's key, gives Siempre, so AplicarModo leaves the buttons alone.
unsigned CuandoDe(const QString &nombre)
{
    for (const Menu &m : kMenus) {
        if (nombre == QLatin1String(m.nombre))
            return m.cuando;
    }
    for (const Entrada &e : kEntradas) {
        if (e.nombre && nombre == QLatin1String(e.nombre))
            return e.cuando;
    }
    return Siempre;
}

} // namespace

MenuPrincipal::MenuPrincipal(QMainWindow *ventana, const Ordenes &ordenes, Teclado teclado)
{
    // Needed only to attach items to their menu while building; later code reaches a menu through
    // its menuAction in acciones_.
    QHash<QString, QMenu *> menus;
    for (const Menu &m : kMenus) {
        QMenu *menu = ventana->menuBar()->addMenu(CargarTexto(m.texto));
        const QString nombre = QString::fromLatin1(m.nombre);
        menu->setObjectName(nombre);
        // Both get the name; acciones_ keeps the menuAction, so switching it by name switches the
        // whole menu.
        menu->menuAction()->setObjectName(nombre);
        acciones_.insert(nombre, menu->menuAction());
        menus.insert(nombre, menu);
    }
    for (const Entrada &e : kEntradas) {
        QMenu *menu = menus.value(QString::fromLatin1(e.menu));
        if (!e.nombre) {
            menu->addSeparator();
            continue;
        }
        QAction *a = menu->addAction(Titulo(e.texto, e.forma));
        a->setObjectName(QString::fromLatin1(e.nombre));
        a->setCheckable(e.marca);
        // Keys are set here and set again by AplicarTeclado when the key set changes.
        PonerTecla(a, teclado);
        acciones_.insert(a->objectName(), a);
        // Looked up once by name; an item with no entry in ordenes holds an empty function and
        // does nothing when triggered.
        const std::function<void()> orden = ordenes.value(a->objectName());
        // The check runs at each trigger, so a key or button reaching an item whose menu is off
        // does nothing.
        QObject::connect(a, &QAction::triggered, ventana, [this, a, orden] {
            if (orden && PuedeEjecutar(a))
                orden();
        });
    }

    barra_ = new QToolBar(QStringLiteral("tlbpr"), ventana);
    barra_->setObjectName(QStringLiteral("tlbpr"));
    barra_->setMovable(false);
    barra_->setFloatable(false);
    barra_->setIconSize(QSize(24, 24));
    // With its toggle action disabled and the window's context menu off, the user has no way to
    // hide the bar.
    barra_->toggleViewAction()->setEnabled(false);
    ventana->addToolBar(Qt::TopToolBarArea, barra_);
    ventana->setContextMenuPolicy(Qt::NoContextMenu);
    for (const BotonBarra &b : kBarra) {
        if (!b.clave) {
            barra_->addSeparator();
            continue;
        }
        const QString clave = QString::fromLatin1(b.clave);
        const QString ayuda = b.corte ? CargarTexto(b.ayuda).left(b.corte) : CargarTexto(b.ayuda);
        // The icon comes from resources by the button's key, e.g. ":/iconos/salir.png".
        QAction *a = barra_->addAction(QIcon(QStringLiteral(":/iconos/%1.png").arg(clave)), ayuda);
        a->setObjectName(clave);
        // Buttons share acciones_ with menus and items, so their keys must differ from every menu
        // and item name.
        acciones_.insert(clave, a);
        QAction *menu = Accion(QString::fromLatin1(b.orden));
        // The tip names the key in force, whichever set of keys is chosen.
        a->setToolTip(ConTecla(ayuda, menu));
        // changed also fires when the item's shortcut changes, so the tip is rebuilt with the new
        // key.
        QObject::connect(menu, &QAction::changed, a, [a, menu, ayuda] { a->setToolTip(ConTecla(ayuda, menu)); });
        // The button runs the same command as its menu item, whatever that item's menu.
        QObject::connect(a, &QAction::triggered, ventana, [menu] {
            // The item's own triggered handler still applies PuedeEjecutar, so a button whose item
            // sits in a switched-off menu does nothing.
            if (menu->isEnabled())
                menu->trigger();
        });
        // Only salir, examen, ayuda and acerca are left out, and these stay on whatever the Tools
        // menu does.
        if (b.sigueHerramientas)
            barraSegunHerramientas_.append(a);
    }
}

void MenuPrincipal::AlAbrir(const char *nombre, std::function<void()> f)
{
    // Must name a kMenus row: only a menu's action has a menu(), so an item name gives null here.
    QMenu *m = Accion(QString::fromLatin1(nombre))->menu();
    QObject::connect(m, &QMenu::aboutToShow, m, std::move(f));
}

// Order matters: AplicarModo enables the teacher's items first, then the editing items go off
// whatever the mode.
void MenuPrincipal::Inicio(bool profesor)
{
    AplicarModo(profesor);
    for (const Entrada &e : kEntradas) {
        // No AlEditar row also carries SoloProfesor, so a later AplicarModo never switches these
        // back on.
        if (e.nombre && (e.cuando & AlEditar))
            Accion(QString::fromLatin1(e.nombre))->setEnabled(false);
    }
    SincronizarBarra();
}

void MenuPrincipal::AplicarModo(bool profesor)
{
    for (QAction *a : std::as_const(acciones_)) {
        // Menus and items are tested by their table bits; toolbar buttons get Siempre from
        // CuandoDe and follow through SincronizarBarra instead.
        if (CuandoDe(a->objectName()) & SoloProfesor)
            a->setEnabled(profesor);
    }
    SincronizarBarra();
}

void MenuPrincipal::AplicarVista(bool area, bool profesor)
{
    for (const Menu &m : kMenus) {
        // Example: MenEdn in student mode with no area gives true && (false || false), so it stays
        // off, while MenTestn is on; Menesquemas and MenOpcion lack ApagadoConArea and are
        // skipped.
        if (m.cuando & ApagadoConArea)
            Accion(QString::fromLatin1(m.nombre))->setEnabled(!area && (profesor || !(m.cuando & SoloProfesor)));
    }
    // The whole toolbar goes while the question area is shown.
    barra_->setVisible(!area);
    // MenHerram may have just changed, so the buttons following it are resynced.
    SincronizarBarra();
}

void MenuPrincipal::AplicarTeclado(Teclado teclado)
{
    for (const Entrada &e : kEntradas) {
        // Separators have no action and are skipped.
        if (e.nombre)
            PonerTecla(Accion(QString::fromLatin1(e.nombre)), teclado);
    }
}

void MenuPrincipal::SincronizarBarra()
{
    // MenHerram is the Tools menu's action, set by AplicarModo and AplicarVista.
    const bool herramientas = Accion(QStringLiteral("MenHerram"))->isEnabled();
    for (QAction *a : std::as_const(barraSegunHerramientas_))
        a->setEnabled(herramientas);
}

bool MenuPrincipal::PuedeEjecutar(QAction *a) const
{
    if (!a->isEnabled())
        return false;
    // An item's associated objects include the menu it was added to; top-level menu actions and
    // toolbar buttons are in no QMenu, so only their own state counts.
    for (QObject *w : a->associatedObjects()) {
        if (auto *m = qobject_cast<QMenu *>(w); m && !m->menuAction()->isEnabled())
            return false;
    }
    return true;
}

bool MenuPrincipal::EsAtajoActivo(const QKeyEvent *k) const
{
    // The key with its modifiers, compared as a whole with each action's shortcut list.
    const QKeySequence pulsada(k->keyCombination());
    for (QAction *a : acciones_) {
        // Each entry of acciones_ is checked in turn; the first active one whose shortcuts include
        // the key decides.
        if (a->shortcuts().contains(pulsada) && PuedeEjecutar(a))
            return true;
    }
    return false;
}
