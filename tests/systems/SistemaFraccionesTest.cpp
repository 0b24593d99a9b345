// The fraction view of the systems window: reductions shown as exact
// fractions, the switch re-rendering A without reducing again, files, the
// determinant dialog, and random integer systems against the same reduction
// done in exact rational arithmetic.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Ayudas.h"
#include "eval/Evaluador.h"
#include "numeric/Fraccion.h"

namespace tessaru::prueba {
namespace {

using ::testing::IsEmpty;

// 3x + 2y + z = -4, 6x - 4y + 5z = 26, -3x + 2y - 2z = -12: x = 1/3,
// y = -7/2, z = 2.
const Filas kSistema = {
    {u"3", u"2", u"1", u"-4"}, {u"6", u"-4", u"5", u"26"}, {u"-3", u"2", u"-2", u"-12"}};
const Filas kReducido = {
    {u"1", u"0", u"0", u"1/3"}, {u"0", u"1", u"0", u"-7/2"}, {u"0", u"0", u"1", u"2"}};

Extended Valor(const Texto& texto) {
  bool error = false;
  uint8_t codigo = 0;
  const Extended v = EvaluarExpresion(texto, error, codigo);
  EXPECT_FALSE(error) << AUtf8(texto);
  return v;
}

TEST_F(SistemaTest, LaReducidaEnFraccionesYDeVueltaALosDecimales) {
  Poner(3, kSistema);
  s.EscalonReducidaClick();
  const Filas decimales = Tabla();
  EXPECT_EQ(decimales[1][3], u"-3.5");
  s.Fracciones.UsuarioMarca(true);
  EXPECT_EQ(Tabla(), kReducido);
  s.Fracciones.UsuarioMarca(false);
  EXPECT_EQ(Tabla(), decimales);
  s.Fracciones.UsuarioMarca(true);
  s.EscalonReducidaClick();  // reduces the fractions the cells now hold
  EXPECT_EQ(Tabla(), kReducido);
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

// The switch renders the values A holds: it does not reduce the cells again.
TEST_F(SistemaTest, ElInterruptorDibujaAUnaVezSinReducir) {
  Poner(3, kSistema);
  s.EscalonReducidaClick();
  s.A[0][3] = 5.0L / 7.0L;  // what the window holds, whatever the cells say
  s.Fracciones.UsuarioMarca(true);
  EXPECT_EQ(Tabla()[0][3], u"5/7");
  EXPECT_EQ(Tabla()[1][3], u"-7/2");
}

// Once the user edits a cell in place the table no longer shows A, and the
// switch, like the decimals, leaves every cell as it is.
TEST_F(SistemaTest, ElInterruptorRespetaLoQueElUsuarioEscribio) {
  Poner(3, kSistema);
  s.EscalonReducidaClick();
  ASSERT_TRUE(s.StringGrid1.UsuarioEdita(4, 1, u"0.5"));
  const Filas editada = Tabla();
  s.Fracciones.UsuarioMarca(true);
  EXPECT_EQ(Tabla(), editada);
  // Before any reduction there is nothing to render either.
  Poner(3, kSistema);
  s.Fracciones.UsuarioMarca(false);
  EXPECT_EQ(Tabla(), kSistema);
}

TEST_F(SistemaTest, ElDeterminanteEnFracciones) {
  p.AlMostrarModal = [&](Ventana& ventana) {
    if (&ventana == &determinante) determinante.btnOkClick();
  };
  Poner(2, {{u"1", u"2"}, {u"3", u"4"}});
  s.Fracciones.UsuarioMarca(true);
  s.DeterClick();
  EXPECT_EQ(determinante.Determinante.Text(), u"-2");
  Poner(2, {{u"1/2", u"1/3"}, {u"1/4", u"1/5"}});
  s.DeterClick();
  EXPECT_EQ(determinante.Determinante.Text(), u"1/60");
}

// Saved in the fraction view, the file holds the texts as shown and reads
// back to the same values; the header keeps the decimals.
TEST_F(ArchivosTest, GuardarEnFraccionesYVolverAAbrir) {
  Poner(3, kSistema);
  s.Fracciones.UsuarioMarca(true);
  s.EscalonReducidaClick();
  const TMatrices valores = s.A;
  const std::vector<Texto> lineas = s.LineasSistema();
  EXPECT_EQ(lineas[0], u"-3;4;3;16;*SisLin**");
  EXPECT_EQ(lineas[4], u"1/3");
  p.ElegirArchivo(Ruta("reducido.dat"));
  s.GuardarClick();
  s.Nuevo1Click();
  Abrir("reducido.dat");
  ASSERT_EQ(Tabla(), kReducido);
  for (size_t r = 0; r < 3; ++r) {
    for (size_t c = 0; c < 4; ++c) {
      EXPECT_LE(std::fabs(Valor(Tabla()[r][c]) - valores[r][c]), 1E-18L) << r << "," << c;
    }
  }
}

// --- Random integer systems against the exact reduction ---

__extension__ using Entero = __int128;

Entero Mcd(Entero a, Entero b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Entero t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// An exact rational n/d, d > 0, in lowest terms. The reductions below keep
// every entry a quotient of minors of an integer matrix of order at most 10
// with entries up to 9 (below 10^15), so products fit in 128 bits.
struct Racional {
  Entero n = 0;
  Entero d = 1;
  Racional() = default;
  Racional(Entero num, Entero den) {
    if (den < 0) {
      num = -num;
      den = -den;
    }
    const Entero g = Mcd(num, den);
    n = g == 0 ? 0 : num / g;
    d = g == 0 ? 1 : den / g;
  }
  bool EsCero() const { return n == 0; }
  Extended Aproximado() const { return static_cast<Extended>(n) / static_cast<Extended>(d); }
};

Racional operator-(const Racional& a, const Racional& b) {
  return {a.n * b.d - b.n * a.d, a.d * b.d};
}
Racional operator*(const Racional& a, const Racional& b) { return {a.n * b.n, a.d * b.d}; }
Racional operator/(const Racional& a, const Racional& b) { return {a.n * b.d, a.d * b.n}; }

// The near-zero rule of the reduction, taken exactly: |x| <= 1e-6.
void CeroSiDiminuto(Racional& x) {
  const Entero m = x.n < 0 ? -x.n : x.n;
  if (m * 1000000 <= x.d) x = Racional();
}

using MatrizExacta = std::vector<std::vector<Racional>>;

// The reduced row echelon form by the very steps of the kernel (first
// non-zero pivot, elimination below, normalisation, elimination above from
// column r, the near-zero rule after each row operation), in exact
// arithmetic.
void ReducirExacta(MatrizExacta& a, int filas, int columnas, int pivotes) {
  int k = 0;
  int numPivotes = 0;
  auto eliminarAbajo = [&](int i, int j) {
    ++numPivotes;
    for (int r = i + 1; r < filas; ++r) {
      const Racional f = a[r][j] / a[i][j];
      for (int c = j; c < columnas; ++c) {
        a[r][c] = a[r][c] - f * a[i][c];
        CeroSiDiminuto(a[r][c]);
      }
    }
  };
  for (int j = 0; j < pivotes && k != filas - 1; ++j) {
    for (int i = k; i <= filas - 2; ++i) {
      if (a[i][j].EsCero()) {
        int m = i + 1;
        while (m < filas && a[m][j].EsCero()) ++m;
        if (m == filas) continue;
        std::swap(a[i], a[m]);
      }
      eliminarAbajo(i, j);
      ++k;
    }
  }
  for (int d = 0; d <= std::min(numPivotes, filas - 1); ++d) {
    int c = 0;
    while (c < pivotes && a[d][c].EsCero()) ++c;
    if (c == pivotes) continue;
    const Racional p = a[d][c];
    for (int x = c; x < columnas; ++x) a[d][x] = a[d][x] / p;
  }
  for (int r = 1; r <= std::min(numPivotes, filas - 1); ++r) {
    int c = r;
    while (c < pivotes && a[r][c].EsCero()) ++c;
    if (c >= pivotes) continue;
    for (int e = 0; e < r; ++e) {
      const Racional f = a[e][c];
      for (int x = c; x < columnas; ++x) {
        a[e][x] = a[e][x] - f * a[r][x];
        CeroSiDiminuto(a[e][x]);
      }
    }
  }
}

// Q(x) of the exact value: the largest q <= 10^4 with q^2 max(1, |x|) <= 10^8.
Entero CotaExacta(const Racional& x) {
  const Entero n = x.n < 0 ? -x.n : x.n;
  Entero q = 10000;
  while (q > 0 && (n > x.d ? q * q * n > Entero{100000000} * x.d : q * q > 100000000)) --q;
  return q;
}

bool EsTextoDeFraccion(const Texto& t) {
  size_t i = t.starts_with(u"-") ? 1 : 0;
  int barras = 0;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i) {
    if (t[i] == u'/') {
      ++barras;
    } else if (t[i] < u'0' || t[i] > u'9') {
      return false;
    }
  }
  return barras <= 1;
}

Texto TextoExacto(const Racional& x) {
  return FraccionATexto({static_cast<int64_t>(x.n), static_cast<int64_t>(x.d)});
}

TEST_F(SistemaTest, SistemasEnterosAlAzarDanLaReduccionExacta) {
  std::mt19937 azar(20261215);
  std::uniform_int_distribution<int> entrada(-9, 9);
  std::uniform_int_distribution<int> tamano(1, 10);
  int fracciones = 0;
  int numeros = 0;
  for (int caso = 0; caso < 300; ++caso) {
    const int filas = caso < 20 ? 10 : tamano(azar);
    const int variables = caso < 20 ? 10 : tamano(azar);
    const int columnas = variables + 1;
    Filas textos(filas, std::vector<Texto>(columnas));
    MatrizExacta exacta(filas, std::vector<Racional>(columnas));
    for (int r = 0; r < filas; ++r) {
      for (int c = 0; c < columnas; ++c) {
        const int e = entrada(azar);
        textos[r][c] = DesdeAscii(std::to_string(e));
        exacta[r][c] = Racional(e, 1);
      }
    }
    // Reduced in 80 bits, then shown in the fraction view: the fractions
    // recovered from the values held (with the view on, rational cells
    // reduce exactly, which SistemaExactoTest checks).
    s.Fracciones.UsuarioMarca(false);
    Poner(variables, textos);
    s.EscalonReducidaClick();
    s.Fracciones.UsuarioMarca(true);
    ReducirExacta(exacta, filas, columnas, variables);
    const Filas vista = Tabla();
    for (int r = 0; r < filas; ++r) {
      for (int c = 0; c < columnas; ++c) {
        const Racional& x = exacta[r][c];
        const Texto& t = vista[r][c];
        SCOPED_TRACE("caso " + std::to_string(caso) + " celda " + std::to_string(r + 1) + "," +
                     std::to_string(c + 1) + ": " + AUtf8(t));
        if (x.d <= CotaExacta(x)) {
          ASSERT_EQ(t, TextoExacto(x));
          ++fracciones;
        } else {
          // A number text, within 1E-12 relative of the exact value beyond
          // the half unit of the 16th decimal it is rounded to.
          ASSERT_FALSE(EsTextoDeFraccion(t));
          const Extended leido = Valor(t);
          ASSERT_LE(std::fabs(leido - x.Aproximado()), 1E-12L * std::fabs(x.Aproximado()) + 1E-16L);
          ++numeros;
        }
      }
    }
  }
  EXPECT_THAT(p.Cajas(), IsEmpty());
  // Both kinds of cells were met.
  EXPECT_GT(fracciones, 1000);
  EXPECT_GT(numeros, 100);
}

}  // namespace
}  // namespace tessaru::prueba
