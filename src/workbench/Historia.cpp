// The main window's history: what a step keeps, how it is put back, the
// events that make steps, and the label that says what C holds.

#include "controls/Entero.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

void Poner(TablaCeldas& T, const EstadoMatricial::Tabla& foto) {
  T.SetRowCount(foto.filas);
  T.SetColCount(foto.columnas);
  T.PonerTextos(*foto.textos);
}

// Every data cell blank or empty: what LimpiarTabla leaves.
bool EnBlanco(const TablaCeldas& T) {
  for (int32_t r = 1; r < T.RowCount(); ++r) {
    for (int32_t c = 1; c < T.ColCount(); ++c) {
      const Texto& texto = T.Cells(c, r);
      if (!texto.empty() && texto != u" ") return false;
    }
  }
  return true;
}

}  // namespace

bool EstadoMatricial::Tabla::operator==(const Tabla& otra) const {
  return filas == otra.filas && columnas == otra.columnas &&
         (textos == otra.textos || *textos == *otra.textos);
}

EstadoMatricial::Tabla TMatricialForm::Foto(const TablaCeldas& T, FotoDeTabla& ultima) const {
  if (!ultima.textos || ultima.version != T.Version()) {
    ultima.textos = std::make_shared<const TablaCeldas::Textos>(T.TodosLosTextos());
    ultima.version = T.Version();
  }
  return {ultima.textos, T.RowCount(), T.ColCount()};
}

bool EstadoMatricial::operator==(const EstadoMatricial& otro) const {
  return a == otro.a && b == otro.b && c == otro.c && tamanos == otro.tamanos &&
         decimales == otro.decimales && rotuloC == otro.rotuloC &&
         MismosValores(resultado, otro.resultado) && resultadoC == otro.resultadoC &&
         matrizC == otro.matrizC;
}

EstadoMatricial TMatricialForm::Captura() const {
  EstadoMatricial e;
  e.a = Foto(A, fotoA_);
  e.b = Foto(B, fotoB_);
  e.c = Foto(C, fotoC_);
  e.tamanos = {AFilas.Text(),    AColumnas.Text(), BFilas.Text(),
               BColumnas.Text(), CFilas.Text(),    CColumnas.Text()};
  e.resultado = Resultado;
  e.resultadoC = resultadoC_;
  e.decimales = Decimal.Value();
  e.rotuloC = RotuloC.Text();
  e.fracciones = Fracciones.Checked();
  e.operacion = ComboBox3.Text();
  e.matrizC = matrizC_;
  e.metodoC = metodoC_;
  return e;
}

// The decimals go first: their change writes Resultado into C, and C's own
// texts then take its place.
void TMatricialForm::Restaurar(const EstadoMatricial& e) {
  Decimal.SetValue(e.decimales);
  Poner(A, e.a);
  Poner(B, e.b);
  Poner(C, e.c);
  Edicion* tamanos[] = {&AFilas, &AColumnas, &BFilas, &BColumnas, &CFilas, &CColumnas};
  for (size_t i = 0; i < e.tamanos.size(); ++i) tamanos[i]->SetText(e.tamanos[i]);
  Resultado = e.resultado;
  resultadoC_ = e.resultadoC;
  matrizC_ = e.matrizC;
  metodoC_ = e.metodoC;
  Notificar(Aspecto::Contenido);
  RotuloC.SetText(e.rotuloC);
  ComboBox3.SetText(e.operacion);
  // The data editor shows the cell it edits as that cell now reads.
  if (Seleccion == 1) Editor.SetText(A.Cells(AColx, ARowy));
  if (Seleccion == 2) Editor.SetText(B.Cells(AColx, ARowy));
  // A result written in the other number form is written again in the window's present one.
  if (e.fracciones != Fracciones.Checked() && !EnBlanco(C)) MostrarResultado();
}

void TMatricialForm::Deshacer1Click() { historial_.Deshacer(); }
void TMatricialForm::Rehacer1Click() { historial_.Rehacer(); }

// --- Events ---

TMatricialForm::EventoMatricial::EventoMatricial(TMatricialForm& f, HistorialBase::Tipo tipo,
                                                 std::function<Texto()> nombre, bool orden)
    : f_(f),
      orden_(orden),
      evento_(f.historial_, tipo, std::move(nombre)),
      escriturasC_(f.escriturasC_) {}

TMatricialForm::EventoMatricial::~EventoMatricial() {
  if (evento_.Exterior() && f_.escriturasC_ != escriturasC_) f_.RotularResultado(orden_);
}

void TMatricialForm::Orden(void (TMatricialForm::*manejador)()) {
  Orden([this, manejador] { (this->*manejador)(); });
}

void TMatricialForm::Orden(const std::function<void()>& accion) {
  const EventoMatricial paso{*this, HistorialBase::Tipo::Paso, [this] { return ComboBox3.Text(); },
                             true};
  accion();
}

TMatricialForm::EventoMatricial TMatricialForm::PasoDeEdicion(const TablaCeldas& T, int32_t c,
                                                              int32_t r) {
  Texto nombre =
      u"edici\u00F3n de " + T.Name() + u"[" + EnteroATexto(r) + u"," + EnteroATexto(c) + u"]";
  return {*this, HistorialBase::Tipo::Fusionable, [n = std::move(nombre)] { return n; }, false};
}

TMatricialForm::EventoMatricial TMatricialForm::PasoDeTamano(const TablaCeldas& T) {
  Texto nombre = u"cambio de tama\u00F1o de " + T.Name();
  return {*this, HistorialBase::Tipo::Paso, [n = std::move(nombre)] { return n; }, false};
}

TMatricialForm::EventoMatricial TMatricialForm::PasoDeBorrado() {
  return {*this, HistorialBase::Tipo::Paso, [] { return Texto(u"borrado de C"); }, false};
}

// C was written during an event: blank, it says nothing; written by a
// command, it says what the command computed; otherwise (new decimals) it
// keeps its words.
void TMatricialForm::RotularResultado(bool orden) {
  if (EnBlanco(C)) {
    RotuloC.SetText(Texto());
  } else if (orden && ComboBox3.Text().starts_with(u"VectoresPropios(")) {
    // The command itself named the eigenvalue of each column.
    RotuloC.SetText(DescripcionDeResultado(ComboBox3.Text(), btnNumt.Text(), Exponente.Text()) +
                    u": " + RotuloC.Text());
  } else if (orden && discusion_) {
    // The discussion wrote its own words: every case and its rank.
  } else if (orden) {
    RotuloC.SetText(DescripcionDeResultado(ComboBox3.Text(), btnNumt.Text(), Exponente.Text()));
  }
  // How it was computed, when there is something to say: exactly, or
  // approximately and why.
  if (orden && !EnBlanco(C) && nota_.tipo != NotaDeCalculo::Tipo::Ninguna) {
    RotuloC.SetText(RotuloC.Text() + (nota_.tipo == NotaDeCalculo::Tipo::Exacta
                                          ? u" (" + nota_.texto + u")"
                                          : u"; " + nota_.texto));
  }
}

}  // namespace tessaru
