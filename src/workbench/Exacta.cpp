/*
 * Computes the commands' results in rational arithmetic, or with square roots where eigenvalues
 * and polynomial roots need them. ValoresExactosDe reads a table into a rational matrix,
 * CalculoExactoDe picks the function that matches a registry row, and that function turns its
 * EntradasExactas into a grid of result cells. An empty optional means there is no exact answer
 * for those inputs, which is different from a result of zero. Eigenvectors take the longest path:
 * the eigenvalues are found and ordered, a null space is reduced for each one, and its vectors are
 * then scaled. The functions keep no state between calls; the one static table is constant.
 */
#include "workbench/Exacta.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "controls/Entero.h"
#include "exact/Algebra.h"
#include "exact/Raices.h"
#include "workbench/MatricialForm.h"
#include "workbench/ProductosInversa.h"

namespace tessaru {

namespace {

MatrizDeResultado Uno(Escalar v) { return {{CeldaDeResultado{std::move(v)}}}; }

// The entries of a table of one row or one column, in order.
std::vector<Racional> Aplanar(const MatrizRacional& M) {
  std::vector<Racional> v;
  for (int32_t i = 0; i < M.Filas(); ++i) {
    for (int32_t j = 0; j < M.Columnas(); ++j) v.push_back(M.En(i, j));
  }
  return v;
}

// A column of values, top to bottom.
MatrizDeResultado Columna(const std::vector<Racional>& v) {
  MatrizDeResultado R;
  for (const Racional& q : v) R.push_back({CeldaDeResultado{q}});
  return R;
}

// A list of roots as rows (real part, imaginary part).
MatrizDeResultado FilasDeRaices(const std::vector<Escalar>& raices) {
  MatrizDeResultado R;
  // Both cells hold the same root; the flag true makes the second one stand for its imaginary
  // part.
  for (const Escalar& r : raices) R.push_back({CeldaDeResultado{r}, CeldaDeResultado{r, true}});
  return R;
}

}  // namespace

MatrizDeResultado ResultadoDe(const MatrizRacional& M) {
  MatrizDeResultado R(static_cast<size_t>(M.Filas()));
  for (int32_t i = 0; i < M.Filas(); ++i) {
    for (int32_t j = 0; j < M.Columnas(); ++j) R[static_cast<size_t>(i)].push_back({M.En(i, j)});
  }
  return R;
}

// A result with no cells counts as rational, since all_of over nothing is true.
bool TodoRacional(const MatrizDeResultado& M) {
  return std::all_of(M.begin(), M.end(), [](const auto& fila) {
    return std::all_of(fila.begin(), fila.end(),
                       [](const CeldaDeResultado& c) { return c.ComoRacional().has_value(); });
  });
}

std::optional<MatrizDeResultado> SumaExactaDe(const EntradasExactas& e) {
  return ResultadoDe(e.x + e.y);
}

std::optional<MatrizDeResultado> RestaExactaDe(const EntradasExactas& e) {
  return ResultadoDe(e.x - e.y);
}

std::optional<MatrizDeResultado> MultiploExactoDe(const EntradasExactas& e) {
  return ResultadoDe(e.x.PorEscalar(e.t));
}

std::optional<MatrizDeResultado> ProductoExactoDe(const EntradasExactas& e) {
  return ResultadoDe(e.x * e.y);
}

std::optional<MatrizDeResultado> EscalarExactoDe(const EntradasExactas& e) {
  const auto x = Aplanar(e.x);
  const auto y = Aplanar(e.y);
  Racional s;
  // Pairs entries by position, so a row can multiply a column: (1,2,3) and (4,5,6) give 4 + 10 +
  // 18 = 32. Entries beyond the shorter list are ignored.
  for (size_t k = 0; k < x.size() && k < y.size(); ++k) s += x[k] * y[k];
  return Uno(std::move(s));
}

// A column of three gives a column, a row of three a row.
std::optional<MatrizDeResultado> VectorialExactoDe(const EntradasExactas& e) {
  const auto x = Aplanar(e.x);
  const auto y = Aplanar(e.y);
  if (x.size() != 3 || y.size() != 3) return std::nullopt;
  std::vector<Racional> z;
  for (size_t k = 0; k < 3; ++k) {
    // The two other indices in cyclic order, which gives each component its sign without a special
    // case: k = 1 takes a = 2, b = 0, so z[1] = x[2]y[0] - x[0]y[2].
    const size_t a = (k + 1) % 3;
    const size_t b = (k + 2) % 3;
    z.push_back(x[a] * y[b] - x[b] * y[a]);
  }
  // The first operand alone decides the orientation; y may be a row while x is a column.
  if (e.x.Filas() == 3) return Columna(z);
  MatrizDeResultado fila(1);
  for (Racional& q : z) fila[0].push_back({std::move(q)});
  return fila;
}

std::optional<MatrizDeResultado> DeterminanteExactoDe(const EntradasExactas& e) {
  return Uno(DeterminanteExacto(e.x));
}

std::optional<MatrizDeResultado> InversaExactaDe(const EntradasExactas& e) {
  const auto inversa = InversaExacta(e.x);
  if (!inversa) return std::nullopt;
  return ResultadoDe(*inversa);
}

std::optional<MatrizDeResultado> PotenciaExactaDe(const EntradasExactas& e) {
  return ResultadoDe(PotenciaExacta(e.x, e.k));
}

std::optional<MatrizDeResultado> TrazaExactaDe(const EntradasExactas& e) {
  return Uno(TrazaExacta(e.x));
}

std::optional<MatrizDeResultado> RangoExactoDe(const EntradasExactas& e) {
  return Uno(Racional(RangoExacto(e.x)));
}

std::optional<MatrizDeResultado> ValoresPropiosExactosDe(const EntradasExactas& e) {
  std::vector<RaizExacta> raices = ValoresPropiosExactos(e.x);
  // Equal real parts fall back to the imaginary part, so of a conjugate pair the root with the
  // positive imaginary part comes first.
  std::stable_sort(raices.begin(), raices.end(), [](const RaizExacta& a, const RaizExacta& b) {
    if (a.Valor.Real() != b.Valor.Real()) return a.Valor.Real() > b.Valor.Real();
    return a.Valor.Imaginaria() > b.Valor.Imaginaria();
  });
  MatrizDeResultado R;
  for (const RaizExacta& r : raices) {
    R.push_back({CeldaDeResultado{r.Valor}, CeldaDeResultado{r.Valor, true},
                 CeldaDeResultado{Racional(r.Multiplicidad)}});
  }
  return R;
}

namespace {

// Only a value held as a rational can count as zero here. The elimination relies on this test to
// choose pivots, so a nonzero surd is a valid pivot however small it is.
bool EsCero(const Escalar& x) {
  const Racional* q = x.ComoRacional();
  return q != nullptr && q->EsCero();
}

// A basis of the null space of A - λI over the field of λ (the rationals, or
// the rationals with one square root), from its reduced form; nothing when
// a step leaves exact arithmetic.
std::optional<std::vector<std::vector<Escalar>>> NucleoEn(const MatrizRacional& A,
                                                          const Escalar& lambda) {
  const auto n = static_cast<size_t>(A.Filas());
  std::vector<std::vector<Escalar>> M(n, std::vector<Escalar>(n));
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      M[i][j] = Escalar(A.En(static_cast<int32_t>(i), static_cast<int32_t>(j)));
      if (i == j) M[i][j] = M[i][j] - lambda;
    }
  }
  std::vector<size_t> pivotes;
  size_t fila = 0;
  // Gauss-Jordan reduction: fila is the next row to receive a pivot and advances only when column
  // c supplies one. Any nonzero entry will do as pivot, because exact arithmetic has no rounding
  // error to limit by choosing the largest.
  for (size_t c = 0; c < n && fila < n; ++c) {
    size_t p = fila;
    while (p < n && EsCero(M[p][c])) ++p;
    // No pivot in this column: its unknown is free and will give one vector of the basis.
    if (p == n) continue;
    std::swap(M[p], M[fila]);
    // Copied, not referenced: the division below turns M[fila][c] into 1, and the entries after it
    // would then be divided by 1.
    const Escalar pivote = M[fila][c];
    for (Escalar& x : M[fila]) x = x / pivote;
    for (size_t i = 0; i < n; ++i) {
      if (i == fila || EsCero(M[i][c])) continue;
      // A copy for the same reason: the loop sets M[i][c] to zero when it reaches j = c, and later
      // columns still need the factor.
      const Escalar k = M[i][c];
      for (size_t j = 0; j < n; ++j) M[i][j] = M[i][j] - k * M[fila][j];
    }
    pivotes.push_back(c);
    ++fila;
  }
  std::vector<std::vector<Escalar>> base;
  // Each free unknown is set to 1 and the other free ones to 0; the pivot unknowns are then read
  // from the reduced rows. For A = {{1,2},{2,4}} and λ = 0 the reduced row is (1,2), column 1 is
  // free and the vector is (-2,1).
  for (size_t libre = 0; libre < n; ++libre) {
    if (std::find(pivotes.begin(), pivotes.end(), libre) != pivotes.end()) continue;
    std::vector<Escalar> v(n, Escalar(Racional()));
    v[libre] = Escalar(Racional(1));
    for (size_t k = 0; k < pivotes.size(); ++k) v[pivotes[k]] = -M[k][libre];
    base.push_back(std::move(v));
  }
  // Exactness is checked once, on the finished vectors, rather than after every operation.
  for (const auto& v : base) {
    for (const Escalar& x : v) {
      if (!x.EsExacto()) return std::nullopt;
    }
  }
  return base;
}

