/*
 * Judges a student's matrices against the program's result and words the verdict. Where several
 * answers are right, such as an echelon form, a basis or a factorisation, the comparison tests the
 * property that defines a right answer and uses the program's own matrices mainly to recognise an
 * identical answer and to name wrong cells. Sizes are checked before cells are indexed, and
 * rounded decimals get a chance before an answer is called wrong. The outcome travels in a
 * Veredicto, which LineaVeredicto and LineasVeredicto turn into text at the end.
 */
#include "check/Reglas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "check/ReglasRedondeadas.h"
#include "exact/Algebra.h"
#include "exact/Descomposiciones.h"
#include "exact/Escalonar.h"
#include "exact/Metodo.h"
#include "exact/Raices.h"

namespace tessaru {

namespace {

using Vector = std::vector<Racional>;

// Turns the int32_t indices of the exact matrices into vector indices; a negative value would wrap
// to a huge one.
size_t U(int32_t i) { return static_cast<size_t>(i); }

Texto EnteroATexto(int64_t n) { return DesdeAscii(std::to_string(n)); }

// The vectors become rows. The width is passed apart because an empty list has none to offer, and
// no vector may be longer than it.
MatrizRacional DeVectores(const std::vector<Vector>& filas, int32_t columnas) {
  MatrizRacional M(static_cast<int32_t>(filas.size()), columnas);
  for (size_t i = 0; i < filas.size(); ++i) {
    for (size_t j = 0; j < filas[i].size(); ++j) {
      M.Poner(static_cast<int32_t>(i), static_cast<int32_t>(j), filas[i][j]);
    }
  }
  return M;
}

int32_t Rango(const std::vector<Vector>& vectores, int32_t columnas) {
  // An empty list spans only the zero vector, so its rank is 0 without building a matrix with no
  // rows.
  if (vectores.empty()) return 0;
  return RangoExacto(DeVectores(vectores, columnas));
}

bool EsCeroV(const Vector& v) {
  // A vector with no entries also counts as zero.
  return std::all_of(v.begin(), v.end(), [](const Racional& x) { return x.EsCero(); });
}

// Whether v lies in the span of the rows `base` (of rank `rango`).
bool EnEspacio(std::vector<Vector> base, int32_t rango, const Vector& v) {
  // v is in the span exactly when adding it does not raise the rank. With base (1,0,0), (0,1,0)
  // and rango 2, (2,3,0) keeps rank 2 and is inside, while (0,0,1) makes it 3. A wrong `rango`
  // gives a wrong answer, and the zero vector is inside any span.
  const auto n = static_cast<int32_t>(v.size());
  base.push_back(v);
  return Rango(base, n) == rango;
}

// The sizes of two matrices, as a wrong size of the matriz-th answer.
std::optional<TamanoMal> TamanoDistinto(int32_t matriz, const MatrizRespuesta& r, int32_t filas,
                                        int32_t columnas) {
  if (FilasDe(r) == filas && ColumnasDe(r) == columnas) return std::nullopt;
  return TamanoMal{matriz, FilasDe(r), ColumnasDe(r), filas, columnas};
}

Veredicto PorTamano(TamanoMal t) {
  Veredicto v;
  v.tamano = t;
  return v;
}

Veredicto PorMotivo(Texto motivo) {
  Veredicto v;
  v.motivo = std::move(motivo);
  return v;
}

Veredicto Bien(Texto aceptado = {}) {
  Veredicto v;
  v.correcto = true;
  v.aceptado = std::move(aceptado);
  return v;
}

const Texto kNoRacional =
    u"tu respuesta tiene celdas que no son números racionales; escribe fracciones o decimales";

// Whether |d| <= 1/(2·10^decimales), d exact.
bool DentroDeRedondeo(const Cuadratico& d, int32_t decimales) {
  // For 2 decimals h is 1/200. The test is d - h <= 0 and d + h >= 0, so a tie is accepted
  // whichever way it was rounded. If either sum cannot be formed the answer is no.
  const Racional h = Racional(1, 2) / Racional(10).Potencia(decimales);
  const auto arriba = d.Sumar(Cuadratico(-h));
  const auto abajo = d.Sumar(Cuadratico(h));
  return arriba && abajo && arriba->Signo() <= 0 && abajo->Signo() >= 0;
}

// -1: equal; d >= 0: equal once the exact value is rounded to the d
// decimals the cell was written with; nothing: different.
std::optional<int32_t> Coincide(const ValorEsperado& e, const ValorRespuesta& r) {
  if (!r.exacto) {
    // A text such as raiz(2)/2: its 80-bit value, which the evaluator gets
    // to a few units of its last place.
    const Extended escala = std::max<Extended>(1.0L, std::fabs(e.aproximado));
    // The tolerance is relative for values above 1 in magnitude and absolute below, so an expected
    // value of 0 can still be matched.
    if (std::fabs(r.aproximado - e.aproximado) <= 1e-13L * escala) return -1;
    return std::nullopt;
  }
  if (e.exacto) {
    const auto d = e.exacto->Sumar(Cuadratico(-*r.exacto));
    if (d && d->EsCero()) return -1;
    // For 1/3 answered as 0.33, d is 1/300, within 1/200, so the result is 2. An answer with
    // negative `decimales` must match exactly.
    if (d && r.decimales >= 0 && DentroDeRedondeo(*d, r.decimales)) return r.decimales;
    return std::nullopt;
  }
  // An isolated root: its 80-bit value, far finer than any decimals written.
  const Extended diferencia = std::fabs(r.exacto->AExtended() - e.aproximado);
  const Extended escala = std::max<Extended>(1.0L, std::fabs(e.aproximado));
  if (diferencia <= 1e-15L * escala) return -1;
  // Half a unit of the last decimal written, plus a little slack for the 80-bit arithmetic itself.
  if (r.decimales >= 0 && diferencia <= 0.5L * std::pow(10.0L, -r.decimales) + 1e-15L * escala) {
    return r.decimales;
  }
  return std::nullopt;
}

void AnotarRedondeo(Veredicto& v, int32_t decimales) {
  if (decimales < 0) return;
  // Keeps the coarsest rounding seen: 3 decimals and then 2 leave 2. Exact matches arrive as -1
  // and change nothing.
  v.redondeo = v.redondeo < 0 ? decimales : std::min(v.redondeo, decimales);
}

// The cells of r that differ from e (same shape), with the rounding seen.
std::vector<CeldaMal> Diferencias(const MatrizEsperada& e, const MatrizRespuesta& r, int32_t matriz,
                                  Veredicto* v) {
  // Cells of r are indexed by the shape of e, so the caller must have compared the sizes first.
  // `v` may be null when the rounding is of no interest.
  std::vector<CeldaMal> mal;
  for (size_t i = 0; i < e.size(); ++i) {
    for (size_t j = 0; j < e[i].size(); ++j) {
      const auto c = Coincide(e[i][j], r[i][j]);
      if (!c) {
        mal.push_back({matriz, static_cast<int32_t>(i), static_cast<int32_t>(j), e[i][j].texto});
      } else if (v != nullptr) {
        // Noted even if other cells turn out wrong, so a caller that rejects the answer has to
        // discard the rounding.
        AnotarRedondeo(*v, *c);
      }
    }
  }
  return mal;
}

int32_t FilasE(const MatrizEsperada& e) { return static_cast<int32_t>(e.size()); }
int32_t ColumnasE(const MatrizEsperada& e) {
  return e.empty() ? 0 : static_cast<int32_t>(e[0].size());
}

// The first column (from 0) of v that is not 0 among the first `hasta`, or
// `hasta` when there is none.
int32_t Principal(const Vector& v, int32_t hasta) {
  // Returning `hasta` for a row with no leading entry lets callers treat zero rows as having a
  // pivot past the last column.
  for (int32_t j = 0; j < hasta; ++j) {
    if (!v[U(j)].EsCero()) return j;
  }
  return hasta;
}

bool EsEscalonada(const MatrizRacional& M, int32_t columnasPivote) {
  // Pivots must move strictly right, and rows with none must come last: pivots 0, 2, 1 fail at the
  // third row. Just the first `columnasPivote` columns count, so in an augmented matrix a row
  // whose only entry is in the right-hand side is a row without pivot.
  int32_t anterior = -1;
  for (const Vector& f : M.ComoFilas()) {
    const int32_t p = Principal(f, columnasPivote);
    if (anterior == columnasPivote && p < columnasPivote) return false;
    if (p < columnasPivote && p <= anterior) return false;
    anterior = std::max(anterior, p);
  }
  return true;
}

// The cells that break the echelon shape: nonzero entries at or left of the
// leading entry of a row above.
std::vector<CeldaMal> FueraDeEscalon(const std::vector<Vector>& filas, int32_t columnasPivote) {
  std::vector<CeldaMal> mal;
  int32_t anterior = -1;
  for (size_t i = 0; i < filas.size(); ++i) {
    // After a row without pivot `anterior` is columnasPivote, one past the last pivot column, so
    // the limit is clamped. For the first row it is -1 and nothing is checked.
    const int32_t hasta = std::min(anterior, columnasPivote - 1);
    for (int32_t j = 0; j <= hasta; ++j) {
      if (!filas[i][U(j)].EsCero()) mal.push_back({0, static_cast<int32_t>(i), j, u"0"});
    }
    // The maximum keeps the bound from moving back when the offending row starts further left than
    // the one above it.
    anterior = std::max(anterior, Principal(filas[i], columnasPivote));
  }
  return mal;
}

// The rows of the reduced form of A whose pivot is at or right of `desde`:
// a basis of the vectors of A's row space that are 0 left of `desde`.
std::vector<Vector> EspacioDesde(const std::vector<Vector>& reducida, int32_t desde) {
  // In a reduced form, the entry of a combination at a pivot column is the coefficient of that
  // pivot's row. A vector that is 0 left of `desde` therefore uses no row with an earlier pivot,
  // which is why the remaining rows are a full basis and not just some of the vectors.
  std::vector<Vector> base;
  for (const Vector& f : reducida) {
    const auto n = static_cast<int32_t>(f.size());
    const int32_t p = Principal(f, n);
    if (p < n && p >= desde) base.push_back(f);
  }
  return base;
}

std::vector<int32_t> Comunes(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  std::vector<int32_t> c;
  // The result keeps the order of b.
  for (int32_t k : b) {
    if (std::find(a.begin(), a.end(), k) != a.end()) c.push_back(k);
  }
  return c;
}

// Of the candidates for a slip in a row, the ones to name: a single
// candidate; else those where the row differs from the program's, or from
// the program's scaled to the row's leading entry, whichever are fewer;
// else every candidate.
std::vector<int32_t> Elegir(const std::vector<int32_t>& candidatas,
                            const std::vector<int32_t>& distintas,
                            const std::vector<int32_t>& escaladas = {}) {
  if (candidatas.size() == 1) return candidatas;
  auto a = Comunes(candidatas, distintas);
  auto b = Comunes(candidatas, escaladas);
  // On a tie the plain difference wins over the scaled one. With candidates {0,2,3}, distintas {2}
  // and no escaladas, the cell named is 2.
  if (!a.empty() && (b.empty() || a.size() <= b.size())) return a;
  if (!b.empty()) return b;
  if (!candidatas.empty()) return candidatas;
  // No single cell explains the row, so more than one is off and the plain differences are named.
  return distintas;
}

std::vector<int32_t> Distintas(const Vector& a, const Vector& b) {
  std::vector<int32_t> d;
  for (size_t j = 0; j < a.size() && j < b.size(); ++j) {
    if (a[j] != b[j]) d.push_back(static_cast<int32_t>(j));
  }
  return d;
}

// The cells where a differs from b scaled to agree with a at a's first
// nonzero entry (a row of an echelon form or a basis vector is right up to
// scale), or from b itself when b is 0 there.
std::vector<int32_t> DistintasEscaladas(const Vector& a, const Vector& b) {
  const auto n = static_cast<int32_t>(a.size());
  const int32_t p = Principal(a, n);
  // Also guards the division below. A zero row has no leading entry to scale by and falls back to
  // the plain comparison.
  if (p >= n || p >= static_cast<int32_t>(b.size()) || b[U(p)].EsCero()) return Distintas(a, b);
  // For a = (2,4,7) and b = (1,2,3), s is 2 and b becomes (2,4,6), so just cell 2 differs; without
  // scaling all three would.
  const Racional s = a[U(p)] / b[U(p)];
  Vector escalada;
  for (const Racional& x : b) escalada.push_back(s * x);
  return Distintas(a, escalada);
}

Vector Columna(const MatrizRacional& M, int32_t j) {
  Vector v;
  for (int32_t i = 0; i < M.Filas(); ++i) v.push_back(M.En(i, j));
  return v;
}

bool EsPermutacion(const MatrizRacional& P) {
  // i serves as a row and as a column at once, so P must be square; a matrix with the size of the
  // program's P is. Each row and each column must hold exactly one 1 and otherwise zeros.
  for (int32_t i = 0; i < P.Filas(); ++i) {
    int32_t unos = 0;
    int32_t unosColumna = 0;
    for (int32_t j = 0; j < P.Columnas(); ++j) {
      const Racional x = P.En(i, j);
      const Racional y = P.En(j, i);
      if (!x.EsCero() && !x.EsUno()) return false;
      unos += x.EsUno() ? 1 : 0;
      unosColumna += y.EsUno() ? 1 : 0;
    }
    if (unos != 1 || unosColumna != 1) return false;
  }
  return true;
}

// Entries below the diagonal are free; the test covers the ones on the diagonal and the zeros
// above it.
bool EsUnitariaInferior(const MatrizRacional& L) {
  for (int32_t i = 0; i < L.Filas(); ++i) {
    if (!L.En(i, i).EsUno()) return false;
    for (int32_t j = i + 1; j < L.Columnas(); ++j) {
      if (!L.En(i, j).EsCero()) return false;
    }
  }
  return true;
}

// The cells where two matrices of one shape differ, as wrong cells of the
// matriz-th answer.
std::vector<CeldaMal> CeldasDistintas(const MatrizRacional& respuesta,
                                      const MatrizRacional& esperada, int32_t matriz) {
  std::vector<CeldaMal> mal;
  for (int32_t i = 0; i < respuesta.Filas(); ++i) {
    for (int32_t j = 0; j < respuesta.Columnas(); ++j) {
      if (respuesta.En(i, j) != esperada.En(i, j)) {
        mal.push_back({matriz, i, j, esperada.En(i, j).TextoFraccion()});
      }
    }
  }
  return mal;
}

// The sizes of every answer against the program's matrices, and the exact
// values of the answers.
std::optional<Veredicto> SinTamanoOValores(const std::vector<MatrizRacional>& programa,
                                           const std::vector<MatrizRespuesta>& respuesta,
                                           std::vector<MatrizRacional>& valores) {
  // Returns the first problem found, or nothing once `valores` holds one exact matrix per answer,
  // in the program's order. After a verdict `valores` may be partly filled and must not be used.
  if (respuesta.size() != programa.size()) {
    return PorMotivo(u"se esperaban " + EnteroATexto(static_cast<int64_t>(programa.size())) +
                     u" matrices");
  }
  for (size_t k = 0; k < programa.size(); ++k) {
    if (const auto t = TamanoDistinto(static_cast<int32_t>(k), respuesta[k], programa[k].Filas(),
                                      programa[k].Columnas())) {
      return PorTamano(*t);
    }
    auto r = RacionalDe(respuesta[k]);
    if (!r) return PorMotivo(kNoRacional);
    valores.push_back(std::move(*r));
  }
  return std::nullopt;
}

bool Iguales(const std::vector<MatrizRacional>& a, const std::vector<MatrizRacional>& b) {
  return a == b;
}

MatrizEsperada EsperadaDeRacional(const MatrizRacional& M);

// The program's own answer written with rounded decimals (as `sistema
// escalonada` writes it at 16): right, rounded to those decimals. Nothing
// when no cell of the answer is a rounded decimal or it is not that.
std::optional<Veredicto> ComoElDelProgramaRedondeado(const MatrizRacional& programa,
                                                     const MatrizRespuesta& respuesta) {
  // Looks for a cell with at least one decimal. An answer of integers and fractions cannot be a
  // rounding of this kind and skips the comparison.
  const bool redondeada = std::any_of(respuesta.begin(), respuesta.end(), [](const auto& fila) {
    return std::any_of(fila.begin(), fila.end(),
                       [](const ValorRespuesta& c) { return c.decimales > 0; });
  });
  if (!redondeada) return std::nullopt;
  Veredicto v = CompararUnica({EsperadaDeRacional(programa)}, {respuesta});
  // A negative redondeo means that no cell needed rounding; such a match is left to the caller's
  // exact tests.
  if (!v.correcto || v.redondeo < 0) return std::nullopt;
  return v;
}

// The same for a result of several matrices.
std::optional<Veredicto> ComoLosDelProgramaRedondeados(
    const std::vector<MatrizRacional>& programa, const std::vector<MatrizRespuesta>& respuesta) {
  std::vector<MatrizEsperada> esperado;
  esperado.reserve(programa.size());
  for (const MatrizRacional& M : programa) esperado.push_back(EsperadaDeRacional(M));
  Veredicto v = CompararUnica(esperado, respuesta);
  // Every cell has to match and at least one through rounding; otherwise the caller goes on with
  // its own tests.
  if (!v.correcto || v.redondeo < 0) return std::nullopt;
  return v;
}

}  // namespace

// --- Expected values ---

ValorEsperado EsperadoDe(const Racional& q) {
  // The same number in three forms: exact for comparing, 80-bit for answers that are not exact,
  // and text for showing the expected cell.
  return {Cuadratico(q), q.AExtended(), q.TextoFraccion()};
}

ValorEsperado EsperadoDe(const Escalar& v, bool imaginaria) {
  ValorEsperado e;
  e.aproximado = imaginaria ? v.Imaginaria() : v.Real();
  e.texto = imaginaria ? v.TextoImaginariaCompleta() : v.TextoCompleto();
  // Without an exact form, exacto stays empty and Coincide falls back to the 80-bit value. The
  // imaginary part of a real value is still known exactly: it is 0.
  if (const auto s = v.ComoSurds()) {
    e.exacto = imaginaria ? s->Im : s->Re;
  } else if (v.EsReal() && imaginaria) {
    e.exacto = Cuadratico();
  }
  return e;
}

namespace {
MatrizEsperada EsperadaDeRacional(const MatrizRacional& M) { return EsperadaDe(M); }
}  // namespace

MatrizEsperada EsperadaDe(const MatrizRacional& M) {
  MatrizEsperada e(U(M.Filas()));
  for (int32_t i = 0; i < M.Filas(); ++i) {
    for (int32_t j = 0; j < M.Columnas(); ++j) e[U(i)].push_back(EsperadoDe(M.En(i, j)));
  }
  return e;
}

MatrizEsperada EsperadaDe(const std::vector<std::vector<Escalar>>& M) {
  MatrizEsperada e;
  for (const auto& fila : M) {
    auto& f = e.emplace_back();
    for (const Escalar& x : fila) f.push_back(EsperadoDe(x));
  }
  return e;
}

// Cell k explains v when changing that cell alone can bring v into the span of `base`: v must be
// in the span once the k-th unit vector is added, and not before. For base (1,1,1) and v = (1,1,2)
// the result is {2}. If v is already in the span the result is empty.
std::vector<int32_t> CeldasQueExplican(const MatrizRacional& base, const std::vector<Racional>& v,
                                       int32_t desde) {
  const auto n = static_cast<int32_t>(v.size());
  std::vector<Vector> filas = base.ComoFilas();
  std::vector<int32_t> celdas;
  for (int32_t k = std::max(desde, 0); k < n; ++k) {
    std::vector<Vector> conE = filas;
    Vector e(U(n));
    e[U(k)] = Racional(1);
    conE.push_back(e);
    const int32_t r = Rango(conE, n);
    if (EnEspacio(conE, r, v) && !EnEspacio(filas, Rango(filas, n), v)) celdas.push_back(k);
  }
  return celdas;
}

bool EsFormaEscalonada(const MatrizRacional& M, int32_t columnasPivote) {
  return EsEscalonada(M, columnasPivote);
}

// On top of the echelon shape, each pivot must be 1 and the single nonzero entry of its column,
// above as well as below. Rows with no pivot among the first `columnasPivote` columns set no
// condition here.
bool EsFormaReducida(const MatrizRacional& M, int32_t columnasPivote) {
  if (!EsEscalonada(M, columnasPivote)) return false;
  for (const Vector& f : M.ComoFilas()) {
    const int32_t p = Principal(f, columnasPivote);
    if (p >= columnasPivote) continue;
    if (!f[U(p)].EsUno()) return false;
    int32_t enColumna = 0;
    for (int32_t i = 0; i < M.Filas(); ++i) enColumna += M.En(i, p).EsCero() ? 0 : 1;
    if (enColumna != 1) return false;
  }
  return true;
}

// --- Unique results ---

Veredicto CompararUnica(const std::vector<MatrizEsperada>& esperado,
                        const std::vector<MatrizRespuesta>& respuesta) {
  if (respuesta.size() != esperado.size()) {
    return PorMotivo(u"se esperaban " + EnteroATexto(static_cast<int64_t>(esperado.size())) +
                     u" matrices");
  }
  // The sizes of all the matrices are settled before any cell is read, so a wrong size is reported
  // even if an earlier matrix has wrong cells.
  for (size_t k = 0; k < esperado.size(); ++k) {
    if (const auto t = TamanoDistinto(static_cast<int32_t>(k), respuesta[k], FilasE(esperado[k]),
                                      ColumnasE(esperado[k]))) {
      return PorTamano(*t);
    }
  }
  Veredicto v;
  for (size_t k = 0; k < esperado.size(); ++k) {
    auto mal = Diferencias(esperado[k], respuesta[k], static_cast<int32_t>(k), &v);
    v.celdas.insert(v.celdas.end(), mal.begin(), mal.end());
  }
  v.correcto = v.celdas.empty();
  // The rounding noted from the matching cells says nothing useful about a wrong answer.
  if (!v.correcto) v.redondeo = -1;
  return v;
}

// --- Echelon forms ---

Veredicto CompararEscalonada(const MatrizRacional& A, int32_t columnasPivote,
                             const MatrizRespuesta& respuesta) {
  if (const auto t = TamanoDistinto(0, respuesta, A.Filas(), A.Columnas())) return PorTamano(*t);
  const auto R = RacionalDe(respuesta);
  if (!R) return PorMotivo(kNoRacional);
  const int32_t n = A.Columnas();
  const std::vector<Vector> filas = R->ComoFilas();
  // The program's own echelon form, used to recognise an identical answer and to give the expected
  // text of wrong cells.
  TMatricesRacionales programa = A.ComoFilas();
  EscalonarExacta(programa, A.Filas(), n, columnasPivote);
  const int32_t rango = RangoExacto(A);
  std::vector<Vector> conA = A.ComoFilas();
  // Stacking the answer under A tests for the same row space: it is the same when the answer, A
  // and the stack share one rank. If A and the answer have rank 2 but the stack has 3, some row of
  // the answer is not a combination of A's rows.
  conA.insert(conA.end(), filas.begin(), filas.end());
  const bool escalonada = EsEscalonada(*R, columnasPivote);
  if (escalonada && RangoExacto(*R) == rango && Rango(conA, n) == rango) {
    if (MatrizRacional(programa) == *R) return Bien();
    return Bien(u"otra forma escalonada válida");
  }
  if (const auto r = ComoElDelProgramaRedondeado(MatrizRacional(programa), respuesta)) return *r;
  if (auto r = EscalonadaRedondeada(A, columnasPivote, respuesta)) return *r;
  Veredicto v;
  // Outside the echelon shape the row-by-row search below would blame the wrong cells, so just the
  // entries that should be 0 are named.
  if (!escalonada) {
    v.celdas = FueraDeEscalon(filas, columnasPivote);
    v.motivo = u"no está en forma escalonada";
    return v;
  }
  const std::vector<Vector> reducida = ReducidaExacta(A).ComoFilas();
  for (size_t i = 0; i < filas.size(); ++i) {
    const int32_t p = Principal(filas[i], n);
    // A row whose leading entry is at p must lie in the part of the row space that is 0 left of p.
    // The reduced rows are independent, so W.size() is the rank of W. A zero row gives an empty W
    // and passes.
    const std::vector<Vector> W = EspacioDesde(reducida, p);
    if (EnEspacio(W, static_cast<int32_t>(W.size()), filas[i])) continue;
    // A row right to its rounding is not where the slip is.
    if (CercaDelEspacio(DeVectores(W, n), respuesta, false, static_cast<int32_t>(i))) continue;
    // The search starts at p because cells left of the leading entry are already 0, as they should
    // be.
    const auto candidatas = CeldasQueExplican(DeVectores(W, n), filas[i], p);
    for (int32_t k : Elegir(candidatas, Distintas(filas[i], programa[i]),
                            DistintasEscaladas(filas[i], programa[i]))) {
      v.celdas.push_back({0, static_cast<int32_t>(i), k, programa[i][U(k)].TextoFraccion()});
    }
  }
  if (v.celdas.empty()) {
    // Every row is right but some are missing: the rank fell.
    for (size_t i = 0; i < filas.size(); ++i) {
      for (int32_t k : Distintas(filas[i], programa[i])) {
        v.celdas.push_back({0, static_cast<int32_t>(i), k, programa[i][U(k)].TextoFraccion()});
      }
    }
    v.motivo = u"tiene rango " + EnteroATexto(RangoExacto(*R)) + u" y la matriz, rango " +
               EnteroATexto(rango);
  }
  return v;
}

// --- Bases ---

Veredicto CompararBase(const MatrizRacional& base, bool porColumnas,
                       const MatrizRespuesta& respuesta) {
  // From here on the vectors are rows whichever way the basis is written; the coordinates are
  // swapped back when a wrong cell is recorded.
  const MatrizRacional B = porColumnas ? base.Traspuesta() : base;
  // The answer has the shape of the program's basis either way.
  if (const auto t = TamanoDistinto(0, respuesta, base.Filas(), base.Columnas())) {
    return PorTamano(*t);
  }
  const auto R0 = RacionalDe(respuesta);
  if (!R0) return PorMotivo(kNoRacional);
  const MatrizRacional R = porColumnas ? R0->Traspuesta() : *R0;
  const auto comoElDelPrograma = ComoElDelProgramaRedondeado(base, respuesta);
  const std::vector<Vector> espacio = B.ComoFilas();
  const int32_t n = B.Columnas();
  const int32_t dimension = Rango(espacio, n);
  const std::vector<Vector> vectores = R.ComoFilas();
  Veredicto v;
  for (size_t k = 0; k < vectores.size(); ++k) {
    // The zero vector lies in every space but belongs to no basis, so it needs its own test.
    if (EnEspacio(espacio, dimension, vectores[k]) && !EsCeroV(vectores[k])) continue;
    // The rounding checks judge the whole answer at once, so the first vector that fails the exact
    // test can settle the verdict.
    if (comoElDelPrograma) return *comoElDelPrograma;
    if (auto r = BaseRedondeada(base, porColumnas, respuesta)) return *r;
    if (!EsCeroV(vectores[k]) &&
        CercaDelEspacio(B, respuesta, porColumnas, static_cast<int32_t>(k))) {
      continue;
    }
    const auto candidatas = CeldasQueExplican(B, vectores[k]);
    for (int32_t c : Elegir(candidatas, Distintas(vectores[k], espacio[k]),
                            DistintasEscaladas(vectores[k], espacio[k]))) {
      const auto i = static_cast<int32_t>(k);
      const Texto esperado = espacio[k][U(c)].TextoFraccion();
      v.celdas.push_back(porColumnas ? CeldaMal{0, c, i, esperado} : CeldaMal{0, i, c, esperado});
    }
  }
  if (!v.celdas.empty()) return v;
  // The size check fixed how many vectors there are, and by now they lie in the space. Full rank
  // is then all that is missing for a basis.
  if (Rango(vectores, n) < dimension) return PorMotivo(u"tus vectores no son independientes");
  if (R == B) return Bien();
  return Bien(u"otra base del mismo espacio");
}

// --- Eigenvectors ---

namespace {

// The columns of the answer as 80-bit vectors.
std::vector<std::vector<Extended>> ColumnasAproximadas(const MatrizRespuesta& r) {
  std::vector<std::vector<Extended>> c(U(ColumnasDe(r)));
  for (const auto& fila : r) {
    for (size_t j = 0; j < fila.size(); ++j) {
      c[j].push_back(fila[j].exacto ? fila[j].exacto->AExtended() : fila[j].aproximado);
    }
  }
  return c;
}

Extended NormaInf(const std::vector<Extended>& v) {
  Extended m = 0.0L;
  for (Extended x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Whether A·v = λ·v in 80 bits, to a tolerance far above their rounding.
bool EsPropioAproximado(const TMatrices& A, Extended lambda, const std::vector<Extended>& v) {
  const Extended nv = NormaInf(v);
  // The zero vector satisfies A·v = λ·v for any λ but is no eigenvector.
  if (nv == 0.0L) return false;
  // The residual of each component is measured against the larger of |λ| and the greatest row sum
  // of |A|, times the size of v, so scaling the answer does not change the outcome.
  Extended na = std::fabs(lambda);
  for (const auto& fila : A) {
    Extended s = 0.0L;
    for (Extended x : fila) s += std::fabs(x);
    na = std::max(na, s);
  }
  for (size_t i = 0; i < v.size(); ++i) {
    Extended s = -lambda * v[i];
    for (size_t j = 0; j < v.size(); ++j) s += A[i][j] * v[j];
    if (std::fabs(s) > 1e-10L * std::max<Extended>(na, 1.0L) * nv) return false;
  }
  return true;
}

// The cells where v is not the multiple of e that matches its entry of
// largest magnitude.
std::vector<int32_t> FueraDeMultiplo(const std::vector<Extended>& v,
                                     const std::vector<Extended>& e) {
  size_t p = 0;
  for (size_t i = 0; i < e.size(); ++i) {
    // The largest entry of e is the safest divisor. For e = (1,2) and v = (3,4), p is 1 and s is
    // 2, so the multiple is (2,4) and cell 0 is named. e must have at least one entry.
    if (std::fabs(e[i]) > std::fabs(e[p])) p = i;
  }
  std::vector<int32_t> mal;
  const Extended s = e[p] == 0.0L ? 0.0L : v[p] / e[p];
  for (size_t i = 0; i < v.size(); ++i) {
    const Extended tol = 1e-10L * std::max<Extended>(1.0L, NormaInf(v));
    if (std::fabs(v[i] - s * e[i]) > tol) mal.push_back(static_cast<int32_t>(i));
  }
  return mal;
}

// Whether column j of the answer, some of its cells rounded, is a nonzero
// multiple of e rounded to the decimals each cell was written with (the
// multiple read from the entry where e is largest, itself perhaps
// rounded); the fewest decimals seen go to `decimales`.
bool MultiploRedondeado(const MatrizRespuesta& r, size_t j, const std::vector<Extended>& e,
                        int32_t& decimales) {
  size_t p = 0;
  for (size_t i = 0; i < e.size(); ++i) {
    if (std::fabs(e[i]) > std::fabs(e[p])) p = i;
  }
  const auto valor = [&](size_t i) {
    const ValorRespuesta& c = r[i][j];
    return c.exacto ? c.exacto->AExtended() : c.aproximado;
  };
  const auto medio = [&](size_t i) {
    const int32_t d = r[i][j].decimales;
    return d < 0 ? 0.0L : 0.5L * std::pow(10.0L, -d);
  };
  // A zero at the reference entry would give the multiple 0, and the zero vector is no
  // eigenvector.
  if (e[p] == 0.0L || valor(p) == 0.0L) return false;
  const Extended s = valor(p) / e[p];
  decimales = -1;
  for (size_t i = 0; i < e.size(); ++i) {
    // The slack adds the cell's own rounding, the reference's rounding carried over by the ratio
    // of the two entries, and a little for 80 bits. With e = (1,3) and the column 0.33, 1.00, s is
    // 1/3; cell 0 is off by about 0.0033, within 0.005 + 0.005/3.
    const Extended holgura = medio(i) + medio(p) * std::fabs(e[i] / e[p]) +
                             1e-15L * std::max<Extended>(1.0L, std::fabs(valor(i)));
    if (std::fabs(valor(i) - s * e[i]) > holgura) return false;
    const int32_t d = r[i][j].decimales;
    if (d >= 0) decimales = decimales < 0 ? d : std::min(decimales, d);
  }
  return decimales >= 0;
}

// The fewest decimals written in column j of the answer, or -1.
int32_t DecimalesDeColumna(const MatrizRespuesta& r, size_t j) {
  int32_t d = -1;
  for (const auto& fila : r) {
    if (j < fila.size() && fila[j].decimales >= 0) {
      d = d < 0 ? fila[j].decimales : std::min(d, fila[j].decimales);
    }
  }
  return d;
}

}  // namespace

Veredicto CompararVectoresPropios(const MatrizRacional& A, const MatrizEsperada& programa,
                                  const std::vector<Escalar>& valores,
                                  const MatrizRespuesta& respuesta) {
  if (const auto t = TamanoDistinto(0, respuesta, FilasE(programa), ColumnasE(programa))) {
    return PorTamano(*t);
  }
  // The distinct eigenvalues and, for the rational ones, their eigenspaces.
  std::vector<Escalar> distintos;
  // `valores` runs parallel to the program's columns and repeats an eigenvalue once per vector;
  // here each is kept once.
  for (const Escalar& l : valores) {
    if (std::find(distintos.begin(), distintos.end(), l) == distintos.end()) distintos.push_back(l);
  }
  const TMatrices A80 = A.AExtended();
  const auto columnas = ColumnasAproximadas(respuesta);
  const auto R = RacionalDe(respuesta);
  const int32_t n = A.Filas();
  Veredicto v;
  // For each column of the answer, the index in `distintos` of its eigenvalue, or -1 while none
  // fits. The three searches below go from exact to rounded and stop at the first that fits.
  std::vector<int32_t> grupo(columnas.size(), -1);
  for (size_t j = 0; j < columnas.size(); ++j) {
    for (size_t l = 0; l < distintos.size() && grupo[j] < 0; ++l) {
      const Racional* q = distintos[l].ComoRacional();
      if (q != nullptr && R) {
        // Transposed so that the basis vectors are rows, as EnEspacio expects; the number of rows
        // is then the rank.
        const MatrizRacional N = VectoresPropiosExactos(A, *q).Traspuesta();
        const Vector c = Columna(*R, static_cast<int32_t>(j));
        if (!EsCeroV(c) && EnEspacio(N.ComoFilas(), N.Filas(), c))
          grupo[j] = static_cast<int32_t>(l);
      } else if (EsPropioAproximado(A80, distintos[l].Real(), columnas[j])) {
        grupo[j] = static_cast<int32_t>(l);
      }
    }
    // Rounded decimals: a multiple of the program's vector of an eigenvalue
    // whose eigenspace is a line.
    for (size_t l = 0; l < distintos.size() && grupo[j] < 0; ++l) {
      // With a repeated eigenvalue a right answer may combine several vectors, so being a multiple
      // of one of them is not the test to use.
      if (std::count(valores.begin(), valores.end(), distintos[l]) != 1) continue;
      const auto k = static_cast<size_t>(std::find(valores.begin(), valores.end(), distintos[l]) -
                                         valores.begin());
      std::vector<Extended> e;
      for (const auto& fila : programa) e.push_back(fila[k].aproximado);
      int32_t decimales = -1;
      if (MultiploRedondeado(respuesta, j, e, decimales)) {
        grupo[j] = static_cast<int32_t>(l);
        AnotarRedondeo(v, decimales);
      }
    }
    // Rounded decimals: within their rounding of the eigenspace of a
    // rational eigenvalue, of any dimension.
    const int32_t decimalesColumna = DecimalesDeColumna(respuesta, j);
    for (size_t l = 0; l < distintos.size() && grupo[j] < 0 && decimalesColumna >= 0 && R; ++l) {
      const Racional* q = distintos[l].ComoRacional();
      if (q == nullptr || EsCeroV(Columna(*R, static_cast<int32_t>(j)))) continue;
      const MatrizRacional N = VectoresPropiosExactos(A, *q).Traspuesta();
      if (CercaDelEspacio(N, respuesta, true, static_cast<int32_t>(j))) {
        grupo[j] = static_cast<int32_t>(l);
        AnotarRedondeo(v, decimalesColumna);
      }
    }
    if (grupo[j] >= 0) continue;
    // Named against the program's vector in that column.
    std::vector<Extended> e;
    for (const auto& fila : programa) e.push_back(fila[j].aproximado);
    std::vector<int32_t> mal = FueraDeMultiplo(columnas[j], e);
    const Racional* q = valores[j].ComoRacional();
    // For a rational eigenvalue the cells can be narrowed to those that could alone bring the
    // column into the eigenspace.
    if (q != nullptr && R) {
      const MatrizRacional N = VectoresPropiosExactos(A, *q).Traspuesta();
      const auto candidatas = CeldasQueExplican(N, Columna(*R, static_cast<int32_t>(j)));
      mal = Elegir(candidatas, mal);
    }
    // A column that failed must leave at least one cell, because an empty v.celdas is read below
    // as a full match.
    if (mal.empty()) {
      for (int32_t i = 0; i < n; ++i) mal.push_back(i);
    }
    for (int32_t i : mal)
      v.celdas.push_back({0, i, static_cast<int32_t>(j), programa[U(i)][j].texto});
  }
  if (!v.celdas.empty()) return v;
  // Each eigenvalue's vectors: as many as the program's, and independent.
  for (size_t l = 0; l < distintos.size(); ++l) {
    const auto cuantos = std::count(valores.begin(), valores.end(), distintos[l]);
    // If the value 2 appears twice in `valores`, two columns of the answer must belong to it.
    // Vectors of different eigenvalues are independent anyway, so the rank is checked only inside
    // a group.
    const auto tuyos = std::count(grupo.begin(), grupo.end(), static_cast<int32_t>(l));
    bool independientes = tuyos == cuantos;
    if (independientes && R && tuyos > 1) {
      std::vector<Vector> g;
      for (size_t j = 0; j < grupo.size(); ++j) {
        if (grupo[j] == static_cast<int32_t>(l)) g.push_back(Columna(*R, static_cast<int32_t>(j)));
      }
      independientes = Rango(g, n) == static_cast<int32_t>(tuyos);
    }
    if (!independientes) {
      return PorMotivo(u"los vectores de λ = " + distintos[l].TextoCompleto() +
                       u" no forman una base de su espacio propio");
    }
  }
  bool iguales = true;
  for (size_t i = 0; i < programa.size() && iguales; ++i) {
    // Passing no verdict keeps this check for equality from adding to the rounding already noted.
    iguales = !Diferencias({programa[i]}, {respuesta[i]}, 0, nullptr).size();
  }
  Veredicto bien =
      iguales ? Bien() : Bien(u"otros vectores propios válidos (múltiplos o combinaciones)");
  // `bien` is a fresh verdict, so the rounding gathered column by column has to be copied over.
  bien.redondeo = v.redondeo;
  return bien;
}

// --- Rows in any order ---

Veredicto CompararFilasEnCualquierOrden(const MatrizEsperada& esperado,
                                        const MatrizRespuesta& respuesta) {
  if (const auto t = TamanoDistinto(0, respuesta, FilasE(esperado), ColumnasE(esperado))) {
    return PorTamano(*t);
  }
  Veredicto v;
  std::vector<bool> usada(esperado.size(), false);
  std::vector<size_t> sinPareja;
  bool enOrden = true;
  for (size_t i = 0; i < respuesta.size(); ++i) {
    bool hallada = false;
    // Each row of the answer takes the first unused expected row it matches, so duplicated rows
    // need as many partners as copies. Rows {2}, {1} against {1}, {2} pair up with k = 1 and k =
    // 0, and enOrden becomes false.
    for (size_t k = 0; k < esperado.size() && !hallada; ++k) {
      if (usada[k]) continue;
      // Collects the rounding of this attempt alone; a pairing that fails must not leave its
      // rounding in v.
      Veredicto parcial;
      if (Diferencias({esperado[k]}, {respuesta[i]}, 0, &parcial).empty()) {
        usada[k] = hallada = true;
        enOrden = enOrden && k == i;
        AnotarRedondeo(v, parcial.redondeo);
      }
    }
    if (!hallada) sinPareja.push_back(i);
  }
  // Each row left over is named against the unused row closest to it.
  for (size_t i : sinPareja) {
    size_t mejor = esperado.size();
    std::vector<CeldaMal> menos;
    for (size_t k = 0; k < esperado.size(); ++k) {
      if (usada[k]) continue;
      auto mal = Diferencias({esperado[k]}, {respuesta[i]}, 0, nullptr);
      if (mejor == esperado.size() || mal.size() < menos.size()) {
        mejor = k;
        menos = std::move(mal);
      }
    }
    // Marks the row as taken so that the next leftover row is compared with a different one.
    if (mejor < esperado.size()) usada[mejor] = true;
    for (CeldaMal c : menos) {
      // The comparison saw matrices of one row and numbered it 0; the cell needs the row of the
      // whole answer.
      c.fila = static_cast<int32_t>(i);
      v.celdas.push_back(std::move(c));
    }
  }
  v.correcto = v.celdas.empty();
  if (!v.correcto) {
    v.redondeo = -1;
  } else if (!enOrden) {
    v.aceptado = u"en otro orden";
  }
  return v;
}

// --- Characteristic polynomial ---

Veredicto CompararPolinomio(const std::vector<Racional>& coeficientes,
                            const MatrizRespuesta& respuesta) {
  const auto m = static_cast<int32_t>(coeficientes.size());
  if (const auto t = TamanoDistinto(0, respuesta, m, 1)) return PorTamano(*t);
  // det(λI − A) = (−1)^n det(A − λI).
  const bool par = (m - 1) % 2 == 0;
  std::vector<Racional> otra;
  otra.reserve(coeficientes.size());
  for (const Racional& c : coeficientes) otra.push_back(par ? c : -c);
  MatrizRacional directa(m, 1);
  MatrizRacional opuesta(m, 1);
  for (int32_t i = 0; i < m; ++i) {
    directa.Poner(i, 0, coeficientes[U(i)]);
    opuesta.Poner(i, 0, otra[U(i)]);
  }
  Veredicto a = CompararUnica({EsperadaDe(directa)}, {respuesta});
  Veredicto b = CompararUnica({EsperadaDe(opuesta)}, {respuesta});
  if (par) {
    if (a.correcto) a.aceptado = u"det(A − λI) = det(λI − A)";
    return a;
  }
  if (a.correcto) {
    a.aceptado = u"det(A − λI)";
    return a;
  }
  if (b.correcto) {
    b.aceptado = u"det(λI − A)";
    return b;
  }
  // Wrong under both conventions: the one with fewer wrong cells is taken as the one meant, and a
  // tie goes to det(A − λI).
  return b.celdas.size() < a.celdas.size() ? b : a;
}

// --- Factorisations ---

Veredicto CompararLU(const MatrizRacional& A, const std::vector<MatrizRacional>& programa,
                     const std::vector<MatrizRespuesta>& respuesta) {
  std::vector<MatrizRacional> r;
  if (auto v = SinTamanoOValores(programa, respuesta, r)) return *v;
  const MatrizRacional& P = r[0];
  const MatrizRacional& L = r[1];
  const MatrizRacional& Uu = r[2];
  // Any permutation that makes P·A = L·U is accepted, so the three shapes and the product are
  // tested, not equality with the program's factors.
  const bool formas = EsPermutacion(P) && EsUnitariaInferior(L) && EsEscalonada(Uu, Uu.Columnas());
  if (formas && P * A == L * Uu)
    return Iguales(r, programa) ? Bien() : Bien(u"otra factorización válida");
  if (auto redondeado = ComoLosDelProgramaRedondeados(programa, respuesta)) return *redondeado;
  if (formas) {
    // This check takes L and U as written, with their decimals, but relies on a P that is exactly
    // a permutation.
    if (auto otra = LURedondeada(P * A, respuesta[1], respuesta[2])) return *otra;
  }
  Veredicto v;
  if (!EsPermutacion(P)) {
    v.celdas = CeldasDistintas(P, programa[0], 0);
    v.motivo = u"P no es una matriz de permutación";
    return v;
  }
  // The factors that go with the student's P, when P·A needs no exchange.
  const TMetodoExacto lu = LUExacta(P * A);
  const auto propias = [&](size_t k) { return TablaRacional(lu.Matrices[k].Valores); };
  // The factorisation of P·A must come back with the identity as its own permutation. Otherwise
  // the student's row order still needs an exchange, and there are no factors to compare L and U
  // with.
  if (!lu.Bien() || !propias(0) || *propias(0) != MatrizRacional::Identidad(A.Filas())) {
    v.celdas = CeldasDistintas(P, programa[0], 0);
    v.motivo = u"con esa P hace falta otro intercambio de filas";
    return v;
  }
  const auto Lp = propias(1);
  const auto Up = propias(2);
  if (Lp && Up) {
    // L and U are compared with the factors for the student's own P, since the program's may
    // belong to another row order.
    v.celdas = CeldasDistintas(L, *Lp, 1);
    auto u = CeldasDistintas(Uu, *Up, 2);
    v.celdas.insert(v.celdas.end(), u.begin(), u.end());
  }
  if (v.celdas.empty()) v.motivo = u"P·A no es igual a L·U";
  return v;
}

namespace {

bool EsDiagonal(const MatrizRacional& D) {
  for (int32_t i = 0; i < D.Filas(); ++i) {
    for (int32_t j = 0; j < D.Columnas(); ++j) {
      if (i != j && !D.En(i, j).EsCero()) return false;
    }
  }
  return true;
}

// The Jordan blocks of J (eigenvalue, size) in order, or nothing when J is
// not in Jordan form.
std::optional<std::vector<std::pair<Racional, int32_t>>> BloquesDeJordan(const MatrizRacional& J) {
  const int32_t n = J.Filas();
  std::vector<std::pair<Racional, int32_t>> bloques;
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      const Racional x = J.En(i, j);
      // Just above the diagonal a 0 or a 1 is allowed; anywhere else off the diagonal the entry
      // must be 0.
      if (j == i + 1 ? !(x.EsCero() || x.EsUno()) : (j != i && !x.EsCero())) return std::nullopt;
    }
    // A 1 above the diagonal joins row i to the previous block, which must have the same
    // eigenvalue. With diagonal 2, 2, 3 and a 1 at (0,1) the blocks are (2, 2) and (3, 1). Row 0
    // always opens a block, so back() is valid.
    if (i > 0 && J.En(i - 1, i).EsUno()) {
      if (J.En(i, i) != J.En(i - 1, i - 1)) return std::nullopt;
      ++bloques.back().second;
    } else {
      bloques.emplace_back(J.En(i, i), 1);
    }
  }
  // Sorted so that two forms with the same blocks in a different order compare equal.
  std::sort(bloques.begin(), bloques.end());
  return bloques;
}

// The cells of A·P − P·X that are not 0, as cells of P (matriz 0).
std::vector<CeldaMal> ColumnasQueFallan(const MatrizRacional& A, const MatrizRacional& P,
                                        const MatrizRacional& X) {
  const MatrizRacional d = A * P - P * X;
  std::vector<CeldaMal> mal;
  for (int32_t j = 0; j < d.Columnas(); ++j) {
    bool falla = false;
    for (int32_t i = 0; i < d.Filas(); ++i) falla = falla || !d.En(i, j).EsCero();
    if (!falla) continue;
    // Column j of the product depends on the whole column j of P, so the whole column is named.
    // The expected text stays empty because many vectors would do.
    for (int32_t i = 0; i < P.Filas(); ++i) mal.push_back({0, i, j, {}});
  }
  return mal;
}

Veredicto SemejanzaCon(const MatrizRacional& A, const MatrizRacional& P, const MatrizRacional& X,
                       bool iguales) {
  // Must come first: P = 0 satisfies A·P = P·X for any X. With P invertible the equality means A =
  // P·X·P⁻¹, and no inverse has to be computed.
  if (DeterminanteExacto(P).EsCero()) return PorMotivo(u"P no es invertible");
  if (A * P == P * X) return iguales ? Bien() : Bien(u"otra base de vectores propios válida");
  Veredicto v;
  v.celdas = ColumnasQueFallan(A, P, X);
  v.motivo = u"A·P no es igual a P·D";
  return v;
}

}  // namespace

Veredicto CompararDiagonalizacion(const MatrizRacional& A,
                                  const std::vector<MatrizRacional>& programa,
                                  const std::vector<MatrizRespuesta>& respuesta) {
  std::vector<MatrizRacional> r;
  if (auto v = SinTamanoOValores(programa, respuesta, r)) return *v;
  if (!EsDiagonal(r[1])) {
    Veredicto v;
    for (int32_t i = 0; i < r[1].Filas(); ++i) {
      for (int32_t j = 0; j < r[1].Columnas(); ++j) {
        if (i != j && !r[1].En(i, j).EsCero()) v.celdas.push_back({1, i, j, u"0"});
      }
    }
    v.motivo = u"D no es diagonal";
    return v;
  }
  if (auto redondeado = ComoLosDelProgramaRedondeados(programa, respuesta)) return *redondeado;
  // D is not compared with the program's: an invertible P with A·P = P·D already makes its
  // diagonal the eigenvalues of A, in whatever order.
  Veredicto v = SemejanzaCon(A, r[0], r[1], Iguales(r, programa));
  if (!v.correcto) {
    if (auto otra = DiagonalizacionRedondeada(A, programa[1], respuesta)) return *otra;
  }
  v.motivo = v.correcto ? Texto()
                        : (v.motivo == u"P no es invertible" ? v.motivo : u"A·P no es igual a P·D");
  return v;
}

Veredicto CompararJordan(const MatrizRacional& A, const std::vector<MatrizRacional>& programa,
                         const std::vector<MatrizRespuesta>& respuesta) {
  std::vector<MatrizRacional> r;
  if (auto v = SinTamanoOValores(programa, respuesta, r)) return *v;
  const auto tuyos = BloquesDeJordan(r[1]);
  if (!tuyos) return PorMotivo(u"J no está en forma de Jordan");
  // Checked before the product so that a wrong J is named by its own cells instead of blaming the
  // columns of P.
  if (tuyos != BloquesDeJordan(programa[1])) {
    Veredicto v;
    v.celdas = CeldasDistintas(r[1], programa[1], 1);
    v.motivo = u"J no tiene los bloques de Jordan de la matriz";
    return v;
  }
  Veredicto v = SemejanzaCon(A, r[0], r[1], Iguales(r, programa));
  if (!v.correcto) {
    if (auto redondeado = ComoLosDelProgramaRedondeados(programa, respuesta)) return *redondeado;
  }
  // SemejanzaCon words its reason for a diagonal D; here the matrix is J.
  if (!v.correcto && v.motivo != u"P no es invertible") v.motivo = u"A·P no es igual a P·J";
  if (v.correcto && !v.aceptado.empty()) v.aceptado = u"otra forma de Jordan válida";
  return v;
}

// --- Solution sets ---

Veredicto CompararSolucion(const MatrizRacional& A, const MatrizRacional& b,
                           const MatrizRespuesta& respuesta) {
  const int32_t n = A.Columnas();
  const MatrizRacional N = NucleoExacto(A);
  const int32_t k = N.Columnas();
  // The answer is laid out as x0 in the first column and then k directions, one per dimension of
  // the null space of A.
  if (const auto t = TamanoDistinto(0, respuesta, n, 1 + k)) return PorTamano(*t);
  const auto R = RacionalDe(respuesta);
  if (!R) return PorMotivo(kNoRacional);
  const MatrizRacional x0 = R->BloqueColumnas(0, 1);
  Veredicto v;
  const MatrizRacional residuo = A * x0 - b;
  const TSolucionExacta s = ResolverExacto(A, b);
  for (int32_t i = 0; i < residuo.Filas() && s.Tipo != TipoSistemaExacto::Incompatible; ++i) {
    // One equation that x0 fails is enough: the body below runs once and returns.
    if (residuo.En(i, 0).EsCero()) continue;
    // The particular solution of the program, free variables 0.
    for (int32_t f = 0; f < n; ++f) {
      const TVariableExacta& var = s.Variables[U(f)];
      const Racional esperado = var.Libre ? Racional() : var.Constante;
      // Free variables may take any value, so just the others are compared with the program's
      // solution.
      if (!var.Libre && x0.En(f, 0) != esperado) {
        v.celdas.push_back({0, f, 0, esperado.TextoFraccion()});
      }
    }
    if (v.celdas.empty()) v.motivo = u"x0 no cumple el sistema";
    return v;
  }
  // With a trivial null space there are no directions to judge, and x0 is the whole answer.
  if (k == 0) {
    v.correcto = true;
    return v;
  }
  const MatrizRacional direcciones = R->BloqueColumnas(1, k);
  Veredicto base = CompararBase(N, true, [&] {
    MatrizRespuesta m;
    for (int32_t i = 0; i < n; ++i) {
      auto& f = m.emplace_back();
      for (int32_t j = 0; j < k; ++j) {
        const Racional q = direcciones.En(i, j);
        // The directions are passed as exact values with -1 decimals, so CompararBase does not
        // apply any rounding to them.
        f.push_back({q.TextoFraccion(), q, q.AExtended(), -1});
      }
    }
    return m;
  }());
  // CompararBase saw the directions alone; in the student's matrix they start one column later,
  // after x0.
  for (CeldaMal& c : base.celdas) ++c.columna;
  if (base.correcto) {
    const MatrizRacional particular = [&] {
      MatrizRacional p(n, 1);
      for (int32_t f = 0; f < n; ++f) {
        if (!s.Variables[U(f)].Libre) p.Poner(f, 0, s.Variables[U(f)].Constante);
      }
      return p;
    }();
    // Left blank only when both x0 and the directions are the program's; a difference in either is
    // another description of the same set.
    base.aceptado = x0 == particular && base.aceptado.empty()
                        ? Texto()
                        : u"otra descripción del mismo conjunto";
  }
  return base;
}

// --- Texts ---

namespace {

Texto Celdas(size_t n) {
  return EnteroATexto(static_cast<int64_t>(n)) + (n == 1 ? u" celda errónea" : u" celdas erróneas");
}

Texto Nombre(const std::vector<Texto>& nombres, int32_t matriz) {
  // A single result is called C whatever `nombres` holds; with several, `nombres` needs an entry
  // for each matrix.
  if (nombres.size() <= 1) return u"C";
  return nombres[U(matriz)];
}

}  // namespace

Texto LineaVeredicto(const Veredicto& v, const std::vector<Texto>& nombres) {
  if (v.correcto) {
    Texto linea = u"Correcto";
    if (v.redondeo >= 0) {
      linea += u", redondeado a " + EnteroATexto(v.redondeo) +
               (v.redondeo == 1 ? u" decimal" : u" decimales");
    }
    // Gives, for instance, "Correcto, redondeado a 2 decimales: en otro orden".
    if (!v.aceptado.empty()) linea += u": " + v.aceptado;
    return linea;
  }
  // A wrong size is reported alone, ahead of cells and reason.
  if (v.tamano) {
    const TamanoMal& t = *v.tamano;
    const Texto de = nombres.size() > 1 ? u" (" + nombres[U(t.matriz)] + u")" : Texto();
    return u"Tu respuesta" + de + u" es " + EnteroATexto(t.filas) + u" \u00D7 " +
           EnteroATexto(t.columnas) + u"; el resultado es " + EnteroATexto(t.filasEsperadas) +
           u" \u00D7 " + EnteroATexto(t.columnasEsperadas);
  }
  Texto linea = u"Incorrecto";
  if (!v.celdas.empty()) linea += u": " + Celdas(v.celdas.size());
  // The reason goes in parentheses after the number of cells, as in "Incorrecto: 2 celdas erróneas
  // (D no es diagonal)", or straight after the colon when no cells are named.
  if (!v.motivo.empty())
    linea += (v.celdas.empty() ? u": " : u" (") + v.motivo + (v.celdas.empty() ? u"" : u")");
  return linea;
}

std::vector<Texto> LineasVeredicto(const Veredicto& v, const std::vector<Texto>& nombres) {
  if (v.correcto) {
    std::vector<Texto> l{u"correcto"};
    Texto aceptado;
    if (v.redondeo >= 0) {
      aceptado = u"redondeado a " + EnteroATexto(v.redondeo) +
                 (v.redondeo == 1 ? u" decimal" : u" decimales");
    }
    if (!v.aceptado.empty()) aceptado += (aceptado.empty() ? u"" : u"; ") + v.aceptado;
    if (!aceptado.empty()) l.push_back(aceptado);
    return l;
  }
  std::vector<Texto> l{u"incorrecto"};
  if (v.tamano) {
    const TamanoMal& t = *v.tamano;
    l.push_back(u"tamaño " + EnteroATexto(t.filas) + u"x" + EnteroATexto(t.columnas) +
                u", se esperaba " + EnteroATexto(t.filasEsperadas) + u"x" +
                EnteroATexto(t.columnasEsperadas));
    return l;
  }
  for (const CeldaMal& c : v.celdas) {
    // Cells are stored from 0 and shown from 1: matrix 1, row 1, column 0 of an LU answer named P,
    // L, U prints as "L[2,1]".
    l.push_back(Nombre(nombres, c.matriz) + u"[" + EnteroATexto(c.fila + 1) + u"," +
                EnteroATexto(c.columna + 1) + u"]");
  }
  // Here the reason appears only when there are no cells to list, unlike in LineaVeredicto, which
  // shows both.
  if (v.celdas.empty() && !v.motivo.empty()) l.push_back(v.motivo);
  return l;
}

}  // namespace tessaru
