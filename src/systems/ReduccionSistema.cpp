/*
 * Reduces the matrix of a linear system to echelon form along two parallel paths, one in 80-bit
 * floating point and one in exact rationals, and packs both outcomes in the same kind of value.
 * Each path settles first where a carried identity block starts, then eliminates, and last reads
 * the reduced matrix with the right-hand side that the block leaves free. The 80-bit path records
 * its steps as it goes and stops before the reading on overflow. The exact path rounds its values
 * for the 80-bit readers and replays its steps on request. A comparison then measures the first
 * against the second.
 */
#include "systems/ReduccionSistema.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/Entero.h"
#include "eval/Evaluador.h"
#include "eval/Motivo.h"
#include "exact/Algebra.h"
#include "kernels/Escalonar.h"

namespace tessaru {

namespace {

// The first column of `fila` that is not finite, or -1.
int32_t PrimeraNoFinita(const std::vector<Extended>& fila, int32_t columnas) {
  // A negative `columnas` counts as 0 before the cast, which would otherwise turn it into a huge
  // size_t; a row shorter than `columnas` bounds the search as well.
  const auto n = std::min<size_t>(fila.size(), static_cast<size_t>(std::max(columnas, 0)));
  for (size_t c = 0; c < n; ++c) {
    if (!std::isfinite(fila[c])) return static_cast<int32_t>(c);
  }
  return -1;
}

// Whether the coefficient block of the reduced `M` reads as the identity
// (with the zeroing rule of the reduction).
bool EsIdentidadALaIzquierda(const TMatrices& M, int32_t n) {
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      // The diagonal is tested by its distance from 1, so one near-zero test serves every cell.
      // Only the first n columns are read, which is the whole coefficient block only when
      // equations and variables are equal in number; the caller checks that.
      const Extended x = r == c ? M[r][c] - 1.0L : M[r][c];
      if (!EsCasiCero(x)) return false;
    }
  }
  return true;
}

// Both the first exact reduction and the later replay of its steps go through here, so they choose
// the same elimination. It works in place, and a null `pasos` means that nothing is recorded.
void Eliminar(TMatricesRacionales& M, const TamanoSistema& t, bool reducida,
              TObservadorPasosExactos* pasos) {
  if (reducida) {
    EscalonarReducidaExacta(M, t.ecuaciones, t.columnas, t.variables, pasos);
  } else {
    EscalonarExacta(M, t.ecuaciones, t.columnas, t.variables, pasos);
  }
}

// The reduced form by FLINT's fraction-free rref, which is many times faster
// than row operations in fractions. It is the window's reduced form when
// every row gets a pivot among the coefficient columns (then both are the
// one reduced row echelon form of M); otherwise M is left as it was and
// false returned.
bool ReducidaPorFlint(TMatricesRacionales& M, const TamanoSistema& t) {
  if (t.ecuaciones <= 0 || t.columnas <= 0 || std::ssize(M) != t.ecuaciones) return false;
  // The work is done on a separate matrix, so M can still go to the ordinary elimination if a row
  // fails below.
  const MatrizRacional R = ReducidaExacta(MatrizRacional(M));
  for (int32_t i = 0; i < t.ecuaciones; ++i) {
    int32_t pivote = 0;
    while (pivote < t.columnas && fmpq_is_zero(fmpq_mat_entry(R.Puntero(), i, pivote)) != 0) {
      ++pivote;
    }
    // With 2 variables and 3 columns, the row 0 0 1 gives pivote = 2 and a row of zeros gives 3;
    // both are refused. ReducidaExacta is not told how many columns hold coefficients, so it may
    // pivot on the right-hand side.
    if (pivote >= t.variables) return false;
  }
  M = R.ComoFilas();
  return true;
}

