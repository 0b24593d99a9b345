/*
 * Checks the bases of the kernel, column space and row space of a rational matrix, together with
 * the recorded steps that lead to them. Over many matrices the bases are judged by rank and
 * products, which hold for any valid basis; one worked matrix then fixes the exact vectors.
 * Finally the row operations are replayed to show that the steps explain the result.
 */
#include <gtest/gtest.h>

#include "Metodos.h"
#include "exact/Algebra.h"
#include "exact/Escalonar.h"
#include "exact/Subespacios.h"

namespace tessaru {
namespace {

using prueba::Casos;
using prueba::DeEnteros;
using prueba::Racionales;

// Puts B under A by joining the transposes side by side; both need the same number of columns.
MatrizRacional Apiladas(const MatrizRacional& A, const MatrizRacional& B) {
  return A.Traspuesta().Junto(B.Traspuesta()).Traspuesta();
}

TEST(BasesExactas, NucleoColumnasYFilasTienenElRangoYGeneranElEspacio) {
  for (const MatrizRacional& A : Casos(50)) {
    const int32_t rango = RangoExacto(A);
    const TMetodoExacto nucleo = BaseNucleoExacta(A);
    // Full column rank leaves only the zero vector, which is reported through Fallo and not as an
    // empty matrix.
    if (rango == A.Columnas()) {
      EXPECT_EQ(nucleo.Fallo, u"El núcleo es {0}");
    } else {
      const MatrizRacional N = Racionales(nucleo.Matriz(u"N"));
      // Columns minus rank, independent, and sent to 0 by A: together these make N a basis of the
      // whole kernel.
      EXPECT_EQ(N.Columnas(), A.Columnas() - rango);
      EXPECT_EQ(RangoExacto(N), N.Columnas());
      EXPECT_EQ(A * N, MatrizRacional(A.Filas(), N.Columnas()));
    }
    const TMetodoExacto columnas = BaseColumnasExacta(A);
    const TMetodoExacto filas = BaseFilasExacta(A);
    if (rango == 0) {
      EXPECT_EQ(columnas.Fallo, u"El espacio de columnas es {0}");
      EXPECT_EQ(filas.Fallo, u"El espacio de filas es {0}");
      continue;
    }
    const MatrizRacional C = Racionales(columnas.Matriz(u"B"));
    EXPECT_EQ(C.Columnas(), rango);
    EXPECT_EQ(RangoExacto(C), rango);
    // Joining C to A does not raise the rank, so its columns lie in the column space; being
    // independent and as many as the rank, they generate it.
    EXPECT_EQ(RangoExacto(A.Junto(C)), rango);
    const MatrizRacional F = Racionales(filas.Matriz(u"B"));
    EXPECT_EQ(F.Filas(), rango);
    EXPECT_EQ(RangoExacto(F), rango);
    EXPECT_EQ(RangoExacto(Apiladas(A, F)), rango);
  }
}

TEST(BasesExactas, LasColumnasSonLasColumnasPivoteDeA) {
  const MatrizRacional A = DeEnteros({{1, 2, 0, 3}, {2, 4, 1, 1}, {3, 6, 1, 4}});
  // Subtracting 2 and 3 times row 1 leaves (0, 0, 1, -5) twice, so the pivots are columns 1 and 3.
  // The column basis takes those columns from A itself, the row basis from the reduced form.
  EXPECT_EQ(Racionales(BaseColumnasExacta(A).Matriz(u"B")), DeEnteros({{1, 0}, {2, 1}, {3, 1}}));
  EXPECT_EQ(Racionales(BaseFilasExacta(A).Matriz(u"B")), DeEnteros({{1, 2, 0, 3}, {0, 0, 1, -5}}));
  EXPECT_EQ(Racionales(BaseNucleoExacta(A).Matriz(u"N")),
            DeEnteros({{-2, -3}, {1, 0}, {0, 5}, {0, 1}}));
  const TMetodoExacto r = BaseNucleoExacta(A);
  bool dicho = false;
  for (const TPasoMetodoExacto& p : r.Pasos) {
    dicho = dicho || TextoDePasoExacto(p) == u"Forma reducida: rango 2, columnas pivote 1, 3";
  }
  EXPECT_TRUE(dicho);
}

// The reduction's steps replayed on A give the reduced form, and each
// step's matrix is A as it then stands.
TEST(BasesExactas, LosPasosRepetidosLleganAlResultado) {
  for (const MatrizRacional& A : Casos(51)) {
    const TMetodoExacto r = BaseFilasExacta(A);
    TMatricesRacionales M = A.ComoFilas();
    for (const TPasoMetodoExacto& p : r.Pasos) {
      // Only row operations change the matrix; other steps are skipped in the replay.
      if (p.Tipo != TipoPasoMetodo::Fila) continue;
      TPasoExacto paso{p.Operacion.Tipo, p.Operacion.Fila, p.Operacion.Otra, Racional(), false};
      if (const Racional* f = p.Operacion.Factor.ComoRacional()) paso.Factor = *f;
      AplicarPasoExacto(M, paso);
      // Comparing after every operation places a mismatch at the step that causes it.
      EXPECT_EQ(Racionales(&p.Matrices[0].Valores), MatrizRacional(M));
    }
    EXPECT_EQ(MatrizRacional(M), ReducidaExacta(A));
  }
}

}  // namespace
}  // namespace tessaru
