/*
 * Verifies four exact factorisations, LU with row exchanges, LDL, Cholesky and QR, by rebuilding
 * the input from the factors with exact arithmetic and no tolerance. Shape predicates confirm that
 * factors are triangular, echelon or permutation matrices. Other tests replay the recorded steps
 * from the starting matrices, checking the intermediate states and then the result, so the steps
 * must be a true derivation of it. The input generators take a seed, which keeps the random cases
 * repeatable, and yield matrices that meet the method's condition.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Metodos.h"
#include "exact/Algebra.h"
#include "exact/Descomposiciones.h"

namespace tessaru {
namespace {

using prueba::Casos;
using prueba::DeEnteros;
using prueba::DefinidaPositiva;
using prueba::ProductoEs;
using prueba::Racionales;
using prueba::Traspuesta;

bool EsPermutacion(const MatrizRacional& P) {
  for (int32_t i = 0; i < P.Filas(); ++i) {
    int32_t unos = 0;
    int32_t unosColumna = 0;
    for (int32_t j = 0; j < P.Columnas(); ++j) {
      if (!P.En(i, j).EsCero() && !P.En(i, j).EsUno()) return false;
      unos += P.En(i, j).EsUno() ? 1 : 0;
      // Reads column i with the indices exchanged, in the same pass as row i, which relies on P
      // being square.
      unosColumna += P.En(j, i).EsUno() ? 1 : 0;
    }
    // Row counts alone would accept {{1, 0}, {1, 0}}; the count of 2 in column 0 rejects it.
    if (unos != 1 || unosColumna != 1) return false;
  }
  return true;
}

bool EsTriangularInferiorUnitaria(const MatrizRacional& L) {
  for (int32_t i = 0; i < L.Filas(); ++i) {
    if (!L.En(i, i).EsUno()) return false;
    for (int32_t j = i + 1; j < L.Columnas(); ++j) {
      if (!L.En(i, j).EsCero()) return false;
    }
  }
  return true;
}

// Each row's leading entry strictly right of the former one's; zero rows last.
bool EsEscalonada(const MatrizRacional& U) {
  int32_t anterior = -1;
  bool nula = false;
  for (int32_t i = 0; i < U.Filas(); ++i) {
    int32_t j = 0;
    while (j < U.Columnas() && U.En(i, j).EsCero()) ++j;
    if (j == U.Columnas()) {
      nula = true;
      continue;
    }
    // Rejects {{0, 1}, {1, 0}}, since the second lead, in column 0, is not right of column 1, and
    // likewise a nonzero row under a zero one.
    if (nula || j <= anterior) return false;
    anterior = j;
  }
  return true;
}

TEST(LUExacta, PAEsLUConLasFormasPedidas) {
  for (const MatrizRacional& A : Casos(26)) {
    const TMetodoExacto r = LUExacta(A);
    ASSERT_TRUE(r.Bien());
    const MatrizRacional P = Racionales(r.Matriz(u"P"));
    const MatrizRacional L = Racionales(r.Matriz(u"L"));
    const MatrizRacional U = Racionales(r.Matriz(u"U"));
    EXPECT_TRUE(EsPermutacion(P));
    EXPECT_TRUE(EsTriangularInferiorUnitaria(L));
    EXPECT_TRUE(EsEscalonada(U));
    EXPECT_EQ(P * A, L * U);
  }
}

TEST(LUExacta, SoloIntercambiaFilasCuandoElPivoteEsCero) {
  // Nonzero leading minors: no exchange at all, whatever the magnitudes.
  const MatrizRacional A = DeEnteros({{1, 2, 3}, {100, 1, 1}, {7, -50, 2}});
  const TMetodoExacto r = LUExacta(A);
  EXPECT_EQ(Racionales(r.Matriz(u"P")), MatrizRacional::Identidad(3));
  for (const TPasoMetodoExacto& p : r.Pasos) EXPECT_NE(p.Operacion.Tipo, TipoPaso::Intercambio);
  // A zero pivot brings up the first nonzero entry below it.
  const TMetodoExacto s = LUExacta(DeEnteros({{0, 1}, {0, 2}, {3, 4}}));
  ASSERT_FALSE(s.Pasos.empty());
  EXPECT_EQ(s.Pasos[0].Operacion.Tipo, TipoPaso::Intercambio);
  // Indices in a step count from 0 and those in its text from 1, so 2 here is F3. Row 1 is passed
  // over because its first entry is 0 as well.
  EXPECT_EQ(s.Pasos[0].Operacion.Otra, 2);
  EXPECT_EQ(TextoDePasoExacto(s.Pasos[0]), u"F1 <-> F3");
}

TEST(LUExacta, ElTextoDeCadaEliminacionDiceElMultiplicadorDeL) {
  const TMetodoExacto r = LUExacta(DeEnteros({{2, 1}, {4, 5}}));
  ASSERT_EQ(r.Pasos.size(), 1U);
  // The row operation adds -2 times F1, and L stores the opposite, 2, because L undoes the
  // elimination: 2*(2, 1) + (0, 3) gives back (4, 5).
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[0]), u"F2 <- F2 + (-2)*F1;  L21 = 2");
}

// The steps from A, I and I, replayed one by one, give every matrix the
// step recorded and at the end the result.
TEST(LUExacta, LosPasosRepetidosLleganAlResultado) {
  for (const MatrizRacional& A : Casos(27)) {
    const TMetodoExacto r = LUExacta(A);
    TMatricesRacionales U = A.ComoFilas();
    TMatricesRacionales L = MatrizRacional::Identidad(A.Filas()).ComoFilas();
    TMatricesRacionales P = L;
    for (const TPasoMetodoExacto& p : r.Pasos) {
      const auto f = static_cast<size_t>(p.Operacion.Fila);
      const auto o = static_cast<size_t>(p.Operacion.Otra);
      if (p.Operacion.Tipo == TipoPaso::Intercambio) {
        std::swap(U[f], U[o]);
        std::swap(P[f], P[o]);
        // Just the multipliers already stored move with their rows; the unit diagonal stays in
        // place. Exchanging rows 1 and 2 swaps column 0 alone, and an exchange with row 0 swaps
        // nothing in L.
        for (size_t c = 0; c < std::min(f, o); ++c) std::swap(L[f][c], L[o][c]);
      } else {
        ASSERT_EQ(p.Operacion.Tipo, TipoPaso::Suma);
        const Racional& k = *p.Operacion.Factor.ComoRacional();
        for (size_t c = 0; c < U[f].size(); ++c) U[f][c] += k * U[o][c];
        L[f][o] = -k;
      }
      const bool intercambio = p.Operacion.Tipo == TipoPaso::Intercambio;
      // An addition leaves P as it was, so it records L and U alone; an exchange records all
      // three.
      ASSERT_EQ(p.Matrices.size(), intercambio ? 3U : 2U);
      if (intercambio) {
        EXPECT_EQ(Racionales(p.Matriz(u"P")), MatrizRacional(P));
      }
      EXPECT_EQ(Racionales(p.Matriz(u"L")), MatrizRacional(L));
      EXPECT_EQ(Racionales(p.Matriz(u"U")), MatrizRacional(U));
    }
    EXPECT_EQ(Racionales(r.Matriz(u"P")), MatrizRacional(P));
    EXPECT_EQ(Racionales(r.Matriz(u"L")), MatrizRacional(L));
    EXPECT_EQ(Racionales(r.Matriz(u"U")), MatrizRacional(U));
  }
}

// Positive definite matrices, as the Cholesky tests need: three fixed ones and four random ones of
// each order from 1 to 6, 27 in all.
std::vector<MatrizRacional> Simetricas(uint32_t semilla) {
  std::mt19937 gen(semilla);
  std::vector<MatrizRacional> casos = {DeEnteros({{4, 2}, {2, 3}}),
                                       DeEnteros({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}),
                                       prueba::Hilbert(6)};
  for (int32_t n = 1; n <= 6; ++n) {
    for (int32_t k = 0; k < 4; ++k) casos.push_back(DefinidaPositiva(n, gen));
  }
  return casos;
}

TEST(LDLExacta, AEsLDLtParaSimetricasConMenoresNoNulos) {
  std::vector<MatrizRacional> casos = Simetricas(30);
  casos.push_back(DeEnteros({{1, 2}, {2, 1}}));  // indefinite
  // The 0 on the diagonal does no harm, because the leading minors count and not the entries: they
  // are -3, -1 and 94.
  casos.push_back(DeEnteros({{-3, 1, 2}, {1, 0, 5}, {2, 5, 1}}));
  for (const MatrizRacional& A : casos) {
    const TMetodoExacto r = LDLExacta(A);
    ASSERT_TRUE(r.Bien()) << AUtf8(r.Fallo);
    const MatrizRacional L = Racionales(r.Matriz(u"L"));
    const MatrizRacional D = Racionales(r.Matriz(u"D"));
    EXPECT_TRUE(EsTriangularInferiorUnitaria(L));
    for (int32_t i = 0; i < D.Filas(); ++i) {
      for (int32_t j = 0; j < D.Columnas(); ++j) EXPECT_TRUE(i == j || D.En(i, j).EsCero());
    }
    EXPECT_EQ(L * D * L.Traspuesta(), A);
  }
}

TEST(LDLExacta, ElMensajeDiceQueCondicionFalla) {
  struct Caso {
    MatrizRacional A;
    const char16_t* mensaje;
  };
  // Each input isolates the condition its message names. {{1, 2}, {3, 4}} has nonzero leading
  // minors, 1 and -2, so symmetry is what fails; in the last one the minor of order 1 is 1 and the
  // first zero comes at order 2.
  const Caso casos[] = {
      {DeEnteros({{1, 2, 3}, {4, 5, 6}}), u"La matriz no es cuadrada"},
      {DeEnteros({{1, 2}, {3, 4}}), u"La matriz no es simétrica"},
      {DeEnteros({{0, 1}, {1, 0}}),
       u"El menor principal de orden 1 es 0: la matriz no tiene factorización LDL"},
      {DeEnteros({{1, 1, 0}, {1, 1, 0}, {0, 0, 1}}),
       u"El menor principal de orden 2 es 0: la matriz no tiene factorización LDL"},
  };
  for (const Caso& c : casos) {
    const TMetodoExacto r = LDLExacta(c.A);
    EXPECT_EQ(r.Fallo, c.mensaje);
    // On failure no partial factor is left in the result.
    EXPECT_TRUE(r.Matrices.empty());
  }
}

// Filling L and D with the value each step ends with gives the result, and
// each value is its formula over the entries the former steps filled.
TEST(LDLExacta, LosPasosRepetidosLleganAlResultado) {
  for (const MatrizRacional& A : Simetricas(31)) {
    const TMetodoExacto r = LDLExacta(A);
    const int32_t n = A.Filas();
    MatrizRacional L = MatrizRacional::Identidad(n);
    MatrizRacional D(n, n);
    for (const TPasoMetodoExacto& p : r.Pasos) {
      ASSERT_EQ(p.Tipo, TipoPasoMetodo::Entrada);
      const int32_t i = p.Fila;
      const int32_t j = p.Columna;
      Racional s = A.En(i, j);
      // With {{4, 2}, {2, 3}}: D11 = 4, L21 = 2/4 = 1/2, D22 = 3 - (1/2)^2*4 = 2. An entry off the
      // diagonal divides by D.En(j, j), so the diagonal step of its column has to come earlier.
      for (int32_t k = 0; k < j; ++k) s -= L.En(i, k) * L.En(j, k) * D.En(k, k);
      const Racional& valor = *p.Numeros.back().ComoRacional();
      if (i == j) {
        EXPECT_EQ(valor, s);
        D.Poner(i, i, valor);
      } else {
        EXPECT_EQ(valor, s / D.En(j, j));
        L.Poner(i, j, valor);
      }
      EXPECT_EQ(Racionales(p.Matriz(i == j ? u"D" : u"L")), i == j ? D : L);
    }
    EXPECT_EQ(Racionales(r.Matriz(u"L")), L);
    EXPECT_EQ(Racionales(r.Matriz(u"D")), D);
  }
}

TEST(CholeskyExacta, AEsLLtExactamenteConDiagonalPositiva) {
  for (const MatrizRacional& A : Simetricas(32)) {
    const TMetodoExacto r = CholeskyExacta(A);
    ASSERT_TRUE(r.Bien());
    const TTablaExacta& L = *r.Matriz(u"L");
    for (size_t i = 0; i < L.size(); ++i) {
      // The positive diagonal makes the factor unique; without this, L with a column negated would
      // satisfy the product as well.
      EXPECT_GT(L[i][i].Real(), 0.0L);
      EXPECT_TRUE(L[i][i].EsExacto());
      for (size_t j = i + 1; j < L.size(); ++j) EXPECT_EQ(L[i][j], Escalar(Racional()));
    }
    EXPECT_TRUE(ProductoEs(L, Traspuesta(L), A));
  }
}

TEST(CholeskyExacta, LasEntradasSonRaicesExactasEnLaSintaxisDelEvaluador) {
  const TMetodoExacto r = CholeskyExacta(DeEnteros({{2, 1}, {1, 2}}));
  const TTablaExacta& L = *r.Matriz(u"L");
  EXPECT_EQ(L[0][0].TextoCompleto(), u"raiz(2)");
  EXPECT_EQ(L[1][0].TextoCompleto(), u"raiz(2)/2");
  EXPECT_EQ(L[1][1].TextoCompleto(), u"raiz(6)/2");
  ASSERT_EQ(r.Pasos.size(), 3U);
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[0]), u"L11 = raiz(a11) = raiz(2) = raiz(2)");
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[1]), u"L21 = (a21) / L11 = (1) / (raiz(2)) = raiz(2)/2");
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[2]), u"L22 = raiz(a22 − L21²) = raiz(3/2) = raiz(6)/2");
}

TEST(CholeskyExacta, SinSimetriaODefinicionPositivaLoDice) {
  // The inputs fail for different reasons, yet share one message: not symmetric, indefinite,
  // singular with determinant 0, negative, and not square.
  const MatrizRacional casos[] = {
      DeEnteros({{1, 2}, {3, 4}}), DeEnteros({{1, 2}, {2, 1}}), DeEnteros({{1, 1}, {1, 1}}),
      DeEnteros({{-1}}),           DeEnteros({{1, 2, 3}}),
  };
  for (const MatrizRacional& A : casos) {
    EXPECT_EQ(CholeskyExacta(A).Fallo, u"La matriz no es simétrica definida positiva");
  }
}

// Each step's value follows from the former steps' L: the square root of
// a_jj − Σ L_jk² on the diagonal, (a_ij − Σ L_ik·L_jk) / L_jj below it.
TEST(CholeskyExacta, LosPasosRepetidosLleganAlResultado) {
  for (const MatrizRacional& A : Simetricas(33)) {
    const TMetodoExacto r = CholeskyExacta(A);
    const auto n = static_cast<size_t>(A.Filas());
    TTablaExacta L(n, std::vector<Escalar>(n));
    for (const TPasoMetodoExacto& p : r.Pasos) {
      const auto i = static_cast<size_t>(p.Fila);
      const auto j = static_cast<size_t>(p.Columna);
      // Σ_k L_ik·L_jk is rational: the products of one column share their root.
      const prueba::SumaDeRaices suma = [&] {
        // Row i is kept as a row and row j is stood up as a column, both cut before column j, so
        // their 1x1 product is the sum over k < j.
        TTablaExacta Li{std::vector<Escalar>(L[i].begin(), L[i].begin() + static_cast<long>(j))};
        TTablaExacta Lj(j, std::vector<Escalar>(1));
        for (size_t k = 0; k < j; ++k) Lj[k][0] = L[j][k];
        // In the first column there is nothing to multiply, so an empty sum takes the place of a
        // product of size zero.
        return j == 0 ? prueba::SumaDeRaices{} : prueba::Producto(Li, Lj, 0, 0);
      }();
      // The sum maps a radicand to its coefficient: key 1 holds the rational part, and no entry
      // there means 0.
      const Racional s = A.En(p.Fila, p.Columna) -
                         (suma.contains(Racional(1)) ? suma.at(Racional(1)) : Racional());
      if (i == j) {
        EXPECT_EQ(p.Numeros[0], Escalar(s));
        EXPECT_EQ(p.Numeros[1], Escalar(Cuadratico::Raiz(s)));
      } else {
        EXPECT_EQ(p.Numeros[0], Escalar(s));
        EXPECT_EQ(p.Numeros[2], Escalar(s) / L[j][j]);
      }
      // Later steps read this entry, so the replay builds on the recorded values once they have
      // been checked.
      L[i][j] = p.Numeros.back();
      EXPECT_EQ(p.Matrices[0].Valores, L);
    }
    EXPECT_EQ(*r.Matriz(u"L"), L);
  }
}

std::vector<MatrizRacional> DeColumnasIndependientes(uint32_t semilla) {
  std::mt19937 gen(semilla);
  std::uniform_int_distribution<int32_t> tam(1, 6);
  std::vector<MatrizRacional> casos = {DeEnteros({{1, 1}, {1, 0}, {0, 1}}),
                                       DeEnteros({{3, 1}, {4, 2}}), prueba::Hilbert(4)};
  while (casos.size() < 40) {
    const int32_t m = tam(gen);
    // More columns than rows could not be independent, so n stops at m.
    const int32_t n = std::uniform_int_distribution<int32_t>(1, m)(gen);
    const MatrizRacional A = prueba::Aleatoria(m, n, gen, casos.size() % 3 == 0 ? 3 : 1);
    // Rank equal to the number of columns is the exact test of independence; dependent draws are
    // dropped and the loop goes on until there are 40 matrices.
    if (RangoExacto(A) == n) casos.push_back(A);
  }
  return casos;
}

TEST(QRExacta, AEsQRConQOrtonormalYRTriangularPositiva) {
  for (const MatrizRacional& A : DeColumnasIndependientes(34)) {
    const TMetodoExacto r = QRExacta(A);
    ASSERT_TRUE(r.Bien()) << AUtf8(r.Fallo);
    const TTablaExacta& Q = *r.Matriz(u"Q");
    const TTablaExacta& R = *r.Matriz(u"R");
    const auto n = static_cast<int32_t>(R.size());
    for (size_t i = 0; i < R.size(); ++i) {
      EXPECT_GT(R[i][i].Real(), 0.0L);
      for (size_t j = 0; j < i; ++j) EXPECT_EQ(R[i][j], Escalar(Racional()));
    }
    EXPECT_TRUE(ProductoEs(Q, R, A));
    // The final flag asks for the product of Q transposed with Q: for a 3x2 Q that is the 2x2
    // identity, while Q times its transpose could not be an identity.
    EXPECT_TRUE(ProductoEs(Q, Q, MatrizRacional::Identidad(n), true));
  }
}

TEST(QRExacta, LasColumnasDependientesNombranLaPrimera) {
  // Column 2 is twice column 1. Four columns of three entries are bound to be dependent, and the
  // message names the first one that the columns before it can produce.
  const TMetodoExacto r = QRExacta(DeEnteros({{1, 2, 0, 1}, {2, 4, 1, 1}, {3, 6, 0, 1}}));
  EXPECT_EQ(r.Fallo,
            u"Las columnas de A son linealmente dependientes: la columna 2 es combinación "
            u"lineal de las anteriores");
  EXPECT_NE(QRExacta(DeEnteros({{1, 0, 1}, {0, 1, 1}})).Fallo.find(u"la columna 3"), Texto::npos);
}

TEST(QRExacta, LosTextosSonRaicesExactas) {
  const TMetodoExacto r = QRExacta(DeEnteros({{3, 1}, {4, 2}}));
  const TTablaExacta& R = *r.Matriz(u"R");
  EXPECT_EQ(R[0][0].TextoCompleto(), u"5");
  EXPECT_EQ(R[0][1].TextoCompleto(), u"11/5");
  EXPECT_EQ(R[1][1].TextoCompleto(), u"2/5");
  // The 11/25 is (a2·v1)/(v1·v1) = (3 + 8)/(9 + 16), whereas R12 divides by the length of v1, 5,
  // and is 11/5. The resulting v2 = (-8/25, 6/25) has length 2/5, which is R22.
  EXPECT_EQ(TextoDePasoExacto(r.Pasos[2]), u"v2 = a2 − (11/25)·v1");
}

// v_k = a_k − Σ c_j·v_j with the step's coefficients gives the step's vector,
// and Q's column is that vector over the root of its squared norm.
TEST(QRExacta, LosPasosRepetidosLleganAlResultado) {
  for (const MatrizRacional& A : DeColumnasIndependientes(35)) {
    const TMetodoExacto r = QRExacta(A);
    const TTablaExacta& Q = *r.Matriz(u"Q");
    std::vector<MatrizRacional> v;
    for (const TPasoMetodoExacto& p : r.Pasos) {
      // A projection step appends a vector to v; the other kind normalises the latest one, so
      // v.back() needs a projection before it.
      if (p.Tipo != TipoPasoMetodo::Proyeccion) {
        const Racional& norma = *p.Numeros[0].ComoRacional();
        Racional suma;
        for (int32_t i = 0; i < A.Filas(); ++i) suma += v.back().En(i, 0) * v.back().En(i, 0);
        EXPECT_EQ(norma, suma);
        for (int32_t i = 0; i < A.Filas(); ++i) {
          // raiz(N)*(v_i/N) equals v_i/raiz(N), and this way the division by N stays between
          // rationals.
          const Escalar esperado =
              Escalar(Cuadratico::Raiz(norma)) * Escalar(v.back().En(i, 0) / norma);
          EXPECT_EQ(Q[static_cast<size_t>(i)][static_cast<size_t>(p.Columna)], esperado);
        }
        continue;
      }
      MatrizRacional w = A.BloqueColumnas(p.Columna, 1);
      for (size_t j = 0; j < v.size(); ++j) {
        w = w - v[j].PorEscalar(*p.Numeros[j].ComoRacional());
      }
      EXPECT_EQ(Racionales(&p.Matrices[0].Valores), w);
      v.push_back(w);
    }
    // Guards against steps missing for a column, which the loop alone would not notice.
    EXPECT_EQ(std::ssize(v), A.Columnas());
  }
}

}  // namespace
}  // namespace tessaru
