#pragma once
// --formato latex|markdown: what aplicar and sistema print written for a
// document instead of in the program's file form.
//
//   tessaru-calc aplicar "Inversa(A)" a.dat --fracciones --formato latex
//   prints \begin{pmatrix}, the rows "-2 & 1 \\" and "\frac{3}{2} & -\frac{1}{2}"
//   and \end{pmatrix}, a line each.

#include <optional>
#include <string_view>
#include <vector>

#include "controls/Formatos.h"
#include "numeric/Texto.h"
#include "systems/DocumentoSolucion.h"

namespace tessaru::cli {

enum class Formato { Archivo, Latex, Markdown };

// "latex" or "markdown"; anything else raises ErrorDeUso.
Formato LeerFormato(std::string_view valor);

// The table that the lines of a matrix file ("A;2;3;16;*Alma**" and its
// cells) or of a system file ("-2;3;2;16;*SisLin**") hold, with the
// captions the windows give its columns (" A1"..., or " x1"... " b") and,
// for a system with a right-hand side, the bar after its variables;
// nullopt for lines that are neither.
std::optional<TablaDeTextos> TablaDeLineas(const std::vector<Texto>& lineas);

// The table of those lines in the form asked, one text per line; lines that
// hold no table (the determinant's text) are each written as one number.
std::vector<Texto> LineasEnFormato(const std::vector<Texto>& lineas, Formato formato);

// The steps (each line as the steps window writes it, then the matrix after
// it; the data are not a step) and the reading of a solution, in the form asked.
std::vector<Texto> PasosEnFormato(const SolucionEscrita& s, Formato formato);
std::vector<Texto> LecturaEnFormato(const SolucionEscrita& s, Formato formato);

// A text cut at its line ends; a last line end makes no empty line.
std::vector<Texto> PartirEnLineas(const Texto& texto);

}  // namespace tessaru::cli
