#pragma once
// A worked solution written out whole, to hand to students: its title, the
// data, each step with its row operation as the steps window writes it
// ("1. F2 ← F2 − 2·F1") and the matrix after it, then what the steps give
// (the reading of the system, or the inverse). As a LaTeX document that a
// standard pdflatex compiles, and as an HTML page (which the desktop
// program also prints and turns into PDF).
//
//   SolucionEscrita s = pasos.Solucion();
//   EscribirBytes(ruta, AUtf8(SolucionEnLatex(s)));

#include <optional>
#include <vector>

#include "controls/Formatos.h"
#include "numeric/Texto.h"
#include "systems/TextoPasos.h"

namespace tessaru {

struct SolucionEscrita {
  Texto Titulo;                   // "Pasos de «Escalonada Reducida»"
  std::vector<Texto> Columnas;    // the captions of the matrix: " x1", " x2", " b"
  size_t Barra = 0;               // columns before the bar; 0: none
  std::vector<TPasoVista> Pasos;  // the first is the data ("Matriz inicial")
  std::vector<Texto> Lectura;     // what the steps give, a line each
  // A matrix the steps give, shown after the reading (the inverse).
  std::optional<TablaDeTextos> Resultado;
};

// The steps' matrix in the form of the writers, with the solution's captions and bar.
TablaDeTextos TablaDePaso(const SolucionEscrita& s, const TPasoVista& paso);

// A complete LaTeX document (article, utf8, amsmath, graphicx): a section
// with the title, "Datos", "Pasos" (one display of its matrix per step) and
// "Resultado".
Texto SolucionEnLatex(const SolucionEscrita& s);
// The same parts as the body of a LaTeX document, for the clipboard.
Texto PasosEnLatex(const SolucionEscrita& s);
// The same as a complete HTML page in UTF-8: each matrix a <table> with its
// captions, the rows a step changed shaded as in the window.
Texto SolucionEnHtml(const SolucionEscrita& s);
// The same parts in Markdown: headings, each step's line and a pipe table.
Texto SolucionEnMarkdown(const SolucionEscrita& s);

// What the steps of an inverse give: the bar between the matrix and the
// identity beside it, and either the inverse (the right half of the last
// matrix, when its left half reads as the identity on its diagonal, as the
// main window decides) or the sentence that the matrix is not invertible.
void CompletarInversa(SolucionEscrita& s);

// What the steps of a system give: the bar after its variable columns (the
// captions " x1", " x2"... before " b") and the reading the window shows.
void CompletarSistema(SolucionEscrita& s, const Texto& lectura);

}  // namespace tessaru
