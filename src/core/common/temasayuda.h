/*
 * Fixes the help context number of every window topic, and pairs each number with a Spanish note
 * on the window or command it covers. Windows name their topic through these constants.
 * kTemasDeVentanas lists each of the 29 constants exactly once, in the same increasing order as
 * the namespace.
 */
#pragma once

// Topics of the help file "Sabeloti.HLP" by context number: a window's help button and F1
// open the topic of its window. The help file has a topic for every number here, and every
// topic it has is one of these.
namespace Tema {
// These values are the help file's own context numbers. A changed value opens a different topic,
// or none.
inline constexpr int VentanaPrincipal = 1;
inline constexpr int Apariencia = 2;
inline constexpr int CopiasSeguridad = 15;
// Copying and moving questions share one window but have separate topics, CopiarPreguntas and
// MoverPreguntas.
inline constexpr int CopiarPreguntas = 16;
inline constexpr int ContrasenaExaminador = 26;
inline constexpr int CambiarContrasena = 27;
inline constexpr int ExportarDocumentos = 28;
inline constexpr int AjustarImpresion = 42;
inline constexpr int BuscarReemplazar = 43;
inline constexpr int Imprimir = 45;
inline constexpr int Practicar = 110;
// Practising and editing in the main window each have their own topic, apart from the window's
// general one.
inline constexpr int Editar = 119;
inline constexpr int GenerarFalsas = 397;
inline constexpr int CalculadoraIva = 415;
inline constexpr int MoverPreguntas = 810;
inline constexpr int ConfigurarExamen = 811;
inline constexpr int RealizarExamen = 821;
inline constexpr int Macros = 881;
inline constexpr int Ortografia = 900;
inline constexpr int Agenda = 902;
inline constexpr int BuscarAgenda = 910;
inline constexpr int Calendario = 950;
inline constexpr int Esquemas = 951;
inline constexpr int ImportarMoodle = 960;
inline constexpr int ExportarMoodle = 961;
inline constexpr int PanelEstudio = 962;
inline constexpr int Teclas = 963;
inline constexpr int ModelosExamen = 964;
inline constexpr int BuscarEsquema = 978;
} // namespace Tema

// Every topic, with the window or command it describes.
struct TemaDeVentana {
    // The context number, always one of the Tema values.
    int contexto;
    // A note for people reading the table. It names forms as the program calls them, and nothing
    // here looks it up.
    const char *describe;
};
// Adding a topic means adding both a Tema constant and an entry here, keeping the increasing
// order.
inline constexpr TemaDeVentana kTemasDeVentanas[] = {
    {Tema::VentanaPrincipal, "FrmPr"},
    {Tema::Apariencia, "menú Opciones: colores, letras, sonido"},
    {Tema::CopiasSeguridad, "FrmCopTot y las copias del menú Herramientas"},
    {Tema::CopiarPreguntas, "FrmMovPre al copiar"},
    {Tema::ContrasenaExaminador, "FrmExador"},
    {Tema::CambiarContrasena, "FrmModCon"},
    {Tema::ExportarDocumentos, "exportar a DOC, frmConEsq"},
    {Tema::AjustarImpresion, "frmAju"},
    {Tema::BuscarReemplazar, "FrmReem"},
    {Tema::Imprimir, "impresión y frmAju"},
    {Tema::Practicar, "FrmPr al practicar"},
    {Tema::Editar, "FrmPr al editar"},
    {Tema::GenerarFalsas, "Generar respuestas falsas"},
    {Tema::CalculadoraIva, "FrmIva"},
    {Tema::MoverPreguntas, "FrmMovPre al mover"},
    {Tema::ConfigurarExamen, "FrmOpcExa"},
    {Tema::RealizarExamen, "FrmExa"},
    {Tema::Macros, "FrmMac"},
    {Tema::Ortografia, "FrmAgrPal"},
    {Tema::Agenda, "FrmMiBas, FrmRejAge"},
    {Tema::BuscarAgenda, "FrmBusAge"},
    {Tema::Calendario, "FrmCalend"},
    {Tema::Esquemas, "frmMain"},
    {Tema::ImportarMoodle, "FrmImpMoodle"},
    {Tema::ExportarMoodle, "exportar a Moodle (menú Herramientas)"},
    {Tema::PanelEstudio, "panel de estudio de FrmPr"},
    {Tema::Teclas, "teclas del programa y Atajos de teclado habituales (menú Opciones)"},
    {Tema::ModelosExamen, "modelos de examen, FrmAnular y FrmRegExa (menú Examen)"},
    {Tema::BuscarEsquema, "FrmBusEsq"},
};
