// The main window's commands in exact arithmetic: with «Fracciones» on and
// rational cells, C holds the exact result (checked by properties against
// the exact layer, never by printed decimals); a cell that is not rational
// falls back to 80 bits and says which; with «Fracciones» off the 80-bit
// result stays, and the line under C says when it is not sure.

#include <algorithm>
#include <random>

#include "../exact/MatricesExactas.h"
#include "Banco.h"
#include "exact/Algebra.h"
#include "exact/Celda.h"
#include "exact/Comparacion.h"
#include "exact/Decimal.h"

namespace tessaru {
namespace {

using prueba::Aleatoria;
using prueba::DeEnteros;
using prueba::Hilbert;
using prueba::TextosDeFracciones;

class Exacta : public Banco {
 protected:
  Exacta() { f.Fracciones.SetChecked(true); }

  // The exact result behind C, which must be exact and rational.
  MatrizRacional ExactoDeC() const {
    const auto& r = f.ResultadoC();
    if (!r || r->modo != ModoDeCalculo::Exacto) {
      ADD_FAILURE() << "C holds no exact result";
      return {};
    }
    const MatrizDeResultado& R = r->matrices.front().exactos;
    MatrizRacional M(static_cast<int32_t>(R.size()),
                     static_cast<int32_t>(R.empty() ? 0 : R.front().size()));
    for (size_t i = 0; i < R.size(); ++i) {
      for (size_t j = 0; j < R[i].size(); ++j) {
        const auto q = R[i][j].ComoRacional();
        EXPECT_TRUE(q.has_value());
        if (q) M.Poner(static_cast<int32_t>(i), static_cast<int32_t>(j), *q);
      }
    }
    return M;
  }

  // C is exactly `esperada`, every cell showing the display rule's text.
  void EsperarC(const MatrizRacional& esperada) {
    const MatrizRacional c = ExactoDeC();
    ASSERT_EQ(c, esperada);
    ASSERT_EQ(f.C.RowCount() - 1, esperada.Filas());
    ASSERT_EQ(f.C.ColCount() - 1, esperada.Columnas());
    for (int32_t i = 0; i < esperada.Filas(); ++i) {
      for (int32_t j = 0; j < esperada.Columnas(); ++j) {
        ASSERT_EQ(f.C.Cells(j + 1, i + 1), TextoExacto(esperada.En(i, j), f.Forma()));
        ASSERT_EQ(f.TextoCompletoC(j + 1, i + 1), esperada.En(i, j).TextoFraccion());
      }
    }
    EXPECT_THAT(AUtf8(f.RotuloC.Text()), ::testing::EndsWith("(exacto)"));
  }

