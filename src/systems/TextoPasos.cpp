/*
 * Words the row operations of a reduction, and the solution read from the reduced matrix, in a
 * window notation and a plain one. Each wording is a template over the number type: the small
 * overloads for one, zero, sign and magnitude supply what it asks of Extended and Racional, and
 * the exported functions just pick an instance. The caller's `numero` decides how numbers look,
 * while dropped factors, signs and constants are decided on the value. VistaDePasos turns a record
 * into text cells with marks for changed rows, which PasosComoTexto can join into one text.
 */
#include "systems/TextoPasos.h"

#include <cmath>

#include "controls/Entero.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {

namespace {

// The texts below are written once for both arithmetics.
bool EsUnoValor(Extended k) { return k == 1.0L; }
bool EsUnoValor(const Racional& k) { return k.EsUno(); }
bool EsCeroValor(Extended k) { return k == 0.0L; }
bool EsCeroValor(const Racional& k) { return k.EsCero(); }
bool EsNegativo(Extended k) { return k < 0; }
bool EsNegativo(const Racional& k) { return k.Signo() < 0; }
Extended Magnitud(Extended k) { return std::fabs(k); }
Racional Magnitud(const Racional& k) { return k.Abs(); }

// Widening to 64 bits before the 1 is added keeps the largest int32_t index from overflowing;
// index 0 reads "F1".
Texto Fila(int32_t i) { return u"F" + EnteroATexto(static_cast<int64_t>(i) + 1); }

Texto Entrada(int32_t i, int32_t j) {
  return Fila(i) + u"[" + EnteroATexto(static_cast<int64_t>(j) + 1) + u"]";
}

// Whether a number text reads as zero ("0", "-0"; "0/1" never occurs).
bool LeeCero(const Texto& t) { return t == u"0" || t == u"-0"; }

// A step's factor: the caller's text, unless that text reads 0 for a factor
// that is not 0 (a row scaled by 10^-17 would read "(0)*F1", an operation
// that changes nothing). Such a factor is written with its exponent,
// "1*10^(-17)", as large values always are, with every significant digit.
// An exact factor is its fraction, which never reads 0 unless it is 0.
template <class F>
Texto Factor(Extended k, const F& numero) {
  Texto t = numero(k);
  if (k != 0.0L && LeeCero(t)) t = ExponenteATexto(RealATextoExponente(k, 16));
  return t;
}

template <class F>
Texto Factor(const Racional& k, const F& numero) {
  return numero(k);
}

// "k·" before a variable; nothing for a factor of 1.
template <class T, class F>
Texto Coeficiente(const T& k, const F& numero, const Texto& por) {
  return EsUnoValor(k) ? Texto() : numero(k) + por;
}

// "k·" before a row; nothing for a factor of 1.
template <class T, class F>
Texto CoeficienteDeFila(const T& k, const F& numero, const Texto& por) {
  return EsUnoValor(k) ? Texto() : Factor(k, numero) + por;
}

// "a + k·b" or "a − |k|·b", as the windows write a sum; a row's factor is
// written as a step's factor.
template <class T, class F>
Texto Sumando(const T& k, const Texto& que, const F& numero, const Texto& menos, const Texto& por,
              bool deFila = false) {
  // The sign goes into the operator and the magnitude into the factor, so for a row a factor of -1
  // leaves magnitude 1 and the term reads " − F1", with no factor at all.
  const auto m = Magnitud(k);
  return (EsNegativo(k) ? u" " + menos + u" " : Texto(u" + ")) +
         (deFila ? CoeficienteDeFila(m, numero, por) : Coeficiente(m, numero, por)) + que;
}

template <class T, class F>
Texto OperacionEnVentana(const TPasoDe<T>& p, const F& numero) {
  switch (p.Tipo) {
    case TipoPaso::Intercambio:
      return Fila(p.Fila) + u" \u2194 " + Fila(p.Otra);
    case TipoPaso::Escala:
      // With no operator to carry the sign, the factor keeps it: -1 is not 1, so it is written out
      // instead of dropped.
      return Fila(p.Fila) + u" \u2190 " + CoeficienteDeFila(p.Factor, numero, u"\u00B7") +
             Fila(p.Fila);
    case TipoPaso::Suma:
      return Fila(p.Fila) + u" \u2190 " + Fila(p.Fila) +
             Sumando(p.Factor, Fila(p.Otra), numero, u"\u2212", u"\u00B7", true);
    case TipoPaso::Cero:
      break;
  }
  // In a zeroing, Otra is a column and not a second row: Fila 1 with Otra 2 reads "F2[3] ← 0
  // (redondeo)".
  return Entrada(p.Fila, p.Otra) + u" \u2190 0 (redondeo)";
}

// "x1 = 2 - 3·x3 + x4": the constant, left out when it is 0 and terms
// follow, then the free variables' terms.
template <class V, class F>
Texto Expresion(const V& v, const F& numero, const Texto& por) {
  Texto t;
  // A zero constant with no terms is still written, as in "x1 = 0"; otherwise nothing would follow
  // the equals sign.
  const bool conConstante = !EsCeroValor(v.Constante) || v.Terminos.empty();
  if (conConstante) t = numero(v.Constante);
  for (const auto& [f, k] : v.Terminos) {
    // The first term written has its sign attached and later ones get a spaced operator: constant
    // 0 with terms (2, -3) and (3, 1) gives "-3·x3 + x4".
    if (!t.empty()) {
      t += Sumando(k, NombreVariable(f), numero, u"-", por);
    } else {
      t = (EsNegativo(k) ? Texto(u"-") : Texto()) + Coeficiente(Magnitud(k), numero, por) +
          NombreVariable(f);
    }
  }
  return t;
}

// "x1 = ..." or "x3 libre" for every variable.
template <class L, class F>
std::vector<Texto> Solucion(const L& lectura, const F& numero, const Texto& por) {
  std::vector<Texto> partes;
  for (size_t i = 0; i < lectura.Variables.size(); ++i) {
    const auto& v = lectura.Variables[i];
    const Texto nombre = NombreVariable(static_cast<int32_t>(i));
    partes.push_back(v.Libre ? nombre + u" libre" : nombre + u" = " + Expresion(v, numero, por));
  }
  return partes;
}

Texto Unir(const std::vector<Texto>& partes, const Texto& separador) {
  Texto t;
  for (const Texto& p : partes) t += (t.empty() ? Texto() : separador) + p;
  return t;
}

template <class L>
Texto Rangos(const L& l) {
  return u"rango " + EnteroATexto(l.Rango) + u", rango de la ampliada " +
         EnteroATexto(l.RangoAumentada);
}

// The factor stands in parentheses with its sign even when it is 1, so each kind of operation
// keeps one shape: adding -1 times row 0 to row 1 reads "F2 <- F2 + (-1)*F1", against "F2 ← F2 −
// F1" in the windows.
template <class T, class F>
Texto PasoPlanoDe(const TPasoDe<T>& p, const F& numero) {
  switch (p.Tipo) {
    case TipoPaso::Intercambio:
      return Fila(p.Fila) + u" <-> " + Fila(p.Otra);
    case TipoPaso::Escala:
      return Fila(p.Fila) + u" <- (" + Factor(p.Factor, numero) + u")*" + Fila(p.Fila);
    case TipoPaso::Suma:
      return Fila(p.Fila) + u" <- " + Fila(p.Fila) + u" + (" + Factor(p.Factor, numero) + u")*" +
             Fila(p.Otra);
    case TipoPaso::Cero:
      break;
  }
  return Entrada(p.Fila, p.Otra) + u" <- 0";
}

template <class T, class F>
Texto PasoEnVentanaDe(const TPasoAgrupadoDe<T>& paso, const F& numero) {
  Texto t = OperacionEnVentana(paso.Operacion, numero);
  if (paso.Ceros.empty()) return t;
  std::vector<Texto> ceros;
  // These entries are written with Entrada, not OperacionEnVentana, whose own "(redondeo)" would
  // repeat the word that opens this list.
  for (const TPasoDe<T>& c : paso.Ceros) ceros.push_back(Entrada(c.Fila, c.Otra) + u" \u2190 0");
  return t + u"  (redondeo: " + Unir(ceros, u", ") + u")";
}

// Builds one view for the initial matrix, then one for each grouped step that Recorrer hands over,
// so 3 steps give 4 views and step n stands at index n.
template <class T, class F>
std::vector<TPasoVista> VistaDePasosDe(const TRegistroPasosDe<T>& registro, const F& numero) {
  using Matriz = typename TRegistroPasosDe<T>::Matriz;
  // Numbers become text at once, while the callback runs, so the views hold no reference to the
  // matrix passed in.
  const auto celdas = [&numero](const Matriz& M) {
    std::vector<std::vector<Texto>> t;
    for (const auto& fila : M) {
      t.emplace_back();
      for (const T& x : fila) t.back().push_back(numero(x));
    }
    return t;
  };
  std::vector<TPasoVista> vista;
  const Matriz& inicial = registro.Inicial();
  // One false per row: PasosComoTexto indexes Cambiadas by the row number of Celdas, so it must
  // not be the shorter of the two.
  vista.push_back({u"Matriz inicial", celdas(inicial), std::vector<bool>(inicial.size(), false)});
  int64_t n = 0;
  registro.Recorrer([&](const TPasoAgrupadoDe<T>& paso, const Matriz& M) {
    std::vector<bool> cambiadas(M.size(), false);
    // The rows in Filas are 0-based and must lie inside M, since this indexing has no bounds
    // check.
    for (const int32_t f : paso.Filas) cambiadas[static_cast<size_t>(f)] = true;
    vista.push_back({EnteroATexto(++n) + u". " + PasoEnVentanaDe(paso, numero), celdas(M),
                     std::move(cambiadas)});
  });
  return vista;
}

}  // namespace

