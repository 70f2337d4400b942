// A main window with a menu bar, a toolbar and a few text boxes: the floor any Qt Widgets
// program of this kind starts from.
#include "medidaarranque.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Ventana mínima"));
    for (const char *m : {"&Archivo", "&Edición", "&Ayuda"}) {
        auto *menu = w.menuBar()->addMenu(QString::fromUtf8(m));
        menu->addAction(QStringLiteral("&Abrir..."));
        menu->addAction(QStringLiteral("&Salir"));
    }
    auto *barra = w.addToolBar(QStringLiteral("barra"));
    barra->addAction(QStringLiteral("Uno"));
    barra->addAction(QStringLiteral("Dos"));
    auto *centro = new QWidget;
    auto *l = new QVBoxLayout(centro);
    l->addWidget(new QLineEdit);
    for (int i = 0; i < 4; ++i)
        l->addWidget(new QPlainTextEdit(QStringLiteral("Texto %1").arg(i)));
    w.setCentralWidget(centro);
    w.statusBar()->showMessage(QStringLiteral("Listo"));
    // The main window's own size, so that the two paint and hold as many pixels.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        w.resize(int(s->availableGeometry().width() * 0.98), int(s->availableGeometry().height() * 0.93));
    medida::MedirArranque(&w);
    w.show();
    return QApplication::exec();
}