  static MatrizRacional Uno(const Racional& q) {
    MatrizRacional M(1, 1);
    M.Poner(0, 0, q);
    return M;
  }
};

TEST_F(Exacta, LaInversaPorSuMatrizEsLaIdentidadExactamente) {
  std::mt19937 gen(25);
  for (int32_t n = 2; n <= 11; ++n) {
    for (const int32_t denominador : {1, 7}) {
      SCOPED_TRACE(n);
      const MatrizRacional A = Aleatoria(n, n, gen, denominador);
      if (DeterminanteExacto(A).EsCero()) continue;
      PonerA(TextosDeFracciones(A));
      Orden(u"Inversa(A)");
      ASSERT_TRUE(p.Errores().empty());
      EXPECT_EQ(A * ExactoDeC(), MatrizRacional::Identidad(n));
      EsperarC(*InversaExacta(A));
    }
  }
}

TEST_F(Exacta, HilbertDeDosAOnceSeInvierteYSuDeterminanteEsElExacto) {
  for (int32_t n = 2; n <= 11; ++n) {
    SCOPED_TRACE(n);
    PonerA(TextosDeFracciones(Hilbert(n)));
    Orden(u"Inversa(A)");
    EsperarC(*InversaExacta(Hilbert(n)));
    EXPECT_EQ(Hilbert(n) * ExactoDeC(), MatrizRacional::Identidad(n));
    Orden(u"Determinante(A)");
    EsperarC(Uno(DeterminanteExacto(Hilbert(n))));
    // A nonzero determinant never shows as 0 (H11's is about 3E-65).
    EXPECT_NE(f.C.Cells(1, 1), u"0");
  }
}

TEST_F(Exacta, ElDeterminanteDelProductoEsElProductoDeLosDeterminantes) {
  std::mt19937 gen(7);
  for (int32_t n = 2; n <= 8; ++n) {
    const MatrizRacional X = Aleatoria(n, n, gen, 3);
    const MatrizRacional Y = Aleatoria(n, n, gen, 3);
    PonerA(TextosDeFracciones(X));
    PonerB(TextosDeFracciones(Y));
    Orden(u"Producto(AB)");
    const MatrizRacional XY = ExactoDeC();
    Orden(u"Determinante(A)");
    const Racional dx = ExactoDeC().En(0, 0);
    Orden(u"Determinante(B)");
    const Racional dy = ExactoDeC().En(0, 0);
    PonerA(TextosDeFracciones(XY));
    Orden(u"Determinante(A)");
    EXPECT_EQ(ExactoDeC().En(0, 0), dx * dy);
  }
}

TEST_F(Exacta, ElRangoDeUnProductoConstruidoEsElDeSusFactores) {
  std::mt19937 gen(11);
  for (int32_t r = 1; r <= 6; ++r) {
    const MatrizRacional X = Aleatoria(9, r, gen, 5);
    const MatrizRacional Y = Aleatoria(r, 8, gen, 5);
    PonerA(TextosDeFracciones(X * Y));
    Orden(u"Rango(A)");
    EsperarC(Uno(Racional(RangoExacto(X * Y))));
    EXPECT_LE(RangoExacto(X * Y), r);
  }
}

// Every command of one square table against the exact layer, on random
// integer and fraction cells up to 11 x 11.
TEST_F(Exacta, CadaOrdenDaElValorExactoEnCadaCelda) {
  std::mt19937 gen(3);
  for (int32_t n = 2; n <= 11; ++n) {
    SCOPED_TRACE(n);
    const MatrizRacional A = Aleatoria(n, n, gen, n % 2 == 0 ? 1 : 9);
    const MatrizRacional B = Aleatoria(n, n, gen, 4);
    PonerA(TextosDeFracciones(A));
    PonerB(TextosDeFracciones(B));
    Orden(u"Traza(A)");
    EsperarC(Uno(TrazaExacta(A)));
    Orden(u"Determinante(B)");
    EsperarC(Uno(DeterminanteExacto(B)));
    if (!DeterminanteExacto(B).EsCero()) {
      Orden(u"Inversa(B)");
      EsperarC(*InversaExacta(B));
    }
    Orden(u"Rango(A)");
    EsperarC(Uno(Racional(RangoExacto(A))));
    Orden(u"Suma(A+B)");
    EsperarC(A + B);
    Orden(u"Resta(A-B)");
    EsperarC(A - B);
    Orden(u"Producto(BA)");
    EsperarC(B * A);
    f.Exponente.SetValue(n % 4);
    Orden(u"Potencia(A^k)");
    EsperarC(PotenciaExacta(A, n % 4));
    f.btnNumt.SetText(u"-2/3");
    Orden(u"MultiploEscalar(tA)");
    EsperarC(A.PorEscalar(Racional(-2, 3)));
    // Order 11 too: exactly, the largest table has its polynomial.
    f.ComboBox3.SetText(u"Polinomio Caracter\u00EDstico de A");
    f.Orden(&TMatricialForm::btnAplicarClick);
    const auto coef = CaracteristicoExacto(A).CoeficientesDesdeMayor();
    MatrizRacional columna(static_cast<int32_t>(coef.size()), 1);
    for (size_t i = 0; i < coef.size(); ++i) columna.Poner(static_cast<int32_t>(i), 0, coef[i]);
    EsperarC(columna);
  }
}

TEST_F(Exacta, LosValoresPropiosIrracionalesSonRaicesEnTexto) {
  std::mt19937 gen(5);
  std::uniform_int_distribution<int> d(-9, 9);
  int vistos = 0;
  while (vistos < 20) {
    const int64_t a = d(gen), b = d(gen), c = d(gen), e = d(gen);
    const int64_t disc = (a - e) * (a - e) + 4 * b * c;
    if (disc <= 0) continue;
    const auto raiz = static_cast<int64_t>(std::sqrt(static_cast<double>(disc)));
    if (raiz * raiz == disc) continue;
    ++vistos;
    PonerA({{EnteroATexto(a), EnteroATexto(b)}, {EnteroATexto(c), EnteroATexto(e)}});
    Orden(u"ValoresPropios(A)");
    ASSERT_EQ(f.C.RowCount(), 3);
    for (int32_t r = 1; r <= 2; ++r) {
      const Texto& t = f.C.Cells(1, r);
      EXPECT_NE(t.find(u"raiz("), Texto::npos) << AUtf8(t);
      EXPECT_EQ(f.C.Cells(2, r), u"0");
      // The text reads back as an eigenvalue: λ² - (a+e)λ + ae - bc = 0.
      bool error = false;
      uint8_t codigo = 0;
      const Extended l = EvaluarExpresion(t, error, codigo);
      ASSERT_FALSE(error);
      EXPECT_NEAR(static_cast<double>(l * l - static_cast<Extended>(a + e) * l +
                                      static_cast<Extended>(a * e - b * c)),
                  0.0, 1e-9);
    }
  }
  PonerA({{u"2", u"1"}, {u"1", u"3"}});
  Orden(u"ValoresPropios(A)");
  EXPECT_EQ(Datos(f.C), (Filas{{u"(5+raiz(5))/2", u"0", u"1"}, {u"(5-raiz(5))/2", u"0", u"1"}}));
}

TEST_F(Exacta, ElPolinomioDeOrdenOnceSoloEsExacto) {
  const Texto polinomio = u"Polinomio Caracter\u00EDstico de A";
  PonerA(TextosDeFracciones(Hilbert(11)));
  f.ComboBox3.SetText(polinomio);
  f.Orden(&TMatricialForm::btnAplicarClick);
  EXPECT_TRUE(p.Cajas().empty());
  EXPECT_EQ(ExactoDeC().En(11, 0), DeterminanteExacto(Hilbert(11)));
  // In 80 bits, or with a cell that is not rational, the box as ever.
  f.A.SetCells(3, 2, u"sen(1)");
  f.ComboBox3.SetText(polinomio);
  f.Orden(&TMatricialForm::btnAplicarClick);
  f.Fracciones.SetChecked(false);
  f.A.SetCells(3, 2, u"1/4");
  f.ComboBox3.SetText(polinomio);
  f.Orden(&TMatricialForm::btnAplicarClick);
  EXPECT_EQ(p.Errores(), (std::vector<Texto>(2, u"La matriz debe ser de orden 2x2,3x3,...,10x10")));
}

// Each column of an exact VectoresPropios is an eigenvector, A·v = λ·v
// exactly, with the λ the line under C names; the largest entry is 1.
TEST_F(Exacta, LosVectoresPropiosRacionalesSonExactos) {
  // P·D·P^-1 with rational eigenvalues 3, 1/2, 1/2, -2.
  const MatrizRacional P = DeEnteros({{1, 2, 0, 1}, {0, 1, 3, 1}, {2, 0, 1, 1}, {1, 1, 1, 0}});
  MatrizRacional D(4, 4);
  D.Poner(0, 0, Racional(3));
  D.Poner(1, 1, Racional(1, 2));
  D.Poner(2, 2, Racional(1, 2));
  D.Poner(3, 3, Racional(-2));
  const MatrizRacional A = P * D * *InversaExacta(P);
  PonerA(TextosDeFracciones(A));
  Orden(u"VectoresPropios(A)");
  const MatrizRacional V = ExactoDeC();
  ASSERT_EQ(V.Columnas(), 4);
  EXPECT_EQ(RangoExacto(V), 4);
  const Racional lambdas[] = {Racional(3), Racional(1, 2), Racional(1, 2), Racional(-2)};
  for (int32_t j = 0; j < 4; ++j) {
    const MatrizRacional v = V.BloqueColumnas(j, 1);
    EXPECT_EQ(A * v, v.PorEscalar(lambdas[j]));
    Racional mayor;
    for (int32_t i = 0; i < 4; ++i) mayor = std::max(mayor, v.En(i, 0).Abs());
    EXPECT_EQ(mayor, Racional(1));
  }
  EXPECT_EQ(f.RotuloC.Text(),
            u"Vectores propios de A: v1: \u03BB = 3; v2: \u03BB = 1/2; v3: \u03BB = 1/2; "
            u"v4: \u03BB = -2 (exacto)");
  // Surd eigenvalues have surd vectors, written as the evaluator reads them.
  PonerA({{u"2", u"1"}, {u"1", u"3"}});
  Orden(u"VectoresPropios(A)");
  EXPECT_EQ(Datos(f.C), (Filas{{u"(-1+raiz(5))/2", u"1"}, {u"1", u"(1-raiz(5))/2"}}));
  EXPECT_EQ(f.RotuloC.Text(),
            u"Vectores propios de A: v1: \u03BB = (5+raiz(5))/2; v2: \u03BB = "
            u"(5-raiz(5))/2 (exacto)");
  // Complex eigenvalues of a quadratic factor: exact vectors, a real and an
  // imaginary column each, headed as the 80-bit ones.
  PonerA({{u"0", u"-1"}, {u"1", u"0"}});
  Orden(u"VectoresPropios(A)");
  EXPECT_EQ(f.NotaUltimaOrden().tipo, NotaDeCalculo::Tipo::Exacta);
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"0", u"1", u"0"}, {u"0", u"-1", u"0", u"1"}}));
  EXPECT_EQ(f.C.Cells(1, 0), u" Re v1");
  EXPECT_EQ(f.C.Cells(4, 0), u" Im v2");
  EXPECT_EQ(f.RotuloC.Text(), u"Vectores propios de A: v1: \u03BB = i; v2: \u03BB = -i (exacto)");
  PonerA({{u"1", u"-2"}, {u"1", u"1"}});
  Orden(u"VectoresPropios(A)");
  EXPECT_EQ(Datos(f.C),
            (Filas{{u"1", u"0", u"1", u"0"}, {u"0", u"-raiz(2)/2", u"0", u"raiz(2)/2"}}));
  EXPECT_EQ(f.RotuloC.Text(),
            u"Vectores propios de A: v1: \u03BB = 1 + raiz(2)\u00B7i; v2: \u03BB = 1 - "
            u"raiz(2)\u00B7i (exacto)");
  // A factor of degree 3: the 80-bit vectors, and the line says so.
  PonerA({{u"0", u"0", u"2"}, {u"1", u"0", u"0"}, {u"0", u"1", u"0"}});
  Orden(u"VectoresPropios(A)");
  EXPECT_EQ(f.NotaUltimaOrden().tipo, NotaDeCalculo::Tipo::NoRacional);
  EXPECT_THAT(AUtf8(f.RotuloC.Text()), ::testing::EndsWith("3 o más: resultado aproximado"));
}

