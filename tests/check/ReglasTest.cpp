/*
 * Feeds typed answers to the comparison rules and checks each verdict: right or wrong, the cells
 * named, the decimals rounded to and the wording for another valid form. Where the result is
 * unique, cells are compared by value or by rounding. Where many answers are right, as with
 * echelon forms, bases, eigenvectors, factorisations and solution sets, the rule asks whether the
 * answer has the property that defines it. Expected values are fractions and roots written by hand
 * or computed by the library's own exact routines. Expected cell lists count rows and columns from
 * 1, while the matrix calls index from 0.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "Prueba.h"
#include "check/Reglas.h"
#include "exact/Algebra.h"
#include "exact/Descomposiciones.h"
#include "exact/Escalonar.h"
#include "exact/Espectral.h"
#include "exact/Metodo.h"
#include "exact/Raices.h"

namespace tessaru {
namespace {

using prueba::Celdas;
using prueba::DeEnteros;
using prueba::DeVeredicto;
using prueba::Factores;
using prueba::Q;
using prueba::R;

// --- Unique results ---

struct CasoUnico {
  const char* que;
  MatrizRacional esperada;
  MatrizRespuesta respuesta;
  bool correcto;
  // Row and column of each cell the verdict must name, counted from 1; empty for a right answer.
  Celdas mal;
  // Fewest decimals among the cells accepted by rounding, or -1 when there were none or the answer
  // is wrong. A cell that is exact as written doesn't count: 0.5 beside -0.333 gives 3, not 1.
  int32_t redondeo;
};

TEST(ReglaUnica, CadaCeldaComoNumeroConRedondeoYCeldasMal) {
  const MatrizRacional inversa = Q({{"1/2", "-1/3"}, {"0", "1/3"}});
  const CasoUnico casos[] = {
      {"igual", inversa, R({{"1/2", "-1/3"}, {"0", "1/3"}}), true, {}, -1},
      {"otra escritura", inversa, R({{"2/4", "-2/6"}, {"0.0", "(1/3)"}}), true, {}, -1},
      {"decimal exacto", inversa, R({{"0.5", "-1/3"}, {"0", "1/3"}}), true, {}, -1},
      {"redondeado a 3", inversa, R({{"0.5", "-0.333"}, {"0", "0.333"}}), true, {}, 3},
      {"redondeado a 2 y 4", inversa, R({{"0.5", "-0.33"}, {"0", "0.3333"}}), true, {}, 2},
      {"mal redondeado", inversa, R({{"0.5", "-0.334"}, {"0", "0.333"}}), false, {{1, 2}}, -1},
      {"truncado no vale", Q({{"2/3"}}), R({{"0.666"}}), false, {{1, 1}}, -1},
      {"una celda mal", inversa, R({{"1/2", "1/3"}, {"0", "1/3"}}), false, {{1, 2}}, -1},
      {"dos celdas mal", inversa, R({{"1", "-1/3"}, {"0", "3"}}), false, {{1, 1}, {2, 2}}, -1},
      {"expresión", Q({{"1/2"}}), R({{"sen(pi/6)"}}), true, {}, -1},
      {"entero no se redondea", Q({{"1/3"}}), R({{"0"}}), false, {{1, 1}}, -1},
  };
  for (const CasoUnico& c : casos) {
    SCOPED_TRACE(c.que);
    // Both arguments are lists with one entry per matrix of the result, so a single matrix still
    // goes in braces.
    const Veredicto v = CompararUnica({EsperadaDe(c.esperada)}, {c.respuesta});
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(DeVeredicto(v), c.mal);
    EXPECT_EQ(v.redondeo, c.redondeo);
  }
}

TEST(ReglaUnica, UnTamanoDistintoSeDiceConAmbosTamanos) {
  const Veredicto v =
      CompararUnica({EsperadaDe(Q({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}))},
                    {R({{"1", "2"}, {"4", "5"}, {"7", "8"}})});
  EXPECT_FALSE(v.correcto);
  // The size message takes the place of a list of cells, so the name C appears in neither text.
  // The window's sentence writes the sizes with ×, the console's line with a plain x.
  EXPECT_EQ(LineaVeredicto(v, {u"C"}), u"Tu respuesta es 3 × 2; el resultado es 3 × 3");
  EXPECT_EQ(LineasVeredicto(v, {u"C"}),
            (std::vector<Texto>{u"incorrecto", u"tamaño 3x2, se esperaba 3x3"}));
}

TEST(ReglaUnica, UnaRaizSeComparaExactaORedondeada) {
  const Escalar raiz2 = Escalar(Cuadratico::Raiz(Racional(2)));
  // The three arguments a, b, d stand for a + b√d: here 1/2 + (1/2)√5, which the first case writes
  // as (1+raiz(5))/2.
  const Escalar aurea = Escalar(Cuadratico(Racional(1, 2), Racional(1, 2), Racional(5)));
  const MatrizEsperada e = EsperadaDe(std::vector<std::vector<Escalar>>{{raiz2, aurea}});
  // With 8 decimals in one cell and 10 in the other, both right, the verdict reports the smaller
  // number, 8. 1.415 fails because √2 to three decimals is 1.414. raiz(3) is no decimal numeral,
  // so rounding can't help it and it has to match exactly.
  const struct {
    MatrizRespuesta r;
    bool correcto;
    int32_t redondeo;
  } casos[] = {
      {R({{"raiz(2)", "(1+raiz(5))/2"}}), true, -1},  {R({{"1.414", "1.618"}}), true, 3},
      {R({{"1.41421356", "1.6180339887"}}), true, 8}, {R({{"1.415", "1.618"}}), false, -1},
      {R({{"raiz(3)", "1.618"}}), false, -1},
  };
  for (const auto& c : casos) {
    const Veredicto v = CompararUnica({e}, {c.r});
    EXPECT_EQ(v.correcto, c.correcto) << AUtf8(c.r[0][0].texto);
    EXPECT_EQ(v.redondeo, c.redondeo) << AUtf8(c.r[0][0].texto);
  }
}

TEST(ReglaUnica, LaInversaDeUnaMatriz6x6ConUnaCeldaMal) {
  // The fixed seed repeats the same matrices in each run, so a failure can be reproduced.
  std::mt19937 gen(29);
  for (int vuelta = 0; vuelta < 10; ++vuelta) {
    const MatrizRacional A = prueba::Aleatoria(6, 6, gen);
    const auto inv = InversaExacta(A);
    // A singular matrix has no inverse to compare, so its round is skipped.
    if (!inv) continue;
    EXPECT_TRUE(CompararUnica({EsperadaDe(*inv)}, {R(*inv)}).correcto);
    MatrizRacional mal = *inv;
    // The row goes up while the column goes down modulo 6: (0,1), (1,0), (2,5), (3,4), (4,3),
    // (5,2), then the first ones again. Ten rounds thus spread the slip over six different cells,
    // none on the diagonal.
    const int32_t i = vuelta % 6;
    const int32_t j = (vuelta * 5 + 1) % 6;
    // Adding a nonzero fraction guarantees that the cell really differs from the inverse, whatever
    // value it held.
    mal.Poner(i, j, mal.En(i, j) + Racional(1, 7));
    const Veredicto v = CompararUnica({EsperadaDe(*inv)}, {R(mal)});
    EXPECT_FALSE(v.correcto);
    EXPECT_EQ(DeVeredicto(v), (Celdas{{i + 1, j + 1}}));
    // The verdict carries the right value of the named cell as fraction text, taken from the
    // expected matrix and not from the answer.
    EXPECT_EQ(v.celdas[0].esperado, inv->En(i, j).TextoFraccion());
  }
}

// --- Echelon forms ---

struct CasoEscalon {
  const char* que;
  MatrizRespuesta respuesta;
  bool correcto;
  // What the verdict adds when the answer is right but isn't the program's own; empty for the
  // program's form and for a wrong answer. The basis and solution tests reuse this struct with
  // their own wording.
  Texto aceptado;
  Celdas mal;
};

// An answer is right if it is in echelon form and its rows span the same space as those of A. This
// A has rank 3 in three columns, so even the identity passes. In the case that isn't echelon, the
// 1 at (2,1) lies under the first pivot and is the one cell named. With the zero row on top, the
// nonzero cells of the rows under it are named.
TEST(ReglaEscalonada, CualquierFormaEscalonadaDelMismoEspacio) {
  const MatrizRacional A = DeEnteros({{1, 2, 1}, {2, 5, 3}, {1, 3, 4}});
  // The program's: rows 1 2 1 / 0 1 1 / 0 0 2.
  const CasoEscalon casos[] = {
      {"la del programa", R({{"1", "2", "1"}, {"0", "1", "1"}, {"0", "0", "2"}}), true, u"", {}},
      {"filas escaladas",
       R({{"2", "4", "2"}, {"0", "-1", "-1"}, {"0", "0", "1"}}),
       true,
       u"otra forma escalonada válida",
       {}},
      {"la reducida",
       R({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}),
       true,
       u"otra forma escalonada válida",
       {}},
      {"combinación hacia arriba",
       R({{"1", "3", "2"}, {"0", "1", "1"}, {"0", "0", "2"}}),
       true,
       u"otra forma escalonada válida",
       {}},
      {"forma no escalonada",
       R({{"1", "2", "1"}, {"1", "1", "1"}, {"0", "0", "2"}}),
       false,
       u"",
       {{2, 1}}},
      {"fila de ceros arriba",
       R({{"0", "0", "0"}, {"1", "2", "1"}, {"0", "1", "1"}}),
       false,
       u"",
       {{2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}}},
  };
  for (const CasoEscalon& c : casos) {
    SCOPED_TRACE(c.que);
    // The 3 is the number of columns that may hold a pivot, here the whole matrix.
    const Veredicto v = CompararEscalonada(A, 3, c.respuesta);
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.aceptado, c.aceptado);
    EXPECT_EQ(DeVeredicto(v), c.mal);
  }
}

TEST(ReglaEscalonada, UnaCeldaMalSeNombra) {
  const MatrizRacional A = DeEnteros({{1, 2, 1, 4}, {2, 5, 3, 1}, {1, 3, 4, 0}});
  // EscalonarExacta works in place on this copy, so A stays whole for the comparison. The result
  // is 1 2 1 4 / 0 1 1 -7 / 0 0 2 3.
  TMatricesRacionales E = A.ComoFilas();
  EscalonarExacta(E, 3, 4, 3);
  // Positions from 0. Three rows can't span four columns, so adding 1 in one of these places
  // leaves the row space and the slip can be seen; in a square matrix of full rank it could give
  // another valid form.
  const struct { int32_t fila, columna; } slips[] = {{2, 3}, {2, 2}, {1, 2}, {1, 3}};
  for (const auto& s : slips) {
    TMatricesRacionales mal = E;
    mal[static_cast<size_t>(s.fila)][static_cast<size_t>(s.columna)] += Racional(1);
    const Veredicto v = CompararEscalonada(A, 3, R(MatrizRacional(mal)));
    EXPECT_FALSE(v.correcto);
    EXPECT_EQ(DeVeredicto(v), (Celdas{{s.fila + 1, s.columna + 1}})) << s.fila << "," << s.columna;
  }
}

TEST(ReglaEscalonada, UnaFilaEscaladaConUnaCeldaMalNombraSoloEsaCelda) {
  // The program's last row is 0 0 -6 3; the student's 0 0 6 -4 is -1 times
  // it but for its last cell.
  const MatrizRacional A = DeEnteros({{1, 2, -1, 3}, {2, 3, 1, 4}, {1, -1, 2, 0}});
  const Veredicto v = CompararEscalonada(
      A, 3, R({{"1", "2", "-1", "3"}, {"0", "1", "-3", "2"}, {"0", "0", "6", "-4"}}));
  EXPECT_FALSE(v.correcto);
  // Row 2 is also -1 times the program's 0 -1 3 -2 and isn't named. Row 3 is compared after
  // matching its scale: 0 0 6 -3 was due, so only the -4 is wrong.
  EXPECT_EQ(DeVeredicto(v), (Celdas{{3, 4}}));
}

TEST(ReglaEscalonada, LaDelProgramaEnDecimalesRedondeadosVale) {
  // The program's echelon form is 3 0 1 / 0 1 2/3; `sistema escalonada` writes 2/3 with 16
  // decimals.
  const MatrizRacional A = DeEnteros({{3, 0, 1}, {1, 1, 1}});
  const Veredicto v =
      CompararEscalonada(A, 3, R({{"3", "0", "1"}, {"0", "1", "0.6666666666666667"}}));
  EXPECT_TRUE(v.correcto);
  EXPECT_EQ(v.redondeo, 16);
  // Another form than the program's, rounded: right to the decimals written.
  const Veredicto otra = CompararEscalonada(A, 3, R({{"3", "0", "1"}, {"0", "2", "1.33"}}));
  EXPECT_TRUE(otra.correcto);
  EXPECT_EQ(otra.redondeo, 2);
  EXPECT_EQ(otra.aceptado, u"otra forma escalonada válida");
  // To one decimal 2/3 is 0.7, so 0.6 is a cut value and not a rounded one.
  EXPECT_FALSE(CompararEscalonada(A, 3, R({{"3", "0", "1"}, {"0", "1", "0.6"}})).correcto);
}

TEST(ReglaEscalonada, En6x6OtrasFormasValenYUnaCeldaDeLaUltimaFilaNo) {
  std::mt19937 gen(2029);
  for (int vuelta = 0; vuelta < 8; ++vuelta) {
    // Rank 4 at most: a slip in the last nonzero row changes the space.
    const MatrizRacional A = prueba::Aleatoria(6, 4, gen) * prueba::Aleatoria(4, 6, gen);
    TMatricesRacionales E = A.ComoFilas();
    EscalonarExacta(E, 6, 6, 6);
    // Another echelon form: each row scaled and added a multiple of the
    // rows below it.
    TMatricesRacionales otra = E;
    // Row i becomes (i + 2) times itself plus 3 times each row below. The factor is never zero and
    // the lower rows have zeros up to and including this row's pivot column, so the pivots stay in
    // place. The multiples are read from E, which isn't changed, and not from the rows already
    // altered.
    for (size_t i = 0; i < 6; ++i) {
      for (auto& x : otra[i]) x *= Racional(static_cast<int64_t>(i) + 2);
      for (size_t k = i + 1; k < 6; ++k) {
        for (size_t j = 0; j < 6; ++j) otra[i][j] += Racional(3) * E[k][j];
      }
    }
    const Veredicto bien = CompararEscalonada(A, 6, R(MatrizRacional(otra)));
    EXPECT_TRUE(bien.correcto);
    EXPECT_EQ(bien.aceptado, u"otra forma escalonada válida");
    // Index from 0 of the last nonzero row: the rank counts the nonzero rows of an echelon form.
    const int32_t r = RangoExacto(A) - 1;
    // Stops before r is used as an index if the random product came out with a rank below 2.
    ASSERT_GE(r, 1);
    TMatricesRacionales mal = E;
    // The slip goes in the last column, to the right of the row's pivot, so the answer is still in
    // echelon form and only the comparison of spaces can refuse it.
    mal[static_cast<size_t>(r)][5] += Racional(1, 2);
    const Veredicto v = CompararEscalonada(A, 6, R(MatrizRacional(mal)));
    EXPECT_FALSE(v.correcto);
    EXPECT_EQ(DeVeredicto(v), (Celdas{{r + 1, 6}}));
  }
}

TEST(ReglaEscalonada, ElSistemaSoloPivotaEnLasVariables) {
  // An incompatible system keeps two rows 0 0 | c that only the b column tells apart.
  const MatrizRacional A = DeEnteros({{1, 1, 2}, {1, 1, 3}, {2, 2, 1}});
  // Only the first 2 columns may hold pivots. Elimination leaves 0 0 1 and 0 0 -3; the student has
  // used one to clear the other, which keeps the same space.
  EXPECT_TRUE(
      CompararEscalonada(A, 2, R({{"1", "1", "2"}, {"0", "0", "1"}, {"0", "0", "0"}})).correcto);
  // Without a row 0 0 | c the contradiction is lost and the system would look compatible, so this
  // answer has to fail.
  EXPECT_FALSE(
      CompararEscalonada(A, 2, R({{"1", "1", "2"}, {"0", "0", "0"}, {"0", "0", "0"}})).correcto);
}

// --- Bases of a space ---

TEST(ReglaBase, CualquierBaseDelMismoEspacio) {
  // The null space of [1 2 0 3; 2 4 1 1; 3 6 1 4] as columns.
  const MatrizRacional N = DeEnteros({{-2, -3}, {1, 0}, {0, 5}, {0, 1}});
  const CasoEscalon casos[] = {
      {"la del programa", R({{"-2", "-3"}, {"1", "0"}, {"0", "5"}, {"0", "1"}}), true, u"", {}},
      {"escalada y sumada",
       R({{"4", "-5"}, {"-2", "1"}, {"0", "5"}, {"0", "1"}}),
       true,
       u"otra base del mismo espacio",
       {}},
      {"en otro orden",
       R({{"-3", "-2"}, {"0", "1"}, {"5", "0"}, {"1", "0"}}),
       true,
       u"otra base del mismo espacio",
       {}},
      {"una celda mal",
       R({{"-2", "-3"}, {"1", "0"}, {"0", "5"}, {"0", "2"}}),
       false,
       u"",
       {{4, 2}}},
      {"dependientes", R({{"-2", "-4"}, {"1", "2"}, {"0", "0"}, {"0", "0"}}), false, u"", {}},
      {"un vector cero",
       R({{"-2", "0"}, {"1", "0"}, {"0", "0"}, {"0", "0"}}),
       false,
       u"",
       {{1, 2}, {3, 2}, {4, 2}}},
  };
  for (const CasoEscalon& c : casos) {
    SCOPED_TRACE(c.que);
    // true reads the vectors as columns; the row test below passes false.
    const Veredicto v = CompararBase(N, true, c.respuesta);
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.aceptado, c.aceptado);
    EXPECT_EQ(DeVeredicto(v), c.mal);
  }
  EXPECT_EQ(CompararBase(N, true, R({{"-2", "-4"}, {"1", "2"}, {"0", "0"}, {"0", "0"}})).motivo,
            u"tus vectores no son independientes");
}

TEST(ReglaBase, UnaBaseDeFilas) {
  const MatrizRacional F = DeEnteros({{1, 2, 0, 3}, {0, 0, 1, -5}});
  // The answer's rows are the sum of both rows of F and twice the second, so they span the same
  // space.
  EXPECT_TRUE(CompararBase(F, false, R({{"1", "2", "1", "-2"}, {"0", "0", "2", "-10"}})).correcto);
  const Veredicto v = CompararBase(F, false, R({{"1", "2", "0", "3"}, {"0", "0", "1", "5"}}));
  EXPECT_FALSE(v.correcto);
  EXPECT_EQ(DeVeredicto(v), (Celdas{{2, 4}}));
}

// --- Eigenvectors ---

struct CasoPropios {
  const char* que;
  MatrizRespuesta respuesta;
  bool correcto;
  Celdas mal;
};

void ComprobarPropios(const MatrizRacional& A, const std::vector<CasoPropios>& casos) {
  // The program's vectors: each eigenspace's basis, by eigenvalue descending.
  std::vector<Escalar> valores;
  // Stored by rows: each new vector adds one entry at the end of every row, so column k of this
  // table goes with valores[k].
  std::vector<std::vector<Escalar>> columnas(static_cast<size_t>(A.Filas()));
  auto lista = ValoresPropiosExactos(A);
  // The list has to be turned round to get the descending order; std::reverse moves the whole
  // entries.
  std::reverse(lista.begin(), lista.end());
  for (const RaizExacta& r : lista) {
    // The eigenvalue is dereferenced as a fraction, so this helper needs matrices whose
    // eigenvalues are all rational.
    const MatrizRacional N = VectoresPropiosExactos(A, *r.Valor.ComoRacional());
    for (int32_t j = 0; j < N.Columnas(); ++j) {
      // Repeated once per basis vector: for the diagonal matrix 2, 2, 3 the list is 3, 2, 2.
      valores.push_back(r.Valor);
      for (int32_t i = 0; i < A.Filas(); ++i)
        columnas[static_cast<size_t>(i)].push_back(N.En(i, j));
    }
  }
  for (const CasoPropios& c : casos) {
    SCOPED_TRACE(c.que);
    const Veredicto v = CompararVectoresPropios(A, EsperadaDe(columnas), valores, c.respuesta);
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(DeVeredicto(v), c.mal);
  }
}

// Each column may be any nonzero multiple of an eigenvector, in any order, but together they must
// be independent. (1, 1) and (2, 2) both belong to λ = 3, so that answer is wrong with no cell to
// name. (0.71, 0.71) is a multiple of (1, 1), while 0.73 beside 0.71 is too far off for two
// decimals. In the plane z = 0, (1, 1, 0) and (1, -1, 0) serve as a basis; (1, -1, 1) leaves it by
// its third cell.
TEST(ReglaVectoresPropios, MultiplosYBasesDelEspacioPropio) {
  // λ = 3 with (1, 1), λ = 1 with (-1, 1).
  ComprobarPropios(
      DeEnteros({{2, 1}, {1, 2}}),
      {
          {"los del programa", R({{"1", "-1"}, {"1", "1"}}), true, {}},
          {"escalados", R({{"2", "3"}, {"2", "-3"}}), true, {}},
          {"normalizados", R({{"raiz(2)/2", "-1/raiz(2)"}, {"raiz(2)/2", "raiz(2)/2"}}), true, {}},
          {"en otro orden", R({{"-1", "1"}, {"1", "1"}}), true, {}},
          {"una celda mal", R({{"1", "-1"}, {"2", "1"}}), false, {{2, 1}}},
          {"un vector cero", R({{"0", "-1"}, {"0", "1"}}), false, {{1, 1}, {2, 1}}},
          {"dos del mismo valor", R({{"1", "2"}, {"1", "2"}}), false, {}},
          {"redondeados", R({{"0.71", "-0.707"}, {"0.71", "0.707"}}), true, {}},
          {"mal redondeados", R({{"0.71", "-0.707"}, {"0.73", "0.707"}}), false, {{2, 1}}},
      });
  // λ = 3 with (0, 0, 1), λ = 2 twice with the plane z = 0.
  ComprobarPropios(DeEnteros({{2, 0, 0}, {0, 2, 0}, {0, 0, 3}}),
                   {
                       {"otra base del plano",
                        R({{"0", "1", "1"}, {"0", "1", "-1"}, {"5", "0", "0"}}),
                        true,
                        {}},
                       {"vectores del plano dependientes",
                        R({{"0", "1", "2"}, {"0", "1", "2"}, {"1", "0", "0"}}),
                        false,
                        {}},
                       {"fuera del plano",
                        R({{"0", "1", "1"}, {"0", "1", "-1"}, {"1", "0", "1"}}),
                        false,
                        {{3, 3}}},
                   });
}

// --- Rows in any order, characteristic polynomial ---

TEST(ReglaFilas, ValoresPropiosEnCualquierOrdenConSuMultiplicidad) {
  const MatrizRacional valores = DeEnteros({{3, 0, 1}, {2, 0, 2}});
  EXPECT_TRUE(
      CompararFilasEnCualquierOrden(EsperadaDe(valores), R({{"3", "0", "1"}, {"2", "0", "2"}}))
          .correcto);
  // Rows are matched whole and by value, so 6/2 0 1 pairs with 3 0 1.
  const Veredicto otroOrden =
      CompararFilasEnCualquierOrden(EsperadaDe(valores), R({{"2", "0", "2"}, {"6/2", "0", "1"}}));
  EXPECT_TRUE(otroOrden.correcto);
  EXPECT_EQ(otroOrden.aceptado, u"en otro orden");
  // The second row pairs with 3 0 1, which leaves 2 0 1 against 2 0 2. The cell is named by its
  // row in the answer, 1, and not by its row in the expected list.
  const Veredicto mal =
      CompararFilasEnCualquierOrden(EsperadaDe(valores), R({{"2", "0", "1"}, {"3", "0", "1"}}));
  EXPECT_FALSE(mal.correcto);
  EXPECT_EQ(DeVeredicto(mal), (Celdas{{1, 3}}));
}

TEST(ReglaPolinomio, LasDosConvencionesDichasCadaUna) {
  // det(A − λI) of a 3 x 3 matrix: -λ^3 + 6λ^2 - 11λ + 6.
  const std::vector<Racional> c{Racional(-1), Racional(6), Racional(-11), Racional(6)};
  const struct {
    MatrizRespuesta r;
    bool correcto;
    Texto aceptado;
    Celdas mal;
  } casos[] = {
      {R({{"-1"}, {"6"}, {"-11"}, {"6"}}), true, u"det(A − λI)", {}},
      {R({{"1"}, {"-6"}, {"11"}, {"-6"}}), true, u"det(λI − A)", {}},
      {R({{"1"}, {"-6"}, {"11"}, {"6"}}), false, u"", {{4, 1}}},
      {R({{"-1"}, {"6"}, {"-12"}, {"6"}}), false, u"", {{3, 1}}},
  };
  for (const auto& k : casos) {
    // A wrong answer is measured against the convention it fits best. 1, -6, 11, 6 differs from
    // the negated list in its last cell alone, but from c in the first three, so only (4,1) is
    // named.
    const Veredicto v = CompararPolinomio(c, k.r);
    EXPECT_EQ(v.correcto, k.correcto);
    EXPECT_EQ(v.aceptado, k.aceptado);
    EXPECT_EQ(DeVeredicto(v), k.mal);
  }
  // Of even degree both conventions are one polynomial.
  EXPECT_EQ(CompararPolinomio({Racional(1), Racional(-5), Racional(6)}, R({{"1"}, {"-5"}, {"6"}}))
                .aceptado,
            u"det(A − λI) = det(λI − A)");
}

// --- Factorisations ---

TEST(ReglaLU, OtraPermutacionValidaYUnaCeldaDeLMal) {
  const MatrizRacional A = DeEnteros({{1, 2, 3}, {2, 5, 7}, {4, 1, 2}});
  const auto programa = Factores(LUExacta(A));
  EXPECT_TRUE(CompararLU(A, programa, {R(programa[0]), R(programa[1]), R(programa[2])}).correcto);
  // With rows 2 and 1 exchanged first: P·A = L·U for other factors.
  const MatrizRacional P = DeEnteros({{0, 1, 0}, {1, 0, 0}, {0, 0, 1}});
  // Only L and U are used from here, paired with the P above. That holds because P·A needs no
  // further exchange: its pivots are 2, -1/2 and -3.
  const auto propios = Factores(LUExacta(P * A));
  const Veredicto otra = CompararLU(A, programa, {R(P), R(propios[1]), R(propios[2])});
  EXPECT_TRUE(otra.correcto);
  EXPECT_EQ(otra.aceptado, u"otra factorización válida");
  MatrizRacional L = programa[1];
  L.Poner(2, 1, L.En(2, 1) + Racional(1));
  const Veredicto v = CompararLU(A, programa, {R(programa[0]), R(L), R(programa[2])});
  EXPECT_FALSE(v.correcto);
  ASSERT_EQ(v.celdas.size(), 1U);
  // Position of the matrix in the answer's list, from 0: P, L, U. The names given to
  // LineasVeredicto follow the same order, which turns this cell into L[3,2].
  EXPECT_EQ(v.celdas[0].matriz, 1);
  EXPECT_EQ(LineasVeredicto(v, {u"P", u"L", u"U"}), (std::vector<Texto>{u"incorrecto", u"L[3,2]"}));
  // The first row of this P has two ones, so it permutes nothing and the verdict gives that
  // reason.
  const Veredicto noP =
      CompararLU(A, programa,
                 {R(DeEnteros({{1, 1, 0}, {0, 1, 0}, {0, 0, 1}})), R(programa[1]), R(programa[2])});
  EXPECT_EQ(noP.motivo, u"P no es una matriz de permutación");
}

TEST(ReglaLU, LosFactoresDelProgramaEnDecimalesRedondeadosValen) {
  const MatrizRacional A = DeEnteros({{3, 1}, {1, 1}});
  const auto programa = Factores(LUExacta(A));
  // The exact factors hold 1/3 and 2/3. As written, L·U gives 0.9999 where A has 1, so an exact
  // product alone would refuse this answer; each cell is right to its four decimals.
  const Veredicto v = CompararLU(A, programa,
                                 {R({{"1", "0"}, {"0", "1"}}), R({{"1", "0"}, {"0.3333", "1"}}),
                                  R({{"3", "1"}, {"0", "0.6667"}})});
  EXPECT_TRUE(v.correcto);
  EXPECT_EQ(v.redondeo, 4);
  // 2/3 to four decimals is 0.6667, so the cut 0.6666 fails.
  const Veredicto mal = CompararLU(A, programa,
                                   {R({{"1", "0"}, {"0", "1"}}), R({{"1", "0"}, {"0.3333", "1"}}),
                                    R({{"3", "1"}, {"0", "0.6666"}})});
  EXPECT_FALSE(mal.correcto);
}

TEST(ReglaDiagonalizar, OtroOrdenDeLosValoresPropios) {
  const MatrizRacional A = DeEnteros({{2, 1}, {1, 2}});
  const auto programa = Factores(DiagonalizarExacta(A));
  EXPECT_TRUE(CompararDiagonalizacion(A, programa, {R(programa[0]), R(programa[1])}).correcto);
  // The columns of P are multiples of (1, 1) and (-1, 1), and D lists their eigenvalues 3 and 1 in
  // that same order.
  const Veredicto otra = CompararDiagonalizacion(
      A, programa, {R({{"2", "-1"}, {"2", "1"}}), R({{"3", "0"}, {"0", "1"}})});
  EXPECT_TRUE(otra.correcto);
  // The same P with D turned round: A times (2, 2) is (6, 6), but P·D gives (2, 2) in that column.
  const Veredicto mal = CompararDiagonalizacion(
      A, programa, {R({{"2", "-1"}, {"2", "1"}}), R({{"1", "0"}, {"0", "3"}})});
  EXPECT_FALSE(mal.correcto);
  EXPECT_EQ(mal.motivo, u"A·P no es igual a P·D");
}

TEST(ReglaJordan, LosBloquesEnOtroOrdenValen) {
  const MatrizRacional A = DeEnteros({{2, 1, 0}, {0, 2, 0}, {0, 0, 3}});
  const auto programa = Factores(JordanExacta(A));
  EXPECT_TRUE(CompararJordan(A, programa, {R(programa[0]), R(programa[1])}).correcto);
  // J with the block of 3 first and the matching P.
  const Veredicto otra = CompararJordan(A, programa,
                                        {R({{"0", "1", "0"}, {"0", "0", "1"}, {"1", "0", "0"}}),
                                         R({{"3", "0", "0"}, {"0", "2", "1"}, {"0", "0", "2"}})});
  EXPECT_TRUE(otra.correcto);
  // The eigenvalues are right, but without the 1 above the diagonal the block of size 2 becomes
  // two of size 1.
  const Veredicto sinBloque = CompararJordan(
      A, programa, {R(programa[0]), R({{"2", "0", "0"}, {"0", "2", "0"}, {"0", "0", "3"}})});
  EXPECT_FALSE(sinBloque.correcto);
  EXPECT_EQ(sinBloque.motivo, u"J no tiene los bloques de Jordan de la matriz");
}

// --- Solution sets ---

TEST(ReglaSolucion, CualquierDescripcionDelMismoConjunto) {
  // x + y + z = 3, y - z = 1: (2, 1, 0) + t(-2, 1, 1).
  const MatrizRacional A = DeEnteros({{1, 1, 1}, {0, 1, -1}});
  const MatrizRacional b = DeEnteros({{3}, {1}});
  // The first column is a point and the rest are directions. (0, 2, 1) is the point for t = 1 and
  // (4, -2, -2) is -2 times the direction. (2, 1, 1) sums to 4, so it isn't a solution, and no
  // single cell is to blame. A direction has to solve A·x = 0: (-2, 1, 2) sums to 1, and its third
  // cell is named.
  const CasoEscalon casos[] = {
      {"la del programa", R({{"2", "-2"}, {"1", "1"}, {"0", "1"}}), true, u"", {}},
      {"otro punto y otra dirección",
       R({{"0", "4"}, {"2", "-2"}, {"1", "-2"}}),
       true,
       u"otra descripción del mismo conjunto",
       {}},
      {"un punto que no cumple", R({{"2", "-2"}, {"1", "1"}, {"1", "1"}}), false, u"", {}},
      {"una dirección mal", R({{"2", "-2"}, {"1", "1"}, {"0", "2"}}), false, u"", {{3, 2}}},
  };
  for (const CasoEscalon& c : casos) {
    SCOPED_TRACE(c.que);
    const Veredicto v = CompararSolucion(A, b, c.respuesta);
    EXPECT_EQ(v.correcto, c.correcto);
    EXPECT_EQ(v.aceptado, c.aceptado);
    EXPECT_EQ(DeVeredicto(v), c.mal);
  }
  // With a single solution the answer is one column, the point (2, 1), with no directions.
  const Veredicto determinado =
      CompararSolucion(DeEnteros({{1, 1}, {1, -1}}), DeEnteros({{3}, {1}}), R({{"2"}, {"1"}}));
  EXPECT_TRUE(determinado.correcto);
}

// --- Texts ---

TEST(TextosVeredicto, LineaDeLaVentanaYLineasDeLaConsola) {
  Veredicto bien;
  bien.correcto = true;
  bien.redondeo = 3;
  EXPECT_EQ(LineaVeredicto(bien, {u"C"}), u"Correcto, redondeado a 3 decimales");
  EXPECT_EQ(LineasVeredicto(bien, {u"C"}),
            (std::vector<Texto>{u"correcto", u"redondeado a 3 decimales"}));
  Veredicto otra;
  otra.correcto = true;
  otra.aceptado = u"otra forma escalonada válida";
  EXPECT_EQ(LineaVeredicto(otra, {u"C"}), u"Correcto: otra forma escalonada válida");
  // A new Veredicto counts as wrong until correcto is set.
  Veredicto mal;
  // Matrix, row and column from 0, then the expected value. The text prints C[2,3] and leaves out
  // the expected 3.
  mal.celdas = {{0, 1, 2, u"3"}};
  EXPECT_EQ(LineaVeredicto(mal, {u"C"}), u"Incorrecto: 1 celda errónea");
  EXPECT_EQ(LineasVeredicto(mal, {u"C"}), (std::vector<Texto>{u"incorrecto", u"C[2,3]"}));
  // A second cell checks the plural wording.
  mal.celdas.push_back({0, 0, 0, u"1"});
  EXPECT_EQ(LineaVeredicto(mal, {u"C"}), u"Incorrecto: 2 celdas erróneas");
}

}  // namespace
}  // namespace tessaru
