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
// Every event that changes the tables, their size edits, the result or the
// decimals is a step of the window's history (Historia): Deshacer1Click and
// Rehacer1Click put back the state before or after it. The label RotuloC
// says in words what C holds after a command.
//
// Expected failures are boxes shown through the Plataforma. A failure that
// no command anticipates throws an ErrorInesperado (controls/Errores.h),
// which the view or the command-line tool reports.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "controls/Casilla.h"
#include "controls/Edicion.h"
#include "controls/EdicionNumerica.h"
#include "controls/Historial.h"
#include "controls/ListaDesplegable.h"
#include "controls/ListaLineas.h"
#include "controls/TablaCeldas.h"
#include "controls/Ventana.h"
#include "exact/Discusion.h"
#include "exact/Escalonar.h"
#include "kernels/Pasos.h"
#include "kernels/Propios.h"
#include "numeric/Extended.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"
#include "systems/TPasosForm.h"
#include "workbench/Descomposiciones.h"
#include "workbench/Exacta.h"
#include "workbench/GraficaForm.h"
#include "workbench/Registro.h"
#include "workbench/ResultadoOrden.h"
#include "workbench/SeparadorProceso.h"

namespace tessaru {

class TSistemaForm;

// How the last command computed: what the line under C adds to its words,
// and what the command line writes on its error stream.
struct NotaDeCalculo {
  enum class Tipo : uint8_t {
    Ninguna,     // 80-bit, nothing to say
    Exacta,      // computed exactly
    NoRacional,  // exact arithmetic asked for, but a cell read is not rational
    Aproximada,  // 80-bit, and the exact result differs from it
  };
  Tipo tipo = Tipo::Ninguna;
  Texto texto;  // "A[1,2] no es un número racional: resultado aproximado", the advice
  bool operator==(const NotaDeCalculo&) const = default;
};

// What a step of the main window can change, and undo puts back.
struct EstadoMatricial {
  struct Tabla {
    // Headers and hidden texts included; shared by the snapshots that found
    // the table unchanged.
    std::shared_ptr<const TablaCeldas::Textos> textos;
    int32_t filas = 0;     // RowCount
    int32_t columnas = 0;  // ColCount
    bool operator==(const Tabla& otra) const;
  };
  Tabla a;
  Tabla b;
  Tabla c;
  std::array<Texto, 6> tamanos;  // AFilas, AColumnas, BFilas, BColumnas, CFilas, CColumnas
  TMatrices resultado;
  std::optional<ResultadoOrden> resultadoC;  // the command's result behind C, when there is one
  int32_t decimales = 0;
  Texto rotuloC;
  // Whether C's texts were written in the fraction view. Not compared: the view is no step.
  bool fracciones = false;
  // The operation box: undo puts back the command whose result C then shows, so that
  // "&Aplicar" repeats what is on screen. Not compared: choosing an operation is no step.
  Texto operacion;
  // Which matrix of a result of several C shows (0: the first; a change of
  // it is a step), and the method behind it, for its steps (not compared:
  // the steps are no step).
  int32_t matrizC = 0;
  std::shared_ptr<const MetodoEnC> metodoC;
  // Values compared bit for bit (a not-a-number equals itself).
  bool operator==(const EstadoMatricial& otro) const;
};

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
  // Under C: what C holds, in words ("Inversa de A", or the eigenvalue of each column of
  // eigenvectors); empty until a command writes C, and again once C is blanked.
  Edicion RotuloC{u"RotuloC"};
  Casilla Fracciones{u"Fracciones"};  // the fraction view, off at start
  // Exact arithmetic with the fraction view off (tessaru-calc --exacto): the
  // commands compute as with «Fracciones» on and C shows decimals.
  bool CalculoExacto = false;
  // Whether the advice after an error box of an approximate result is a box
  // of its own (the windows) or only the note (the command line writes it).
  bool AvisoEnCaja = true;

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
  // The steps of the last inverse's reduction of [X | I] (recorded when the
  // window that lists them shows them), its operation text ("Inversa(A)";
  // empty before the first one), and that window ("Pasos de la inversa").
  TRegistroPasos RegistroInversa;
  Texto InversaRegistrada;
  TPasosForm PasosInversa{Plat(), u"Pasos de la inversa"};
  // The "Gráfica" window: the picture of the result in C when it has one
  // (a fit, a least-squares line, a polynomial and its roots). Whatever
  // blanks or replaces C takes the picture away.
  TGraficaForm GraficaForm{Plat()};

