/*
 * Reads and writes the program's settings in a per-user INI store through QSettings. Cargar reads
 * each key of the program's group with its own default and range check, parsing reals, colours and
 * style flags with the helpers here. Guardar and GuardarAjuste hand their changes as a callback to
 * GuardarAjustes, which copies the whole store plus those changes into a side file, reads the file
 * back and compares it key by key, and only then renames it over the store. AbrirAlmacen returns a
 * new QSettings with no parent, which the caller must delete.
 */
#include "configuracion.h"

#include "errores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSettings>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {

// Guardar writes the font through this key while Cargar spells "Font" out, so the two must stay
// the same text.
const QString kFont = QStringLiteral("Font");

// A key absent from the current group gives porDefecto; a present key is read as text, whatever
// type QSettings holds for it.
QString Leer(QSettings &s, const char *clave, const QString &porDefecto)
{
    const QVariant v = s.value(QString::fromUtf8(clave));
    return v.isValid() ? v.toString() : porDefecto;
}

}  // namespace

QString GrupoConfiguracion()
{
    return QStringLiteral("Configuración");
}

QSettings *AbrirAlmacen()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sabelotin"),
                         QStringLiteral("SABELOTÍN"));
}

// Any F decides: "True" and an empty text are on, "False" and "Falso" are off.
bool EstiloActivo(const QString &valor)
{
    return !valor.contains(QLatin1Char('F'), Qt::CaseInsensitive);
}

// For example 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
long long RedondeoPar(double valor)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    return static_cast<long long>(std::nearbyint(valor));
}

// The default size 9.75 gives 10.
int TamanoEntero(double tamano)
{
    return static_cast<int>(RedondeoPar(tamano));
}

// The comma becomes a point before parsing with the C locale, so "9,75" and "9.75" both give 9.75,
// while "1,000.5" becomes "1.000.5", fails and gives porDefecto. NaN and the infinities are
// refused as well.
double LeerReal(const QString &texto, double porDefecto, double minimo, double maximo)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v) || v < minimo || v > maximo)
        return porDefecto;
    return v;
}

// Up to 15 significant digits in 'g' form with the system locale's decimal mark, so 9.75 may be
// stored as "9,75"; LeerReal accepts either mark when it is read back.
QString EscribirReal(double valor)
{
    QLocale local = QLocale::system();
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(valor, 'g', 15);
}

QString TextoBooleano(bool valor)
{
    return valor ? QStringLiteral("True") : QStringLiteral("False");
}

int LeerColor(const QString &texto, int porDefecto)
{
    bool ok = false;
    const long long v = texto.trimmed().toLongLong(&ok);
    // A value below 0 or above 0xFFFFFF, like unreadable text, gives porDefecto.
    if (!ok || v < 0 || v > 0xFFFFFF)
        return porDefecto;
    return static_cast<int>(v);
}

Configuracion Configuracion::Cargar(QSettings &s, const QString &procesadorPorDefecto)
{
    Configuracion c;
    s.beginGroup(GrupoConfiguracion());
    c.ColorFondo = LeerColor(Leer(s, "ColorFondo", QStringLiteral("65535")), 65535);
    c.Letra.Fuente = Leer(s, "Font", c.Letra.Fuente);
    // A stored blank or all-space name falls back to the Apariencia default rather than leaving
    // the font empty.
    if (c.Letra.Fuente.trimmed().isEmpty())
        c.Letra.Fuente = Apariencia().Fuente;
    // Size has no text default: a missing key gives an empty text that LeerReal refuses, so 9.75
    // comes from LeerReal, as it does for any size outside 1 to 72.
    c.Letra.Tamano = LeerReal(Leer(s, "Size", QString()), 9.75, 1, 72);
    // The four styles default to "False", which EstiloActivo reads as off.
    c.Letra.Negrita = EstiloActivo(Leer(s, "Bold", QStringLiteral("False")));
    c.Letra.Cursiva = EstiloActivo(Leer(s, "Italic", QStringLiteral("False")));
    c.Letra.Subrayado = EstiloActivo(Leer(s, "Underl", QStringLiteral("False")));
    c.Letra.Tachado = EstiloActivo(Leer(s, "Strike", QStringLiteral("False")));
    c.Letra.ColorTexto = LeerColor(Leer(s, "ForeColor", QStringLiteral("16711680")), 16711680);
    c.AjusteImpresion = Leer(s, "Ajuste Impresión", c.AjusteImpresion);
    c.CalendarioAlInicio = Leer(s, "Calendario", c.CalendarioAlInicio);
    c.RutaProcesador = Leer(s, "RutaProcesador", procesadorPorDefecto);
    // Unlike the styles, this flag is on only for the exact text "True"; Guardar does not write
    // it.
    c.AtajosHabituales = Leer(s, "AtajosHabituales", QStringLiteral("False")) == QLatin1String("True");
    s.endGroup();
    return c;
}

