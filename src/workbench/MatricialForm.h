#pragma once
// TMatricialForm: the main window's logic. Tables A and B hold the operands,
// C the result; the size edits, the data editor, the function list, the
// numbers t and k, the decimals and the operation box sit around them.
//
// The constructor builds the controls, wires each control's events to the
// handler of the same name below, and runs FormCreate, so a new window is in
// its start-up state. A view (or a test) then acts on the controls through
// their Usuario* entry points, or calls the handlers directly.
//
// Expected failures are boxes shown through the Plataforma. A failure that
// no command anticipates throws an ErrorInesperado (controls/Errores.h),
// which the view or the command-line tool reports.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "controls/Casilla.h"
#include "controls/Edicion.h"
#include "controls/EdicionNumerica.h"
#include "controls/ListaDesplegable.h"
#include "controls/ListaLineas.h"
#include "controls/TablaCeldas.h"
#include "controls/Ventana.h"
#include "kernels/Pasos.h"
#include "numeric/Extended.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"
#include "systems/TPasosForm.h"
#include "workbench/SeparadorProceso.h"

namespace tessaru {

class TSistemaForm;

class TMatricialForm : public Ventana {
 public:
  // separador: the desktop's decimal-separator setting, saved in
  // SeparadorDecimal at start-up and forced to "."; null keeps a private
  // in-memory setting (the command-line tool and tests).
  explicit TMatricialForm(Plataforma& plataforma, SeparadorProceso* separador = nullptr);
  TMatricialForm(const TMatricialForm&) = delete;
  TMatricialForm& operator=(const TMatricialForm&) = delete;

  // The systems window: shown by E1Click, hidden by FormActivate, and the
  // target of the commands that generate a system. May be null (the main
  // window alone): nothing is shown or hidden then, and the four generating
  // commands do nothing at all.
  void SetVentanaSistemas(TSistemaForm* sistemas) { sistemas_ = sistemas; }
  TSistemaForm* VentanaSistemas() const { return sistemas_; }

  // --- Controls ---
  TablaCeldas A{u"A", 5, 4};
  TablaCeldas B{u"B", 5, 4};
  TablaCeldas C{u"C", 5, 4};
  Edicion AFilas{u"AFilas"};
  Edicion AColumnas{u"AColumnas"};
  Edicion BFilas{u"BFilas"};
  Edicion BColumnas{u"BColumnas"};
  Edicion CFilas{u"CFilas"};
  Edicion CColumnas{u"CColumnas"};
  Edicion Editor{u"Editor"};
  ListaDesplegable ComboBox2{u"ComboBox2"};
  EdicionNumerica Exponente{u"Exponente", 0, 50};
  Edicion btnNumt{u"btnNumt"};
  ListaDesplegable ComboBox3{u"ComboBox3"};
  EdicionNumerica Decimal{u"Decimal", 0, 16};
  Casilla Fracciones{u"Fracciones"};  // the fraction view, off at start

  // --- State ---
  int32_t AColx = 1;                 // column of the cell last selected in A or B
  int32_t ARowy = 1;                 // its row
  int32_t Seleccion = 0;             // edit target: 0 none, 1 A, 2 B, 3 the t edit
  TMatrices D;                       // work matrix of the determinant
  ListaLineas Salida;                // lines of a file being written; empty between uses
  ListaLineas Entrada;               // lines of a file being read; empty between uses
  char16_t SeparadorDecimal = u'.';  // the desktop's separator before start-up
  bool ErrorD = false;               // the last ValidarTabla found a bad cell
  TMatrices Resultado;               // the numbers behind what C shows
  // The steps of the last inverse's reduction of [X | I], its operation text
  // ("Inversa(A)"; empty before the first one), and the window that lists
  // them ("Pasos de la inversa").
  TRegistroPasos RegistroInversa;
  Texto InversaRegistrada;
  TPasosForm PasosInversa{Plat(), u"Pasos de la inversa"};

  // --- Window and menu handlers ---
  void FormCreate();
  void FormActivate();
  void E1Click();
  // Puts the desktop's decimal separator back as it was before start-up; the
  // exit command runs it before the program ends.
  void RestaurarSeparadorDecimal();

  // --- Size edits ---
  void AFilasClick();
  void AColumnasClick();
  void BFilasClick();
  void BColumnasClick();
  void AFilasExit();
  void BFilasExit();

  // --- Tables ---
  void ASelectCell(int32_t ACol, int32_t ARow, bool& CanSelect);
  void BSelectCell(int32_t ACol, int32_t ARow, bool& CanSelect);
  void AClick();
  void BClick();
  void AExit();
  void BExit();
  void ASetEditText(int32_t ACol, int32_t ARow, const Texto& Value);
  void BSetEditText(int32_t ACol, int32_t ARow, const Texto& Value);
  // A key pressed in A, in B or in the window itself.
  void AKeyPress(char16_t& Key);
  void ADblClick();
  void BDblClick();
  void CDblClick();

