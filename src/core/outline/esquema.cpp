#include "esquema.h"

#include "catalogo.h"

#include <algorithm>

namespace {

// Far above any number a user reaches, and far below where adding one would wrap round.
constexpr quint64 kTopeNumero = 1'000'000'000'000'000ULL;

// Keys are compared in capitals: the usual ones ("P1", "C23") are so already and are not copied.
QString Plegada(const QString &clave)
{
    return clave.toUpper();
}

} // namespace

bool EsClaveSecundaria(QStringView clave)
{
    return clave.contains(QLatin1Char('C'), Qt::CaseInsensitive);
}

quint64 NumeroDeClave(QStringView clave)
{
    quint64 n = 0;
    for (qsizetype i = 1; i < clave.size(); ++i) {
        const QChar c = clave.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        n = std::min(kTopeNumero, n * 10 + quint64(c.unicode() - '0'));
    }
    return n;
}

Esquema Esquema::Inicial()
{
    Esquema e;
    const Id p = e.AnadirPrincipal().linea;
    e.AnadirSecundaria(p);
    return e;
}

bool Esquema::Existe(Id id) const
{
    return id >= 0 && size_t(id) < nodos_.size() && nodos_[size_t(id)].viva;
}

Esquema::Id Esquema::PorClave(const QString &clave) const
{
    return claves_.value(Plegada(clave), Ninguna);
}

Esquema::Id Esquema::Crear(const QString &clave, const QString &texto, Id padre, ImagenLinea imagen)
{
    const Id id = Id(nodos_.size());
    Nodo n;
    n.clave = clave;
    n.texto = texto;
    n.padre = padre;
    n.imagen = imagen;
    if (padre == Ninguna) {
        principales_.push_back(id);
    } else {
        Nodo &p = nodos_[size_t(padre)];
        n.nivel = p.nivel + 1;
        p.hijos.push_back(id);
        p.imagen = ImagenLinea::Rama;
    }
    nodos_.push_back(std::move(n));
    ++vivas_;
    return id;
}

void Esquema::Reservar(size_t lineas)
{
    nodos_.reserve(lineas);
    claves_.reserve(qsizetype(lineas));
}

QString Esquema::ClavePrincipalNueva() const
{
    // The highest number and one more: the last main line in the tree need not hold it once
    // a file has put its main lines in another order.
    quint64 mayor = 0;
    for (const Id id : principales_)
        mayor = std::max(mayor, NumeroDeClave(Clave(id)));
    QString clave;
    do
        clave = QLatin1Char('P') + QString::number(++mayor);
    while (PorClave(clave) != Ninguna);
    return clave;
}

QString Esquema::ClaveSecundariaNueva() const
{
    quint64 mayor = 0;
    for (const Nodo &n : nodos_) {
        if (n.viva && n.padre != Ninguna)
            mayor = std::max(mayor, NumeroDeClave(n.clave));
    }
    QString clave;
    do
        clave = QLatin1Char('C') + QString::number(++mayor);
    while (PorClave(clave) != Ninguna);
    return clave;
}

Esquema::Alta Esquema::AnadirPrincipal()
{
    if (vivas_ >= MaxLineas)
        return {Ninguna, RechazoLinea::DemasiadasLineas};
    const QString clave = ClavePrincipalNueva();
    const Id id = Crear(clave, CargarTexto(439), Ninguna, ImagenLinea::Rama);
    claves_.insert(Plegada(clave), id);
    return {id, RechazoLinea::Ninguno};
}

Esquema::Alta Esquema::AnadirSecundaria(Id padre)
{
    if (!Existe(padre))
        return {};
    if (Nivel(padre) >= MaxNiveles)
        return {Ninguna, RechazoLinea::DemasiadosNiveles};
    if (vivas_ >= MaxLineas)
        return {Ninguna, RechazoLinea::DemasiadasLineas};
    const QString clave = ClaveSecundariaNueva();
    const Id id = Crear(clave, CargarTexto(440), padre, ImagenLinea::Hoja);
    claves_.insert(Plegada(clave), id);
    return {id, RechazoLinea::Ninguno};
}