// |x|^2, exact when it is rational (always in the field of a complex
// eigenvalue p + q·raiz(r)·i, whose elements a + b·raiz(r)·i have
// a^2 + b^2·r); its 80-bit value otherwise.
Escalar ModuloCuadrado(const Escalar& x) {
  const auto z = x.ComoSurds();
  if (!z) return Escalar(x.Real() * x.Real() + x.Imaginaria() * x.Imaginaria());
  // Multiplies by the conjugate, which cancels the imaginary part: 1 + 2i gives 1 + 4 = 5.
  return x * Escalar(ComplejoCuadratico{z->Re, -z->Im});
}

// Compares squared moduli, which order as the moduli do and need no root. When both are rational
// the comparison is exact, so a tie is a true tie and max_element keeps the first entry.
bool MenorModulo(const Escalar& a, const Escalar& b) {
  const Escalar ma = ModuloCuadrado(a);
  const Escalar mb = ModuloCuadrado(b);
  if (ma.ComoRacional() != nullptr && mb.ComoRacional() != nullptr) {
    return *ma.ComoRacional() < *mb.ComoRacional();
  }
  return ma.Real() < mb.Real();
}

// The eigenvalues whose vectors can be found exactly, reals first (as the
// 80-bit command lists them), then the complex ones of quadratic factors,
// descending by real part and then by imaginary part; nothing when one is
// the root of a factor of degree 3 or more.
std::optional<std::vector<Escalar>> ValoresConVectores(const MatrizRacional& A) {
  std::vector<Escalar> reales;
  std::vector<Escalar> complejos;
  for (const RaizExacta& r : ValoresPropiosExactos(A)) {
    const auto clase = r.Valor.Tipo();
    if (clase == Escalar::Clase::Racional || clase == Escalar::Clase::Cuadratico) {
      reales.push_back(r.Valor);
    } else if (clase == Escalar::Clase::CuadraticoComplejo) {
      complejos.push_back(r.Valor);
    } else {
      // One eigenvalue of another class rejects the whole matrix, so a partial list of vectors is
      // not returned.
      return std::nullopt;
    }
  }
  std::stable_sort(reales.begin(), reales.end(),
                   [](const Escalar& a, const Escalar& b) { return a.Real() > b.Real(); });
  std::stable_sort(complejos.begin(), complejos.end(), [](const Escalar& a, const Escalar& b) {
    if (a.Real() != b.Real()) return a.Real() > b.Real();
    return a.Imaginaria() > b.Imaginaria();
  });
  reales.insert(reales.end(), complejos.begin(), complejos.end());
  return reales;
}

}  // namespace

