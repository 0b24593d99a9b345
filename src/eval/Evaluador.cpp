#include "eval/Evaluador.h"

#include <cmath>
#include <new>

#include "eval/Funciones.h"
#include "eval/Preparar.h"
#include "eval/Reglas.h"
#include "numeric/Aritmetica.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {

namespace {

constexpr char16_t kFin = 13;
// Divisors within kCasiCero (eval/Reglas.h) of zero are rounding residue of
// an exact zero: 1/(0.1+0.2-0.3) is a division by zero.
// e^11356 is still below the largest Extended; beyond it a power overflows.
constexpr Extended kLogaritmoMaximo = 11356.0L;
constexpr int kProfundidadMaxima = 1000;
// Tolerance and bound of the search for an odd denominator of the exponent
// of a negative base; denominators this large give no real power worth the
// name, so the power is refused.
constexpr Extended kToleranciaFraccion = 1E-5L;
constexpr int kDenominadorMaximo = 10000;

// Nesting too deep to follow: the evaluation is dropped as a whole.
struct Abandono {};

// Recursive descent over a prepared text; one object per evaluation.
class Evaluacion {
 public:
  Evaluacion(const Texto& texto, bool& error, uint8_t& codigo,
             std::vector<TLeido>* leidos = nullptr)
      : texto_(texto), error_(error), codigo_(codigo), leidos_(leidos) {}

  Extended Ejecutar() {
    pos_ = 0;
    codigo_ = 0;
    Leer();
    const Extended valor = Expresion();
    if (!error_ && actual_ != kFin) Fallar(kCodigoSintaxis);
    return valor;
  }

 private:
  // Counts one level of parentheses or function nesting for its lifetime.
  class Nivel {
   public:
    explicit Nivel(int& profundidad) : profundidad_(profundidad) {
      if (++profundidad_ > kProfundidadMaxima) throw Abandono{};
    }
    ~Nivel() { --profundidad_; }
    Nivel(const Nivel&) = delete;
    Nivel& operator=(const Nivel&) = delete;

   private:
    int& profundidad_;
  };

  // Takes the next character that is not a blank, 13 past the end. Once an
  // error is recorded nothing more is read.
  void Leer() {
    if (error_) return;
    do {
      ++pos_;
      actual_ = pos_ <= texto_.size() ? texto_[pos_ - 1] : kFin;
    } while (actual_ == u' ');
  }

  // Keeps what was read when a record was asked for.
  void Anotar(TipoLeido tipo, size_t inicio = 0, size_t longitud = 0) {
    if (leidos_ != nullptr) {
      leidos_->push_back({tipo, static_cast<uint32_t>(inicio), static_cast<uint32_t>(longitud)});
    }
  }

  Extended Fallar(uint8_t codigo) {
    error_ = true;
    codigo_ = codigo;
    return 1.0L;
  }

  // An operator result that is not finite is an overflow (operands are).
  Extended Comprobado(Extended r) { return std::isfinite(r) ? r : Fallar(kCodigoDesbordamiento); }

  // expresion = termino {("+" | "-") termino}
  Extended Expresion() {
    if (error_) return 1.0L;
    Extended suma = Termino();
    if (error_) return 1.0L;
    while (actual_ == u'+' || actual_ == u'-') {
      const char16_t op = actual_;
      Leer();
      const Extended b = Termino();
      if (error_) return 1.0L;
      if (!SumarSegunEvaluador(suma, b, op == u'-')) return Fallar(kCodigoDesbordamiento);
      Anotar(op == u'+' ? TipoLeido::Suma : TipoLeido::Resta);
    }
    return suma;
  }

  // termino = potencia {("*" | "/") potencia}
  Extended Termino() {
    if (error_) return 1.0L;
    Extended v = Potencia();
    if (error_) return 1.0L;
    while (actual_ == u'*' || actual_ == u'/') {
      const char16_t op = actual_;
      Leer();
      const Extended b = Potencia();
      v = op == u'*' ? Producto(v, b) : Cociente(v, b);
      if (error_) return 1.0L;
      Anotar(op == u'*' ? TipoLeido::Producto : TipoLeido::Cociente);
    }
    return v;
  }

