#pragma once

#include "frmimppre.h"

#include <functional>
#include <memory>

// Makes the question selection dialog for a Test, dressed like the main window's question box.
using CrearSeleccion = std::function<std::unique_ptr<FrmImpPre>(const QString &test, bool exportar)>;
