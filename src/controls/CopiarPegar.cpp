#include "controls/CopiarPegar.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace tessaru {

Texto TextoDeRango(const TablaCeldas& tabla, int32_t c1, int32_t r1, int32_t c2, int32_t r2) {
  const auto [cMin, cMax] = std::minmax(c1, c2);
  const auto [rMin, rMax] = std::minmax(r1, r2);
  Texto texto;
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
    if (fin == Texto::npos) break;
    inicio = fin + 1;
  }
  return celdas;
}
}  // namespace

std::vector<std::vector<Texto>> PartirPegado(const Texto& texto, size_t maxFilas,
                                             size_t maxCeldas) {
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
    inicio = fin + (texto.compare(fin, 2, u"\r\n") == 0 ? 2 : 1);
  }
  return filas;
}

bool EsRango(const Texto& texto) {
  const auto filas = PartirPegado(texto, 2, 2);
  return filas.size() > 1 || (filas.size() == 1 && filas[0].size() > 1);
}

std::u16string_view SinBlancos(const Texto& celda) {
  const auto inicio = celda.find_first_not_of(u" \t");
  if (inicio == Texto::npos) return {};
  const auto fin = celda.find_last_not_of(u" \t");
  return std::u16string_view(celda).substr(inicio, fin - inicio + 1);
}

namespace {

bool EsDigito(char16_t c) { return c >= u'0' && c <= u'9'; }

// The whole part of a number: plain digits, or 1 to 3 digits followed by
// groups of '.' and three digits. Returns its digits, or nullopt.
std::optional<Texto> ParteEntera(std::u16string_view t) {
  if (t.empty()) return std::nullopt;
  Texto digitos;
  if (t.find(u'.') == std::u16string_view::npos) {
    for (char16_t c : t) {
      if (!EsDigito(c)) return std::nullopt;
    }
    return Texto(t);
  }
  size_t grupo = 0;  // digits in the present group
  bool primero = true;
  for (char16_t c : t) {
    if (c == u'.') {
      if (grupo == 0 || grupo > 3 || (!primero && grupo != 3)) return std::nullopt;
      primero = false;
      grupo = 0;
    } else if (EsDigito(c)) {
      digitos += c;
      ++grupo;
    } else {
      return std::nullopt;
    }
  }
  if (grupo != 3) return std::nullopt;
  return digitos;
}

// The number in point form when the cell is a number with a decimal comma
// (conComa) or a whole number (!conComa); nullopt otherwise.
std::optional<Texto> NumeroConPunto(const Texto& celda, bool& conComa) {
  std::u16string_view t = SinBlancos(celda);
  Texto numero;
  if (!t.empty() && (t.front() == u'-' || t.front() == u'+')) {
    numero += t.front();
    t.remove_prefix(1);
  }
  const auto coma = t.find(u',');
  conComa = coma != std::u16string_view::npos;
  const auto entera = ParteEntera(t.substr(0, coma));
  if (!entera) return std::nullopt;
  numero += *entera;
  if (!conComa) return numero;
  const std::u16string_view decimales = t.substr(coma + 1);
  if (decimales.empty()) return std::nullopt;
  for (char16_t c : decimales) {
    if (!EsDigito(c)) return std::nullopt;
  }
  return numero + u"." + Texto(decimales);
}

}  // namespace

bool EsNumeroConComa(const Texto& celda) {
  bool conComa = false;
  return NumeroConPunto(celda, conComa).has_value() && conComa;
}

Texto PistaComaDecimal(const Texto& celda) {
  bool conComa = false;
  const auto numero = NumeroConPunto(celda, conComa);
  if (!numero || !conComa) return {};
  return u"\nEl separador decimal es el punto: escriba " + *numero + u" en lugar de " +
         Texto(SinBlancos(celda));
}

void CambiarComasDecimales(std::vector<std::vector<Texto>>& filas) {
  std::vector<std::vector<Texto>> cambiadas = filas;
  bool algunaComa = false;
  for (auto& fila : cambiadas) {
    for (Texto& celda : fila) {
      if (SinBlancos(celda).empty()) continue;
      bool conComa = false;
      const auto numero = NumeroConPunto(celda, conComa);
      if (!numero) return;
      algunaComa = algunaComa || conComa;
      celda = *numero;
    }
  }
  if (algunaComa) filas = std::move(cambiadas);
}

std::pair<int32_t, int32_t> TamanoDeRango(const std::vector<std::vector<Texto>>& filas) {
  size_t columnas = 0;
  for (const auto& fila : filas) columnas = std::max(columnas, fila.size());
  return {static_cast<int32_t>(filas.size()), static_cast<int32_t>(columnas)};
}

int32_t EscribirRango(TablaCeldas& tabla, int32_t col, int32_t row,
                      const std::vector<std::vector<Texto>>& filas) {
  if (!tabla.EdicionEnSitio()) return 0;
  int32_t escritas = 0;
  for (size_t i = 0; i < filas.size(); ++i) {
    const int32_t r = row + static_cast<int32_t>(i);
    if (r >= tabla.RowCount()) break;
    for (size_t j = 0; j < filas[i].size(); ++j) {
      const int32_t c = col + static_cast<int32_t>(j);
      if (c >= tabla.ColCount()) break;
      if (tabla.UsuarioEdita(c, r, filas[i][j])) ++escritas;
    }
  }
  return escritas;
}

int32_t PegarEnTabla(TablaCeldas& tabla, const Texto& texto) {
  if (!tabla.EdicionEnSitio()) return 0;
  const int32_t col = tabla.Col();
  const int32_t row = tabla.Row();
  auto filas = PartirPegado(texto, static_cast<size_t>(std::max(tabla.RowCount() - row, 0)),
                            static_cast<size_t>(std::max(tabla.ColCount() - col, 0)));
  CambiarComasDecimales(filas);
  return EscribirRango(tabla, col, row, filas);
}

}  // namespace tessaru