  // --- Editing aids and parameters ---
  // The table whose cell the data editor writes: A while Seleccion is 1, B
  // while it is 2, otherwise none.
  TablaCeldas* TablaDelEditor();
  // Tab, Shift+Tab, Enter or Shift+Enter in the data editor: the cell
  // already holds the editor's text, so the table's current cell moves on
  // (TablaCeldas::UsuarioAvanza), raising the same selection events as a
  // user's move, and the editor follows it. Nothing when the editor writes
  // no table.
  void EditorAvanza(int32_t dc, int32_t dr);
  void EditorChange();
  void EditorDblClick();
  void ComboBox2Click();
  void btnNumtClick();
  void btnNumtChange();
  void btnNumtExit();
  void DecimalChange();
  // "Pasos de la &inversa": the steps of the last inverse in PasosInversa.
  void btnPasosInversaClick();
  // The fraction view turned on or off: C is written again from Resultado,
  // as a change of decimals does.
  void FraccionesClick();

  // --- Operation box and "&Aplicar" ---
  void btnAplicarClick();
  void ComboBox3Change();
  void ComboBox3Click();
  void ComboBox3KeyPress(char16_t& Key);

  // --- Commands (each reads the operation box's text) ---
  void bSumar();
  void bResta();
  void bMultiploEscalar();
  void bTraspuesta();
  void bAsignar();
  void bCero();
  void bBorra();
  void bIdentidad();
  void ProEscalar();
  void bProductoMatricial();
  void Vectorial();
  void bDeterminante();
  void bInversa();
  void bPotencia();

  // --- Characteristic polynomial, roots, and the system (λI - T)X = 0 ---
  void PolinomioCaracteristicodeA1Click();
  void PolinomioCaracteristicodeB1Click();
  void RaicesdePolinomioA1Click();
  void RaicesdePolinomioB1Click();
  void GenerardetA1Click();
  void GenerarelsistemadetBI01Click();
  // Writes the system (λI - TA)X = 0 of the square table TA into the systems
  // window: counts, size edits, cells and its current cell; the size update
  // is left to the caller. False (after the box "El máximo número de
  // ecuaciones es: 10") when TA has more rows than the systems window takes,
  // and when there is no systems window; nothing is changed then.
  bool SistemaCaracteristico(const TablaCeldas& TA);

  // --- Curve fitting ---
  void AjustePolinomialdeA1Click();
  void AjustePolinomialdeB1Click();
  void SistemaAjustePolinomialdeA1Click();
  void SistemaAjustePolinomialdeB1Click();
  // Writes the polynomial-fit system of the points of TA (x in column 1, y
  // in column 2) into the systems window, as SistemaCaracteristico does.
  bool SistemaPolinomial(const TablaCeldas& TA);
  void LneaMnimosCuadradosdeA1Click();
  void LneaMnimosCuadradosdeB1Click();

  // --- Matrix files ---
  void Guardar1Click();
  void Abrir1Click();
  // The lines a save of table "A", "B" or "C" writes: the header, then the
  // cells row by row. Shows an error box and gives nullopt when the table's
  // size edits do not hold usable counts. Saving and the command-line tool
  // both use it, so they cannot differ.
  std::optional<std::vector<Texto>> LineasDeMatriz(const Texto& nombre);

  // --- Table operations ---
  void LimpiarTabla(TablaCeldas& T);
  void ValidarTabla(TablaCeldas& T);
  // The box "Error en dato X[r,c]" for the cell (c, r) of T, which becomes
  // the current cell (and the data editor's); sets ErrorD.
  void MarcarDatoErroneo(TablaCeldas& T, int32_t c, int32_t r, uint8_t codigo);
  // Validates the operands in the order given and stops at the first bad
  // cell (false; ValidarTabla has shown its box). When every operand is
  // clean, blanks C and returns true.
  bool PrepararOperandos(std::initializer_list<TablaCeldas*> operandos);
  void RotularTabla(TablaCeldas& T);
  void IniciarTabla(TablaCeldas& T) { RotularTabla(T); }
  void CopiarAMatriz(const TablaCeldas& T, TMatrices& M);
  void CopyTablaAMatriz(TMatrices& M, const TablaCeldas& T, int32_t& Filas, int32_t& Columnas);
  // Returns false after the box "Error desconocido" (a value with no text).
  bool CopyMatrizATabla(TablaCeldas& T, const TMatrices& M, int32_t Filas, int32_t Columnas);
  void MostrarResultado();
  void SeleccionarEdicion(ControlTexto& E);
  // The four closing steps of most commands: C's size into its edits, C's
  // headers, and Resultado read back from C.
  void EpilogoResultado();

  // The decimals in use (the Decimal spin edit).
  uint8_t Decimales() const;
  // The window's number form: its decimals and its fraction view.
  FormaNumero Forma() const;
  // The text a computed value gets in a cell: its fraction with the fraction
  // view on, else the current decimals with an exponent the evaluator can
  // read back.
  Texto NumeroTexto(Extended x) const;

