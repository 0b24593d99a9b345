#pragma once
// «Comprobar mis pasos»: the practice of a reduction by hand, opened from
// the systems window with its system.
//
// The student types a row operation in Operacion and presses Enter
// (OperacionEnter): it is applied exactly and becomes a step, or refused
// with the reason. Or the student edits the table to the matrix after a
// step and presses «Comprobar paso»: a step that follows (one operation, the
// eliminations of one column, or a longer way) is taken, with its verdict;
// one that does not follow is named, row and cell, and the table keeps
// what was typed for the student to mend. «Deshacer paso» takes the last
// step back. «¿Terminado?» says whether the matrix is in echelon or reduced
// form and checks the student's reading: the class of the system and its
// solution [x0 | v1 ... vk] typed in Solucion.
//
//   TPracticaForm p(plataforma);
//   p.Empezar(sistema);                 // the systems window's system, exact
//   p.Operacion.SetText(u"F2 <- F2 - 2F1");
//   p.OperacionEnter();
//   p.btnTerminadoClick();

#include <cstdint>
#include <vector>

#include "controls/Edicion.h"
#include "controls/ListaDesplegable.h"
#include "controls/ListaLineas.h"
#include "controls/TablaCeldas.h"
#include "controls/Ventana.h"
#include "exact/MatrizRacional.h"
#include "numeric/Texto.h"
#include "systems/DocumentoSolucion.h"
#include "systems/TPasosForm.h"

namespace tessaru {

class TSistemaForm;

class TPracticaForm : public Ventana {
 public:
  explicit TPracticaForm(Plataforma& plataforma);

  TablaCeldas Matriz{u"Matriz", 4, 5};  // the matrix now, editable
  Edicion Operacion{u"Operacion"};      // "F2 <- F2 - 2F1", applied by Enter
  Edicion Veredicto{u"Veredicto"};      // the last verdict, read-only
  ListaLineas Pasos;                    // each step and its verdict, in order
  // The reading: the class and the solution set as [x0 | v1 ... vk].
  ListaDesplegable Clasificacion{u"Clasificacion"};
  TablaCeldas Solucion{u"Solucion", 4, 2};

  // «Comprobar mis pasos» of the systems window: its system (every cell
  // rational, else a box says which one is not) becomes the practice's
  // starting matrix, and the window is shown.
  void Empezar(const TSistemaForm& sistema);
  void OperacionEnter();
  void btnComprobarPasoClick();
  void btnDeshacerClick();
  void btnTerminadoClick();
  void btnLecturaClick();
  // The practice as plain text: the system, each step with the matrix after
  // it and its verdict. Copied to the clipboard, with the same as an HTML
  // page beside it.
  Texto TextoPractica() const;
  void btnCopiarClick();
  // «Exportar solución…» and «Imprimir…», as the other steps windows: the
  // starting system, each step with the matrix after it (the rows it
  // changed marked) and the verdicts, as PDF, HTML or LaTeX.
  void btnExportarClick();
  void btnImprimirClick();
  // The practice as a worked solution.
  SolucionEscrita Documentada();
  // What writes the documents; the desktop program gives it its PDF writer
  // and its printing.
  TPasosForm& Documento() { return documento_; }

  int32_t NumeroPasos() const { return static_cast<int32_t>(matrices_.size()) - 1; }
  const MatrizRacional& Actual() const { return matrices_.back(); }

 private:
  void MostrarActual();
  void AnadirPaso(MatrizRacional M, const Texto& linea);
  // The table's texts as exact values; nothing (after a box) when a cell is
  // not a rational number.
  std::optional<MatrizRacional> LeerTabla();

  int32_t variables_ = 0;
  std::vector<MatrizRacional> matrices_;  // the start, then the matrix after each step
  std::vector<Texto> lineas_;             // the line of each step
  TPasosForm documento_;                  // never shown: writes the documents
  // Puts the practice in documento_.
  void PonerDocumento();
};

}  // namespace tessaru
