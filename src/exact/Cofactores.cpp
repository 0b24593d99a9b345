/*
 * Builds three worked calculations on a square rational matrix: the cofactor matrix with the
 * inverse, the determinant by expansion along a line, and the determinant by elimination. Each one
 * appends steps to a TMetodoExacto, then stores its final matrices; a matrix that is empty or not
 * square gives a failed method instead. In a step's template, {0}, {1} and so on refer by position
 * to the step's Numeros, so template and list must be changed together.
 */
#include "exact/Cofactores.h"

#include <string>
#include <utility>

#include "exact/Algebra.h"
#include "exact/Descomposiciones.h"
#include "exact/Raices.h"

namespace tessaru {

namespace {

// Removing the row and column of a 1 x 1 matrix leaves a 0 x 0 minor, whose determinant is the
// empty product 1. Expanding (a) therefore gives a·1.
Racional DeterminanteDeMenor(const MatrizRacional& M) {
  return M.Filas() == 0 ? Racional(1) : DeterminanteExacto(M);
}

// "(−1)^(1+2)·M12".
Texto ConSigno(int32_t i, int32_t j) {
  return u"(−1)^(" + TextoEntero(i + 1) + u"+" + TextoEntero(j + 1) + u")·" +
         NombreEntrada(u"M", i, j);
}

// Fills in what the cofactor and expansion steps share; the caller must still set Plantilla and
// Numeros. Fila and Columna count from 0, while the text of ConSigno counts from 1.
TPasoMetodoExacto PasoMenor(int32_t i, int32_t j, const MatrizRacional& menor) {
  TPasoMetodoExacto p;
  p.Tipo = TipoPasoMetodo::Menor;
  p.Fila = i;
  p.Columna = j;
  // Counting from 0 or from 1 gives the same parity, since the two indices together shift by 2.
  p.Signo = (i + j) % 2 == 0 ? 1 : -1;
  p.Matrices = {{NombreEntrada(u"M", i, j), ATabla(menor)}};
  return p;
}

// The adjugate AdjT without n² determinants: det A · A⁻¹ for an invertible A;
// for rank n - 1, c·x·yᵀ with A·x = 0 and yᵀ·A = 0 (its columns lie in the
// null space, its rows in the left one), c from one cofactor; for a lower
// rank every minor of order n - 1 is 0.
MatrizRacional Adjunta(const MatrizRacional& A, const Racional& det,
                       const std::optional<MatrizRacional>& inversa) {
  const int32_t n = A.Filas();
  // Also covers A = (0): it has no inverse, yet its only cofactor is 1.
  if (n == 1) return MatrizRacional::Identidad(1);
  if (inversa) return inversa->PorEscalar(det);
  MatrizRacional adj(n, n);
  const MatrizRacional x = NucleoExacto(A);
  // A null space of dimension 1 means rank n - 1. With more dimensions the rank is lower and the
  // zero matrix is already the answer.
  if (x.Columnas() != 1) return adj;
  const MatrizRacional y = NucleoExacto(A.Traspuesta());
  // The searches below need no bound, because a basis vector of a null space has a nonzero entry.
  int32_t i = 0;
  int32_t j = 0;
  while (x.En(i, 0).EsCero()) ++i;
  while (y.En(j, 0).EsCero()) ++j;
  // adj(i, j) is the cofactor of (j, i).
  Racional c = DeterminanteExacto(MenorExacto(A, j, i));
  if ((i + j) % 2 != 0) c = -c;
  // Dividing by both entries cancels whatever scale the null vectors have. For A = (1 2; 2 4) with
  // x = y = (-2, 1), i = j = 0: the cofactor is 4, c = 4 / 4 = 1, and the result is (4 -2; -2 1).
  c /= x.En(i, 0) * y.En(j, 0);
  for (int32_t p = 0; p < n; ++p) {
    for (int32_t q = 0; q < n; ++q) adj.Poner(p, q, c * x.En(p, 0) * y.En(q, 0));
  }
  return adj;
}

}  // namespace

// The target indices mi and mj advance only for kept rows and columns, so whatever follows the
// removed one moves up by one place. fila and columna must lie inside A, because M has room for
// exactly one row and one column less.
MatrizRacional MenorExacto(const MatrizRacional& A, int32_t fila, int32_t columna) {
  MatrizRacional M(A.Filas() - 1, A.Columnas() - 1);
  for (int32_t i = 0, mi = 0; i < A.Filas(); ++i) {
    if (i == fila) continue;
    for (int32_t j = 0, mj = 0; j < A.Columnas(); ++j) {
      if (j == columna) continue;
      fmpq_set(fmpq_mat_entry(M.Puntero(), mi, mj), fmpq_mat_entry(A.Puntero(), i, j));
      ++mj;
    }
    ++mi;
  }
  return M;
}

TMetodoExacto AdjuntosExacta(const MatrizRacional& A) {
  if (!A.EsCuadrada() || A.Filas() == 0) return MetodoFallido<Escalar>(u"La matriz no es cuadrada");
  const int32_t n = A.Filas();
  const Racional det = DeterminanteExacto(A);
  const std::optional<MatrizRacional> inversa = InversaExacta(A);
  const MatrizRacional adjunta = Adjunta(A, det, inversa);
  MatrizRacional Adj(n, n);
  TMetodoExacto r;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      const MatrizRacional menor = MenorExacto(A, i, j);
      // The adjugate is the transpose of the cofactor matrix, hence the swapped indices. The
      // minor's own value is recovered by undoing the sign, without computing another determinant.
      const Racional cofactor = adjunta.En(j, i);
      const Racional valorMenor = (i + j) % 2 == 0 ? cofactor : -cofactor;
      Adj.Poner(i, j, cofactor);
      TPasoMetodoExacto p = PasoMenor(i, j, menor);
      p.Plantilla = NombreEntrada(u"Adj", i, j) + u" = " + ConSigno(i, j) +
                    ((i + j) % 2 == 0 ? u" = {0}" : u" = −({0}) = {1}");
      p.Numeros = {Escalar(valorMenor), Escalar(cofactor)};
      // At even positions minor and cofactor are equal and the template uses only {0}. At odd ones
      // both are shown: a minor of 5 reads −(5) = -5.
      if ((i + j) % 2 == 0) p.Numeros.pop_back();
      r.Pasos.push_back(std::move(p));
    }
  }
  const MatrizRacional AdjT = Adj.Traspuesta();
  r.Pasos.push_back(PasoDeValor<Escalar>(u"det A = {0}", {Escalar(det)}));
  if (inversa) {
    TPasoMetodoExacto p =
        PasoDeValor<Escalar>(u"A⁻¹ = AdjT / det A = AdjT / ({0})", {Escalar(det)});
    p.Matrices = {{u"A⁻¹", ATabla(*inversa)}};
    r.Pasos.push_back(std::move(p));
  } else {
    r.Pasos.push_back(PasoDeValor<Escalar>(u"det A = 0: A no tiene inversa", {}));
  }
  r.Matrices = {{u"Adj", ATabla(Adj)}, {u"AdjT", ATabla(AdjT)}};
  return r;
}

