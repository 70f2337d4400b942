#pragma once

#include <QPlainTextEdit>

// A multi-line box that holds at most `maximo` characters as they take on disk (a line break
// counts two, for CR LF), like the fixed-width fields behind it. The limit stops what is typed,
// pasted, dropped or inserted; text that was loaded is shown whole, never cut.
class TextoLimitado : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextoLimitado(int maximo, QWidget *padre = nullptr);
    int Maximo() const { return maximo_; }

    // Puts `texto` in place of the selection, as typing would; false (and a beep) when the box
    // would pass its limit. Characters the Test files cannot hold are left out.
    bool Insertar(const QString &texto);

signals:
    // Characters the Test files cannot hold were taken out of what was typed or pasted.
    void CaracteresQuitados();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void insertFromMimeData(const QMimeData *origen) override;

private:
    // What `texto` becomes in the box: line ends as '\n', characters outside Windows-1252 out.
    QString Admisible(const QString &texto, bool *quitados) const;
    bool Cabe(const QString &nuevo) const;

    int maximo_;
};
