#pragma once
// The systems window: one linear system held as an augmented matrix of
// expression texts in the table StringGrid1, NEcuaciones rows by NColumnas
// columns, of which the first NVariables hold coefficients and the rest
// right-hand sides (" b", " b1", ...). Its buttons reduce the system, show
// the determinant of the coefficient block and append an identity block; its
// menu "&Archivos" clears, reads and writes systems and exports a block of
// columns as a matrix file (through TBloqueForm).
//
// Use from the main window (the commands that generate a system):
//   - set NEcuaciones, NVariables, NColumnas and the texts of the size edits
//     MFilas, MVariables, MColumnas;
//   - write the cells with StringGrid1.SetCells(c, r, texto) (texts outside
//     the table's present extent are kept) and move its current cell with
//     StringGrid1.SetCol / SetRow;
//   - run MFilasExit (the size update) and FormActivate (show the window).
// E1Click of the main window only calls FormActivate; the main window's
// activation hides this window with Cerrar().
//
// Every event that changes the table, the counts and size edits, the matrix
// A or the decimals is a step of the window's own history (Historia):
// Deshacer1Click and Rehacer1Click put back the state before or after it.
// The main window's generating commands mark their writing as one step of
// this history (a HistorialBase::Evento on Historia()).
//
// Every handler is a public method with the handler's name; the constructor
// wires the controls' events to them and runs FormCreate. Failures that the
// window anticipates are boxes shown through the Plataforma; a size edit
// that holds no integer throws ErrorConversion (controls/Errores.h) for the
// view to report.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/Casilla.h"
#include "controls/Edicion.h"
#include "controls/EdicionNumerica.h"
#include "controls/Historial.h"
#include "controls/LecturaTabla.h"
#include "controls/ListaDesplegable.h"
#include "controls/ListaLineas.h"
#include "controls/TablaCeldas.h"
#include "controls/Ventana.h"
#include "exact/Discusion.h"
#include "exact/Racional.h"
#include "kernels/LecturaSistema.h"
#include "kernels/Pasos.h"
#include "numeric/Extended.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"
#include "systems/CramerSistema.h"
#include "systems/Geometria.h"
#include "systems/ReduccionSistema.h"
#include "systems/TPasosForm.h"

namespace tessaru {

class TBloqueForm;
class TDeterminanteForm;

// What a step of the systems window can change, and undo puts back.
struct EstadoSistema {
  TablaCeldas::Textos textos;    // headers and hidden texts included
  int32_t filas = 0;             // RowCount
  int32_t columnas = 0;          // ColCount
  std::array<Texto, 3> tamanos;  // MFilas, MVariables, MColumnas
  int32_t ecuaciones = 0;
  int32_t variables = 0;
  int32_t columnasSistema = 0;
  TMatrices a;
  bool ajusteDecimal = false;
  int32_t decimales = 0;
  // What the last reduction read from A (derived from A, so not compared),
  // and what the reading line shows.
  std::optional<TLecturaSistema> lectura;
  int32_t bloqueIdentidad = -1;
  bool izquierdaIdentidad = false;
  Texto textoLectura;
  // The exact reduction the table shows (null for an 80-bit one), and what
  // the reading line adds about how it was computed.
  std::shared_ptr<const ReduccionExacta> exacta;
  std::optional<PosicionSistema> noRacional;
  bool aproximado = false;
  bool demasiadoGrande = false;
  // The result of «Cramer» the reading line shows, or null.
  std::shared_ptr<const ResultadoCramer> cramer;
  // The discussion by a parameter the reading line shows, or null.
  std::shared_ptr<const TDiscusion> discusion;
  // Values compared bit for bit (a not-a-number equals itself).
  bool operator==(const EstadoSistema& otro) const;
};

// Whether a writer may go on with the file `ruta`: yes when it does not
// exist, otherwise the user is asked "El archivo <name> ya existe, lo quiere
// reemplazar? " and only Yes lets the writer go on.
bool PuedeReemplazar(Plataforma& plataforma, const RutaArchivo& ruta);

class TSistemaForm : public Ventana {
 public:
  // At most 10 equations; the column limit keeps a file header or a size
  // edit from asking for millions of columns (10 equations with identity
  // blocks appended stay far below it).
  static constexpr int32_t kMaxEcuaciones = 10;
  static constexpr int32_t kMaxColumnas = 1000;
  // The filter lists of the file dialogs (the block export saves with the
  // same list).
  static constexpr const char16_t* kFiltroGuardar =
      u"Archivo de Datos (*.dat)|*.dat|Archivo de Datos (*.txt)|*.txt|";
  static constexpr const char16_t* kFiltroAbrir =
      u"Archivo de Texto (*.dat)|*.dat|Archivo de Texto (*.txt)|*.txt|"
      u"Todos los archivo (*.*)|*.*|";