Texto NombreVariable(int32_t v) { return u"x" + EnteroATexto(static_cast<int64_t>(v) + 1); }

Texto PasoPlano(const TPaso& p, const TextoDeNumero& numero) { return PasoPlanoDe(p, numero); }
Texto PasoPlano(const TPasoExacto& p, const TextoDeRacional& numero) {
  return PasoPlanoDe(p, numero);
}
Texto PasoEnVentana(const TPasoAgrupado& paso, const TextoDeNumero& numero) {
  return PasoEnVentanaDe(paso, numero);
}
std::vector<TPasoVista> VistaDePasos(const TRegistroPasos& registro, const TextoDeNumero& numero) {
  return VistaDePasosDe(registro, numero);
}
std::vector<TPasoVista> VistaDePasos(const TRegistroPasosExactos& registro,
                                     const TextoDeRacional& numero) {
  return VistaDePasosDe(registro, numero);
}

Texto PasosComoTexto(const Texto& titulo, const std::vector<TPasoVista>& pasos) {
  Texto t = titulo + u"\n";
  for (const TPasoVista& p : pasos) {
    t += u"\n" + p.Linea + u"\n";
    for (size_t r = 0; r < p.Celdas.size(); ++r) {
      // Unchanged rows get two blanks, as wide as "> ", so the first cells stay aligned.
      t += p.Cambiadas[r] ? u"> " : u"  ";
      t += Unir(p.Celdas[r], u"\t") + u"\n";
    }
  }
  return t;
}

