#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;

// The ten lines of the last corrected exam.
class FrmResultExa : public QDialog {
    Q_OBJECT
public:
    // Reads the result file itself (never rewriting it); no result shows ten empty lines.
    FrmResultExa(const QString &carpeta, QWidget *padre);
    QStringList Lineas() const;

private:
    std::array<QLabel *, 10> Lbl_{};
};