  // --- Window and menu handlers ---
  void FormCreate();
  void FormActivate();
  void E1Click();
  // "&Gráfica": shows the picture of the last result, when there is one.
  void Grafica1Click();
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
  // Ctrl+V of a range into A or B from the table's current cell, one step
  // named "pegar 3x3 en A". The table grows to take the whole range, its
  // size edits with it, as if the sizes had been set first, up to 11 x 11;
  // a range beyond that pastes nothing and says how large it is. Decimal
  // commas of a spreadsheet become points (CambiarComasDecimales). The data
  // editor then shows the current cell's text.
  void PegarRango(TablaCeldas& T, const Texto& texto);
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

  // --- Commands of the registry (workbench/Registro.cpp): each is given
  // the tables its operation text names ---
  void bSumar(const Operandos& o);
  void bResta(const Operandos& o);
  void bMultiploEscalar(const Operandos& o);
  void bTraspuesta(const Operandos& o);
  void bAsignar(const Operandos& o);
  void bCero(const Operandos& o);
  void bBorra(const Operandos& o);
  void bIdentidad(const Operandos& o);
  void ProEscalar(const Operandos& o);
  void bProductoMatricial(const Operandos& o);
  void Vectorial(const Operandos& o);
  void bDeterminante(const Operandos& o);
  void bInversa(const Operandos& o);
  // The command of every row whose function reads one square table: the
  // table's shape and cells are checked, then the row's function computes
  // (ProductosInversa.cpp).
  void DeCuadrada(const Operandos& o);
  void Guarda(const Operandos& o);
  void Abre(const Operandos& o);
  void Traza(const Operandos& o);
  void Rango(const Operandos& o);
  void ValoresPropios(const Operandos& o);
  void VectoresPropios(const Operandos& o);
  void PolinomioCaracteristico(const Operandos& o);
  void RaicesPolinomioDe(const Operandos& o);
  void GenerarSistemaCaracteristico(const Operandos& o);
  void AjustePolinomial(const Operandos& o);
  void SistemaAjustePolinomial(const Operandos& o);
  void MinimosCuadrados(const Operandos& o);
  // "Discutir(A)", "Discutir(B)": the rank of a table whose cells are
  // polynomials in one parameter (a, b, k, m or t), case by case
  // (exact/Discusion.h). C takes one row per case with its rank, headed
  // " general" and then by each critical value (" a = 1"); the words under C give the
  // factored determinant of a square table, every case and which values make
  // it invertible. A cell that is not such a polynomial gets the box
  // "Error en dato A[r,c]" with the reason; a table without a parameter the
  // information box kSinParametro. Its steps go to PasosDiscusion.
  void Discutir(const Operandos& o);
  // The last discussion, while C shows it.
  const TDiscusion* DiscusionActual() const { return discusion_.get(); }
  // The steps of the last discussion (the fraction-free elimination over
  // the polynomials), in their own steps window.
  TPasosForm PasosDiscusion{Plat(), u"Pasos de la discusi\u00F3n"};
  void btnPasosDiscusionClick();
  // The methods of the course (workbench/Descomposiciones.h): the table is
  // checked (square where the method asks), then the exact kernel runs under
  // exact arithmetic with rational cells, the 80-bit one otherwise; C shows
  // the first named matrix, or blank, the box that says why there is none.
  void bMetodo(const Operandos& o);
  // What a known command name does with operands that name none of its
  // texts.
  void MultiploSinVariante();
  void VectorialNoDefinido();
  void SinMatrizElegida();
  void NadaQueHacer() {}
  // A menu item of the registry: a text routed as a whole runs its command;
  // an operation of the box is put into the box and applied.
  void EjecutarDesdeMenu(const Operacion& op);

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

