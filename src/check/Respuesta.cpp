/*
 * Turns the grid of cell texts a student typed into values, and those values into an exact matrix.
 * LeerRespuesta evaluates each text and stores the result beside the count DecimalesEscritos takes
 * from that same text. RacionalDe then works from the stored values alone, without reading the
 * text again.
 */
#include "check/Respuesta.h"

#include <algorithm>

#include "exact/Celda.h"

namespace tessaru {

namespace {

bool EsDigito(char16_t c) { return c >= u'0' && c <= u'9'; }

bool EsBlanco(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

int32_t DecimalesEscritos(const Texto& texto) {
  size_t i = 0;
  size_t fin = texto.size();
  while (i < fin && EsBlanco(texto[i])) ++i;
  while (fin > i && EsBlanco(texto[fin - 1])) --fin;
  if (i < fin && (texto[i] == u'-' || texto[i] == u'+')) ++i;
  bool digitos = false;
  while (i < fin && EsDigito(texto[i])) {
    ++i;
    digitos = true;
  }
  // "12" has no point and gives -1, while "12." goes on and gives 0.
  if (i >= fin || texto[i] != u'.') return -1;
  ++i;
  int32_t despues = 0;
  while (i < fin && EsDigito(texto[i])) {
    ++i;
    ++despues;
  }
  // Leftover characters, as in "0.5+1", or a point with no digit on either side give -1.
  if (i != fin || (!digitos && despues == 0)) return -1;
  return despues;
}

LecturaRespuesta LeerRespuesta(const std::vector<std::vector<Texto>>& textos) {
  LecturaRespuesta lectura;
  size_t columnas = 0;
  // The longest row sets the width, so ColumnasDe can rely on row 0.
  for (const auto& fila : textos) columnas = std::max(columnas, fila.size());
  for (size_t i = 0; i < textos.size(); ++i) {
    auto& fila = lectura.matriz.emplace_back();
    for (size_t j = 0; j < columnas; ++j) {
      const Texto texto = j < textos[i].size() ? textos[i][j] : Texto(u" ");
      const CeldaExacta c = EvaluarCeldaExacta(texto);
      if (c.Error) {
        lectura.mala =
            CeldaSinValor{static_cast<int32_t>(i) + 1, static_cast<int32_t>(j) + 1, c.Codigo};
        // This leaves `fila` dangling, so nothing may touch it before the return.
        lectura.matriz.clear();
        return lectura;
      }
      ValorRespuesta v{texto, std::nullopt, c.Valor, DecimalesEscritos(texto)};
      // One cell left without `exacto` makes RacionalDe return nothing.
      if (c.EsRacional()) v.exacto = c.Exacto;
      fila.push_back(std::move(v));
    }
  }
  return lectura;
}

int32_t FilasDe(const MatrizRespuesta& R) { return static_cast<int32_t>(R.size()); }

int32_t ColumnasDe(const MatrizRespuesta& R) {
  return R.empty() ? 0 : static_cast<int32_t>(R[0].size());
}

std::optional<MatrizRacional> RacionalDe(const MatrizRespuesta& R) {
  MatrizRacional M(FilasDe(R), ColumnasDe(R));
  for (int32_t i = 0; i < FilasDe(R); ++i) {
    for (int32_t j = 0; j < ColumnasDe(R); ++j) {
      const auto& v = R[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (!v.exacto) return std::nullopt;
      M.Poner(i, j, *v.exacto);
    }
  }
  return M;
}

}  // namespace tessaru
