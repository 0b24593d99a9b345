/*
 * Reads cells as polynomials with rational coefficients in one letter, and writes such polynomials
 * back as text, expanded or factored. A cell goes first to EvaluarCeldaExacta; when that reports
 * an error, the text is prepared and given to Lector, a recursive descent parser whose methods
 * share the current character, the letter found and the nesting depth. A refusal in the parser is
 * thrown as a Rechazo, which LeerCeldaParametrica turns into the cell's reason. A table is read
 * cell by cell and must agree on one letter. For the factored text, FactorizarRacional splits the
 * polynomial and TextoFactorizado orders and joins the factors.
 */
#include "exact/Parametro.h"

#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "eval/Funciones.h"
#include "eval/Motivo.h"
#include "eval/Preparar.h"
#include "exact/Celda.h"

namespace tessaru {

namespace {

// Avanzar puts this in actual_ once the text is used up, so the grammar loops end without testing
// pos_.
constexpr char16_t kFin = 13;
constexpr int kProfundidadMaxima = 1000;
// The head that declares every parameter letter, so that preparation writes
// the implicit products of "2a" and "a(a+1)" as it does for any variable.
constexpr char16_t kCabecera[] = u"f(A,B,K,M,T)=";

Texto Ascii(const std::string& s) { return {s.begin(), s.end()}; }
Texto Entero(int64_t n) { return Ascii(std::to_string(n)); }

Texto TextoFmpz(const fmpz_t z) {
  char* s = fmpz_get_str(nullptr, 10, z);
  Texto t = Ascii(s);
  flint_free(s);
  return t;
}

// It does not derive from std::exception, so it needs its own handler, which keeps the precise
// reason apart from the general one given for library exceptions.
struct Rechazo {
  Texto Motivo;
};

// Usa is kept apart from the degree because terms can cancel: "a-a" is the zero polynomial, of
// degree -1, and still uses the letter.
struct Valor {
  PolinomioRacional P;
  bool Usa = false;  // the parameter letter occurs in it
};

// The evaluator's grammar levels over the prepared text, in polynomials.
class Lector {
 public:
  explicit Lector(const Texto& t) : t_(t) {}

  // Meant for one call on a fresh Lector: the first Avanzar loads actual_. Whatever is left after
  // the expression, such as a stray ")", is refused. letra is written on success only, and
  // receives 0 when no letter was met.
  Valor Leer(char16_t& letra) {
    Avanzar();
    Valor v = Expresion();
    if (actual_ != kFin) throw Rechazo{u"texto mal formado"};
    letra = letra_;
    return v;
  }

 private:
  // pos_ counts from 1, so actual_ is t_[pos_ - 1]. Spaces are skipped even between digits: "1 2"
  // reads as the numeral 12.
  void Avanzar() {
    do {
      ++pos_;
      actual_ = pos_ <= t_.size() ? t_[pos_ - 1] : kFin;
    } while (actual_ == u' ');
  }

  Valor Expresion() {
    Valor s = Termino();
    while (actual_ == u'+' || actual_ == u'-') {
      const char16_t op = actual_;
      Avanzar();
      const Valor b = Termino();
      if (op == u'+') {
        fmpq_poly_add(s.P.Puntero(), s.P.Puntero(), b.P.Puntero());
      } else {
        fmpq_poly_sub(s.P.Puntero(), s.P.Puntero(), b.P.Puntero());
      }
      s.Usa = s.Usa || b.Usa;
    }
    return s;
  }

  Valor Termino() {
    Valor v = Potencia();
    while (actual_ == u'*' || actual_ == u'/') {
      const char16_t op = actual_;
      Avanzar();
      const Valor b = Potencia();
      if (op == u'*') {
        // The degree is tested before multiplying, so an oversized product is never built:
        // a^10*a^11 would have degree 21 and is refused. A zero factor counts as -1 and cannot
        // cause a refusal by itself.
        ComprobarGrado(v.P.Grado() + b.P.Grado());
        fmpq_poly_mul(v.P.Puntero(), v.P.Puntero(), b.P.Puntero());
      } else {
        // The degree after cancellation decides: "a-a+2" is the constant 2 and may divide, while
        // "a-a" has degree -1 and is a division by zero, which FLINT must not be given.
        if (b.P.Grado() >= 1) throw Rechazo{EnDenominador()};
        if (b.P.Grado() < 0) throw Rechazo{u"divisi\u00F3n por cero"};
        const Racional d = b.P.Coeficiente(0);
        fmpq_poly_scalar_div_fmpq(v.P.Puntero(), v.P.Puntero(), d.Puntero());
      }
      v.Usa = v.Usa || b.Usa;
    }
    return v;
  }

  // Powers group from the left, and the sign belongs to the operand: 2^3^2 is 8^2 = 64, and -a^2
  // as read here is (-a)^2 = a^2. Taking the exponent through FactorConSigno also admits 2^-1.
  Valor Potencia() {
    Valor t = FactorConSigno();
    while (actual_ == u'^') {
      Avanzar();
      const Valor s = FactorConSigno();
      Elevar(t, s);
    }
    return t;
  }

  void Elevar(Valor& t, const Valor& s) {
    if (s.P.Grado() >= 1) throw Rechazo{u"el par\u00E1metro est\u00E1 en un exponente"};
    const Racional e = s.P.Coeficiente(0);
    if (!e.EsEntero()) throw Rechazo{u"tiene un exponente que no es entero"};
    // Degree 0 or -1 means a constant base, zero included. For base 0 an exponent of 0 is refused
    // as well as a negative one.
    if (t.P.Grado() <= 0) {
      const Racional base = t.P.Coeficiente(0);
      if (base.EsCero() && e.Signo() <= 0) throw Rechazo{u"divisi\u00F3n por cero"};
      // The power's size is the exponent's value times the base's bits, as
      // for a rational cell: 8^11181181111 would take gigabytes.
      if (!base.EsCero() && !base.Abs().EsUno() && PotenciaDemasiadoGrande(base, e)) {
        throw Rechazo{TextoNoRacional(NoRacional::DemasiadoGrande)};
      }
      // For a base of 1 or -1 only the parity of the exponent matters, so an exponent of any size
      // becomes 0 or 1: (-1)^7 is computed as (-1)^1.
      const int64_t k = base.Abs().EsUno() ? (fmpz_is_even(fmpq_numref(e.Puntero())) ? 0 : 1)
                                           : fmpz_get_si(fmpq_numref(e.Puntero()));
      PolinomioRacional c;
      c.PonerCoeficiente(0, base.EsCero() ? Racional() : base.Potencia(k));
      t.P = std::move(c);
    } else {
      if (e.Signo() < 0) throw Rechazo{EnDenominador()};
      // The bit test comes first: it holds the exponent to at most 255, so the conversion and the
      // product with the degree cannot overflow. (a^2+1)^10 has degree 20 and passes; the 11th
      // power is refused.
      if (e.Bits() > 8 ||
          fmpz_get_si(fmpq_numref(e.Puntero())) * t.P.Grado() > kGradoMaximoParametro) {
        throw Rechazo{GradoExcesivo()};
      }
      fmpq_poly_pow(t.P.Puntero(), t.P.Puntero(),
                    static_cast<ulong>(fmpz_get_si(fmpq_numref(e.Puntero()))));
    }
    t.Usa = t.Usa || s.Usa;
  }

  Valor FactorConSigno() {
    if (actual_ != u'-') return Factor();
    Avanzar();
    Valor v = Factor();
    fmpq_poly_neg(v.P.Puntero(), v.P.Puntero());
    return v;
  }

  Valor Factor() {
    if (actual_ == u'.' || (actual_ >= u'0' && actual_ <= u'9')) return Numeral();
    if (actual_ == u'(') {
      Nivel();
      Avanzar();
      Valor v = Expresion();
      // The closing parenthesis is optional here: "(a+1" at the end of the text reads as a+1.
      if (actual_ == u')') Avanzar();
      --profundidad_;
      return v;
    }
    const std::u16string_view resto =
        pos_ > t_.size() ? std::u16string_view() : std::u16string_view(t_).substr(pos_ - 1);
    // Function names are tried before the letter, so a name that starts with a parameter letter is
    // not taken for the parameter. The first match in table order wins.
    for (const auto& f : TablaDeFunciones()) {
      if (resto.starts_with(f.Nombre)) return Funcion(f.Nombre.size());
    }
    if (EsLetraParametro(actual_)) return Letra();
    throw Rechazo{u"texto mal formado"};
  }

