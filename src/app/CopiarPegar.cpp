/*
 * Turns table cells into tab-separated text and such text back into cells. Pasting runs in two
 * stages: PartirPegado cuts the text into rows and hands each line to Partir, then PegarEnTabla
 * writes the pieces from the current cell on. EsRango uses the same splitter, so its answer agrees
 * with what a paste would split.
 */
#include "app/CopiarPegar.h"

#include <algorithm>

namespace tessaru {

Texto TextoDeRango(const TablaCeldas& tabla, int32_t c1, int32_t r1, int32_t c2, int32_t r2) {
  const auto [cMin, cMax] = std::minmax(c1, c2);
  const auto [rMin, rMax] = std::minmax(r1, r2);
  Texto texto;
  // Negative indices are clamped to 0, and the separator tests use the same clamped start, so the
  // text never opens with a separator.
  for (int32_t r = std::max(rMin, 0); r <= rMax; ++r) {
    if (r > std::max(rMin, 0)) texto += u'\n';
    for (int32_t c = std::max(cMin, 0); c <= cMax; ++c) {
      if (c > std::max(cMin, 0)) texto += u'\t';
      texto += tabla.Cells(c, r);
    }
  }
  return texto;
}

namespace {
std::vector<Texto> Partir(const Texto& linea, char16_t separador, size_t maxCeldas) {
  std::vector<Texto> celdas;
  size_t inicio = 0;
  while (celdas.size() < maxCeldas) {
    const size_t fin = linea.find(separador, inicio);
    celdas.push_back(linea.substr(inicio, fin == Texto::npos ? Texto::npos : fin - inicio));
    // A separator at the end of the line still yields a last empty cell: "a;" gives "a" and "".
    if (fin == Texto::npos) break;
    inicio = fin + 1;
  }
  return celdas;
}
}  // namespace

std::vector<std::vector<Texto>> PartirPegado(const Texto& texto, size_t maxFilas,
                                             size_t maxCeldas) {
  // One tab anywhere makes tabs the separator for the whole text, and ";" then stays inside its
  // cell.
  const char16_t separador = texto.find(u'\t') != Texto::npos ? u'\t' : u';';
  std::vector<std::vector<Texto>> filas;
  size_t inicio = 0;
  while (inicio <= texto.size() && filas.size() < maxFilas) {
    const size_t fin = texto.find_first_of(u"\r\n", inicio);
    const Texto linea = texto.substr(inicio, fin == Texto::npos ? Texto::npos : fin - inicio);
    if (fin == Texto::npos) {
      if (!linea.empty()) filas.push_back(Partir(linea, separador, maxCeldas));
      break;
    }
    filas.push_back(Partir(linea, separador, maxCeldas));
    // CR LF counts as one line end; stepping by 1 there would add an empty row after each line.
    inicio = fin + (texto.compare(fin, 2, u"\r\n") == 0 ? 2 : 1);
  }
  return filas;
}

bool EsRango(const Texto& texto) {
  // Two rows of two cells are enough to decide, so a long text is not split in full. "5\n" is one
  // value; "5\n6" is a range.
  const auto filas = PartirPegado(texto, 2, 2);
  return filas.size() > 1 || (filas.size() == 1 && filas[0].size() > 1);
}

int32_t PegarEnTabla(TablaCeldas& tabla, const Texto& texto) {
  if (!tabla.EdicionEnSitio()) return 0;
  const int32_t col = tabla.Col();
  const int32_t row = tabla.Row();
  int32_t escritas = 0;
  // The clamp to 0 matters because a negative difference cast to size_t would become a huge limit.
  const auto filas = PartirPegado(texto, static_cast<size_t>(std::max(tabla.RowCount() - row, 0)),
                                  static_cast<size_t>(std::max(tabla.ColCount() - col, 0)));
  for (size_t i = 0; i < filas.size(); ++i) {
    const int32_t r = row + static_cast<int32_t>(i);
    if (r >= tabla.RowCount()) break;
    for (size_t j = 0; j < filas[i].size(); ++j) {
      const int32_t c = col + static_cast<int32_t>(j);
      if (c >= tabla.ColCount()) break;
      // Only edits that UsuarioEdita reports as accepted are counted; a refused cell does not stop
      // the rest.
      if (tabla.UsuarioEdita(c, r, filas[i][j])) ++escritas;
    }
  }
  return escritas;
}

}  // namespace tessaru
