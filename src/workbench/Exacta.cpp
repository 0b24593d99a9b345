#include "workbench/Exacta.h"

#include <algorithm>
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
    const size_t a = (k + 1) % 3;
    const size_t b = (k + 2) % 3;
    z.push_back(x[a] * y[b] - x[b] * y[a]);
  }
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

std::optional<VectoresExactos> VectoresPropiosDe(const MatrizRacional& A) {
  std::vector<Racional> valores;
  for (const RaizExacta& r : ValoresPropiosExactos(A)) {
    const Racional* q = r.Valor.ComoRacional();
    if (q == nullptr) return std::nullopt;
    valores.push_back(*q);
  }
  std::sort(valores.begin(), valores.end(), std::greater<>());
  VectoresExactos v;
  v.columnas.resize(static_cast<size_t>(A.Filas()));
  for (const Racional& lambda : valores) {
    const MatrizRacional base = VectoresPropiosExactos(A, lambda);
    for (int32_t j = 0; j < base.Columnas(); ++j) {
      // Scaled as the 80-bit vectors are: the entry of largest magnitude is 1.
      Racional mayor;
      for (int32_t i = 0; i < base.Filas(); ++i) {
        if (base.En(i, j).Abs() > mayor.Abs()) mayor = base.En(i, j);
      }
      for (int32_t i = 0; i < base.Filas(); ++i) {
        v.columnas[static_cast<size_t>(i)].push_back({base.En(i, j) / mayor});
      }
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
  const int32_t filas = T.RowCount() - 1;
  const int32_t columnas = T.ColCount() - 1;
  MatrizRacional M(filas, columnas);
  std::optional<std::pair<int32_t, int32_t>> primera;
  T.RecorrerValores(filas, columnas, [&](int32_t c, int32_t r, const ValorCelda& v) {
    if (v.exacto) {
      M.Poner(r - 1, c - 1, *v.exacto);
    } else if (!primera || std::pair{r, c} < *primera) {
      primera = {r, c};
    }
  });
  if (primera) {
    noRacional = NombreDeCelda(nombre, primera->first, primera->second);
    return std::nullopt;
  }
  return M;
}

CalculadoraExacta CalculoExactoDe(const Operacion& op) {
  if (op.orden == &TMatricialForm::DeCuadrada) {
    return op.calcular == &CalcularPotencia ? &PotenciaExactaDe : nullptr;
  }
  using F = TMatricialForm;
  struct Par {
    Orden orden;
    CalculadoraExacta exacta;
  };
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
