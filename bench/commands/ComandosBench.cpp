// Whole commands on full tables, through the window models as a click runs
// them: the check of every cell's held value, the computation on values, the
// kernel, and the number texts written back. Targets (Release, median of 9,
// run with --benchmark_repetitions=9): ProductoAB <= 0.3 ms, InversaA <= 0.08
// ms, DeterminanteA <= 0.04 ms, PolinomioCaracteristico10 <= 0.3 ms,
// EdicionDeCelda <= 5 us, ReduccionExactaSistema10x20/1 <= 2 ms; every other
// command under 5 ms.
//
// The characteristic polynomial and the roots of degree 10 run through their
// menu handlers when the main window has them; until then they run the same
// steps through the window's public table routines and the kernels, and the
// label says "nucleo" instead of "ventana". Degree 20 cannot come from a
// table (they stop at 11 rows) and always runs the command's steps.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "controls/Entero.h"
#include "controls/PlataformaFalsa.h"
#include "eval/Evaluador.h"
#include "kernels/Caracteristico.h"
#include "kernels/Raices.h"
#include "numeric/Texto.h"
#include "systems/ReduccionSistema.h"
#include "systems/VentanasSistemas.h"
#include "workbench/MatricialForm.h"

namespace tessaru {
namespace {

Texto Numero(int n) { return EnteroATexto(n); }

// An expression cell of the kind users type, different in every cell.
Texto Expresion(int r, int c) { return u"sen(" + Numero(r) + u"/3)+" + Numero(c) + u"^0.5"; }

// Diagonally dominant, so the inverse exists and is well conditioned.
Texto ExpresionDominante(int r, int c) {
  return r == c ? u"30+cos(" + Numero(r) + u")" : Expresion(r, c);
}

template <class Celda>
void PonerTabla(TMatricialForm& f, TablaCeldas& T, Edicion& filas, Edicion& columnas, int m, int n,
                Celda celda) {
  filas.SetText(Numero(m));
  columnas.SetText(Numero(n));
  if (&T == &f.A) {
    f.AFilasExit();
  } else {
    f.BFilasExit();
  }
  for (int r = 1; r <= m; ++r) {
    for (int c = 1; c <= n; ++c) T.SetCells(c, r, celda(r, c));
  }
}

// Checks once, outside the timing, that the command did its work.
bool SinErrores(benchmark::State& state, const PlataformaFalsa& p, const TMatricialForm& f,
                int filasC) {
  if (!p.Cajas().empty()) {
    state.SkipWithError(("caja: " + AUtf8(p.Cajas().front().texto)).c_str());
    return false;
  }
  if (f.C.RowCount() != filasC + 1) {
    state.SkipWithError("C no tiene el tamano esperado");
    return false;
  }
  return true;
}

void Aplicar(TMatricialForm& f, const Texto& operacion) {
  f.ComboBox3.SetText(operacion);
  f.btnAplicarClick();
}

// "&Aplicar" with one operation on 11 x 11 tables of expression cells.
void ComandoOnce(benchmark::State& state, const char16_t* operacion, bool dominante) {
  PlataformaFalsa p;
  TMatricialForm f{p};
  const auto celda = dominante ? ExpresionDominante : Expresion;
  PonerTabla(f, f.A, f.AFilas, f.AColumnas, 11, 11, celda);
  PonerTabla(f, f.B, f.BFilas, f.BColumnas, 11, 11, Expresion);
  Aplicar(f, operacion);
  const int filasC = Texto(operacion).starts_with(u"Determinante") ? 1 : 11;
  if (!SinErrores(state, p, f, filasC)) return;
  for (auto _ : state) {
    Aplicar(f, operacion);
    benchmark::DoNotOptimize(f.Resultado.data());
  }
}

void ProductoAB(benchmark::State& state) { ComandoOnce(state, u"Producto(AB)", false); }
BENCHMARK(ProductoAB)->Unit(benchmark::kMillisecond);

void InversaA(benchmark::State& state) { ComandoOnce(state, u"Inversa(A)", true); }
BENCHMARK(InversaA)->Unit(benchmark::kMillisecond);

void DeterminanteA(benchmark::State& state) { ComandoOnce(state, u"Determinante(A)", true); }
BENCHMARK(DeterminanteA)->Unit(benchmark::kMillisecond);

// One cell of a full 11 x 11 table of expression cells typed anew: the table
// takes the text and keeps its value, evaluating that cell only. The two
// texts alternate so that every round is a real change.
void EdicionDeCelda(benchmark::State& state) {
  TablaCeldas A{u"A", 12, 12};
  for (int r = 1; r <= 11; ++r) {
    for (int c = 1; c <= 11; ++c) A.SetCells(c, r, Expresion(r, c));
  }
  const Texto textos[2] = {Expresion(6, 7), Expresion(7, 6)};
  size_t i = 0;
  for (auto _ : state) {
    A.UsuarioEdita(6, 6, textos[i++ % 2]);
    benchmark::DoNotOptimize(A.Valor(6, 6).valor);
  }
}
BENCHMARK(EdicionDeCelda)->Unit(benchmark::kMicrosecond);

// The same edit as the window sees it: an in-place edit of A, with the step
// the history records for it and the rule that may blank C.
void EdicionDeCeldaEnVentana(benchmark::State& state) {
  PlataformaFalsa p;
  TMatricialForm f{p};
  PonerTabla(f, f.A, f.AFilas, f.AColumnas, 11, 11, Expresion);
  PonerTabla(f, f.B, f.BFilas, f.BColumnas, 11, 11, Expresion);
  Aplicar(f, u"Producto(AB)");
  f.ComboBox3.SetText(u"Inversa(B)");  // an edit of A leaves C as it is
  const Texto textos[2] = {Expresion(6, 7), Expresion(7, 6)};
  size_t i = 0;
  for (auto _ : state) {
    f.A.UsuarioEdita(6, 6, textos[i++ % 2]);
    benchmark::DoNotOptimize(f.A.Valor(6, 6).valor);
  }
}
BENCHMARK(EdicionDeCeldaEnVentana)->Unit(benchmark::kMicrosecond);

// The characteristic polynomial of A into C, as its menu command does it.
template <class Ventana>
void PolinomioCaracteristico(Ventana& f, benchmark::State& state) {
  if constexpr (requires { f.PolinomioCaracteristicodeA1Click(); }) {
    state.SetLabel("ventana");
    f.PolinomioCaracteristicodeA1Click();
  } else {
    state.SetLabel("nucleo");
    f.ValidarTabla(f.A);
    if (f.ErrorD) return;
    const int32_t n = f.A.RowCount() - 1;
    f.CopiarAMatriz(f.A, f.D);
    CaracteristicoDesde6(f.D, f.Resultado, n);
    f.LimpiarTabla(f.C);
    f.C.SetRowCount(n + 2);
    f.C.SetColCount(2);
    f.MostrarResultado();
    f.CFilas.SetText(Numero(n + 1));
    f.CColumnas.SetText(u"1");
    f.RotularTabla(f.C);
  }
}

void PolinomioCaracteristico10(benchmark::State& state) {
  PlataformaFalsa p;
  TMatricialForm f{p};
  PonerTabla(f, f.A, f.AFilas, f.AColumnas, 10, 10, Expresion);
  PolinomioCaracteristico(f, state);
  if (!SinErrores(state, p, f, 11)) return;
  for (auto _ : state) {
    PolinomioCaracteristico(f, state);
    benchmark::DoNotOptimize(f.Resultado.data());
  }
}
BENCHMARK(PolinomioCaracteristico10)->Unit(benchmark::kMillisecond);

// The roots of the polynomial in A's column into C, as its menu command does.
template <class Ventana>
void RaicesDeA(Ventana& f, benchmark::State& state) {
  if constexpr (requires { f.RaicesdePolinomioA1Click(); }) {
    state.SetLabel("ventana");
    f.RaicesdePolinomioA1Click();
  } else {
    state.SetLabel("nucleo");
    f.ValidarTabla(f.A);
    if (f.ErrorD) return;
    int32_t filas = 0;
    int32_t columnas = 0;
    f.CopyTablaAMatriz(f.Resultado, f.A, filas, columnas);
    const int32_t grado = filas - 1;
    const int32_t codigo = RaicesPolinomio(f.Resultado, grado);
    f.LimpiarTabla(f.C);
    if (codigo != RaicesEncontradas) {
      state.SkipWithError("RaicesPolinomio fallo");
      return;
    }
    f.CopyMatrizATabla(f.C, f.Resultado, grado, 2);
    f.CFilas.SetText(Numero(grado));
    f.C.SetColCount(3);
    f.CColumnas.SetText(u"2");
    f.RotularTabla(f.C);
    f.C.SetCells(1, 0, u"Real");
    f.C.SetCells(2, 0, u"Imag");
    f.CopiarAMatriz(f.C, f.Resultado);
  }
}

// Coefficients 1, 2, ..., n+1 (highest power first), written as expressions.
Texto Coeficiente(int r) { return u"(" + Numero(r) + u"*2)/2"; }

// Degree 10, the largest a column of the main tables holds (11 rows).
void Raices10(benchmark::State& state) {
  PlataformaFalsa p;
  TMatricialForm f{p};
  PonerTabla(f, f.A, f.AFilas, f.AColumnas, 11, 1, [](int r, int) { return Coeficiente(r); });
  RaicesDeA(f, state);
  if (!SinErrores(state, p, f, 10)) return;
  for (auto _ : state) {
    RaicesDeA(f, state);
    benchmark::DoNotOptimize(f.Resultado.data());
  }
}
BENCHMARK(Raices10)->Unit(benchmark::kMillisecond);

// Degree 20, the root finder's limit: no table of the main window holds 21
// coefficients, so this runs the command's steps on a column of texts: each
// coefficient evaluated, the roots found, and the 40 number texts formed.
void Raices20(benchmark::State& state) {
  PlataformaFalsa p;
  TMatricialForm f{p};
  std::vector<Texto> textos;
  for (int r = 1; r <= 21; ++r) textos.push_back(Coeficiente(r));
  std::vector<Texto> salida(40);
  const auto correr = [&]() {
    TMatrices P(textos.size(), std::vector<Extended>(1));
    for (size_t k = 0; k < textos.size(); ++k) {
      bool error = false;
      uint8_t codigo = 0;
      P[k][0] = EvaluarExpresion(textos[k], error, codigo);
      if (error) return false;
    }
    if (RaicesPolinomio(P, 20) != RaicesEncontradas) return false;
    for (size_t k = 0; k < 20; ++k) {
      salida[2 * k] = f.NumeroTexto(P[k][0]);
      salida[2 * k + 1] = f.NumeroTexto(P[k][1]);
    }
    return true;
  };
  if (!correr()) {
    state.SkipWithError("las raices de grado 20 no se encontraron");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(correr());
    benchmark::DoNotOptimize(salida.data());
  }
}
BENCHMARK(Raices20)->Unit(benchmark::kMillisecond);

// «Escalonada Reducida» of 10 equations over 20 columns, the first 10 of
// each row given by coeficiente and an identity block beside them, timed
// alone: each run writes the cells again first, as the reduction wrote
// number texts over them. A box, or a reduction that is not exact when
// «Fracciones» asked for one, stops the benchmark with its reason.
void MedirReduccion10x20(benchmark::State& state, Texto (*coeficiente)(int, int), bool fracciones) {
  PlataformaFalsa p;
  VentanasSistemas v{p};
  TSistemaForm& s = v.Sistema;
  s.MFilas.SetText(u"10");
  s.MVariables.SetText(u"10");
  s.MColumnas.SetText(u"20");
  s.MFilasExit();
  s.Fracciones.SetChecked(fracciones);
  const auto poner = [&s, coeficiente] {
    for (int r = 1; r <= 10; ++r) {
      for (int c = 1; c <= 20; ++c) {
        const Texto texto = c <= 10 ? coeficiente(r, c) : Texto(c - 10 == r ? u"1" : u"0");
        s.StringGrid1.SetCells(c, r, texto);
      }
    }
  };
  poner();
  s.EscalonReducidaClick();
  if (!p.Errores().empty()) {
    state.SkipWithError(("caja: " + AUtf8(p.Errores().front())).c_str());
    return;
  }
  if (fracciones && s.ReduccionExactaActual() == nullptr) {
    state.SkipWithError("the reduction was not exact");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    poner();
    state.ResumeTiming();
    s.EscalonReducidaClick();
    benchmark::DoNotOptimize(s.A.data());
  }
}

// Reduced row echelon form of 10 equations over 20 columns: 10 variables and
// an identity block beside them, which is how the systems window inverts.
void ReduccionSistema10x20(benchmark::State& state) {
  MedirReduccion10x20(state, &ExpresionDominante, false);
}
BENCHMARK(ReduccionSistema10x20)->Unit(benchmark::kMillisecond);

// The same reduction as a value, without the window: the held values read
// from the cells, ReducirSistema (steps and reading included). What the
// command costs above this is writing and re-reading the result's texts.
void ReducirSistema10x20(benchmark::State& state) {
  TMatrices valores;
  Redimensionar(valores, 10, 20);
  for (int r = 1; r <= 10; ++r) {
    for (int c = 1; c <= 20; ++c) {
      const Texto texto = c <= 10 ? ExpresionDominante(r, c) : Texto(c - 10 == r ? u"1" : u"0");
      bool error = false;
      uint8_t codigo = 0;
      valores[r - 1][c - 1] = EvaluarExpresion(texto, error, codigo);
    }
  }
  for (auto _ : state) {
    ResultadoSistema r = ReducirSistema(valores, {10, 20, 10}, true, -1);
    benchmark::DoNotOptimize(r.valores.data());
  }
}
BENCHMARK(ReducirSistema10x20)->Unit(benchmark::kMillisecond);

// A rational cell with 16 decimals, different in every cell; the diagonal
// dominates.
Texto Decimal16(int r, int c) {
  std::string cifras = std::to_string(1000000007ULL * static_cast<uint64_t>(r * 37 + c * 101));
  cifras = (cifras + "1234567890123456").substr(0, 16);
  return DesdeAscii((r == c ? "30." : "0.") + cifras);
}

// The exact reduction of 10 equations over 20 columns of 16-decimal cells
// (an identity block beside them) through «Escalonada Reducida» with
// «Fracciones» on: the classification of every cell, the exact elimination
// with its steps and reading, and the display texts written back. Target
// <= 2 ms. With range(0) = 0 the same table with «Fracciones» off: the 80-bit
// reduction and the exact one it is compared with.
void ReduccionExactaSistema10x20(benchmark::State& state) {
  MedirReduccion10x20(state, &Decimal16, state.range(0) != 0);
}
BENCHMARK(ReduccionExactaSistema10x20)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The exact command of a menu entry with «Fracciones» on, on full tables of
// 16-decimal cells (every cell a different rational with a denominator of
// 10^16): the 80-bit road that checks the operands, then the exact result and
// its display texts. Target: <= 2 ms each. The characteristic polynomial
// stops at order 10 in the window; roots and fits read a column or two; the
// eigenvalues give one row per distinct value.
Texto Decimal16(int r, int c, bool dominante) {
  const int64_t base = 1234567890123456 + 7919LL * r + 104729LL * c;
  Texto t = u"0." + EnteroATexto(base);
  if (dominante && r == c) t = u"3" + t.substr(1);
  if ((r + c) % 3 == 0) t = u"-" + t;
  return t;
}

void ExactoDeMenu(benchmark::State& state, const char16_t* operacion, int filasA, int columnasA,
                  int filasC) {
  PlataformaFalsa p;
  TMatricialForm f{p};
  f.Fracciones.SetChecked(true);
  f.Exponente.SetValue(5);
  f.btnNumt.SetText(u"0.3333333333333333");
  // Points of a fit have x apart: r + 0.123...
  PonerTabla(f, f.A, f.AFilas, f.AColumnas, filasA, columnasA, [columnasA](int r, int c) {
    const Texto t = Decimal16(r, c, true);
    return columnasA == 2 && c == 1 ? EnteroATexto(r) + Texto(t.substr(t.find(u'.'))) : t;
  });
  PonerTabla(f, f.B, f.BFilas, f.BColumnas, 11, 11,
             [](int r, int c) { return Decimal16(c, r, false); });
  Aplicar(f, operacion);
  if (!SinErrores(state, p, f, filasC < 0 ? f.C.RowCount() - 1 : filasC)) return;
  if (f.NotaUltimaOrden().tipo != NotaDeCalculo::Tipo::Exacta) {
    state.SkipWithError("no se calculo exacto");
    return;
  }
  for (auto _ : state) {
    Aplicar(f, operacion);
    benchmark::DoNotOptimize(f.Resultado.data());
  }
}
BENCHMARK_CAPTURE(ExactoDeMenu, Suma, u"Suma(A+B)", 11, 11, 11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Resta, u"Resta(A-B)", 11, 11, 11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Multiplo, u"MultiploEscalar(tA)", 11, 11, 11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Producto, u"Producto(AB)", 11, 11, 11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Potencia5, u"Potencia(A^k)", 11, 11, 11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Determinante, u"Determinante(A)", 11, 11, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Inversa, u"Inversa(A)", 11, 11, 11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Traza, u"Traza(A)", 11, 11, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Rango, u"Rango(A)", 11, 11, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Caracteristico10, u"Polinomio Caracter\u00EDstico de A", 10, 10, 11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, ValoresPropios, u"ValoresPropios(A)", 11, 11, -1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Raices10, u"Raices de Polinomio A", 11, 1, 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Ajuste, u"Ajuste Polinomial de A", 11, 2, 11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactoDeMenu, Minimos, u"M\u00EDnimos cuadrados de A", 11, 2, 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaru
