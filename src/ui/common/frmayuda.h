#pragma once

#include "atajos.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

// One topic of the help file, found by its context number.
struct TemaAyuda {
    int contexto = 0;
    QString titulo;
    QStringList claves;
};

// Topics of the help file, in file order.
QList<TemaAyuda> LeerTemasAyuda(const QString &html);

// The help viewer over "Sabeloti.HLP": topics by context number, contents and a keyword index.
class FrmAyuda : public QWidget {
    Q_OBJECT
public:
    explicit FrmAyuda(QWidget *padre = nullptr);

    // False when the file cannot be read. The keys it names are those of `teclado`.
    bool Cargar(const QString &ruta, Teclado teclado = Teclado::DelPrograma);
    void MostrarContenido();
    void MostrarBusqueda();
    void MostrarTema(int contexto);

    const QList<TemaAyuda> &Temas() const { return temas_; }
    int TemaActual() const { return temaActual_; }

private:
    void FiltrarClaves(const QString &filtro);
    void IrATema(int contexto);

    QTabWidget *pestanas_;
    QListWidget *lstContenido_;
    QLineEdit *txtClave_;
    QListWidget *lstClaves_;
    QTextBrowser *visor_;
    QList<TemaAyuda> temas_;
    int temaActual_ = 0;
};
