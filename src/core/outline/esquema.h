#pragma once

#include <QHash>
#include <QString>
#include <vector>

// The picture a line shows in the tree: a line that has (or had, as a main line) lines below
// it, or one that has none.
enum class ImagenLinea { Rama, Hoja };

// Why an insertion was refused: text 448 (200 lines) or text 449 (five levels).
enum class RechazoLinea { Ninguno, DemasiadasLineas, DemasiadosNiveles };

// An outline: main lines and the secondary lines below them, each with a key that is given
// once and never changes. Lines are named by an id that stays valid until the line is removed.
class Esquema {
public:
    using Id = int;
    static constexpr Id Ninguna = -1;
    static constexpr int MaxLineas = 200;
    static constexpr int MaxNiveles = 5;

    // "Principal" (P1) with "Secundaria" (C1) below it, as a new window starts.
    static Esquema Inicial();

    int Lineas() const { return vivas_; }
    bool Vacio() const { return vivas_ == 0; }
    bool Existe(Id id) const;
    // Every id given so far is below this.
    size_t Capacidad() const { return nodos_.size(); }

    const QString &Clave(Id id) const { return nodos_[size_t(id)].clave; }
    const QString &Texto(Id id) const { return nodos_[size_t(id)].texto; }
    Id Padre(Id id) const { return nodos_[size_t(id)].padre; }
    int Nivel(Id id) const { return nodos_[size_t(id)].nivel; }
    ImagenLinea Imagen(Id id) const { return nodos_[size_t(id)].imagen; }
    bool EsSecundaria(Id id) const { return nodos_[size_t(id)].padre != Ninguna; }
    // Main lines, and the secondary lines of one line, in the order they were added.
    const std::vector<Id> &Principales() const { return principales_; }
    const std::vector<Id> &Secundarias(Id id) const { return nodos_[size_t(id)].hijos; }
    // The line with that key, compared without regard to case; Ninguna when there is none.
    Id PorClave(const QString &clave) const;

    struct Alta {
        Id linea = Ninguna;
        RechazoLinea rechazo = RechazoLinea::Ninguno;
    };
    // A main line after all the others, text 439.
    Alta AnadirPrincipal();
    // A secondary line after the others of `padre`, text 440. The level is checked first.
    Alta AnadirSecundaria(Id padre);
    // A line as a file gives it: no limits.
    enum class Leida { Anadida, ClaveVacia, ClaveRepetida, PadreDesconocido };
    Leida AnadirLeida(const QString &clavePadre, const QString &clave, const QString &texto);
    // Room for `lineas` lines, so a long file is read without moving them again and again.
    void Reservar(size_t lineas);

    // Removes the line with everything below it; the ids removed, the line's own first.
    std::vector<Id> Eliminar(Id id);
    // A line holds no line break: one becomes a blank.
    void PonerTexto(Id id, const QString &texto);

    QString ClavePrincipalNueva() const;
    QString ClaveSecundariaNueva() const;

    // The order searches walk: main lines by their number, each followed by everything below
    // it, depth first, siblings in the order they were added. Every line is in it.
    std::vector<Id> OrdenEsquema() const;
    // The order on screen, top to bottom with everything unfolded; the order files are written.
    std::vector<Id> OrdenArbol() const;

private:
    struct Nodo {
        QString clave;
        QString texto;
        Id padre = Ninguna;
        int nivel = 1;
        ImagenLinea imagen = ImagenLinea::Hoja;
        bool viva = true;
        std::vector<Id> hijos;
    };

    // The line only: its key goes into the key map by the caller.
    Id Crear(const QString &clave, const QString &texto, Id padre, ImagenLinea imagen);
    // The line with that key, looked for first among the last line and its parents.
    Id PadreReciente(const QString &clave) const;
    // Appends `desde` and everything below it to `orden`, depth first.
    void Descender(Id desde, std::vector<Id> &orden) const;

    std::vector<Nodo> nodos_;
    std::vector<Id> principales_;
    QHash<QString, Id> claves_;
    int vivas_ = 0;
};

// A key holding a C, in either case, belongs to a secondary line.
bool EsClaveSecundaria(QStringView clave);
// The number of a key: the digits that follow its first character (0 when there are none).
// Absurdly long numbers stop growing instead of wrapping round.
quint64 NumeroDeClave(QStringView clave);

// The position in `orden`, from `desde`, of the first line whose text holds `buscado`
// without regard to case; -1 when none does.
int BuscarEnOrden(const Esquema &e, const std::vector<Esquema::Id> &orden, int desde, const QString &buscado);
