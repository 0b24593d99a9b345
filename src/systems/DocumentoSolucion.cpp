/*
 * Writes a worked solution as LaTeX, HTML or Markdown. Partes fixes the order of data, steps and
 * result, and each format hands it a Marcas, a set of functions that wrap every part in that
 * format's markup. The section names are fixed words and go in unescaped, while step and reading
 * lines pass through the format's own text converter. CompletarInversa and CompletarSistema set
 * the bar and the reading, so they have to run before a writer, which only reads the solution.
 */
#include "systems/DocumentoSolucion.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/Entero.h"

namespace tessaru {

namespace {

// A matrix wider than this is scaled down to the width of the page.
constexpr size_t kColumnasAnchas = 8;

// The rows a step changed, shaded as the steps window shades them.
constexpr const char16_t* kFondoCambiada = u"#fff0a8";

// The width of the longest row.
size_t ColumnasDe(const std::vector<std::vector<Texto>>& filas) {
  size_t n = 0;
  for (const auto& fila : filas) n = std::max(n, fila.size());
  return n;
}

Texto MatrizEnLatex(const TablaDeTextos& tabla) {
  const Texto matriz = TablaEnLatex(tabla);
  // Eight columns still go in a plain display; nine are scaled. A display cannot stand inside
  // \resizebox, so the scaled form uses inline math with \displaystyle.
  if (ColumnasDe(tabla.Filas) > kColumnasAnchas) {
    return u"\\begin{center}\n\\resizebox{\\linewidth}{!}{$\\displaystyle\n" + matriz +
           u"\n$}\n\\end{center}\n";
  }
  return u"\\[\n" + matriz + u"\n\\]\n";
}

// A single line break does not end a LaTeX paragraph, so a matrix that follows stays with its
// line. PasosEnLatex adds a second break to reading lines, making each its own paragraph.
Texto Parrafo(const Texto& linea) { return u"\\noindent " + TextoEnLatex(linea) + u"\n"; }

// The first step is the data ("Matriz inicial") unless it is numbered as a
// step itself, as Cramer's first determinant is: then there is no data part.
size_t PrimerPaso(const SolucionEscrita& s) {
  // Needs at least one step, which Partes checks first. "1. det(A) = -2" starts with a digit and
  // gives 0; "Matriz inicial" gives 1.
  const Texto& linea = s.Pasos.front().Linea;
  return !linea.empty() && linea[0] >= u'0' && linea[0] <= u'9' ? 0 : 1;
}

// How one kind of document marks each part of a solution.
struct Marcas {
  std::function<Texto(const Texto&)> seccion;      // "Datos", "Pasos", "Resultado"
  std::function<Texto(const Texto&)> parrafo;      // a step's line
  std::function<Texto(const TPasoVista&)> matriz;  // a step's matrix; empty for none
  std::function<Texto(const Texto&)> lectura;      // a line of the reading
  std::function<Texto(const TablaDeTextos&)> resultado;
};

// The parts every document has, in their order: the data, the steps and
// what they give.
Texto Partes(const SolucionEscrita& s, const Marcas& m) {
  // Without steps nothing is written, not even a reading or a result that is set.
  if (s.Pasos.empty()) return {};
  const auto paso = [&m](const TPasoVista& p) { return m.parrafo(p.Linea) + m.matriz(p); };
  Texto t;
  const size_t primero = PrimerPaso(s);
  if (primero == 1) t += m.seccion(u"Datos") + paso(s.Pasos.front());
  t += m.seccion(u"Pasos");
  // Holds only when the data is the sole entry: the list is not empty here, so its size cannot
  // equal a primero of 0.
  if (s.Pasos.size() == primero) t += m.parrafo(u"No hace falta ning\u00FAn paso.");
  for (size_t i = primero; i < s.Pasos.size(); ++i) t += paso(s.Pasos[i]);
  if (s.Lectura.empty() && !s.Resultado) return t;
  t += m.seccion(u"Resultado");
  for (const Texto& linea : s.Lectura) t += m.lectura(linea);
  if (s.Resultado) t += m.resultado(*s.Resultado);
  return t;
}

}  // namespace

TablaDeTextos TablaDePaso(const SolucionEscrita& s, const TPasoVista& paso) {
  return {s.Columnas, paso.Celdas, s.Barra};
}

Texto PasosEnLatex(const SolucionEscrita& s) {
  const Marcas latex{
      [](const Texto& parte) { return u"\\subsection*{" + parte + u"}\n"; },
      Parrafo,
      // A step that is only a line (x1 = det(A1) / det(A)) has no matrix to show.
      [&s](const TPasoVista& p) {
        return p.Celdas.empty() ? Texto() : MatrizEnLatex(TablaDePaso(s, p));
      },
      [](const Texto& linea) { return Parrafo(linea) + u"\n"; },
      MatrizEnLatex,
  };
  // This body needs amsmath and graphicx from the document it is pasted into; SolucionEnLatex
  // loads both.
  return u"\\section*{" + TextoEnLatex(s.Titulo) + u"}\n" + Partes(s, latex);
}

Texto SolucionEnLatex(const SolucionEscrita& s) {
  // lmodern is loaded only if installed, so the document does not depend on it.
  return u"\\documentclass[a4paper,11pt]{article}\n"
         u"\\usepackage[utf8]{inputenc}\n"
         u"\\usepackage[T1]{fontenc}\n"
         u"\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
         u"\\usepackage{amsmath}\n"
         u"\\usepackage{graphicx}\n"
         u"\\begin{document}\n" +
         PasosEnLatex(s) + u"\\end{document}\n";
}

namespace {

Texto CeldaHtml(const char16_t* etiqueta, const Texto& texto, bool barra) {
  const Texto e(etiqueta);
  Texto t = u"<" + e + u" align=\"right\" style=\"white-space:nowrap";
  if (barra) t += u";border-left:2px solid black";
  return t + u"\">" + EscaparHtml(texto) + u"</" + e + u">";
}

Texto MatrizEnHtml(const SolucionEscrita& s, const TPasoVista& paso) {
  if (paso.Celdas.empty()) return {};
  const size_t columnas = std::max(ColumnasDe(paso.Celdas), s.Columnas.size());
  // Barra counts the columns before the bar, so it is also the index of the first cell after it:
  // with 3, the fourth column gets the left border. A bar at or past the last column is not drawn.
  const auto conBarra = [&](size_t c) { return s.Barra > 0 && c == s.Barra && c < columnas; };
  Texto t = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
  if (!s.Columnas.empty()) {
    // The empty corner cell stands above the row labels F1, F2... written below.
    t += u"<tr><th></th>";
    for (size_t c = 0; c < columnas; ++c) {
      t += CeldaHtml(u"th", c < s.Columnas.size() ? s.Columnas[c] : Texto(), conBarra(c));
    }
    t += u"</tr>\n";
  }
  for (size_t r = 0; r < paso.Celdas.size(); ++r) {
    // Cambiadas may be shorter than the rows; a row without an entry counts as unchanged.
    const bool cambiada = r < paso.Cambiadas.size() && paso.Cambiadas[r];
    t += cambiada ? u"<tr bgcolor=\"" + Texto(kFondoCambiada) + u"\">" : Texto(u"<tr>");
    t += CeldaHtml(u"th", u"F" + EnteroATexto(static_cast<int64_t>(r + 1)), false);
    for (size_t c = 0; c < columnas; ++c) {
      const auto& fila = paso.Celdas[r];
      // Short rows are filled with empty cells so that every row spans the same columns.
      t += CeldaHtml(u"td", c < fila.size() ? fila[c] : Texto(), conBarra(c));
    }
    t += u"</tr>\n";
  }
  return t + u"</table>\n";
}

Texto ParrafoHtml(const Texto& linea) { return u"<p>" + EscaparHtml(linea) + u"</p>\n"; }

}  // namespace

Texto SolucionEnHtml(const SolucionEscrita& s) {
  Texto t = u"<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
            EscaparHtml(s.Titulo) +
            u"</title>\n<style>table{border-collapse:collapse;margin-bottom:1em}"
            u"td,th{padding:2px 8px}</style>\n</head>\n<body>\n<h1>" +
            EscaparHtml(s.Titulo) + u"</h1>\n";
  const Marcas html{
      [](const Texto& parte) { return u"<h2>" + parte + u"</h2>\n"; },
      ParrafoHtml,
      [&s](const TPasoVista& p) { return MatrizEnHtml(s, p); },
      ParrafoHtml,
      [](const TablaDeTextos& tabla) { return TablaEnHtml(tabla) + u"\n"; },
  };
  return t + Partes(s, html) + u"</body>\n</html>\n";
}

Texto SolucionEnMarkdown(const SolucionEscrita& s) {
  // The blank line ends the paragraph; without it Markdown would join consecutive lines. Step
  // tables get an extra break for the same reason.
  const auto linea = [](const Texto& texto) { return TextoEnMarkdown(texto) + u"\n\n"; };
  const Marcas markdown{
      [](const Texto& parte) { return u"## " + parte + u"\n\n"; },
      linea,
      [&s](const TPasoVista& p) {
        return p.Celdas.empty() ? Texto() : TablaEnMarkdown(TablaDePaso(s, p)) + u"\n";
      },
      linea,
      TablaEnMarkdown,
  };
  return u"# " + linea(s.Titulo) + Partes(s, markdown);
}

void CompletarInversa(SolucionEscrita& s) {
  if (s.Pasos.empty()) return;
  const auto& ultima = s.Pasos.back().Celdas;
  const size_t n = ultima.size();
  // The last matrix is the n by n matrix with n more columns beside it, so the bar falls after
  // column n.
  s.Barra = n;
  bool identidad = true;
  for (size_t i = 0; i < n; ++i) {
    // The width is tested first, so the diagonal cell is read only in a row long enough to have
    // it. The comparison is on the written text, which must be exactly "1".
    if (ultima[i].size() != 2 * n || ultima[i][i] != u"1") identidad = false;
  }
  if (!identidad) {
    s.Lectura = {u"La matriz de la izquierda no llega a la identidad: la matriz no es invertible."};
    return;
  }
  s.Lectura = {
      u"La matriz de la izquierda es la identidad: la inversa es la matriz de la derecha."};
  TablaDeTextos inversa;
  for (const auto& fila : ultima) {
    // Every row has 2n cells by now, so the offset is in range: with n = 2, the row 1, 0, 3, 4
    // gives 3, 4.
    inversa.Filas.emplace_back(fila.begin() + static_cast<ptrdiff_t>(n), fila.end());
  }
  s.Resultado = std::move(inversa);
}

void CompletarSistema(SolucionEscrita& s, const Texto& lectura) {
  size_t variables = 0;
  for (const Texto& c : s.Columnas) {
    // Captions carry leading spaces, so the first other character decides. " x1", " x2", " b"
    // count 2 variables, and counting stops at the first caption that is not an x.
    const auto inicio = c.find_first_not_of(u' ');
    if (inicio == Texto::npos || c[inicio] != u'x') break;
    ++variables;
  }
  // If every caption is a variable there is nothing to separate, and 0 means no bar.
  s.Barra = variables < s.Columnas.size() ? variables : 0;
  // An empty reading leaves the solution's own lines as they were.
  if (!lectura.empty()) s.Lectura = {lectura};
}

}  // namespace tessaru
