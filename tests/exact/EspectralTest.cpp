/*
 * Checks exact diagonalization and Jordan reduction on matrices whose answer is known beforehand.
 * A canonical form is built from a list of blocks and hidden by a random change of basis; the
 * method must then recover that form and a matrix P satisfying the matching product equation. The
 * recorded steps are reassembled into P as well, and further cases cover eigenvalues that are
 * complex, cubic or quadratic surds.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Metodos.h"
#include "exact/Algebra.h"
#include "exact/Espectral.h"

namespace tessaru {
namespace {

using prueba::DeEnteros;
using prueba::Racionales;

// S·M·S⁻¹ for a random invertible integer S.
MatrizRacional Semejante(const MatrizRacional& M, std::mt19937& gen) {
  // A random S can be singular (a 1 x 1 draw is zero once in 19), so it draws again until an
  // inverse exists. Similarity keeps eigenvalues and block sizes, which is why the form stays the
  // expected answer. M must be square.
  while (true) {
    const MatrizRacional S = prueba::Aleatoria(M.Filas(), M.Filas(), gen);
    if (const auto inversa = InversaExacta(S)) return S * M * *inversa;
  }
}

// A Jordan matrix of blocks (eigenvalue, size) in the order given.
MatrizRacional DeBloques(const std::vector<std::pair<int64_t, int32_t>>& bloques) {
  int32_t n = 0;
  for (const auto& b : bloques) n += b.second;
  MatrizRacional J(n, n);
  int32_t k = 0;
  for (const auto& [valor, tam] : bloques) {
    for (int32_t j = 0; j < tam; ++j) {
      J.Poner(k + j, k + j, Racional(valor));
      // The 1 goes above the diagonal only inside a block; with j = 0 it would tie the block to
      // the previous one. The block (2, 2) gives {{2, 1}, {0, 2}}.
      if (j > 0) J.Poner(k + j - 1, k + j, Racional(1));
    }
    k += tam;
  }
  return J;
}

// Canonical Jordan forms: eigenvalues increasing, larger blocks first.
const std::vector<std::vector<std::pair<int64_t, int32_t>>> kFormas = {
    {{3, 1}},
    {{-1, 1}, {2, 1}, {2, 1}},
    {{2, 2}},
    {{1, 2}, {1, 1}, {4, 1}},
    {{-2, 3}, {0, 1}},
    {{1, 2}, {1, 2}, {5, 1}},
    {{0, 3}, {0, 2}, {3, 1}},
    {{-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}},
};

// Repeated eigenvalues are no obstacle, only blocks larger than 1: {2, 1}, {2, 1} passes and {2,
// 2} does not.
bool EsDiagonalizable(const std::vector<std::pair<int64_t, int32_t>>& forma) {
  for (const auto& b : forma) {
    if (b.second > 1) return false;
  }
  return true;
}

TEST(EspectralExacta, DiagonalizaLoDiagonalizableYDiceCuandoNo) {
  std::mt19937 gen(70);
  for (const auto& forma : kFormas) {
    for (int k = 0; k < 3; ++k) {
      const MatrizRacional A = Semejante(DeBloques(forma), gen);
      const TMetodoExacto r = DiagonalizarExacta(A);
      if (!EsDiagonalizable(forma)) {
        EXPECT_EQ(r.Fallo, u"La matriz no es diagonalizable");
        continue;
      }
      ASSERT_TRUE(r.Bien()) << AUtf8(r.Fallo);
      const MatrizRacional P = Racionales(r.Matriz(u"P"));
      const MatrizRacional D = Racionales(r.Matriz(u"D"));
      // Compares order as well as values, so a form added to kFormas must list its blocks in
      // canonical order or this fails.
      EXPECT_EQ(D, DeBloques(forma));
      EXPECT_EQ(A * P, P * D);
      // A·P = P·D would hold for a zero P too; the nonzero determinant makes P a real change of
      // basis.
      EXPECT_FALSE(DeterminanteExacto(P).EsCero());
    }
  }
}

TEST(EspectralExacta, JordanDaLaFormaCanonicaYAPEsPJ) {
  std::mt19937 gen(71);
  for (const auto& forma : kFormas) {
    for (int k = 0; k < 3; ++k) {
      const MatrizRacional A = Semejante(DeBloques(forma), gen);
      const TMetodoExacto r = JordanExacta(A);
      ASSERT_TRUE(r.Bien()) << AUtf8(r.Fallo);
      const MatrizRacional P = Racionales(r.Matriz(u"P"));
      const MatrizRacional J = Racionales(r.Matriz(u"J"));
      EXPECT_EQ(J, DeBloques(forma));
      EXPECT_EQ(A * P, P * J);
      EXPECT_FALSE(DeterminanteExacto(P).EsCero());
    }
  }
}

// Each chain of the steps: its first column an eigenvector, each other one
// sent by A - λI to the one before; the chains side by side are P.
TEST(EspectralExacta, LosPasosRepetidosLleganAlResultado) {
  std::mt19937 gen(72);
  for (const auto& forma : kFormas) {
    const MatrizRacional A = Semejante(DeBloques(forma), gen);
    const TMetodoExacto r = JordanExacta(A);
    // Starts with no columns so that each chain can be appended on the right; the final comparison
    // thus also fixes the order of the chains.
    MatrizRacional P(A.Filas(), 0);
    for (const TPasoMetodoExacto& p : r.Pasos) {
      if (p.Matriz(u"cadena") == nullptr) continue;
      const MatrizRacional C = Racionales(p.Matriz(u"cadena"));
      // N is A - λI, with λ read from the step's first number. For a block of size 2, N sends the
      // second column to the first and the first to zero.
      const MatrizRacional N =
          A - MatrizRacional::Identidad(A.Filas()).PorEscalar(*p.Numeros[0].ComoRacional());
      EXPECT_EQ(N * C.BloqueColumnas(0, 1), MatrizRacional(A.Filas(), 1));
      for (int32_t j = 1; j < C.Columnas(); ++j) {
        EXPECT_EQ(N * C.BloqueColumnas(j, 1), C.BloqueColumnas(j - 1, 1));
      }
      P = P.Junto(C);
    }
    EXPECT_EQ(P, Racionales(r.Matriz(u"P")));
    if (!EsDiagonalizable(forma)) continue;
    const TMetodoExacto d = DiagonalizarExacta(A);
    MatrizRacional Q(A.Filas(), 0);
    for (const TPasoMetodoExacto& p : d.Pasos) {
      if (const auto* V = p.Matriz(u"V")) {
        const MatrizRacional W = Racionales(V);
        const Racional& l = *p.Numeros[0].ComoRacional();
        // Covers all the columns of V at once, since they share the eigenvalue l.
        EXPECT_EQ(A * W, W.PorEscalar(l));
        Q = Q.Junto(W);
      }
    }
    EXPECT_EQ(Q, Racionales(d.Matriz(u"P")));
  }
}

TEST(EspectralExacta, ValoresPropiosComplejosOIrracionalesLoDicen) {
  // The characteristic polynomial is x² + 1, which has no real root.
  const MatrizRacional rotacion = DeEnteros({{0, -1}, {1, 0}});
  EXPECT_EQ(DiagonalizarExacta(rotacion).Fallo,
            u"La matriz tiene valores propios complejos: no es diagonalizable en los reales");
  EXPECT_EQ(JordanExacta(rotacion).Fallo, DiagonalizarExacta(rotacion).Fallo);
  // Here it is x³ - 2, whose real root is a cube root, beyond what a square root can express.
  const TMetodoExacto r = DiagonalizarExacta(DeEnteros({{0, 0, 2}, {1, 0, 0}, {0, 1, 0}}));
  EXPECT_NE(r.Fallo.find(u"no es racional ni una raíz cuadrada"), Texto::npos);
  EXPECT_EQ(DiagonalizarExacta(DeEnteros({{1, 2}})).Fallo, u"La matriz no es cuadrada");
}

// Eigenvalues that are surds: P's columns in the field of each one's root,
// A·P = P·D exactly in Escalar's arithmetic.
TEST(EspectralExacta, DiagonalizaExactamenteConValoresPropiosCuadraticos) {
  std::mt19937 gen(73);
  // The eigenvalues are (1 ± √5)/2, then ±√2, then the first pair again beside a rational 3, and
  // last ±√3 beside a double 2.
  const MatrizRacional casos[] = {
      DeEnteros({{1, 1}, {1, 0}}),
      DeEnteros({{0, 2}, {1, 0}}),
      Semejante(DeEnteros({{1, 1, 0}, {1, 0, 0}, {0, 0, 3}}), gen),
      Semejante(DeEnteros({{0, 3, 0, 0}, {1, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 2}}), gen),
  };
  for (const MatrizRacional& A : casos) {
    const TMetodoExacto r = DiagonalizarExacta(A);
    ASSERT_TRUE(r.Bien()) << AUtf8(r.Fallo);
    const TTablaExacta& P = *r.Matriz(u"P");
    const TTablaExacta& D = *r.Matriz(u"D");
    const TTablaExacta T = ATabla(A);
    bool algunaRaiz = false;
    for (size_t k = 0; k < P.size(); ++k) {
      algunaRaiz = algunaRaiz || D[k][k].Tipo() == Escalar::Clase::Cuadratico;
      bool nulo = true;
      for (size_t i = 0; i < P.size(); ++i) {
        // Entry (i, k) of A·P, summed in Escalar because the surds do not fit a rational matrix.
        // It must stay exact and equal column k of P scaled by its eigenvalue.
        Escalar AP{Racional()};
        for (size_t j = 0; j < P.size(); ++j) AP = AP + T[i][j] * P[j][k];
        EXPECT_TRUE(AP.EsExacto());
        EXPECT_EQ(AP, P[i][k] * D[k][k]);
        nulo = nulo && P[i][k] == Escalar(Racional());
      }
      // A zero column would meet the equation above for any eigenvalue.
      EXPECT_FALSE(nulo);
    }
    // Makes sure the case really went through a surd and not only rational eigenvalues.
    EXPECT_TRUE(algunaRaiz);
  }
}

}  // namespace
}  // namespace tessaru
