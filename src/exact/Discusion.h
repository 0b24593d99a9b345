#pragma once
// The discussion of a system (or the rank of a matrix) by a parameter: how
// its classification and ranks change with the value of the parameter, and
// its solution in each case.
//
// 1. Fraction-free elimination over Q[a] (Bareiss): with the pivot p of the
//    row before, row i becomes (p_k·F_i − m·F_k)/p_(k−1), every division
//    exact, so each entry stays a polynomial (a minor of the matrix). The
//    pivot of a column is the first entry from the current row down that is
//    not the zero polynomial, as in the exact reduction, so the rows end in
//    the order that reduction leaves them. Each step is kept with the matrix
//    after it.
// 2. The critical values: the real roots of the last pivot (an r x r minor
//    that is not 0 exactly where the rank is r) and, when the system is
//    generically incompatible, of the gcd of the right-hand sides left under
//    the pivots. A root is kept when the system read at it differs from the
//    generic reading: other ranks, or other free unknowns (the generic
//    solution does not hold there). Rational roots are exact; the roots of a
//    quadratic factor are surds (raiz(2)); a factor of degree 3 or more with
//    a real root is one case of its own, "Si a^3-a-1 = 0:", whose values are
//    polynomials in the parameter reduced by that factor.
// 3. Each case is read exactly: a rational value by ResolverExacto on the
//    substituted system; an irrational one by the reduction over Q(a)/(f),
//    f its irreducible factor (exact: every element is 0 or invertible),
//    each value then written at the root.
// A polynomial deciding the ranks of degree above kGradoMaximoDiscusion
// throws ErrorDiscusion before any case is read.
// Generic solutions are rational functions, numerator and denominator
// expanded and without common factors: "1/(a+2)", "(a-1)/(a+2) - x3".

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "exact/Parametro.h"
#include "exact/PolinomioRacional.h"
#include "exact/Racional.h"
#include "kernels/LecturaSistema.h"
#include "numeric/Texto.h"

namespace tessaru {

// The degree of the polynomial that decides the ranks (the last pivot) is at
// most this: beyond it the exact cases take seconds (a dense 10 x 10 with
// entries of degree 4 reaches 40 in about 2 s); a larger one is refused.
inline constexpr int64_t kGradoMaximoDiscusion = 40;

// A discussion refused for its size, with the text the window shows.
struct ErrorDiscusion : std::runtime_error {
  explicit ErrorDiscusion(Texto mensaje)
      : std::runtime_error("discusion demasiado grande"), Mensaje(std::move(mensaje)) {}
  Texto Mensaje;
};

enum class TipoPasoParametrico : uint8_t { Intercambio, Combinacion };

// Combinacion: F(Fila) <- (Multiplicador·F(Fila) + Factor·F(Otra)) / Divisor.
struct TPasoParametrico {
  TipoPasoParametrico Tipo = TipoPasoParametrico::Intercambio;
  int32_t Fila = 0;  // from 0
  int32_t Otra = 0;
  PolinomioRacional Multiplicador;
  PolinomioRacional Factor;
  PolinomioRacional Divisor;
  MatrizPolinomios Matriz;  // after the step
};

// A rational function of the parameter in lowest terms, the denominator's
// leading coefficient positive.
struct TFraccionParametrica {
  PolinomioRacional Numerador;
  PolinomioRacional Denominador;
  // Nothing at a pole.
  std::optional<Racional> Evaluar(const Racional& x) const;
};

struct TVariableParametrica {
  bool Libre = false;
  TFraccionParametrica Constante;
  std::vector<std::pair<int32_t, TFraccionParametrica>> Terminos;  // (free unknown, coefficient)
};

struct TCasoDiscusion {
  Texto Cabecera;  // "Si a ≠ 1 y a ≠ -2:", "Si a = 1:", "Para todo a:"
  TipoSistema Tipo = TipoSistema::SinColumnaB;
  int32_t Rango = 0;
  int32_t RangoAumentada = 0;
  std::vector<Texto> Lineas;  // the reading, as the reduced system's plain reading writes it
};

struct TValorCritico {
  Texto Valor;            // "1", "-1/2", "raiz(2)", or the factor "a^3-a-1"
  bool EsFactor = false;  // the roots of a factor of degree 3 or more
};

struct TDiscusion {
  char16_t Letra = u'a';
  int32_t Variables = 0;
  bool ConColumnaB = false;
  MatrizPolinomios Inicial;
  std::vector<TPasoParametrico> Pasos;
  std::vector<PolinomioRacional> Pivotes;         // one per pivot, in order
  std::optional<PolinomioRacional> Determinante;  // square coefficient block
  std::vector<TValorCritico> Criticos;            // in the order of the cases
  std::vector<TValorCritico> Condicion;           // as the generic case names them
  std::vector<TCasoDiscusion> Casos;              // the generic case first
  std::vector<TVariableParametrica> Generica;     // generic solution, when compatible
};

// M: filas x columnas, the first `variables` columns the coefficients, column
// `variables` (when there is one) the right-hand side; further columns are
// not read.
TDiscusion DiscutirSistema(const MatrizPolinomios& M, int32_t variables, char16_t letra);
// The rank of A by the parameter (and its determinant when square).
TDiscusion DiscutirMatriz(const MatrizPolinomios& A, char16_t letra);

// The command line's text: one block per case, a line "--" between blocks.
std::vector<Texto> LineasDiscusion(const TDiscusion& d);
// For a matrix: "det = P" (factored) and "--" first when it is square, then
// one block per case with its line "rango R".
std::vector<Texto> LineasDiscusionMatriz(const TDiscusion& d);
// "Invertible si a ≠ 1 y a ≠ -2", "Invertible para todo a",
// "No es invertible para ningún valor de a" (also when not square).
Texto TextoInvertible(const TDiscusion& d);
// A step, plain: "F2 <- (a)*F2 + (-1)*F1", "F3 <- ((a-1)*F3 + (2)*F2)/(a)".
Texto PasoParametricoPlano(const TPasoParametrico& paso, char16_t letra);
// A rational function in the evaluator's syntax: "1/(a+2)", "-(a-1)/(a+2)".
Texto TextoFraccionParametrica(const TFraccionParametrica& f, char16_t letra);

}  // namespace tessaru
