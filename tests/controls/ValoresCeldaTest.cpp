// The values a cell table keeps with its cells, and the one reading of a
// table that the commands use.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "controls/Errores.h"
#include "controls/LecturaTabla.h"
#include "controls/TablaCeldas.h"
#include "eval/Evaluador.h"
#include "eval/Motivo.h"
#include "exact/Celda.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {
namespace {

// What the evaluator itself says of a text: the held value must be exactly
// it, with the exact value the replay of its parse gives (exact/Celda.h).
ValorCelda Directo(const Texto& texto) {
  ValorCelda v;
  v.valor = EvaluarExpresion(texto, v.error, v.codigo);
  CeldaExacta e = EvaluarCeldaExacta(texto);
  if (e.EsRacional()) v.exacto = std::move(e.Exacto);
  return v;
}

TEST(ValorCelda, EsLoQueDiceElEvaluadorBitABit) {
  for (const Texto& texto :
       {Texto(u"1/3"), Texto(u"sen(pi/6)"), Texto(u"2raiz(3)"), Texto(u"-0"), Texto(u"3+"),
        Texto(u"2,5"), Texto(u"1/0"), Texto(u" "), Texto(u""), Texto(u"a=5"), Texto(u"f(x)=2"),
        Texto(u"10^5000"), Texto(u"0.1+0.2-0.3")}) {
    SCOPED_TRACE(AUtf8(texto));
    const ValorCelda v = EvaluarCelda(texto);
    EXPECT_EQ(v, Directo(texto));
    EXPECT_EQ(v.Valido(), !v.error);
  }
  EXPECT_EQ(ValorDeCeldaVacia(), Directo(u""));
  EXPECT_EQ(EvaluarCelda(u"1/0").Motivo(), MotivoDeError(kCodigoDivisionCero));
}

// The short road for numerals and blanks must agree with the full one on
// every text it takes: the texts results are written with, at every number
// of decimals, and numerals at the edges (the 1E-16 cut of "0-x", -0, pi's
// digits, a numeral beyond the range, forms the short road leaves alone).
TEST(ValorCelda, ElCaminoCortoDaLoMismoQueElEvaluador) {
  std::vector<Texto> textos = {u" ",
                               u"-0",
                               u"0",
                               u"-0.0000000000000001",
                               u"-0.00000000000000011",
                               u"0.0000000000000001",
                               u"3.1415926535897932385",
                               u"-3.1415926535897932385",
                               u"00012.5000",
                               u"1.",
                               u".5",
                               u"-.5",
                               u"1..2",
                               u"--1",
                               u"-",
                               u"",
                               u"1234567890123456789012345678901234567890",
                               u"12345678901234567890123456789012345678901",
                               u"9999999999999999999999999999999999999999.9"};
  std::mt19937_64 azar(42);
  std::uniform_real_distribution<double> mantisa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponente(-30, 30);
  for (int k = 0; k < 4000; ++k) {
    const Extended x = static_cast<Extended>(mantisa(azar)) * std::pow(10.0L, exponente(azar)) /
                       static_cast<Extended>(3 + k % 7);
    textos.push_back(ExponenteATexto(RealATexto(x, static_cast<uint8_t>(k % 17))));
  }
  for (const Texto& texto : textos) {
    SCOPED_TRACE(AUtf8(texto));
    ASSERT_EQ(EvaluarCelda(texto), Directo(texto));
    ASSERT_EQ(EvaluarCompleta(texto), Directo(texto));
  }
}

TEST(ValorCelda, SeComparaPorSusBits) {
  ValorCelda cero = EvaluarCelda(u"0");
  ValorCelda menosCero = cero;
  menosCero.valor = -0.0L;
  EXPECT_NE(cero, menosCero);
  ValorCelda nan = cero;
  nan.valor = std::nanl("");
  EXPECT_EQ(nan, nan);
}

TEST(TablaCeldasValores, CadaRutaDeEscrituraGuardaElValorDelTexto) {
  TablaCeldas t{u"A", 3, 3};
  t.SetCells(1, 1, u"1/4");
  EXPECT_EQ(t.Valor(1, 1).valor, 0.25L);
  t.UsuarioEdita(2, 1, u"2^3");
  EXPECT_EQ(t.Valor(2, 1).valor, 8.0L);
  TablaCeldas::Textos textos = t.TodosLosTextos();
  textos[{1, 2}] = u"3+";
  textos.erase({1, 1});
  t.PonerTextos(textos);
  EXPECT_EQ(t.Valor(1, 1), ValorDeCeldaVacia());
  EXPECT_EQ(t.Valor(2, 1).valor, 8.0L);
  EXPECT_TRUE(t.Valor(1, 2).error);
  EXPECT_EQ(t.Valor(1, 2).codigo, Directo(u"3+").codigo);
  // A new text replaces the value; the empty text takes the value back to
  // that of a cell never written.
  t.SetCells(1, 2, u"7");
  EXPECT_EQ(t.Valor(1, 2).valor, 7.0L);
  t.SetCells(1, 2, u"");
  EXPECT_EQ(t.Valor(1, 2), ValorDeCeldaVacia());
  t.BorrarTodo();
  EXPECT_EQ(t.Valor(2, 1), ValorDeCeldaVacia());
}

// A snapshot of texts may be shared while the version stands still, so every
// change of a text must move it, and a write that changes nothing must not.
TEST(TablaCeldasValores, LaVersionCambiaConCadaTextoYSoloEntonces) {
  TablaCeldas t{u"A", 3, 3};
  uint64_t v = t.Version();
  const auto cambia = [&](bool esperado) {
    EXPECT_EQ(t.Version() != v, esperado);
    v = t.Version();
  };
  t.SetCells(1, 1, u"2");
  cambia(true);
  t.SetCells(1, 1, u"2");
  cambia(false);
  t.UsuarioEdita(1, 1, u"3");
  cambia(true);
  t.PonerTextos(t.TodosLosTextos());
  cambia(false);
  t.PonerTextos({});
  cambia(true);
  t.SetCells(2, 2, u"x");
  t.BorrarTodo();
  cambia(true);
  t.SetRowCount(5);
  cambia(false);
}

TEST(TablaCeldasValores, LasCeldasOcultasConservanSuValor) {
  TablaCeldas t{u"A", 3, 3};
  t.SetCells(2, 2, u"5");
  t.SetRowCount(2);
  t.SetCells(2, 4, u"6");  // outside the extent
  EXPECT_EQ(t.Valor(2, 2).valor, 5.0L);
  EXPECT_EQ(t.Valor(2, 4).valor, 6.0L);
  t.SetRowCount(5);
  EXPECT_EQ(ValoresDeTabla(t)[3][1], 6.0L);
}

TEST(TablaCeldasValores, LasCabecerasNoTienenValor) {
  TablaCeldas t{u"A", 3, 3};
  t.SetCells(0, 1, u" 1");
  EXPECT_THROW((void)t.Valor(0, 1), ErrorIndice);
  EXPECT_THROW((void)t.Valor(1, 0), ErrorIndice);
  EXPECT_THROW((void)t.Valor(-1, 1), ErrorIndice);
}

// A 3 x 3 table whose bad cells are (3, 1) and (1, 2): row by row, (3, 1)
// comes first, although column 1 precedes column 3.
void PonerTablaConErrores(TablaCeldas& t) {
  const char16_t* textos[3][3] = {{u"1", u"2", u"1/0"}, {u"3+", u"5", u"6"}, {u"7", u"8", u"9"}};
  for (int32_t r = 1; r <= 3; ++r) {
    for (int32_t c = 1; c <= 3; ++c) t.SetCells(c, r, textos[r - 1][c - 1]);
  }
}

TEST(LeerTabla, DaLaPrimeraCeldaErroneaFilaPorFila) {
  TablaCeldas t{u"B", 4, 4};
  PonerTablaConErrores(t);
  const LecturaTabla l = LeerTabla(t);
  ASSERT_FALSE(l.Valida());
  EXPECT_EQ(*l.erronea, (CeldaErronea{3, 1, kCodigoDivisionCero}));
  EXPECT_TRUE(l.valores.empty());
  // Reading only the first two columns skips (3, 1).
  EXPECT_EQ(*PrimeraErronea(t, 3, 2), (CeldaErronea{1, 2, Directo(u"3+").codigo}));
  t.SetCells(3, 1, u"4");
  t.SetCells(1, 2, u"4");
  const LecturaTabla buena = LeerTabla(t);
  ASSERT_TRUE(buena.Valida());
  EXPECT_EQ(buena.valores, (TMatrices{{1.0L, 2.0L, 4.0L}, {4.0L, 5.0L, 6.0L}, {7.0L, 8.0L, 9.0L}}));
}

TEST(LeerTabla, SinValidarDaElValorSustitutoDelEvaluador) {
  TablaCeldas t{u"B", 4, 4};
  PonerTablaConErrores(t);
  const TMatrices M = ValoresDeTabla(t);
  ASSERT_EQ(M.size(), 3U);
  EXPECT_EQ(M[0][2], Directo(u"1/0").valor);
  EXPECT_EQ(M[1][0], Directo(u"3+").valor);
  EXPECT_EQ(ValoresDeTabla(t, 2, 1), (TMatrices{{1.0L}, {Directo(u"3+").valor}}));
  EXPECT_TRUE(ValoresDeTabla(t, -1, 2).empty());
  EXPECT_TRUE(LeerTabla(t, 0, 0).Valida());
}

}  // namespace
}  // namespace tessaru
