// A table of cell texts as LaTeX, Markdown and HTML: the number texts of the
// windows as mathematics, other texts escaped, the bar of an augmented
// system, and sizes from 1 x 1 to 11 x 11.

#include <gtest/gtest.h>

#include <string>

#include "controls/Entero.h"
#include "controls/Formatos.h"
#include "controls/TablaCeldas.h"
#include "numeric/Texto.h"

namespace tessaru {
namespace {

// The result is meant for math mode. A leading minus stays outside the fraction, and parentheses
// around a whole numerator go, since the fraction bar already groups it: "(1+raiz(5))/2" gives
// \frac{1+\sqrt{5}}{2}. A chain such as "1/2/3" is kept as written, while an unfinished "2^" falls
// back to \text.
TEST(FormatoLatex, CadaTextoDeNumeroSeEscribeComoMatematicas) {
  const struct {
    Texto celda;
    Texto latex;
  } casos[] = {
      {u"3", u"3"},
      {u"-4", u"-4"},
      {u"0.3333333333333333", u"0.3333333333333333"},
      {u"-0.25", u"-0.25"},
      {u"1/3", u"\\frac{1}{3}"},
      {u"-7/2", u"-\\frac{7}{2}"},
      {u"raiz(5)", u"\\sqrt{5}"},
      {u"-raiz(2)", u"-\\sqrt{2}"},
      {u"2raiz(3)", u"2\\sqrt{3}"},
      {u"2\u00B7raiz(3)", u"2\\sqrt{3}"},
      {u"2*raiz(3)", u"2\\sqrt{3}"},
      {u"-3raiz(2)/4", u"-\\frac{3\\sqrt{2}}{4}"},
      {u"1+raiz(2)", u"1+\\sqrt{2}"},
      {u"(1+raiz(5))/2", u"\\frac{1+\\sqrt{5}}{2}"},
      {u"(5-raiz(5))/2", u"\\frac{5-\\sqrt{5}}{2}"},
      {u"1.5*10^(-17)", u"1.5\\cdot 10^{-17}"},
      {u"-2*10^(21)", u"-2\\cdot 10^{21}"},
      {u"  1/2 ", u"\\frac{1}{2}"},
      {u"", u""},
      {u"   ", u""},
      // The expressions generated for a system.
      {u"\u03BB-(1)", u"\\lambda -(1)"},
      {u"(2)^2", u"(2)^{2}"},
      {u"(-1.5)^(3)*2", u"(-1.5)^{(3)}\\cdot 2"},
      {u"2^-1", u"2^{-1}"},
      {u"1/2/3", u"1/2/3"},
      {u"3.", u"3."},
      {u"2^", u"\\text{2\\textasciicircum{}}"},
      {u"2^(3", u"\\text{2\\textasciicircum{}(3}"},
      // Not a number text: set as text, every special character escaped.
      {u"sen(pi/6)", u"\\text{sen(pi/6)}"},
      {u"a_1 & 50%", u"\\text{a\\_1 \\& 50\\%}"},
      {u"x^2{#}", u"\\text{x\\textasciicircum{}2\\{\\#\\}}"},
      {u"\\end{pmatrix}", u"\\text{\\textbackslash{}end\\{pmatrix\\}}"},
      {u"raiz(", u"\\text{raiz(}"},
      {u"x+1", u"\\text{x+1}"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.celda));
    EXPECT_EQ(AUtf8(CeldaEnLatex(caso.celda)), AUtf8(caso.latex));
  }
}

// This is running text, so each mathematical sign gets its own pair of dollars and "3/2" is not
// made a fraction. The empty braces after a command name end it, so that the letters behind are
// not read as part of it.
TEST(FormatoLatex, LosSignosDeLosPasosSeEscribenConOrdenesDeLatex) {
  const struct {
    Texto texto;
    Texto latex;
  } casos[] = {
      {u"1. F2 \u2190 F2 \u2212 3/2\u00B7F1", u"1. F2 $\\leftarrow$ F2 $-$ 3/2$\\cdot$F1"},
      {u"F1 \u2194 F3", u"F1 $\\leftrightarrow$ F3"},
      {u"Pasos de \u00ABInversa(A)\u00BB",
       u"Pasos de \\guillemotleft{}Inversa(A)\\guillemotright{}"},
      {u"Sistema compatible (rango 3): x1 = 1/3", u"Sistema compatible (rango 3): x1 = 1/3"},
      {u"Reducción ñ", u"Reducción ñ"},
      {u"100% & $5 #1 _a ~ ^", u"100\\% \\& \\$5 \\#1 \\_a \\textasciitilde{} \\textasciicircum{}"},
      // A character no standard font has is marked, never passed on to
      // stop pdflatex.
      {u"\u4E2D", u"\\textbf{?}"},
      {u"\U0001F600", u"\\textbf{?}"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    // The last case is a surrogate pair, two units in UTF-16, and must yield one mark, not two.
    EXPECT_EQ(AUtf8(TextoEnLatex(caso.texto)), AUtf8(caso.latex));
  }
}

// A square matrix of order n whose cell (r, c) is r/(c+1) or its negative.
TablaDeTextos Fracciones(size_t n) {
  TablaDeTextos t;
  for (size_t r = 0; r < n; ++r) {
    t.Filas.emplace_back();
    for (size_t c = 0; c < n; ++c) {
      // Rows and columns count from 0 here, so the first cell is "1/2", its right neighbour
      // "-1/3", and for order 11 the last is "11/12". The sign is negative where r + c is odd.
      const std::string s =
          ((r + c) % 2 ? "-" : "") + std::to_string(r + 1) + "/" + std::to_string(c + 2);
      t.Filas.back().push_back(DesdeAscii(s));
    }
  }
  return t;
}

size_t Cuenta(const std::string& t, const std::string& que) {
  size_t n = 0;
  // The search resumes after each match, so matches do not overlap. The sought text must not be
  // empty, or the position would never advance.
  for (size_t i = t.find(que); i != std::string::npos; i = t.find(que, i + que.size())) ++n;
  return n;
}

// The last field of a table is the number of columns to the left of the bar, with 0 for no bar: 2
// in a table of three gives cc|c. An empty cell still gets its separator, which keeps the columns
// aligned.
TEST(FormatoLatex, UnaMatrizEsUnPmatrixConUnaFilaPorLinea) {
  const struct {
    const char* nombre;
    TablaDeTextos tabla;
    std::string latex;
  } casos[] = {
      {"1x1", {{}, {{u"5"}}, 0}, "\\begin{pmatrix}\n5\n\\end{pmatrix}"},
      {"fracciones, negativos y raices",
       {{u" A1", u" A2"}, {{u"1/3", u"-7/2"}, {u"raiz(5)", u"(1+raiz(5))/2"}}, 0},
       "\\begin{pmatrix}\n\\frac{1}{3} & -\\frac{7}{2} \\\\\n\\sqrt{5} & "
       "\\frac{1+\\sqrt{5}}{2}\n\\end{pmatrix}"},
      {"celdas vacias",
       {{}, {{u"1", u""}, {u"", u"2"}}, 0},
       "\\begin{pmatrix}\n1 &  \\\\\n & 2\n\\end{pmatrix}"},
      {"sistema ampliado",
       {{u" x1", u" x2", u" b"}, {{u"1", u"0", u"1/3"}, {u"0", u"1", u"-2"}}, 2},
       "\\left(\\begin{array}{cc|c}\n1 & 0 & \\frac{1}{3} \\\\\n0 & 1 & -2\n"
       "\\end{array}\\right)"},
      // A bar at or after the last column has nothing to its right.
      {"barra sin columna b", {{}, {{u"1", u"2"}}, 2}, "\\begin{pmatrix}\n1 & 2\n\\end{pmatrix}"},
      {"inversa con su identidad",
       {{}, {{u"1", u"0", u"1/2", u"0"}, {u"0", u"1", u"0", u"1"}}, 2},
       "\\left(\\begin{array}{cc|cc}\n1 & 0 & \\frac{1}{2} & 0 \\\\\n0 & 1 & 0 & 1\n"
       "\\end{array}\\right)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(AUtf8(TablaEnLatex(caso.tabla)), caso.latex);
  }
}

TEST(FormatoLatex, UnaMatrizDeOrdenOnceTieneOnceFilasYOnceColumnas) {
  const std::string latex = AUtf8(TablaEnLatex(Fracciones(11)));
  // The row break stands between rows and not after the last, so eleven rows have ten.
  EXPECT_EQ(Cuenta(latex, "\\\\\n"), 10u);
  // Ten separators in each of the eleven rows.
  EXPECT_EQ(Cuenta(latex, " & "), 11u * 10u);
  EXPECT_EQ(Cuenta(latex, "\\frac{"), 121u);
  // Of the 121 cells, 60 have an odd r + c. They are also part of the 121 fractions counted above.
  EXPECT_EQ(Cuenta(latex, "-\\frac{"), 60u);
  // More columns than a pmatrix takes.
  EXPECT_EQ(latex.rfind("\\left(\\begin{array}{ccccccccccc}\n", 0), 0u);
  EXPECT_NE(latex.find("\\frac{11}{12}\n\\end{array}\\right)"), std::string::npos);
}

// A Markdown table needs a header row, so one with blank cells is written when there are no
// labels. The bar of a system is not drawn. A "|" inside a cell is escaped because it would
// otherwise open a new column, and a tab becomes a space.
TEST(FormatoMarkdown, UnaTablaConSuCabeceraYSuSeparador) {
  const struct {
    const char* nombre;
    TablaDeTextos tabla;
    std::string markdown;
  } casos[] = {
      {"1x1 sin rotulos", {{}, {{u"5"}}, 0}, "|  |\n| ---: |\n| 5 |\n"},
      {"rotulos recortados",
       {{u" x1", u" x2", u" b"}, {{u"1/3", u"-7/2", u"raiz(5)"}}, 2},
       "| x1 | x2 | b |\n| ---: | ---: | ---: |\n| 1/3 | -7/2 | raiz(5) |\n"},
      {"celdas vacias",
       {{}, {{u"1", u""}, {u"", u"2"}}, 0},
       "|  |  |\n| ---: | ---: |\n| 1 |  |\n|  | 2 |\n"},
      {"barras y saltos escapados",
       {{}, {{u"a|b", u"c\\d", u"e\tf"}}, 0},
       "|  |  |  |\n| ---: | ---: | ---: |\n| a\\|b | c\\\\d | e f |\n"},
      // A hostile cell is text, never HTML, emphasis or a link, when a page shows the table.
      {"marcas de markdown y html",
       {{}, {{u"<script>x</script>", u"2*3*4", u"[a](b)&amp;"}}, 0},
       "|  |  |  |\n| ---: | ---: | ---: |\n| \\<script\\>x\\</script\\> | 2\\*3\\*4 | "
       "\\[a\\](b)\\&amp; |\n"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(AUtf8(TablaEnMarkdown(caso.tabla)), caso.markdown);
  }
}

TEST(FormatoMarkdown, UnaMatrizDeOrdenOnceTieneDoceFilasDeTablaMasElSeparador) {
  const std::string md = AUtf8(TablaEnMarkdown(Fracciones(11)));
  // Header, separator and eleven rows make 13 lines, each with 12 bars around its 11 cells.
  EXPECT_EQ(Cuenta(md, "\n"), 13u);
  EXPECT_EQ(Cuenta(md, "|"), 13u * 12u);
}

// Input is taken as plain text, never as already escaped, so "&amp;" gains a second "amp;". The
// ampersands that escaping itself adds must not be escaped again.
TEST(FormatoHtml, LosTextosHostilesSeEscapan) {
  const struct {
    Texto texto;
    Texto escapado;
  } casos[] = {
      {u"<script>alert(1)</script>", u"&lt;script&gt;alert(1)&lt;/script&gt;"},
      {u"a & b", u"a &amp; b"},
      {u"&amp;", u"&amp;amp;"},
      {u"\"x\" 'y'", u"&quot;x&quot; &#39;y&#39;"},
      {u"1/3", u"1/3"},
      {u"", u""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    EXPECT_EQ(EscaparHtml(caso.texto), caso.escapado);
  }
}

TEST(FormatoHtml, UnaTablaConRotulosCeldasEscapadasYLaBarraDelSistema) {
  const TablaDeTextos t{{u" x1", u" b"}, {{u"1/3", u"<script>"}, {u"", u"a&b"}}, 1};
  const std::string html = AUtf8(TablaEnHtml(t));
  // One header row and two data rows.
  EXPECT_EQ(Cuenta(html, "<tr>"), 3u);
  EXPECT_EQ(Cuenta(html, "<th "), 2u);
  EXPECT_EQ(Cuenta(html, "<td "), 4u);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find(">&lt;script&gt;</td>"), std::string::npos);
  EXPECT_NE(html.find(">a&amp;b</td>"), std::string::npos);
  EXPECT_NE(html.find("text-align:right\">1/3</td>"), std::string::npos);
  EXPECT_NE(html.find(">x1</th>"), std::string::npos);
  // The bar stands before the right-hand side, in every row.
  EXPECT_EQ(Cuenta(html, "border-left:2px solid black"), 3u);
  // The closing tag has 8 characters, so nothing may follow it, not even a line end.
  EXPECT_EQ(html.rfind("</table>"), html.size() - 8);
}

TEST(FormatoHtml, SinRotulosNoHayFilaDeCabecera) {
  const std::string html = AUtf8(TablaEnHtml(Fracciones(11)));
  // Without the trailing space this also rules out a thead element.
  EXPECT_EQ(Cuenta(html, "<th"), 0u);
  EXPECT_EQ(Cuenta(html, "<tr>"), 11u);
  EXPECT_EQ(Cuenta(html, "<td "), 121u);
}

// Row 0 and column 0 of the grid hold labels, so a range that includes them is cut back to start
// at 1. The corners may come in any order.
TEST(FormatoRango, ElRangoLlevaSusRotulosYLaBarraSoloSiLaCruza) {
  TablaCeldas tabla(u"StringGrid1");
  tabla.SetColCount(4);
  tabla.SetRowCount(3);
  const Texto rotulos[] = {u"", u" x1", u" x2", u" b"};
  for (int32_t c = 0; c < 4; ++c) tabla.SetCells(c, 0, rotulos[c]);
  for (int32_t r = 1; r < 3; ++r) {
    // The value spells its own place, row then column: 12 is row 1, column 2. Since SetCells takes
    // the column first, swapped indexes would show at once.
    for (int32_t c = 1; c < 4; ++c) tabla.SetCells(c, r, EnteroATexto(r * 10 + c));
  }
  const struct {
    const char* nombre;
    int32_t c1, r1, c2, r2;
    std::vector<Texto> columnas;
    std::vector<std::vector<Texto>> filas;
    size_t barra;
  } casos[] = {
      {"todo", 1, 1, 3, 2, {u"x1", u"x2", u"b"}, {{u"11", u"12", u"13"}, {u"21", u"22", u"23"}}, 2},
      {"al reves", 3, 2, 2, 1, {u"x2", u"b"}, {{u"12", u"13"}, {u"22", u"23"}}, 1},
      {"solo coeficientes", 1, 1, 2, 2, {u"x1", u"x2"}, {{u"11", u"12"}, {u"21", u"22"}}, 0},
      {"una celda", 3, 2, 3, 2, {u"b"}, {{u"23"}}, 0},
      {"los rotulos no son datos", 0, 0, 1, 1, {u"x1"}, {{u"11"}}, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The final 2 places the bar after the second data column of the grid, and the result counts
    // from the range's own left edge. Columns 2 to 3 have one column before it, giving 1, while
    // columns 1 to 2 end at the bar and give 0.
    const TablaDeTextos t = TablaDeRango(tabla, caso.c1, caso.r1, caso.c2, caso.r2, 2);
    EXPECT_EQ(t.Columnas, caso.columnas);
    EXPECT_EQ(t.Filas, caso.filas);
    EXPECT_EQ(t.Barra, caso.barra);
  }
}

}  // namespace
}  // namespace tessaru
