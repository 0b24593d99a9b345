#pragma once
// The exact kernels where no steps are shown, on FLINT's fmpq_mat: no cut
// and no threshold, zero is exactly 0.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "exact/MatrizRacional.h"
#include "exact/PolinomioRacional.h"
#include "exact/Racional.h"

namespace tessaru {

// Square matrices only (std::invalid_argument otherwise) for these four.
Racional DeterminanteExacto(const MatrizRacional& A);
// Nothing when A is singular.
std::optional<MatrizRacional> InversaExacta(const MatrizRacional& A);
// det(A - λI), highest power first as the coefficient column holds it:
// (-1)^n λ^n + ... + det A.
PolinomioRacional CaracteristicoExacto(const MatrizRacional& A);
Racional TrazaExacta(const MatrizRacional& A);

int32_t RangoExacto(const MatrizRacional& A);
// The reduced row echelon form over every column (unique).
MatrizRacional ReducidaExacta(const MatrizRacional& A);
// A^k for k >= 0 (k = 0 gives I), by repeated squaring: the value is exact,
// so the order of the products does not matter.
MatrizRacional PotenciaExacta(const MatrizRacional& A, int64_t k);

// What a system A·x = b says, read exactly.
enum class TipoSistemaExacto : uint8_t { Determinado, Indeterminado, Incompatible };

struct TVariableExacta {
  bool Libre = false;
  Racional Constante;
  std::vector<std::pair<int32_t, Racional>> Terminos;  // (free variable, coefficient)
};

struct TSolucionExacta {
  TipoSistemaExacto Tipo = TipoSistemaExacto::Determinado;
  int32_t Rango = 0;
  int32_t RangoAumentada = 0;
  std::vector<TVariableExacta> Variables;  // Determinado and Indeterminado
  int32_t FilaIncompatible = -1;           // of the reduced matrix, from 0
};

// A is filas x variables, b filas x 1.
TSolucionExacta ResolverExacto(const MatrizRacional& A, const MatrizRacional& b);

// The fits of a table of points, one point a row (x, y), m rows:
// the polynomial of degree at most m - 1 through them, its m coefficients
// highest power first (nothing when two points share their x);
std::optional<std::vector<Racional>> AjustePolinomicoExacto(const MatrizRacional& puntos);
// the least-squares line y = pendiente·x + ordenada (nothing when every x is
// the same).
struct TRectaExacta {
  Racional Pendiente;
  Racional Ordenada;
};
std::optional<TRectaExacta> RectaMinimosCuadradosExacta(const MatrizRacional& puntos);

}  // namespace tessaru