  Extended Producto(Extended a, Extended b) {
    if (error_) return 1.0L;
    return MultiplicarSegunEvaluador(a, b) ? a : Fallar(kCodigoDesbordamiento);
  }

  Extended Cociente(Extended a, Extended b) {
    if (error_) {
      if (codigo_ == kCodigoDivisionCero) codigo_ = kCodigoDivisorInvalido;
      return 1.0L;
    }
    if (std::fabs(b) <= kCasiCero) {
      return Fallar(std::fabs(a) <= kCasiCero ? kCodigoCeroEntreCero : kCodigoDivisionCero);
    }
    return Comprobado(a / b);
  }

  // potencia = factorConSigno {"^" factorConSigno}, left to right
  Extended Potencia() {
    if (error_) return 1.0L;
    Extended t = FactorConSigno();
    if (error_) return 1.0L;
    while (actual_ == u'^') {
      Leer();
      const Extended s = FactorConSigno();
      if (error_) return 1.0L;
      t = Elevar(t, s);
      if (error_) return 1.0L;
      Anotar(TipoLeido::Potencia);
    }
    return t;
  }

  // t^s through exp(s ln|t|), never by repeated products.
  Extended Elevar(Extended t, Extended s) {
    if (t == 0.0L) return s > 0.0L ? 0.0L : Fallar(kCodigoFuncion);
    const Extended exponente = s * std::log(std::fabs(t));
    if (std::fabs(exponente) > kLogaritmoMaximo) return Fallar(kCodigoDesbordamiento);
    const Extended magnitud = std::exp(exponente);
    if (t > 0.0L) return magnitud;
    if (s == std::trunc(s)) {
      return std::trunc(s / 2.0L) != s / 2.0L ? -magnitud : magnitud;
    }
    return PotenciaFraccionaria(magnitud, s);
  }

  // A negative base to a non-integer s has a real value only when s is n/k
  // with k odd: the positive power with the sign of (-1)^n.
  Extended PotenciaFraccionaria(Extended magnitud, Extended s) {
    for (int k = 2; k < kDenominadorMaximo; ++k) {
      const Extended ks = static_cast<Extended>(k) * s;
      if (std::fabs(std::trunc(ks) - ks) < kToleranciaFraccion) {
        if (k % 2 == 0) return Fallar(kCodigoFuncion);
        Extended n = std::trunc(ks);
        if (n == 0.0L) n = 1.0L;
        return std::fmod(n, 2.0L) != 0.0L ? -magnitud : magnitud;
      }
    }
    return Fallar(kCodigoFuncion);
  }

  // factorConSigno = ["-"] factor
  Extended FactorConSigno() {
    if (error_) return 1.0L;
    if (actual_ != u'-') return Factor();
    Leer();
    const Extended v = Factor();
    if (error_) return 1.0L;
    Anotar(TipoLeido::Negacion);
    return -v;
  }

  // factor = numeral | "(" expresion [")"] | funcion factor
  Extended Factor() {
    if (error_) return 1.0L;
    if (actual_ == u'.' || (actual_ >= u'0' && actual_ <= u'9')) return Numeral();
    if (actual_ == u'(') {
      const Nivel nivel(profundidad_);
      Leer();
      const Extended v = Expresion();
      if (actual_ == u')') Leer();
      return v;
    }
    return Funcion();
  }

