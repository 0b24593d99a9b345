/*
 * Checks a student's answer to a matrix operation by running that operation again on a private
 * copy of the main window. Abrir computes the result without answers to learn its matrices and
 * sizes; btnComprobarClick reads the typed texts, computes again with them and keeps the verdict
 * in ultimo_. The table on screen holds only matrix actual_, and its edits reach textos_ through
 * GuardarTextosActuales, which has to run before textos_ is read or another matrix is loaded.
 * Wrong cells are marked only when both mostrada_ and ultimo_ are set.
 */
#include "workbench/ComprobarForm.h"

#include <algorithm>

#include "controls/CopiarPegar.h"
#include "controls/Entero.h"
#include "eval/Motivo.h"
#include "systems/VentanasSistemas.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

// The Plataforma of the copy the result is computed on: it keeps the first
// box for the real window to show, and answers every dialog as cancelled.
class PlataformaCopia : public Plataforma {
 public:
  // Also the stop signal: Calcular hands the command a test of whether this holds a value.
  std::optional<Texto> caja;

  void MostrarError(const Texto& texto) override { Anotar(texto); }
  void MostrarInformacion(const Texto& texto) override { Anotar(texto); }
  Respuesta Preguntar(const Texto&) override { return Respuesta::No; }
  std::optional<size_t> ElegirOpcion(const Texto&, const std::vector<Texto>&) override {
    return std::nullopt;
  }
  std::optional<RutaArchivo> ElegirArchivoAbrir(const PedidoArchivo&) override {
    return std::nullopt;
  }
  std::optional<RutaArchivo> ElegirArchivoGuardar(const PedidoArchivo&) override {
    return std::nullopt;
  }
  void PonerPortapapeles(const Texto&) override {}
  Texto LeerPortapapeles() override { return {}; }
  void Enfocar(Control&) override {}
  void MostrarVentana(Ventana&) override {}
  void OcultarVentana(Ventana&) override {}
  // Closed at once, since nobody is there to answer a modal window of the copy.
  void MostrarModal(Ventana& ventana) override { ventana.Cerrar(); }
  void AbrirDocumento(const Texto&) override {}

 private:
  void Anotar(const Texto& texto) {
    if (!caja) caja = texto;
  }
};

// The counts go across as they are, heading row and column included, so nothing is added or
// subtracted here.
void CopiarTabla(const TablaCeldas& de, TablaCeldas& a) {
  a.SetRowCount(de.RowCount());
  a.SetColCount(de.ColCount());
  a.PonerTextos(de.TodosLosTextos());
}

// The largest answer: as many rows and columns as the tables of the main window.
constexpr int32_t kMaximoRespuesta = 11;

}  // namespace

TComprobarForm::TComprobarForm(TMatricialForm& principal)
    : Ventana(principal.Plat(), u"Comprobar mi respuesta"), principal_(principal) {
  Respuesta.SetEdicionEnSitio(true);
  // The two lines only tell: what is checked and the verdict.
  Operacion.SetReadOnly(true);
  Veredicto.SetReadOnly(true);
  Matriz.OnChange = [this] { MatrizChange(); };
  RFilas.OnExit = [this] { RFilasExit(); };
  // Both boxes share one handler because a size is accepted or refused as a pair.
  RColumnas.OnExit = [this] { RFilasExit(); };
  Respuesta.OnSetEditText = [this](int32_t, int32_t, const Texto&) {
    const HistorialBase::Evento escrito(historial_, HistorialBase::Tipo::Fusionable,
                                        Texto(u"escribir en Mi respuesta"));
  };
}

// textos_[actual_] may lag behind the table while the student types, so the copy takes the live
// texts instead and textos_ itself stays untouched. Sizes are counted without the heading row and
// column.
TComprobarForm::Estado TComprobarForm::Captura() const {
  Estado e{textos_, actual_, Respuesta.RowCount() - 1, Respuesta.ColCount() - 1};
  if (actual_ < e.textos.size()) e.textos[actual_] = Respuesta.TodosLosTextos();
  return e;
}

