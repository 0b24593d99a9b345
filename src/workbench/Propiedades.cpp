// Properties of one matrix: its trace, its rank, its eigenvalues and its
// eigenvectors, each written into C through MostrarValoresEnC, so that C
// shows them with the current decimals and Resultado keeps them whole.

#include <cmath>

#include "controls/Entero.h"
#include "kernels/Escalonar.h"
#include "workbench/Composicion.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

const Texto kCuadradaP = u"La matriz debe ser cuadrada";
const Texto kVectoresImprecisos =
    u"Los vectores propios no se han podido calcular con precisi\u00F3n";
const Texto kSinConvergencia = u"Los valores propios no se han podido calcular";

// The number of rows that keep a non-zero entry once M is in row echelon
// form, with the systems window's elimination and its 1e-6 rule.
bool RangoDe(TMatrices M, int32_t filas, int32_t columnas, int32_t& rango) {
  if (Escalonar(M, filas, columnas, columnas).Desbordamiento) return false;
  rango = 0;
  for (int32_t i = 0; i < filas; ++i) {
    const auto& fila = M[static_cast<size_t>(i)];
    for (int32_t j = 0; j < columnas; ++j) {
      if (fila[static_cast<size_t>(j)] != 0.0L) {
        ++rango;
        break;
      }
    }
  }
  return true;
}

}  // namespace

// The square table named by the operands, validated (C blanked), with its
// values in M; nullptr after a box.
TablaCeldas* TMatricialForm::CuadradaConValores(const Operandos& o, TMatrices& M) {
  TablaCeldas& T = o.x.T;
  if (T.RowCount() != T.ColCount()) {
    Plat().MostrarError(kCuadradaP);
    return nullptr;
  }
  if (!PrepararOperandos({&T})) return nullptr;
  CopiarAMatriz(T, M);
  return &T;
}

void TMatricialForm::MostrarValoresEnC(TMatrices valores) {
  const auto filas = static_cast<int32_t>(valores.size());
  const auto columnas = filas == 0 ? 0 : static_cast<int32_t>(valores[0].size());
  Resultado = std::move(valores);
  LimpiarTabla(C);
  C.SetRowCount(filas + 1);
  C.SetColCount(columnas + 1);
  MostrarResultado();
  CFilas.SetText(EnteroATexto(filas));
  CColumnas.SetText(EnteroATexto(columnas));
  RotularTabla(C);
  GuardarResultadoC({u"C", Resultado, {}, {}});
}

// "Traza(A)": C = a11 + a22 + ... + ann as a 1 x 1 result.
//   [[1, 2], [3, 4]] -> 5
void TMatricialForm::Traza(const Operandos& o) {
  TMatrices M;
  if (CuadradaConValores(o, M) == nullptr) return;
  Extended s = 0.0L;
  for (size_t i = 0; i < M.size(); ++i) {
    if (!SumarTermino(s, M[i][i])) {
      ExcedeRango();
      return;
    }
  }
  MostrarValoresEnC({{s}});
}

// "Rango(A)": C = the rank of A, of any shape, as a 1 x 1 result.
//   [[1, 2, 3], [2, 4, 6]] -> 1
void TMatricialForm::Rango(const Operandos& o) {
  if (!PrepararOperandos({&o.x.T})) return;
  TMatrices M;
  int32_t filas = 0;
  int32_t columnas = 0;
  CopyTablaAMatriz(M, o.x.T, filas, columnas);
  int32_t rango = 0;
  if (!RangoDe(std::move(M), filas, columnas, rango)) {
    ExcedeRango();
    return;
  }
  MostrarValoresEnC({{static_cast<Extended>(rango)}});
}

// The box of a kernel's failure; false when there was one.
bool TMatricialForm::PropiosCalculados(EstadoPropios estado) {
  switch (estado) {
    case EstadoPropios::Bien:
      return true;
    case EstadoPropios::Desbordamiento:
      ExcedeRango();
      return false;
    case EstadoPropios::NoConverge:
      Plat().MostrarError(kSinConvergencia);
      return false;
    case EstadoPropios::Impreciso:
      Plat().MostrarError(kVectoresImprecisos);
      return false;
  }
  return false;
}