  Valor Numeral() {
    std::string cifras;
    while (actual_ == u'.' || (actual_ >= u'0' && actual_ <= u'9')) {
      cifras.push_back(static_cast<char>(actual_));
      Avanzar();
    }
    // Checked here so that a second point gives this reason instead of the exception of
    // Racional::DeTexto. A lone "." passes and is 0.
    if (std::count(cifras.begin(), cifras.end(), '.') > 1) throw Rechazo{u"texto mal formado"};
    Valor v;
    v.P.PonerCoeficiente(0, Racional::DeTexto(cifras));
    return v;
  }

  // Never returns a value: a function is refused whatever its argument. The argument is still
  // read, because whether it uses the parameter decides which reason is given, and an error inside
  // it is reported first.
  Valor Funcion(size_t largo) {
    Nivel();
    // pos_ stands on the first character of the name; this moves it to the last one, and Avanzar
    // then steps past it.
    pos_ += largo - 1;
    Avanzar();
    const Valor argumento = Factor();
    --profundidad_;
    if (argumento.Usa) {
      throw Rechazo{Texto(u"el par\u00E1metro ") + letra_ +
                    u" est\u00E1 dentro de una funci\u00F3n"};
    }
    throw Rechazo{TextoNoRacional(NoRacional::Funcion)};
  }

  Valor Letra() {
    // The arithmetic expects a capital, the form in which kCabecera declares the letters: 'K'
    // becomes 'k'.
    const auto c = static_cast<char16_t>(actual_ - u'A' + u'a');
    if (letra_ != 0 && letra_ != c) {
      throw Rechazo{Texto(u"usa dos par\u00E1metros, ") + letra_ + u" y " + c};
    }
    letra_ = c;
    Avanzar();
    Valor v;
    v.P.PonerCoeficiente(1, Racional(1));
    v.Usa = true;
    return v;
  }

  // Parentheses and functions recurse, so the limit bounds the use of the stack. Callers lower the
  // count themselves after a normal return; after a throw the Lector is not used again.
  void Nivel() {
    if (++profundidad_ > kProfundidadMaxima) throw Rechazo{u"expresi\u00F3n demasiado anidada"};
  }

  Texto EnDenominador() const {
    return Texto(u"el par\u00E1metro ") + (letra_ != 0 ? letra_ : u'a') +
           u" est\u00E1 en un denominador";
  }

  static void ComprobarGrado(int64_t grado) {
    if (grado > kGradoMaximoParametro) throw Rechazo{GradoExcesivo()};
  }
  static Texto GradoExcesivo() { return u"tiene grado mayor que " + Entero(kGradoMaximoParametro); }