// actual_ is set before the list's text, so that a MatrizChange arriving from it finds the same
// index and does nothing; otherwise it would save the old table over the restored texts.
void TComprobarForm::Restaurar(const Estado& e) {
  textos_ = e.textos;
  actual_ = e.actual;
  if (actual_ < nombres_.size()) Matriz.SetText(nombres_[actual_]);
  if (actual_ < textos_.size()) Respuesta.PonerTextos(textos_[actual_]);
  Dimensionar(e.filas, e.columnas);
  Marcar();
}

void TComprobarForm::PegarRango(const Texto& texto) {
  auto filas = PartirPegado(texto);
  const auto [m, n] = TamanoDeRango(filas);
  // At least 1, so that a paste never starts on the headings.
  const int32_t col = std::max(Respuesta.Col(), 1);
  const int32_t row = std::max(Respuesta.Row(), 1);
  // The last row the range reaches: 3 rows pasted from row 10 need 10 - 1 + 3 = 12, over the limit
  // of 11, and are refused before a step is opened or a cell is touched.
  const int32_t filasNecesarias = row - 1 + m;
  const int32_t columnasNecesarias = col - 1 + n;
  if (filasNecesarias > kMaximoRespuesta || columnasNecesarias > kMaximoRespuesta) {
    Plat().MostrarError(u"No se peg\u00F3 nada: el rango copiado es de " + EnteroATexto(m) +
                        u" x " + EnteroATexto(n) +
                        u" (filas x columnas) y, pegado desde la celda [" + EnteroATexto(row) +
                        u"," + EnteroATexto(col) + u"], tu respuesta tendr\u00EDa que ser de " +
                        EnteroATexto(filasNecesarias) + u" x " + EnteroATexto(columnasNecesarias) +
                        u". El tama\u00F1o m\u00E1ximo de tu respuesta es 11 x 11");
    return;
  }
  // Lives until the end of the method, so the growth and the written cells belong to the same
  // step.
  const HistorialBase::Evento paso(
      historial_, HistorialBase::Tipo::Paso,
      u"pegar " + EnteroATexto(m) + u"x" + EnteroATexto(n) + u" en Mi respuesta");
  // The table only grows. With 3 x 3 data cells, a 2 x 3 range pasted from row 3, column 2 needs 4
  // x 4; a range that fits leaves the size alone.
  if (filasNecesarias > Respuesta.RowCount() - 1 || columnasNecesarias > Respuesta.ColCount() - 1) {
    Dimensionar(std::max(filasNecesarias, Respuesta.RowCount() - 1),
                std::max(columnasNecesarias, Respuesta.ColCount() - 1));
  }
  Respuesta.SetCol(col);
  Respuesta.SetRow(row);
  CambiarComasDecimales(filas);
  EscribirRango(Respuesta, col, row, filas);
  Respuesta.SetCol(col);
  Respuesta.SetRow(row);
}

// With no answers the result carries the solution and the names of its matrices, which is what
// Abrir needs; with answers it also carries the verdict. The operation is the one stored in
// operacion_, not the text now in the main window's box, while the tables are read afresh on each
// call.
std::optional<ComprobacionRespuesta> TComprobarForm::Calcular(
    const std::vector<MatrizRespuesta>& respuestas) {
  // Declared first because the two windows below are built on it, and so it is destroyed after
  // them.
  PlataformaCopia plataforma;
  TMatricialForm copia(plataforma);
  VentanasSistemas sistemas(plataforma);
  copia.SetVentanaSistemas(&sistemas.Sistema);
  CopiarTabla(principal_.A, copia.A);
  CopiarTabla(principal_.B, copia.B);
  for (auto [de, a] : {std::pair{&principal_.AFilas, &copia.AFilas},
                       std::pair{&principal_.AColumnas, &copia.AColumnas},
                       std::pair{&principal_.BFilas, &copia.BFilas},
                       std::pair{&principal_.BColumnas, &copia.BColumnas},
                       std::pair{&principal_.btnNumt, &copia.btnNumt}}) {
    a->SetText(de->Text());
  }
  copia.Exponente.SetValue(principal_.Exponente.Value());
  copia.Decimal.SetValue(principal_.Decimal.Value());
  auto c = ComprobarEnFormulario(copia, operacion_, respuestas,
                                 [&plataforma] { return plataforma.caja.has_value(); });
  // A box raised on the copy reaches the student only if it left no result; otherwise it is
  // dropped.
  if (!c && plataforma.caja) principal_.Plat().MostrarError(*plataforma.caja);
  if (c && !c->veredicto && !c->fallo.empty()) {
    principal_.Plat().MostrarError(c->fallo);
    return std::nullopt;
  }
  return c;
}