  // The dialogs are created before this window (start-up order); this window
  // links itself to both.
  TSistemaForm(Plataforma& plataforma, TDeterminanteForm& determinante, TBloqueForm& bloque);

  // --- Controls ---
  Edicion MFilas{u"MFilas"};                 // "Número de Ecuaciones"
  Edicion MVariables{u"MVariables"};         // "Número de Variables"
  Edicion MColumnas{u"MColumnas"};           // "Total de Columnas"
  Edicion Editor{u"Editor"};                 // the data editor
  ListaDesplegable ComboBox1{u"ComboBox1"};  // the function list
  TablaCeldas StringGrid1{u"StringGrid1", 5, 6};
  EdicionNumerica Decimal{u"Decimal", 0, 16};  // "Decimales"
  // The reading line below the table: what the last reduction says (ranks,
  // solution). Read-only; empty while the table does not show a reduction.
  Edicion Lectura{u"Lectura"};
  // The steps window of "&Pasos".
  TPasosForm Pasos;
  Casilla Fracciones{u"Fracciones"};  // the fraction view, off at start

  // --- State ---
  // True while the data cells show A as the last reduction rendered it; a
  // change of decimals or of the fraction view then renders A again.
  bool AjusteDecimal = false;
  bool ErrorD = false;  // whether the last reading found a cell without a value
  int32_t AColx = 1;    // the cell the data editor edits
  int32_t ARowy = 1;
  Extended Det = 0.0L;  // the last determinant
  // The last determinant's exact value, when it was computed exactly.
  std::optional<Racional> DetExacto;
  TMatrices A;          // NEcuaciones x NColumnas values of the system
  ListaLineas Salida;   // lines being written (also by the block dialog)
  ListaLineas Entrada;  // lines being read
  int32_t NEcuaciones = 4;
  int32_t NVariables = 4;
  int32_t NColumnas = 5;
  // The file name last chosen in the open dialog; proposed by the save dialog.
  RutaArchivo ArchivoAbierto;
  // The window's rectangle, kept up to date by the view.
  Geometria Rect{0, 0, 559, 208};
  // The steps of the last reduction and its name ("Escalonada" or
  // "Escalonada Reducida"; empty before the first one).
  TRegistroPasos RegistroPasos;
  Texto ReduccionRegistrada;

  // --- Window ---
  void FormCreate();
  // Makes the window visible.
  void FormActivate();

  // --- Sizes and editing ---
  // The size update, run when the focus leaves MFilas, MVariables or
  // MColumnas, and by the commands that change the system's size.
  void MFilasExit();
  // Ctrl+V of a range from the table's current cell, one step named
  // "pegar 3x3 en el sistema": the system grows to take the whole range (its
  // size edits with it) up to 10 equations and 1000 columns; a range beyond
  // that pastes nothing and says how large it is. Decimal commas of a
  // spreadsheet become points (CambiarComasDecimales).
  void PegarRango(const Texto& texto);
  void MFilasClick();
  void MVariablesClick();
  void MColumnasClick();
  void StringGrid1SelectCell(int32_t c, int32_t r, bool& permitir);
  void StringGrid1SetEditText(int32_t c, int32_t r, const Texto& texto);
  void StringGrid1DblClick();
  void EditorChange();
  void EditorDblClick();
  void ComboBox1Click();
  // Tab, Shift+Tab, Enter or Shift+Enter in the data editor: the table's
  // current cell moves on (TablaCeldas::UsuarioAvanza) through the same
  // selection event as a user's move, and the editor follows it.
  void EditorAvanza(int32_t dc, int32_t dr);