Esquema::Id Esquema::PadreReciente(const QString &clave) const
{
    // A file written in tree order names as parent the line before or one of its parents:
    // found there, the key needs no look-up. Only a few steps up, so a deep file stays linear.
    Id id = Id(nodos_.size()) - 1;
    for (int paso = 0; paso < 8 && id != Ninguna; ++paso, id = nodos_[size_t(id)].padre) {
        if (nodos_[size_t(id)].viva && nodos_[size_t(id)].clave == clave)
            return id;
    }
    return PorClave(clave);
}

Esquema::Leida Esquema::AnadirLeida(const QString &clavePadre, const QString &clave, const QString &texto)
{
    if (clave.isEmpty())
        return Leida::ClaveVacia;
    // One look-up both finds a repeated key and, when there is none, makes its place.
    const Id id = Id(nodos_.size());
    const qsizetype antes = claves_.size();
    Id &sitio = claves_[Plegada(clave)];
    if (claves_.size() == antes)
        return Leida::ClaveRepetida;
    sitio = id;
    Id padre = Ninguna;
    if (EsClaveSecundaria(clave)) {
        padre = PadreReciente(clavePadre);
        if (padre == Ninguna || padre == id) {
            claves_.remove(Plegada(clave));
            return Leida::PadreDesconocido;
        }
    }
    QString t = texto;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Crear(clave, t, padre, padre == Ninguna ? ImagenLinea::Rama : ImagenLinea::Hoja);
    return Leida::Anadida;
}

std::vector<Esquema::Id> Esquema::Eliminar(Id id)
{
    std::vector<Id> quitadas;
    if (!Existe(id))
        return quitadas;
    Descender(id, quitadas);
    for (const Id q : quitadas) {
        Nodo &n = nodos_[size_t(q)];
        claves_.remove(Plegada(n.clave));
        n.viva = false;
        n.hijos.clear();
        n.hijos.shrink_to_fit();
    }
    vivas_ -= int(quitadas.size());
    const Id padre = Padre(id);
    std::vector<Id> &hermanas = padre == Ninguna ? principales_ : nodos_[size_t(padre)].hijos;
    hermanas.erase(std::find(hermanas.begin(), hermanas.end(), id));
    if (padre != Ninguna && hermanas.empty())
        nodos_[size_t(padre)].imagen = ImagenLinea::Hoja;
    return quitadas;
}

void Esquema::PonerTexto(Id id, const QString &texto)
{
    if (!Existe(id))
        return;
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    nodos_[size_t(id)].texto = t;
}

void Esquema::Descender(Id desde, std::vector<Id> &orden) const
{
    // A stack of its own: a file may nest lines far deeper than the call stack would take.
    std::vector<Id> pila{desde};
    while (!pila.empty()) {
        const Id id = pila.back();
        pila.pop_back();
        orden.push_back(id);
        const std::vector<Id> &h = nodos_[size_t(id)].hijos;
        pila.insert(pila.end(), h.rbegin(), h.rend());
    }
}

std::vector<Esquema::Id> Esquema::OrdenArbol() const
{
    std::vector<Id> orden;
    orden.reserve(size_t(vivas_));
    for (const Id p : principales_)
        Descender(p, orden);
    return orden;
}

std::vector<Esquema::Id> Esquema::OrdenEsquema() const
{
    std::vector<std::pair<quint64, Id>> principales;
    principales.reserve(principales_.size());
    for (const Id p : principales_)
        principales.emplace_back(NumeroDeClave(Clave(p)), p);
    // Equal numbers keep the order of the tree.
    std::stable_sort(principales.begin(), principales.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Id> orden;
    orden.reserve(size_t(vivas_));
    for (const auto &p : principales)
        Descender(p.second, orden);
    return orden;
}

int BuscarEnOrden(const Esquema &e, const std::vector<Esquema::Id> &orden, int desde, const QString &buscado)
{
    for (size_t i = size_t(std::max(desde, 0)); i < orden.size(); ++i) {
        if (e.Texto(orden[i]).contains(buscado, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}