// Sizes count data cells and are raised to at least 1, so an empty result still gives one cell to
// type in. The boxes are filled from the table's own counts, which keeps them in agreement with
// it: Dimensionar(0, 0) makes a 2 x 2 grid and writes "1" in both.
void TComprobarForm::Dimensionar(int32_t filas, int32_t columnas) {
  Respuesta.SetRowCount(std::max(filas, 1) + 1);
  Respuesta.SetColCount(std::max(columnas, 1) + 1);
  RFilas.SetText(EnteroATexto(Respuesta.RowCount() - 1));
  RColumnas.SetText(EnteroATexto(Respuesta.ColCount() - 1));
  for (int32_t r = 1; r < Respuesta.RowCount(); ++r)
    Respuesta.SetCells(0, r, u"F" + EnteroATexto(r));
  for (int32_t c = 1; c < Respuesta.ColCount(); ++c)
    Respuesta.SetCells(c, 0, u"C" + EnteroATexto(c));
}

void TComprobarForm::Abrir() {
  const Texto operacion = principal_.ComboBox3.Text();
  if (!SePuedeComprobar(operacion)) {
    principal_.Plat().MostrarError(u"La operación \u00AB" + operacion +
                                   u"\u00BB no da un resultado que comprobar: elija en «Operación» "
                                   u"una operación como Inversa(A) y pulse de nuevo");
    return;
  }
  // Compared before operacion_ is overwritten below; a first opening has no solution and counts as
  // new.
  const bool misma = operacion == operacion_ && !solucion_.empty();
  operacion_ = operacion;
  const auto c = Calcular({});
  if (!c) return;
  // The old answers, verdict and index belong to other matrices, so all of them start again.
  if (!misma) {
    nombres_ = c->nombres;
    textos_.assign(c->solucion.size(), {});
    ultimo_.reset();
    mostrada_ = false;
    Veredicto.SetText(u"");
    actual_ = 0;
  }
  solucion_ = c->solucion;
  Operacion.SetText(u"Operación: " + operacion_);
  Matriz.Limpiar();
  for (const Texto& n : nombres_) Matriz.Agregar(n);
  Matriz.SetText(nombres_.empty() ? Texto() : nombres_[actual_]);
  CargarTextos(actual_);
  if (misma) {
    historial_.Asentar();
  } else {
    // Steps of the former operation would bring back texts for matrices that this one may not
    // have.
    historial_.Vaciar();
  }
  Mostrar();
  // The student types the answer at once.
  FocoVentana().Enfocar(Respuesta);
}

// A text that matches no name gives the current index, so MatrizChange then leaves the table as it
// is.
size_t TComprobarForm::MatrizActual() const {
  for (size_t i = 0; i < nombres_.size(); ++i) {
    if (nombres_[i] == Matriz.Text()) return i;
  }
  return actual_;
}

void TComprobarForm::GuardarTextosActuales() {
  if (actual_ < textos_.size()) textos_[actual_] = Respuesta.TodosLosTextos();
}

// The table takes the size of the expected matrix, whatever size it had before; that is why
// btnComprobarClick uses the solution's size for the matrices that are not on screen.
void TComprobarForm::CargarTextos(size_t matriz) {
  if (matriz >= solucion_.size()) return;
  const MatrizEsperada& e = solucion_[matriz];
  const auto filas = static_cast<int32_t>(e.size());
  const int32_t columnas = e.empty() ? 0 : static_cast<int32_t>(e[0].size());
  Respuesta.PonerTextos(textos_[matriz]);
  Dimensionar(filas, columnas);
  actual_ = matriz;
}

void TComprobarForm::RFilasExit() {
  const HistorialBase::Evento paso(historial_, HistorialBase::Tipo::Paso,
                                   Texto(u"tamaño de Mi respuesta"));
  const auto filas = TextoAEntero(RFilas.Text());
  const auto columnas = TextoAEntero(RColumnas.Text());
  if (!filas || !columnas || *filas < 1 || *columnas < 1 || *filas > kMaximoRespuesta ||
      *columnas > kMaximoRespuesta) {
    Plat().MostrarError(u"Las filas y las columnas de tu respuesta deben ser enteros de 1 a 11");
    // Puts the table's present size back into both boxes, replacing the refused text.
    Dimensionar(Respuesta.RowCount() - 1, Respuesta.ColCount() - 1);
    return;
  }
  Dimensionar(*filas, *columnas);
}