std::optional<VectoresExactos> VectoresPropiosDe(const MatrizRacional& A) {
  const std::optional<std::vector<Escalar>> valores = ValoresConVectores(A);
  if (!valores) return std::nullopt;
  VectoresExactos v;
  // One row per component; every vector then appends its cells to the end of each row, which keeps
  // the columns aligned.
  v.columnas.resize(static_cast<size_t>(A.Filas()));
  for (const Escalar& lambda : *valores) {
    const auto base = NucleoEn(A, lambda);
    if (!base) return std::nullopt;
    const bool complejo = !lambda.EsReal();
    for (const auto& vector : *base) {
      // Scaled as the 80-bit vectors are: the entry of largest magnitude
      // (modulus, for a complex one; the first of them) is 1.
      const Escalar mayor =
          complejo ? *std::max_element(vector.begin(), vector.end(), MenorModulo)
                   : *std::max_element(vector.begin(), vector.end(),
                                       [](const Escalar& a, const Escalar& b) {
                                         // Magnitudes are compared, but the divisor keeps its
                                         // sign: (-2,1) is divided by -2 and becomes (1,-1/2). The
                                         // divisor cannot be zero, as each basis vector has a 1 at
                                         // its free unknown.
                                         return std::fabs(a.Real()) < std::fabs(b.Real());
                                       });
      for (size_t i = 0; i < vector.size(); ++i) {
        const Escalar x = vector[i] / mayor;
        if (!x.EsExacto()) return std::nullopt;
        v.columnas[i].push_back({x});
        // A complex vector takes two columns, its real and its imaginary part.
        if (complejo) v.columnas[i].push_back({x, true});
      }
      // Added once per vector, so an eigenvalue with two independent vectors appears twice, while
      // a complex vector adds one entry here for its two columns.
      v.valores.push_back(lambda);
    }
  }
  return v;
}