// The surd vectors of random 2 x 2 and 3 x 3 integer matrices satisfy
// A·v = λ·v exactly, real or complex (a column of real parts and the column
// of imaginary parts after it hold one complex vector).
TEST_F(Exacta, LosVectoresDeValoresConRaicesCumplenLaEcuacion) {
  std::mt19937 gen(17);
  int vistos = 0;
  int complejos = 0;
  for (int intento = 0; intento < 200 && (vistos < 15 || complejos < 5); ++intento) {
    const int32_t n = 2 + intento % 2;
    const MatrizRacional A = Aleatoria(n, n, gen);
    PonerA(TextosDeFracciones(A));
    Orden(u"VectoresPropios(A)");
    if (f.NotaUltimaOrden().tipo != NotaDeCalculo::Tipo::Exacta) continue;
    ++vistos;
    const auto& exactos = f.ResultadoC()->matrices.front().exactos;
    for (size_t j = 0; j < exactos.front().size(); ++j) {
      if (exactos.front()[j].imaginaria) continue;  // the part of the column before
      if (j + 1 < exactos.front().size() && exactos.front()[j + 1].imaginaria) {
        ++complejos;
        EXPECT_EQ(AUtf8(f.C.Cells(static_cast<int32_t>(j) + 1, 0)).substr(0, 4), " Re ");
        for (int32_t i = 0; i < n; ++i) {
          EXPECT_EQ(exactos[static_cast<size_t>(i)][j].valor,
                    exactos[static_cast<size_t>(i)][j + 1].valor);
        }
      }
      // λ from the first nonzero entry of A·v over that of v.
      std::vector<Escalar> Av(static_cast<size_t>(n), Escalar(Racional()));
      for (int32_t i = 0; i < n; ++i) {
        for (int32_t k = 0; k < n; ++k) {
          Av[static_cast<size_t>(i)] =
              Av[static_cast<size_t>(i)] +
              Escalar(A.En(i, k)) * exactos[static_cast<size_t>(k)][j].valor;
        }
      }
      size_t uno = 0;
      while (exactos[uno][j].valor != Escalar(Racional(1))) ++uno;
      const Escalar lambda = Av[uno];
      for (int32_t i = 0; i < n; ++i) {
        const Escalar d =
            Av[static_cast<size_t>(i)] - lambda * exactos[static_cast<size_t>(i)][j].valor;
        ASSERT_TRUE(d.EsExacto());
        EXPECT_EQ(d, Escalar(Racional())) << "A" << n << " columna " << j;
      }
    }
  }
  EXPECT_GE(vistos, 10);
  EXPECT_GE(complejos, 5);
}

