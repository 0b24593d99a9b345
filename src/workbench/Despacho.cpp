// The operation box and the routing of "&Aplicar", both read from the
// registry (workbench/Registro.h).

#include "workbench/MatricialForm.h"

namespace tessaru {

Fuente TMatricialForm::FuenteDe(char16_t letra) {
  switch (letra) {
    case u'B':
      return {B, BFilas, BColumnas, u'B'};
    case u'C':
      return {C, CFilas, CColumnas, u'C'};
    default:
      return {A, AFilas, AColumnas, u'A'};
  }
}

Operandos TMatricialForm::OperandosDe(std::u16string_view letras) {
  const char16_t x = letras.empty() ? u'A' : letras.front();
  const char16_t y = letras.size() < 2 ? x : letras[1];
  return {FuenteDe(x), FuenteDe(y)};
}

Operandos TMatricialForm::OperandosDeFila(std::u16string_view texto) {
  const Operacion* op = BuscarOperacion(texto);
  Operandos o = OperandosDe(op == nullptr ? std::u16string_view() : op->operandos);
  o.operacion = op;
  return o;
}

void TMatricialForm::EjecutarOrden(const Operacion& op) {
  Operandos o = OperandosDe(op.operandos);
  o.operacion = &op;
  nota_ = {};
  if (const CalculadoraExacta exacta = CalculoExactoDe(op)) {
    const uint64_t antes = resultadosC_;
    EjecutarConExacto(op, o, exacta);
    if (op.orden == &TMatricialForm::bDeterminante && resultadosC_ != antes) {
      RegistrarDeterminante(o);
    }
    return;
  }
  (this->*op.orden)(o);
}

// A menu text is compared whole, before any command name; every other text
// goes to its command name's family, which decides what happens around the
// command. Only a text of the list runs: a text typed by halves ("Producto(")
// or with other operands says so and leaves C as it was, rather than blank C
// and do nothing. A text that differs from an entry only in case is that entry.
void TMatricialForm::btnAplicarClick() {
  if (const Texto* entrada = ComboBox3.EntradaIgual(ComboBox3.Text());
      entrada != nullptr && *entrada != ComboBox3.Text()) {
    ComboBox3.SetText(*entrada);
  }
  const Texto texto = ComboBox3.Text();
  const Operacion* op = BuscarOperacion(texto);
  if (op != nullptr && EsTextoDeMenu(*op)) {
    EjecutarOrden(*op);
    return;
  }
  const Familia* familia = BuscarFamilia(NombreDeOperacion(texto));
  if (familia == nullptr || op == nullptr) {
    Plat().MostrarError(u"Debe elegir una operaci\u00F3n de la lista");
    return;
  }
  if (familia->borraCAntes) LimpiarTabla(C);
  // The assignment replaces the cells of A or B: the data editor lets go of
  // them first.
  if (familia->sueltaEditor) Seleccion = 0;
  EjecutarOrden(*op);
}

void TMatricialForm::EjecutarDesdeMenu(const Operacion& op) {
  if (EsTextoDeMenu(op)) {
    EjecutarOrden(op);
    return;
  }
  ComboBox3.SetText(Texto(op.texto));
  btnAplicarClick();
}

// Choosing an operation that will write a new C blanks the old result at
// once; the texts and names that write elsewhere keep it on screen.
void TMatricialForm::ComboBox3Change() {
  const auto paso = PasoDeBorrado();
  const Texto& texto = ComboBox3.Text();
  const Operacion* op = BuscarOperacion(texto);
  if (op != nullptr && op->conservaCAlElegir) return;
  const Familia* familia = BuscarFamilia(NombreDeOperacion(texto));
  if (familia != nullptr && familia->conservaCAlElegir) return;
  LimpiarTabla(C);
}

void TMatricialForm::ComboBox3Click() { SeleccionarEdicion(ComboBox3); }

// The typed keys complete against the list (ListaDesplegable); Enter runs
// "&Aplicar" as the button does, one step of the history.
void TMatricialForm::ComboBox3KeyPress(char16_t& Key) {
  if (Key != u'\r') return;
  Key = 0;
  Orden(&TMatricialForm::btnAplicarClick);
}

}  // namespace tessaru