 private:
  void ConectarEventos();
  void ConectarTabla(TablaCeldas& T, void (TMatricialForm::*exit)(),
                     void (TMatricialForm::*dblClick)());
  void RedimensionarTabla(TablaCeldas& T, Edicion& filas, Edicion& columnas, char16_t por);
  void SeleccionarCelda(TablaCeldas& T, int32_t seleccion, int32_t c, int32_t r);
  // The data editor shows the present text of the cell it was loaded from,
  // whatever wrote that cell since (a paste, a command, an in-place edit).
  void SeguirCeldaDelEditor(const TablaCeldas& T, int32_t c, int32_t r);
  void BorrarCSiOperandoNombra(char16_t tabla);

  // Dispatch.
  bool EjecutarTextoDeMenu(const Texto& texto);

  // Private operations of the commands. Those that compute return false
  // when a value overflows (the box has been shown and C left blank).
  // The table named by the variant, once it is square and valid (C blanked);
  // nullptr after a box or when no variant matches.
  TablaCeldas* OperandoCuadrado(const Texto& varianteA, const Texto& varianteB);
  bool SumaTablas(TablaCeldas& X, TablaCeldas& Y);
  bool RestaTablas(TablaCeldas& X, TablaCeldas& Y);
  bool MultiploTabla(TablaCeldas& X, Extended t);
  // Fills C with X's size from the composed expression of every cell (c, r),
  // built from the cells (c, r) of the operands. A cell that is valid alone
  // but cannot stand in parentheses ("a=5") is reported as a bad cell of its
  // operand; any other failure as an overflow. False after either box.
  bool ComponerTabla(const TablaCeldas& X, std::initializer_list<TablaCeldas*> operandos,
                     const std::function<Texto(int32_t, int32_t)>& expresion);
  void TrasponerTabla(const TablaCeldas& X);
  void CopiarTabla(TablaCeldas& Dest, const TablaCeldas& Src);
  void CerosTabla(TablaCeldas& T);
  void IdentidadTabla(TablaCeldas& T);
  bool ProductoEscalarTablas(const TablaCeldas& X, const TablaCeldas& Y);
  bool ProductoTablas(const TablaCeldas& X, const TablaCeldas& Y);
  bool ProductoVectorialTablas(const TablaCeldas& X, const TablaCeldas& Y);
  Extended ValorDeterminante(int32_t& n);
  void InversaTabla(const TablaCeldas& X);
  void MostrarPasosInversa();
  void MostrarEnForma();
  void PotenciaTabla(const TablaCeldas& X);
  void ExcedeRango();

  // Polynomials and fits, for table T with its size edits.
  struct Fuente {
    TablaCeldas& T;
    Edicion& filas;
    Edicion& columnas;
    char16_t nombre;  // 'A' or 'B', as the operation texts name it
  };
  Fuente FuenteA() { return {A, AFilas, AColumnas, u'A'}; }
  Fuente FuenteB() { return {B, BFilas, BColumnas, u'B'}; }
  void MoverAlInicio(TablaCeldas& T);
  void PolinomioCaracteristico(const Fuente& f);
  void RaicesPolinomioDe(const Fuente& f);
  void GenerarSistemaCaracteristico(const Fuente& f);
  void AjustePolinomial(const Fuente& f);
  void SistemaAjustePolinomial(const Fuente& f);
  void MinimosCuadrados(const Fuente& f);
  // The number of equations a generated system would have; false after the
  // box when the systems window cannot take them.
  bool CabenEcuaciones(int32_t ecuaciones);
  // The common end of the two commands that write a system from T into the
  // systems window: T's rows must fit as equations (an 11-row table is
  // allowed here but not there), its cells must be clean; then the operation
  // box shows `operacion`, the systems window is activated, `escribir` fills
  // it and its size update runs.
  void LlevarASistemas(TablaCeldas& T, const Texto& operacion,
                       bool (TMatricialForm::*escribir)(const TablaCeldas&));
  // Moves the systems table's current cell to (1, fila), skipping each move
  // the table at its present size cannot make.
  void MoverCeldaSistema(int32_t fila);
  // Counts and size edits of the systems window for n equations in n
  // variables and n + 1 columns.
  void PonerCuentasSistema(int32_t n);

  // Files.
  void CargarMatriz(const RutaArchivo& ruta);
  void LlenarTabla(TablaCeldas& T, int32_t filas, int32_t columnas);

  TSistemaForm* sistemas_ = nullptr;
  const TablaCeldas* tablaEditor_ = nullptr;  // the table the editor was last loaded from
  SeparadorEnMemoria separadorPropio_;
  SeparadorProceso& separador_;
  RutaArchivo ultimoAbierto_;  // the name last chosen in the open dialog
};

}  // namespace tessaru