// The exact reading rounded to Extended, for the readers of the 80-bit one.
TLecturaSistema Aproximar(const TLecturaSistemaExacta& e) {
  // The kind of system and the ranks are copied, not worked out again from rounded numbers, so
  // rounding cannot change the verdict.
  TLecturaSistema l;
  l.Tipo = e.Tipo;
  l.Rango = e.Rango;
  l.RangoAumentada = e.RangoAumentada;
  l.FilaIncompatible = e.FilaIncompatible;
  l.Termino = e.Termino.AExtended();
  for (const TValorVariableExacto& v : e.Variables) {
    TValorVariable a;
    a.Libre = v.Libre;
    a.Constante = v.Constante.AExtended();
    for (const auto& [f, k] : v.Terminos) a.Terminos.emplace_back(f, k.AExtended());
    l.Variables.push_back(std::move(a));
  }
  return l;
}

// The column of the right-hand side the reading uses, or -1.
int32_t ColumnaB(const TamanoSistema& t, int32_t bloque) {
  // Zero-based: 4 variables and 5 columns without a block give 4. With 4 equations, 8 columns and
  // a block at 4 the result is -1, because the block starts right after the coefficients; with 9
  // columns and the block at 5 it is 4 again.
  const bool hayB = t.columnas > t.variables && (bloque < 0 || bloque > t.variables);
  return hayB ? t.variables : -1;
}

int32_t BloqueDe(const TMatrices& valores, const TamanoSistema& t, int32_t bloqueAnterior) {
  // The former block is kept only while it still starts where the last `ecuaciones` columns do: 3
  // equations in 6 columns keep a block at 3, but in 7 columns the start would be 4 and the values
  // are searched afresh.
  return bloqueAnterior >= 0 && bloqueAnterior == t.columnas - t.ecuaciones
             ? bloqueAnterior
             : BloqueIdentidad(valores, t);
}

}  // namespace

int32_t BloqueIdentidad(const TMatrices& valores, const TamanoSistema& t) {
  const int32_t n = t.ecuaciones;
  const int32_t extra = t.columnas - t.variables;
  // 4 equations with 4 variables need at least 8 columns; a ninth leaves column 4 free as the
  // right-hand side and puts the block at 5.
  if (extra < n || extra == 1) return -1;
  const int32_t desde = t.columnas - n;
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      // Compared without tolerance, unlike the test on reduced values: an entry of 1e-18 off the
      // diagonal is enough to reject the block.
      if (valores[r][desde + c] != (r == c ? 1.0L : 0.0L)) return -1;
    }
  }
  return desde;
}

ResultadoSistema ReducirSistema(TMatrices valores, const TamanoSistema& t, bool reducida,
                                int32_t bloqueAnterior) {
  ResultadoSistema r;
  // Must precede the elimination, whose row operations overwrite the identity being looked for.
  r.bloqueIdentidad = BloqueDe(valores, t, bloqueAnterior);
  r.nombre = reducida ? u"Escalonada Reducida" : u"Escalonada";
  r.pasos.Iniciar(valores, t.ecuaciones, t.columnas);
  const TEstadoEscalon estado =
      reducida ? EscalonarReducida(valores, t.ecuaciones, t.columnas, t.variables, &r.pasos)
               : Escalonar(valores, t.ecuaciones, t.columnas, t.variables, &r.pasos);
  // Moved before the overflow test because PrimerDesborde falls back on the final values when no
  // step shows the place.
  r.valores = std::move(valores);
  if (estado.Desbordamiento) {
    r.desborde = PrimerDesborde(r.pasos, r.valores, t);
    // The kernel saw an entry that is not finite; name a place even if the
    // search finds none, so the value is never shown.
    if (!r.desborde) r.desborde = PosicionSistema{1, 1};
    return r;
  }
  const int32_t bloque = r.bloqueIdentidad;
  r.lectura = LeerSistema(r.valores, t.ecuaciones, t.columnas, t.variables, ColumnaB(t, bloque));
  r.izquierdaIdentidad = bloque >= 0 && t.ecuaciones == t.variables &&
                         EsIdentidadALaIzquierda(r.valores, t.ecuaciones);
  return r;
}