  // numeral = {digit | "."}, with at most one "."
  Extended Numeral() {
    const size_t inicio = pos_;
    int puntos = 0;
    while (actual_ == u'.' || (actual_ >= u'0' && actual_ <= u'9')) {
      if (actual_ == u'.') ++puntos;
      Leer();
    }
    if (puntos >= 2) return Fallar(kCodigoSintaxis);
    const size_t fin = pos_ > texto_.size() ? texto_.size() + 1 : pos_;
    const std::u16string_view numeral =
        std::u16string_view(texto_).substr(inicio - 1, fin - inicio);
    Anotar(TipoLeido::Numeral, inicio - 1, fin - inicio);
    // Preparation writes pi out in every text that names it; its value is
    // known without converting the digits again.
    if (numeral == kPiEscrito) return kValorPi;
    if (numeral.find(u' ') != std::u16string_view::npos) {
      Texto sinBlancos(numeral);  // only in a text that skipped preparation
      std::erase(sinBlancos, u' ');
      return LeerNumeral(sinBlancos);
    }
    return LeerNumeral(numeral);
  }

  Extended Funcion() {
    const std::u16string_view texto(texto_);
    const std::u16string_view resto = pos_ > texto.size() ? u"" : texto.substr(pos_ - 1);
    const auto& tabla = TablaDeFunciones();
    for (const auto& f : tabla) {
      if (f.Nombre[0] == actual_ && resto.starts_with(f.Nombre)) {
        const Extended v = Aplicar(f);
        Anotar(TipoLeido::Funcion, static_cast<size_t>(&f - tabla.data()));
        return v;
      }
    }
    return Fallar(kCodigoSintaxis);
  }

  // A failure in the argument or in the function drops the whole
  // evaluation with code 5. The function also sees an argument that ended in
  // error (its value is then 1).
  Extended Aplicar(const EntradaFuncion& f) {
    const Nivel nivel(profundidad_);
    pos_ += f.Nombre.size() - 1;
    Leer();
    Extended v = 0.0L;
    try {
      v = f.Funcion(Factor());
    } catch (...) {
      codigo_ = kCodigoFuncion;
      throw;
    }
    return error_ ? 1.0L : v;
  }

  const Texto& texto_;
  bool& error_;
  uint8_t& codigo_;
  std::vector<TLeido>* leidos_;
  size_t pos_ = 0;
  char16_t actual_ = kFin;
  int profundidad_ = 0;
};

}  // namespace

namespace {

Extended EvaluarAnotando(const Texto& preparada, bool& Error, uint8_t& Codigo,
                         std::vector<TLeido>* leidos) {
  Error = false;
  Codigo = 0;
  try {
    return Evaluacion(preparada, Error, Codigo, leidos).Ejecutar();
  } catch (const FalloNumerico&) {
  } catch (const Abandono&) {
    // Its own code, also inside a function's argument: too deep is not a
    // failing function.
    Codigo = kCodigoAnidamiento;
  } catch (const std::bad_alloc&) {
  }
  Error = true;
  return 0.0L;
}

}  // namespace

Extended EvaluarPreparada(const Texto& preparada, bool& Error, uint8_t& Codigo) {
  return EvaluarAnotando(preparada, Error, Codigo, nullptr);
}

Extended EvaluarExpresion(const Texto& expresion, bool& Error, uint8_t& Codigo,
                          TLecturaEvaluada& lectura) {
  lectura.Leidos.clear();
  lectura.Constantes = false;
  Texto variables;
  try {
    lectura.Preparada = PrepararExpresion(expresion, variables, Error, Codigo, &lectura.Constantes);
  } catch (const std::bad_alloc&) {
    Error = true;
    Codigo = 0;
  }
  if (Error) return 0.0L;
  return EvaluarAnotando(lectura.Preparada, Error, Codigo, &lectura.Leidos);
}

Extended EvaluarExpresion(const Texto& expresion, bool& Error, uint8_t& Codigo) {
  Texto variables;
  Texto preparada;
  try {
    preparada = PrepararExpresion(expresion, variables, Error, Codigo);
  } catch (const std::bad_alloc&) {
    // A text too large to copy is dropped like a text too deep to follow.
    Error = true;
    Codigo = 0;
  }
  if (Error) return 0.0L;
  return EvaluarPreparada(preparada, Error, Codigo);
}

}  // namespace tessaru
