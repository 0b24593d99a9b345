// Properties of one matrix: its trace, its rank, its eigenvalues and its
// eigenvectors. The functions compute on the values (workbench/Propiedades.h);
// the window checks the operand, then C shows the result with the current
// decimals while Resultado keeps it whole.

#include "workbench/Propiedades.h"

#include <cmath>

#include "controls/Entero.h"
#include "kernels/Escalonar.h"
#include "kernels/Propios.h"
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

// A result C keeps at full precision.
Calculado Completo(TMatrices valores, std::vector<Texto> columnas = {}, Texto rotulo = {}) {
  Calculado c = Calculado::De(std::move(valores), std::move(rotulo));
  c.resultado->precisionCompleta = true;
  c.resultado->matrices.front().columnas = std::move(columnas);
  return c;
}

// The failure of an eigen kernel, or nullopt when it computed.
std::optional<Calculado> FalloDePropios(EstadoPropios estado) {
  switch (estado) {
    case EstadoPropios::Bien:
      return std::nullopt;
    case EstadoPropios::Desbordamiento:
      return Calculado::Desbordamiento();
    case EstadoPropios::NoConverge:
      return Calculado::Rechazo(kSinConvergencia);
    case EstadoPropios::Impreciso:
      return Calculado::Fallo(kVectoresImprecisos);
  }
  return Calculado::Fallo(kSinConvergencia);
}

}  // namespace

Calculado CalcularTraza(const Entradas& e) {
  Extended s = 0.0L;
  for (size_t i = 0; i < e.x.size(); ++i) {
    if (!SumarTermino(s, e.x[i][i])) return Calculado::Desbordamiento();
  }
  return Completo({{s}});
}

Calculado CalcularRango(const Entradas& e) {
  const auto filas = static_cast<int32_t>(e.x.size());
  const auto columnas = static_cast<int32_t>(e.x.empty() ? 0 : e.x.front().size());
  int32_t rango = 0;
  if (!RangoDe(e.x, filas, columnas, rango)) return Calculado::Desbordamiento();
  return Completo({{static_cast<Extended>(rango)}});
}

Calculado CalcularValoresPropios(const Entradas& e) {
  std::vector<ValorPropio> valores;
  TMatrices M = e.x;
  if (auto fallo = FalloDePropios(ValoresPropiosDe(M, static_cast<int32_t>(M.size()), valores))) {
    return std::move(*fallo);
  }
  TMatrices filas;
  for (const ValorPropio& v : valores) {
    filas.push_back({v.valor.real(), v.valor.imag(), static_cast<Extended>(v.multiplicidad)});
  }
  return Completo(std::move(filas), {u"Real", u"Imag", u"Mult"});
}

Texto TextoDeValorPropio(Extended re, Extended im, const FormaNumero& f) {
  if (im == 0.0L) return TextoDeCelda(re, f);
  // "i", not "1i".
  const Texto modulo = TextoDeCelda(std::fabs(im), f);
  const Texto parte = (modulo == u"1" ? Texto() : modulo) + u"i";
  if (re == 0.0L) return (im < 0.0L ? u"-" : u"") + parte;
  return TextoDeCelda(re, f) + (im < 0.0L ? u" - " : u" + ") + parte;
}

// Those of real eigenvalues first.
Calculado CalcularVectoresPropios(const Entradas& e) {
  std::vector<VectorPropio> vectores;
  TMatrices M = e.x;
  const auto n = static_cast<int32_t>(M.size());
  if (auto fallo = FalloDePropios(VectoresPropiosDe(M, n, vectores))) return std::move(*fallo);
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
    rotulo += v + u": \u03BB = " + TextoDeValorPropio(p.valor.real(), p.valor.imag(), e.forma);
    if (complejo) {
      cabeceras.push_back(u" Re " + v);
      cabeceras.push_back(u" Im " + v);
    } else {
      cabeceras.push_back(u" " + v);
    }
  }
  return Completo(std::move(columnas), std::move(cabeceras), std::move(rotulo));
}

// --- In the window ---

// The square table named by the operands, validated (C blanked); false after a box.
bool TMatricialForm::CuadradaValida(const Operandos& o) {
  TablaCeldas& T = o.x.T;
  if (T.RowCount() != T.ColCount()) {
    Plat().MostrarError(kCuadradaP);
    return false;
  }
  return PrepararOperandos({&T});
}

// A refusal is left to the exact road (which may answer in C); any other
// outcome is shown.
bool TMatricialForm::PresentarORechazar(const Operandos& o, Calculado calculado,
                                        std::vector<Texto> columnas) {
  if (!calculado.resultado && calculado.rechazo && o.operacion != nullptr) {
    RechazarOExacto(o, CalculoExactoDe(*o.operacion), calculado.fallo, std::move(columnas));
    return false;
  }
  return Presentar(std::move(calculado));
}

// "Traza(A)": C = a11 + a22 + ... + ann as a 1 x 1 result.
void TMatricialForm::Traza(const Operandos& o) {
  if (CuadradaValida(o)) Presentar(CalcularCon(o));
}

// "Rango(A)": C = the rank of A, of any shape, as a 1 x 1 result.
void TMatricialForm::Rango(const Operandos& o) {
  if (PrepararOperandos({&o.x.T})) Presentar(CalcularCon(o));
}

// "ValoresPropios(A)": [[2, 1], [0, 2]] -> 2, 0, 2; [[0, -1], [1, 0]] -> 0, 1, 1 and 0, -1, 1.
void TMatricialForm::ValoresPropios(const Operandos& o) {
  if (CuadradaValida(o)) PresentarORechazar(o, CalcularCon(o), {u"Real", u"Imag", u"Mult"});
}

// "VectoresPropios(A)": [[2, 0], [0, 3]] -> columns v1 = (0, 1) for 3 and
// v2 = (1, 0) for 2; the label below C names each vector's eigenvalue.
void TMatricialForm::VectoresPropios(const Operandos& o) {
  if (!CuadradaValida(o)) return;
  Calculado calculado = CalcularCon(o);
  const Texto rotulo = calculado.resultado ? calculado.resultado->rotulo : Texto();
  if (Presentar(std::move(calculado))) RotuloC.SetText(rotulo);
}

}  // namespace tessaru