  // --- History ---
  // Runs a command's handler ("&Aplicar", a menu item) as one step, named
  // by the operation box's text once it ran, and labels C (RotuloC) when it
  // wrote C. The views run every command through it:
  //   f.Orden(&TMatricialForm::btnAplicarClick);  // "Deshacer Inversa(A)"
  void Orden(void (TMatricialForm::*manejador)());
  // The same for a menu item of the registry.
  void Orden(const std::function<void()>& accion);
  HistorialBase& Historia() { return historial_; }
  // The window's state as a step keeps it.
  EstadoMatricial Captura() const;
  // "&Deshacer" and "&Rehacer" (Ctrl+Z; Ctrl+Y or Ctrl+Shift+Z).
  void Deshacer1Click();
  void Rehacer1Click();

  // --- Matrix files ---
  // The menu's "&Guardar": with a "Guarda(...)" entry in the operation box,
  // Guardar1Click; otherwise the user chooses the table (A, B or C, each
  // shown with its size) and it is saved as "Guarda(X)" saves it, the box
  // then reading "Guarda(X)". Cancelling the choice saves nothing.
  void GuardarDesdeMenu();
  void Guardar1Click();
  void Abrir1Click();
  // "&Abrir" of a file already chosen (given on the command line, or a
  // recent file): read as the dialog's choice is.
  void AbrirArchivo(const RutaArchivo& ruta);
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

  // --- Results ---
  // What a command's function reads, for the tables of o (their held values),
  // the number t as given, the exponent k and the window's number form.
  Entradas EntradasDe(const Operandos& o, ValorCelda t = {}) const;
  // Runs the function of o's registry row on EntradasDe(o, t).
  Calculado CalcularCon(const Operandos& o, ValorCelda t = {}) const;
  // Shows a command's outcome: its failure's box (an overflow leaves C
  // blank), or its result in C: the first matrix, each value written in the
  // window's number form, C's size edits and headers, and Resultado as the
  // value of each text written (the values themselves for a result kept at
  // full precision). The result is kept as ResultadoC. True when there was a
  // result.
  bool Presentar(Calculado calculado);
  // The result C shows, as the command computed it; nullopt when C holds no
  // command's result (start-up, a blank C, texts written into C).
  const std::optional<ResultadoOrden>& ResultadoC() const { return resultadoC_; }

  // A result of several matrices (P, L, U): which one C shows, and C showing
  // matrix i instead (its values in the present number form), one step of
  // the history named "ver L". Nothing for an index out of range.
  int32_t MatrizC() const { return matrizC_; }
  void VerMatrizC(int32_t i);
  // The method behind the last result of a method, for its steps; null
  // before the first one.
  const MetodoEnC* MetodoDeC() const { return metodoC_.get(); }
  // "Pasos del método": the steps of the last method (or determinant) in
  // PasosMetodo.
  TPasosForm PasosMetodo{Plat(), u"Pasos del m\u00E9todo"};
  void btnPasosMetodoClick();
  // How the steps window makes a determinant's steps (its choice).
  PasosDeDeterminante ComoPasosDeterminante = PasosDeDeterminante::Desarrollo;

  // How the last command run through the registry computed.
  const NotaDeCalculo& NotaUltimaOrden() const { return nota_; }
  // The full exact text of C's cell (c, r) when C holds an exact result
  // (its fraction of any length, for a tooltip); empty otherwise.
  Texto TextoCompletoC(int32_t c, int32_t r) const;
  // Whether a command run now computes exactly: «Fracciones» or CalculoExacto.
  bool ExactoPedido() const { return Fracciones.Checked() || CalculoExacto; }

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

