/*
 * Judges whether one matrix follows from another by row operations, and words the verdict in
 * Spanish. ComprobarPaso collects the rows that differ and tries the verdicts from narrowest to
 * widest: no change, a step UnSoloPaso can name, equal row spaces, and last a row-by-row account
 * of what fails to follow. Its VeredictoPaso then goes to LineaPaso for one sentence or to
 * LineasPaso for a list of short lines. The arithmetic is on exact rationals, so cells are
 * compared with plain equality and no tolerance. Rows and columns count from 0 in the data and
 * from 1 in the texts.
 */
#include "check/ComprobarPaso.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "check/OperacionFila.h"
#include "exact/Algebra.h"

namespace tessaru {

namespace {

using Vector = std::vector<Racional>;

Texto Numero(int64_t n) { return DesdeAscii(std::to_string(n)); }
Texto Fila(int32_t f) { return u"F" + Numero(f + 1); }

Vector FilaDe(const MatrizRacional& M, int32_t i) {
  Vector v;
  for (int32_t j = 0; j < M.Columnas(); ++j) v.push_back(M.En(i, j));
  return v;
}

bool EsCero(const Vector& v) {
  for (const Racional& x : v) {
    if (!x.EsCero()) return false;
  }
  return true;
}

// α, β with d = α·u + β·v (β = 0 when u alone does), or nothing.
std::optional<std::pair<Racional, Racional>> Combinacion(const Vector& d, const Vector& u,
                                                         const Vector& v) {
  const auto n = static_cast<int32_t>(d.size());
  // One equation per cell, with u and v as the two columns of coefficients: for d = (5, 7), u =
  // (1, 2), v = (3, 3) the solution is α = 2, β = 1.
  MatrizRacional M(n, 2);
  MatrizRacional b(n, 1);
  for (int32_t i = 0; i < n; ++i) {
    M.Poner(i, 0, u[static_cast<size_t>(i)]);
    M.Poner(i, 1, v[static_cast<size_t>(i)]);
    b.Poner(i, 0, d[static_cast<size_t>(i)]);
  }
  const TSolucionExacta s = ResolverExacto(M, b);
  // d lies outside what u and v span, so no α and β reach it.
  if (s.Tipo == TipoSistemaExacto::Incompatible) return std::nullopt;
  // When u and v are dependent an unknown is left free; giving it zero picks one definite pair out
  // of the many.
  const auto valor = [](const TVariableExacta& x) { return x.Libre ? Racional() : x.Constante; };
  return std::pair{valor(s.Variables[0]), valor(s.Variables[1])};
}

// The steps that make row r into α·r + β·otra.
void Anadir(std::vector<TPasoExacto>& pasos, int32_t r, int32_t otra, const Racional& alfa,
            const Racional& beta) {
  // The scaling has to come before the sum: with α = 2 and β = -3, adding first would double the
  // added multiple too and give -6 times the other row.
  if (!alfa.EsUno()) pasos.push_back(Paso(TipoPaso::Escala, r, r, alfa));
  if (!beta.EsCero()) pasos.push_back(Paso(TipoPaso::Suma, r, otra, beta));
}

// Every changed row as α·itself + β·(row p), α ≠ 0, p unchanged.
std::optional<std::vector<TPasoExacto>> ConPivote(const MatrizRacional& antes,
                                                  const MatrizRacional& despues,
                                                  const std::vector<int32_t>& cambiadas,
                                                  int32_t p) {
  std::vector<TPasoExacto> pasos;
  // p is not among the changed rows, so its values before and after are the same, and the rows can
  // be treated one by one in any order.
  const Vector pivote = FilaDe(antes, p);
  for (int32_t r : cambiadas) {
    const auto c = Combinacion(FilaDe(despues, r), FilaDe(antes, r), pivote);
    // A single row that fails rules out this pivot for the whole step. With α = 0 the row would be
    // replaced by a multiple of the pivot, which is not a reversible operation.
    if (!c || c->first.EsCero()) return std::nullopt;
    Anadir(pasos, r, p, c->first, c->second);
  }
  return pasos;
}

std::optional<std::vector<TPasoExacto>> UnSoloPaso(const MatrizRacional& antes,
                                                   const MatrizRacional& despues,
                                                   const std::vector<int32_t>& cambiadas) {
  // The exchange is tried first, so two rows that trade places are reported as such even if some
  // third row would also explain them as sums.
  if (cambiadas.size() == 2) {
    const int32_t i = cambiadas[0];
    const int32_t j = cambiadas[1];
    if (FilaDe(despues, i) == FilaDe(antes, j) && FilaDe(despues, j) == FilaDe(antes, i)) {
      return std::vector{Paso(TipoPaso::Intercambio, i, j, Racional())};
    }
  }
  // Clearing several rows with the same pivot counts as one step. The lowest unchanged row that
  // explains every changed one wins.
  for (int32_t p = 0; p < antes.Filas(); ++p) {
    if (std::find(cambiadas.begin(), cambiadas.end(), p) != cambiadas.end()) continue;
    if (auto pasos = ConPivote(antes, despues, cambiadas, p)) return pasos;
  }
  if (cambiadas.size() == 1) {
    // A row scaled alone (no unchanged row to pair it with is needed).
    const int32_t r = cambiadas[0];
    // The zero vector stands in for the pivot, which leaves α as the only coefficient that
    // matters. This serves a matrix of one row, where the loop above has no candidate.
    const auto c =
        Combinacion(FilaDe(despues, r), FilaDe(antes, r), Vector(FilaDe(antes, r).size()));
    if (c && !c->first.EsCero()) return std::vector{Paso(TipoPaso::Escala, r, r, c->first)};
  }
  return std::nullopt;
}

MatrizRacional Apilar(const MatrizRacional& a, const MatrizRacional& b) {
  // Puts the rows of b under those of a: Junto joins side by side, so the transposes are joined
  // and the result turned back. Both need the same number of columns.
  return a.Traspuesta().Junto(b.Traspuesta()).Traspuesta();
}

// Tells whether v is a combination of the rows of A: appending it must not raise the rank. `rango`
// has to be the rank of A itself, computed once by the caller.
bool EnFilas(const MatrizRacional& A, int32_t rango, const Vector& v) {
  MatrizRacional f(1, static_cast<int32_t>(v.size()));
  for (size_t j = 0; j < v.size(); ++j) f.Poner(0, static_cast<int32_t>(j), v[j]);
  return RangoExacto(Apilar(A, f)) == rango;
}

// The value most of the candidates agree on (the first on a tie).
std::optional<Racional> Moda(const std::vector<Racional>& valores) {
  std::optional<Racional> mejor;
  size_t veces = 0;
  for (const Racional& v : valores) {
    const auto n = static_cast<size_t>(std::count(valores.begin(), valores.end(), v));
    // The strict comparison keeps the earliest value on a tie; an empty list leaves the result
    // empty.
    if (n > veces) {
      veces = n;
      mejor = v;
    }
  }
  return mejor;
}

// A guess at the intended operation: the text of its right-hand side and the columns, from 0,
// whose cells disagree with it.
struct Parecido {
  Texto texto;
  std::vector<int32_t> columnas;
};

// d looks like u + β·v (or α·u when v is empty) with β agreed by most cells.
std::optional<Parecido> ParecidoA(const Vector& d, const Vector& u, const Vector* v, int32_t fila,
                                  int32_t otra) {
  // Each cell with a nonzero divisor votes for a factor. With u = (1, 2, 3), v = (1, 1, 1) and d =
  // (3, 4, 6) the votes are 2, 2, 3; β = 2 predicts (3, 4, 5), so only column 2 is listed.
  std::vector<Racional> candidatos;
  for (size_t c = 0; c < d.size(); ++c) {
    if (v != nullptr && !(*v)[c].EsCero()) candidatos.push_back((d[c] - u[c]) / (*v)[c]);
    if (v == nullptr && !u[c].EsCero()) candidatos.push_back(d[c] / u[c]);
  }
  const auto k = Moda(candidatos);
  // No votes means nothing to guess from, and scaling by zero is not a row operation.
  if (!k || (v == nullptr && k->EsCero())) return std::nullopt;
  Parecido p;
  for (size_t c = 0; c < d.size(); ++c) {
    const Racional esperado = v != nullptr ? u[c] + *k * (*v)[c] : *k * u[c];
    if (d[c] != esperado) p.columnas.push_back(static_cast<int32_t>(c));
  }
  p.texto = v != nullptr ? LadoDerecho(fila, Racional(1),
                                       k->EsCero() ? std::vector<int32_t>{} : std::vector{otra},
                                       k->EsCero() ? std::vector<Racional>{} : std::vector{*k})
                         : LadoDerecho(fila, *k, {}, {});
  return p;
}

// What a row that does not follow looks like: the operation that explains
// all its cells but the fewest, when those are fewer than half.
FilaQueNoSigue Explicar(const MatrizRacional& antes, const MatrizRacional& despues, int32_t i) {
  FilaQueNoSigue f{i, {}, {}};
  const Vector d = FilaDe(despues, i);
  const Vector u = FilaDe(antes, i);
  std::optional<Parecido> mejor;
  const auto considerar = [&](std::optional<Parecido> p) {
    // Only a strictly smaller set of wrong cells replaces the best, so on a tie the lower-numbered
    // other row stays, and a sum stays ahead of a plain scaling.
    if (p && !p->columnas.empty() && (!mejor || p->columnas.size() < mejor->columnas.size())) {
      mejor = std::move(p);
    }
  };
  for (int32_t j = 0; j < antes.Filas(); ++j) {
    if (j == i) continue;
    const Vector v = FilaDe(antes, j);
    if (!EsCero(v)) considerar(ParecidoA(d, u, &v, i, j));
  }
  considerar(ParecidoA(d, u, nullptr, i, i));
  // With four columns one wrong cell is accepted and two are not; beyond that the row is reported
  // without a guess.
  if (mejor && 2 * mejor->columnas.size() < d.size()) {
    f.parecido = mejor->texto;
    f.columnas = mejor->columnas;
  }
  return f;
}

Texto Celda(int32_t fila, int32_t columna) {
  return u"[" + Numero(fila + 1) + u"," + Numero(columna + 1) + u"]";
}

// Joins as Spanish prose does: "F1, F2 y F3", "F1 y F2", or the lone item by itself.
Texto Enumerar(const std::vector<Texto>& partes) {
  Texto t;
  for (size_t i = 0; i < partes.size(); ++i) {
    if (i > 0) t += i + 1 == partes.size() ? u" y " : u", ";
    t += partes[i];
  }
  return t;
}

}  // namespace

VeredictoPaso ComprobarPaso(const MatrizRacional& antes, const MatrizRacional& despues) {
  if (antes.Filas() != despues.Filas() || antes.Columnas() != despues.Columnas()) {
    throw std::invalid_argument("ComprobarPaso: matrices of different sizes");
  }
  VeredictoPaso v;
  std::vector<int32_t> cambiadas;
  for (int32_t i = 0; i < antes.Filas(); ++i) {
    if (FilaDe(antes, i) != FilaDe(despues, i)) cambiadas.push_back(i);
  }
  if (cambiadas.empty()) {
    v.clase = ClasePaso::SinCambios;
    return v;
  }
  if (auto pasos = UnSoloPaso(antes, despues, cambiadas)) {
    v.clase = ClasePaso::UnPaso;
    v.operaciones = std::move(*pasos);
    return v;
  }
  const int32_t rango = RangoExacto(antes);
  // Equal ranks alone would not do: (1, 0) and (0, 1) both have rank 1 but stacked they have 2.
  // When all three ranks agree the row spaces coincide, so some chain of row operations links the
  // matrices.
  if (RangoExacto(despues) == rango && RangoExacto(Apilar(antes, despues)) == rango) {
    v.clase = ClasePaso::VariosPasos;
    return v;
  }
  v.clase = ClasePaso::NoEquivalente;
  // Unchanged rows belong to the former row space by themselves, so only changed ones need
  // testing.
  for (int32_t i : cambiadas) {
    if (!EnFilas(antes, rango, FilaDe(despues, i))) v.filas.push_back(Explicar(antes, despues, i));
  }
  // Every row lies in the former row space, but the rank fell: the changed
  // rows lost what the others do not give back.
  if (v.filas.empty()) {
    for (int32_t i : cambiadas) v.filas.push_back({i, {}, {}});
  }
  return v;
}

Texto TextoPlano(const TPasoExacto& p) {
  switch (p.Tipo) {
    case TipoPaso::Intercambio:
      return Fila(p.Fila) + u" <-> " + Fila(p.Otra);
    case TipoPaso::Escala:
      return Fila(p.Fila) + u" <- (" + p.Factor.TextoFraccion() + u")*" + Fila(p.Fila);
    case TipoPaso::Suma:
      return Fila(p.Fila) + u" <- " + Fila(p.Fila) + u" + (" + p.Factor.TextoFraccion() + u")*" +
             Fila(p.Otra);
    // Here Otra holds a column, not a row: Fila 1 with Otra 0 reads "F2[1] <- 0".
    case TipoPaso::Cero:
      break;
  }
  return Fila(p.Fila) + u"[" + Numero(p.Otra + 1) + u"] <- 0";
}

Texto LineaPaso(const VeredictoPaso& v) {
  switch (v.clase) {
    case ClasePaso::UnPaso: {
      std::vector<Texto> ops;
      for (const auto& p : v.operaciones) ops.push_back(TextoPlano(p));
      Texto t = u"Correcto: ";
      for (size_t i = 0; i < ops.size(); ++i) t += (i > 0 ? u", " : u"") + ops[i];
      return t;
    }
    case ClasePaso::VariosPasos:
      return u"Correcto, pero no es un solo paso";
    case ClasePaso::SinCambios:
      return u"La matriz no cambió: no hay ningún paso";
    case ClasePaso::NoEquivalente:
      break;
  }
  std::vector<Texto> filas;
  for (const auto& f : v.filas) filas.push_back(Fila(f.fila));
  Texto t = u"Incorrecto: " + Enumerar(filas) +
            (filas.size() == 1 ? u" no se sigue" : u" no se siguen") + u" de la matriz anterior";
  for (const auto& f : v.filas) {
    // A row without a guess is still named in the opening list, just not explained.
    if (f.parecido.empty()) continue;
    std::vector<Texto> celdas;
    for (int32_t c : f.columnas) celdas.push_back(Celda(f.fila, c));
    t += u"; " + Fila(f.fila) + u" se parece a " + f.parecido + u", salvo " +
         (celdas.size() == 1 ? u"la celda " : u"las celdas ") + Enumerar(celdas);
  }
  return t;
}

// The first line is the verdict and the rest are details. An unchanged matrix counts as
// "incorrecto" here, while LineaPaso only says there is no step.
std::vector<Texto> LineasPaso(const VeredictoPaso& v) {
  switch (v.clase) {
    case ClasePaso::UnPaso: {
      std::vector<Texto> l{u"correcto"};
      for (const auto& p : v.operaciones) l.push_back(TextoPlano(p));
      return l;
    }
    case ClasePaso::VariosPasos:
      return {u"correcto, pero no es un solo paso"};
    case ClasePaso::SinCambios:
      return {u"incorrecto", u"la matriz no cambió"};
    case ClasePaso::NoEquivalente:
      break;
  }
  std::vector<Texto> l{u"incorrecto"};
  for (const auto& f : v.filas) l.push_back(u"fila " + Numero(f.fila + 1));
  // A second pass, so that all the rows come before the first cell; the guessed operation itself
  // is not listed.
  for (const auto& f : v.filas) {
    for (int32_t c : f.columnas) l.push_back(u"celda " + Celda(f.fila, c));
  }
  return l;
}

}  // namespace tessaru