// Where a threshold makes the 80-bit fits refuse, the exact ones fit.
TEST_F(Exacta, LosAjustesQueLos80BitsRechazanSonExactos) {
  const Filas puntos = {{u"1", u"1"}, {u"1.00000000000000001", u"2"}, {u"2", u"5"}};
  PonerA(puntos);
  Orden(u"Ajuste Polinomial de A");
  EXPECT_TRUE(p.Cajas().empty());
  MatrizRacional P(3, 2);
  for (int32_t i = 0; i < 3; ++i) {
    for (int32_t j = 0; j < 2; ++j) {
      P.Poner(i, j,
              Racional::DeTexto(AUtf8(puntos[static_cast<size_t>(i)][static_cast<size_t>(j)])));
    }
  }
  const std::vector<Racional> c = *AjustePolinomicoExacto(P);
  EsperarC(MatrizRacional({{c[0]}, {c[1]}, {c[2]}}));
  // The polynomial goes through every point exactly.
  for (int32_t i = 0; i < 3; ++i) {
    const Racional x = P.En(i, 0);
    EXPECT_EQ(c[0] * x * x + c[1] * x + c[2], P.En(i, 1));
  }
  PonerA({{u"1", u"1"}, {u"1.000000000000000001", u"2"}});
  Orden(u"M\u00EDnimos cuadrados de A");
  EXPECT_TRUE(p.Cajas().empty());
  EsperarC(MatrizRacional(
      {{Racional::DeTexto("1000000000000000000")}, {Racional::DeTexto("-999999999999999999")}}));
}

