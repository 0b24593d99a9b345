/*
 * Turns the result of Cramer's rule into the texts the systems window shows: the solution lines,
 * the reading line, the plain steps and the step list with matrices. The writers that need numbers
 * go through ConMetodo, which picks the arithmetic the result holds and pairs it with a number
 * writer, so the formatting templates serve both. The shape check uses no result: it is meant to
 * run before one is computed, and an empty text from it means the rule can go ahead.
 */
#include "systems/CramerSistema.h"

#include <utility>

#include "controls/Entero.h"

namespace tessaru {

namespace {

// An exact method's scalar in the caller's form; Cramer's values are all
// rational, a surd would be written whole.
struct NumeroExacto {
  // A reference, so a NumeroExacto must not outlive the writer it was built from; ConMetodo uses
  // it within a single call.
  const TextoDeRacional& racional;
  Texto operator()(const Escalar& x) const {
    const Racional* q = x.ComoRacional();
    return q != nullptr ? racional(*q) : x.TextoCompleto();
  }
};

// Runs f on the method the result holds with the number writer of its
// arithmetic.
template <class F>
auto ConMetodo(const ResultadoCramer& r, const TextoDeNumero& numero,
               const TextoDeRacional& racional, const F& f) {
  // With exacto empty, decimal is dereferenced unchecked, relying on one of the two being set.
  // Both calls to f must return the same type, because the return type is deduced.
  if (r.exacto) return f(*r.exacto, NumeroExacto{racional});
  return f(*r.decimal, [&numero](Extended x) { return numero(x); });
}

// Reads column 0 of the matrix the method stores under the name "x", one row per unknown. Without
// that matrix the result is an empty list.
template <class T, class N>
std::vector<Texto> Solucion(const TMetodoDe<T>& m, const N& numero) {
  std::vector<Texto> lineas;
  if (const TTablaDe<T>* x = m.Matriz(u"x")) {
    for (size_t i = 0; i < x->size(); ++i) {
      lineas.push_back(NombreVariable(static_cast<int32_t>(i)) + u" = " + numero((*x)[i][0]));
    }
  }
  return lineas;
}

template <class T, class N>
std::vector<TPasoVista> Vista(const TMetodoDe<T>& m, const N& numero) {
  std::vector<TPasoVista> vista;
  int64_t n = 0;
  for (const TPasoMetodoDe<T>& paso : m.Pasos) {
    // Numbering starts at 1, so a line begins "1. "; PasosCramerPlanos writes the same steps
    // without the number.
    TPasoVista v{EnteroATexto(++n) + u". " + TextoDePaso(paso, numero), {}, {}};
    // A quotient has no matrix of its own: its determinants were listed.
    if (!paso.Matrices.empty()) {
      for (const auto& fila : paso.Matrices.front().Valores) {
        v.Celdas.emplace_back();
        for (const T& x : fila) v.Celdas.back().push_back(numero(x));
      }
      // Sized once the rows are in, one false per row: no row of a determinant is shaded as
      // changed.
      v.Cambiadas.assign(v.Celdas.size(), false);
    }
    vista.push_back(std::move(v));
  }
  return vista;
}

}  // namespace

Texto CramerNoSeAplica(int32_t ecuaciones, int32_t variables, int32_t columnas) {
  const Texto no = u"La regla de Cramer no se aplica: ";
  // Zero unknowns are tested apart, since 0 equations and 0 unknowns would pass as square.
  if (ecuaciones != variables || variables == 0) {
    return no + u"el sistema no es cuadrado (" + EnteroATexto(ecuaciones) + u" ecuaciones, " +
           EnteroATexto(variables) + u" inc\u00F3gnitas)";
  }
  // The columns after the unknowns are right-hand sides: 3 unknowns and 4 columns give b = 1, the
  // accepted case.
  const int32_t b = columnas - variables;
  if (b == 0) return no + u"el sistema no tiene columna de t\u00E9rminos independientes";
  if (b != 1) {
    return no + u"el sistema tiene " + EnteroATexto(b) +
           u" columnas de t\u00E9rminos independientes y la regla usa una";
  }
  return Texto();
}

std::vector<Texto> SolucionCramer(const ResultadoCramer& r, const TextoDeNumero& numero,
                                  const TextoDeRacional& racional) {
  return ConMetodo(r, numero, racional,
                   [](const auto& m, const auto& n) { return Solucion(m, n); });
}

Texto LecturaCramer(const ResultadoCramer& r, const TextoDeNumero& numero,
                    const TextoDeRacional& racional) {
  Texto t = u"Regla de Cramer: ";
  bool primero = true;
  for (const Texto& x : SolucionCramer(r, numero, racional)) {
    if (!primero) t += u", ";
    primero = false;
    t += x;
  }
  return t;
}

std::vector<Texto> PasosCramerPlanos(const ResultadoCramer& r, const TextoDeNumero& numero,
                                     const TextoDeRacional& racional) {
  return ConMetodo(r, numero, racional, [](const auto& m, const auto& n) {
    std::vector<Texto> lineas;
    for (const auto& paso : m.Pasos) lineas.push_back(TextoDePaso(paso, n));
    return lineas;
  });
}

std::vector<TPasoVista> VistaDePasosCramer(const ResultadoCramer& r, const TextoDeNumero& numero,
                                           const TextoDeRacional& racional) {
  return ConMetodo(r, numero, racional, [](const auto& m, const auto& n) { return Vista(m, n); });
}

}  // namespace tessaru
