#include "systems/DocumentoSolucion.h"

#include <algorithm>

namespace tessaru {

namespace {

// A matrix wider than this is scaled down to the width of the page.
constexpr size_t kColumnasAnchas = 8;

// The rows a step changed, shaded as the steps window shades them.
constexpr const char16_t* kFondoCambiada = u"#fff0a8";

size_t ColumnasDe(const TPasoVista& paso) {
  size_t n = 0;
  for (const auto& fila : paso.Celdas) n = std::max(n, fila.size());
  return n;
}

Texto MatrizEnLatex(const TablaDeTextos& tabla) {
  size_t columnas = 0;
  for (const auto& fila : tabla.Filas) columnas = std::max(columnas, fila.size());
  const Texto matriz = TablaEnLatex(tabla);
  if (columnas > kColumnasAnchas) {
    return u"\\begin{center}\n\\resizebox{\\linewidth}{!}{$\\displaystyle\n" + matriz +
           u"\n$}\n\\end{center}\n";
  }
  return u"\\[\n" + matriz + u"\n\\]\n";
}

Texto Parrafo(const Texto& linea) { return u"\\noindent " + TextoEnLatex(linea) + u"\n"; }

// The first step is the data ("Matriz inicial") unless it is numbered as a
// step itself, as Cramer's first determinant is: then there is no data part.
size_t PrimerPaso(const SolucionEscrita& s) {
  const Texto& linea = s.Pasos.front().Linea;
  return !linea.empty() && linea[0] >= u'0' && linea[0] <= u'9' ? 0 : 1;
}

}  // namespace

TablaDeTextos TablaDePaso(const SolucionEscrita& s, const TPasoVista& paso) {
  return {s.Columnas, paso.Celdas, s.Barra};
}

Texto PasosEnLatex(const SolucionEscrita& s) {
  Texto t = u"\\section*{" + TextoEnLatex(s.Titulo) + u"}\n";
  if (s.Pasos.empty()) return t;
  // A step that is only a line (x1 = det(A1) / det(A)) has no matrix to show.
  const auto paso = [&s](const TPasoVista& p) {
    return Parrafo(p.Linea) + (p.Celdas.empty() ? Texto() : MatrizEnLatex(TablaDePaso(s, p)));
  };
  const size_t primero = PrimerPaso(s);
  if (primero == 1) t += u"\\subsection*{Datos}\n" + paso(s.Pasos.front());
  t += u"\\subsection*{Pasos}\n";
  if (s.Pasos.size() == primero) t += Parrafo(u"No hace falta ning\u00FAn paso.");
  for (size_t i = primero; i < s.Pasos.size(); ++i) t += paso(s.Pasos[i]);
  if (s.Lectura.empty() && !s.Resultado) return t;
  t += u"\\subsection*{Resultado}\n";
  for (const Texto& linea : s.Lectura) t += Parrafo(linea) + u"\n";
  if (s.Resultado) t += MatrizEnLatex(*s.Resultado);
  return t;
}

Texto SolucionEnLatex(const SolucionEscrita& s) {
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
  const size_t columnas = std::max(ColumnasDe(paso), s.Columnas.size());
  const auto conBarra = [&](size_t c) { return s.Barra > 0 && c == s.Barra && c < columnas; };
  Texto t = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
  if (!s.Columnas.empty()) {
    t += u"<tr><th></th>";
    for (size_t c = 0; c < columnas; ++c) {
      t += CeldaHtml(u"th", c < s.Columnas.size() ? s.Columnas[c] : Texto(), conBarra(c));
    }
    t += u"</tr>\n";
  }
  for (size_t r = 0; r < paso.Celdas.size(); ++r) {
    const bool cambiada = r < paso.Cambiadas.size() && paso.Cambiadas[r];
    t += cambiada ? u"<tr bgcolor=\"" + Texto(kFondoCambiada) + u"\">" : Texto(u"<tr>");
    t += CeldaHtml(u"th", u"F" + DesdeAscii(std::to_string(r + 1)), false);
    for (size_t c = 0; c < columnas; ++c) {
      const auto& fila = paso.Celdas[r];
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
  if (!s.Pasos.empty()) {
    const size_t primero = PrimerPaso(s);
    if (primero == 1) {
      t += u"<h2>Datos</h2>\n" + ParrafoHtml(s.Pasos.front().Linea) +
           MatrizEnHtml(s, s.Pasos.front());
    }
    t += u"<h2>Pasos</h2>\n";
    if (s.Pasos.size() == primero) t += ParrafoHtml(u"No hace falta ning\u00FAn paso.");
    for (size_t i = primero; i < s.Pasos.size(); ++i) {
      t += ParrafoHtml(s.Pasos[i].Linea) + MatrizEnHtml(s, s.Pasos[i]);
    }
    if (!s.Lectura.empty() || s.Resultado) {
      t += u"<h2>Resultado</h2>\n";
      for (const Texto& linea : s.Lectura) t += ParrafoHtml(linea);
      if (s.Resultado) t += TablaEnHtml(*s.Resultado) + u"\n";
    }
  }
  return t + u"</body>\n</html>\n";
}

Texto SolucionEnMarkdown(const SolucionEscrita& s) {
  const auto linea = [](const Texto& texto) { return TextoEnMarkdown(texto) + u"\n\n"; };
  Texto t = u"# " + linea(s.Titulo);
  if (s.Pasos.empty()) return t;
  const auto paso = [&](const TPasoVista& p) {
    return linea(p.Linea) +
           (p.Celdas.empty() ? Texto() : TablaEnMarkdown(TablaDePaso(s, p)) + u"\n");
  };
  const size_t primero = PrimerPaso(s);
  if (primero == 1) t += u"## Datos\n\n" + paso(s.Pasos.front());
  t += u"## Pasos\n\n";
  if (s.Pasos.size() == primero) t += linea(u"No hace falta ning\u00FAn paso.");
  for (size_t i = primero; i < s.Pasos.size(); ++i) t += paso(s.Pasos[i]);
  if (s.Lectura.empty() && !s.Resultado) return t;
  t += u"## Resultado\n\n";
  for (const Texto& l : s.Lectura) t += linea(l);
  if (s.Resultado) t += TablaEnMarkdown(*s.Resultado);
  return t;
}

void CompletarInversa(SolucionEscrita& s) {
  if (s.Pasos.empty()) return;
  const auto& ultima = s.Pasos.back().Celdas;
  const size_t n = ultima.size();
  s.Barra = n;
  bool identidad = true;
  for (size_t i = 0; i < n; ++i) {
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
    inversa.Filas.emplace_back(fila.begin() + static_cast<ptrdiff_t>(n), fila.end());
  }
  s.Resultado = std::move(inversa);
}

void CompletarSistema(SolucionEscrita& s, const Texto& lectura) {
  size_t variables = 0;
  for (const Texto& c : s.Columnas) {
    const auto inicio = c.find_first_not_of(u' ');
    if (inicio == Texto::npos || c[inicio] != u'x') break;
    ++variables;
  }
  s.Barra = variables < s.Columnas.size() ? variables : 0;
  if (!lectura.empty()) s.Lectura = {lectura};
}

}  // namespace tessaru