TMetodoExacto DeterminanteDesarrolloExacta(const MatrizRacional& A) {
  if (!A.EsCuadrada() || A.Filas() == 0) return MetodoFallido<Escalar>(u"La matriz no es cuadrada");
  const int32_t n = A.Filas();
  // The line with most zeros: rows 0..n-1, then columns as n..2n-1.
  int32_t mejor = 0;
  // Starting at -1 lets the first row be chosen even when it has no zeros, and the strict
  // comparison below keeps the earliest line on a tie.
  int32_t ceros = -1;
  for (int32_t l = 0; l < 2 * n; ++l) {
    int32_t c = 0;
    for (int32_t k = 0; k < n; ++k) {
      // For n = 3, l = 4 reads column 4 - 3 = 1, the second one.
      if ((l < n ? A.En(l, k) : A.En(k, l - n)).EsCero()) ++c;
    }
    if (c > ceros) {
      ceros = c;
      mejor = l;
    }
  }
  const bool porFila = mejor < n;
  const int32_t linea = porFila ? mejor : mejor - n;
  TMetodoExacto r;
  r.Pasos.push_back(
      PasoDeValor<Escalar>(u"Desarrollo por la " + Texto(porFila ? u"fila " : u"columna ") +
                               TextoEntero(linea + 1) + u" (" + TextoEntero(ceros) + u" ceros)",
                           {}));
  Racional det;
  Texto suma;
  std::vector<Escalar> terminos;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = porFila ? linea : k;
    const int32_t j = porFila ? k : linea;
    const Racional a = A.En(i, j);
    // A zero entry adds nothing to the sum, so its minor is neither computed nor shown. If the
    // whole line is zero, det stays 0 and the sum is written as "0" further down.
    if (a.EsCero()) continue;
    const MatrizRacional menor = MenorExacto(A, i, j);
    const Racional m = DeterminanteDeMenor(menor);
    Racional termino = a * m;
    if ((i + j) % 2 != 0) termino = -termino;
    det += termino;
    TPasoMetodoExacto p = PasoMenor(i, j, menor);
    p.Plantilla = NombreEntrada(u"a", i, j) + u"·" + ConSigno(i, j) + u" = ({0})·(" +
                  ((i + j) % 2 == 0 ? u"1" : u"−1") + u")·({1}) = {2}";
    p.Numeros = {Escalar(a), Escalar(m), Escalar(termino)};
    r.Pasos.push_back(std::move(p));
    // The placeholder number is the count of terms so far, so this must run before the term is
    // appended.
    suma += (suma.empty() ? u"" : u" + ") + (u"({" + TextoEntero(std::ssize(terminos)) + u"})");
    terminos.emplace_back(termino);
  }
  if (suma.empty()) suma = u"0";
  // The total goes last, after its terms: two nonzero entries give {0} + {1} = {2}.
  terminos.emplace_back(det);
  r.Pasos.push_back(PasoDeValor<Escalar>(
      u"det A = " + suma + u" = {" + TextoEntero(std::ssize(terminos) - 1) + u"}", terminos));
  r.Matrices = {{u"det", TTablaExacta{{Escalar(det)}}}};
  return r;
}

