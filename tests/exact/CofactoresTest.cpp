/*
 * Tests the methods that record their steps: adjugate, determinant by expansion and by
 * elimination, and Cramer's rule. Besides comparing the final matrices with DeterminanteExacto and
 * with algebraic identities, the tests replay the recorded steps and must arrive at the same
 * result, so a wrong step is caught even when the answer is right. Step positions are read by
 * index, so adding or reordering steps in a method means changing these tests too. A few sentences
 * shown to the user are pinned word for word.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Metodos.h"
#include "exact/Algebra.h"
#include "exact/Cofactores.h"
#include "exact/Cramer.h"

namespace tessaru {
namespace {

using prueba::DeEnteros;
using prueba::Racionales;

// The square matrices shared by the tests below, each passing its own seed. The fixed ones bring
// in order 1, a singular matrix of order 3, a zero in the first pivot that forces a row exchange,
// many zeros, and the zero matrix.
std::vector<MatrizRacional> Cuadradas(uint32_t semilla) {
  std::mt19937 gen(semilla);
  std::vector<MatrizRacional> casos = {
      DeEnteros({{5}}),
      DeEnteros({{1, 2}, {3, 4}}),
      DeEnteros({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
      DeEnteros({{0, 2, 1}, {0, 1, 3}, {4, 1, 1}}),
      DeEnteros({{1, 0, 2, 0}, {3, 0, 1, 1}, {0, 0, 5, 2}, {1, 4, 1, 1}}),
      DeEnteros({{0, 0}, {0, 0}}),
      prueba::Hilbert(5),
  };
  for (int32_t n = 1; n <= 6; ++n) {
    for (int32_t k = 0; k < 5; ++k) casos.push_back(prueba::Aleatoria(n, n, gen, k == 0 ? 5 : 1));
    // B has one column fewer than rows, so B times its transpose has rank at most n - 1. The max
    // keeps one column at order 1, where the product need not be singular.
    const MatrizRacional B = prueba::Aleatoria(n, std::max(1, n - 1), gen);
    casos.push_back(B * B.Traspuesta());  // singular from order 2
  }
  return casos;
}

TEST(AdjuntosExacta, APorAdjTEsElDeterminantePorLaIdentidad) {
  for (const MatrizRacional& A : Cuadradas(40)) {
    const TMetodoExacto r = AdjuntosExacta(A);
    ASSERT_TRUE(r.Bien());
    const MatrizRacional Adj = Racionales(r.Matriz(u"Adj"));
    const MatrizRacional AdjT = Racionales(r.Matriz(u"AdjT"));
    EXPECT_EQ(AdjT, Adj.Traspuesta());
    const int32_t n = A.Filas();
    // The identity also holds for singular A, where both sides are the zero matrix, so no case has
    // to be skipped.
    EXPECT_EQ(A * AdjT, MatrizRacional::Identidad(n).PorEscalar(DeterminanteExacto(A)));
  }
}

// Each minor step: its matrix is A without the row and column, and its sign
// times its determinant is the entry of Adj; then det A, then the inverse
// AdjT / det A when there is one.
TEST(AdjuntosExacta, LosPasosRepetidosLleganAlResultado) {
  for (const MatrizRacional& A : Cuadradas(41)) {
    const TMetodoExacto r = AdjuntosExacta(A);
    const int32_t n = A.Filas();
    MatrizRacional Adj(n, n);
    // First n * n minors, then det A at index n * n, then the inverse or the sentence that there
    // is none. For order 2 those are indices 0 to 3, 4 and 5.
    ASSERT_EQ(std::ssize(r.Pasos), n * n + 2);
    for (int32_t k = 0; k < n * n; ++k) {
      const TPasoMetodoExacto& p = r.Pasos[static_cast<size_t>(k)];
      ASSERT_EQ(p.Tipo, TipoPasoMetodo::Menor);
      const MatrizRacional M = Racionales(&p.Matrices[0].Valores);
      EXPECT_EQ(M, MenorExacto(A, p.Fila, p.Columna));
      // At order 1, removing the row and the column leaves an empty matrix, whose determinant is 1
      // by convention; the adjugate is then (1).
      const Racional menor = n == 1 ? Racional(1) : DeterminanteExacto(M);
      EXPECT_EQ(p.Numeros[0], Escalar(menor));
      Adj.Poner(p.Fila, p.Columna, menor * Racional(p.Signo));
      EXPECT_EQ(p.Numeros.back(), Escalar(menor * Racional(p.Signo)));
    }
    EXPECT_EQ(Racionales(r.Matriz(u"Adj")), Adj);
    const Racional det = DeterminanteExacto(A);
    EXPECT_EQ(r.Pasos[static_cast<size_t>(n * n)].Numeros[0], Escalar(det));
    const TPasoMetodoExacto& ultimo = r.Pasos.back();
    if (det.EsCero()) {
      EXPECT_EQ(TextoDePasoExacto(ultimo), u"det A = 0: A no tiene inversa");
    } else {
      EXPECT_EQ(Racionales(&ultimo.Matrices[0].Valores),
                Adj.Traspuesta().PorEscalar(det.Inverso()));
    }
  }
}

TEST(AdjuntosExacta, ElTextoDeCadaMenorLlevaSuSigno) {
  const TMetodoExacto r = AdjuntosExacta(DeEnteros({{1, 2}, {3, 4}}));
  // The sentences mix two characters: the typographic minus in "(−1)" and in front of the
  // parenthesis, and the plain hyphen in computed numbers such as -3. Both must be kept when
  // editing these strings.
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[0]), u"Adj11 = (−1)^(1+1)·M11 = 4");
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[1]), u"Adj12 = (−1)^(1+2)·M12 = −(3) = -3");
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[5]), u"A⁻¹ = AdjT / det A = AdjT / (-2)");
  // A wrong shape is told through Fallo, with a sentence for the user, and not by an exception.
  EXPECT_EQ(AdjuntosExacta(DeEnteros({{1, 2}})).Fallo, u"La matriz no es cuadrada");
}

TEST(DeterminanteExactoConPasos, DesarrolloYEliminacionDanElDeterminante) {
  for (const MatrizRacional& A : Cuadradas(42)) {
    const Racional det = DeterminanteExacto(A);
    for (const TMetodoExacto& r :
         {DeterminanteDesarrolloExacta(A), DeterminanteEliminacionExacta(A)}) {
      ASSERT_TRUE(r.Bien());
      EXPECT_EQ(Racionales(r.Matriz(u"det")).En(0, 0), det);
      EXPECT_EQ(r.Pasos.back().Numeros.back(), Escalar(det));
    }
  }
}

TEST(DeterminanteExactoConPasos, ElDesarrolloVaPorLaLineaConMasCeros) {
  const MatrizRacional A = DeEnteros({{1, 0, 2, 0}, {3, 0, 1, 1}, {0, 0, 5, 2}, {1, 4, 1, 1}});
  const TMetodoExacto r = DeterminanteDesarrolloExacta(A);
  // Column 2 has three zeros and no other line has more than two. Only the 4 in row 4 adds a term:
  // its minor is 1 * (2 - 5) - 2 * (6 - 0) = -15, the sign (4+2) is even, and 4 * -15 = -60.
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[0]), u"Desarrollo por la columna 2 (3 ceros)");
  ASSERT_EQ(r.Pasos.size(), 3U);  // one nonzero entry of the column
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[1]), u"a42·(−1)^(4+2)·M42 = (4)·(1)·(-15) = -60");
  EXPECT_EQ(r.Pasos[1].Signo, 1);
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[2]), u"det A = (-60) = -60");
  // Row 2 and column 1 both have one zero, and the expected text shows that a tie goes to the row.
  const TMetodoExacto fila = DeterminanteDesarrolloExacta(DeEnteros({{1, 2}, {0, 3}}));
  EXPECT_EQ(TextoDePasoExacto(fila.Pasos[0]), u"Desarrollo por la fila 2 (1 ceros)");
}

// The terms of the expansion, each an entry times its signed minor, add up
// to the determinant; the eliminations replayed on A give the triangle whose
// diagonal, with the sign of the exchanges, is the determinant.
TEST(DeterminanteExactoConPasos, LosPasosRepetidosLleganAlResultado) {
  for (const MatrizRacional& A : Cuadradas(43)) {
    const TMetodoExacto d = DeterminanteDesarrolloExacta(A);
    Racional suma;
    for (const TPasoMetodoExacto& p : d.Pasos) {
      // The opening and closing steps of the expansion carry no term of the sum.
      if (p.Tipo != TipoPasoMetodo::Menor) continue;
      const MatrizRacional M = Racionales(&p.Matrices[0].Valores);
      const Racional m = M.Filas() == 0 ? Racional(1) : DeterminanteExacto(M);
      suma += A.En(p.Fila, p.Columna) * Racional(p.Signo) * m;
    }
    EXPECT_EQ(suma, DeterminanteExacto(A));
    const TMetodoExacto e = DeterminanteEliminacionExacta(A);
    // The steps are replayed on rows taken from A, so the result depends on what was recorded and
    // not on the triangle the method itself kept.
    TMatricesRacionales U = A.ComoFilas();
    Racional signo(1);
    for (const TPasoMetodoExacto& p : e.Pasos) {
      if (p.Tipo != TipoPasoMetodo::Fila) continue;
      const auto f = static_cast<size_t>(p.Operacion.Fila);
      const auto o = static_cast<size_t>(p.Operacion.Otra);
      // An exchange changes the sign of the determinant, and adding a multiple of another row
      // leaves it as it is. Any row step that is not an exchange is replayed as such an addition,
      // so a step that scaled a row would need its own branch and would have to correct the
      // product.
      if (p.Operacion.Tipo == TipoPaso::Intercambio) {
        std::swap(U[f], U[o]);
        signo = -signo;
      } else {
        for (size_t c = 0; c < U[f].size(); ++c)
          U[f][c] += *p.Operacion.Factor.ComoRacional() * U[o][c];
      }
    }
    Racional producto = signo;
    for (size_t k = 0; k < U.size(); ++k) producto *= U[k][k];
    EXPECT_EQ(producto, DeterminanteExacto(A));
  }
}

TEST(CramerExacta, ResuelveLosSistemasCuadradosConDeterminanteNoNulo) {
  std::mt19937 gen(44);
  int32_t probados = 0;
  for (int32_t n = 1; n <= 6; ++n) {
    for (int32_t k = 0; k < 6; ++k) {
      const MatrizRacional A = prueba::Aleatoria(n, n, gen, k % 2 == 0 ? 1 : 4);
      const MatrizRacional b = prueba::Aleatoria(n, 1, gen);
      // Cramer's rule needs a nonzero determinant, so singular draws are skipped. The count at the
      // end demands more than 30 of the 36 systems, which keeps the test from passing with hardly
      // any tried.
      if (DeterminanteExacto(A).EsCero()) continue;
      const TMetodoExacto r = CramerExacta(A, b);
      ASSERT_TRUE(r.Bien());
      const MatrizRacional x = Racionales(r.Matriz(u"x"));
      EXPECT_EQ(A * x, b);
      // Replayed: each unknown is the quotient of the determinants of its step's matrices.
      const Racional det = DeterminanteExacto(Racionales(&r.Pasos[0].Matrices[0].Valores));
      for (int32_t I = 0; I < n; ++I) {
        const TPasoMetodoExacto& p = r.Pasos[static_cast<size_t>(1 + 2 * I)];
        const MatrizRacional AI = Racionales(&p.Matrices[0].Valores);
        EXPECT_EQ(AI.BloqueColumnas(I, 1), b);
        EXPECT_EQ(p.Numeros[0], Escalar(DeterminanteExacto(AI)));
        EXPECT_EQ(x.En(I, 0), DeterminanteExacto(AI) / det);
      }
      ++probados;
    }
  }
  EXPECT_GT(probados, 30);
}

TEST(CramerExacta, DiceCuandoNoSeAplicaYPorQue) {
  // The second row is twice the first. With right-hand side (1, 2) the equations repeat each other
  // and there are endless solutions; with (1, 3) they contradict. The message has to tell these
  // two apart, though the determinant is 0 in both.
  const MatrizRacional singular = DeEnteros({{1, 2}, {2, 4}});
  EXPECT_EQ(CramerExacta(singular, DeEnteros({{1}, {2}})).Fallo,
            u"La regla de Cramer no se aplica: det(A) = 0, el sistema es compatible indeterminado");
  EXPECT_EQ(CramerExacta(singular, DeEnteros({{1}, {3}})).Fallo,
            u"La regla de Cramer no se aplica: det(A) = 0, el sistema es incompatible");
  EXPECT_EQ(CramerExacta(DeEnteros({{1, 2, 3}, {4, 5, 6}}), DeEnteros({{1}, {2}})).Fallo,
            u"La regla de Cramer no se aplica: el sistema no es cuadrado (2 ecuaciones, 3 "
            u"incógnitas)");
  // det A = 2 * 3 - 1 * 1 = 5, and with the first column replaced by (3, 5) it is 3 * 3 - 1 * 5 =
  // 4.
  const TMetodoExacto r = CramerExacta(DeEnteros({{2, 1}, {1, 3}}), DeEnteros({{3}, {5}}));
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[2]), u"x1 = det(A1) / det(A) = (4) / (5) = 4/5");
}

}  // namespace
}  // namespace tessaru
