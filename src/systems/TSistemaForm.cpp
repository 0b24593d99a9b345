// The systems window: creation, the size update, the header labels and the
// editing of cells through the table, the data editor and the function list.

#include "systems/TSistemaForm.h"

#include <algorithm>

#include "controls/CopiarPegar.h"
#include "controls/Entero.h"
#include "systems/TBloqueForm.h"
#include "systems/TDeterminanteForm.h"

namespace tessaru {

namespace {

// Functions carry their opening parenthesis, since ComboBox1Click pastes the entry as it stands
// and the argument is typed after it.
constexpr const char16_t* kFunciones[] = {u"sen(", u"cos(", u"^",     u"*", u"e", u"rad(",
                                          u"π",    u"pi",   u"Raiz(", u"(", u")"};

Texto MensajeMaximoEcuaciones() {
  return u"El máximo número de ecuaciones es: " + EnteroATexto(TSistemaForm::kMaxEcuaciones);
}

Texto MensajeMaximoColumnas() {
  return u"El máximo número de columnas es: " + EnteroATexto(TSistemaForm::kMaxColumnas);
}

// Step 2 of the size update: an empty size edit takes its default.
void PorDefecto(Edicion& edicion, const char16_t* valor) {
  if (edicion.Text().empty()) edicion.SetText(valor);
}

}  // namespace

TSistemaForm::TSistemaForm(Plataforma& plataforma, TDeterminanteForm& determinante,
                           TBloqueForm& bloque)
    : Ventana(plataforma, u"Sistemas de Ecuaciones Lineales"),
      Pasos(plataforma, u"Pasos"),
      determinante_(determinante),
      bloque_(bloque) {
  Lectura.SetReadOnly(true);
  // The reading's text is fetched when a solution is asked for, so it is the one on screen at that
  // moment.
  Pasos.Completar = [this](SolucionEscrita& s) { CompletarSistema(s, Lectura.Text()); };
  for (Edicion* e : {&MFilas, &MVariables, &MColumnas}) {
    e->SetSoloDigitos(true);
    // One handler serves the three edits because the sizes depend on each other and are validated
    // together.
    e->OnExit = [this] { MFilasExit(); };
  }
  MFilas.OnClick = [this] { MFilasClick(); };
  MVariables.OnClick = [this] { MVariablesClick(); };
  MColumnas.OnClick = [this] { MColumnasClick(); };
  StringGrid1.SetAnchoColumna(66);
  StringGrid1.SetAltoFila(24);
  StringGrid1.OnSelectCell = [this](int32_t c, int32_t r, bool& permitir) {
    StringGrid1SelectCell(c, r, permitir);
  };
  StringGrid1.OnSetEditText = [this](int32_t c, int32_t r, const Texto& texto) {
    StringGrid1SetEditText(c, r, texto);
  };
  StringGrid1.OnDblClick = [this] { StringGrid1DblClick(); };
  // Catches cell changes that do not come from the editor too, such as a paste, so that the editor
  // keeps showing its cell's text.
  StringGrid1.Observar([this](const Cambio& cambio) {
    if (cambio.aspecto == Aspecto::Celda) SeguirCeldaDelEditor(cambio.col, cambio.row);
  });
  Editor.OnChange = [this] { EditorChange(); };
  Editor.OnDblClick = [this] { EditorDblClick(); };
  ComboBox1.OnClick = [this] { ComboBox1Click(); };
  // Set before OnChange is attached, so the starting value does not run DecimalChange.
  Decimal.SetValue(16);
  Decimal.OnChange = [this] { DecimalChange(); };
  Fracciones.OnClick = [this] { FraccionesClick(); };
  // Both dialogs keep a pointer to this window from here on, so it must stay in place for as long
  // as they can be used.
  determinante_.EnlazarSistema(*this);
  bloque_.EnlazarSistema(*this);
  FormCreate();
  historial_.Asentar();
}

void TSistemaForm::FormCreate() {
  Salida.Clear();
  Entrada.Clear();
  AColx = 1;
  ARowy = 1;
  NEcuaciones = 4;
  NVariables = 4;
  NColumnas = 5;
  MFilas.SetText(u"4");
  MVariables.SetText(u"4");
  MColumnas.SetText(u"5");
  // One row and one column more than the counts, for the labels at index 0.
  StringGrid1.SetRowCount(NEcuaciones + 1);
  StringGrid1.SetColCount(NColumnas + 1);
  RotularSistema();
  for (int32_t r = 1; r <= NEcuaciones; ++r) {
    for (int32_t c = 1; c <= NColumnas; ++c) StringGrid1.SetCells(c, r, u"0");
  }
  Redimensionar(A, NEcuaciones, NColumnas);
  ComboBox1.Limpiar();
  for (const char16_t* f : kFunciones) ComboBox1.Agregar(f);
  ComboBox1.SetText(u"^");
  DejarDeMostrarReduccion();
}

void TSistemaForm::FormActivate() { Mostrar(); }

// --- Labels and size ---

void TSistemaForm::RotularSistema() {
  // With 4 variables and 7 columns the labels are x1 to x4, b, b1 and b2: column 6 gives 6 - 4 - 1
  // = 1.
  for (int32_t j = 1; j < StringGrid1.ColCount(); ++j) {
    Texto rotulo;
    if (j <= NVariables) {
      rotulo = u" x" + EnteroATexto(j);
    } else if (j == NVariables + 1) {
      rotulo = u" b";
    } else {
      rotulo = u" b" + EnteroATexto(j - NVariables - 1);
    }
    StringGrid1.SetCells(j, 0, rotulo);
  }
  for (int32_t i = 1; i < StringGrid1.RowCount(); ++i) {
    StringGrid1.SetCells(0, i, u" " + EnteroATexto(i));
  }
  StringGrid1.SetCells(0, 0, u"Ecuación");
}

// Expects the counts to be set already. The table is resized before it is labelled, because the
// labels run over the table's own row and column counts; a reduction on show belongs to the old
// size and is dropped.
void TSistemaForm::AjustarSistema() {
  StringGrid1.SetRowCount(NEcuaciones + 1);
  StringGrid1.SetColCount(NColumnas + 1);
  RotularSistema();
  DejarDeMostrarReduccion();
}

void TSistemaForm::MFilasExit() {
  // Held in a named variable so that it lasts until the method returns; a temporary would be gone
  // before the update began.
  const auto paso = Paso(u"cambio de tamaño del sistema");
  ActualizarTamano();
}

void TSistemaForm::RestaurarEdicionesDeTamano(int32_t ecuaciones, int32_t variables,
                                              int32_t columnas) {
  MFilas.SetText(EnteroATexto(ecuaciones));
  MVariables.SetText(EnteroATexto(variables));
  MColumnas.SetText(EnteroATexto(columnas));
}

void TSistemaForm::PegarRango(const Texto& texto) {
  auto filas = PartirPegado(texto);
  const auto [m, n] = TamanoDeRango(filas);
  const auto paso = Paso(u"pegar " + EnteroATexto(m) + u"x" + EnteroATexto(n) + u" en el sistema");
  TablaCeldas& T = StringGrid1;
  // Remembered because the resize below may move the selection; both are put back before writing.
  const int32_t col = T.Col();
  const int32_t row = T.Row();
  // Table rows count from 1, so 3 rows pasted at row 4 need 4 - 1 + 3 = 6 equations.
  const int32_t ecuaciones = row - 1 + m;
  const int32_t columnas = col - 1 + n;
  // Refused before any edit or cell is touched, so a range that does not fit is never pasted in
  // part.
  if (ecuaciones > kMaxEcuaciones || columnas > kMaxColumnas) {
    Plat().MostrarError(
        u"No se peg\u00F3 nada: el rango copiado es de " + EnteroATexto(m) + u" x " +
        EnteroATexto(n) + u" (filas x columnas) y, pegado desde [" + EnteroATexto(row) + u"," +
        EnteroATexto(col) + u"], el sistema tendr\u00EDa que ser de " + EnteroATexto(ecuaciones) +
        u" x " + EnteroATexto(columnas) + u". " +
        (ecuaciones > kMaxEcuaciones ? MensajeMaximoEcuaciones() : MensajeMaximoColumnas()));
    return;
  }
  if (ecuaciones > NEcuaciones || columnas > NColumnas) {
    // A paste only enlarges the system: 6 x 2 at [1,1] in a 4 x 5 system gives 6 x 5. The edit for
    // the variables is left alone, so added columns lie to the right of the coefficients.
    MFilas.SetText(EnteroATexto(std::max(ecuaciones, NEcuaciones)));
    MColumnas.SetText(EnteroATexto(std::max(columnas, NColumnas)));
    ActualizarTamano();
    T.SetCol(col);
    T.SetRow(row);
  }
  CambiarComasDecimales(filas);
  EscribirRango(T, col, row, filas);
}

TSistemaForm::Tamano TSistemaForm::ActualizarTamano() {
  // Kept so that a refused size can be put back in the edits.
  const int32_t ecuacionesAntes = NEcuaciones;
  const int32_t variablesAntes = NVariables;
  const int32_t columnasAntes = NColumnas;
  PorDefecto(MFilas, u"2");
  PorDefecto(MVariables, u"2");
  PorDefecto(MColumnas, u"3");
  // The edits take digits only, so a number too large for 32 bits is the one
  // text that is not an integer here; all three are read before any changes.
  int32_t ecuaciones = EnteroDe(MFilas.Text());
  int32_t variables = EnteroDe(MVariables.Text());
  int32_t columnas = EnteroDe(MColumnas.Text());
  for (auto [edicion, valor] : {std::pair{&MFilas, &ecuaciones}, std::pair{&MVariables, &variables},
                                std::pair{&MColumnas, &columnas}}) {
    if (*valor > 0) continue;
    // A zero is corrected in the edit as well as in the value, so that the two agree.
    edicion->SetText(u"1");
    *valor = 1;
  }
  // The variables are tested too because the columns are raised to their number further down. The
  // counts are still the old ones here, so a refusal only has to restore the edits.
  if (std::max(columnas, variables) > kMaxColumnas) {
    Plat().MostrarError(MensajeMaximoColumnas());
    RestaurarEdicionesDeTamano(ecuacionesAntes, variablesAntes, columnasAntes);
    return Tamano::DemasiadasColumnas;
  }
  NEcuaciones = ecuaciones;
  NColumnas = columnas;
  NVariables = variables;
  // Raised before the equation limit is checked, so that the counts stay
  // consistent (NColumnas >= NVariables) for the kernels even when that
  // check refuses the update.
  if (NColumnas < NVariables) {
    // 6 variables with 5 columns give 6 columns, all coefficients and no right-hand side.
    NColumnas = NVariables;
    MColumnas.SetText(MVariables.Text());
  }
  if (NEcuaciones <= kMaxEcuaciones) {
    AjustarSistema();
    return Tamano::Ajustado;
  }
  Plat().MostrarError(MensajeMaximoEcuaciones());
  NEcuaciones = ecuacionesAntes;
  MFilas.SetText(EnteroATexto(ecuacionesAntes));
  return Tamano::DemasiadasEcuaciones;
}

// --- Editing ---

void TSistemaForm::SeleccionarEdicion(Edicion& edicion) {
  edicion.SelectAll();
  FocoVentana().Enfocar(edicion);
}

void TSistemaForm::MFilasClick() { SeleccionarEdicion(MFilas); }
void TSistemaForm::MVariablesClick() { SeleccionarEdicion(MVariables); }
void TSistemaForm::MColumnasClick() { SeleccionarEdicion(MColumnas); }

void TSistemaForm::StringGrid1SelectCell(int32_t c, int32_t r, bool& permitir) {
  // A click on a label moves to the nearest cell of the system: (0, 3) becomes (1, 3).
  AColx = std::max(c, 1);
  ARowy = std::max(r, 1);
  // Typing into another cell, or into this one again, is a step of its own.
  historial_.CortarFusion();
  // AColx and ARowy must already name the new cell: EditorChange compares the editor's text with
  // that cell and, finding them equal, takes it for a binding and not an edit.
  Editor.SetText(StringGrid1.Cells(AColx, ARowy));
  FocoVentana().Enfocar(Editor);
  permitir = true;
}

void TSistemaForm::StringGrid1SetEditText(int32_t c, int32_t r, const Texto&) {
  const auto paso = PasoDeEdicion(c, r);
  // The reduction on show no longer matches the cells once one is edited.
  DejarDeMostrarReduccion();
}

void TSistemaForm::StringGrid1DblClick() {
  Plat().PonerPortapapeles(StringGrid1.Cells(StringGrid1.Col(), StringGrid1.Row()));
}

void TSistemaForm::EditorChange() {
  // Binding the editor to a cell writes the cell's own text: no edit.
  if (restaurando_ || StringGrid1.Cells(AColx, ARowy) == Editor.Text()) return;
  const auto paso = PasoDeEdicion(AColx, ARowy);
  // The write comes back through the table's observer to SeguirCeldaDelEditor, which sets the
  // editor to the cell's text; the equality test above then ends the circle.
  StringGrid1.SetCells(AColx, ARowy, Editor.Text());
}

void TSistemaForm::SeguirCeldaDelEditor(int32_t c, int32_t r) {
  // c and r are -1 when any cell may have changed.
  if (c >= 0 && (c != AColx || r != ARowy)) return;
  Editor.SetText(StringGrid1.Cells(AColx, ARowy));
}

void TSistemaForm::EditorAvanza(int32_t dc, int32_t dr) { StringGrid1.UsuarioAvanza(dc, dr); }

void TSistemaForm::EditorDblClick() { Plat().PonerPortapapeles(Editor.Text()); }

void TSistemaForm::ComboBox1Click() {
  // The entry travels through the clipboard, so whatever was there before is replaced.
  Plat().PonerPortapapeles(ComboBox1.Text());
  Editor.PegarPortapapeles(Plat());
  FocoVentana().Enfocar(Editor);
}

FormaNumero TSistemaForm::Forma() const {
  // The number of decimals is narrowed to 8 bits, so the control has to keep it between 0 and 255.
  return {static_cast<uint8_t>(Decimal.Value()), Fracciones.Checked()};
}

// The format is read at each call, so the same number may be written differently after Decimal or
// Fracciones changes.
Texto TSistemaForm::TextoNumero(Extended x) const { return TextoDeCelda(x, Forma()); }

}  // namespace tessaru
