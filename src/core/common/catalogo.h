/*
 * Declares the lookup of program texts by number, two helpers that turn a number into a menu
 * caption, one built-in product name, and the named numbers the rest of the program passes to
 * these functions. CargarTexto takes a number and returns its text; ExisteTexto and
 * NumerosDelCatalogo let a caller test a number or list all of them. The constants below run in
 * ascending order from 511 to 816 in headed blocks, and each has a number no other constant
 * shares, so a new text must take a number not already held here. NombreProducto is the one text
 * in this header that does not go through a number.
 */
#pragma once

#include <QList>
#include <QString>

// The numbered catalogue of every text the program shows. Every number asked for exists.
QString CargarTexto(int numero);
// For a caller holding a number that may have no text: checking here first keeps to the rule above
// that every number handed to CargarTexto exists.
bool ExisteTexto(int numero);
// The constants in this header start at 511, so lower catalogue numbers, such as the 33 that
// MotivoError in errores.cpp loads, have no name here.
QList<int> NumerosDelCatalogo();

// Caption forms used by the menus: "text..." and "&text" / "&text...".
QString Elipsis(int numero);
// puntos picks the form with the trailing dots; in a Qt caption the '&' marks the letter used as
// the access key.
QString ConAcceso(int numero, bool puntos);

