/*
 * Converts lines in the program's file form, and a solution's steps and reading, into LaTeX or
 * Markdown. A list of lines is first tried as a table: the last of the header's five fields tells
 * a system from a matrix, and so which fields give the size. Lines without such a header are
 * converted one by one. Tables and steps are built as a single text and then cut at its line ends.
 */
#include "cli/Formato.h"

#include <array>
#include <string>

#include "cli/Suborden.h"
#include "controls/Entero.h"
#include "numeric/NumeroTexto.h"

namespace tessaru::cli {

Formato LeerFormato(std::string_view valor) {
  if (valor == "latex") return Formato::Latex;
  if (valor == "markdown") return Formato::Markdown;
  throw ErrorDeUso{"--formato admite latex o markdown, no \"" + std::string(valor) + "\"."};
}

namespace {

// The five fields of a file's first line.
std::array<Texto, 5> Campos(Texto linea) {
  std::array<Texto, 5> campos;
  // linea is both the text to cut and the place for what remains, so after four cuts it holds the
  // whole fifth field.
  for (size_t i = 0; i < 4; ++i) PartirTexto(linea, u';', campos[i], linea);
  campos[4] = linea;
  return campos;
}

// The captions the systems window gives its columns.
Texto RotuloDeSistema(int32_t columna, int32_t variables) {
  // With 2 variables, columns 1 to 4 are captioned x1, x2, b and b1.
  if (columna <= variables) return u" x" + EnteroATexto(columna);
  if (columna == variables + 1) return u" b";
  return u" b" + EnteroATexto(columna - variables - 1);
}

}  // namespace

std::optional<TablaDeTextos> TablaDeLineas(const std::vector<Texto>& lineas) {
  if (lineas.empty()) return std::nullopt;
  const auto campos = Campos(lineas.front());
  const bool sistema = campos[4] == u"*SisLin**";
  if (!sistema && campos[4] != u"*Alma**") return std::nullopt;
  const auto f1 = TextoAEntero(campos[0]);
  const auto f2 = TextoAEntero(campos[1]);
  const auto f3 = TextoAEntero(campos[2]);
  // A system starts with its row count, whose sign is dropped, then columns and variables: -2;3;2
  // is 2 rows of 3 columns, 2 of them variables. A matrix starts with its name, then rows and
  // columns.
  const auto filas = sistema ? (f1 ? std::optional<int32_t>(std::abs(*f1)) : std::nullopt) : f2;
  const auto columnas = sistema ? f2 : f3;
  if (!filas || !columnas || *filas < 0 || *columnas < 0 || (sistema && !f3)) return std::nullopt;
  TablaDeTextos t;
  for (int32_t c = 1; c <= *columnas; ++c) {
    t.Columnas.push_back(sistema ? RotuloDeSistema(c, *f3) : u" " + campos[0] + EnteroATexto(c));
  }
  size_t i = 1;
  for (int32_t r = 0; r < *filas; ++r) {
    auto& fila = t.Filas.emplace_back();
    for (int32_t c = 0; c < *columnas; ++c, ++i) {
      // Cells follow the header row by row; once the lines run out, the remaining cells are empty,
      // so each row keeps its full width.
      fila.push_back(i < lineas.size() ? lineas[i] : Texto());
    }
  }
  if (sistema && *f3 > 0 && *f3 < *columnas) t.Barra = static_cast<size_t>(*f3);
  return t;
}

std::vector<Texto> PartirEnLineas(const Texto& texto) {
  std::vector<Texto> lineas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    // Empty lines inside the text are kept; the blank lines that PasosEnFormato puts in depend on
    // it.
    const size_t fin = texto.find(u'\n', inicio);
    lineas.push_back(texto.substr(inicio, fin == Texto::npos ? Texto::npos : fin - inicio));
    if (fin == Texto::npos) break;
    inicio = fin + 1;
  }
  return lineas;
}

std::vector<Texto> LineasEnFormato(const std::vector<Texto>& lineas, Formato formato) {
  if (formato == Formato::Archivo) return lineas;
  if (const auto tabla = TablaDeLineas(lineas)) {
    return PartirEnLineas(formato == Formato::Latex ? TablaEnLatex(*tabla)
                                                    : TablaEnMarkdown(*tabla));
  }
  std::vector<Texto> numeros;
  for (const Texto& l : lineas) {
    numeros.push_back(formato == Formato::Latex ? CeldaEnLatex(l) : TextoEnMarkdown(l));
  }
  return numeros;
}

std::vector<Texto> PasosEnFormato(const SolucionEscrita& s, Formato formato) {
  Texto t;
  // Entry 0 is the data, so a solution holding nothing else gives no lines.
  for (size_t i = 1; i < s.Pasos.size(); ++i) {
    const TablaDeTextos tabla = TablaDePaso(s, s.Pasos[i]);
    if (!t.empty()) t += u"\n";
    if (formato == Formato::Latex) {
      t += u"\\noindent " + TextoEnLatex(s.Pasos[i].Linea) + u"\n\\[\n" + TablaEnLatex(tabla) +
           u"\n\\]\n";
    } else {
      t += TextoEnMarkdown(s.Pasos[i].Linea) + u"\n\n" + TablaEnMarkdown(tabla);
    }
  }
  return PartirEnLineas(t);
}

std::vector<Texto> LecturaEnFormato(const SolucionEscrita& s, Formato formato) {
  std::vector<Texto> lineas;
  for (const Texto& l : s.Lectura) {
    lineas.push_back(formato == Formato::Latex ? u"\\noindent " + TextoEnLatex(l)
                                               : TextoEnMarkdown(l));
  }
  return lineas;
}

}  // namespace tessaru::cli
