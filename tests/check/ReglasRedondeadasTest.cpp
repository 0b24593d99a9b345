/*
 * Tests the rules that accept an answer unlike the program's own when it is valid in itself, with
 * its cells exact or rounded. Most tests run a table of answers through one comparison and check
 * whether each is accepted, to how many decimals it was rounded and, in some, which text or cells
 * the verdict names. The rounded answers accepted here are those where values that obey the rule
 * round to the written cells, so 0.333 can stand for 1/3 but 0.334 cannot. The SVD tests write the
 * program's factors by hand in floating point, and the last test fills in a verdict directly to
 * check how cells are named.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "Prueba.h"
#include "check/Reglas.h"
#include "check/ReglasRedondeadas.h"
#include "exact/Algebra.h"
#include "exact/Descomposiciones.h"
#include "exact/Espectral.h"
#include "exact/Metodo.h"
#include "exact/Raices.h"

namespace tessaru {
namespace {

using prueba::Celdas;
using prueba::DeEnteros;
using prueba::DeVeredicto;
using prueba::Factores;
using prueba::R;

struct CasoRedondeado {
  const char* que;
  MatrizRespuesta respuesta;
  bool correcto;
  // The decimals the answer was rounded to. -1 stands both for a refusal and for an answer
  // accepted without any rounding.
  int32_t redondeo;
};

// --- Another echelon form, in rounded decimals ---

TEST(EscalonadaRedondeada, OtraFormaALosDecimalesEscritos) {
  // Row space of [3 1 2; 1 2 1]: the plane normal to (-3, -1, 5).
  const MatrizRacional A = DeEnteros({{3, 1, 2}, {1, 2, 1}});
  // Dividing (3, 1, 2) by 3 gives (1, 1/3, 2/3), and eliminating gives (0, 5/3, 1/3), that is (0,
  // 1, 1/5). Taking row 2 first gives integers, (3, 1, 2) - 3(1, 2, 1) = (0, -5, -1), hence no
  // rounding. 0.670 is refused because 2/3 to three decimals is 0.667. The last two cases fail on
  // structure: a single nonzero row cannot span a space of rank 2, and 0.5 sits below the first
  // pivot.
  const CasoRedondeado casos[] = {
      {"filas divididas por su pivote", R({{"1", "0.333", "0.667"}, {"0", "1", "0.200"}}), true, 3},
      {"a 2 decimales", R({{"1", "0.33", "0.67"}, {"0", "1", "0.20"}}), true, 2},
      {"con la fila 2 primero", R({{"1", "2", "1"}, {"0", "-5", "-1"}}), true, -1},
      {"mal redondeado", R({{"1", "0.333", "0.670"}, {"0", "1", "0.200"}}), false, -1},
      {"una celda lejos", R({{"1", "0.3", "0.8"}, {"0", "1", "0.2"}}), false, -1},
      {"otra fila", R({{"1", "0.333", "0.667"}, {"0", "1", "0.300"}}), false, -1},
      {"falta una fila", R({{"1", "0.333", "0.667"}, {"0", "0", "0"}}), false, -1},
      {"no escalonada", R({{"1", "0.333", "0.667"}, {"0.5", "1", "0.200"}}), false, -1},
  };
  for (const CasoRedondeado& c : casos) {
    SCOPED_TRACE(c.que);
    const Veredicto v = CompararEscalonada(A, 3, c.respuesta);
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.redondeo, c.redondeo);
    // The text for another valid form is checked on accepted answers alone.
    if (c.correcto) {
      EXPECT_EQ(v.aceptado, u"otra forma escalonada válida");
    }
  }
  // The slip is named alone: the rows right to their rounding are not.
  EXPECT_EQ(
      DeVeredicto(CompararEscalonada(A, 3, R({{"1", "0.333", "0.667"}, {"0", "1", "0.300"}}))),
      (Celdas{{2, 3}}));
  const Veredicto v = CompararEscalonada(A, 3, R({{"1", "0.333", "0.667"}, {"0", "1", "0.200"}}));
  // The same verdict is rendered twice: one sentence for the window, and separate lines for the
  // command line, where the rounding and the remark share the second line.
  EXPECT_EQ(LineaVeredicto(v, {u"C"}),
            u"Correcto, redondeado a 3 decimales: otra forma escalonada válida");
  EXPECT_EQ(
      LineasVeredicto(v, {u"C"}),
      (std::vector<Texto>{u"correcto", u"redondeado a 3 decimales; otra forma escalonada válida"}));
}

TEST(EscalonadaRedondeada, UnSistemaDeRango2En3x4) {
  // [1 1 1 | 6; 1 2 3 | 14; 2 3 4 | 20]: rank 2, the third row the sum.
  const MatrizRacional S = DeEnteros({{1, 1, 1, 6}, {1, 2, 3, 14}, {2, 3, 4, 20}});
  // The second row is (0, 1, 2, 8) divided by 3, so its last cell must be 8 times its second. With
  // 0.333 between 0.3325 and 0.3335, that product lies between 2.66 and 2.668, which 2.600 misses.
  // Rank 2 also forces the third row to be zero, so even 0.001 in its last cell is refused.
  const CasoRedondeado casos[] = {
      {"escalada por 1/3",
       R({{"0.333", "0.333", "0.333", "2"},
          {"0", "0.333", "0.667", "2.667"},
          {"0", "0", "0", "0"}}),
       true, 3},
      {"la última fila no es cero",
       R({{"0.333", "0.333", "0.333", "2"},
          {"0", "0.333", "0.667", "2.667"},
          {"0", "0", "0", "0.001"}}),
       false, -1},
      {"la b de la fila 2 mal",
       R({{"0.333", "0.333", "0.333", "2"},
          {"0", "0.333", "0.667", "2.600"},
          {"0", "0", "0", "0"}}),
       false, -1},
  };
  for (const CasoRedondeado& c : casos) {
    SCOPED_TRACE(c.que);
    const Veredicto v = CompararEscalonada(S, 3, c.respuesta);
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.redondeo, c.redondeo);
  }
}

// --- Another basis, in rounded decimals ---

TEST(BaseRedondeada, OtraBaseDelNucleoALosDecimalesEscritos) {
  // The null space of [1 1 1]: the plane x + y + z = 0, as columns.
  const MatrizRacional N = NucleoExacto(DeEnteros({{1, 1, 1}}));
  // One equation in three unknowns leaves two free, so the basis has two columns.
  ASSERT_EQ(N.Columnas(), 2);
  // A column belongs to the space when its cells add up to 0. The first answer does so as written,
  // 0.408 + 0.408 - 0.816 = 0, and therefore reports no rounding. In the second, 0.333 + 0.333 -
  // 0.667 = -0.001, so it passes as the rounding of (1/3, 1/3, -2/3) and reports 3. Two equal
  // columns lie in the plane but span only a line.
  const CasoRedondeado casos[] = {
      {"exacta en decimales", R({{"0.707", "0.408"}, {"-0.707", "0.408"}, {"0", "-0.816"}}), true,
       -1},
      {"a 3 decimales", R({{"0.707", "0.333"}, {"-0.707", "0.333"}, {"0", "-0.667"}}), true, 3},
      {"a 2 decimales", R({{"0.71", "0.33"}, {"-0.71", "0.33"}, {"0", "-0.67"}}), true, 2},
      {"fuera del plano", R({{"0.707", "0.408"}, {"-0.707", "0.408"}, {"0.1", "-0.816"}}), false,
       -1},
      {"dependientes", R({{"0.707", "0.707"}, {"-0.707", "-0.707"}, {"0", "0"}}), false, -1},
  };
  for (const CasoRedondeado& c : casos) {
    SCOPED_TRACE(c.que);
    // The flag says that the basis vectors are the columns; the test of a basis of rows passes
    // false.
    const Veredicto v = CompararBase(N, true, c.respuesta);
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.redondeo, c.redondeo);
    if (c.correcto) {
      EXPECT_EQ(v.aceptado, u"otra base del mismo espacio");
    }
  }
  const Veredicto fuera =
      CompararBase(N, true, R({{"0.707", "0.408"}, {"-0.707", "0.408"}, {"0.1", "-0.816"}}));
  // Counted from 1. The first column adds up to 0.1, and the blame falls on its third cell; the
  // second column, which is right, is not named.
  EXPECT_EQ(DeVeredicto(fuera), (Celdas{{3, 1}}));
}

TEST(BaseRedondeada, UnaBaseDeFilasRedondeada) {
  // A row of this space has the form (a, 2a, b, 3a - 5b). The first accepted answer uses a = 1/3,
  // b = 0 and then a = 0, b = 1/5, which gives (1/3, 2/3, 0, 1) and (0, 0, 1/5, -1).
  const MatrizRacional F = DeEnteros({{1, 2, 0, 3}, {0, 0, 1, -5}});
  EXPECT_TRUE(
      CompararBase(F, false, R({{"0.333", "0.667", "0", "1"}, {"0", "0", "0.2", "-1"}})).correcto);
  // 1.1 stands for [1.05, 1.15], and the row needs three times 0.333.
  EXPECT_FALSE(CompararBase(F, false, R({{"0.333", "0.667", "0", "1.1"}, {"0", "0", "0.2", "-1"}}))
                   .correcto);
  // (0, 0, 0.22, -1.1) is in the space and rounds to what was written.
  EXPECT_TRUE(CompararBase(F, false, R({{"0.333", "0.667", "0", "1"}, {"0", "0", "0.2", "-1.1"}}))
                  .correcto);
}

// --- Another LU, in rounded decimals ---

TEST(LURedondeada, OtraPermutacionALosDecimalesEscritos) {
  const MatrizRacional A = DeEnteros({{2, 1, 1}, {3, 1, 2}, {1, 3, 1}});
  const auto programa = Factores(LUExacta(A));
  // The program must keep the rows in their order here; otherwise the answer below, which
  // exchanges two of them, might not count as another factorisation.
  ASSERT_EQ(programa[0], MatrizRacional::Identidad(3));
  // Rows 1 and 2 exchanged: L = [1 0 0; 2/3 1 0; 1/3 8 1], U = [3 1 2; 0 1/3 -1/3; 0 0 3].
  const auto P = R({{"0", "1", "0"}, {"1", "0", "0"}, {"0", "0", "1"}});
  // P and L stay the same in each case, so what changes the verdict is U. The 8 is exact: (3 -
  // 1/3) divided by the pivot 1/3.
  const auto L = R({{"1", "0", "0"}, {"0.667", "1", "0"}, {"0.333", "8", "1"}});
  // Since A is invertible, fixing P and a unit diagonal in L leaves one possible U, so each cell
  // has one right value. U[3,3] is 1/3 + 8/3 = 3, which neither 2.9 nor 2.999 rounds from, and 1/3
  // to two decimals is 0.33, not 0.34.
  const CasoRedondeado casos[] = {
      {"a 3 decimales", R({{"3", "1", "2"}, {"0", "0.333", "-0.333"}, {"0", "0", "3"}}), true, 3},
      {"U[3,3] mal", R({{"3", "1", "2"}, {"0", "0.333", "-0.333"}, {"0", "0", "2.9"}}), false, -1},
      {"U[3,3] truncado", R({{"3", "1", "2"}, {"0", "0.333", "-0.333"}, {"0", "0", "2.999"}}),
       false, -1},
      {"U[2,2] mal redondeado", R({{"3", "1", "2"}, {"0", "0.34", "-0.333"}, {"0", "0", "3"}}),
       false, -1},
  };
  for (const CasoRedondeado& c : casos) {
    SCOPED_TRACE(c.que);
    const Veredicto v = CompararLU(A, programa, {P, L, c.respuesta});
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.redondeo, c.redondeo);
    if (c.correcto) {
      EXPECT_EQ(v.aceptado, u"otra factorización válida");
    }
  }
}

// --- Eigenvectors of a repeated eigenvalue, in rounded decimals ---

TEST(VectoresPropiosRedondeados, OtraBaseDeUnEspacioPropioDeDimension2) {
  // λ = 4 with (1, 1, 1); λ = 1 twice, with the plane x + y + z = 0.
  const MatrizRacional A = DeEnteros({{2, 1, 1}, {1, 2, 1}, {1, 1, 2}});
  // Given in the order of the columns of programa: the first column belongs to 4, the other two to
  // 1.
  const std::vector<Escalar> valores{Escalar(Racional(4)), Escalar(Racional(1)),
                                     Escalar(Racional(1))};
  const MatrizEsperada programa = EsperadaDe(DeEnteros({{1, -1, -1}, {1, 1, 0}, {1, 0, 1}}));
  // Columns 2 and 3 must lie in the plane and be independent. In the second case 0.333 + 0.333
  // calls for a last cell near -0.667, while -0.6 covers only -0.65 to -0.55. In the third, each
  // column is in the plane by itself, but they are equal, so the eigenvalue 1 would get one
  // direction instead of two.
  const CasoRedondeado casos[] = {
      {"otra base redondeada",
       R({{"1", "0.707", "0.333"}, {"1", "-0.707", "0.333"}, {"1", "0", "-0.667"}}), true, 3},
      {"fuera del plano",
       R({{"1", "0.707", "0.333"}, {"1", "-0.707", "0.333"}, {"1", "0", "-0.6"}}), false, -1},
      {"dependientes",
       R({{"1", "0.333", "0.333"}, {"1", "0.333", "0.333"}, {"1", "-0.667", "-0.667"}}), false, -1},
  };
  for (const CasoRedondeado& c : casos) {
    SCOPED_TRACE(c.que);
    const Veredicto v = CompararVectoresPropios(A, programa, valores, c.respuesta);
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.redondeo, c.redondeo);
  }
}

// --- Another diagonalisation, in rounded decimals ---

TEST(DiagonalizacionRedondeada, OtrosVectoresYOtroOrdenALosDecimalesEscritos) {
  // λ = 4 with (1, 1, 1); λ = 1 twice, with the plane x + y + z = 0.
  const MatrizRacional A = DeEnteros({{2, 1, 1}, {1, 2, 1}, {1, 1, 2}});
  const auto programa = Factores(DiagonalizarExacta(A));
  // Column j of the vectors must belong to the j-th diagonal entry, so this D fits answers whose
  // first column is (1, 1, 1).
  const auto D = R({{"4", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}});
  const CasoRedondeado casos[] = {
      {"otra base del plano",
       R({{"1", "0.707", "0.333"}, {"1", "-0.707", "0.333"}, {"1", "0", "-0.667"}}), true, 3},
      {"fuera del plano",
       R({{"1", "0.707", "0.333"}, {"1", "-0.707", "0.333"}, {"1", "0", "-0.6"}}), false, -1},
  };
  for (const CasoRedondeado& c : casos) {
    SCOPED_TRACE(c.que);
    // The answer's matrices go in the order vectors, then D.
    const Veredicto v = CompararDiagonalizacion(A, programa, {c.respuesta, D});
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.redondeo, c.redondeo);
  }
  // The eigenvalues of D in another order than the columns: wrong.
  EXPECT_FALSE(
      CompararDiagonalizacion(
          A, programa, {casos[0].respuesta, R({{"1", "0", "0"}, {"0", "4", "0"}, {"0", "0", "1"}})})
          .correcto);
  // λ = 1/3 written as 0.333 in D.
  const MatrizRacional B = prueba::Q({{"1/3", "0"}, {"0", "1"}});
  const auto tercio = Factores(DiagonalizarExacta(B));
  // The columns swap the axes: (0, 2) belongs to the eigenvalue 1 and (0.5, 0) to 1/3, so D lists
  // 1 first. Scaling a vector by 2 or 0.5 changes nothing. Only 0.333 is rounded, which gives the
  // 3 decimals; 0.334 is not a rounding of 1/3.
  const Veredicto v = CompararDiagonalizacion(
      B, tercio, {R({{"0", "0.500"}, {"2", "0"}}), R({{"1", "0"}, {"0", "0.333"}})});
  EXPECT_TRUE(v.correcto);
  EXPECT_EQ(v.redondeo, 3);
  EXPECT_FALSE(CompararDiagonalizacion(
                   B, tercio, {R({{"0", "0.500"}, {"2", "0"}}), R({{"1", "0"}, {"0", "0.334"}})})
                   .correcto);
}

// --- SVD ---

MatrizEsperada Decimal(std::initializer_list<std::initializer_list<Extended>> filas) {
  MatrizEsperada e;
  for (const auto& f : filas) {
    auto& fila = e.emplace_back();
    // The cell carries its number x alone; the optional before it stays empty.
    for (Extended x : f) fila.push_back({std::nullopt, x, {}});
  }
  return e;
}

// A = [3 2 2; 2 3 -2] = U·S·Vᵀ with σ = 5, 3.
std::vector<MatrizEsperada> SVDDelPrograma() {
  // The columns of V are the right singular vectors. A times (1, 1, 0)/√2 is 5 times the first
  // column of U, A times (1, -1, 4)/√18 is 3 times the second, and A times (2, -2, -1)/3 is zero.
  // The L suffixes make std::sqrt work in long double.
  const Extended r2 = 1.0L / std::sqrt(2.0L);
  const Extended r18 = 1.0L / std::sqrt(18.0L);
  return {
      Decimal({{r2, r2}, {r2, -r2}}),
      Decimal({{5, 0, 0}, {0, 3, 0}}),
      Decimal({{r2, r18, 2.0L / 3}, {r2, -r18, -2.0L / 3}, {0, 4 * r18, -1.0L / 3}}),
  };
}

struct CasoSVD {
  const char* que;
  // In the order U, S, V, which the names passed to LineasVeredicto must follow.
  std::vector<MatrizRespuesta> respuesta;
  bool correcto;
  int32_t redondeo;
  // Empty when the answer agrees with the program's factors, and also when it is refused.
  Texto aceptado;
  std::vector<Texto> lineas;  // the command line's, when wrong
};

TEST(ReglaSVD, CualquierUYVOrtonormalesConLosValoresSingulares) {
  const auto Uv = R({{"0.7071", "0.7071"}, {"0.7071", "-0.7071"}});
  const auto S = R({{"5", "0", "0"}, {"0", "3", "0"}});
  const auto Vv = R({{"0.7071", "0.2357", "0.6667"},
                     {"0.7071", "-0.2357", "-0.6667"},
                     {"0", "0.9428", "-0.3333"}});
  // A column of U and its partner in V can change sign together, because their product is
  // unchanged. The last column of V can change alone, since it meets the zero column of S.
  // Changing U alone turns 5·u·vᵀ into its negative, and V is blamed in the two cells of its first
  // column that are not zero. The singular values must run from largest to smallest in a matrix
  // the size of A, 2x3. Writing 0.70 fails because 0.7071 to two decimals is 0.71.
  const CasoSVD casos[] = {
      {"exacta con raíces",
       {R({{"raiz(2)/2", "raiz(2)/2"}, {"raiz(2)/2", "-raiz(2)/2"}}), S,
        R({{"raiz(2)/2", "raiz(2)/6", "2/3"},
           {"raiz(2)/2", "-raiz(2)/6", "-2/3"},
           {"0", "2raiz(2)/3", "-1/3"}})},
       true,
       -1,
       u"",
       {}},
      {"a 4 decimales", {Uv, S, Vv}, true, 4, u"", {}},
      {"la primera columna de U y V con otro signo",
       {R({{"-0.7071", "0.7071"}, {"-0.7071", "-0.7071"}}), S,
        R({{"-0.7071", "0.2357", "0.6667"},
           {"-0.7071", "-0.2357", "-0.6667"},
           {"0", "0.9428", "-0.3333"}})},
       true,
       4,
       u"otros U y V válidos",
       {}},
      {"la última columna de V con otro signo",
       {Uv, S,
        R({{"0.7071", "0.2357", "-0.6667"},
           {"0.7071", "-0.2357", "0.6667"},
           {"0", "0.9428", "0.3333"}})},
       true,
       4,
       u"otros U y V válidos",
       {}},
      {"solo U con otro signo",
       {R({{"-0.7071", "0.7071"}, {"-0.7071", "-0.7071"}}), S, Vv},
       false,
       -1,
       u"",
       {u"incorrecto", u"V[1,1]", u"V[2,1]"}},
      {"un valor singular mal",
       {Uv, R({{"5", "0", "0"}, {"0", "2", "0"}}), Vv},
       false,
       -1,
       u"",
       {u"incorrecto", u"S[2,2]"}},
      {"de menor a mayor",
       {Uv, R({{"3", "0", "0"}, {"0", "5", "0"}}), Vv},
       false,
       -1,
       u"",
       {u"incorrecto", u"S[1,1]", u"S[2,2]"}},
      {"U no ortonormal",
       {R({{"0.8", "0.7071"}, {"0.7071", "-0.7071"}}), S, Vv},
       false,
       -1,
       u"",
       {u"incorrecto", u"U[1,1]"}},
      {"mal redondeado",
       {R({{"0.70", "0.70"}, {"0.70", "-0.70"}}), S, Vv},
       false,
       -1,
       u"",
       {u"incorrecto", u"U[1,1]", u"U[1,2]", u"U[2,1]", u"U[2,2]"}},
      {"S de otro tamaño",
       {Uv, R({{"5", "0"}, {"0", "3"}}), Vv},
       false,
       -1,
       u"",
       {u"incorrecto", u"tamaño 2x2, se esperaba 2x3"}},
  };
  for (const CasoSVD& c : casos) {
    SCOPED_TRACE(c.que);
    const Veredicto v = CompararSVD(SVDDelPrograma(), c.respuesta);
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.redondeo, c.redondeo);
    EXPECT_EQ(v.aceptado, c.aceptado);
    // Accepted cases leave lineas empty, so there is nothing to compare for them.
    if (!c.correcto) {
      EXPECT_EQ(LineasVeredicto(v, {u"U", u"S", u"V"}), c.lineas);
    }
  }
  EXPECT_EQ(LineaVeredicto(CompararSVD(SVDDelPrograma(), {Uv, S, Vv}), {u"U", u"S", u"V"}),
            u"Correcto, redondeado a 4 decimales");
}

TEST(ReglaSVD, UnaMatrizDeRango1AdmiteCualquierComplementoOrtonormal) {
  // [1 1; 1 1] = 2·u·uᵀ with u = (1, 1)/√2; the second columns of U and V
  // are any unit vector orthogonal to u.
  const Extended r2 = 1.0L / std::sqrt(2.0L);
  // With the second singular value at 0, the term 0·u2·v2ᵀ vanishes, so the signs of u2 and v2 are
  // independent of each other.
  const std::vector<MatrizEsperada> programa = {
      Decimal({{r2, -r2}, {r2, r2}}), Decimal({{2, 0}, {0, 0}}), Decimal({{r2, -r2}, {r2, r2}})};
  // The second column of U is the opposite of the program's while that of V is not. With a nonzero
  // singular value this would be refused, as when U alone changes sign in the test above.
  const auto u = R({{"0.707", "0.707"}, {"0.707", "-0.707"}});
  const auto v = R({{"0.707", "-0.707"}, {"0.707", "0.707"}});
  const Veredicto bien = CompararSVD(programa, {u, R({{"2", "0"}, {"0", "0"}}), v});
  EXPECT_TRUE(bien.correcto);
  EXPECT_EQ(bien.redondeo, 3);
  // The product has rank 1, so a second singular value of 0.5 is wrong whatever U and V are.
  EXPECT_FALSE(CompararSVD(programa, {u, R({{"2", "0"}, {"0", "0.5"}}), v}).correcto);
}

// --- The names of the wrong cells on the command line ---

TEST(LineasVeredicto, UnResultadoDeUnaMatrizSiempreDiceC) {
  // Filled in by hand, with no comparison behind it; a verdict left at its defaults is written as
  // incorrect.
  Veredicto v;
  // Each entry starts with the index of the matrix, the row and the column, all from 0, so {0, 1,
  // 0} is written C[2,1]. The text at the end does not appear in these lines.
  v.celdas = {{0, 1, 0, u"2"}, {0, 2, 2, u"3"}};
  const std::vector<Texto> enC{u"incorrecto", u"C[2,1]", u"C[3,3]"};
  // With no name or just one, the matrix is written as C, even when the name given is B or x.
  for (const std::vector<Texto>& nombres : {std::vector<Texto>{}, std::vector<Texto>{u"C"},
                                            std::vector<Texto>{u"B"}, std::vector<Texto>{u"x"}}) {
    // The first list has no names, so nombres[0] may be read only after checking for that.
    SCOPED_TRACE(nombres.empty() ? "sin nombre" : AUtf8(nombres[0]));
    EXPECT_EQ(LineasVeredicto(v, nombres), enC);
  }
  // A result of several matrices names each cell by its matrix.
  v.celdas = {{1, 2, 1, u"4"}, {2, 0, 0, u"1"}};
  // The first index now picks the name: 1 is L and 2 is U, so {1, 2, 1} becomes L[3,2].
  EXPECT_EQ(LineasVeredicto(v, {u"P", u"L", u"U"}),
            (std::vector<Texto>{u"incorrecto", u"L[3,2]", u"U[1,1]"}));
}

}  // namespace
}  // namespace tessaru
