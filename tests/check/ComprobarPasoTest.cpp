/*
 * Checks the verdict on one step of a row reduction, given the matrix before and the matrix after.
 * Fixed cases compare the lines written for the command line and the sentence for the window; a
 * randomised test feeds ComprobarPaso the steps of the program's own reduction one at a time. A
 * changed row that is no combination of the earlier rows is incorrect, while a valid change that
 * takes too many operations is accepted with a remark.
 */
#include <gtest/gtest.h>

#include <random>

#include "Prueba.h"
#include "check/ComprobarPaso.h"
#include "exact/Escalonar.h"

namespace tessaru {
namespace {

using prueba::Q;

// The reduced form of this matrix is the identity beside (3/2, 1/2, -1/2), so a row (a, b, c, d)
// follows from it only if d = (3a + b - c)/2. For (0, -1, 3, -2) that holds: (-1 - 3)/2 = -2.
const MatrizRacional kAntes =
    Q({{"1", "2", "-1", "3"}, {"2", "3", "1", "4"}, {"1", "-1", "2", "0"}});

struct CasoPaso {
  const char* que;
  MatrizRacional despues;
  std::vector<Texto> lineas;  // as `sistema comprobar` writes them
};

TEST(ComprobarPaso, UnPasoVariosPasosOUnaFilaQueNoSigue) {
  // (7, 11, 2, 15) is 3F2 + F1, which counts as one step though it is written as two operations.
  // (0, 0, -6, 3) needs F3 - F1 and then three times the new F2 taken away, which is more than one
  // step. A wrong cell is named when the rest of the row fits an operation: (0, -1, 4, -2) is F2 -
  // 2F1 except in column 3, whereas (5, 1, 7, 1) gets its row alone.
  const CasoPaso casos[] = {
      {"una eliminación",
       Q({{"1", "2", "-1", "3"}, {"0", "-1", "3", "-2"}, {"1", "-1", "2", "0"}}),
       {u"correcto", u"F2 <- F2 + (-2)*F1"}},
      {"las eliminaciones de una columna",
       Q({{"1", "2", "-1", "3"}, {"0", "-1", "3", "-2"}, {"0", "-3", "3", "-3"}}),
       {u"correcto", u"F2 <- F2 + (-2)*F1", u"F3 <- F3 + (-1)*F1"}},
      {"un intercambio",
       Q({{"1", "-1", "2", "0"}, {"2", "3", "1", "4"}, {"1", "2", "-1", "3"}}),
       {u"correcto", u"F1 <-> F3"}},
      {"una fila escalada",
       Q({{"1", "2", "-1", "3"}, {"1", "3/2", "1/2", "2"}, {"1", "-1", "2", "0"}}),
       {u"correcto", u"F2 <- (1/2)*F2"}},
      {"una fila por 3 más otra",
       Q({{"1", "2", "-1", "3"}, {"7", "11", "2", "15"}, {"1", "-1", "2", "0"}}),
       {u"correcto", u"F2 <- (3)*F2", u"F2 <- F2 + (1)*F1"}},
      {"un paso de varias operaciones",
       Q({{"1", "2", "-1", "3"}, {"0", "-1", "3", "-2"}, {"0", "0", "-6", "3"}}),
       {u"correcto, pero no es un solo paso"}},
      {"un par de filas intercambiadas tras eliminar",
       Q({{"0", "-1", "3", "-2"}, {"1", "2", "-1", "3"}, {"1", "-1", "2", "0"}}),
       {u"correcto, pero no es un solo paso"}},
      {"un salto hasta el final",
       Q({{"1", "0", "0", "3/2"}, {"0", "1", "0", "1/2"}, {"0", "0", "1", "-1/2"}}),
       {u"correcto, pero no es un solo paso"}},
      {"una celda mal",
       Q({{"1", "2", "-1", "3"}, {"0", "-1", "4", "-2"}, {"1", "-1", "2", "0"}}),
       {u"incorrecto", u"fila 2", u"celda [2,3]"}},
      {"una celda mal en el término independiente",
       Q({{"1", "2", "-1", "3"}, {"0", "-1", "3", "-2"}, {"0", "-3", "3", "-1"}}),
       {u"incorrecto", u"fila 3", u"celda [3,4]"}},
      {"una fila cualquiera",
       Q({{"1", "2", "-1", "3"}, {"5", "1", "7", "1"}, {"1", "-1", "2", "0"}}),
       {u"incorrecto", u"fila 2"}},
      {"sin cambios", kAntes, {u"incorrecto", u"la matriz no cambió"}},
  };
  for (const CasoPaso& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(LineasPaso(ComprobarPaso(kAntes, c.despues)), c.lineas);
  }
}

TEST(ComprobarPaso, LaLineaDeLaVentanaNombraLaOperacionParecida) {
  const MatrizRacional mal =
      Q({{"1", "2", "-1", "3"}, {"0", "-1", "4", "-2"}, {"1", "-1", "2", "0"}});
  EXPECT_EQ(LineaPaso(ComprobarPaso(kAntes, mal)),
            u"Incorrecto: F2 no se sigue de la matriz anterior; F2 se parece a F2 - 2F1, salvo la "
            u"celda [2,3]");
  const MatrizRacional bien =
      Q({{"1", "2", "-1", "3"}, {"0", "-1", "3", "-2"}, {"0", "-3", "3", "-3"}});
  EXPECT_EQ(LineaPaso(ComprobarPaso(kAntes, bien)),
            u"Correcto: F2 <- F2 + (-2)*F1, F3 <- F3 + (-1)*F1");
}

TEST(ComprobarPaso, CadaPasoDeLaReduccionDelProgramaEsUnPasoYUnDesliceSeNombra) {
  std::mt19937 gen(61);
  for (int vuelta = 0; vuelta < 5; ++vuelta) {
    // A system of 6 equations: its row space leaves room for a slip.
    const MatrizRacional A = prueba::Aleatoria(6, 7, gen);
    TRegistroPasosExactos registro;
    TMatricesRacionales M = A.ComoFilas();
    registro.Iniciar(M, 6, 7);
    EscalonarReducidaExacta(M, 6, 7, 6, &registro);
    // The recorded steps are relative to A, so the replay starts from a fresh copy of it.
    TMatricesRacionales actual = A.ComoFilas();
    for (const TPasoExacto& p : registro.Pasos()) {
      // Copied before the step is applied, since AplicarPasoExacto changes actual in place.
      const MatrizRacional antes(actual);
      AplicarPasoExacto(actual, p);
      const VeredictoPaso v = ComprobarPaso(antes, MatrizRacional(actual));
      ASSERT_EQ(v.clase, ClasePaso::UnPaso);
      // Replaying what the checker named gives the student's matrix.
      TMatricesRacionales repetida = antes.ComoFilas();
      for (const TPasoExacto& q : v.operaciones) AplicarPasoExacto(repetida, q);
      EXPECT_EQ(MatrizRacional(repetida), MatrizRacional(actual));
    }
    // One slip in the last step's row is named by its row and cell.
    const MatrizRacional antes = A;
    TMatricesRacionales despues = A.ComoFilas();
    // k is computed before the loop, whose first pass turns despues[3][0] into zero. The division
    // needs A[0][0] to be nonzero.
    const Racional k = -despues[3][0] / despues[0][0];
    for (size_t j = 0; j < 7; ++j) despues[3][j] += k * despues[0][j];
    despues[3][4] += Racional(1);
    const VeredictoPaso v = ComprobarPaso(antes, MatrizRacional(despues));
    ASSERT_EQ(v.clase, ClasePaso::NoEquivalente);
    // Stops the test on a mismatch, because the next lines index the first entry.
    ASSERT_EQ(v.filas.size(), 1U);
    // Indices count from 0 here, while the written lines count from 1: this is the cell [4,5].
    EXPECT_EQ(v.filas[0].fila, 3);
    EXPECT_EQ(v.filas[0].columnas, std::vector<int32_t>{4});
  }
}

}  // namespace
}  // namespace tessaru