// Built-in texts that the catalogue does not hold.
inline QString NombreProducto() { return QStringLiteral("Sabelotín Test y Vovurizi"); }
// The named numbers start here at 511 and run without a gap or a heading up to 546.
constexpr int TextoSistema = 511;   // "Para Linux", shown in the About box
constexpr int TextoCaracteresQuitados = 512;
constexpr int TextoSalirSinGuardar = 513;
constexpr int TextoCifrasEjecucion = 514;
constexpr int TextoDeTotal = 515;
constexpr int TextoAjustesNoGuardados = 516;
constexpr int TextoNoEsPrograma = 517;
constexpr int TextoCarpetaCopias = 518;
constexpr int TextoAbrirCopia = 519;
constexpr int TextoComoImprimir = 520;
constexpr int TextoSinImpresora = 521;
constexpr int TextoVistaPrevia = 522;
constexpr int TextoImprimirPdf = 523;
constexpr int TextoFiltroPdf = 524;
constexpr int TextoErrorImpresora = 525;
constexpr int TextoDocumentoExportado = 526;
constexpr int TextoMenuCarpetaCopias = 527;
constexpr int TextoCambiarCarpeta = 528;
constexpr int TextoCopiandoTest = 529;
constexpr int TextoCopiaVacia = 530;
constexpr int TextoNoEsCopia = 531;
constexpr int TextoCopiaDanada = 532;
constexpr int TextoCopiaIncompleta = 533;
constexpr int TextoNadaCambiado = 534;
constexpr int TextoCamposRecortados = 535;
constexpr int TextoResultadosSinBorrar = 536;
constexpr int TextoFiltroCopias = 537;
constexpr int TextoReintentarCopia = 538;
constexpr int TextoCamposLargosSinCambiar = 539;
constexpr int TextoReemplazoLargo = 540;
constexpr int TextoSinDiccionario = 541;
constexpr int TextoDiccionarioPersonal = 542;
constexpr int TextoFalsasGeneradas = 543;
constexpr int TextoFalsasInsuficientes = 544;
constexpr int TextoPreguntaCopiada = 545;
constexpr int TextoPreguntaMovida = 546;
// Outline editor (547-556).
constexpr int TextoEsquemaNoGuardado = 547;
// Only 547 to 550 are defined in this block; 551 to 556 have no constant in this header.
constexpr int TextoReemplazarArchivo = 548;
constexpr int TextoEsquemaNoExportado = 549;
constexpr int TextoEsquemaNoBorrado = 550;
// Agenda (557-566).
constexpr int TextoFichaNoGuardada = 557;
// The agenda block uses every number of its heading, 557 to 566.
constexpr int TextoFichaNoBorrada = 558;
constexpr int TextoCaracteresAgenda = 559;
constexpr int TextoMenuExportarVCard = 560;
constexpr int TextoMenuImportarVCard = 561;
constexpr int TextoFiltroVCard = 562;
constexpr int TextoVCardExportado = 563;
constexpr int TextoVCardImportado = 564;
constexpr int TextoVCardRecortado = 565;
constexpr int TextoNoEsVCard = 566;
// Calendar, diary and VAT calculator (567-576).
constexpr int TextoNotaNoGuardada = 567;
// Only 567 to 569 are named in this block; the next constant, TextoVCardSinDatos, takes the agenda
// up again at 577.
constexpr int TextoCantidadNoValida = 568;
constexpr int TextoDiaConNota = 569;
// Agenda, continued (577-579).
constexpr int TextoVCardSinDatos = 577;
// Moodle interchange (580-609).
constexpr int TextoMenuExportarMoodle = 580;
// The Moodle block fills 580 to 609 without a gap.
constexpr int TextoMenuImportarMoodle = 581;
constexpr int TextoFiltroExportarMoodle = 582;
constexpr int TextoFiltroImportarMoodle = 583;
constexpr int TextoMoodleExportado = 584;
constexpr int TextoMoodleNoExportadas = 585;
constexpr int TextoAikenSinExplicaciones = 586;
constexpr int TextoNadaQueExportarMoodle = 587;
constexpr int TextoNoEsArchivoPreguntas = 588;
constexpr int TextoNoEsUtf8 = 589;
constexpr int TextoXmlNoValido = 590;
constexpr int TextoXmlConDtd = 591;
constexpr int TextoArchivoMoodle = 592;
constexpr int TextoExaminar = 593;
constexpr int TextoTestNuevoLlamado = 594;
constexpr int TextoAlFinalDeTest = 595;
constexpr int TextoCuentaImportacion = 596;
constexpr int TextoLineaImportacion = 597;
constexpr int TextoOmitidaNoMultiple = 598;
constexpr int TextoOmitidaCorrectas = 599;
constexpr int TextoOmitidaSinFalsas = 600;
constexpr int TextoOmitidaLarga = 601;
constexpr int TextoOmitidaCaracteres = 602;
constexpr int TextoOmitidaMalEscrita = 603;
constexpr int TextoOmitidaNoCabe = 604;
constexpr int TextoAvisoTresFalsas = 605;
constexpr int TextoAvisoFaltanFalsas = 606;
constexpr int TextoAvisoComentarios = 607;
constexpr int TextoAvisoComillas = 608;
constexpr int TextoMoodleImportado = 609;
// Study panel (610-629).
constexpr int TextoPanelEstudio = 610;
// Numbers 610 to 628 are used; 629, the last of the heading's range, has no constant.
constexpr int TextoDebiles = 611;
constexpr int TextoPanelPracticar = 612;
constexpr int TextoPanelContinuar = 613;
constexpr int TextoPanelRepasar = 614;
constexpr int TextoPanelDebiles = 615;
constexpr int TextoPanelEditar = 616;
constexpr int TextoPanelEstadistica = 617;
constexpr int TextoSinDebiles = 618;
constexpr int TextoPracticarDebiles = 619;
constexpr int TextoUltimoResultado = 620;
constexpr int TextoPorPregunta = 621;
constexpr int TextoNumeroPregunta = 622;
constexpr int TextoVeces = 623;
constexpr int TextoUltimoFallo = 624;
constexpr int TextoPreguntasDelTest = 625;
constexpr int TextoPestanaEjecuciones = 626;
constexpr int TextoColumnaPregunta = 627;
constexpr int TextoSinRespuestasPorPregunta = 628;
// Program start and command line (630-644).
constexpr int TextoUsoOrdenes = 630;
// Numbers 630 to 643 follow here without a gap; 644 has no constant.
constexpr int TextoDescripcionOrdenes = 631;
constexpr int TextoOpcionesOrdenes = 632;
constexpr int TextoOpcionAyuda = 633;
constexpr int TextoOpcionVersion = 634;
constexpr int TextoOpcionCarpeta = 635;
constexpr int TextoOpcionDesconocida = 636;
constexpr int TextoFaltaCarpeta = 637;
constexpr int TextoArgumentoNoPrevisto = 638;
constexpr int TextoVeaAyudaOrdenes = 639;
constexpr int TextoCarpetaDatosInutil = 640;
constexpr int TextoCarpetaNoCreada = 641;
constexpr int TextoCarpetaEsArchivo = 642;
constexpr int TextoCarpetaSoloLectura = 643;
// The numbers jump to 650 and run to 659 under the same heading; 644 to 649 have no constant.
constexpr int TextoNombreCopiaNoValido = 650;
constexpr int TextoCarpetaEnUso = 651;
constexpr int TextoPrimeraClave = 652;
constexpr int TextoCopiaCompletaHecha = 653;
constexpr int TextoCopiaHecha = 654;
constexpr int TextoTestRestaurado = 655;
constexpr int TextoTerminarExamen = 656;
constexpr int TextoTerminarExamenUna = 657;
constexpr int TextoPanelExamen = 658;
constexpr int TextoPanelSoloExamen = 659;
// Agenda, vCard import limits (760-763).
constexpr int TextoVCardDemasiadoGrande = 760;
constexpr int TextoVCardDemasiadas = 761;
constexpr int TextoVCardIlegible = 762;
constexpr int TextoLeyendoVCard = 763;
// 764 comes straight after the vCard numbers under their heading; its name matches the
// AtajosHabituales setting that configuracion.cpp reads.
constexpr int TextoMenuAtajosHabituales = 764;
// Register of exams (765-777).
constexpr int TextoMenuRegistroExamenes = 765;
// The register block uses 765 to 777 with no gap.
constexpr int TextoRegistroExamenes = 766;
constexpr int TextoFiltroAlumno = 767;
constexpr int TextoFiltroDesde = 768;
constexpr int TextoFiltroHasta = 769;
constexpr int TextoExamenesMostrados = 770;
constexpr int TextoRegistroVacio = 771;
constexpr int TextoRegistroDanado = 772;
constexpr int TextoExportarCsv = 773;
constexpr int TextoRegistroExportado = 774;
constexpr int TextoFiltroCsv = 775;
constexpr int TextoColumnasRegistro = 776;
constexpr int TextoCerrar = 777;
// Exam models (778-799).
constexpr int TextoModeloExamen = 778;
// The exam model block uses 778 to 799 with no gap.
constexpr int TextoGuardarModelo = 779;
constexpr int TextoEliminarModelo = 780;
constexpr int TextoReglasModelo = 781;
constexpr int TextoReservas = 782;
constexpr int TextoEscalaNota = 783;
constexpr int TextoEscalas = 784;
constexpr int TextoMatricula = 785;
constexpr int TextoFallosApto = 786;
constexpr int TextoPedirNombre = 787;
constexpr int TextoReglaOposiciones = 788;
constexpr int TextoTituloGuardarModelo = 789;
constexpr int TextoNombreModelo = 790;
constexpr int TextoReemplazarModelo = 791;
constexpr int TextoEliminarModeloPregunta = 792;
constexpr int TextoModeloSinNombre = 793;
constexpr int TextoModeloNombreLargo = 794;
constexpr int TextoModeloNombreControles = 795;
constexpr int TextoModeloNombreDelPrograma = 796;
constexpr int TextoModelosDemasiados = 797;
constexpr int TextoModelosDanado = 798;
constexpr int TextoModeloImposible = 799;
// The mark of an exam, its reserves and annulled questions (800-815).
constexpr int TextoLineaNota = 800;
// 800 to 815 follow with no gap.
constexpr int TextoLineaCalificacion = 801;
constexpr int TextoLineaPuntosModelo = 802;
constexpr int TextoLineaAnuladas = 803;
constexpr int TextoLineaAlumno = 804;
constexpr int TextoReservaDe = 805;
constexpr int TextoNombreAlumno = 806;
constexpr int TextoNombreAlumnoNoValido = 807;
constexpr int TextoExamenNoAnotado = 808;
constexpr int TextoMenuAnularPreguntas = 809;
constexpr int TextoAnularPreguntas = 810;
constexpr int TextoNadaQueAnular = 811;
constexpr int TextoExplicacionAnular = 812;
constexpr int TextoEstadosPregunta = 813;
constexpr int TextoExamenCorregidoDeNuevo = 814;
constexpr int TextoFilaRegistroPerdida = 815;
// 816 follows the heading's range and is the highest number in this header, so a new constant
// takes a number above it or one from the gaps noted above.
constexpr int TextoRegistroDanadoNoSeEscribe = 816;
