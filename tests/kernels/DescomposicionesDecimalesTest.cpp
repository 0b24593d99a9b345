/*
 * Runs the LU, Cholesky, LDL, QR, diagonalisation, SVD, cofactor and Cramer kernels on small
 * tables and checks the defining identity of the result, mostly by multiplying the factors back
 * and comparing within 1e-12. A kernel returns a TMetodoDecimal holding the final tables, looked
 * up by name, the steps that led there and a Fallo text when it does not apply. Matriz returns a
 * pointer that can be null, so a new test should ask Bien() before dereferencing it. Random tables
 * come from generators with fixed seeds. The last test covers the renaming of the table inside
 * step texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "kernels/CofactoresDecimales.h"
#include "kernels/DescomposicionesDecimales.h"
#include "kernels/Determinante.h"
#include "kernels/PasosMetodo.h"

namespace tessaru {
namespace {

using Tabla = TMatrices;

// With trasponerX the product is Xᵀ·Y: the sizes of X swap roles and its entries are read as
// X[k][i], so a 3 x 2 Q gives the 2 x 2 QᵀQ without a copy. X and Y need at least one row, and the
// inner sizes must agree, which is not checked here.
Tabla Por(const Tabla& X, const Tabla& Y, bool trasponerX = false) {
  const size_t m = trasponerX ? X[0].size() : X.size();
  const size_t n = trasponerX ? X.size() : X[0].size();
  Tabla Z(m, std::vector<Extended>(Y[0].size(), 0.0L));
  for (size_t i = 0; i < m; ++i) {
    for (size_t j = 0; j < Y[0].size(); ++j) {
      for (size_t k = 0; k < n; ++k) Z[i][j] += (trasponerX ? X[k][i] : X[i][k]) * Y[k][j];
    }
  }
  return Z;
}

Tabla Traspuesta(const Tabla& X) {
  Tabla T(X[0].size(), std::vector<Extended>(X.size()));
  for (size_t i = 0; i < X.size(); ++i) {
    for (size_t j = 0; j < X[0].size(); ++j) T[j][i] = X[i][j];
  }
  return T;
}

Tabla Identidad(size_t n) {
  Tabla I(n, std::vector<Extended>(n, 0.0L));
  for (size_t i = 0; i < n; ++i) I[i][i] = 1.0L;
  return I;
}

// The largest difference, relative to the larger of 1 and the largest entry of Y.
Extended Diferencia(const Tabla& X, const Tabla& Y) {
  Extended d = 0.0L;
  // Starting at 1 keeps the division defined for a zero Y and makes the measure absolute for small
  // entries. With a largest entry of 50, a difference of 5e-11 counts as 1e-12.
  Extended escala = 1.0L;
  // The sizes come from Y, so X must have at least as many rows and columns.
  for (size_t i = 0; i < Y.size(); ++i) {
    for (size_t j = 0; j < Y[i].size(); ++j) {
      d = std::max(d, std::fabs(X[i][j] - Y[i][j]));
      escala = std::max(escala, std::fabs(Y[i][j]));
    }
  }
  return d / escala;
}

// Entries are thirds from -3 to 3. Of the 19 possible values 12 have no exact binary form, so the
// kernels have to cope with rounding.
Tabla Aleatoria(size_t m, size_t n, std::mt19937& gen) {
  std::uniform_int_distribution<int> d(-9, 9);
  Tabla A(m, std::vector<Extended>(n));
  for (auto& f : A) {
    for (auto& x : f) x = static_cast<Extended>(d(gen)) / 3.0L;
  }
  return A;
}

std::vector<Tabla> Casos(uint32_t semilla) {
  std::mt19937 gen(semilla);
  std::uniform_int_distribution<size_t> tam(1, 6);
  // The fixed cases are a zero first pivot, a square table of rank 2, a zero table, and a wide
  // table whose pivots fall in columns 1, 3 and 5, so that columns without a pivot must be
  // skipped.
  std::vector<Tabla> casos = {{{0, 1}, {1, 0}},
                              {{1, 2, 3}, {2, 4, 6}, {1, 1, 1}},
                              {{0, 0}, {0, 0}},
                              {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 11}, {0, 0, 1, 1, 1}}};
  for (int k = 0; k < 40; ++k) casos.push_back(Aleatoria(tam(gen), tam(gen), gen));
  return casos;
}

int32_t Filas(const Tabla& A) { return static_cast<int32_t>(A.size()); }
int32_t Columnas(const Tabla& A) { return static_cast<int32_t>(A[0].size()); }

// The row exchanges are gathered in P, so the identity is P·A = L·U. L is square with as many rows
// as A, also when A is not square.
TEST(LUDecimal, PAEsLUConPivoteoParcial) {
  for (const Tabla& A : Casos(60)) {
    const TMetodoDecimal r = LUDecimal(A, Filas(A), Columnas(A));
    ASSERT_TRUE(r.Bien());
    const Tabla& L = *r.Matriz(u"L");
    const Tabla& U = *r.Matriz(u"U");
    EXPECT_LE(Diferencia(Por(*r.Matriz(u"P"), A), Por(L, U)), 1e-12L);
    for (size_t i = 0; i < L.size(); ++i) {
      EXPECT_EQ(L[i][i], 1.0L);
      for (size_t j = 0; j < L.size(); ++j) {
        EXPECT_LE(std::fabs(L[i][j]), 1.0L);  // partial pivoting
        if (j > i) {
          EXPECT_EQ(L[i][j], 0.0L);
        }
      }
    }
  }
  // Partial pivoting exchanges rows although the first pivot is not 0.
  const TMetodoDecimal r = LUDecimal({{1, 2}, {3, 4}}, 2, 2);
  EXPECT_EQ(r.Pasos[0].Operacion.Tipo, TipoPaso::Intercambio);
}

// Replays the recorded operations on a copy of A and compares it with the U stored in each step,
// so an operation and its snapshot cannot drift apart.
TEST(LUDecimal, LosPasosRepetidosLleganAlResultado) {
  for (const Tabla& A : Casos(61)) {
    const TMetodoDecimal r = LUDecimal(A, Filas(A), Columnas(A));
    Tabla U = A;
    for (const TPasoMetodoDecimal& p : r.Pasos) {
      const auto f = static_cast<size_t>(p.Operacion.Fila);
      const auto o = static_cast<size_t>(p.Operacion.Otra);
      if (p.Operacion.Tipo == TipoPaso::Intercambio) {
        std::swap(U[f], U[o]);
      } else {
        // A step that is not an exchange adds Factor times row Otra to row Fila, both 0-based.
        // After the exchange in {{1,2},{3,4}}, the factor -1/3 turns (1,2) into (0,2/3).
        for (size_t c = 0; c < U[f].size(); ++c) U[f][c] += p.Operacion.Factor * U[o][c];
      }
      EXPECT_LE(Diferencia(U, *p.Matriz(u"U")), 1e-12L);
    }
    EXPECT_LE(Diferencia(U, *r.Matriz(u"U")), 1e-12L);
  }
}

// B·Bᵀ has no negative eigenvalues even when B is singular. Adding 1 to the diagonal raises them
// to at least 1, so the result is positive definite for any B.
Tabla DefinidaPositiva(size_t n, std::mt19937& gen) {
  const Tabla B = Aleatoria(n, n, gen);
  Tabla A = Por(B, Traspuesta(B));
  for (size_t i = 0; i < n; ++i) A[i][i] += 1.0L;
  return A;
}

TEST(CholeskyYLDLDecimales, ReconstruyenAYDicenPorQueNo) {
  std::mt19937 gen(62);
  for (size_t n = 1; n <= 6; ++n) {
    for (int k = 0; k < 4; ++k) {
      const Tabla A = DefinidaPositiva(n, gen);
      const TMetodoDecimal c = CholeskyDecimal(A, Filas(A));
      ASSERT_TRUE(c.Bien());
      const Tabla& L = *c.Matriz(u"L");
      EXPECT_LE(Diferencia(Por(L, Traspuesta(L)), A), 1e-12L);
      const TMetodoDecimal d = LDLDecimal(A, Filas(A));
      ASSERT_TRUE(d.Bien());
      const Tabla& Ld = *d.Matriz(u"L");
      EXPECT_LE(Diferencia(Por(Por(Ld, *d.Matriz(u"D")), Traspuesta(Ld)), A), 1e-12L);
    }
  }
  // The second pivot is 1 − 2·2 = -3, which has no real root. The next case fails with the same
  // text because it is not symmetric.
  EXPECT_EQ(CholeskyDecimal({{1, 2}, {2, 1}}, 2).Fallo,
            u"La matriz no es simétrica definida positiva");
  EXPECT_EQ(CholeskyDecimal({{1, 2}, {3, 4}}, 2).Fallo,
            u"La matriz no es simétrica definida positiva");
  // LDL takes no roots, so the pivot -3 that stops Cholesky is simply an entry of D.
  EXPECT_TRUE(LDLDecimal({{1, 2}, {2, 1}}, 2).Bien());
  EXPECT_EQ(LDLDecimal({{1, 2}, {3, 4}}, 2).Fallo, u"La matriz no es simétrica");
  EXPECT_EQ(LDLDecimal({{0, 1}, {1, 0}}, 2).Fallo,
            u"El menor principal de orden 1 es 0: la matriz no tiene factorización LDL");
}

TEST(QRDecimal, QOrtonormalYRTriangularPositiva) {
  std::mt19937 gen(63);
  for (size_t m = 1; m <= 6; ++m) {
    // n stops at m because more columns than rows are always dependent, and QR refuses dependent
    // columns.
    for (size_t n = 1; n <= m; ++n) {
      const Tabla A = Aleatoria(m, n, gen);
      const TMetodoDecimal r = QRDecimal(A, Filas(A), Columnas(A));
      if (!r.Bien()) continue;  // a random column may depend on the others
      const Tabla& Q = *r.Matriz(u"Q");
      const Tabla& R = *r.Matriz(u"R");
      EXPECT_LE(Diferencia(Por(Q, R), A), 1e-12L);
      // Q is m x n, so only QᵀQ is the identity; Q·Qᵀ is not when m > n.
      EXPECT_LE(Diferencia(Por(Q, Q, true), Identidad(n)), 1e-12L);
      for (size_t i = 0; i < n; ++i) {
        EXPECT_GT(R[i][i], 0.0L);
        for (size_t j = 0; j < i; ++j) EXPECT_EQ(R[i][j], 0.0L);
      }
    }
  }
  // Column 2 is twice column 1, so nothing is left of it after removing its projection. The
  // message counts columns from 1.
  EXPECT_NE(QRDecimal({{1, 2}, {2, 4}}, 2, 2).Fallo.find(u"la columna 2"), Texto::npos);
}

TEST(DiagonalizarDecimal, APEsPDODiceQueNo) {
  std::mt19937 gen(65);
  int32_t probadas = 0;
  for (size_t n = 1; n <= 6; ++n) {
    for (int k = 0; k < 5; ++k) {
      const Tabla B = Aleatoria(n, n, gen);
      const Tabla A = Por(B, Traspuesta(B));  // symmetric: real eigenvalues, diagonalisable
      const TMetodoDecimal r = DiagonalizarDecimal(A, Filas(A));
      ASSERT_TRUE(r.Bien()) << AUtf8(r.Fallo);
      const Tabla& P = *r.Matriz(u"P");
      const Tabla& D = *r.Matriz(u"D");
      // Comparing A·P with P·D avoids inverting P.
      EXPECT_LE(Diferencia(Por(A, P), Por(P, D)), 1e-12L);
      for (size_t i = 1; i < n; ++i) EXPECT_LE(D[i - 1][i - 1], D[i][i]);
      ++probadas;
    }
  }
  EXPECT_EQ(probadas, 30);
  // The eigenvalue 2 is double but has a single direction of eigenvectors. In the next case λ² + 1
  // = 0 has no real root.
  EXPECT_EQ(DiagonalizarDecimal({{2, 1}, {0, 2}}, 2).Fallo, u"La matriz no es diagonalizable");
  EXPECT_EQ(DiagonalizarDecimal({{0, -1}, {1, 0}}, 2).Fallo,
            u"La matriz tiene valores propios complejos: no es diagonalizable en los reales");
  // A repeated eigenvalue is accepted when it has enough independent eigenvectors, as 2 has here.
  // The ascending order moves the 1 to the front of D.
  const TMetodoDecimal r = DiagonalizarDecimal({{2, 0, 0}, {0, 1, 0}, {0, 0, 2}}, 3);
  EXPECT_EQ(*r.Matriz(u"D"), (Tabla{{1, 0, 0}, {0, 2, 0}, {0, 0, 2}}));
}

TEST(SVDDecimal, AEsUSVtConValoresDecrecientes) {
  for (const Tabla& A : Casos(64)) {
    const TMetodoDecimal r = SVDDecimal(A, Filas(A), Columnas(A));
    ASSERT_TRUE(r.Bien());
    const Tabla& U = *r.Matriz(u"U");
    const Tabla& S = *r.Matriz(u"S");
    const Tabla& V = *r.Matriz(u"V");
    EXPECT_LE(Diferencia(Por(Por(U, S), Traspuesta(V)), A), 1e-12L);
    // U and V must be full square orthogonal tables, even for the zero and rank-deficient cases,
    // where the singular vectors alone do not fill them.
    EXPECT_LE(Diferencia(Por(U, U, true), Identidad(U.size())), 1e-12L);
    EXPECT_LE(Diferencia(Por(V, V, true), Identidad(V.size())), 1e-12L);
    for (size_t k = 1; k < std::min(S.size(), S[0].size()); ++k)
      EXPECT_GE(S[k - 1][k - 1], S[k][k]);
  }
}

TEST(CofactoresDecimales, APorAdjTEsDetPorIYCramerResuelve) {
  std::mt19937 gen(66);
  for (size_t n = 1; n <= 6; ++n) {
    for (int k = 0; k < 4; ++k) {
      const Tabla A = Aleatoria(n, n, gen);
      const TMetodoDecimal r = AdjuntosDecimal(A, Filas(A));
      ASSERT_TRUE(r.Bien());
      const Extended det = CalcularDeterminante(A, Filas(A));
      Tabla detI = Identidad(n);
      for (size_t i = 0; i < n; ++i) detI[i][i] = det;
      EXPECT_LE(Diferencia(Por(A, *r.Matriz(u"AdjT")), detI), 1e-12L);
      // Entries are thirds, so an exact determinant is a multiple of 1/3ⁿ, at least 1/729 for n =
      // 6 unless it is 0. Anything below 1e-6 is therefore a zero with rounding, where Cramer does
      // not apply.
      if (std::fabs(det) < 1e-6L) continue;
      Tabla ampliada = A;
      const Tabla b = Aleatoria(n, 1, gen);
      for (size_t i = 0; i < n; ++i) ampliada[i].push_back(b[i][0]);
      const TMetodoDecimal c = CramerDecimal(ampliada, Filas(A));
      ASSERT_TRUE(c.Bien());
      EXPECT_LE(Diferencia(Por(A, *c.Matriz(u"x")), b), 1e-12L);
    }
  }
}

// The right-hand side decides between the two failures. In the 3 x 3 systems row 1 plus row 3 is
// twice row 2, so b must satisfy b1 + b3 = 2·b2: 1 + 3 = 4 is consistent, 1 + 4 = 5 is not.
TEST(CofactoresDecimales, CramerDiceCuandoNoSeAplicaYPorQue) {
  const struct {
    Tabla ampliada;
    const char16_t* fallo;
  } casos[] = {
      {{{1, 2, 1}, {2, 4, 2}},
       u"La regla de Cramer no se aplica: det(A) = 0, el sistema es compatible indeterminado"},
      {{{1, 2, 1}, {2, 4, 3}},
       u"La regla de Cramer no se aplica: det(A) = 0, el sistema es incompatible"},
      {{{1, 2, 3, 1}, {4, 5, 6, 2}, {7, 8, 9, 4}},
       u"La regla de Cramer no se aplica: det(A) = 0, el sistema es incompatible"},
      {{{1, 2, 3, 1}, {4, 5, 6, 2}, {7, 8, 9, 3}},
       u"La regla de Cramer no se aplica: det(A) = 0, el sistema es compatible indeterminado"},
  };
  for (const auto& c : casos) {
    const TMetodoDecimal r = CramerDecimal(c.ampliada, Filas(c.ampliada));
    EXPECT_EQ(r.Fallo, c.fallo);
    EXPECT_EQ(r.Matriz(u"x"), nullptr);
  }
  // The steps list A with its determinant, then each A_I with column I = b.
  const TMetodoDecimal r = CramerDecimal({{2, 1, 3}, {1, 3, 4}}, 2);
  ASSERT_TRUE(r.Bien());
  ASSERT_EQ(r.Pasos.size(), 5U);
  EXPECT_EQ(*r.Pasos[0].Matriz(u"A"), (Tabla{{2, 1}, {1, 3}}));
  EXPECT_EQ(*r.Pasos[1].Matriz(u"A1"), (Tabla{{3, 1}, {4, 3}}));
  EXPECT_EQ(*r.Pasos[3].Matriz(u"A2"), (Tabla{{2, 3}, {1, 4}}));
  // det A = 2·3 − 1·1 = 5, det A1 = 3·3 − 1·4 = 5 and det A2 = 2·4 − 3·1 = 5, so both unknowns are
  // 5/5 = 1.
  EXPECT_LE(Diferencia(*r.Matriz(u"x"), Tabla{{1}, {1}}), 1e-15L);
}

struct CasoNombre {
  const char16_t* texto;  // as a kernel writes it, for A
  const char16_t* paraB;  // for a method run on B
};

// Only a standalone A and an a followed by its indices are renamed. A letter inside a word stays,
// also next to an accented one, and so does the Spanish word "a".
TEST(NombrandoTabla, LosPasosNombranLaTablaQueSeLeyo) {
  const std::vector<CasoNombre> casos = {
      {u"det A = {0}", u"det B = {0}"},
      {u"A⁻¹ = AdjT / det A = AdjT / ({0})", u"B⁻¹ = AdjT / det B = AdjT / ({0})"},
      {u"det A = 0: A no tiene inversa", u"det B = 0: B no tiene inversa"},
      {u"L11 = raiz(a11) = raiz({0}) = {1}", u"L11 = raiz(b11) = raiz({0}) = {1}"},
      {u"L32 = (a32 − L31·L21) / L22", u"L32 = (b32 − L31·L21) / L22"},
      {u"D(10,10) = a(10,10) − L(10,1)²·D11", u"D(10,10) = b(10,10) − L(10,1)²·D11"},
      {u"v3 = a3 − ({0})·v1 − ({1})·v2", u"v3 = b3 − ({0})·v1 − ({1})·v2"},
      {u"A = P·D·P⁻¹", u"B = P·D·P⁻¹"},
      {u"a12·(−1)^(1+2)·M12", u"b12·(−1)^(1+2)·M12"},
      // Words that are not the table keep their letters.
      {u"Adj12 = (−1)^(1+2)·M12", u"Adj12 = (−1)^(1+2)·M12"},
      {u"AdjT", u"AdjT"},
      {u"Aún no hay un método", u"Aún no hay un método"},
      {u"a la columna 2", u"a la columna 2"},
      {u"q2 = v2 / ‖v2‖,  ‖v2‖ = raiz({0}) = R22", u"q2 = v2 / ‖v2‖,  ‖v2‖ = raiz({0}) = R22"},
      {u"F2 <- F2 + ({0})*F1;  L21 = {1}", u"F2 <- F2 + ({0})*F1;  L21 = {1}"},
      {u"Ma1 = ÁA", u"Ma1 = ÁA"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(AUtf8(NombrandoTabla(c.texto, u'B')), AUtf8(c.paraB)) << AUtf8(c.texto);
    // Naming the table A must leave the text as the kernel wrote it.
    EXPECT_EQ(AUtf8(NombrandoTabla(c.texto, u'A')), AUtf8(c.texto));
  }
}

}  // namespace
}  // namespace tessaru