  // --- Operations ---
  void MatrizEscalonadaClick();
  void EscalonReducidaClick();
  void DeterClick();
  void btnAgregaInClick();
  void DecimalChange();
  // "&Pasos": the steps of the last reduction in the steps window.
  void btnPasosClick();
  // "&Exportar solución…": the steps of the last reduction, the data and the
  // reading written as a document (TPasosForm::ExportarSolucionClick).
  void ExportarSolucionClick();
  // "&Imprimir solución…": the same, printed (TPasosForm::ImprimirSolucionClick).
  void ImprimirSolucionClick();
  // The same solution, as the steps window holds it after showing the last reduction.
  SolucionEscrita SolucionActual();
  void FraccionesClick();
  // «Cramer»: Cramer's rule on the square system with one right-hand side,
  // in the arithmetic of the reductions; the unknowns on the reading line and
  // the determinants in «Pasos». A system it does not apply to gets a box
  // that says why.
  void CramerClick();
  // The result the reading line shows, or null.
  const ResultadoCramer* CramerActual() const { return cramer_.get(); }
  // "Di&scutir": the system discussed by its parameter (cells that are
  // polynomials in one letter a, b, k, m or t, exact/Parametro.h): the
  // reading line gives one line per case, «Pasos» the fraction-free
  // elimination over the polynomials. The table keeps its texts. A cell that
  // is not such a polynomial gets the box "Error en dato [r,c]" with the
  // reason; a system without a parameter the information box kSinParametro.
  void btnDiscutirClick();
  // The last discussion, while the reading line shows it.
  const TDiscusion* DiscusionActual() const { return discusion_.get(); }

  // --- History ---
  HistorialBase& Historia() { return historial_; }
  // The window's state as a step keeps it.
  EstadoSistema Captura() const;
  // "&Deshacer" and "&Rehacer" (Ctrl+Z; Ctrl+Y or Ctrl+Shift+Z).
  void Deshacer1Click();
  void Rehacer1Click();

  // --- Files ---
  void Nuevo1Click();
  void AbrirClick();
  // "&Abrir" of a file already chosen (given on the command line, or a
  // recent file): read as the dialog's choice is, the window then shown.
  void AbrirArchivo(const RutaArchivo& ruta);
  void GuardarClick();
  void GuardarBloque1Click();

  // The lines of the system file that "&Guardar" writes: the header
  // -R;C;V;D;*SisLin** and then the R x C cell texts row by row.
  std::vector<Texto> LineasSistema() const;
  // The window's number form: its decimals and its fraction view.
  FormaNumero Forma() const;
  // The display text of x in the window's number form.
  Texto TextoNumero(Extended x) const;
  // What the last reduction says, when the table shows it.
  const std::optional<TLecturaSistema>& LecturaActual() const { return lectura_; }

  // --- Exact arithmetic ---
  // With «Fracciones» on and every cell a command reads rational (the exact
  // value of its text, exact/Celda.h), the reductions and the determinant
  // compute in exact rationals; the check box later changes only how the
  // values held are shown. With a cell that is not rational they compute in
  // 80 bits and say which cell; with «Fracciones» off they compute in 80
  // bits and, when every cell is rational, compare with the exact result and
  // say when the one shown is only approximate.
  //
  // The exact reduction the table shows, or null.
  const ReduccionExacta* ReduccionExactaActual() const { return exacta_.get(); }
  // The exact reduction whose steps "&Pasos" shows, or null.
  const ReduccionExacta* PasosExactos() const { return pasosExactos_.get(); }
  // Of the last command: the first cell read that is not rational (with
  // «Fracciones» on), and whether its 80-bit result is only approximate
  // (with «Fracciones» off).
  const std::optional<PosicionSistema>& CeldaNoRacional() const { return noRacional_; }
  bool ResultadoAproximado() const { return aproximado_; }
  // With «Fracciones» on, whether the cells were too large (millions of
  // bits) for exact arithmetic, so that the 80-bit road was taken.
  bool DemasiadoGrande() const { return demasiadoGrande_; }
  // What the reading line and the determinant dialog add about it: empty,
  // "dato [r,c] no es un número racional: resultado aproximado" or the
  // advice that «Fracciones» gives the exact result.
  Texto NotaDeCalculo() const;
  // The display text of an exact value in the window's number form.
  Texto TextoNumero(const Racional& q) const;
  // The tooltip of data cell (c, r) (from 1): the full fraction of the exact
  // value it shows, or empty when it shows no exact value.
  Texto TextoCompleto(int32_t c, int32_t r) const;