  // Held by reference: the text must outlive the Lector.
  const Texto& t_;
  size_t pos_ = 0;
  char16_t actual_ = kFin;
  char16_t letra_ = 0;
  int profundidad_ = 0;
};

// The terms of an integer polynomial, highest power first: "2*a^2-3*a+1".
Texto TextoEntero(const fmpz_poly_t p, char16_t letra) {
  if (fmpz_poly_is_zero(p)) return u"0";
  Texto t;
  fmpz_t c;
  fmpz_init(c);
  for (slong k = fmpz_poly_degree(p); k >= 0; --k) {
    fmpz_poly_get_coeff_fmpz(c, p, k);
    if (fmpz_is_zero(c)) continue;
    // The sign is written here and the coefficient made positive, so the later steps see 1 for -1
    // and leave it out: -a^2+1 gives "-a^2", then "+1".
    const bool negativo = fmpz_sgn(c) < 0;
    if (negativo) {
      t += u"-";
      fmpz_neg(c, c);
    } else if (!t.empty()) {
      t += u"+";
    }
    if (k == 0) {
      t += TextoFmpz(c);
      continue;
    }
    if (!fmpz_is_one(c)) t += TextoFmpz(c) + u"*";
    t += letra;
    if (k > 1) t += u"^" + Entero(k);
  }
  fmpz_clear(c);
  return t;
}

// Whether a polynomial text needs parentheses as a factor: more than one term.
bool EsSuma(const Texto& t) { return t.find_first_of(u"+-", 1) != Texto::npos; }

// A factor with its text and the keys TextoFactorizado sorts by. Raiz stays 0 unless the degree is
// 1.
struct Factor {
  Texto Texto_;
  int64_t Grado = 0;
  int64_t Exponente = 1;
  Racional Raiz;  // of a linear factor
};

}  // namespace

bool EsLetraParametro(char16_t c) {
  switch (c) {
    case u'a':
    case u'b':
    case u'k':
    case u'm':
    case u't':
    case u'A':
    case u'B':
    case u'K':
    case u'M':
    case u'T':
      return true;
    default:
      return false;
  }
}

CeldaParametrica LeerCeldaParametrica(const Texto& texto) {
  CeldaParametrica r;
  const CeldaExacta numero = EvaluarCeldaExacta(texto);
  // A text the evaluator can read is settled here, as a constant or as a value that is not
  // rational. Only its failures go on to the parameter reading.
  if (!numero.Error) {
    r.Valida = numero.EsRacional();
    if (r.Valida) {
      r.Valor.PonerCoeficiente(0, numero.Exacto);
    } else {
      r.Motivo = TextoNoRacional(numero.Motivo);
    }
    return r;
  }
  Texto variables;
  bool error = false;
  uint8_t codigo = 0;
  bool constantes = false;
  Texto preparada;
  try {
    preparada = PrepararExpresion(kCabecera + texto, variables, error, codigo, &constantes);
  } catch (const std::bad_alloc&) {
    error = true;
  }
  if (error) {
    // The code of the first evaluation is used, not the one from the preparation, so the reason is
    // the evaluator's own for the cell's text.
    r.Motivo = MotivoDeError(numero.Codigo);
    return r;
  }
  try {
    Valor v = Lector(preparada).Leer(r.Letra);
    // Without a letter this is not a parameter cell, even if Lector could read it, so the
    // evaluator's error stands.
    if (r.Letra == 0) {
      r.Motivo = MotivoDeError(numero.Codigo);
      return r;
    }
    if (constantes) throw Rechazo{TextoNoRacional(NoRacional::Constante)};
    r.Valor = std::move(v.P);
    r.Valida = true;
  } catch (const Rechazo& x) {
    r.Motivo = x.Motivo;
    // The letter is cleared because Leer may already have set it, as when the cell is refused for
    // its constants.
    r.Letra = 0;
  } catch (const std::exception&) {
    r.Motivo = MotivoDeError(numero.Codigo);
    r.Letra = 0;
  }
  return r;
}

std::optional<Texto> MotivoDeParametro(const Texto& texto, std::u16string_view orden) {
  const CeldaParametrica celda = LeerCeldaParametrica(texto);
  if (!celda.Valida || celda.Letra == 0) return std::nullopt;
  return Texto(u"contiene el par\u00E1metro ") + celda.Letra + u": solo " + Texto(orden) +
         u" lee celdas con par\u00E1metro";
}

Texto TablaParametrica::Mensaje() const {
  return u"Error en dato [" + Entero(Fila) + u"," + Entero(Columna) + u"]\n" + Motivo;
}

TablaParametrica LeerTablaParametrica(const std::vector<std::vector<Texto>>& celdas) {
  TablaParametrica t;
  for (size_t r = 0; r < celdas.size(); ++r) {
    t.Valores.emplace_back();
    for (size_t c = 0; c < celdas[r].size(); ++c) {
      CeldaParametrica celda = LeerCeldaParametrica(celdas[r][c]);
      // Constants have letter 0 and fit with any parameter. In the rows "1, a" and "b, 2" the
      // conflict is reported at [2,1].
      if (celda.Valida && celda.Letra != 0 && t.Letra != 0 && celda.Letra != t.Letra) {
        celda.Valida = false;
        celda.Motivo = Texto(u"usa el par\u00E1metro ") + celda.Letra + u" y otra celda usa " +
                       t.Letra + u": un solo par\u00E1metro por tabla";
      }
      if (!celda.Valida) {
        t.Fila = static_cast<int32_t>(r) + 1;
        t.Columna = static_cast<int32_t>(c) + 1;
        t.Motivo = celda.Motivo;
        // The cells already read are dropped, so a failed table carries only the position and the
        // reason.
        t.Valores.clear();
        t.Letra = 0;
        return t;
      }
      if (celda.Letra != 0) t.Letra = celda.Letra;
      t.Valores.back().push_back(std::move(celda.Valor));
    }
  }
  t.Valida = true;
  return t;
}

Texto TextoPolinomio(const PolinomioRacional& p, char16_t letra) {
  fmpz_poly_t n;
  fmpz_poly_init(n);
  fmpq_poly_get_numerator(n, p.Puntero());
  Texto t = TextoEntero(n, letra);
  fmpz_poly_clear(n);
  if (fmpz_is_one(fmpq_poly_denref(p.Puntero()))) return t;
  // FLINT keeps integer coefficients over one common denominator, so a/2+1/3 is written
  // "(3*a+2)/6", and a/2 needs no parentheses.
  return (EsSuma(t) ? u"(" + t + u")" : t) + u"/" + TextoFmpz(fmpq_poly_denref(p.Puntero()));
}

std::vector<FactorRacional> FactorizarRacional(const PolinomioRacional& p, Racional& contenido) {
  fmpz_poly_t n;
  fmpz_poly_init(n);
  fmpq_poly_get_numerator(n, p.Puntero());
  fmpz_poly_factor_t fac;
  fmpz_poly_factor_init(fac);
  fmpz_poly_factor(fac, n);
  // FLINT's factorisation leaves the signed integer content in c. Over the polynomial's
  // denominator it gives contenido: for (3*a^2-3)/2 that is 3/2, with the factors a-1 and a+1. The
  // previous value of contenido is overwritten.
  fmpz_set(fmpq_numref(contenido.Puntero()), &fac->c);
  fmpz_set(fmpq_denref(contenido.Puntero()), fmpq_poly_denref(p.Puntero()));
  fmpq_canonicalise(contenido.Puntero());
  std::vector<FactorRacional> r;
  for (slong i = 0; i < fac->num; ++i) {
    r.emplace_back();
    fmpq_poly_set_fmpz_poly(r.back().Factor.Puntero(), fac->p + i);
    r.back().Exponente = fac->exp[i];
  }
  fmpz_poly_factor_clear(fac);
  fmpz_poly_clear(n);
  return r;
}

Texto TextoFactorizado(const PolinomioRacional& p, char16_t letra) {
  // Constants have no factors to list, and this also keeps the zero polynomial away from
  // FactorizarRacional.
  if (p.Grado() <= 0) return p.Coeficiente(0).TextoFraccion();
  Racional contenido;
  std::vector<Factor> factores;
  for (const FactorRacional& fr : FactorizarRacional(p, contenido)) {
    Factor f;
    f.Texto_ = TextoPolinomio(fr.Factor, letra);
    f.Grado = fr.Factor.Grado();
    f.Exponente = fr.Exponente;
    // The root of c1*a+c0 is -c0/c1: 2*a-1 gives 1/2.
    if (f.Grado == 1) f.Raiz = -fr.Factor.Coeficiente(0) / fr.Factor.Coeficiente(1);
    factores.push_back(std::move(f));
  }
  // The repeated factors first, then by degree, the linear ones by their root.
  std::sort(factores.begin(), factores.end(), [](const Factor& x, const Factor& y) {
    if (x.Exponente != y.Exponente) return x.Exponente > y.Exponente;
    if (x.Grado != y.Grado) return x.Grado < y.Grado;
    if (x.Grado == 1 && x.Raiz != y.Raiz) return x.Raiz < y.Raiz;
    // The text settles the remaining ties, so the order does not depend on the one FLINT returns.
    return x.Texto_ < y.Texto_;
  });
  // One factor alone keeps no parentheses: "a^2-2", not "(a^2-2)".
  if (factores.size() == 1 && factores[0].Exponente == 1 && contenido.EsUno()) {
    return factores[0].Texto_;
  }
  Texto t;
  for (const Factor& f : factores) {
    if (!t.empty()) t += u"*";
    t += EsSuma(f.Texto_) ? u"(" + f.Texto_ + u")" : f.Texto_;
    if (f.Exponente > 1) t += u"^" + Entero(f.Exponente);
  }
  // The content is split: its numerator goes in front and its denominator at the end, as in
  // "3*a*(a^2+1)/4" for 3/4. A new Racional has denominator 1, so setting the numerator alone
  // leaves a valid integer.
  Racional numerador;
  fmpz_set(fmpq_numref(numerador.Puntero()), fmpq_numref(contenido.Puntero()));
  if (numerador == Racional(-1)) {
    t = u"-" + t;
  } else if (!numerador.EsUno()) {
    t = numerador.TextoFraccion() + u"*" + t;
  }
  if (!contenido.EsEntero()) t += u"/" + TextoFmpz(fmpq_denref(contenido.Puntero()));
  return t;
}

}  // namespace tessaru
