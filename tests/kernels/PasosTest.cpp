// The steps the reductions report: heard or not, the result is the same bit
// for bit, and replaying the steps explains every cell.

#include <gtest/gtest.h>

#include <random>

#include "Matrices.h"
#include "kernels/Determinante.h"
#include "kernels/Escalonar.h"
#include "kernels/Pasos.h"

namespace tessaru {
namespace {

using prueba::EsperarIgual;

TMatrices Aleatoria(int32_t filas, int32_t columnas, int minimo, int maximo, std::mt19937& gen) {
  std::uniform_int_distribution<int> d(minimo, maximo);
  TMatrices M;
  Redimensionar(M, filas, columnas);
  for (auto& fila : M) {
    for (auto& v : fila) v = static_cast<Extended>(d(gen));
  }
  return M;
}

// Applies one step as the kernels compute it: a sum is d + k·o with k = -f,
// which is d - f·o bit for bit; a scaling multiplies by k = 1/p, which is
// only close to dividing by p.
void Aplicar(TMatrices& M, const TPaso& p) {
  auto& fila = M[p.Fila];
  switch (p.Tipo) {
    case TipoPaso::Intercambio:
      std::swap(M[p.Fila], M[p.Otra]);
      break;
    case TipoPaso::Escala:
      for (auto& v : fila) v = v * p.Factor;
      break;
    case TipoPaso::Suma:
      for (size_t c = 0; c < fila.size(); ++c) fila[c] = fila[c] + p.Factor * M[p.Otra][c];
      break;
    case TipoPaso::Cero:
      fila[p.Otra] = 0.0L;
      break;
  }
}

struct Forma {
  const char* nombre;
  bool reducida;
};
void PrintTo(const Forma& f, std::ostream* os) { *os << f.nombre; }

class ObservarReduccion : public ::testing::TestWithParam<Forma> {
 protected:
  TEstadoEscalon Reducir(TMatrices& M, int32_t f, int32_t c, int32_t v, TObservadorPasos* o) {
    return GetParam().reducida ? EscalonarReducida(M, f, c, v, o) : Escalonar(M, f, c, v, o);
  }
};

TEST_P(ObservarReduccion, ConObservadorElResultadoEsElMismoBitABit) {
  std::mt19937 gen(15);
  for (int vuelta = 0; vuelta < 300; ++vuelta) {
    const int32_t filas = 1 + vuelta % 6;
    const int32_t variables = 1 + (vuelta / 6) % 6;
    const int32_t columnas = variables + vuelta % 3;
    // Small ranges give rank-deficient systems and zero pivots often.
    const TMatrices original = Aleatoria(filas, columnas, -2, 2, gen);
    TMatrices solo = original;
    TMatrices observada = original;
    TRegistroPasos registro;
    registro.Iniciar(original, filas, columnas);
    const TEstadoEscalon a = Reducir(solo, filas, columnas, variables, nullptr);
    const TEstadoEscalon b = Reducir(observada, filas, columnas, variables, &registro);
    EsperarIgual(solo, observada);
    EXPECT_EQ(a.SignoPermutacion, b.SignoPermutacion);
    EXPECT_EQ(a.NumPivotes, b.NumPivotes);
  }
}

TEST_P(ObservarReduccion, RepetirLosPasosExplicaCadaCelda) {
  std::mt19937 gen(16);
  for (int vuelta = 0; vuelta < 200; ++vuelta) {
    const int32_t filas = 2 + vuelta % 5;
    const int32_t variables = 1 + vuelta % 5;
    const int32_t columnas = variables + 1;
    const TMatrices original = Aleatoria(filas, columnas, -9, 9, gen);
    TMatrices M = original;
    TRegistroPasos registro;
    registro.Iniciar(M, filas, columnas);
    Reducir(M, filas, columnas, variables, &registro);
    TMatrices repetida = original;
    for (const TPaso& p : registro.Pasos()) Aplicar(repetida, p);
    if (GetParam().reducida) {
      // Scaling by 1/p is not dividing by p, bit for bit.
      prueba::EsperarCerca(M, repetida, 1e-14L);
    } else {
      // Exchanges, sums and the reported zeroings are the elimination itself.
      EsperarIgual(M, repetida);
    }
    // And the groups rebuild the matrix exactly.
    TMatrices ultima;
    registro.Recorrer([&](const TPasoAgrupado&, const TMatrices& despues) { ultima = despues; });
    if (!registro.Agrupados().empty()) EsperarIgual(M, ultima);
  }
}

INSTANTIATE_TEST_SUITE_P(Formas, ObservarReduccion,
                         ::testing::Values(Forma{"escalonada", false}, Forma{"reducida", true}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Records the plain steps in order.
struct Lista : TObservadorPasos {
  void Paso(const TPaso& p, const TMatrices&) override { pasos.push_back(p); }
  std::vector<TPaso> pasos;
};

void EsperarPaso(const TPaso& p, TipoPaso tipo, int32_t fila, int32_t otra, Extended factor) {
  EXPECT_EQ(p.Tipo, tipo);
  EXPECT_EQ(p.Fila, fila);
  EXPECT_EQ(p.Otra, otra);
  EXPECT_EQ(p.Factor, factor);
}

TEST(Pasos, IntercambioEliminacionEscalaYEliminacionArriba) {
  // (0, 1 | 2), (2, 4 | 6): exchange, nothing to clear below (factor 0 is
  // not reported), scale the first row by 1/2, clear the 2 above.
  TMatrices M = {{0, 1, 2}, {2, 4, 6}};
  Lista l;
  EscalonarReducida(M, 2, 3, 2, &l);
  ASSERT_EQ(l.pasos.size(), 3u);
  EsperarPaso(l.pasos[0], TipoPaso::Intercambio, 0, 1, 0);
  EsperarPaso(l.pasos[1], TipoPaso::Escala, 0, 0, 0.5L);
  EsperarPaso(l.pasos[2], TipoPaso::Suma, 0, 1, -2);
}

TEST(Pasos, SoloSeInformanLosCerosQueNoLoEran) {
  // The 5e-7 below the pivot becomes 0 although its row's factor is 0; the
  // exact zeros are not reported.
  TMatrices M = {{1, 2, 3}, {0, 5e-7L, 0}};
  Lista l;
  Escalonar(M, 2, 3, 2, &l);
  ASSERT_EQ(l.pasos.size(), 1u);
  EsperarPaso(l.pasos[0], TipoPaso::Cero, 1, 1, 0);
  EXPECT_FALSE(l.pasos[0].TrasOperacion);
}

TEST(Pasos, UnCeroQueTerminaUnaOperacionSeAgrupaConElla) {
  // The third elimination leaves a residue of a few 1e-19 under its pivot in
  // binary; the zeroing is reported after it and belongs to it.
  TMatrices M = {{-5, -9, 1}, {3, 8, -2}, {-1, 1, -1}};
  TRegistroPasos r;
  r.Iniciar(M, 3, 3);
  Escalonar(M, 3, 3, 2, &r);
  ASSERT_EQ(r.Agrupados().size(), 3u);
  const TPasoAgrupado& g = r.Agrupados()[2];
  EXPECT_EQ(g.Operacion.Tipo, TipoPaso::Suma);
  EXPECT_EQ(g.Operacion.Fila, 2);
  EXPECT_EQ(g.Operacion.Otra, 1);
  ASSERT_EQ(g.Ceros.size(), 1u);
  EsperarPaso(g.Ceros[0], TipoPaso::Cero, 2, 1, 0);
  EXPECT_TRUE(g.Ceros[0].TrasOperacion);
  EXPECT_EQ(g.Filas, std::vector<int32_t>{2});
  EXPECT_EQ(g.Contenido[0][1], 0.0L);
  ASSERT_EQ(r.Pasos().size(), 4u);
  EXPECT_EQ(r.Pasos()[3].Tipo, TipoPaso::Cero);
}

TEST(Pasos, DeterminanteObservadoEsElMismoYSusPasosLoExplican) {
  std::mt19937 gen(17);
  for (int32_t n = 6; n <= 12; ++n) {
    const TMatrices A = Aleatoria(n, n, -9, 9, gen);
    TRegistroPasos r;
    r.Iniciar(A, n, n);
    const Extended solo = CalcularDeterminante(A, n);
    EXPECT_EQ(CalcularDeterminante(A, n, &r), solo) << n;
    // The replayed elimination is triangular up to residue; its diagonal
    // with the sign of the exchanges gives the determinant.
    TMatrices M = A;
    Extended signo = 1.0L;
    for (const TPaso& p : r.Pasos()) {
      Aplicar(M, p);
      if (p.Tipo == TipoPaso::Intercambio) signo = -signo;
    }
    Extended d = signo;
    for (int32_t i = 0; i < n; ++i) d = d * M[i][i];
    EXPECT_LE(std::fabs(d - solo), 1e-12L * std::fabs(solo)) << n;
  }
}

TEST(Pasos, DeterminantesPequenosNoInforman) {
  const TMatrices A = {{0, 1}, {1, 0}};
  Lista l;
  EXPECT_EQ(CalcularDeterminante(A, 2, &l), -1.0L);
  EXPECT_TRUE(l.pasos.empty());
}

}  // namespace
}  // namespace tessaru
