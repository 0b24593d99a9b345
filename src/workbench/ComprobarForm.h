#pragma once
// The window «Comprobar mi respuesta» of the main window: the table «Mi
// respuesta», where the student types or pastes the answer to the
// operation of the box, and the verdict under it.
//
//   TComprobarForm f(principal);
//   f.Abrir();               // the box's operation, the table sized like its result
//   f.Respuesta.UsuarioEdita(...);
//   f.btnComprobarClick();   // Veredicto: "Correcto", "Incorrecto: 1 celda errónea"...
//   f.btnSolucionClick();    // the wrong cells marked, with "esperado ..." in their tooltips
//
// The result is computed on a copy of the main window's tables, which
// nothing of the main window sees: C, the history and the boxes stay as
// they were. A result of several matrices (P, L, U) is answered one matrix
// at a time, chosen in Matriz; each keeps its texts.

#include <cstdint>
#include <optional>
#include <vector>

#include "controls/Edicion.h"
#include "controls/Historial.h"
#include "controls/ListaDesplegable.h"
#include "controls/TablaCeldas.h"
#include "controls/Ventana.h"
#include "workbench/ComprobarRespuesta.h"

namespace tessaru {

class TMatricialForm;

class TComprobarForm : public Ventana {
 public:
  explicit TComprobarForm(TMatricialForm& principal);

  TablaCeldas Respuesta{u"Respuesta", 4, 4};  // «Mi respuesta»
  Edicion Operacion{u"Operacion"};            // what is checked, read-only
  ListaDesplegable Matriz{u"Matriz"};         // the matrix of the result being answered
  Edicion Veredicto{u"Veredicto"};            // the verdict line, read-only
  // The size of «Mi respuesta», the result's when it opens; another size can
  // be given, and the check then says that the sizes differ.
  Edicion RFilas{u"RFilas"};
  Edicion RColumnas{u"RColumnas"};

  // «Comprobar mi respuesta» (button and Edición menu): takes the operation
  // of the box and shows the window with a table the size of its result
  // (blank for a new operation, the former answer kept for the same one).
  // A result that cannot be computed is the main window's box.
  void Abrir();
  void btnComprobarClick();
  // «Mostrar solución»: the wrong cells are marked and their tooltips say
  // what the program has there.
  void btnSolucionClick();
  void btnCerrarClick() { Cerrar(); }
  void MatrizChange();
  // Leaving RFilas or RColumnas: the table takes that size (1 to 11); any
  // other text is refused with a box and the size stays.
  void RFilasExit();
  // Pastes a copied range from the current cell of «Mi respuesta», growing
  // it to hold the range (up to 11 x 11; a larger one pastes nothing and
  // says its size and the limit). The paste, growth included, is one step.
  void PegarRango(const Texto& texto);
  // Undo and redo of what was typed or pasted into «Mi respuesta» and of its
  // sizes, since the window opened.
  HistorialBase& Historia() { return historial_; }

  // Of data cell (c, r) of «Mi respuesta», from 1: whether it is marked
  // wrong (only once the solution is shown), and its tooltip then.
  bool Marcada(int32_t c, int32_t r) const;
  Texto TextoMarca(int32_t c, int32_t r) const;

 private:
  // The comparison on a copy of the main window; nothing after a box.
  std::optional<ComprobacionRespuesta> Calcular(const std::vector<MatrizRespuesta>& respuestas);
  void Dimensionar(int32_t filas, int32_t columnas);
  void GuardarTextosActuales();
  void CargarTextos(size_t matriz);
  size_t MatrizActual() const;
  void Marcar();
  // The wrong cell shown at data cell (c, r) of the matrix on screen, or null.
  const CeldaMal* CeldaMarcada(int32_t c, int32_t r) const;

  // What undo puts back: every matrix's answer, which one is shown, and the
  // size of its table.
  struct Estado {
    std::vector<TablaCeldas::Textos> textos;
    size_t actual = 0;
    int32_t filas = 0;
    int32_t columnas = 0;
    bool operator==(const Estado&) const = default;
  };
  Estado Captura() const;
  void Restaurar(const Estado& e);

  TMatricialForm& principal_;
  Texto operacion_;
  std::vector<Texto> nombres_;
  std::vector<MatrizEsperada> solucion_;
  std::vector<TablaCeldas::Textos> textos_;  // each matrix's answer
  std::optional<tessaru::Veredicto> ultimo_;
  bool mostrada_ = false;
  size_t actual_ = 0;
  Historial<Estado> historial_{[this] { return Captura(); },
                               [this](const Estado& e) { Restaurar(e); }};
};

}  // namespace tessaru
