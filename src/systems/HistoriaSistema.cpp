// The systems window's history: what a step keeps and how it is put back.

#include "controls/Entero.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

bool EstadoSistema::operator==(const EstadoSistema& otro) const {
  return textos == otro.textos && filas == otro.filas && columnas == otro.columnas &&
         tamanos == otro.tamanos && ecuaciones == otro.ecuaciones && variables == otro.variables &&
         columnasSistema == otro.columnasSistema && ajusteDecimal == otro.ajusteDecimal &&
         decimales == otro.decimales && bloqueIdentidad == otro.bloqueIdentidad &&
         izquierdaIdentidad == otro.izquierdaIdentidad && textoLectura == otro.textoLectura &&
         exacta == otro.exacta && noRacional == otro.noRacional && aproximado == otro.aproximado &&
         demasiadoGrande == otro.demasiadoGrande && cramer == otro.cramer &&
         discusion == otro.discusion && MismosValores(a, otro.a);
}

EstadoSistema TSistemaForm::Captura() const {
  EstadoSistema e;
  e.textos = StringGrid1.TodosLosTextos();
  e.filas = StringGrid1.RowCount();
  e.columnas = StringGrid1.ColCount();
  e.tamanos = {MFilas.Text(), MVariables.Text(), MColumnas.Text()};
  e.ecuaciones = NEcuaciones;
  e.variables = NVariables;
  e.columnasSistema = NColumnas;
  e.a = A;
  e.ajusteDecimal = AjusteDecimal;
  e.decimales = Decimal.Value();
  e.lectura = lectura_;
  e.bloqueIdentidad = bloqueIdentidad_;
  e.izquierdaIdentidad = izquierdaIdentidad_;
  e.textoLectura = Lectura.Text();
  e.exacta = exacta_;
  e.noRacional = noRacional_;
  e.aproximado = aproximado_;
  e.demasiadoGrande = demasiadoGrande_;
  e.cramer = cramer_;
  e.discusion = discusion_;
  return e;
}

// The decimals go first, with the flag down, so that their change does not
// render A over the texts put back.
void TSistemaForm::Restaurar(const EstadoSistema& e) {
  restaurando_ = true;
  AjusteDecimal = false;
  Decimal.SetValue(e.decimales);
  NEcuaciones = e.ecuaciones;
  NVariables = e.variables;
  NColumnas = e.columnasSistema;
  StringGrid1.SetRowCount(e.filas);
  StringGrid1.SetColCount(e.columnas);
  StringGrid1.PonerTextos(e.textos);
  MFilas.SetText(e.tamanos[0]);
  MVariables.SetText(e.tamanos[1]);
  MColumnas.SetText(e.tamanos[2]);
  A = e.a;
  AjusteDecimal = e.ajusteDecimal;
  lectura_ = e.lectura;
  bloqueIdentidad_ = e.bloqueIdentidad;
  izquierdaIdentidad_ = e.izquierdaIdentidad;
  Lectura.SetText(e.textoLectura);
  exacta_ = e.exacta;
  noRacional_ = e.noRacional;
  aproximado_ = e.aproximado;
  demasiadoGrande_ = e.demasiadoGrande;
  cramer_ = e.cramer;
  discusion_ = e.discusion;
  // «Pasos» follows the discussion or the Cramer result put back, as it
  // followed the command when it ran.
  if (discusion_) {
    pasosDiscusion_ = discusion_;
    pasosCramer_.reset();
  }
  if (cramer_) {
    pasosCramer_ = cramer_;
    pasosDiscusion_.reset();
  }
  // The data editor shows the cell it edits as that cell now reads.
  Editor.SetText(StringGrid1.Cells(AColx, ARowy));
  restaurando_ = false;
}

void TSistemaForm::Deshacer1Click() { historial_.Deshacer(); }
void TSistemaForm::Rehacer1Click() { historial_.Rehacer(); }

HistorialBase::Evento TSistemaForm::Paso(Texto nombre) {
  return HistorialBase::Evento(historial_, HistorialBase::Tipo::Paso, std::move(nombre));
}

HistorialBase::Evento TSistemaForm::PasoDeEdicion(int32_t c, int32_t r) {
  return HistorialBase::Evento(
      historial_, HistorialBase::Tipo::Fusionable,
      u"edici\u00F3n de [" + EnteroATexto(r) + u"," + EnteroATexto(c) + u"]");
}

}  // namespace tessaru