ResultadoSistema ReducirSistemaExacto(const TMatrices& valores, TMatricesRacionales exactos,
                                      const TamanoSistema& t, bool reducida,
                                      int32_t bloqueAnterior) {
  ResultadoSistema r;
  r.bloqueIdentidad = BloqueDe(valores, t, bloqueAnterior);
  r.nombre = reducida ? u"Escalonada Reducida" : u"Escalonada";
  auto e = std::make_shared<ReduccionExacta>();
  // Copied before the elimination changes `exactos`; Pasos replays from this copy.
  e->inicial = exactos;
  e->tamano = t;
  e->reducida = reducida;
  // A refusal by ReducidaPorFlint leaves `exactos` untouched, so the elimination below still
  // starts from the original values.
  if (!reducida || !ReducidaPorFlint(exactos, t)) {
    Eliminar(exactos, t, reducida, nullptr);
  }
  e->lectura = LeerSistemaExacto(exactos, t.ecuaciones, t.columnas, t.variables,
                                 ColumnaB(t, r.bloqueIdentidad));
  r.izquierdaIdentidad = r.bloqueIdentidad >= 0 && t.ecuaciones == t.variables &&
                         EsIdentidadExacta(exactos, t.ecuaciones);
  r.lectura = Aproximar(e->lectura);
  // Rounded before the move on the next line empties `exactos`.
  r.valores = MatrizRacional(exactos).AExtended();
  e->valores = std::move(exactos);
  r.exacta = std::move(e);
  return r;
}

TRegistroPasosExactos ReduccionExacta::Pasos() const {
  TRegistroPasosExactos registro;
  registro.Iniciar(inicial, tamano.ecuaciones, tamano.columnas);
  // The elimination runs on a copy, so the method can stay const; each call repeats the whole
  // work.
  TMatricesRacionales M = inicial;
  Eliminar(M, tamano, reducida, &registro);
  return registro;
}

TComparacion CompararReduccion(const ResultadoSistema& r80, const ReduccionExacta& exacta,
                               const TamanoSistema& t, uint8_t decimales) {
  if (!r80.lectura) return {};
  const TComparacion lectura = CompararLecturaSistema(*r80.lectura, exacta.lectura, decimales);
  // A difference in the reading is reported before the cells are looked at. An overflowed
  // reduction has no reading and has already returned an empty comparison.
  if (lectura.Aproximado()) return lectura;
  if (t.ecuaciones <= 0 || t.columnas <= 0) return {};
  return CompararMatriz(r80.valores, MatrizRacional(exacta.valores), decimales);
}

std::optional<PosicionSistema> PrimerDesborde(const TRegistroPasos& pasos, const TMatrices& valores,
                                              const TamanoSistema& t) {
  for (const TPasoAgrupado& paso : pasos.Agrupados()) {
    for (size_t k = 0; k < paso.Filas.size(); ++k) {
      const int32_t c = PrimeraNoFinita(paso.Contenido[k], t.columnas);
      // Filas[k] is the zero-based row whose contents are Contenido[k]; row 2 with a bad first
      // entry is reported as [3,1].
      if (c >= 0) return PosicionSistema{paso.Filas[k] + 1, c + 1};
    }
  }
  const auto filas =
      std::min<size_t>(valores.size(), static_cast<size_t>(std::max(t.ecuaciones, 0)));
  for (size_t r = 0; r < filas; ++r) {
    const int32_t c = PrimeraNoFinita(valores[r], t.columnas);
    if (c >= 0) return PosicionSistema{static_cast<int32_t>(r) + 1, c + 1};
  }
  return std::nullopt;
}

Texto MensajeDesborde(const PosicionSistema& donde) {
  return ConMotivo(u"Error en la reducci\u00F3n [" + EnteroATexto(donde.fila) + u"," +
                       EnteroATexto(donde.columna) + u"]",
                   kCodigoDesbordamiento);
}

}  // namespace tessaru
