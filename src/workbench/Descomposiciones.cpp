// The methods of the course as commands (workbench/Descomposiciones.h): the
// table of methods, the 80-bit bases, and the results and steps as the
// window and the command line read them.

#include "workbench/Descomposiciones.h"

#include <cmath>
#include <utility>

#include "exact/Cofactores.h"
#include "exact/Descomposiciones.h"
#include "exact/Espectral.h"
#include "exact/Subespacios.h"
#include "kernels/CofactoresDecimales.h"
#include "kernels/Escalonar.h"

namespace tessaru {

namespace {

// The kernels of one square table take its order.
template <TMetodoDecimal (*kernel)(const TMatrices&, int32_t)>
TMetodoDecimal DeOrden(const TMatrices& M, int32_t filas, int32_t /*columnas*/) {
  // Only the row count is passed on, so the table must already be square; the rows of kMetodos
  // that use this wrapper have cuadrada set.
  return kernel(M, filas);
}

// Without an 80-bit Jordan form: J = D when the matrix is diagonalisable;
// a defective matrix needs the exact one.
TMetodoDecimal JordanDecimal(const TMatrices& M, int32_t filas, int32_t /*columnas*/) {
  TMetodoDecimal d = DiagonalizarDecimal(M, filas);
  if (!d.Bien()) {
    // The failure is recognised by its exact text, which must stay equal to the one
    // DiagonalizarDecimal gives. Other failures pass through unchanged.
    if (d.Fallo == u"La matriz no es diagonalizable") {
      d.Fallo =
          u"La forma de Jordan de una matriz no diagonalizable se calcula en aritm\u00E9tica "
          u"exacta: escriba celdas racionales";
    }
    return d;
  }
  // Only the result matrix is renamed; the recorded steps stay those of the diagonalisation.
  for (TMatrizNombradaDe<Extended>& m : d.Matrices) {
    if (m.Nombre == u"D") m.Nombre = u"J";
  }
  return d;
}

// The exact Jordan form needs rational eigenvalues; a diagonalisable matrix
// with surd eigenvalues still has its exact J = D.
TMetodoExacto JordanOExacta(const MatrizRacional& A) {
  // When both kernels fail, the Jordan failure is the one reported. [[0, 2], [1, 0]] has
  // eigenvalues ±√2, so the second attempt is what gives its J.
  TMetodoExacto j = JordanExacta(A);
  if (j.Bien() || !A.EsCuadrada()) return j;
  TMetodoExacto d = DiagonalizarExacta(A);
  if (!d.Bien()) return j;
  for (TMatrizNombradaExacta& m : d.Matrices) {
    if (m.Nombre == u"D") m.Nombre = u"J";
  }
  return d;
}

// The position of a row is its identity: the Calcular functions pass it as a number and MetodoDe
// pairs it with kFunciones. Moving or inserting a row means changing both.
const MetodoDelCurso kMetodos[] = {
    {u"LU", false, &LUExacta, &LUDecimal, false},
    {u"Cholesky", true, &CholeskyExacta, &DeOrden<&CholeskyDecimal>, false},
    {u"LDL", true, &LDLExacta, &DeOrden<&LDLDecimal>, false},
    {u"QR", false, &QRExacta, &QRDecimal, false},
    {u"Diagonalizar", true, &DiagonalizarExacta, &DeOrden<&DiagonalizarDecimal>, false},
    {u"Jordan", true, &JordanOExacta, &JordanDecimal, true},
    {u"Adjuntos", true, &AdjuntosExacta, &DeOrden<&AdjuntosDecimal>, false},
    {u"BaseNucleo", false, &BaseNucleoExacta, &BaseNucleoDecimal, false},
    {u"BaseColumnas", false, &BaseColumnasExacta, &BaseColumnasDecimal, false},
    {u"BaseFilas", false, &BaseFilasExacta, &BaseFilasDecimal, false},
    {u"SVD", false, nullptr, &SVDDecimal, false},
};

// The 80-bit result of method i on e.x: its matrices, or its failure (an
// overflow as every command reports one).
Calculado DecimalDe(size_t i, const Entradas& e) {
  // The width is taken from the first row, so the rows must have equal length; an empty table
  // gives 0 by 0.
  const auto filas = static_cast<int32_t>(e.x.size());
  const auto columnas = static_cast<int32_t>(e.x.empty() ? 0 : e.x.front().size());
  return CalculadoDeMetodo(kMetodos[i].decimal(e.x, filas, columnas));
}

}  // namespace

Calculado CalculadoDeMetodo(const TMetodoDecimal& m) {
  // Overflow is told from other failures by its text, the same one ConPasos writes; a change in
  // one place needs the other.
  if (!m.Bien()) {
    return m.Fallo == u"Desbordamiento en el c\u00E1lculo" ? Calculado::Desbordamiento()
                                                           : Calculado::Fallo(m.Fallo);
  }
  // A kernel can finish without a failure and still hold an infinity or a NaN, so each value is
  // checked before it becomes a result.
  for (const auto& nombrada : m.Matrices) {
    for (const auto& fila : nombrada.Valores) {
      for (const Extended x : fila) {
        if (!std::isfinite(x)) return Calculado::Desbordamiento();
      }
    }
  }
  return {ResultadoDeMetodo(m), {}, false};
}

namespace {

// The reduced form of the leading block and its pivot columns, with each
// row operation as a step (zeroings by the 1e-6 rule are part of the
// arithmetic, not of the method).
class PasosDeReduccion : public TObservadorPasos {
 public:
  // Each step kept carries its own copy of the whole table, so memory grows with steps times
  // cells.
  void Paso(const TPaso& paso, const TMatrices& M) override {
    if (paso.Tipo == TipoPaso::Cero) return;
    TPasoMetodoDecimal p;
    p.Tipo = TipoPasoMetodo::Fila;
    p.Operacion = paso;
    p.Plantilla = PlantillaFila(paso.Tipo, paso.Fila, paso.Otra);
    p.Numeros = {paso.Factor};
    p.Matrices = {{u"R", M}};
    pasos.push_back(std::move(p));
  }
  std::vector<TPasoMetodoDecimal> pasos;
};

// pivotes[k] is the pivot column of row k of R, in ascending order, and its size is the rank. The
// base functions rely on both.
struct Reducida {
  TMatrices R;
  std::vector<int32_t> pivotes;
  std::vector<TPasoMetodoDecimal> pasos;
  bool desborda = false;
};

Reducida Reducir(const TMatrices& M, int32_t filas, int32_t columnas) {
  Reducida r;
  // Works on a copy of the leading block, so M keeps its original values for BaseColumnasDecimal.
  // M must have at least filas rows; each row is cut or padded with zeros to columnas.
  r.R.assign(M.begin(), M.begin() + filas);
  for (auto& fila : r.R) fila.resize(static_cast<size_t>(columnas), 0.0L);
  PasosDeReduccion observador;
  const TEstadoEscalon estado = EscalonarReducida(r.R, filas, columnas, columnas, &observador);
  r.desborda = estado.Desbordamiento;
  r.pasos = std::move(observador.pasos);
  // The first entry of a row that is not nearly zero marks its pivot, and a zero row adds none.
  // [[1, 2], [2, 4]] reduces to [[1, 2], [0, 0]], so pivotes is {0}. Row k matches pivotes[k]
  // because the reduced form has its zero rows last.
  for (int32_t i = 0; i < filas; ++i) {
    for (int32_t j = 0; j < columnas; ++j) {
      if (!EsCasiCero(r.R[static_cast<size_t>(i)][static_cast<size_t>(j)])) {
        r.pivotes.push_back(j);
        break;
      }
    }
  }
  return r;
}

// Moves the steps out of r but leaves R and pivotes for the caller, which must check Bien() before
// using them: after an overflow they mean nothing.
TMetodoDecimal ConPasos(Reducida& r) {
  TMetodoDecimal m;
  m.Pasos = std::move(r.pasos);
  if (r.desborda) m.Fallo = u"Desbordamiento en el c\u00E1lculo";
  return m;
}

}  // namespace

// Builds one basis vector for each free column, that is, each column without a pivot.
TMetodoDecimal BaseNucleoDecimal(const TMatrices& M, int32_t filas, int32_t columnas) {
  Reducida r = Reducir(M, filas, columnas);
  TMetodoDecimal m = ConPasos(r);
  if (!m.Bien()) return m;
  std::vector<int32_t> libres;
  // A single pass over the columns is enough because the pivots ascend: k moves on only when its
  // pivot column is met.
  for (int32_t j = 0, k = 0; j < columnas; ++j) {
    if (k < std::ssize(r.pivotes) && r.pivotes[static_cast<size_t>(k)] == j) {
      ++k;
    } else {
      libres.push_back(j);
    }
  }
  // Full column rank leaves no free variable. The failure is a new method, so the steps recorded
  // in m do not go with it.
  if (libres.empty()) return MetodoFallido<Extended>(u"El n\u00FAcleo es {0}");
  TTablaDe<Extended> N(static_cast<size_t>(columnas), std::vector<Extended>(libres.size(), 0.0L));
  // Vector v sets its free variable to 1 and the other free ones to 0; each pivot variable is then
  // minus the entry of its row in that free column, which holds because reduced pivots are 1. For
  // [[1, 2], [2, 4]] column 1 is free, so N[1][0] = 1 and N[0][0] = -2.
  for (size_t v = 0; v < libres.size(); ++v) {
    N[static_cast<size_t>(libres[v])][v] = 1.0L;
    for (size_t k = 0; k < r.pivotes.size(); ++k) {
      N[static_cast<size_t>(r.pivotes[k])][v] = -r.R[k][static_cast<size_t>(libres[v])];
    }
  }
  m.Matrices = {{u"N", std::move(N)}};
  return m;
}

TMetodoDecimal BaseColumnasDecimal(const TMatrices& M, int32_t filas, int32_t columnas) {
  Reducida r = Reducir(M, filas, columnas);
  TMetodoDecimal m = ConPasos(r);
  if (!m.Bien()) return m;
  if (r.pivotes.empty()) return MetodoFallido<Extended>(u"El espacio de columnas es {0}");
  TTablaDe<Extended> B(static_cast<size_t>(filas));
  for (int32_t i = 0; i < filas; ++i) {
    // The columns come from M and not from R, since row operations change the column space: [[1,
    // 2], [2, 4]] gives [1, 2], while the reduced column would be [1, 0].
    for (const int32_t j : r.pivotes) {
      B[static_cast<size_t>(i)].push_back(M[static_cast<size_t>(i)][static_cast<size_t>(j)]);
    }
  }
  m.Matrices = {{u"B", std::move(B)}};
  return m;
}

TMetodoDecimal BaseFilasDecimal(const TMatrices& M, int32_t filas, int32_t columnas) {
  Reducida r = Reducir(M, filas, columnas);
  TMetodoDecimal m = ConPasos(r);
  if (!m.Bien()) return m;
  if (r.pivotes.empty()) return MetodoFallido<Extended>(u"El espacio de filas es {0}");
  // Row operations keep the row space, so the reduced rows serve as the basis; cutting to the rank
  // drops the zero rows at the bottom. [[1, 2], [2, 4]] leaves [[1, 2]].
  r.R.resize(r.pivotes.size());
  m.Matrices = {{u"B", std::move(r.R)}};
  return m;
}

// Each number is the method's row in kMetodos. The functions are separate because their addresses
// are what MetodoDe looks up.
Calculado CalcularLU(const Entradas& e) { return DecimalDe(0, e); }
Calculado CalcularCholesky(const Entradas& e) { return DecimalDe(1, e); }
Calculado CalcularLDL(const Entradas& e) { return DecimalDe(2, e); }
Calculado CalcularQR(const Entradas& e) { return DecimalDe(3, e); }
Calculado CalcularDiagonalizar(const Entradas& e) { return DecimalDe(4, e); }
Calculado CalcularJordan(const Entradas& e) { return DecimalDe(5, e); }
Calculado CalcularAdjuntos(const Entradas& e) { return DecimalDe(6, e); }
Calculado CalcularBaseNucleo(const Entradas& e) { return DecimalDe(7, e); }
Calculado CalcularBaseColumnas(const Entradas& e) { return DecimalDe(8, e); }
Calculado CalcularBaseFilas(const Entradas& e) { return DecimalDe(9, e); }
Calculado CalcularSVD(const Entradas& e) { return DecimalDe(10, e); }

// Goes from a function's address to its method by position, so kFunciones must list the functions
// in the order of kMetodos.
const MetodoDelCurso* MetodoDe(Calculadora calcular) {
  constexpr Calculadora kFunciones[] = {
      &CalcularLU,           &CalcularCholesky,  &CalcularLDL,      &CalcularQR,
      &CalcularDiagonalizar, &CalcularJordan,    &CalcularAdjuntos, &CalcularBaseNucleo,
      &CalcularBaseColumnas, &CalcularBaseFilas, &CalcularSVD,
  };
  // Catches a method added to one table alone, but not a difference in order.
  static_assert(std::size(kFunciones) == std::size(kMetodos));
  for (size_t i = 0; i < std::size(kFunciones); ++i) {
    if (kFunciones[i] == calcular) return &kMetodos[i];
  }
  return nullptr;
}

ResultadoOrden ResultadoDeMetodo(const TMetodoDecimal& metodo) {
  ResultadoOrden r;
  // exactos stays empty, which is how readers of the result such as EsperadaDeResultado know to
  // treat it as decimals.
  for (const auto& m : metodo.Matrices) r.matrices.push_back({m.Nombre, m.Valores, {}, {}});
  return r;
}

ResultadoOrden ResultadoDeMetodo(const TMetodoExacto& metodo) {
  ResultadoOrden r;
  r.modo = ModoDeCalculo::Exacto;
  for (const auto& m : metodo.Matrices) {
    MatrizNombrada nombrada{m.Nombre, {}, {}, {}};
    for (const auto& fila : m.Valores) {
      auto& valores = nombrada.valores.emplace_back();
      auto& exactos = nombrada.exactos.emplace_back();
      for (const Escalar& x : fila) {
        // The decimal is derived from the exact cell just stored, so valores and exactos keep the
        // same shape and agree cell by cell.
        exactos.push_back({x, false});
        valores.push_back(exactos.back().Aproximado());
      }
    }
    r.matrices.push_back(std::move(nombrada));
  }
  return r;
}

TMetodoExacto MetodoDeDeterminante(const MatrizRacional& A, PasosDeDeterminante como) {
  return como == PasosDeDeterminante::Desarrollo ? DeterminanteDesarrolloExacta(A)
                                                 : DeterminanteEliminacionExacta(A);
}

std::vector<Texto> LineasDePasos(const MetodoEnC& metodo, const FormaNumero& forma) {
  // The steps of a determinant are computed on a copy that then calls this function again; with
  // exacto set, the second call skips this branch. The caller's object is unchanged, so each
  // request computes them anew.
  if (metodo.determinante && !metodo.exacto) {
    MetodoEnC desarrollo = metodo;
    desarrollo.exacto = std::make_shared<const TMetodoExacto>(
        MetodoDeDeterminante(*metodo.determinante, PasosDeDeterminante::Desarrollo));
    return LineasDePasos(desarrollo, forma);
  }
  std::vector<Texto> lineas;
  // The number is the count of lines so far plus one, so numbering starts at 1; the table's letter
  // is put into the text here, for both kinds of step.
  const auto numerar = [&lineas, &metodo](const Texto& texto) {
    lineas.push_back(TextoEntero(static_cast<int64_t>(lineas.size() + 1)) + u". " +
                     NombrandoTabla(texto, metodo.tabla));
  };
  // Exact steps win if both are present; with neither, the list is empty. The branches differ only
  // in how a number is written in the chosen form.
  if (metodo.exacto) {
    for (const auto& p : metodo.exacto->Pasos) {
      numerar(TextoDePaso(p, [&forma](const Escalar& x) { return x.TextoEnForma(forma); }));
    }
  } else if (metodo.decimal) {
    for (const auto& p : metodo.decimal->Pasos) {
      numerar(TextoDePaso(p, [&forma](Extended x) { return TextoEnForma(x, forma); }));
    }
  }
  return lineas;
}

}  // namespace tessaru
