#pragma once
// The main window's commands in exact arithmetic: the exact result of a
// command from the exact values its cells hold (controls/ValorCelda.h).
//
// With «Fracciones» on and every cell a command reads rational, the window
// shows the exact result (ModoDeCalculo::Exacto); with it off, the exact
// result is computed beside the 80-bit one and compared with it, so that an
// 80-bit result that a rounding or a threshold made wrong is not presented
// as sure. One free function per command, tested without a window.
//
//   DeterminanteExactoDe({H7})   // 1/2067909047925770649600000, a 1 x 1 result
//   InversaExactaDe({1e8 I3})    // 1/100000000 I3; nothing for a singular matrix

#include <cstdint>
#include <optional>
#include <vector>

#include "exact/MatrizRacional.h"
#include "exact/Racional.h"
#include "workbench/Registro.h"
#include "workbench/ResultadoOrden.h"

namespace tessaru {

struct EntradasExactas {
  MatrizRacional x;
  MatrizRacional y;  // the second table, for commands of two tables
  Racional t;        // the number t, for the scalar multiple
  int32_t k = 0;     // the exponent
};

// Nothing when the command has no exact result for these inputs (a
// singular inverse, a polynomial whose degree is not that of its table).
using CalculadoraExacta = std::optional<MatrizDeResultado> (*)(const EntradasExactas&);

std::optional<MatrizDeResultado> SumaExactaDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> RestaExactaDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> MultiploExactoDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> ProductoExactoDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> EscalarExactoDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> VectorialExactoDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> DeterminanteExactoDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> InversaExactaDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> PotenciaExactaDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> TrazaExactaDe(const EntradasExactas& e);
std::optional<MatrizDeResultado> RangoExactoDe(const EntradasExactas& e);
// Real, imaginary part and multiplicity of each distinct eigenvalue, by
// real part, then imaginary part, descending (as the 80-bit command).
std::optional<MatrizDeResultado> ValoresPropiosExactosDe(const EntradasExactas& e);
// A basis of eigenvectors of each eigenvalue, one column per vector (two,
// real and imaginary part, for a complex one), the eigenvalues by real part
// descending; each vector scaled so that its entry of largest magnitude is
// 1. Rational eigenvalues, real surds ((5+raiz(5))/2, whose vectors have
// surd entries) and complex ones of a quadratic factor; nothing when an
// eigenvalue is of a factor of degree 3 or more.
struct VectoresExactos {
  MatrizDeResultado columnas;
  std::vector<Escalar> valores;  // the eigenvalue of each column
};
std::optional<VectoresExactos> VectoresPropiosDe(const MatrizRacional& A);
std::optional<MatrizDeResultado> VectoresPropiosExactosDe(const EntradasExactas& e);
// det(A - λI), highest power first, one column.
std::optional<MatrizDeResultado> CaracteristicoExactoDe(const EntradasExactas& e);
// The roots of the polynomial of x's column (highest power first), each as
// often as its multiplicity: real part, imaginary part.
std::optional<MatrizDeResultado> RaicesExactasDe(const EntradasExactas& e);
// The fit through x's points (x, y a row): its coefficients, highest first.
std::optional<MatrizDeResultado> AjusteExactoDe(const EntradasExactas& e);
// The least-squares line of x's points: slope, then intercept.
std::optional<MatrizDeResultado> RectaExactaDe(const EntradasExactas& e);

// The exact function of a registry row, or null for a command that has none
// (it copies texts, or writes no C). A row that runs a shared command with a
// function of its own (DeCuadrada) is matched by that function.
CalculadoraExacta CalculoExactoDe(const Operacion& op);

// The exact values of T's extent, or nothing with the first cell (by rows)
// that is not rational named as the boxes name it ("A[1,2]") in noRacional.
std::optional<MatrizRacional> ValoresExactosDe(const TablaCeldas& T, char16_t nombre,
                                               Texto& noRacional);

// A matrix of rationals as a result.
MatrizDeResultado ResultadoDe(const MatrizRacional& M);
// Whether every value of the result is rational.
bool TodoRacional(const MatrizDeResultado& M);

}  // namespace tessaru