std::optional<MatrizDeResultado> VectoresPropiosExactosDe(const EntradasExactas& e) {
  auto v = VectoresPropiosDe(e.x);
  if (!v) return std::nullopt;
  return std::move(v->columnas);
}

std::optional<MatrizDeResultado> CaracteristicoExactoDe(const EntradasExactas& e) {
  return Columna(CaracteristicoExacto(e.x).CoeficientesDesdeMayor());
}

std::optional<MatrizDeResultado> RaicesExactasDe(const EntradasExactas& e) {
  const PolinomioRacional p = PolinomioRacional::DesdeMayor(Aplanar(e.x));
  // The degree must match the number of rows: a column (0,1,-1) has three rows but degree 1, so it
  // gives nothing. Constants have no roots to list and are refused too.
  if (p.Grado() < 1 || p.Grado() + 1 != e.x.Filas()) return std::nullopt;
  return FilasDeRaices(ListaDeRaices(RaicesExactas(p)));
}

std::optional<MatrizDeResultado> AjusteExactoDe(const EntradasExactas& e) {
  const auto coeficientes = AjustePolinomicoExacto(e.x);
  if (!coeficientes) return std::nullopt;
  return Columna(*coeficientes);
}

std::optional<MatrizDeResultado> RectaExactaDe(const EntradasExactas& e) {
  const auto recta = RectaMinimosCuadradosExacta(e.x);
  if (!recta) return std::nullopt;
  return Columna({recta->Pendiente, recta->Ordenada});
}

// "A[1,2]": a cell as the boxes name it (row, then column).
namespace {

Texto NombreDeCelda(char16_t tabla, int32_t fila, int32_t columna) {
  return Texto(1, tabla) + u"[" + EnteroATexto(fila) + u"," + EnteroATexto(columna) + u"]";
}
}  // namespace

std::optional<MatrizRacional> ValoresExactosDe(const TablaCeldas& T, char16_t nombre,
                                               Texto& noRacional) {
  // Row 0 and column 0 hold the headings, so the data extent is one less each way and cell (1,1)
  // goes to entry (0,0) of M.
  const int32_t filas = T.RowCount() - 1;
  const int32_t columnas = T.ColCount() - 1;
  MatrizRacional M(filas, columnas);
  // The smallest (row, column) pair seen so far, so the cell reported does not depend on the order
  // of the visit: after (2,1), finding (1,3) replaces it. The callback receives the column first,
  // hence the swap when the pair is built.
  std::optional<std::pair<int32_t, int32_t>> primera;
  T.RecorrerValores(filas, columnas, [&](int32_t c, int32_t r, const ValorCelda& v) {
    if (v.exacto) {
      M.Poner(r - 1, c - 1, *v.exacto);
    } else if (!primera || std::pair{r, c} < *primera) {
      primera = {r, c};
    }
  });
  if (primera) {
    // Written only on failure; on success the caller's text stays as it was.
    noRacional = NombreDeCelda(nombre, primera->first, primera->second);
    return std::nullopt;
  }
  return M;
}

CalculadoraExacta CalculoExactoDe(const Operacion& op) {
  // Several rows can share this command, so the command alone does not identify the calculation;
  // the row's own function does. Only the power has an exact counterpart here.
  if (op.orden == &TMatricialForm::DeCuadrada) {
    return op.calcular == &CalcularPotencia ? &PotenciaExactaDe : nullptr;
  }
  using F = TMatricialForm;
  struct Par {
    Orden orden;
    CalculadoraExacta exacta;
  };
  // Matches by command pointer, not by the menu text, so rows that differ only in their operands
  // share one entry. A new exact command needs its pair here, or it is treated as having no exact
  // function.
  static const Par kPares[] = {
      {&F::bSumar, &SumaExactaDe},
      {&F::bResta, &RestaExactaDe},
      {&F::bMultiploEscalar, &MultiploExactoDe},
      {&F::bProductoMatricial, &ProductoExactoDe},
      {&F::ProEscalar, &EscalarExactoDe},
      {&F::Vectorial, &VectorialExactoDe},
      {&F::bDeterminante, &DeterminanteExactoDe},
      {&F::bInversa, &InversaExactaDe},
      {&F::Traza, &TrazaExactaDe},
      {&F::Rango, &RangoExactoDe},
      {&F::ValoresPropios, &ValoresPropiosExactosDe},
      {&F::VectoresPropios, &VectoresPropiosExactosDe},
      {&F::PolinomioCaracteristico, &CaracteristicoExactoDe},
      {&F::RaicesPolinomioDe, &RaicesExactasDe},
      {&F::AjustePolinomial, &AjusteExactoDe},
      {&F::MinimosCuadrados, &RectaExactaDe},
  };
  for (const Par& p : kPares) {
    if (p.orden == op.orden) return p.exacta;
  }
  return nullptr;
}

}  // namespace tessaru