namespace {

template <class L, class F>
Texto LecturaEnVentanaDe(const L& l, const F& numero) {
  switch (l.Tipo) {
    case TipoSistema::SinColumnaB:
      return u"Rango " + EnteroATexto(l.Rango);
    case TipoSistema::Determinado:
      return u"Sistema compatible determinado (" + Rangos(l) + u"): " +
             Unir(Solucion(l, numero, u"\u00B7"), u", ");
    case TipoSistema::Indeterminado: {
      const int32_t p = l.Parametros();
      return u"Sistema compatible indeterminado con " + EnteroATexto(p) +
             (p == 1 ? u" parámetro (" : u" parámetros (") + Rangos(l) + u"): " +
             Unir(Solucion(l, numero, u"\u00B7"), u", ");
    }
    case TipoSistema::Incompatible:
      break;
  }
  // Only an incompatible system gets here, the other kinds having returned from their case.
  // FilaIncompatible is 0-based: 2 with a Termino of 5 reads "la ecuación 3 se lee 0 = 5".
  return u"Sistema incompatible (" + Rangos(l) + u"): la ecuación " +
         EnteroATexto(static_cast<int64_t>(l.FilaIncompatible) + 1) + u" se lee 0 = " +
         numero(l.Termino);
}

// The first line names the kind and the second gives the ranks, one number without a b column and
// two otherwise. The two compatible kinds leave the switch to get a line per variable; an
// incompatible system ends with its row, without the term.
template <class L, class F>
std::vector<Texto> LecturaPlanaDe(const L& l, const F& numero) {
  const Texto rangos = u"rango " + EnteroATexto(l.Rango) + u" " + EnteroATexto(l.RangoAumentada);
  std::vector<Texto> lineas;
  switch (l.Tipo) {
    case TipoSistema::SinColumnaB:
      return {u"sin columna b", u"rango " + EnteroATexto(l.Rango)};
    case TipoSistema::Determinado:
      lineas = {u"compatible determinado", rangos};
      break;
    case TipoSistema::Indeterminado:
      lineas = {u"compatible indeterminado", rangos};
      break;
    case TipoSistema::Incompatible:
      return {u"incompatible", rangos,
              u"fila " + EnteroATexto(static_cast<int64_t>(l.FilaIncompatible) + 1)};
  }
  // The vector returned by Solucion lives until the loop ends, so its texts can be moved out
  // instead of copied.
  for (Texto& s : Solucion(l, numero, u"*")) lineas.push_back(std::move(s));
  return lineas;
}

}  // namespace

Texto LecturaEnVentana(const TLecturaSistema& l, const TextoDeNumero& numero) {
  return LecturaEnVentanaDe(l, numero);
}
Texto LecturaEnVentana(const TLecturaSistemaExacta& l, const TextoDeRacional& numero) {
  return LecturaEnVentanaDe(l, numero);
}
std::vector<Texto> LecturaPlana(const TLecturaSistema& l, const TextoDeNumero& numero) {
  return LecturaPlanaDe(l, numero);
}
std::vector<Texto> LecturaPlana(const TLecturaSistemaExacta& l, const TextoDeRacional& numero) {
  return LecturaPlanaDe(l, numero);
}

}  // namespace tessaru
