#include "systems/TextoPasos.h"

#include <cmath>

#include "controls/Entero.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {

namespace {

Texto Fila(int32_t i) { return u"F" + EnteroATexto(static_cast<int64_t>(i) + 1); }

Texto Entrada(int32_t i, int32_t j) {
  return Fila(i) + u"[" + EnteroATexto(static_cast<int64_t>(j) + 1) + u"]";
}

// Whether a number text reads as zero ("0", "-0", "0/1" never occurs).
bool LeeCero(const Texto& t) { return t == u"0" || t == u"-0"; }

// A step's factor: the caller's text, unless that text reads 0 for a factor
// that is not 0 (a row scaled by 10^-17 would read "(0)*F1", an operation
// that changes nothing). Such a factor is written with its exponent,
// "1*10^(-17)", as large values always are, with every significant digit.
Texto Factor(Extended k, const TextoDeNumero& numero) {
  Texto t = numero(k);
  if (k != 0.0L && LeeCero(t)) t = ExponenteATexto(RealATextoExponente(k, 16));
  return t;
}

// "k·" before a row; nothing for a factor of 1.
Texto CoeficienteDeFila(Extended k, const TextoDeNumero& numero, const Texto& por) {
  return k == 1.0L ? Texto() : Factor(k, numero) + por;
}

// "k·" before a variable; nothing for a factor of 1.
Texto Coeficiente(Extended k, const TextoDeNumero& numero, const Texto& por) {
  return k == 1.0L ? Texto() : numero(k) + por;
}

// "a + k·b" or "a − |k|·b", as the windows write a sum; `coeficiente` writes k.
template <typename Escribir>
Texto Sumando(Extended k, const Texto& que, const TextoDeNumero& numero, const Texto& menos,
              const Texto& por, Escribir coeficiente) {
  return (k < 0 ? u" " + menos + u" " : Texto(u" + ")) + coeficiente(std::fabs(k), numero, por) +
         que;
}

Texto OperacionEnVentana(const TPaso& p, const TextoDeNumero& numero) {
  switch (p.Tipo) {
    case TipoPaso::Intercambio:
      return Fila(p.Fila) + u" \u2194 " + Fila(p.Otra);
    case TipoPaso::Escala:
      return Fila(p.Fila) + u" \u2190 " + CoeficienteDeFila(p.Factor, numero, u"\u00B7") +
             Fila(p.Fila);
    case TipoPaso::Suma:
      return Fila(p.Fila) + u" \u2190 " + Fila(p.Fila) +
             Sumando(p.Factor, Fila(p.Otra), numero, u"\u2212", u"\u00B7", CoeficienteDeFila);
    case TipoPaso::Cero:
      break;
  }
  return Entrada(p.Fila, p.Otra) + u" \u2190 0 (redondeo)";
}

// "x1 = 2 - 3·x3 + x4": the constant, left out when it is 0 and terms
// follow, then the free variables' terms.
Texto Expresion(const TValorVariable& v, const TextoDeNumero& numero, const Texto& por) {
  Texto t;
  const bool conConstante = v.Constante != 0.0L || v.Terminos.empty();
  if (conConstante) t = numero(v.Constante);
  for (const auto& [f, k] : v.Terminos) {
    if (!t.empty()) {
      t += Sumando(k, NombreVariable(f), numero, u"-", por, Coeficiente);
    } else {
      t = (k < 0 ? Texto(u"-") : Texto()) + Coeficiente(std::fabs(k), numero, por) +
          NombreVariable(f);
    }
  }
  return t;
}

// "x1 = ..." or "x3 libre" for every variable.
std::vector<Texto> Solucion(const TLecturaSistema& lectura, const TextoDeNumero& numero,
                            const Texto& por) {
  std::vector<Texto> partes;
  for (size_t i = 0; i < lectura.Variables.size(); ++i) {
    const TValorVariable& v = lectura.Variables[i];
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

Texto Rangos(const TLecturaSistema& l) {
  return u"rango " + EnteroATexto(l.Rango) + u", rango de la ampliada " +
         EnteroATexto(l.RangoAumentada);
}

}  // namespace

Texto NombreVariable(int32_t v) { return u"x" + EnteroATexto(static_cast<int64_t>(v) + 1); }

Texto PasoPlano(const TPaso& p, const TextoDeNumero& numero) {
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

Texto PasoEnVentana(const TPasoAgrupado& paso, const TextoDeNumero& numero) {
  Texto t = OperacionEnVentana(paso.Operacion, numero);
  if (paso.Ceros.empty()) return t;
  std::vector<Texto> ceros;
  for (const TPaso& c : paso.Ceros) ceros.push_back(Entrada(c.Fila, c.Otra) + u" \u2190 0");
  return t + u"  (redondeo: " + Unir(ceros, u", ") + u")";
}

std::vector<TPasoVista> VistaDePasos(const TRegistroPasos& registro, const TextoDeNumero& numero) {
  const auto celdas = [&numero](const TMatrices& M) {
    std::vector<std::vector<Texto>> t;
    for (const auto& fila : M) {
      t.emplace_back();
      for (const Extended x : fila) t.back().push_back(numero(x));
    }
    return t;
  };
  std::vector<TPasoVista> vista;
  const TMatrices& inicial = registro.Inicial();
  vista.push_back({u"Matriz inicial", celdas(inicial), std::vector<bool>(inicial.size(), false)});
  int64_t n = 0;
  registro.Recorrer([&](const TPasoAgrupado& paso, const TMatrices& M) {
    std::vector<bool> cambiadas(M.size(), false);
    for (const int32_t f : paso.Filas) cambiadas[static_cast<size_t>(f)] = true;
    vista.push_back(
        {EnteroATexto(++n) + u". " + PasoEnVentana(paso, numero), celdas(M), std::move(cambiadas)});
  });
  return vista;
}

Texto PasosComoTexto(const Texto& titulo, const std::vector<TPasoVista>& pasos) {
  Texto t = titulo + u"\n";
  for (const TPasoVista& p : pasos) {
    t += u"\n" + p.Linea + u"\n";
    for (size_t r = 0; r < p.Celdas.size(); ++r) {
      t += p.Cambiadas[r] ? u"> " : u"  ";
      t += Unir(p.Celdas[r], u"\t") + u"\n";
    }
  }
  return t;
}

Texto LecturaEnVentana(const TLecturaSistema& l, const TextoDeNumero& numero) {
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
  return u"Sistema incompatible (" + Rangos(l) + u"): la ecuación " +
         EnteroATexto(static_cast<int64_t>(l.FilaIncompatible) + 1) + u" se lee 0 = " +
         numero(l.Termino);
}

std::vector<Texto> LecturaPlana(const TLecturaSistema& l, const TextoDeNumero& numero) {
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
  for (Texto& s : Solucion(l, numero, u"*")) lineas.push_back(std::move(s));
  return lineas;
}

}  // namespace tessaru
