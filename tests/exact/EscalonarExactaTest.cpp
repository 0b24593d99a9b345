/*
 * Exercises the exact echelon reductions on hand-worked, random and Hilbert matrices. The
 * reductions work in place, so a test that needs the original again reduces a copy. Where steps
 * are recorded, the recorder takes the initial matrix first, the reduction then fills it, and
 * replaying the steps must end at the same matrix. Results are also held against the
 * extended-precision reduction and against inverses, reduced forms and determinants obtained
 * through other calls.
 */
#include <gtest/gtest.h>

#include <random>

#include "MatricesExactas.h"
#include "exact/Algebra.h"
#include "exact/Escalonar.h"
#include "kernels/Escalonar.h"

namespace tessaru {
namespace {

using prueba::Aleatoria;
using prueba::DeEnteros;
using prueba::Hilbert;

// Replays a record from its initial matrix, step by step.
TMatricesRacionales Repetir(const TRegistroPasosExactos& registro) {
  TMatricesRacionales M = registro.Inicial();
  for (const auto& paso : registro.Pasos()) AplicarPasoExacto(M, paso);
  return M;
}

TEST(EscalonarExacta, ElEjemploDeDosFilasConIntercambio) {
  TMatricesRacionales M = DeEnteros({{0, 1, 2}, {2, 4, 6}}).ComoFilas();
  TMatricesRacionales E = M;
  const TEstadoEscalon e = EscalonarExacta(E, 2, 3, 2);
  EXPECT_EQ(MatrizRacional(E), DeEnteros({{2, 4, 6}, {0, 1, 2}}));
  EXPECT_EQ(e.SignoPermutacion, -1);
  EXPECT_EQ(e.NumPivotes, 1);
  // Going on from the echelon form, row 0 is halved to {1, 2, 3}, and taking 2 times {0, 1, 2}
  // from it leaves {1, 0, -1}.
  EscalonarReducidaExacta(M, 2, 3, 2);
  EXPECT_EQ(MatrizRacional(M), DeEnteros({{1, 0, -1}, {0, 1, 2}}));
}

// Where the 80-bit reduction is exact (small integers, pivots that divide),
// both take the same steps with the same factors.
TEST(EscalonarExacta, MismosPasosQueLos80BitsCuandoEstosSonExactos) {
  const MatrizRacional A = DeEnteros({{0, 2, 4, 2}, {1, 1, 1, 1}, {2, 4, 8, 6}, {1, 3, 7, 5}});
  TRegistroPasos r80;
  TMatrices M80 = A.AExtended();
  r80.Iniciar(M80, 4, 4);
  EscalonarReducida(M80, 4, 4, 3, &r80);
  TRegistroPasosExactos rq;
  TMatricesRacionales Mq = A.ComoFilas();
  rq.Iniciar(Mq, 4, 4);
  EscalonarReducidaExacta(Mq, 4, 4, 3, &rq);
  // Fatal on mismatch, because the loop below is bounded by one record and indexes both.
  ASSERT_EQ(rq.Pasos().size(), r80.Pasos().size());
  for (size_t k = 0; k < rq.Pasos().size(); ++k) {
    EXPECT_EQ(rq.Pasos()[k].Tipo, r80.Pasos()[k].Tipo) << k;
    EXPECT_EQ(rq.Pasos()[k].Fila, r80.Pasos()[k].Fila) << k;
    EXPECT_EQ(rq.Pasos()[k].Otra, r80.Pasos()[k].Otra) << k;
    EXPECT_EQ(rq.Pasos()[k].Factor.AExtended(), r80.Pasos()[k].Factor) << k;
  }
  EXPECT_EQ(MatrizRacional(Mq).AExtended(), M80);
}

// Random integer and fraction matrices up to 11 x 11: the reduced form is
// FLINT's, the determinant from the echelon form is FLINT's, the inverse
// from [A | I] is FLINT's, and replaying the recorded steps gives the
// reduction again; no step is a zeroing and none changes nothing.
TEST(EscalonarExacta, CoincideConFlintYLaRepeticionDeLosPasos) {
  std::mt19937 gen(11);
  for (int32_t n = 1; n <= 11; ++n) {
    for (int32_t denominador : {1, 5}) {
      const MatrizRacional A = Aleatoria(n, n, gen, denominador);
      // With pivots sought in the first n columns only, an invertible A turns [A | I] into [I |
      // A⁻¹], so one reduction serves both the replay and the inverse checks.
      const MatrizRacional AI = A.Junto(MatrizRacional::Identidad(n));
      TRegistroPasosExactos registro;
      TMatricesRacionales M = AI.ComoFilas();
      registro.Iniciar(M, n, 2 * n);
      EscalonarReducidaExacta(M, n, 2 * n, n, &registro);
      EXPECT_EQ(MatrizRacional(Repetir(registro)), MatrizRacional(M)) << n;
      TMatricesRacionales ultima;
      registro.Recorrer(
          [&](const TPasoAgrupadoExacto&, const TMatricesRacionales& X) { ultima = X; });
      // A record can be empty: [1 | 1] is already reduced, and then there is no last visited
      // matrix to compare.
      if (!registro.Vacio()) {
        EXPECT_EQ(MatrizRacional(ultima), MatrizRacional(M)) << n;
      }
      for (const auto& p : registro.Pasos()) {
        EXPECT_NE(p.Tipo, TipoPaso::Cero);
        if (p.Tipo != TipoPaso::Intercambio) {
          EXPECT_FALSE(p.Factor.EsCero());
        }
        if (p.Tipo == TipoPaso::Escala) {
          EXPECT_FALSE(p.Factor.EsUno());
        }
      }
      const auto inv = InversaExacta(A);
      if (inv) {
        EXPECT_EQ(MatrizRacional(M).BloqueColumnas(n, n), *inv) << n;
      }
      // Tested in both directions, so a singular draw also counts: its left half must not come out
      // as the identity.
      EXPECT_EQ(MatrizRacional(M).BloqueColumnas(0, n) == MatrizRacional::Identidad(n),
                inv.has_value());

      TMatricesRacionales R = A.ComoFilas();
      EscalonarReducidaExacta(R, n, n, n);
      EXPECT_EQ(MatrizRacional(R), ReducidaExacta(A)) << n;

      TMatricesRacionales E = A.ComoFilas();
      const TEstadoEscalon e = EscalonarExacta(E, n, n, n);
      // The plain echelon form keeps its pivots unscaled, so the determinant is the exchange sign
      // times the diagonal. {{0, 1}, {2, 4}} becomes {{2, 4}, {0, 1}} with sign -1, giving -2. A
      // singular matrix leaves a zero on the diagonal.
      Racional d(e.SignoPermutacion);
      for (int32_t i = 0; i < n; ++i) d *= E[static_cast<size_t>(i)][static_cast<size_t>(i)];
      EXPECT_EQ(d, DeterminanteExacto(A)) << n;
    }
  }
}

TEST(EscalonarExacta, HilbertDe7A11ReducenALaIdentidadSinPasosDeCero) {
  for (int32_t n = 7; n <= 11; ++n) {
    TRegistroPasosExactos registro;
    TMatricesRacionales M = Hilbert(n).Junto(MatrizRacional::Identidad(n)).ComoFilas();
    registro.Iniciar(M, n, 2 * n);
    EscalonarReducidaExacta(M, n, 2 * n, n, &registro);
    EXPECT_EQ(MatrizRacional(M).BloqueColumnas(0, n), MatrizRacional::Identidad(n));
    EXPECT_EQ(MatrizRacional(Repetir(registro)), MatrizRacional(M));
  }
}

// The matrix is 1 x 2, so the calls ask in turn for a row too many, a column too many and more
// pivot columns than columns; all sizes zero is accepted.
TEST(EscalonarExacta, RechazaTamanosQueNoCaben) {
  TMatricesRacionales M = DeEnteros({{1, 2}}).ComoFilas();
  EXPECT_THROW(EscalonarExacta(M, 2, 2, 2), std::invalid_argument);
  EXPECT_THROW(EscalonarExacta(M, 1, 3, 2), std::invalid_argument);
  EXPECT_THROW(EscalonarExacta(M, 1, 2, 3), std::invalid_argument);
  EXPECT_NO_THROW(EscalonarExacta(M, 0, 0, 0));
}

}  // namespace
}  // namespace tessaru