int Configuracion::Guardar(QSettings &store) const
{
    // Every value is set on the copy that GuardarAjustes passes in, so the store itself changes
    // only after the whole copy has been read back and renamed into place.
    return GuardarAjustes(store, [this](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(QStringLiteral("ColorFondo"), QString::number(ColorFondo));
        s.setValue(kFont, Letra.Fuente);
        s.setValue(QStringLiteral("Size"), EscribirReal(Letra.Tamano));
        s.setValue(QStringLiteral("Bold"), TextoBooleano(Letra.Negrita));
        s.setValue(QStringLiteral("Italic"), TextoBooleano(Letra.Cursiva));
        s.setValue(QStringLiteral("Underl"), TextoBooleano(Letra.Subrayado));
        s.setValue(QStringLiteral("Strike"), TextoBooleano(Letra.Tachado));
        s.setValue(QStringLiteral("ForeColor"), QString::number(Letra.ColorTexto));
        s.setValue(QStringLiteral("Ajuste Impresión"), AjusteImpresion);
        s.setValue(QStringLiteral("Calendario"), CalendarioAlInicio);
        s.setValue(QStringLiteral("RutaProcesador"), RutaProcesador);
        s.endGroup();
    });
}

int GuardarAjuste(QSettings &almacen, const QString &clave, const QString &valor)
{
    return GuardarAjustes(almacen, [&](QSettings &s) {
        s.beginGroup(GrupoConfiguracion());
        s.setValue(clave, valor);
        s.endGroup();
    });
}

int GuardarAjustes(QSettings &almacen, const std::function<void(QSettings &)> &poner)
{
    const QString ruta = almacen.fileName();
    // A folder that cannot be made stops the save before any file is touched.
    if (!QDir().mkpath(QFileInfo(ruta).path()))
        return ErrorArchivo::RutaNoEncontrada;
    // Takes in what another copy of the program saved meanwhile.
    almacen.sync();
    const QString temporal = ruta + QStringLiteral(".guardando");
    // A side file left by an earlier failed save is removed first; otherwise the QSettings opened
    // on it below would start from its old keys.
    QFile::remove(temporal);
    auto fallo = [&](int e) {
        QFile::remove(temporal);
        return e;
    };

    QHash<QString, QVariant> esperado;
    {
        QSettings t(temporal, QSettings::IniFormat);
        // Every key of the store is copied before poner runs, so the keys poner does not set
        // survive the rename unchanged.
        const QStringList claves = almacen.allKeys();
        for (const QString &k : claves)
            t.setValue(k, almacen.value(k));
        poner(t);
        t.sync();
        if (t.status() != QSettings::NoError)
            return fallo(ErrorArchivo::EntradaSalida);
        const QStringList nuevas = t.allKeys();
        for (const QString &k : nuevas)
            esperado.insert(k, t.value(k));
    }
    // A store that reads back short (the disk filled up under Qt's own save) never replaces
    // the old one.
    {
        QSettings l(temporal, QSettings::IniFormat);
        const QStringList leidas = l.allKeys();
        // A different key count, or below any value whose text differs, fails the save and removes
        // the side file; the store keeps its old contents.
        if (l.status() != QSettings::NoError || leidas.size() != esperado.size())
            return fallo(ErrorArchivo::EntradaSalida);
        for (const QString &k : leidas) {
            if (l.value(k).toString() != esperado.value(k).toString())
                return fallo(ErrorArchivo::EntradaSalida);
        }
    }
    // rename puts the new store in place in one step; its errno goes through
    // NumeroErrorDesdeErrno.
    if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0)
        return fallo(NumeroErrorDesdeErrno(errno));
    // The store object rereads the file so its values match what was saved.
    almacen.sync();
    return 0;
}
