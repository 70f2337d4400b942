#pragma once

#include <QString>

class Dialogos;
class QSettings;
class QWidget;
struct FalloCopia;
struct Variables;

// The backup commands of the Tools menu: both backups, restoring a Test, importing a backup
// from any folder, and choosing the backup folder.
class OrdenesCopias {
public:
    OrdenesCopias(Variables &v, Dialogos &dialogos, QSettings &almacen, QWidget *ventana);

    void MenCopTot(); // every Test, asking before each backup it would replace
    void MenCopPar(); // one Test, chosen
    void MenRes();    // a Test from its backup in the backup folder
    void MenConv();   // a Test from a backup anywhere
    void MenCarBac(); // another backup folder

private:
    // Writes the backup of `test`, answering each failure; false when the backup must end.
    // `carpeta` changes when the user chooses another folder on the way.
    bool EscribirCopia(const QString &test, QString &carpeta, bool completa, QWidget *padre);
    // Rebuilds `test` from the backup at `ruta`; true when the Test holds the backup.
    bool Restaurar(const QString &ruta, QString test, bool conversion);
    void AvisarCarpetaFalta(const QString &carpeta, QWidget *padre);

    Variables &v_;
    Dialogos &dialogos_;
    QSettings &almacen_;
    QWidget *ventana_;
};