// (x - 1)^10 defeats the 80-bit iteration; exactly it is 1 ten times, and a
// quadratic factor gives its surds.
TEST_F(Exacta, LasRaicesRepetidasSonExactas) {
  PonerA({{u"1"},
          {u"-10"},
          {u"45"},
          {u"-120"},
          {u"210"},
          {u"-252"},
          {u"210"},
          {u"-120"},
          {u"45"},
          {u"-10"},
          {u"1"}});
  Orden(u"Raices de Polinomio A");
  EXPECT_TRUE(p.Cajas().empty());
  EXPECT_EQ(Datos(f.C), Filas(10, {u"1", u"0"}));
  EXPECT_EQ(f.C.Cells(1, 0), u"Real");
  EXPECT_EQ(f.C.Cells(2, 0), u"Imag");
  // x^2 - 2x - 1 times (x - 1/3): 1/3, 1 - raiz(2), 1 + raiz(2) in some order.
  PonerA({{u"3"}, {u"-7"}, {u"-1"}, {u"1"}});
  Orden(u"Raices de Polinomio A");
  Filas raices = Datos(f.C);
  std::sort(raices.begin(), raices.end());
  EXPECT_EQ(raices, (Filas{{u"1+raiz(2)", u"0"}, {u"1-raiz(2)", u"0"}, {u"1/3", u"0"}}));
}

// Undo and redo keep the exact result behind C, and its view follows the
// check box of the moment.
TEST_F(Exacta, DeshacerYRehacerConservanElResultadoExacto) {
  PonerA({{u"1", u"2"}, {u"3", u"-4"}});
  Orden(u"Inversa(A)");
  const auto exacto = f.ResultadoC();
  const Texto rotulo = f.RotuloC.Text();
  EXPECT_EQ(f.C.Cells(1, 1), u"2/5");
  Orden(u"Traspuesta(A)");
  f.Deshacer1Click();
  EXPECT_EQ(f.ResultadoC(), exacto);
  EXPECT_EQ(f.RotuloC.Text(), rotulo);
  f.Fracciones.SetChecked(false);
  EXPECT_EQ(f.C.Cells(1, 1), u"0.4");
  f.Rehacer1Click();
  f.Deshacer1Click();
  EXPECT_EQ(f.C.Cells(2, 1), u"0.2");
  f.Fracciones.SetChecked(true);
  EXPECT_EQ(f.C.Cells(2, 1), u"1/5");
}

TEST_F(Exacta, UnaCeldaNoRacionalCalculaEn80BitsYLoDice) {
  PonerA({{u"1", u"sen(1)"}, {u"3", u"4"}});
  Orden(u"Inversa(A)");
  ASSERT_TRUE(f.ResultadoC().has_value());
  EXPECT_EQ(f.ResultadoC()->modo, ModoDeCalculo::Extendido);
  EXPECT_EQ(f.NotaUltimaOrden().tipo, NotaDeCalculo::Tipo::NoRacional);
  EXPECT_EQ(f.RotuloC.Text(),
            u"Inversa de A; A[1,2] no es un n\u00FAmero racional: resultado aproximado");
  // The first cell by rows, and t when it is t.
  PonerA({{u"1", u"2"}, {u"pi", u"e"}});
  Orden(u"Traza(A)");
  EXPECT_THAT(AUtf8(f.RotuloC.Text()), ::testing::HasSubstr("A[2,1] no es un n"));
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  f.btnNumt.SetText(u"raiz(2)");
  Orden(u"MultiploEscalar(tA)");
  EXPECT_THAT(AUtf8(f.RotuloC.Text()), ::testing::HasSubstr("; t no es un n"));
}

TEST_F(Exacta, CambiarLaVistaSoloCambiaComoSeMuestranLosValores) {
  PonerA(TextosDeFracciones(Hilbert(3)));
  Orden(u"Inversa(A)");
  const auto antes = f.ResultadoC();
  EXPECT_EQ(f.C.Cells(1, 1), u"9");
  f.Decimal.SetValue(3);
  f.Fracciones.UsuarioMarca(false);
  // Correctly rounded from the exact value, and still the same result.
  EXPECT_EQ(f.ResultadoC(), antes);
  EXPECT_EQ(Datos(f.C),
            (Filas{{u"9", u"-36", u"30"}, {u"-36", u"192", u"-180"}, {u"30", u"-180", u"180"}}));
  PonerA({{u"1", u"0"}, {u"0", u"3"}});
  Orden(u"Inversa(A)");
  EXPECT_EQ(f.C.Cells(2, 2), u"0.333");
  f.Fracciones.UsuarioMarca(true);
  // Computed in 80 bits: the view recovers the fraction of what C shows, as always.
  EXPECT_EQ(f.C.Cells(2, 2), u"333/1000");
  Orden(u"Inversa(A)");
  EXPECT_EQ(f.C.Cells(2, 2), u"1/3");
  f.Fracciones.UsuarioMarca(false);
  EXPECT_EQ(f.C.Cells(2, 2), u"0.333");
  f.Decimal.SetValue(16);
  EXPECT_EQ(f.C.Cells(2, 2), u"0.3333333333333333");
  f.Fracciones.UsuarioMarca(true);
  EXPECT_EQ(f.C.Cells(2, 2), u"1/3");
}

