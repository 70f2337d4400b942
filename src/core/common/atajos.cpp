#include "atajos.h"

#include <QStringList>

namespace {

struct Atajo {
    const char *orden;
    const char *delPrograma;
    const char *habitual;   // several keys are separated by '|'
};

// In the menus' order. Today's set gives the boxes back what every editor does with its keys,
// so the commands that held them move: the exam to Ctrl+Mayús+X and its setup to Ctrl+Mayús+C,
// printing to Ctrl+P, leaving to Ctrl+Q, opening a document to Ctrl+Mayús+A, and moving
// between questions to Alt with the same keys, which no box uses. Ctrl+O, which resets the
// look without asking, has no key there: today it means "open".
constexpr Atajo kAtajos[] = {
    {"MenSes", "Ctrl+T", "Ctrl+T"},
    {"MenRepFal", "Ctrl+R", "Ctrl+R"},
    {"MenCT", "Ctrl+N", "Ctrl+N"},
    {"MenModPre", "Ctrl+D", "Ctrl+D"},
    {"MenImpTem", "Ctrl+I", "Ctrl+P"},
    {"mens", "Ctrl+S", "Ctrl+Q"},
    {"MenEdnDes", "Alt+Backspace", "Ctrl+Z"},
    {OrdenRehacer, "", "Ctrl+Y"},
    {"MenEdnCia", "Ctrl+Ins", "Ctrl+C"},
    {"MenEdnCor", "Shift+Del", "Ctrl+X"},
    {"MenEdnPar", "Shift+Ins", "Ctrl+V"},
    {"MenEdnEar", "Del", "Del"},
    {"MenEdnStd", "", "Ctrl+A"},
    {"MenBusTex", "Ctrl+B", "Ctrl+F"},
    {"MenRepBus", "F3", "F3"},
    {"MenRee", "Ctrl+Z", "Ctrl+H"},
    {"MenSalPre", "F4", "Ctrl+S|F4"},
    {"MenSupPreEnEdi", "F5", "F5"},
    {"MenIns", "F6", "F6"},
    {NavSiguiente, "Ctrl+PgDown", "Alt+PgDown"},
    {NavAnterior, "Ctrl+PgUp", "Alt+PgUp"},
    {NavPrimera, "Ctrl+Home", "Alt+Home"},
    {NavUltima, "Ctrl+End", "Alt+End"},
    {"menexa", "Ctrl+X", "Ctrl+Shift+X"},
    {"MenOpcExa", "Ctrl+C", "Ctrl+Shift+C"},
    {"Menesq", "Ctrl+E", "Ctrl+E"},
    {"MenAge", "Ctrl+G", "Ctrl+G"},
    {"MenAbrDoc", "Ctrl+A", "Ctrl+Shift+A"},
    {"MenCopPar", "Ctrl+K", "Ctrl+K"},
    {"MenVerOrt", "Ctrl+V", "F7"},
    {"mencal", "Ctrl+L", "Ctrl+L"},
    {"MenConIni", "Ctrl+O", ""},
    {"Mencon", "F1", "F1"},
};

QString Legible(QStringView parte)
{
    static const struct {
        const char *portable;
        const char *espanol;
    } nombres[] = {{"Shift", "Mayús"},       {"PgDown", "Av Pág"}, {"PgUp", "Re Pág"}, {"Home", "Inicio"},
                   {"End", "Fin"},           {"Del", "Supr"},      {"Ins", "Insert"},  {"Backspace", "Retroceso"}};
    for (const auto &n : nombres) {
        if (parte == QLatin1String(n.portable))
            return QString::fromUtf8(n.espanol);
    }
    return parte.toString();
}

} // namespace

QString TeclaDe(const QString &orden, Teclado teclado)
{
    for (const Atajo &a : kAtajos) {
        if (orden == QLatin1String(a.orden))
            return QString::fromLatin1(teclado == Teclado::Habitual ? a.habitual : a.delPrograma);
    }
    return QString();
}

QList<QString> OrdenesConTecla()
{
    QList<QString> r;
    for (const Atajo &a : kAtajos)
        r.append(QString::fromLatin1(a.orden));
    return r;
}

QString TeclaLegible(const QString &portable)
{
    QStringList teclas;
    for (const QStringView tecla : QStringView(portable).split(u'|', Qt::SkipEmptyParts)) {
        QStringList partes;
        for (const QStringView parte : tecla.split(u'+'))
            partes.append(Legible(parte));
        teclas.append(partes.join(QLatin1Char('+')));
    }
    return teclas.join(QStringLiteral(" o "));
}

QString AyudaConTeclas(const QString &html, Teclado teclado)
{
    static const QString marcaTecla = QStringLiteral("[[tecla ");
    static const QString finTecla = QStringLiteral("]]");
    static const QString marcaSi = QStringLiteral("<!--si ");
    static const QString finMarca = QStringLiteral("-->");
    static const QString finSi = QStringLiteral("<!--fin si-->");
    constexpr qsizetype kNombreMax = 40;
    const QString otro = teclado == Teclado::Habitual ? QStringLiteral("del programa") : QStringLiteral("habituales");

    // The next place of each mark, searched again only once passed: one pass over the text,
    // whatever marks it holds or lacks.
    struct Proxima {
        const QString &marca;
        qsizetype donde = -2;
        qsizetype Desde(const QString &t, qsizetype i)
        {
            if (donde == -2 || (donde >= 0 && donde < i))
                donde = t.indexOf(marca, i);
            return donde;
        }
    };
    Proxima tecla{marcaTecla}, si{marcaSi}, fin{finSi};

    QString r;
    r.reserve(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        qsizetype siguiente = -1;
        for (const qsizetype p : {tecla.Desde(html, i), si.Desde(html, i), fin.Desde(html, i)}) {
            if (p >= 0 && (siguiente < 0 || p < siguiente))
                siguiente = p;
        }
        if (siguiente < 0) {
            r += QStringView(html).mid(i);
            break;
        }
        r += QStringView(html).mid(i, siguiente - i);
        i = siguiente;
        if (siguiente == fin.donde) {
            // The end of a passage kept: the mark goes, the text stayed.
            i += finSi.size();
            continue;
        }
        const bool esTecla = siguiente == tecla.donde;
        const QString &marca = esTecla ? marcaTecla : marcaSi;
        const QString &cierre = esTecla ? finTecla : finMarca;
        // A name is short: its end is looked for that far only.
        const qsizetype dentro = QStringView(html).mid(i + marca.size(), kNombreMax + cierre.size()).indexOf(cierre);
        const qsizetype n = dentro < 0 ? -1 : i + marca.size() + dentro;
        const QStringView nombre = n < 0 ? QStringView() : QStringView(html).mid(i + marca.size(), dentro).trimmed();
        if (esTecla) {
            const QString teclas = nombre.isEmpty() ? QString() : TeclaDe(nombre.toString(), teclado);
            if (teclas.isEmpty()) {
                r += marca;
                i += marca.size();
            } else {
                r += TeclaLegible(teclas);
                i = n + cierre.size();
            }
            continue;
        }
        const qsizetype finPasaje = nombre.isEmpty() ? -1 : fin.Desde(html, n);
        if (finPasaje < 0) {
            r += marca;
            i += marca.size();
        } else if (nombre == otro) {
            i = finPasaje + finSi.size();
        } else {
            i = n + cierre.size();
        }
    }
    return r;
}