TMetodoExacto DeterminanteEliminacionExacta(const MatrizRacional& A) {
  if (!A.EsCuadrada() || A.Filas() == 0) return MetodoFallido<Escalar>(u"La matriz no es cuadrada");
  const int32_t n = A.Filas();
  TMetodoExacto lu = LUExacta(A);
  TMetodoExacto r;
  int32_t signo = 1;
  for (TPasoMetodoExacto& p : lu.Pasos) {
    if (p.Operacion.Tipo == TipoPaso::Intercambio) {
      // Each exchange negates the determinant. Every other step is labelled as preserving it,
      // which holds for adding a multiple of one row to another but would not for scaling a row.
      signo = -signo;
      p.Plantilla += u"  (el determinante cambia de signo)";
    } else {
      p.Plantilla += u"  (el determinante no cambia)";
    }
    // Only the step's last matrix is kept. It is moved to a local first because it lives in the
    // list that the next line replaces.
    TMatrizNombradaExacta U = std::move(p.Matrices.back());
    p.Matrices = {std::move(U)};
    r.Pasos.push_back(std::move(p));
  }
  // The loop moved the steps out of lu but left its result matrices in place, so U can still be
  // read.
  const TTablaExacta& U = *lu.Matriz(u"U");
  // Starting from the sign folds the exchanges into the product. One exchange and a diagonal of 2
  // and 3 give −({0})·({1}) = {2} with 2, 3 and -6; a zero on the diagonal makes the result 0.
  Racional det(signo);
  Texto producto = signo < 0 ? u"−" : u"";
  std::vector<Escalar> numeros;
  for (int32_t k = 0; k < n; ++k) {
    const Racional& u = *U[static_cast<size_t>(k)][static_cast<size_t>(k)].ComoRacional();
    det *= u;
    producto += (k == 0 ? u"(" : u"·(") + (u"{" + TextoEntero(k) + u"})");
    numeros.emplace_back(u);
  }
  numeros.emplace_back(det);
  r.Pasos.push_back(
      PasoDeValor<Escalar>(u"det A = " + producto + u" = {" + TextoEntero(n) + u"}", numeros));
  r.Matrices = {{u"det", TTablaExacta{{Escalar(det)}}}};
  return r;
}

}  // namespace tessaru
