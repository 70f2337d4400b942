/*
 * Sets up a main window under test. The constructor points the settings at a fresh data folder and
 * can seed it. Abrir builds FrmPr on the scripted dialogs, fixed draws and the test's settings
 * store, shows it, and waits until it is active and its study panel has filled. Preguntas then
 * filters what the dialogs recorded.
 */
#include "bancoventana.h"

#include "panelestudio.h"

#include <QTest>

BancoVentana::BancoVentana(bool archivosDeInicio)
{
    v.CarpetaDatos = entorno.Carpeta();
    if (archivosDeInicio) {
        entorno.Escribir(QStringLiteral("Rejilla.dio"), QByteArray());
        entorno.Escribir(QStringLiteral("Macros.Vek"), QByteArray("\"\"\r\n").repeated(9));
    }
}

FrmPr &BancoVentana::Abrir()
{
    ventana = std::make_unique<FrmPr>(v, dialogos, azar, entorno.Almacen());
    ventana->show();
    if (!QTest::qWaitForWindowActive(ventana.get()))
        qWarning("la ventana no se activó");
    // The study panel fills right after the window's first paint.
    if (!QTest::qWaitFor([this] {
            const PanelEstudio *p = ventana->Panel();
            // The wait also ends when there is no panel or it is hidden, so a window without a
            // visible panel does not wait until the timeout.
            return !p || !p->isVisible() || p->Leido();
        }))
        qWarning("el panel no se llenó");
    return *ventana;
}

QStringList BancoVentana::Preguntas() const
{
    QStringList l;
    for (const auto &x : dialogos.vistos) {
        if (x.tipo == QLatin1String("pregunta"))
            l << x.texto;
    }
    return l;
}