  // Private operations of the commands. Those that compute return false
  // when a value overflows (the box has been shown and C left blank).
  // The table named by the variant, once it is square and valid (C is left for
  // the command to blank);
  // nullptr after a box or when no variant matches.
  TablaCeldas* OperandoCuadrado(TablaCeldas& T);
  void TrasponerTabla(const TablaCeldas& X);
  void CopiarTabla(TablaCeldas& Dest, const TablaCeldas& Src);
  void CerosTabla(TablaCeldas& T);
  void IdentidadTabla(TablaCeldas& T);
  void InversaTabla(const TablaCeldas& X);
  void MostrarPasosInversa();
  // Records the steps of the last inverse when they were left for later.
  void RegistrarPasosInversa();
  // C written again from Resultado in the present number form (every cell
  // Resultado covers, or only those C shows), and the open steps of the inverse.
  void MostrarEnForma(bool soloLoQueMuestraC);
  void EscribirResultado(bool soloLoQueMuestra);
  void ExcedeRango();
  void MostrarResultadoEnC(bool soloLoQueMuestra);
  // C takes m: its size and size edits, each value's text, its headers, and
  // Resultado as the values of those texts.
  void EscribirEnC(const MatrizNombrada& m);
  // Matrix properties (Propiedades.cpp).
  bool CuadradaValida(const Operandos& o);
  // Presentar, except for a refusal of the 80-bit road (Calculado::rechazo):
  // the exact road of o's row answers in C when it can (its result headed
  // `columnas`), else the refusal's box is shown and C is left as it was.
  bool PresentarORechazar(const Operandos& o, Calculado calculado,
                          std::vector<Texto> columnas = {});

  // The tables named by the letters of an operation's operands (none: A).
  Fuente FuenteDe(char16_t letra);
  Operandos OperandosDe(std::u16string_view letras);
  // Those of the registry row whose text this is, with the row.
  Operandos OperandosDeFila(std::u16string_view texto);
  void EjecutarOrden(const Operacion& op);
  // Validates the operands A before B, each once, and blanks C.
  bool PrepararAmbos(const Operandos& o);
  void MoverAlInicio(TablaCeldas& T);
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

  // History. An EventoMatricial marks one event of the window: the outer
  // one records what the event changed as one step, and after a command
  // that wrote C it labels C (RotuloC).
  class EventoMatricial {
   public:
    EventoMatricial(TMatricialForm& f, HistorialBase::Tipo tipo, std::function<Texto()> nombre,
                    bool orden);
    EventoMatricial(const EventoMatricial&) = delete;
    EventoMatricial& operator=(const EventoMatricial&) = delete;
    ~EventoMatricial();

   private:
    TMatricialForm& f_;
    bool orden_;
    HistorialBase::Evento evento_;
    uint64_t escriturasC_;
  };
  // Typing into cell (c, r) of T, in place or through the data editor.
  EventoMatricial PasoDeEdicion(const TablaCeldas& T, int32_t c, int32_t r);
  EventoMatricial PasoDeTamano(const TablaCeldas& T);
  // The rules that blank C when the operation or an operand changes.
  EventoMatricial PasoDeBorrado();
  void Restaurar(const EstadoMatricial& e);
  void RotularResultado(bool orden);

  Historial<EstadoMatricial> historial_{[this] { return Captura(); },
                                        [this](const EstadoMatricial& e) { Restaurar(e); }};
  uint64_t escriturasC_ = 0;  // writes to C's cells or size so far
  std::optional<ResultadoOrden> resultadoC_;
  // [X | I] of the last inverse, and whether its steps are still to be
  // recorded into RegistroInversa.
  TMatrices inversaInicial_;
  bool pasosInversaPendientes_ = false;
  bool presentando_ = false;  // Presentar is writing C: its writes keep resultadoC_

