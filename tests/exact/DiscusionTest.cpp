#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact/Algebra.h"
#include "exact/Discusion.h"
#include "exact/MatrizRacional.h"
#include "exact/Parametro.h"

namespace tessaru {
namespace {

using Celdas = std::vector<std::vector<Texto>>;

struct CasoCelda {
  const char16_t* texto;
  char16_t letra;         // 0: a constant
  const char16_t* valor;  // TextoPolinomio of the value, or a part of the reason
  bool valida;
};

TEST(CeldaParametrica, LeeCadaTexto) {
  const std::vector<CasoCelda> casos = {
      {u"a", u'a', u"a", true},
      {u"A", u'a', u"a", true},
      {u"a^2", u'a', u"a^2", true},
      {u"2a+1", u'a', u"2*a+1", true},
      {u"1-a", u'a', u"-a+1", true},
      {u"(a+1)/2", u'a', u"(a+1)/2", true},
      {u"3/4a", u'a', u"3*a/4", true},
      {u"a(a-1)", u'a', u"a^2-a", true},
      {u"aa", u'a', u"a^2", true},
      {u"(a+1)a", u'a', u"a^2+a", true},
      {u"2(a+1)^2", u'a', u"2*a^2+4*a+2", true},
      {u"-a^2", u'a', u"-a^2", true},
      {u" 2 k - 1 ", u'k', u"2*k-1", true},
      {u"t/2", u't', u"t/2", true},
      {u"0.5M", u'm', u"m/2", true},
      {u"B^20", u'b', u"b^20", true},
      {u"(a+1)^0", u'a', u"1", true},
      {u"a-a", u'a', u"0", true},
      {u"2^(0-1)*a", u'a', u"a/2", true},
      {u"3", 0, u"3", true},
      {u"1/3", 0, u"1/3", true},
      {u"2(3+1/2)", 0, u"7", true},
      {u"a=5", 0, u"5", true},
      {u"a^21", 0, u"grado mayor que 20", false},
      {u"a^10*a^11", 0, u"grado mayor que 20", false},
      {u"(a^2+1)^11", 0, u"grado mayor que 20", false},
      {u"ab", 0, u"dos par\u00E1metros, a y b", false},
      {u"a+k", 0, u"dos par\u00E1metros, a y k", false},
      {u"sen(a)", 0, u"dentro de una funci\u00F3n", false},
      {u"2raiz(a+1)", 0, u"dentro de una funci\u00F3n", false},
      {u"1/a", 0, u"denominador", false},
      {u"1/(a+1)", 0, u"denominador", false},
      {u"a^(0-1)", 0, u"denominador", false},
      {u"2^a", 0, u"exponente", false},
      {u"a^(1/2)", 0, u"exponente que no es entero", false},
      {u"a/0", 0, u"divisi\u00F3n por cero", false},
      {u"pi*a", 0, u"pi o e", false},
      {u"ea", 0, u"pi o e", false},
      {u"raiz(2)", 0, u"funci\u00F3n", false},
      {u"raiz(2)a", 0, u"funci\u00F3n", false},
      {u"x", 0, u"mal formado", false},
      {u"ax", 0, u"mal formado", false},
      {u"a2", 0, u"mal formado", false},
      {u"a+", 0, u"mal formado", false},
      {u"", 0, u"mal formado", false},
  };
  for (const auto& c : casos) {
    const CeldaParametrica r = LeerCeldaParametrica(c.texto);
    ASSERT_EQ(r.Valida, c.valida) << AUtf8(c.texto) << ": " << AUtf8(r.Motivo);
    EXPECT_EQ(r.Letra, c.letra) << AUtf8(c.texto);
    if (c.valida) {
      EXPECT_EQ(AUtf8(TextoPolinomio(r.Valor, c.letra == 0 ? u'a' : c.letra)), AUtf8(c.valor))
          << AUtf8(c.texto);
    } else {
      EXPECT_NE(r.Motivo.find(c.valor), Texto::npos) << AUtf8(c.texto) << ": " << AUtf8(r.Motivo);
    }
  }
}

// Every text of a valid cell reads back through the same reading to the same
// polynomial: the texts are in the cells' own syntax.
TEST(CeldaParametrica, ElTextoDeUnPolinomioSeLeeIgual) {
  for (const char16_t* t : {u"a", u"3/4a-1/6", u"-(a+1)^3/5", u"a^20-a", u"(2a-1)(a+7)"}) {
    const CeldaParametrica r = LeerCeldaParametrica(t);
    ASSERT_TRUE(r.Valida) << AUtf8(t);
    for (const Texto& escrito : {TextoPolinomio(r.Valor, u'a'), TextoFactorizado(r.Valor, u'a')}) {
      const CeldaParametrica otra = LeerCeldaParametrica(escrito);
      ASSERT_TRUE(otra.Valida) << AUtf8(escrito) << ": " << AUtf8(otra.Motivo);
      EXPECT_EQ(otra.Valor, r.Valor) << AUtf8(escrito);
    }
  }
}

TEST(TablaParametrica, UnaLetraPorTablaYLaCeldaMalaConSuNombre) {
  const TablaParametrica bien = LeerTablaParametrica({{u"1", u"k"}, {u"2k", u"3"}});
  ASSERT_TRUE(bien.Valida);
  EXPECT_EQ(bien.Letra, u'k');
  EXPECT_EQ(bien.Valores[1][0].Grado(), 1);

  const TablaParametrica dos = LeerTablaParametrica({{u"1", u"a"}, {u"b", u"3"}});
  ASSERT_FALSE(dos.Valida);
  EXPECT_EQ(dos.Fila, 2);
  EXPECT_EQ(dos.Columna, 1);
  EXPECT_EQ(AUtf8(dos.Mensaje()),
            "Error en dato [2,1]\nusa el par\u00E1metro b y el sistema ya usa a: un solo "
            "par\u00E1metro por tabla");

  const TablaParametrica funcion = LeerTablaParametrica({{u"1", u"2"}, {u"3", u"sen(a)"}});
  ASSERT_FALSE(funcion.Valida);
  EXPECT_EQ(AUtf8(funcion.Mensaje()),
            "Error en dato [2,2]\nel par\u00E1metro est\u00E1 dentro de una funci\u00F3n");

  const TablaParametrica numeros = LeerTablaParametrica({{u"1", u"2"}});
  ASSERT_TRUE(numeros.Valida);
  EXPECT_EQ(numeros.Letra, 0);
}

TEST(TextoPolinomio, FactorizadoSobreLosRacionales) {
  const struct {
    const char16_t* celda;
    const char* factorizado;
  } casos[] = {
      {u"-(a-1)^2(a+2)", "-(a-1)^2*(a+2)"},
      {u"a^3-3a+2", "(a-1)^2*(a+2)"},
      {u"3/4a(a^2+1)", "3*a*(a^2+1)/4"},
      {u"2a^2-4", "2*(a^2-2)"},
      {u"(a+1)/2", "(a+1)/2"},
      {u"a(a-1)(a+2)", "(a+2)*a*(a-1)"},
      {u"-5/3", "-5/3"},
      {u"a-a", "0"},
  };
  for (const auto& c : casos) {
    const CeldaParametrica r = LeerCeldaParametrica(c.celda);
    ASSERT_TRUE(r.Valida) << AUtf8(c.celda);
    EXPECT_EQ(AUtf8(TextoFactorizado(r.Valor, u'a')), c.factorizado) << AUtf8(c.celda);
  }
}

TDiscusion Discusion(const Celdas& celdas, int32_t variables) {
  const TablaParametrica t = LeerTablaParametrica(celdas);
  EXPECT_TRUE(t.Valida) << AUtf8(t.Mensaje());
  return DiscutirSistema(t.Valores, variables, t.Letra == 0 ? u'a' : t.Letra);
}

std::string Unido(const std::vector<Texto>& lineas) {
  std::string s;
  for (const Texto& l : lineas) s += AUtf8(l) + "\n";
  return s;
}

struct Ejercicio {
  const char* nombre;
  Celdas celdas;
  int32_t variables;
  const char* texto;  // the command line's text
};

// Classic exercises, with the discussion a computer-algebra system gives.
const std::vector<Ejercicio>& Ejercicios() {
  static const std::vector<Ejercicio> e = {
      {"3x3, generico determinado, a=1 indeterminado, a=-2 incompatible",
       {{u"a", u"1", u"1", u"1"}, {u"1", u"a", u"1", u"a"}, {u"1", u"1", u"a", u"a^2"}},
       3,
       "Si a \u2260 -2 y a \u2260 1:\ncompatible determinado\nrango 3 3\n"
       "x1 = -(a+1)/(a+2)\nx2 = 1/(a+2)\nx3 = (a^2+2*a+1)/(a+2)\n--\n"
       "Si a = -2:\nincompatible\nrango 2 3\nfila 3\n--\n"
       "Si a = 1:\ncompatible indeterminado\nrango 1 1\nx1 = 1 - x2 - x3\nx2 libre\nx3 libre\n"},
      {"2x2, valores criticos irracionales",
       {{u"1", u"a", u"1"}, {u"a", u"2", u"1"}},
       2,
       "Si a \u2260 -raiz(2) y a \u2260 raiz(2):\ncompatible determinado\nrango 2 2\n"
       "x1 = (a-2)/(a^2-2)\nx2 = (a-1)/(a^2-2)\n--\n"
       "Si a = -raiz(2):\nincompatible\nrango 1 2\nfila 2\n--\n"
       "Si a = raiz(2):\nincompatible\nrango 1 2\nfila 2\n"},
      {"2x2, sin valores criticos",
       {{u"1", u"a", u"1"}, {u"-a", u"1", u"0"}},
       2,
       "Para todo a:\ncompatible determinado\nrango 2 2\nx1 = 1/(a^2+1)\nx2 = a/(a^2+1)\n"},
      {"2x3, generico indeterminado",
       {{u"1", u"1", u"1", u"1"}, {u"1", u"a", u"2", u"3"}},
       3,
       "Si a \u2260 1:\ncompatible indeterminado\nrango 2 2\n"
       "x1 = (a-3)/(a-1) - (a-2)/(a-1)*x3\nx2 = 2/(a-1) - 1/(a-1)*x3\nx3 libre\n--\n"
       "Si a = 1:\ncompatible indeterminado\nrango 2 2\nx1 = -1 - x2\nx2 libre\nx3 = 2\n"},
      {"3x3 en m, dos valores irracionales y uno racional",
       {{u"m", u"1", u"0", u"1"}, {u"1", u"m", u"1", u"0"}, {u"0", u"1", u"m", u"1"}},
       3,
       "Si m \u2260 -raiz(2), m \u2260 0 y m \u2260 raiz(2):\ncompatible determinado\nrango 3 3\n"
       "x1 = m/(m^2-2)\nx2 = -2/(m^2-2)\nx3 = m/(m^2-2)\n--\n"
       "Si m = -raiz(2):\nincompatible\nrango 2 3\nfila 3\n--\n"
       "Si m = 0:\ncompatible indeterminado\nrango 2 2\nx1 = -x3\nx2 = 1\nx3 libre\n--\n"
       "Si m = raiz(2):\nincompatible\nrango 2 3\nfila 3\n"},
      {"3x3 sin valores criticos reales",
       {{u"1", u"1", u"0", u"1"}, {u"0", u"m", u"1", u"0"}, {u"1", u"0", u"m", u"0"}},
       3,
       "Para todo m:\ncompatible determinado\nrango 3 3\n"
       "x1 = m^2/(m^2+1)\nx2 = 1/(m^2+1)\nx3 = -m/(m^2+1)\n"},
      {"3x4, generico incompatible, compatible en dos surds",
       {{u"1", u"1", u"1", u"1", u"a"},
        {u"1", u"2", u"3", u"4", u"1"},
        {u"2", u"3", u"4", u"5", u"a^2"}},
       4,
       "Si a \u2260 (1-raiz(5))/2 y a \u2260 (1+raiz(5))/2:\nincompatible\nrango 2 3\nfila 3\n--\n"
       "Si a = (1-raiz(5))/2:\ncompatible indeterminado\nrango 2 2\n"
       "x1 = -raiz(5) + x3 + 2*x4\nx2 = (1+raiz(5))/2 - 2*x3 - 3*x4\nx3 libre\nx4 libre\n--\n"
       "Si a = (1+raiz(5))/2:\ncompatible indeterminado\nrango 2 2\n"
       "x1 = raiz(5) + x3 + 2*x4\nx2 = (1-raiz(5))/2 - 2*x3 - 3*x4\nx3 libre\nx4 libre\n"},
      {"3x3 incompatible salvo en un valor: el gcd de los terminos",
       {{u"1", u"1", u"1", u"a"}, {u"1", u"1", u"1", u"1"}, {u"1", u"1", u"1", u"a^2"}},
       3,
       "Si a \u2260 1:\nincompatible\nrango 1 2\nfila 2\n--\n"
       "Si a = 1:\ncompatible indeterminado\nrango 1 1\nx1 = 1 - x2 - x3\nx2 libre\nx3 libre\n"},
      {"1x2, mismo rango pero otra incognita libre",
       {{u"a", u"1", u"1"}},
       2,
       "Si a \u2260 0:\ncompatible indeterminado\nrango 1 1\nx1 = 1/a - 1/a*x2\nx2 libre\n--\n"
       "Si a = 0:\ncompatible indeterminado\nrango 1 1\nx1 libre\nx2 = 1\n"},
      {"1x1, un factor cubico",
       {{u"a^3-a-1", u"1"}},
       1,
       "Si a^3-a-1 \u2260 0:\ncompatible determinado\nrango 1 1\nx1 = 1/(a^3-a-1)\n--\n"
       "Si a^3-a-1 = 0:\nincompatible\nrango 0 1\nfila 1\n"},
  };
  return e;
}

TEST(Discusion, LosEjerciciosClasicos) {
  for (const Ejercicio& e : Ejercicios()) {
    const TDiscusion d = Discusion(e.celdas, e.variables);
    EXPECT_EQ(Unido(LineasDiscusion(d)), e.texto) << e.nombre;
  }
}

}  // namespace
}  // namespace tessaru
