#pragma once
// The methods of the course as commands of the main window: LU, Cholesky,
// LDLᵀ, QR, diagonalisation, Jordan, cofactors, the bases of the null,
// column and row spaces, and the SVD. Each gives several named matrices
// (P, L, U) that C shows one at a time, and its steps as data.
//
// One row of kMetodos per method: the exact kernel (exact/), the 80-bit one
// (kernels/), whether the table must be square. Under exact arithmetic with
// rational cells the exact kernel runs; otherwise the 80-bit one. Jordan has
// no trustworthy 80-bit form of a defective matrix: with rational cells it is
// always exact, otherwise only a diagonalisable matrix gets J = D.
//
//   ResultadoDeMetodo(LUExacta(A)) // "P", "L", "U" with exact values
//   MetodoDe(&CalcularLU)->decimal(M, 3, 3)

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "exact/Metodo.h"
#include "kernels/DescomposicionesDecimales.h"
#include "workbench/ResultadoOrden.h"

namespace tessaru {

struct MetodoDelCurso {
  std::u16string_view nombre;  // "LU", as the operation texts name it
  bool cuadrada;               // the table must be square ("La matriz debe ser cuadrada")
  TMetodoExacto (*exacta)(const MatrizRacional&);                 // null: no exact form
  TMetodoDecimal (*decimal)(const TMatrices&, int32_t, int32_t);  // rows, columns
  bool siempreExacta;  // rational cells compute exactly whatever the view
};

// The 80-bit results as the registry rows' functions, so that every row
// names its method (and a test can run one without a window):
//   "LU(A)": [[0, 1], [2, 3]] -> P [[0, 1], [1, 0]], L [[1, 0], [0, 1]], U [[2, 3], [0, 1]]
Calculado CalcularLU(const Entradas& e);
//   "Cholesky(A)": [[4, 2], [2, 5]] -> L [[2, 0], [1, 2]]
Calculado CalcularCholesky(const Entradas& e);
//   "LDL(A)": [[4, 2], [2, 5]] -> L [[1, 0], [1/2, 1]], D [[4, 0], [0, 4]]
Calculado CalcularLDL(const Entradas& e);
//   "QR(A)": [[3, 0], [4, 5]] -> Q [[3/5, -4/5], [4/5, 3/5]], R [[5, 4], [0, 3]]
Calculado CalcularQR(const Entradas& e);
//   "Diagonalizar(A)": [[2, 1], [0, 3]] -> P [[1, 1], [0, 1]], D [[2, 0], [0, 3]]
Calculado CalcularDiagonalizar(const Entradas& e);
//   "Jordan(A)": [[1, 1], [0, 1]] -> P [[1, 0], [0, 1]], J [[1, 1], [0, 1]]
Calculado CalcularJordan(const Entradas& e);
//   "Adjuntos(A)": [[1, 2], [3, 4]] -> Adj [[4, -3], [-2, 1]], AdjT [[4, -2], [-3, 1]]
Calculado CalcularAdjuntos(const Entradas& e);
//   "BaseNucleo(A)": [[1, 2], [2, 4]] -> N [[-2], [1]]
Calculado CalcularBaseNucleo(const Entradas& e);
//   "BaseColumnas(A)": [[1, 2], [2, 4]] -> B [[1], [2]]
Calculado CalcularBaseColumnas(const Entradas& e);
//   "BaseFilas(A)": [[1, 2], [2, 4]] -> B [[1, 2]]
Calculado CalcularBaseFilas(const Entradas& e);
//   "SVD(A)": [[3, 0], [0, 4]] -> U [[0, 1], [1, 0]], S [[4, 0], [0, 3]], V [[0, 1], [1, 0]]
Calculado CalcularSVD(const Entradas& e);

// The method of a registry row's function, or null.
const MetodoDelCurso* MetodoDe(Calculadora calcular);

// 80-bit bases read off the reduced form (kernels/Escalonar.h, whose 1e-6
// cut also decides the rank): N's columns, the pivot columns of A, the
// nonzero rows of the reduced form; the exact kernels' failures.
TMetodoDecimal BaseNucleoDecimal(const TMatrices& M, int32_t filas, int32_t columnas);
TMetodoDecimal BaseColumnasDecimal(const TMatrices& M, int32_t filas, int32_t columnas);
TMetodoDecimal BaseFilasDecimal(const TMatrices& M, int32_t filas, int32_t columnas);

// An 80-bit method's outcome as a command's: its matrices, or its failure
// (an overflow, or a value that is not finite, as every command reports one).
Calculado CalculadoDeMetodo(const TMetodoDecimal& metodo);

// The named matrices of a method as a command's result.
ResultadoOrden ResultadoDeMetodo(const TMetodoDecimal& metodo);
ResultadoOrden ResultadoDeMetodo(const TMetodoExacto& metodo);

// The method that computed the result in C, kept for its steps.
struct MetodoEnC {
  Texto operacion;  // "LU(A)"
  std::shared_ptr<const TMetodoExacto> exacto;
  std::shared_ptr<const TMetodoDecimal> decimal;
  std::vector<std::vector<Texto>> inicial;  // the texts of the table it read
  // "Determinante(A)": its rational table, whose steps are made when asked
  // for (the command itself records none).
  std::shared_ptr<const MatrizRacional> determinante;
  char16_t tabla = u'A';  // the table it read, which its steps name ("b21", "det B")
};

// How the steps of a determinant are made.
enum class PasosDeDeterminante : uint8_t {
  Desarrollo,   // along the row or column with most zeros
  Eliminacion,  // by elimination, with the sign of each exchange
};
// The determinant's method with its steps.
TMetodoExacto MetodoDeDeterminante(const MatrizRacional& A, PasosDeDeterminante como);

// The lines of its steps in a number form: "1. F2 <- F2 + (-2)*F1;  L21 = 2";
// a determinant's by expansion.
std::vector<Texto> LineasDePasos(const MetodoEnC& metodo, const FormaNumero& forma);

}  // namespace tessaru