// "ValoresPropios(A)": one row per distinct eigenvalue, real part,
// imaginary part and multiplicity, sorted by real part, then imaginary
// part, descending.
//   [[2, 1], [0, 2]] -> 2, 0, 2
//   [[0, -1], [1, 0]] -> 0, 1, 1 and 0, -1, 1
void TMatricialForm::ValoresPropios(const Operandos& o) {
  TMatrices M;
  if (CuadradaConValores(o, M) == nullptr) return;
  std::vector<ValorPropio> valores;
  const auto n = static_cast<int32_t>(M.size());
  const EstadoPropios estado = ValoresPropiosDe(M, n, valores);
  if (estado == EstadoPropios::NoConverge) {
    RechazarOExacto(o, &ValoresPropiosExactosDe, kSinConvergencia, {u"Real", u"Imag", u"Mult"});
    return;
  }
  if (!PropiosCalculados(estado)) return;
  TMatrices filas;
  for (const ValorPropio& v : valores) {
    filas.push_back({v.valor.real(), v.valor.imag(), static_cast<Extended>(v.multiplicidad)});
  }
  MostrarValoresEnC(std::move(filas));
  C.SetCells(1, 0, u"Real");
  C.SetCells(2, 0, u"Imag");
  C.SetCells(3, 0, u"Mult");
}

// The text that names an eigenvalue below C.
Texto TMatricialForm::TextoDeValorPropio(Extended re, Extended im) const {
  if (im == 0.0L) return NumeroTexto(re);
  // "i", not "1i".
  const Texto modulo = NumeroTexto(std::fabs(im));
  const Texto parte = (modulo == u"1" ? Texto() : modulo) + u"i";
  if (re == 0.0L) return (im < 0.0L ? u"-" : u"") + parte;
  return NumeroTexto(re) + (im < 0.0L ? u" - " : u" + ") + parte;
}

// "VectoresPropios(A)": one column per eigenvector (two, real part and
// imaginary part, for a complex one), those of real eigenvalues first. The
// column headers say which vector each column is ("v1", or "Re v2" and
// "Im v2"), and the label below C names each vector's eigenvalue.
//   [[2, 0], [0, 3]] -> columns v1 = (0, 1) for 3 and v2 = (1, 0) for 2
void TMatricialForm::VectoresPropios(const Operandos& o) {
  TMatrices M;
  if (CuadradaConValores(o, M) == nullptr) return;
  std::vector<VectorPropio> vectores;
  const auto n = static_cast<int32_t>(M.size());
  if (!PropiosCalculados(VectoresPropiosDe(M, n, vectores))) return;
  TMatrices columnas(static_cast<size_t>(n));
  Texto rotulo;
  std::vector<Texto> cabeceras;
  int64_t numero = 0;
  for (const VectorPropio& p : vectores) {
    const bool complejo = p.valor.imag() != 0.0L;
    for (size_t i = 0; i < p.v.size(); ++i) {
      columnas[i].push_back(p.v[i].real());
      if (complejo) columnas[i].push_back(p.v[i].imag());
    }
    const Texto v = u"v" + EnteroATexto(++numero);
    if (!rotulo.empty()) rotulo += u"; ";
    rotulo += v + u": \u03BB = " + TextoDeValorPropio(p.valor.real(), p.valor.imag());
    if (complejo) {
      cabeceras.push_back(u" Re " + v);
      cabeceras.push_back(u" Im " + v);
    } else {
      cabeceras.push_back(u" " + v);
    }
  }
  MostrarValoresEnC(std::move(columnas));
  for (size_t j = 0; j < cabeceras.size() && static_cast<int32_t>(j) + 1 < C.ColCount(); ++j) {
    C.SetCells(static_cast<int32_t>(j) + 1, 0, cabeceras[j]);
  }
  RotuloC.SetText(rotulo);
}

}  // namespace tessaru