// «Fracciones» off: the 80-bit result stays as it was; the advice follows
// when it is not sure.
struct CasoAviso {
  const char* nombre;
  Filas a;
  Texto operacion;
  bool caja;  // the 80-bit command refuses with a box
};
void PrintTo(const CasoAviso& c, std::ostream* os) { *os << c.nombre; }

class Aviso : public Banco, public ::testing::WithParamInterface<CasoAviso> {};

TEST_P(Aviso, ElResultadoAproximadoLoDiceSinCambiarNadaMas) {
  const CasoAviso& c = GetParam();
  PonerA(c.a);
  f.ComboBox3.SetText(c.operacion);
  f.Orden(&TMatricialForm::btnAplicarClick);
  EXPECT_EQ(f.NotaUltimaOrden().tipo, NotaDeCalculo::Tipo::Aproximada);
  if (c.caja) {
    ASSERT_EQ(p.Cajas().size(), 2u);
    EXPECT_EQ(p.Cajas()[1], (Caja{TipoCaja::Informacion, Texto(kAvisoAproximado)}));
  } else {
    EXPECT_TRUE(p.Cajas().empty());
    EXPECT_EQ(f.RotuloC.Text(),
              DescripcionDeResultado(c.operacion, u"1", u"0") + u"; " + Texto(kAvisoAproximado));
    EXPECT_EQ(f.ResultadoC()->modo, ModoDeCalculo::Extendido);
  }
}

const MatrizRacional kSingular6 = DeEnteros({{-33, 95, -29, -23, -100, -52},
                                             {-4, 9, -7, -5, -8, -2},
                                             {-6, -2, -3, 3, -2, 8},
                                             {1, 7, -2, -4, 4, 0},
                                             {-6, -1, 7, -5, -9, 1},
                                             {-2, 9, 4, 8, -9, -7}});