  // Exact arithmetic (CalculoExacto.cpp). The exact inputs of the operands
  // (cells, and t for the scalar multiple), or nothing with `noRacional`
  // naming the first cell that is not rational ("A[1,2]", "t").
  std::optional<EntradasExactas> LeerExactas(const Operandos& o, Texto& noRacional) const;
  // Runs a registry command, then puts its exact result in C, or compares.
  void EjecutarConExacto(const Operacion& op, const Operandos& o, CalculadoraExacta exacta);
  // C shows the exact result R in place of the 80-bit one just written.
  void PresentarExacto(MatrizDeResultado R);
  // RotuloC for an exact VectoresPropios: the eigenvalue of each column.
  void RotularVectoresExactos(const MatrizRacional& M);
  Texto TextoDeValorPropioExacto(const Escalar& lambda) const;
  // The 80-bit result behind C against R: the note says when it differs.
  void CompararConExacto(const MatrizDeResultado& R, bool determinante);
  // The note of an approximate result, and its box after an error box.
  void AvisarAproximado(bool trasCaja);
  // InversaTabla: the exact inverse, when the command runs exactly (true
  // once it is shown or its box is); false to go on in 80 bits.
  bool InversaExactaEnC(const Operandos& o);
  // C takes an exact result of its own (no 80-bit result was written).
  void PresentarNuevoExacto(MatrizDeResultado R, std::vector<Texto> columnas = {});
  // Where the 80-bit road refuses with the box `caja` (a threshold decided):
  // under exact arithmetic the exact result takes C instead, when there is
  // one; otherwise the box, with the advice after it when the exact result
  // exists.
  // `columnas`: C's column headers for that result ("Real", "Imag").
  void RechazarOExacto(const Operandos& o, CalculadoraExacta exacta, const Texto& caja,
                       std::vector<Texto> columnas = {});
  // After the 80-bit box "La matriz no es invertible": the advice, when the
  // exact matrix is invertible.
  void AvisarSiInvertible();
  // The steps of the last inverse when it was exact: [X | I], recorded
  // into registroInversaExacto_ when the steps window asks for them.
  void MostrarPasosInversaExacta();
  bool inversaExacta_ = false;
  // The methods of the course (Metodos.cpp).
  int32_t matrizC_ = 0;
  std::shared_ptr<const MetodoEnC> metodoC_;
  void PresentarMetodo(Calculado calculado, MetodoEnC metodo);
  void MostrarPasosMetodo();
  // After "Determinante(A)" wrote C: its table kept for the steps window.
  void RegistrarDeterminante(const Operandos& o);
  // The matrix of the result in C that C shows.
  const MatrizNombrada& MatrizMostrada() const;
  TMatricesRacionales inversaExactaInicial_;
  NotaDeCalculo nota_;
  uint64_t resultadosC_ = 0;                     // results kept as ResultadoC so far
  const Operandos* operandosEnCurso_ = nullptr;  // during a command with an exact form

  TSistemaForm* sistemas_ = nullptr;
  const TablaCeldas* tablaEditor_ = nullptr;  // the table the editor was last loaded from
  // The texts of A, B and C as the last snapshot took them, by the version
  // of each table: a snapshot of a table that did not change shares them.
  struct FotoDeTabla {
    uint64_t version = 0;
    std::shared_ptr<const TablaCeldas::Textos> textos;
  };
  EstadoMatricial::Tabla Foto(const TablaCeldas& T, FotoDeTabla& ultima) const;
  mutable FotoDeTabla fotoA_;
  mutable FotoDeTabla fotoB_;
  mutable FotoDeTabla fotoC_;
  SeparadorEnMemoria separadorPropio_;
  SeparadorProceso& separador_;
  RutaArchivo ultimoAbierto_;  // the name last chosen in the open dialog
  // The discussion C shows (null once C holds anything else), and the one
  // whose steps PasosDiscusion lists.
  std::shared_ptr<const TDiscusion> discusion_;
  std::shared_ptr<const TDiscusion> pasosDiscusion_;
  char16_t tablaDiscutida_ = u'A';
};

}  // namespace tessaru
