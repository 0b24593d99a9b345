/*
 * Exercises the discussion of linear systems and matrices whose cells may hold a parameter: from
 * cell text to polynomial, to elimination steps, to the cases by value of the parameter. A table
 * is read first and must yield at most one letter; its polynomials then go to the discussion,
 * whose text is compared with the expected answer. Independent checks substitute rational values,
 * or map surds to rational blocks, and compute the ranks exactly, while another replays the
 * elimination. Further tests fix the limits at which a discussion is refused with a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact/Algebra.h"
#include "exact/Discusion.h"
#include "exact/MatrizRacional.h"
#include "exact/Parametro.h"
#include "exact/Raices.h"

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
  // Products and quotients go left to right, so 3/4a is (3/4)*a. A letter that cancels is still
  // reported: a-a is the zero polynomial with letter a, while a=5 gives the constant 5 with no
  // letter. The degree limit covers products and powers as well as single exponents: a^10*a^11
  // reaches 21 and is refused, while B^20 is accepted and its letter lowered to b.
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
      // A power is as large as its exponent's value times its base's bits.
      {u"8^11181181111+a", 0, u"demasiado grande", false},
      {u"(34^1114)^911110a", 0, u"demasiado grande", false},
      {u"2^100a", u'a', u"1267650600228229401496703205376*a", true},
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
      // A constant has no letter but the writer asks for one; 'a' serves, since it cannot appear
      // in the text.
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
  // Valores is indexed from 0, whereas Fila and Columna of an error count from 1.
  EXPECT_EQ(bien.Valores[1][0].Grado(), 1);

  const TablaParametrica dos = LeerTablaParametrica({{u"1", u"a"}, {u"b", u"3"}});
  ASSERT_FALSE(dos.Valida);
  // The letter a comes first in reading order, so the cell with b is the one blamed.
  EXPECT_EQ(dos.Fila, 2);
  EXPECT_EQ(dos.Columna, 1);
  EXPECT_EQ(AUtf8(dos.Mensaje()),
            "Error en dato [2,1]\nusa el par\u00E1metro b y otra celda usa a: un solo "
            "par\u00E1metro por tabla");

  const TablaParametrica funcion = LeerTablaParametrica({{u"1", u"2"}, {u"3", u"sen(a)"}});
  ASSERT_FALSE(funcion.Valida);
  EXPECT_EQ(AUtf8(funcion.Mensaje()),
            "Error en dato [2,2]\nel par\u00E1metro a est\u00E1 dentro de una funci\u00F3n");

  const TablaParametrica numeros = LeerTablaParametrica({{u"1", u"2"}});
  ASSERT_TRUE(numeros.Valida);
  // With no letter in it the table is still valid, and a caller has to choose a letter for
  // writing, as Discusion does.
  EXPECT_EQ(numeros.Letra, 0);
}

TEST(TextoPolinomio, FactorizadoSobreLosRacionales) {
  // The rational factor is split: 3/4*a*(a^2+1) puts 3 in front and 4 below. a^2-2 stays whole
  // because its roots, -raiz(2) and raiz(2), are not rational.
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
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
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
  // Built once, on the first call, and shared by reference. In the first exercise a = 1 makes the
  // three equations equal, so the rank is 1; at a = -2 the left sides add up to 0 and the right
  // sides to 1 - 2 + 4 = 3, so there is no solution. A value can be critical with no change of
  // rank: a*x1 + x2 = 1 keeps rank 1 at a = 0, but there x1 becomes the free unknown.
  static const std::vector<Ejercicio> e = {
      {"3x3, generico determinado, a=1 indeterminado, a=-2 incompatible",
       {{u"a", u"1", u"1", u"1"}, {u"1", u"a", u"1", u"a"}, {u"1", u"1", u"a", u"a^2"}},
       3,
       "Si a \u2260 1 y a \u2260 -2:\ncompatible determinado\nrango 3 3\n"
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
       "Si m \u2260 0, m \u2260 -raiz(2) y m \u2260 raiz(2):\ncompatible determinado\nrango 3 3\n"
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

Racional Q(int64_t n, int64_t d = 1) { return Racional(n, d); }

MatrizRacional Sustituir(const MatrizPolinomios& M, const Racional& x) {
  MatrizRacional R(static_cast<int32_t>(M.size()), static_cast<int32_t>(M[0].size()));
  for (int32_t i = 0; i < R.Filas(); ++i) {
    for (int32_t j = 0; j < R.Columnas(); ++j) R.Poner(i, j, M[i][j].Evaluar(x));
  }
  return R;
}

bool EsCritico(const TDiscusion& d, const Racional& x) {
  for (const TValorCritico& v : d.Criticos) {
    // Valor is a text, so x is compared by its own. An entry kept as a factor, such as a^3-a-1, is
    // not a number to compare with.
    if (!v.EsFactor && v.Valor == x.TextoFraccion()) return true;
  }
  return false;
}

// Away from the critical values the system read at a value is the generic
// reading, and its solution is the generic one evaluated there: this also
// finds a critical value the discussion missed.
void ComprobarGenerico(const TDiscusion& d, const std::string& nombre) {
  const TCasoDiscusion& g = d.Casos.front();
  // The 22 odd numerators over 1, 2, 3 and 7 give 88 trials, some of them equal, such as 3/3 and
  // 1/1. Zero is not among them.
  for (int64_t num = -21; num <= 21; num += 2) {
    for (int64_t den : {1, 2, 3, 7}) {
      const Racional x = Q(num, den);
      if (EsCritico(d, x)) continue;
      const MatrizRacional M = Sustituir(d.Inicial, x);
      const int32_t n = d.Variables;
      // Without a right-hand side there is nothing to solve, so the rank is the whole check.
      if (!d.ConColumnaB) {
        EXPECT_EQ(RangoExacto(M), g.Rango) << nombre << " en " << x.Ascii();
        continue;
      }
      const TSolucionExacta s = ResolverExacto(M.BloqueColumnas(0, n), M.BloqueColumnas(n, 1));
      EXPECT_EQ(s.Rango, g.Rango) << nombre << " en " << x.Ascii();
      EXPECT_EQ(s.RangoAumentada, g.RangoAumentada) << nombre << " en " << x.Ascii();
      if (s.Tipo == TipoSistemaExacto::Incompatible) continue;
      ASSERT_EQ(s.Variables.size(), d.Generica.size()) << nombre;
      for (size_t i = 0; i < s.Variables.size(); ++i) {
        const TVariableExacta& v = s.Variables[i];
        const TVariableParametrica& p = d.Generica[i];
        // The free unknowns must coincide as well, otherwise the constants and terms below would
        // belong to different parametrisations.
        ASSERT_EQ(v.Libre, p.Libre) << nombre << " x" << i + 1 << " en " << x.Ascii();
        if (v.Libre) continue;
        EXPECT_EQ(p.Constante.Evaluar(x), v.Constante) << nombre << " x" << i + 1;
        ASSERT_EQ(p.Terminos.size(), v.Terminos.size()) << nombre << " x" << i + 1;
        for (size_t k = 0; k < v.Terminos.size(); ++k) {
          EXPECT_EQ(p.Terminos[k].first, v.Terminos[k].first);
          EXPECT_EQ(p.Terminos[k].second.Evaluar(x), v.Terminos[k].second) << nombre;
        }
      }
    }
  }
}

// Each step, applied to the matrix before it, gives the matrix recorded after
// it, every division exact; the last matrix is in echelon form with the
// recorded pivots.
void ComprobarPasos(const TDiscusion& d, const std::string& nombre) {
  MatrizPolinomios M = d.Inicial;
  for (const TPasoParametrico& p : d.Pasos) {
    if (p.Tipo == TipoPasoParametrico::Intercambio) {
      std::swap(M[p.Fila], M[p.Otra]);
    } else {
      for (size_t c = 0; c < M[p.Fila].size(); ++c) {
        PolinomioRacional a, b, r;
        // The new entry is (Multiplicador*M[Fila][c] + Factor*M[Otra][c]) / Divisor. Row Fila can
        // be overwritten entry by entry because a column's result uses no other column.
        fmpq_poly_mul(a.Puntero(), p.Multiplicador.Puntero(), M[p.Fila][c].Puntero());
        fmpq_poly_mul(b.Puntero(), p.Factor.Puntero(), M[p.Otra][c].Puntero());
        fmpq_poly_add(a.Puntero(), a.Puntero(), b.Puntero());
        fmpq_poly_divrem(M[p.Fila][c].Puntero(), r.Puntero(), a.Puntero(), p.Divisor.Puntero());
        // Degree -1 marks the zero polynomial, so this demands a division without remainder.
        EXPECT_EQ(r.Grado(), -1) << nombre << ": " << AUtf8(PasoParametricoPlano(p, d.Letra));
      }
    }
    EXPECT_EQ(M, p.Matriz) << nombre << ": " << AUtf8(PasoParametricoPlano(p, d.Letra));
  }
  // Rules out the zero polynomial as a pivot; a nonzero constant, of degree 0, is accepted.
  for (const PolinomioRacional& p : d.Pivotes) EXPECT_GE(p.Grado(), 0) << nombre;
}

TEST(Discusion, LaSolucionGenericaValeFueraDeLosValoresCriticos) {
  for (const Ejercicio& e : Ejercicios()) {
    const TDiscusion d = Discusion(e.celdas, e.variables);
    ComprobarGenerico(d, e.nombre);
    ComprobarPasos(d, e.nombre);
  }
}

// Ranks over Q(raiz(D)) from ranks over Q: p + q·raiz(D) acts on Q^2 as the
// block (p, Dq; q, p), so a matrix over Q(raiz(D)) has half the rational rank
// of its blocks. An independent check of the surd cases.
int32_t RangoEnSurd(const MatrizPolinomios& M, int32_t columnas, const Cuadratico& alfa) {
  const auto filas = static_cast<int32_t>(M.size());
  MatrizRacional B(2 * filas, 2 * columnas);
  for (int32_t i = 0; i < filas; ++i) {
    for (int32_t j = 0; j < columnas; ++j) {
      Cuadratico v;
      // Horner's rule from the highest coefficient down: a^2-2 at raiz(2) goes 1, raiz(2), then 2
      // - 2 = 0. The zero polynomial has degree -1, so it skips the loop and leaves v at 0.
      for (int64_t k = M[i][j].Grado(); k >= 0; --k) {
        v = *v.Multiplicar(alfa);
        v = *v.Sumar(Cuadratico(M[i][j].Coeficiente(k)));
      }
      const Racional D = alfa.R();
      // For the single entry raiz(2), p = 0, q = 1 and D = 2: the block (0, 2; 1, 0) has rank 2,
      // which halves to 1, the rank of a nonzero 1x1 matrix.
      B.Poner(2 * i, 2 * j, v.A());
      B.Poner(2 * i, 2 * j + 1, D * v.B());
      B.Poner(2 * i + 1, 2 * j, v.B());
      B.Poner(2 * i + 1, 2 * j + 1, v.A());
    }
  }
  return RangoExacto(B) / 2;
}

TEST(Discusion, LosRangosEnLosValoresIrracionales) {
  int vistos = 0;
  for (const Ejercicio& e : Ejercicios()) {
    const TDiscusion d = Discusion(e.celdas, e.variables);
    PolinomioRacional todos;
    // Starting from 1, the product has the roots of all the pivots, and with constant pivots it
    // keeps degree 0 and the exercise is skipped.
    fmpq_poly_set_si(todos.Puntero(), 1);
    for (const PolinomioRacional& p : d.Pivotes) {
      fmpq_poly_mul(todos.Puntero(), todos.Puntero(), p.Puntero());
    }
    if (todos.Grado() < 1) continue;
    for (const RaizExacta& r : RaicesExactas(todos)) {
      const auto surd = r.Valor.ComoSurds();
      if (!surd || r.Valor.Tipo() != Escalar::Clase::Cuadratico) continue;
      const Cuadratico& alfa = surd->Re;
      // The case is found by rebuilding its header, so a change in the wording of headers would
      // leave it unmatched and make the final count fail.
      const Texto cabecera = Texto(u"Si ") + d.Letra + u" = " + alfa.TextoExacto() + u":";
      for (const TCasoDiscusion& c : d.Casos) {
        if (c.Cabecera != cabecera) continue;
        ++vistos;
        EXPECT_EQ(c.Rango, RangoEnSurd(d.Inicial, d.Variables, alfa)) << e.nombre;
        EXPECT_EQ(c.RangoAumentada,
                  RangoEnSurd(d.Inicial, d.Variables + (d.ConColumnaB ? 1 : 0), alfa))
            << e.nombre;
      }
    }
  }
  // The 4 are -raiz(2) and raiz(2) in two exercises, the 2x2 with determinant 2-a^2 and the 3x3 in
  // m. Without this count the test would pass even if no header matched.
  EXPECT_EQ(vistos, 4);
}

// Random systems of 3 equations in 3 unknowns with entries of degree 1 and
// small coefficients: the generic case and the steps against the
// substituted systems.
TEST(Discusion, SistemasAlAzar) {
  uint32_t semilla = 12345;
  const auto azar = [&semilla](int m) {
    semilla = semilla * 1103515245u + 12345u;
    // Gives a value from -m to m: with m = 2 the remainder by 5 runs from 0 to 4, less 2. The
    // fixed seed and unsigned arithmetic, which wraps modulo 2^32, make the sequence the same in
    // each run.
    return static_cast<int>((semilla >> 16) % static_cast<uint32_t>(2 * m + 1)) - m;
  };
  for (int caso = 0; caso < 40; ++caso) {
    MatrizPolinomios M(3, std::vector<PolinomioRacional>(4));
    for (auto& fila : M) {
      for (auto& x : fila) {
        x.PonerCoeficiente(0, Racional(azar(2)));
        // One draw decides whether a linear term is set, and the second, its coefficient, may
        // itself be 0, so many entries stay constant.
        if (azar(1) == 0) x.PonerCoeficiente(1, Racional(azar(1)));
      }
    }
    const TDiscusion d = DiscutirSistema(M, 3, u'a');
    const std::string nombre = "caso " + std::to_string(caso);
    ComprobarGenerico(d, nombre);
    ComprobarPasos(d, nombre);
    // Each critical case differs from the generic one, and the generic
    // header names every critical value.
    for (size_t k = 1; k < d.Casos.size(); ++k) {
      // Casos[k] goes with Criticos[k - 1], because the generic case takes position 0.
      EXPECT_NE(d.Casos[0].Cabecera.find(d.Criticos[k - 1].Valor), Texto::npos) << nombre;
    }
  }
}

TEST(Discusion, LosPasosSobreLosPolinomios) {
  const TDiscusion d = Discusion(Ejercicios()[0].celdas, 3);
  std::vector<std::string> pasos;
  for (const TPasoParametrico& p : d.Pasos) pasos.push_back(AUtf8(PasoParametricoPlano(p, u'a')));
  // The first two steps multiply by the pivot a instead of dividing by it. The third can then
  // divide by a exactly: its third column is ((a^2-1)^2 - (a-1)^2)/a = (a-1)^2*(a+2), which is the
  // determinant of the coefficients and vanishes at the critical values 1 and -2.
  EXPECT_EQ(pasos, (std::vector<std::string>{"F2 <- (a)*F2 + (-1)*F1", "F3 <- (a)*F3 + (-1)*F1",
                                             "F3 <- ((a^2-1)*F3 + (-a+1)*F2)/(a)"}));
  const TDiscusion cambio = Discusion({{u"0", u"1", u"a"}, {u"1", u"a", u"1"}}, 2);
  ASSERT_FALSE(cambio.Pasos.empty());
  // The corner is the zero polynomial, which cannot be a pivot, so rows are exchanged. A corner of
  // a, as in the system above, is kept although it vanishes at a = 0.
  EXPECT_EQ(AUtf8(PasoParametricoPlano(cambio.Pasos[0], u'a')), "F1 <-> F2");
}

TDiscusion DeMatriz(const Celdas& celdas) {
  const TablaParametrica t = LeerTablaParametrica(celdas);
  EXPECT_TRUE(t.Valida) << AUtf8(t.Mensaje());
  return DiscutirMatriz(t.Valores, t.Letra == 0 ? u'a' : t.Letra);
}

TEST(DiscusionMatriz, ElDeterminanteFactorizadoYElRangoPorCasos) {
  const TDiscusion d = DeMatriz({{u"1", u"1", u"a"}, {u"1", u"a", u"1"}, {u"a", u"1", u"1"}});
  // At a = 1 the rows are all (1, 1, 1), so the rank is 1. At a = -2 the three rows add up to zero
  // and the rank is 2. Both are roots of the determinant.
  EXPECT_EQ(Unido(LineasDiscusionMatriz(d)),
            "det = -(a-1)^2*(a+2)\n--\nSi a \u2260 1 y a \u2260 -2:\nrango 3\n--\n"
            "Si a = -2:\nrango 2\n--\nSi a = 1:\nrango 1\n");
  EXPECT_EQ(AUtf8(TextoInvertible(d)), "Invertible si a \u2260 1 y a \u2260 -2");
  for (int64_t x = -4; x <= 4; ++x) {
    EXPECT_EQ(d.Determinante->Evaluar(Q(x)), DeterminanteExacto(Sustituir(d.Inicial, Q(x))));
  }
  ComprobarGenerico(d, "3x3");
  ComprobarPasos(d, "3x3");
}

TEST(DiscusionMatriz, SinDeterminanteOConDeterminanteCero) {
  const TDiscusion rect = DeMatriz({{u"1", u"1", u"a"}, {u"1", u"a", u"1"}});
  EXPECT_EQ(Unido(LineasDiscusionMatriz(rect)),
            "Si a \u2260 1:\nrango 2\n--\nSi a = 1:\nrango 1\n");
  // A 2x3 matrix has no determinant line, and even at rank 2 it is not invertible.
  EXPECT_EQ(AUtf8(TextoInvertible(rect)), "No es invertible para ning\u00FAn valor de a");

  const TDiscusion cero = DeMatriz({{u"a", u"a"}, {u"1", u"1"}});
  EXPECT_EQ(Unido(LineasDiscusionMatriz(cero)), "det = 0\n--\nPara todo a:\nrango 1\n");
  EXPECT_EQ(AUtf8(TextoInvertible(cero)), "No es invertible para ning\u00FAn valor de a");

  const TDiscusion siempre = DeMatriz({{u"t", u"-1"}, {u"1", u"t"}});
  // t^2+1 has no real root, so there is a single case and the matrix is invertible throughout.
  EXPECT_EQ(Unido(LineasDiscusionMatriz(siempre)), "det = t^2+1\n--\nPara todo t:\nrango 2\n");
  EXPECT_EQ(AUtf8(TextoInvertible(siempre)), "Invertible para todo t");

  const TDiscusion surd = DeMatriz({{u"k", u"2"}, {u"1", u"k"}});
  EXPECT_EQ(Unido(LineasDiscusionMatriz(surd)),
            "det = k^2-2\n--\nSi k \u2260 -raiz(2) y k \u2260 raiz(2):\nrango 2\n--\n"
            "Si k = -raiz(2):\nrango 1\n--\nSi k = raiz(2):\nrango 1\n");
}

// A table without a right-hand side is read as the reduced system reads one.
TEST(Discusion, SinColumnaB) {
  const TDiscusion d = Discusion({{u"a", u"1"}, {u"1", u"a"}}, 2);
  EXPECT_EQ(Unido(LineasDiscusion(d)),
            "Si a \u2260 -1 y a \u2260 1:\nsin columna b\nrango 2\n--\n"
            "Si a = -1:\nsin columna b\nrango 1\n--\nSi a = 1:\nsin columna b\nrango 1\n");
}

// A table whose ranks are decided by a polynomial of too high a degree is
// refused with a message, before any slow case is read.
TEST(Discusion, DemasiadoGrandeSeRechazaConUnMensaje) {
  Celdas celdas(3, std::vector<Texto>(4, u"1"));
  // The diagonal becomes a^14+1, a^14+2 and a^14+3. Each cell is within the limit of degree 20,
  // but their product reaches 42.
  for (int i = 0; i < 3; ++i) celdas[i][i] = u"a^14+" + Texto(1, static_cast<char16_t>(u'1' + i));
  try {
    Discusion(celdas, 3);
    FAIL() << "se esperaba ErrorDiscusion";
  } catch (const ErrorDiscusion& e) {
    EXPECT_EQ(AUtf8(e.Mensaje),
              "La discusi\u00F3n es demasiado grande: el polinomio que decide los rangos tiene "
              "grado 42 (el m\u00E1ximo es 40)");
  }
  // 14 + 14 + 12 = 40 sits exactly at the maximum, which is still accepted.
  celdas[2][2] = u"a^12";
  EXPECT_NO_THROW(Discusion(celdas, 3));
}

// Cells whose numbers make the cases grow past what is computed in a moment
// (found by fuzzing: a minute and gigabytes) are refused with a message, in
// well under a second.
TEST(Discusion, LosNumerosQueCrecenDemasiadoSeRechazanConUnMensaje) {
  // (111^111)^14 is 111^1554, a number of some 3,200 digits. The cell reader accepts it, so it is
  // the discussion that has to refuse the table.
  const Celdas celdas = {{u"a^14+1", u"1", u"2", u"1"},
                         {u"1", u"0", u"12", u"1"},
                         {u"1", u"1", u"(111^111)^14", u"4"},
                         {u"1", u"a", u"1", u"0"}};
  try {
    Discusion(celdas, 3);
    FAIL() << "se esperaba ErrorDiscusion";
  } catch (const ErrorDiscusion& e) {
    EXPECT_TRUE(
        AUtf8(e.Mensaje).starts_with("La discusi\u00F3n es demasiado grande: los "
                                     "n\u00FAmeros de sus casos crecen"))
        << AUtf8(e.Mensaje);
  }
  // The same exercise with small numbers is discussed.
  Celdas pequenas = celdas;
  // The degrees stay the same, so the size of this number alone separates the refused table from
  // the accepted one.
  pequenas[2][2] = u"111";
  EXPECT_NO_THROW(Discusion(pequenas, 3));
}

TEST(TextoFraccionParametrica, EnLaSintaxisDelEvaluador) {
  // Takes the value without looking at Valida, so the texts below have to be proper cells.
  const auto P = [](const char16_t* t) { return LeerCeldaParametrica(t).Valor; };
  // A negative leading coefficient is moved out: 1-a becomes -(a-1). A denominator such as a^2
  // goes bare, but 3*a needs parentheses, because 2/3*a would read as (2/3)*a.
  const struct {
    const char16_t* num;
    const char16_t* den;
    const char* texto;
  } casos[] = {
      {u"1", u"a+2", "1/(a+2)"},     {u"1-a", u"a+2", "-(a-1)/(a+2)"}, {u"-1", u"a", "-1/a"},
      {u"a+1", u"a^2", "(a+1)/a^2"}, {u"3a", u"2", "3*a/2"},           {u"a^2-1", u"1", "a^2-1"},
      {u"2", u"3a", "2/(3*a)"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(AUtf8(TextoFraccionParametrica({P(c.num), P(c.den)}, u'a')), c.texto);
  }
}

}  // namespace
}  // namespace tessaru
