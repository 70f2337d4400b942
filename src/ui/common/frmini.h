#pragma once

#include <QDialog>

// The About box: any click or key closes it.
class FrmIni : public QDialog {
    Q_OBJECT
public:
    explicit FrmIni(QWidget *padre);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
