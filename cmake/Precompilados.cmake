# Qt's headers are most of each file's compile time: the libraries and the tests parse the
# common ones once per target family instead of once per file.
option(SABELOTIN_PCH "Precompile the common Qt headers" ON)

set(sabelotin_pch_core <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QString> <QStringList> <algorithm> <functional> <optional> <vector>)
set(sabelotin_pch_ui ${sabelotin_pch_core} <QAction> <QApplication> <QDialog> <QDialogButtonBox>
    <QGroupBox> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QPushButton>
    <QVBoxLayout> <QWidget>)

# sabelotin_precompilar(TARGET core|ui)
function(sabelotin_precompilar destino familia)
  if(NOT SABELOTIN_PCH)
    return()
  endif()
  target_precompile_headers(${destino} PRIVATE ${sabelotin_pch_${familia}})
endfunction()
