#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;

// The ten lines of the last corrected exam, and the mark its model gives.
class FrmResultExa : public QDialog {
    Q_OBJECT
public:
    // Reads the result file itself (never rewriting it); no result shows ten empty lines.
    FrmResultExa(const QString &carpeta, QWidget *padre);
    QStringList Lineas() const;
    // What is shown below the ten lines: the mark, the model's points, the annulled questions.
    QStringList Notas() const { return notas_; }

private:
    std::array<QLabel *, 10> Lbl_{};
    QStringList notas_;
};