INSTANTIATE_TEST_SUITE_P(
    Casos, Aviso,
    ::testing::Values(
        CasoAviso{"Hilbert7NoInvertible", TextosDeFracciones(Hilbert(7)), u"Inversa(A)", true},
        CasoAviso{"Hilbert6Inversa", TextosDeFracciones(Hilbert(6)), u"Inversa(A)", false},
        CasoAviso{
            "CienMillonesPorI3",
            {{u"100000000", u"0", u"0"}, {u"0", u"100000000", u"0"}, {u"0", u"0", u"100000000"}},
            u"Inversa(A)",
            false},
        CasoAviso{
            "CasiSingularNoInvertible", {{u"1", u"1"}, {u"1", u"1.0000001"}}, u"Inversa(A)", true},
        CasoAviso{"CasiSingularRango", {{u"1", u"1"}, {u"1", u"1.0000001"}}, u"Rango(A)", false},
        CasoAviso{"Hilbert8Rango", TextosDeFracciones(Hilbert(8)), u"Rango(A)", false},
        CasoAviso{"SingularDeSeis", TextosDeFracciones(kSingular6), u"Determinante(A)", false},
        CasoAviso{"DeterminanteDiminutoMostradoCero",
                  {{u"0.000000001", u"0"}, {u"0", u"0.000000001"}},
                  u"Determinante(A)",
                  false},
        CasoAviso{"RaizDecima",
                  {{u"1"},
                   {u"-10"},
                   {u"45"},
                   {u"-120"},
                   {u"210"},
                   {u"-252"},
                   {u"210"},
                   {u"-120"},
                   {u"45"},
                   {u"-10"},
                   {u"1"}},
                  u"Raices de Polinomio A",
                  true},
        CasoAviso{"AjusteDePuntosCercanos",
                  {{u"1", u"1"}, {u"1.00000000000000001", u"2"}, {u"2", u"5"}},
                  u"Ajuste Polinomial de A",
                  true},
        CasoAviso{"RectaDePuntosCercanos",
                  {{u"1", u"1"}, {u"1.000000000000000001", u"2"}},
                  u"M\u00EDnimos cuadrados de A",
                  true}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(Banco, UnResultadoSeguroNoLlevaAviso) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  for (const Texto op : {u"Inversa(A)", u"Determinante(A)", u"Rango(A)", u"Traza(A)"}) {
    f.ComboBox3.SetText(op);
    f.Orden(&TMatricialForm::btnAplicarClick);
    EXPECT_EQ(f.NotaUltimaOrden().tipo, NotaDeCalculo::Tipo::Ninguna);
    EXPECT_EQ(f.RotuloC.Text(), DescripcionDeResultado(op, u"1", u"0"));
    EXPECT_EQ(f.ResultadoC()->modo, ModoDeCalculo::Extendido);
  }
  EXPECT_TRUE(p.Cajas().empty());
}

// «Pasos de la inversa» after an exact inverse: the exact reduction of
// [X | I], every factor an exact fraction, no rounding step, and its last
// matrix [I | X^-1] exactly.
TEST_F(Exacta, LosPasosDeLaInversaExactaSonExactos) {
  PonerA(TextosDeFracciones(Hilbert(7)));
  Orden(u"Inversa(A)");
  f.btnPasosInversaClick();
  const auto& pasos = f.PasosInversa.Pasos();
  ASSERT_GT(pasos.size(), 7u);
  EXPECT_EQ(f.PasosInversa.Titulo(), u"Pasos de \u00ABInversa(A)\u00BB");
  for (const TPasoVista& paso : pasos) {
    EXPECT_EQ(paso.Linea.find(u"redondeo"), Texto::npos) << AUtf8(paso.Linea);
  }
  EXPECT_EQ(pasos[1].Linea, u"1. F2 \u2190 F2 \u2212 1/2\u00B7F1");
  const MatrizRacional inversa = *InversaExacta(Hilbert(7));
  const auto& ultima = pasos.back().Celdas;
  for (int32_t i = 0; i < 7; ++i) {
    for (int32_t j = 0; j < 7; ++j) {
      EXPECT_EQ(ultima[static_cast<size_t>(i)][static_cast<size_t>(j)], i == j ? u"1" : u"0");
      EXPECT_EQ(ultima[static_cast<size_t>(i)][static_cast<size_t>(7 + j)],
                inversa.En(i, j).TextoFraccion());
    }
  }
  // An 80-bit inverse afterwards shows its own steps again.
  f.Fracciones.SetChecked(false);
  PonerA({{u"2", u"0"}, {u"0", u"4"}});
  Orden(u"Inversa(A)");
  EXPECT_EQ(f.PasosInversa.Pasos().back().Celdas[1][3], u"0.25");
}

// The generated systems under exact arithmetic: each rational cell, and each
// power of a point's x, goes to the systems window as its exact fraction;
// a cell that is not rational keeps today's texts.
class ExactaConSistemas : public BancoConSistemas {
 protected:
  ExactaConSistemas() { f.Fracciones.SetChecked(true); }
  Filas Sistema() const {
    Filas filas;
    for (int32_t r = 1; r < s.StringGrid1.RowCount(); ++r) {
      auto& fila = filas.emplace_back();
      for (int32_t c = 1; c < s.StringGrid1.ColCount(); ++c) {
        fila.push_back(s.StringGrid1.Cells(c, r));
      }
    }
    return filas;
  }
};

TEST_F(ExactaConSistemas, LosSistemasGeneradosLlevanFraccionesExactas) {
  PonerA({{u"1/2", u"1"}, {u"0.3", u"2"}, {u"3", u"(1/7)"}});
  f.ComboBox3.SetText(u"Sistema Ajuste Polinomial de A");
  f.Orden(&TMatricialForm::btnAplicarClick);
  EXPECT_EQ(Sistema(), (Filas{{u"1", u"1/2", u"1/4", u"1"},
                              {u"1", u"3/10", u"9/100", u"2"},
                              {u"1", u"3", u"9", u"1/7"}}));
  PonerA({{u"0.5", u"2"}, {u"-1", u"2^(0-1)"}});
  f.ComboBox3.SetText(u"Generar el sistema (\u03BBI - A)X=0");
  f.Orden(&TMatricialForm::btnAplicarClick);
  EXPECT_EQ(Sistema(),
            (Filas{{u"\u03BB-(1/2)", u"-(2)", u"0"}, {u"-(-1)", u"\u03BB-(1/2)", u"0"}}));
  PonerA({{u"pi", u"2"}, {u"-1", u"0.5"}});
  f.Orden(&TMatricialForm::btnAplicarClick);
  EXPECT_EQ(Sistema(), (Filas{{u"\u03BB-(pi)", u"-(2)", u"0"}, {u"-(-1)", u"\u03BB-(0.5)", u"0"}}));
}

// A step line of the steps window read back as the exact row operation it
// names: "3. F1 ↔ F2", "4. F2 ← 3/2·F2", "5. F3 ← F3 − 1/2·F1".
struct OperacionLeida {
  TipoPaso tipo = TipoPaso::Escala;
  size_t fila = 0;
  size_t otra = 0;
  Racional factor{1};
};

size_t LeerFila(const std::string& t, size_t& i) {
  EXPECT_EQ(t.compare(i, 1, "F"), 0) << t.substr(i);
  size_t fin = t.find_first_not_of("0123456789", i + 1);
  const size_t fila = std::stoul(t.substr(i + 1, fin - i - 1)) - 1;
  i = fin;
  return fila;
}

// "[k·]Fj" from i: k (1 when absent) and j.
Racional LeerCoeficiente(const std::string& t, size_t& i) {
  const std::string por = "\u00B7";
  const size_t punto = t.find(por, i);
  if (punto == std::string::npos) return Racional(1);
  const CeldaExacta k = EvaluarCeldaExacta(DesdeUtf8(t.substr(i, punto - i)));
  EXPECT_TRUE(k.EsRacional()) << t;
  i = punto + por.size();
  return k.Exacto;
}

OperacionLeida LeerOperacion(const Texto& linea) {
  const std::string t = AUtf8(linea);
  size_t i = t.find(". ") + 2;
  OperacionLeida op;
  op.fila = LeerFila(t, i);
  if (t.compare(i, 5, " \u2194 ") == 0) {
    i += 5;
    op.tipo = TipoPaso::Intercambio;
    op.otra = LeerFila(t, i);
    return op;
  }
  EXPECT_EQ(t.compare(i, 5, " \u2190 "), 0) << t;
  i += 5;
  const std::string mas = " + ";
  const std::string menos = " \u2212 ";
  const size_t inicio = i;
  if (t.find(mas, i) == std::string::npos && t.find(menos, i) == std::string::npos) {
    op.factor = LeerCoeficiente(t, i);
    EXPECT_EQ(LeerFila(t, i), op.fila) << t;
    return op;
  }
  op.tipo = TipoPaso::Suma;
  EXPECT_EQ(LeerFila(t, i), op.fila) << t;
  const bool resta = t.compare(i, menos.size(), menos) == 0;
  i += resta ? menos.size() : mas.size();
  op.factor = LeerCoeficiente(t, i);
  if (resta) op.factor = -op.factor;
  op.otra = LeerFila(t, i);
  EXPECT_GT(i, inicio);
  return op;
}

void Repetir(const OperacionLeida& op, TMatricesRacionales& X) {
  switch (op.tipo) {
    case TipoPaso::Intercambio:
      std::swap(X[op.fila], X[op.otra]);
      break;
    case TipoPaso::Escala:
      for (Racional& x : X[op.fila]) x = x * op.factor;
      break;
    default:
      for (size_t j = 0; j < X[op.fila].size(); ++j) {
        X[op.fila][j] = X[op.fila][j] + op.factor * X[op.otra][j];
      }
      break;
  }
}

// «Pasos de la inversa» after an exact inverse, replayed from its texts
// alone: each line read back as an exact row operation and applied to
// [X | I] gives the matrix the window lists under it, in every cell, and
// the last one is [I | X^-1]. A factor written as anything but its exact
// value (a rounded decimal, a code of another arithmetic) breaks the replay.
TEST_F(Exacta, LosPasosDeLaInversaExactaSeRepitenDesdeSusTextos) {
  std::mt19937 gen(25);
  const MatrizRacional casos[] = {Hilbert(5), DeEnteros({{0, 1, 2}, {1, 0, 3}, {4, -3, 8}}),
                                  Aleatoria(4, 4, gen), Aleatoria(4, 4, gen, 5),
                                  DeEnteros({{-1, 0}, {0, 1}})};
  for (const MatrizRacional& A : casos) {
    const auto inversa = InversaExacta(A);
    if (!inversa) continue;
    SCOPED_TRACE(AUtf8(Texto(u"A[1,1] = ") + A.En(0, 0).TextoFraccion()));
    PonerA(TextosDeFracciones(A));
    Orden(u"Inversa(A)");
    f.btnPasosInversaClick();
    const auto& pasos = f.PasosInversa.Pasos();
    TMatricesRacionales X = A.Junto(MatrizRacional::Identidad(A.Filas())).ComoFilas();
    const auto textos = [this](const TMatricesRacionales& M) {
      std::vector<std::vector<Texto>> t;
      for (const auto& fila : M) {
        t.emplace_back();
        for (const Racional& q : fila) t.back().push_back(TextoExacto(q, f.Forma()));
      }
      return t;
    };
    ASSERT_FALSE(pasos.empty());
    EXPECT_EQ(pasos[0].Celdas, textos(X));
    for (size_t k = 1; k < pasos.size(); ++k) {
      Repetir(LeerOperacion(pasos[k].Linea), X);
      ASSERT_EQ(pasos[k].Celdas, textos(X)) << AUtf8(pasos[k].Linea);
    }
    EXPECT_EQ(X, MatrizRacional::Identidad(A.Filas()).Junto(*inversa).ComoFilas());
  }
}

}  // namespace
}  // namespace tessaru