void TComprobarForm::MatrizChange() {
  const size_t nueva = MatrizActual();
  if (nueva == actual_) return;
  // Must come before the load, which overwrites the table and moves actual_ on.
  GuardarTextosActuales();
  CargarTextos(nueva);
  Marcar();
}

void TComprobarForm::btnComprobarClick() {
  GuardarTextosActuales();
  std::vector<MatrizRespuesta> respuestas;
  for (size_t k = 0; k < solucion_.size(); ++k) {
    // Each matrix as its table holds it, at the size it was given.
    const int32_t filas =
        k == actual_ ? Respuesta.RowCount() - 1 : static_cast<int32_t>(solucion_[k].size());
    const int32_t columnas =
        k == actual_ ? Respuesta.ColCount() - 1
                     : (solucion_[k].empty() ? 0 : static_cast<int32_t>(solucion_[k][0].size()));
    std::vector<std::vector<Texto>> textos(static_cast<size_t>(filas));
    for (int32_t r = 1; r <= filas; ++r) {
      for (int32_t c = 1; c <= columnas; ++c) {
        // Keys are column first, then row. A cell without an entry is read as an empty text.
        const auto it = textos_[k].find({c, r});
        textos[static_cast<size_t>(r - 1)].push_back(it == textos_[k].end() ? Texto() : it->second);
      }
    }
    LecturaRespuesta l = LeerRespuesta(textos);
    // The first unreadable cell ends the check before anything is computed, so the previous
    // verdict and its marks remain.
    if (l.mala) {
      const Texto de = nombres_.size() > 1 ? nombres_[k] : Texto(u"Mi respuesta");
      Plat().MostrarError(ConMotivo(u"Error en dato " + de + u"[" + EnteroATexto(l.mala->fila) +
                                        u"," + EnteroATexto(l.mala->columna) + u"]",
                                    l.mala->codigo));
      return;
    }
    respuestas.push_back(std::move(l.matriz));
  }
  const auto c = Calcular(respuestas);
  if (!c || !c->veredicto) return;
  // Taken again because the main window's tables may have changed since the window opened.
  solucion_ = c->solucion;
  ultimo_ = c->veredicto;
  Veredicto.SetText(LineaVeredicto(*ultimo_, nombres_));
  Marcar();
}

void TComprobarForm::btnSolucionClick() {
  // Stays set until another operation is opened, so later checks show their marks without a new
  // click.
  mostrada_ = true;
  Marcar();
}

void TComprobarForm::Marcar() {
  // The table is told its texts again, so that a view draws the marks anew.
  Respuesta.PonerTextos(Respuesta.TodosLosTextos());
}

// Table cells count from 1 and the verdict's from 0: column 2, row 3 looks for columna 1, fila 2.
// The pointer leads into ultimo_ and is valid only until the next check replaces it.
const CeldaMal* TComprobarForm::CeldaMarcada(int32_t c, int32_t r) const {
  if (!mostrada_ || !ultimo_) return nullptr;
  const auto it =
      std::find_if(ultimo_->celdas.begin(), ultimo_->celdas.end(), [&](const CeldaMal& m) {
        return static_cast<size_t>(m.matriz) == actual_ && m.fila == r - 1 && m.columna == c - 1;
      });
  return it == ultimo_->celdas.end() ? nullptr : &*it;
}

bool TComprobarForm::Marcada(int32_t c, int32_t r) const { return CeldaMarcada(c, r) != nullptr; }

Texto TComprobarForm::TextoMarca(int32_t c, int32_t r) const {
  const CeldaMal* m = CeldaMarcada(c, r);
  if (m == nullptr) return {};
  // With no expected text to show, the tooltip only says that the cell is wrong.
  return m->esperado.empty() ? Texto(u"esta celda no cuadra") : u"esperado " + m->esperado;
}

}  // namespace tessaru
