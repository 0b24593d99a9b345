/*
 * Tests the reader of row operations typed as text, and their application to a matrix. One table
 * pairs each text with the steps it must become or with a piece of the reason for its refusal;
 * accepted spellings are compared in one plain notation, so arrows, minus signs and implicit
 * products all end in the same form. A second test runs a chain of operations and checks the exact
 * fractions.
 */
#include <gtest/gtest.h>

#include "Prueba.h"
#include "check/ComprobarPaso.h"
#include "check/OperacionFila.h"

namespace tessaru {
namespace {

using prueba::Q;

struct CasoTexto {
  const char* texto;
  // The steps in the plain notation, joined by "; ", or empty for a refusal.
  const char* pasos;
  // A piece of the reason for a refusal.
  const char* motivo;
};

// Keeps the order of the steps, which matters: "F2 <- 3F2 + F1" scales first and adds afterwards,
// while the reverse would give 3F2 + 3F1.
std::string Pasos(const OperacionFila& op) {
  std::string t;
  for (const TPasoExacto& p : op.pasos) t += (t.empty() ? "" : "; ") + AUtf8(TextoPlano(p));
  return t;
}

TEST(OperacionFila, LosTextosQueSeAceptanYLosQueSeRechazan) {
  // "F2 <- F2 - F2 + F1" leaves F2 with the coefficient 1 - 1 = 0, so the result would be F1 alone
  // and the old row could not be recovered. That is why it is refused like "F2 <- 2F1".
  const CasoTexto casos[] = {
      {"F2 <- F2 - 2F1", "F2 <- F2 + (-2)*F1", ""},
      {"F2 → F2 - 2F1", "F2 <- F2 + (-2)*F1", ""},
      {"F2 ← F2 − 2·F1", "F2 <- F2 + (-2)*F1", ""},
      {"F2 -> F2-2*F1", "F2 <- F2 + (-2)*F1", ""},
      {"f2<-f2-2f1", "F2 <- F2 + (-2)*F1", ""},
      {"F2 = F2 + F1", "F2 <- F2 + (1)*F1", ""},
      {"F1 <-> F3", "F1 <-> F3", ""},
      {"F1 ↔ F3", "F1 <-> F3", ""},
      {"F3 <- (1/3)F3", "F3 <- (1/3)*F3", ""},
      {"F3 <- F3/3", "F3 <- (1/3)*F3", ""},
      {"F3 <- -F3", "F3 <- (-1)*F3", ""},
      {"F2 <- 3F2 + F1", "F2 <- (3)*F2; F2 <- F2 + (1)*F1", ""},
      {"F2 <- F2 + 0.5F1", "F2 <- F2 + (1/2)*F1", ""},
      {"F2 <- F2 - (2/3)*F1", "F2 <- F2 + (-2/3)*F1", ""},
      {"F2 <- F2 + 2^3F1", "F2 <- F2 + (8)*F1", ""},
      {"F3 <- F3 - F1 - 2F2", "F3 <- F3 + (-1)*F1; F3 <- F3 + (-2)*F2", ""},
      {"F2 <- F1 + F2", "F2 <- F2 + (1)*F1", ""},
      {"F2 <- 0F2", "", "por 0"},
      {"F2 <- 0", "", "no nombra ninguna fila"},
      {"F2 <- 2F1", "", "se perdería"},
      {"F2 <- F2 - F2 + F1", "", "se perdería"},
      {"F2 <- F2", "", "no cambia"},
      {"F2 <-> F2", "", "consigo misma"},
      {"F5 <- F5 - F1", "", "F5 no existe"},
      {"F2 <- F2 - 2F7", "", "F7 no existe"},
      {"F2 F2 - 2F1", "", "falta la flecha"},
      {"", "", "escribe una operación"},
      {"x <- F2", "", "a la izquierda"},
      {"F2 <- F2 - 2F1F3", "", "dos filas"},
      {"F2 <- F2 - pi*F1", "", "no es un número racional"},
      {"F2 <- F2 - 2$F1", "", "no es un número"},
      {"F2 <- F2 - (2F1", "", "paréntesis"},
      {"F2 <- F2 -", "", "falta un término"},
      {"F3 <- F3/0", "", "entre 0"},
      {"F2 <- F2 - 10^100000F1", "", "excede el rango"},
  };
  for (const CasoTexto& c : casos) {
    SCOPED_TRACE(c.texto);
    // The matrix has 3 rows here, so F5 and F7 are refused as missing.
    const LecturaOperacionFila l = LeerOperacionFila(DesdeUtf8(c.texto), 3);
    if (*c.pasos != '\0') {
      ASSERT_TRUE(l.Valida()) << AUtf8(l.error);
      EXPECT_EQ(Pasos(*l.operacion), c.pasos);
    } else {
      ASSERT_FALSE(l.Valida());
      // Looks for a piece of the message, so the rest of its wording is free to change.
      EXPECT_NE(AUtf8(l.error).find(c.motivo), std::string::npos) << AUtf8(l.error);
    }
  }
}

TEST(OperacionFila, SeAplicaExactamente) {
  TMatricesRacionales M = Q({{"1", "2", "3"}, {"2", "5", "1"}, {"3", "1", "2"}}).ComoFilas();
  // Each operation acts on the result of the one before. F3 goes from (3, 1, 2) to (0, -5, -7),
  // then to (0, -5/3, -7/3), and the exchange puts it on top.
  for (const char* texto : {"F2 <- F2 - 2F1", "F3 <- F3 - 3F1", "F3 <- (1/3)F3", "F1 <-> F3"}) {
    const auto l = LeerOperacionFila(DesdeUtf8(texto), 3);
    ASSERT_TRUE(l.Valida()) << texto;
    AplicarOperacionFila(M, *l.operacion);
  }
  EXPECT_EQ(MatrizRacional(M), Q({{"0", "-5/3", "-7/3"}, {"0", "1", "-5"}, {"1", "2", "3"}}));
}

}  // namespace
}  // namespace tessaru
