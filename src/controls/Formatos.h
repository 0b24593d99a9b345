#pragma once
// A table of cell texts written for other programs: LaTeX (a matrix to paste
// into a document), Markdown (a pipe table) and HTML (a <table> a word
// processor pastes as a table).
//
//   TablaDeTextos t{{}, {{u"1", u"-7/2"}, {u"raiz(5)", u"(1+raiz(5))/2"}}, 0};
//   TablaEnLatex(t) ==
//     u"\\begin{pmatrix}\n1 & -\\frac{7}{2} \\\\\n\\sqrt{5} & \\frac{1+\\sqrt{5}}{2}\n"
//     u"\\end{pmatrix}"
//
// The number texts the windows write (decimals, "p/q", "m*10^(k)", surds as
// "3raiz(2)/4" or "(5-raiz(5))/2") and the expressions they generate for a
// system ("λ-(1)", "(2)^2") become LaTeX mathematics; any other text (an
// expression typed into A, "sen(pi/6)") is set as text, escaped, so that
// the document still compiles and shows what the cell holds.
//
// Toolkit-free: the views put these texts on the clipboard, tessaru-calc
// writes them, and the solution documents (systems/DocumentoSolucion.h)
// build on them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/TablaCeldas.h"
#include "numeric/Texto.h"

namespace tessaru {

struct TablaDeTextos {
  // The column captions (" x1", " b"), trimmed by the writers; empty: none.
  std::vector<Texto> Columnas;
  std::vector<std::vector<Texto>> Filas;
  // How many columns stand before a vertical bar, as the coefficients of an
  // augmented system stand before its right-hand side; 0: no bar.
  size_t Barra = 0;
};

// One cell as LaTeX mathematics (no "$" around it); empty for an empty cell.
//   "-7/2" -> "-\frac{7}{2}";  "2raiz(3)" -> "2\sqrt{3}";
//   "1.5*10^(-17)" -> "1.5\cdot 10^{-17}";  "(2)^2" -> "(2)^{2}";
//   "sen(pi)" -> "\text{sen(pi)}"
Texto CeldaEnLatex(const Texto& celda);

// Plain text for LaTeX's text mode: its special characters escaped, and the
// signs the windows write (←, ↔, −, ·, «, ») as LaTeX commands, so that a
// standard pdflatex with utf8 input takes every character.
Texto TextoEnLatex(const Texto& texto);

// "\begin{pmatrix}...\end{pmatrix}", or with a bar
// "\left(\begin{array}{cc|c}...\end{array}\right)" (and without one beyond
// the 10 columns a pmatrix takes); rows end in "\\" but the last, and there
// is no line end after the last line. Needs amsmath.
Texto TablaEnLatex(const TablaDeTextos& tabla);

// A pipe table: a header row (the captions, or empty cells when there are
// none), the separator row, then one row per line; each cell escaped as
// TextoEnMarkdown escapes a line.
// Lines end in "\n", the last one included.
Texto TablaEnMarkdown(const TablaDeTextos& tabla);

// A line of text for a Markdown paragraph: the signs Markdown reads as
// marks ("*", "_", "`", "\\", "<", ">", "&", "[", "]", "|") escaped, so that
// no cell's text becomes emphasis, a link or raw HTML, and a number that
// begins it ("1. F2 ← ...") kept from starting a numbered list.
Texto TextoEnMarkdown(const Texto& texto);

// "&", "<", ">", '"' and "'" as HTML entities.
Texto EscaparHtml(const Texto& texto);

// A <table border="1"> with a header row of <th> when there are captions,
// every cell escaped, numbers right-aligned, and the bar as a left border of
// the first column after it.
Texto TablaEnHtml(const TablaDeTextos& tabla);

// The data cells of columns c1..c2 and rows r1..r2 (inclusive, any order)
// with the captions of row 0 above them. barraTras is the last data column
// before the table's bar (a system's last variable), 0 when it has none;
// the bar is kept only where the range spans both sides of it.
TablaDeTextos TablaDeRango(const TablaCeldas& tabla, int32_t c1, int32_t r1, int32_t c2, int32_t r2,
                           int32_t barraTras = 0);

}  // namespace tessaru
