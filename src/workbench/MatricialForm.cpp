/*
 * Runs the main window: it wires the controls to their handlers, sizes tables A and B, and ties
 * the single data editor to the selected cell. Seleccion says what the editing aids act on: 1 for
 * A, 2 for B, 3 for btnNumt, 0 for none. An edit goes from Editor into the table, and a watcher on
 * A and B brings other writes to that cell back into Editor. Handlers that change a table open an
 * EventoMatricial first; the outermost one relabels C on closing if C was written.
 */
#include "workbench/MatricialForm.h"

#include <algorithm>
#include <utility>

#include "controls/CopiarPegar.h"
#include "controls/Entero.h"
#include "numeric/NumeroTexto.h"
#include "systems/TSistemaForm.h"
#include "workbench/Catalogo.h"

namespace tessaru {

namespace {

// Counts data only. Each table also has a heading row and column at index 0, so RowCount and
// ColCount can reach 12 in A and B.
constexpr int32_t kMaximoDatos = 11;  // data rows and columns of A and B

const Texto kMensajeEnteros = u"El n\u00FAmero de filas y columnas deben ser enteros positivos";

// The caller picks the sign between the two numbers: with u'X' the message ends in "11X11".
Texto MensajeTamanoMaximo(char16_t por) {
  return u"El tama\u00F1o m\u00E1ximo Permitido es: " + EnteroATexto(kMaximoDatos) + Texto(1, por) +
         EnteroATexto(kMaximoDatos);
}

}  // namespace

TMatricialForm::TMatricialForm(Plataforma& plataforma, SeparadorProceso* separador)
    : Ventana(plataforma, u"Tessaru B\u00E1sica"),
      separador_(separador != nullptr ? *separador : separadorPropio_) {
  for (Edicion* e : {&AFilas, &AColumnas, &BFilas, &BColumnas, &CFilas, &CColumnas}) {
    e->SetSoloDigitos(true);
  }
  CFilas.SetReadOnly(true);
  CColumnas.SetReadOnly(true);
  PasosInversa.Completar = [](SolucionEscrita& s) { CompletarInversa(s); };
  RotuloC.SetReadOnly(true);
  C.SetEdicionEnSitio(false);
  ComboBox3.SetAutoCompletar(true);
  // The spin edits hold their start values before any handler listens.
  Decimal.SetValue(16);
  Exponente.SetValue(0);
  RotuloC.SetReadOnly(true);
  // Counts the writes to C. An EventoMatricial notes the count when it opens and compares it when
  // it closes, which is how it learns that C needs a new label.
  C.Observar([this](const Cambio& cambio) {
    if (cambio.aspecto == Aspecto::Celda || cambio.aspecto == Aspecto::Tamano) {
      ++escriturasC_;
      // Whatever else writes C leaves it holding no command's result.
      if (!presentando_ && resultadoC_) {
        // A command's own writes run with presentando_ set and keep the result. After the first
        // outside write resultadoC_ is empty, so the cells that follow in the same change do not
        // notify again.
        resultadoC_.reset();
        matrizC_ = 0;
        Notificar(Aspecto::Contenido);
      }
    }
  });
  ConectarEventos();
  FormCreate();
  historial_.Asentar();
}

// A null exit marks a table that is only read: it gets the double click that copies a cell, but
// neither the exit nor the key handler.
void TMatricialForm::ConectarTabla(TablaCeldas& T, void (TMatricialForm::*exit)(),
                                   void (TMatricialForm::*dblClick)()) {
  T.OnDblClick = [this, dblClick] { (this->*dblClick)(); };
  if (exit == nullptr) return;  // C is only read
  T.OnExit = [this, exit] { (this->*exit)(); };
  T.OnKeyPress = [this](char16_t& tecla) { AKeyPress(tecla); };
}

void TMatricialForm::ConectarEventos() {
  ConectarTabla(A, &TMatricialForm::AExit, &TMatricialForm::ADblClick);
  ConectarTabla(B, &TMatricialForm::BExit, &TMatricialForm::BDblClick);
  ConectarTabla(C, nullptr, &TMatricialForm::CDblClick);
  for (TablaCeldas* T : {&A, &B}) {
    // Editor must follow writes that did not come from it, such as a paste or an undo; otherwise
    // it would show a stale text for its cell.
    T->Observar([this, T](const Cambio& cambio) {
      if (cambio.aspecto == Aspecto::Celda) SeguirCeldaDelEditor(*T, cambio.col, cambio.row);
    });
  }
  A.OnClick = [this] { AClick(); };
  B.OnClick = [this] { BClick(); };
  A.OnSelectCell = [this](int32_t c, int32_t r, bool& ok) { ASelectCell(c, r, ok); };
  B.OnSelectCell = [this](int32_t c, int32_t r, bool& ok) { BSelectCell(c, r, ok); };
  A.OnSetEditText = [this](int32_t c, int32_t r, const Texto& t) { ASetEditText(c, r, t); };
  B.OnSetEditText = [this](int32_t c, int32_t r, const Texto& t) { BSetEditText(c, r, t); };

  AFilas.OnClick = [this] { AFilasClick(); };
  AColumnas.OnClick = [this] { AColumnasClick(); };
  BFilas.OnClick = [this] { BFilasClick(); };
  BColumnas.OnClick = [this] { BColumnasClick(); };
  AFilas.OnExit = [this] { AFilasExit(); };
  // Rows and columns share one exit handler because RedimensionarTabla reads both edits together.
  AColumnas.OnExit = [this] { AFilasExit(); };
  BFilas.OnExit = [this] { BFilasExit(); };
  BColumnas.OnExit = [this] { BFilasExit(); };

  Editor.OnChange = [this] { EditorChange(); };
  Editor.OnDblClick = [this] { EditorDblClick(); };
  ComboBox2.OnClick = [this] { ComboBox2Click(); };
  btnNumt.OnClick = [this] { btnNumtClick(); };
  btnNumt.OnChange = [this] { btnNumtChange(); };
  btnNumt.OnExit = [this] { btnNumtExit(); };
  Decimal.OnChange = [this] { DecimalChange(); };
  Fracciones.OnClick = [this] { FraccionesClick(); };

  ComboBox3.OnChange = [this] { ComboBox3Change(); };
  ComboBox3.OnClick = [this] { ComboBox3Click(); };
  ComboBox3.OnKeyPress = [this](char16_t& tecla) { ComboBox3KeyPress(tecla); };
}

void TMatricialForm::FormCreate() {
  Salida.Clear();
  Entrada.Clear();
  Redimensionar(D, 3, 3);
  Redimensionar(Resultado, 3, 3);
  AFilas.SetText(u"4");
  AColumnas.SetText(u"3");
  BFilas.SetText(u"4");
  BColumnas.SetText(u"3");
  CFilas.SetText(u"4");
  CColumnas.SetText(u"3");
  btnNumt.SetText(u"1");
  const std::pair<TablaCeldas*, std::pair<Edicion*, Edicion*>> tablas[] = {
      {&A, {&AFilas, &AColumnas}}, {&B, {&BFilas, &BColumnas}}, {&C, {&CFilas, &CColumnas}}};
  for (const auto& [T, edits] : tablas) {
    // One more than the number shown, for the heading: "4" rows gives a RowCount of 5, with data
    // in rows 1 to 4.
    T->SetRowCount(EnteroDe(edits.first->Text()) + 1);
    T->SetColCount(EnteroDe(edits.second->Text()) + 1);
  }
  Seleccion = 0;
  AColx = 1;
  ARowy = 1;
  IniciarTabla(A);
  IniciarTabla(B);
  IniciarTabla(C);
  ComboBox3.Limpiar();
  for (const Operacion& op : Operaciones()) {
    if (op.enCaja) ComboBox3.Agregar(Texto(op.texto));
  }
  ComboBox3.SetText(Texto(kOperacionInicial));
  ComboBox2.Limpiar();
  for (const auto& f : kFunciones) ComboBox2.Agregar(Texto(f));
  ComboBox2.SetText(Texto(kFuncionInicial));
  // Read before the point is set: RestaurarSeparadorDecimal puts this value back, and in the other
  // order it would only restore the point.
  SeparadorDecimal = separador_.Leer();
  separador_.Poner(u'.');
}

void TMatricialForm::RestaurarSeparadorDecimal() { separador_.Poner(SeparadorDecimal); }

void TMatricialForm::FormActivate() {
  if (sistemas_ != nullptr) sistemas_->Cerrar();
}

void TMatricialForm::E1Click() {
  if (sistemas_ != nullptr) sistemas_->FormActivate();
}

void TMatricialForm::Grafica1Click() {
  if (GraficaForm.HayDibujo()) GraficaForm.Mostrar();
}

// --- Size edits ---

void TMatricialForm::AFilasClick() { SeleccionarEdicion(AFilas); }
void TMatricialForm::AColumnasClick() { SeleccionarEdicion(AColumnas); }
void TMatricialForm::BFilasClick() { SeleccionarEdicion(BFilas); }
void TMatricialForm::BColumnasClick() { SeleccionarEdicion(BColumnas); }

void TMatricialForm::AFilasExit() {
  // Kept as a named local so that the step stays open until the resize is done; a temporary would
  // close before it.
  const auto paso = PasoDeTamano(A);
  RedimensionarTabla(A, AFilas, AColumnas, u'X');
}

void TMatricialForm::BFilasExit() {
  const auto paso = PasoDeTamano(B);
  RedimensionarTabla(B, BFilas, BColumnas, u'x');
}

// Pasting into A or B.

void TMatricialForm::PegarRango(TablaCeldas& T, const Texto& texto) {
  const bool esA = &T == &A;
  // Only A and B take a paste; for another table nothing happens and no step is opened.
  if (!esA && &T != &B) return;
  auto filas = PartirPegado(texto);
  const auto [m, n] = TamanoDeRango(filas);
  Texto nombre = u"pegar " + EnteroATexto(m) + u"x" + EnteroATexto(n) + u" en " + T.Name();
  const EventoMatricial paso{*this, HistorialBase::Tipo::Paso,
                             [nombrePaso = std::move(nombre)] { return nombrePaso; }, false};
  const int32_t col = T.Col();
  const int32_t row = T.Row();
  // The last data row the range reaches: 3 rows pasted from row 10 need 10 - 1 + 3 = 12, over the
  // limit of 11. The test comes before the first write, so a refused paste leaves the table and
  // its size edits as they were.
  const int32_t filasNecesarias = row - 1 + m;
  const int32_t columnasNecesarias = col - 1 + n;
  if (filasNecesarias > kMaximoDatos || columnasNecesarias > kMaximoDatos) {
    Plat().MostrarError(u"No se peg\u00F3 nada: el rango copiado es de " + EnteroATexto(m) +
                        u" x " + EnteroATexto(n) + u" (filas x columnas) y, pegado desde " +
                        T.Name() + u"[" + EnteroATexto(row) + u"," + EnteroATexto(col) + u"], " +
                        T.Name() + u" tendr\u00EDa que ser de " + EnteroATexto(filasNecesarias) +
                        u" x " + EnteroATexto(columnasNecesarias) + u". " +
                        MensajeTamanoMaximo(esA ? u'X' : u'x'));
    return;
  }
  Edicion& filasT = esA ? AFilas : BFilas;
  Edicion& columnasT = esA ? AColumnas : BColumnas;
  if (filasNecesarias > T.RowCount() - 1 || columnasNecesarias > T.ColCount() - 1) {
    // The table only grows, each dimension on its own: 2x2 pasted at row 4, column 3 of a 4x3
    // table makes it 5x4, while 2x2 pasted at row 1, column 3 makes it 4x4.
    filasT.SetText(EnteroATexto(std::max(filasNecesarias, T.RowCount() - 1)));
    columnasT.SetText(EnteroATexto(std::max(columnasNecesarias, T.ColCount() - 1)));
    RedimensionarTabla(T, filasT, columnasT, esA ? u'X' : u'x');
    // The selection must name the starting cell again, since SeleccionarCelda below reads it back
    // from the table.
    T.SetCol(col);
    T.SetRow(row);
  }
  CambiarComasDecimales(filas);
  EscribirRango(T, col, row, filas);
  // The data editor edits the cell the paste started from; the table's exit
  // as the focus goes to the editor unbinds it, and the click that follows
  // every selection binds it again.
  SeleccionarCelda(T, esA ? 1 : 2, T.Col(), T.Row());
  Seleccion = esA ? 1 : 2;
}

// The new size is checked before the table takes it, so an absurd count
// never reaches the table (the outcome is the same as taking it and giving
// it back).
void TMatricialForm::RedimensionarTabla(TablaCeldas& T, Edicion& filas, Edicion& columnas,
                                        char16_t por) {
  const int32_t filasAntes = T.RowCount();
  const int32_t columnasAntes = T.ColCount();
  // Puts back table and edits together, so that the numbers shown keep matching the real size.
  auto devolver = [&] {
    T.SetRowCount(filasAntes);
    T.SetColCount(columnasAntes);
    filas.SetText(EnteroATexto(filasAntes - 1));
    columnas.SetText(EnteroATexto(columnasAntes - 1));
  };
  if (filas.Text().empty()) filas.SetText(u"2");
  if (columnas.Text().empty()) columnas.SetText(u"3");
  const auto nFilas = TextoAEntero(filas.Text());
  // Zero or less falls back to the present count without a message: in a table of 4 data rows, "0"
  // turns into "4". nFilas keeps the old value; below it only tells whether the text was a number.
  if (nFilas && *nFilas <= 0) filas.SetText(EnteroATexto(filasAntes - 1));
  const auto nColumnas = TextoAEntero(columnas.Text());
  if (!nFilas || !nColumnas) {
    Plat().MostrarError(kMensajeEnteros);
    devolver();
    return;
  }
  if (*nColumnas <= 0) columnas.SetText(EnteroATexto(columnasAntes - 1));
  // The texts are read again because the lines above may have replaced them.
  const int32_t m = EnteroDe(filas.Text());
  const int32_t n = EnteroDe(columnas.Text());
  if (m > kMaximoDatos || n > kMaximoDatos) {
    Plat().MostrarError(MensajeTamanoMaximo(por));
    devolver();
    return;
  }
  T.SetRowCount(m + 1);
  T.SetColCount(n + 1);
  IniciarTabla(T);
}

// --- Tables ---

void TMatricialForm::SeleccionarCelda(TablaCeldas& T, int32_t seleccion, int32_t c, int32_t r) {
  // Index 0 is the heading, so a selection there moves to the first data cell. The cell and
  // Seleccion are set before Editor gets its text: EditorChange then compares that text with the
  // same cell and sees no edit.
  AColx = c < 1 ? 1 : c;
  ARowy = r < 1 ? 1 : r;
  Seleccion = seleccion;
  tablaEditor_ = &T;
  // Typing into another cell, or into this one again, is a step of its own.
  historial_.CortarFusion();
  Editor.SetText(T.Cells(AColx, ARowy));
  // The whole text selected: typing replaces the cell, as in a spreadsheet.
  Editor.SelectAll();
  FocoVentana().Enfocar(Editor);
}

void TMatricialForm::SeguirCeldaDelEditor(const TablaCeldas& T, int32_t c, int32_t r) {
  // tablaEditor_ outlives Seleccion, which the table's exit sets to 0, so Editor goes on following
  // its cell while no table is selected.
  if (&T != tablaEditor_) return;
  // c and r are -1 when any cell may have changed.
  if (c >= 0 && (c != AColx || r != ARowy)) return;
  Editor.SetText(T.Cells(AColx, ARowy));
}

void TMatricialForm::ASelectCell(int32_t ACol, int32_t ARow, bool&) {
  SeleccionarCelda(A, 1, ACol, ARow);
}

void TMatricialForm::BSelectCell(int32_t ACol, int32_t ARow, bool&) {
  SeleccionarCelda(B, 2, ACol, ARow);
}

void TMatricialForm::AClick() { Seleccion = 1; }
void TMatricialForm::BClick() { Seleccion = 2; }
void TMatricialForm::AExit() { Seleccion = 0; }
void TMatricialForm::BExit() { Seleccion = 0; }

// C is blanked when the chosen operation's operands name the edited table.
void TMatricialForm::BorrarCSiOperandoNombra(char16_t tabla) {
  Texto antes;
  Texto operandos;
  PartirTexto(ComboBox3.Text(), u'(', antes, operandos);
  Texto resto;
  PartirTexto(operandos, u')', operandos, resto);
  // Operands are what stands between the parentheses, and the search is case-sensitive. "Un
  // Archivo" is ruled out by name because its capital A would pass for table A.
  if (operandos != u"Un Archivo" && operandos.find(tabla) != Texto::npos) LimpiarTabla(C);
}

void TMatricialForm::ASetEditText(int32_t ACol, int32_t ARow, const Texto&) {
  const auto paso = PasoDeEdicion(A, ACol, ARow);
  BorrarCSiOperandoNombra(u'A');
}

void TMatricialForm::BSetEditText(int32_t ACol, int32_t ARow, const Texto&) {
  // Opened before C is blanked, so that closing the step finds C written and empties its label
  // too.
  const auto paso = PasoDeEdicion(B, ACol, ARow);
  BorrarCSiOperandoNombra(u'B');
}

void TMatricialForm::AKeyPress(char16_t&) {
  const auto paso = PasoDeBorrado();
  const Operacion* op = BuscarOperacion(ComboBox3.Text());
  // A text that matches no operation gives null, and C is left alone.
  if (op != nullptr && op->borraCAlTeclear) LimpiarTabla(C);
}

void TMatricialForm::ADblClick() { Plat().PonerPortapapeles(A.Cells(A.Col(), A.Row())); }
void TMatricialForm::BDblClick() { Plat().PonerPortapapeles(B.Cells(B.Col(), B.Row())); }
void TMatricialForm::CDblClick() { Plat().PonerPortapapeles(C.Cells(C.Col(), C.Row())); }

// --- Editing aids and parameters ---

TablaCeldas* TMatricialForm::TablaDelEditor() {
  // Values 0 and 3 name no table, so EditorAvanza then does nothing.
  if (Seleccion == 1) return &A;
  if (Seleccion == 2) return &B;
  return nullptr;
}

void TMatricialForm::EditorAvanza(int32_t dc, int32_t dr) {
  if (TablaCeldas* T = TablaDelEditor()) T->UsuarioAvanza(dc, dr);
}

void TMatricialForm::EditorChange() {
  if (Seleccion != 1 && Seleccion != 2) return;
  TablaCeldas& T = Seleccion == 1 ? A : B;
  // Binding the editor to a cell writes the cell's own text: no edit.
  if (T.Cells(AColx, ARowy) == Editor.Text()) return;
  const auto paso = PasoDeEdicion(T, AColx, ARowy);
  T.SetCells(AColx, ARowy, Editor.Text());
}

void TMatricialForm::EditorDblClick() { Plat().PonerPortapapeles(Editor.Text()); }

void TMatricialForm::ComboBox2Click() {
  // The function's name goes through the clipboard, replacing what was there. With Seleccion at 0
  // it stays there for the user to paste.
  Plat().PonerPortapapeles(ComboBox2.Text());
  if (Seleccion == 3) {
    btnNumt.PegarPortapapeles(Plat());
    FocoVentana().Enfocar(btnNumt);
  } else if (Seleccion == 1 || Seleccion == 2) {
    Editor.PegarPortapapeles(Plat());
    FocoVentana().Enfocar(Editor);
  }
}

void TMatricialForm::btnNumtClick() { Seleccion = 3; }

void TMatricialForm::btnNumtChange() {
  const auto paso = PasoDeBorrado();
  Texto nombre;
  Texto resto;
  PartirTexto(ComboBox3.Text(), u'(', nombre, resto);
  // Of the operations, only MultiploEscalar has its C blanked by a change of this number; the name
  // is compared without its operands.
  if (nombre == u"MultiploEscalar") LimpiarTabla(C);
}

void TMatricialForm::btnNumtExit() {
  // Filled in on leaving rather than while typing, so that the user can clear the field and write
  // another number.
  if (btnNumt.Text().empty()) btnNumt.SetText(u"1");
}

// Passing false rewrites C without the limit to the cells it shows, unlike FraccionesClick.
void TMatricialForm::DecimalChange() { MostrarEnForma(false); }

// Only the cells C shows are written again: a blank C (right after start-up,
// or blanked by a change of operation) stays blank, with no zeros of a
// result never computed.
void TMatricialForm::FraccionesClick() { MostrarEnForma(true); }

// The number form changed: C and the open steps of the inverse are written
// again from the values held. Not a step: nothing is lost.
void TMatricialForm::MostrarEnForma(bool soloLoQueMuestraC) {
  // Adds no step but still watches C: if the rewrite leaves C with numbers, the label keeps its
  // words, and if C is blank the label is emptied.
  const EventoMatricial evento{*this, HistorialBase::Tipo::SinPaso, [] { return Texto(); }, false};
  EscribirResultado(soloLoQueMuestraC);
  if (PasosInversa.Visible()) MostrarPasosInversa();
}

}  // namespace tessaru
