/*
 * Gives a cell both its 80-bit value and, where one exists, its exact rational value from a single
 * evaluation. EvaluarCeldaExacta runs the evaluator, which also records what it read; if there was
 * no error and no constant, Repeticion replays that record on a stack of rationals. The replay
 * stops at the first item that leaves the rationals, and its reason ends up in Motivo. The exact
 * result can be used only when that reason is Ninguno.
 */
#include "exact/Celda.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "eval/Evaluador.h"

namespace tessaru {

namespace {

// Replays what the evaluator read, in rationals; stops at the first thing
// that is not rational.
class Repeticion {
 public:
  explicit Repeticion(const TLecturaEvaluada& lectura) : lectura_(lectura) {}

  NoRacional Ejecutar(Racional& resultado) {
    for (const TLeido& l : lectura_.Leidos) {
      const NoRacional m = Aplicar(l);
      if (m != NoRacional::Ninguno) return m;
    }
    // The record must be in postfix order, operands before their operator, because the operators
    // pop without checking the stack. A complete record leaves one value; an empty one also throws
    // here.
    if (pila_.size() != 1) throw std::logic_error("EvaluarCeldaExacta: lectura incompleta");
    resultado = std::move(pila_.back());
    return NoRacional::Ninguno;
  }

 private:
  NoRacional Aplicar(const TLeido& l) {
    switch (l.Tipo) {
      case TipoLeido::Numeral:
        pila_.push_back(Numeral(l));
        return NoRacional::Ninguno;
      case TipoLeido::Negacion:
        pila_.back() = -pila_.back();
        return NoRacional::Ninguno;
      case TipoLeido::Funcion:
        return NoRacional::Funcion;
      default:
        return Binario(l.Tipo);
    }
  }

  Racional Numeral(const TLeido& l) const {
    std::string cifras;
    for (uint32_t k = 0; k < l.Longitud; ++k) {
      // Inicio and Longitud index the prepared text, not the original one. Blanks inside the
      // numeral are dropped, and the narrowing to char relies on the remaining characters being
      // ASCII.
      const char16_t c = lectura_.Preparada[l.Inicio + k];
      if (c != u' ') cifras.push_back(static_cast<char>(c));
    }
    return Racional::DeTexto(cifras);
  }

  NoRacional Binario(TipoLeido tipo) {
    // The right operand is on top. The left one stays on the stack and is overwritten with the
    // result, so 5, 3, Resta leaves 2.
    Racional b = std::move(pila_.back());
    pila_.pop_back();
    Racional& a = pila_.back();
    switch (tipo) {
      case TipoLeido::Suma:
        a += b;
        break;
      case TipoLeido::Resta:
        a -= b;
        break;
      case TipoLeido::Producto:
        a *= b;
        break;
      case TipoLeido::Cociente:
        if (b.EsCero()) return NoRacional::DivisionPorCero;
        a /= b;
        break;
      default:
        return Potencia(a, b);
    }
    return NoRacional::Ninguno;
  }

  // Only an integer exponent keeps a rational base rational.
  static NoRacional Potencia(Racional& base, const Racional& exponente) {
    if (!exponente.EsEntero()) return NoRacional::Exponente;
    // Zero stays zero only under a positive exponent; 0^0 and 0^(-2) both end as DivisionPorCero.
    if (base.EsCero())
      return exponente.Signo() > 0 ? NoRacional::Ninguno : NoRacional::DivisionPorCero;
    // Handled before the size bound, since 1 and -1 never grow: (-1)^(10^30) is 1 by parity alone.
    // An odd exponent leaves the base as it is.
    if (base.Abs().EsUno()) {
      if (fmpz_is_even(fmpq_numref(exponente.Puntero()))) base = Racional(1);
      return NoRacional::Ninguno;
    }
    if (PotenciaDemasiadoGrande(base, exponente)) return NoRacional::DemasiadoGrande;
    // The conversion to a machine integer cannot overflow, because the bound above has already
    // limited the exponent to 2^17 in magnitude.
    base = base.Potencia(fmpz_get_si(fmpq_numref(exponente.Puntero())));
    return NoRacional::Ninguno;
  }

  const TLecturaEvaluada& lectura_;
  std::vector<Racional> pila_;
};

}  // namespace

bool PotenciaDemasiadoGrande(const Racional& base, const Racional& e) {
  // Must come first: an exponent of more than 40 bits might not fit the signed 64-bit conversion
  // below.
  if (e.Bits() > 40) return true;
  const auto k = fmpz_get_si(fmpq_numref(e.Puntero()));
  const auto magnitud = static_cast<uint64_t>(k < 0 ? -k : k);
  // Testing the magnitude alone first keeps the product small. With a base of 2 bits, exponent
  // 65536 gives 131072 and is accepted, while 65537 gives 131074 and is refused.
  return magnitud > kBitsMaximosPotencia || magnitud * base.Bits() > kBitsMaximosPotencia;
}

CeldaExacta EvaluarCeldaExacta(const Texto& texto) {
  CeldaExacta c;
  TLecturaEvaluada lectura;
  c.Valor = EvaluarExpresion(texto, c.Error, c.Codigo, lectura);
  // The order of these tests decides which reason is reported: a text with both a constant and a
  // function gives Constante, as the replay never starts.
  if (c.Error) {
    c.Motivo = NoRacional::Error;
  } else if (lectura.Constantes) {
    c.Motivo = NoRacional::Constante;
  } else {
    c.Motivo = Repeticion(lectura).Ejecutar(c.Exacto);
  }
  if (!c.EsRacional()) c.Exacto = Racional();
  return c;
}

Texto TextoNoRacional(NoRacional motivo) {
  switch (motivo) {
    case NoRacional::Ninguno:
      return u"es un número racional";
    case NoRacional::Error:
      return u"no tiene valor";
    case NoRacional::Constante:
      return u"usa pi o e";
    case NoRacional::Funcion:
      return u"usa una función";
    case NoRacional::Exponente:
      return u"tiene un exponente que no es entero";
    case NoRacional::DivisionPorCero:
      return u"divide exactamente por cero";
    case NoRacional::DemasiadoGrande:
      return u"tiene una potencia demasiado grande para guardarla exacta";
  }
  return {};
}

}  // namespace tessaru
