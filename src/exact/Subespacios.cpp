/*
 * Builds bases of the null, column and row spaces of a rational matrix, together with the steps
 * that lead to them. The three methods start from the same recorded reduction, whose pivot columns
 * give the rank and decide which vectors enter the basis. When the space is only {0}, the result
 * carries a message in place of a basis but still keeps the reduction's steps.
 */
#include "exact/Subespacios.h"

#include <string>
#include <utility>

#include "exact/Escalonar.h"
#include "exact/Raices.h"

namespace tessaru {

namespace {

TMetodoExacto Fallo(Texto mensaje, std::vector<TPasoMetodoExacto> pasos) {
  TMetodoExacto r;
  r.Fallo = std::move(mensaje);
  r.Pasos = std::move(pasos);
  return r;
}

// The reduction of A to its reduced form, step by step ("R" after each),
// and the reduced form itself.
struct Reduccion {
  std::vector<TPasoMetodoExacto> Pasos;
  MatrizRacional R;
  std::vector<int32_t> Pivotes;
};

// M is reduced in place while the recorder, started with the unreduced rows, logs the operations.
// They are then replayed to make one step per grouped operation, each with the matrix as it stands
// after it, and a last step states the rank and the pivots.
Reduccion Reducir(const MatrizRacional& A) {
  TMatricesRacionales M = A.ComoFilas();
  TRegistroPasosExactos registro;
  registro.Iniciar(M, A.Filas(), A.Columnas());
  EscalonarReducidaExacta(M, A.Filas(), A.Columnas(), A.Columnas(), &registro);
  Reduccion r;
  registro.Recorrer([&r](const TPasoAgrupadoExacto& g, const TMatricesRacionales& despues) {
    TPasoMetodoExacto p =
        PasoDeFila(g.Operacion.Tipo, g.Operacion.Fila, g.Operacion.Otra, g.Operacion.Factor);
    TTablaExacta T(despues.size());
    for (size_t i = 0; i < despues.size(); ++i) {
      for (const Racional& q : despues[i]) T[i].emplace_back(q);
    }
    p.Matrices = {{u"R", std::move(T)}};
    r.Pasos.push_back(std::move(p));
  });
  r.R = MatrizRacional(M);
  r.Pivotes = ColumnasPivote(r.R);
  Texto lista;
  // Pivots are stored from 0 and shown from 1, so {0, 2} is written "1, 3".
  for (const int32_t c : r.Pivotes) lista += (lista.empty() ? u"" : u", ") + TextoEntero(c + 1);
  TPasoMetodoExacto p;
  p.Tipo = TipoPasoMetodo::Valor;
  p.Plantilla = u"Forma reducida: rango " + TextoEntero(std::ssize(r.Pivotes)) +
                (lista.empty() ? Texto(u", sin columnas pivote") : u", columnas pivote " + lista);
  r.Pasos.push_back(std::move(p));
  return r;
}

TTablaExacta Columna(const MatrizRacional& N, int32_t j) {
  TTablaExacta v(static_cast<size_t>(N.Filas()));
  for (int32_t i = 0; i < N.Filas(); ++i) v[static_cast<size_t>(i)].emplace_back(N.En(i, j));
  return v;
}

TPasoMetodoExacto PasoVector(Texto texto, Texto nombre, TTablaExacta v) {
  TPasoMetodoExacto p;
  p.Tipo = TipoPasoMetodo::Valor;
  p.Plantilla = std::move(texto);
  p.Matrices = {{std::move(nombre), std::move(v)}};
  return p;
}

}  // namespace

std::vector<int32_t> ColumnasPivote(const MatrizRacional& reducida) {
  std::vector<int32_t> pivotes;
  // In a reduced form each pivot lies to the right of the one above, so j never goes back. For [1
  // 2 0; 0 0 1], row 0 stops at column 0, row 1 resumes at column 1 and stops at 2, giving {0, 2}.
  // A zero row runs j to the end, and the rows below it are zero too.
  for (int32_t i = 0, j = 0; i < reducida.Filas(); ++i) {
    while (j < reducida.Columnas() && reducida.En(i, j).EsCero()) ++j;
    if (j == reducida.Columnas()) break;
    pivotes.push_back(j++);
  }
  return pivotes;
}

TMetodoExacto BaseNucleoExacta(const MatrizRacional& A) {
  Reduccion red = Reducir(A);
  // A pivot in every column leaves no free variable, so only the zero vector solves A·x = 0.
  if (std::ssize(red.Pivotes) == A.Columnas()) {
    return Fallo(u"El núcleo es {0}", std::move(red.Pasos));
  }
  const MatrizRacional N = NucleoExacto(A);
  TMetodoExacto r;
  r.Pasos = std::move(red.Pasos);
  int32_t k = 0;
  // c walks the columns and p the increasing pivots, so the columns skipped by p are the free
  // ones. NucleoExacto orders its vectors by free column as well, which makes column k of N the
  // vector of the k-th free column met here.
  for (int32_t c = 0, p = 0; c < A.Columnas(); ++c) {
    if (p < std::ssize(red.Pivotes) && red.Pivotes[static_cast<size_t>(p)] == c) {
      ++p;
      continue;
    }
    const Texto nombre = u"v" + TextoEntero(k + 1);
    r.Pasos.push_back(
        PasoVector(nombre + u": x" + TextoEntero(c + 1) + u" = 1 y las demás variables libres 0",
                   nombre, Columna(N, k)));
    ++k;
  }
  r.Matrices = {{u"N", ATabla(N)}};
  return r;
}

TMetodoExacto BaseColumnasExacta(const MatrizRacional& A) {
  Reduccion red = Reducir(A);
  if (red.Pivotes.empty()) return Fallo(u"El espacio de columnas es {0}", std::move(red.Pasos));
  MatrizRacional B(A.Filas(), static_cast<int32_t>(red.Pivotes.size()));
  for (size_t k = 0; k < red.Pivotes.size(); ++k) {
    for (int32_t i = 0; i < A.Filas(); ++i) {
      // The entries come from A and not from the reduced form, because row operations change the
      // column space. For A = [1 2; 2 4] the basis is (1, 2), while the reduced form's pivot
      // column is (1, 0), which is not in that space.
      B.Poner(i, static_cast<int32_t>(k), A.En(i, red.Pivotes[k]));
    }
  }
  TMetodoExacto r;
  r.Pasos = std::move(red.Pasos);
  for (size_t k = 0; k < red.Pivotes.size(); ++k) {
    const Texto nombre = u"c" + TextoEntero(red.Pivotes[k] + 1);
    r.Pasos.push_back(PasoVector(
        u"La columna " + TextoEntero(red.Pivotes[k] + 1) + u" de A tiene pivote: entra en la base",
        nombre, Columna(B, static_cast<int32_t>(k))));
  }
  r.Matrices = {{u"B", ATabla(B)}};
  return r;
}

TMetodoExacto BaseFilasExacta(const MatrizRacional& A) {
  Reduccion red = Reducir(A);
  const auto rango = static_cast<int32_t>(red.Pivotes.size());
  if (rango == 0) return Fallo(u"El espacio de filas es {0}", std::move(red.Pasos));
  MatrizRacional B(rango, A.Columnas());
  for (int32_t i = 0; i < rango; ++i) {
    // Row operations keep the row space, so the reduced rows serve directly. The nonzero ones come
    // first, and there are as many as pivots.
    for (int32_t j = 0; j < A.Columnas(); ++j) B.Poner(i, j, red.R.En(i, j));
  }
  TMetodoExacto r;
  r.Pasos = std::move(red.Pasos);
  TPasoMetodoExacto p;
  p.Tipo = TipoPasoMetodo::Valor;
  p.Plantilla = u"Las " + TextoEntero(rango) + u" filas no nulas de la forma reducida";
  r.Pasos.push_back(std::move(p));
  r.Matrices = {{u"B", ATabla(B)}};
  return r;
}

}  // namespace tessaru
