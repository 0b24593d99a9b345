#pragma once
// «Cramer» of the systems window: the result of Cramer's rule on the system
// the table holds, in the arithmetic the command ran in, and its texts.
//
// The reading line: "Regla de Cramer: x1 = 1/3, x2 = -7/2"; plain, one line
// per unknown: "x1 = 1/3". The steps: "det(A) = -2", "det(A1) = 4",
// "x1 = det(A1) / det(A) = (4) / (-2) = -2", each determinant with its
// matrix.

#include <cstdint>
#include <optional>
#include <vector>

#include "exact/Metodo.h"
#include "kernels/PasosMetodo.h"
#include "numeric/Extended.h"
#include "systems/TextoPasos.h"

namespace tessaru {

struct ResultadoCramer {
  // Exactly one of the two holds, by the arithmetic the command ran in.
  std::optional<TMetodoDe<Extended>> decimal;
  std::optional<TMetodoExacto> exacto;

  const Texto& Fallo() const { return exacto ? exacto->Fallo : decimal->Fallo; }
};

// Why the rule cannot be applied to a system of this shape, or empty: it
// needs as many equations as unknowns and one column of right-hand sides.
Texto CramerNoSeAplica(int32_t ecuaciones, int32_t variables, int32_t columnas);

// "x1 = 1/3" per unknown, the numbers as `numero` or `racional` writes them.
std::vector<Texto> SolucionCramer(const ResultadoCramer& r, const TextoDeNumero& numero,
                                  const TextoDeRacional& racional);
// The reading line: "Regla de Cramer: x1 = 1/3, x2 = -7/2".
Texto LecturaCramer(const ResultadoCramer& r, const TextoDeNumero& numero,
                    const TextoDeRacional& racional);
// One line per step.
std::vector<Texto> PasosCramerPlanos(const ResultadoCramer& r, const TextoDeNumero& numero,
                                     const TextoDeRacional& racional);
// The steps as the steps window lists them: each determinant with its
// matrix, the column that b replaced marked in the step's line.
std::vector<TPasoVista> VistaDePasosCramer(const ResultadoCramer& r, const TextoDeNumero& numero,
                                           const TextoDeRacional& racional);

}  // namespace tessaru
