// The methods of the course as whole commands of the main window on 11 x 11
// tables: "&Aplicar" with "LU(A)", "QR(A)"... checks the cells, runs the
// kernel with its steps, and writes the first named matrix into C. Target
// (Release, median of 9): each at most 1 ms, "SVD(A)" at most 2 ms.
// Argument 1: «Fracciones» on, integer cells (exact); 0: the same cells in
// 80 bits.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "controls/Entero.h"
#include "controls/PlataformaFalsa.h"
#include "workbench/MatricialForm.h"

namespace tessaru {
namespace {

constexpr int kN = 11;

using Enteros = std::vector<std::vector<long long>>;

Enteros Azar(unsigned semilla, int filas, int columnas) {
  std::mt19937 gen(semilla);
  std::uniform_int_distribution<int> d(-9, 9);
  Enteros m(static_cast<size_t>(filas), std::vector<long long>(static_cast<size_t>(columnas)));
  for (auto& fila : m) {
    for (auto& x : fila) x = d(gen);
  }
  return m;
}

Enteros Por(const Enteros& a, const Enteros& b) {
  Enteros c(a.size(), std::vector<long long>(b.front().size(), 0));
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < c[i].size(); ++j) {
      for (size_t k = 0; k < b.size(); ++k) c[i][j] += a[i][k] * b[k][j];
    }
  }
  return c;
}

Enteros Traspuesta(const Enteros& a) {
  Enteros t(a.front().size(), std::vector<long long>(a.size()));
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < a[i].size(); ++j) t[j][i] = a[i][j];
  }
  return t;
}

// The table each method reads: a random one; B·Bᵀ + I for the symmetric
// methods; rank 7 for the bases; upper triangular with the diagonal 1..11
// (diagonalisable) or 1, 1, 2, 2, ... with 1s above it (defective) for the
// spectral ones.
Enteros TablaDe(char16_t clase) {
  switch (clase) {
    case u's': {
      Enteros b = Azar(26, kN, kN);
      Enteros s = Por(b, Traspuesta(b));
      for (int i = 0; i < kN; ++i) s[static_cast<size_t>(i)][static_cast<size_t>(i)] += 1;
      return s;
    }
    case u'r':
      return Por(Azar(27, kN, 7), Azar(28, 7, kN));
    case u'd':
    case u'j': {
      Enteros t = Azar(29, kN, kN);
      for (int i = 0; i < kN; ++i) {
        for (int j = 0; j < kN; ++j) {
          auto& x = t[static_cast<size_t>(i)][static_cast<size_t>(j)];
          if (j < i) x = 0;
          if (j == i) x = clase == u'd' ? i + 1 : i / 2 + 1;
          if (clase == u'j' && j == i + 1) x = 1;
        }
      }
      return t;
    }
    default:
      return Azar(25, kN, kN);
  }
}

void Metodo(benchmark::State& state, const char16_t* operacion, char16_t clase) {
  PlataformaFalsa p;
  TMatricialForm f{p};
  const Enteros a = TablaDe(clase);
  f.AFilas.SetText(EnteroATexto(kN));
  f.AColumnas.SetText(EnteroATexto(kN));
  f.AFilasExit();
  for (int r = 1; r <= kN; ++r) {
    for (int c = 1; c <= kN; ++c) {
      f.A.SetCells(c, r, EnteroATexto(a[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]));
    }
  }
  f.Fracciones.SetChecked(state.range(0) == 1);
  f.ComboBox3.SetText(operacion);
  f.btnAplicarClick();
  if (!p.Cajas().empty()) {
    state.SkipWithError(("caja: " + AUtf8(p.Cajas().front().texto)).c_str());
    return;
  }
  state.SetLabel(f.ResultadoC() && f.ResultadoC()->modo == ModoDeCalculo::Exacto ? "exacto"
                                                                                 : "80 bits");
  for (auto _ : state) {
    f.btnAplicarClick();
    benchmark::DoNotOptimize(f.ResultadoC());
  }
}

#define METODO(nombre, texto, clase)                                    \
  void nombre(benchmark::State& state) { Metodo(state, texto, clase); } \
  BENCHMARK(nombre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)

METODO(LUA, u"LU(A)", u'a');
METODO(CholeskyA, u"Cholesky(A)", u's');
METODO(LDLA, u"LDL(A)", u's');
METODO(QRA, u"QR(A)", u'a');
METODO(DiagonalizarA, u"Diagonalizar(A)", u'd');
METODO(JordanA, u"Jordan(A)", u'j');
METODO(AdjuntosA, u"Adjuntos(A)", u'a');
METODO(BaseNucleoA, u"BaseNucleo(A)", u'r');
METODO(BaseColumnasA, u"BaseColumnas(A)", u'r');
METODO(BaseFilasA, u"BaseFilas(A)", u'r');
METODO(SVDA, u"SVD(A)", u'a');

}  // namespace
}  // namespace tessaru