 private:
  void RotularSistema();
  // The data editor shows the present text of its cell, whatever wrote it
  // (a reduction, a file, a paste, an in-place edit).
  void SeguirCeldaDelEditor(int32_t c, int32_t r);
  void AjustarSistema();
  // The size update and how it ended.
  enum class Tamano { Ajustado, DemasiadasEcuaciones, DemasiadasColumnas };
  Tamano ActualizarTamano();
  void RestaurarEdicionesDeTamano(int32_t ecuaciones, int32_t variables, int32_t columnas);
  // The system's cells read for an operation: the values of NEcuaciones x
  // NColumnas cells, or the first cell of the table's extent that has none.
  LecturaTabla LeerSistemaDeTabla() const;
  // The box for a cell without a value; that cell becomes the current one.
  void MarcarDatoErroneo(const CeldaErronea& celda);
  void MostrarSistema();
  void SeleccionarEdicion(Edicion& edicion);
  // The table stops showing a reduction: no re-rendering of A, no reading.
  void DejarDeMostrarReduccion();
  // Steps shared by both reductions.
  void Reducir(bool reducida);
  // Makes a reduction's result the window's: A, its steps and its reading,
  // shown in the present number form.
  void PonerResultado(ResultadoSistema r);
  // Writes the reading line and, when it is open, the steps window, with the
  // present number form.
  void MostrarLectura();
  void MostrarPasos();
  void MostrarEnForma();
  // The reading shared by the reductions and the determinant: the cells'
  // values, with the table brought to the counts; nullopt, after the box,
  // when a cell has none.
  std::optional<TMatrices> PrepararMatriz();
  // The exact values of the cells read (NEcuaciones x NColumnas), or the
  // first cell, row by row, that is not rational.
  struct LecturaExacta {
    std::optional<TMatricesRacionales> valores;
    std::optional<PosicionSistema> noRacional;
  };
  LecturaExacta LeerExactos() const;
  // Whether the command computes exactly: «Fracciones» on, every cell
  // rational and their size within reach (DemasiadoGrande() otherwise).
  bool AlAlcanceExacto(const LecturaExacta& exactos);
  // Whether the exact result an 80-bit one is compared with is cheap enough.
  static bool Comparable(const LecturaExacta& exactos);
  // An error box; when the command's 80-bit result was only approximate,
  // the advice follows it on the reading line, as the command line writes it
  // after the box's line.
  void MostrarErrorConAviso(const Texto& caja);
  // The 80-bit Cramer, compared with the exact one when the cells allow.
  ResultadoCramer CramerAproximado(const TMatrices& valores, const LecturaExacta& exactos);
  // The 80-bit reduction, with the exact one beside it when the cells allow.
  ResultadoSistema ReducirAproximado(TMatrices valores, bool reducida, int32_t anterior,
                                     const LecturaExacta& exactos);
  // The reading part of "&Abrir" once a file was chosen.
  void LeerArchivo(const RutaArchivo& ruta);
  // LeerArchivo of the chosen file, which becomes the one proposed next.
  void LeerElegido(const RutaArchivo& ruta);
  void CargarSistema(int32_t ecuaciones, int32_t columnas, int32_t variables, int32_t decimales);
  void LlenarDesdeEntrada();

  // History: one step per event that changed something.
  HistorialBase::Evento Paso(Texto nombre);
  HistorialBase::Evento PasoDeEdicion(int32_t c, int32_t r);
  void Restaurar(const EstadoSistema& e);

  TDeterminanteForm& determinante_;
  TBloqueForm& bloque_;
  std::optional<TLecturaSistema> lectura_;
  // While a state of the history is put back, the data editor follows the cells without
  // writing its own text into them.
  bool restaurando_ = false;
  // Of the last reduction: the identity block's first column (or -1), and
  // whether the coefficient block became the identity.
  int32_t bloqueIdentidad_ = -1;
  bool izquierdaIdentidad_ = false;
  std::shared_ptr<const ReduccionExacta> exacta_;
  std::shared_ptr<const ReduccionExacta> pasosExactos_;
  std::optional<PosicionSistema> noRacional_;
  bool aproximado_ = false;
  bool demasiadoGrande_ = false;
  // «Cramer»: the result the reading line shows, and the one whose steps
  // «Pasos» shows (until the next reduction).
  std::shared_ptr<const ResultadoCramer> cramer_;
  std::shared_ptr<const ResultadoCramer> pasosCramer_;
  // The discussion the reading line shows, and the one whose steps «Pasos»
  // shows (until the next reduction).
  std::shared_ptr<const TDiscusion> discusion_;
  std::shared_ptr<const TDiscusion> pasosDiscusion_;
  void MostrarPasosDiscusion();
  Historial<EstadoSistema> historial_{[this] { return Captura(); },
                                      [this](const EstadoSistema& e) { Restaurar(e); }};
};

}  // namespace tessaru
