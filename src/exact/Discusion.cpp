/*
 * Discusses a linear system or a matrix whose entries are polynomials in one parameter: it finds
 * the real values where the ranks, the kind of system or the free variables change, and writes a
 * reading for each case. Bareiss eliminates without fractions and yields the steps and the last
 * pivot; Leer then reads the generic case over Q(a). The factors of that pivot, and of the
 * right-hand sides left over, are the candidates. CasosDeFactor reads the initial matrix again at
 * each one and keeps those whose form differs from the generic. Discutir joins and sorts the
 * cases, and the functions at the end turn them into text.
 */
#include "exact/Discusion.h"

#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>
#include <flint/fmpz_poly_q.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "exact/Aislada.h"
#include "exact/Algebra.h"
#include "exact/Cuadratico.h"
#include "exact/MatrizRacional.h"

namespace tessaru {

namespace {

Texto Entero(int64_t n) {
  const std::string s = std::to_string(n);
  return {s.begin(), s.end()};
}

PolinomioRacional Opuesto(const PolinomioRacional& p) {
  PolinomioRacional r;
  fmpq_poly_neg(r.Puntero(), p.Puntero());
  return r;
}

// The bits of every coefficient of a polynomial (and of its denominator):
// what arithmetic on it costs, roughly.
uint64_t BitsDe(const fmpz* coeficientes, slong cuantos) {
  uint64_t bits = 0;
  for (slong i = 0; i < cuantos; ++i) bits += fmpz_bits(coeficientes + i);
  return bits;
}

uint64_t BitsDe(const fmpz_poly_struct* p) { return BitsDe(p->coeffs, p->length); }

uint64_t BitsDe(const PolinomioRacional& p) {
  return fmpz_bits(fmpq_poly_denref(p.Puntero())) +
         BitsDe(p.Puntero()->coeffs, p.Puntero()->length);
}

// A reading whose entries grow past this many bits (all of them together) is
// refused: the cases of a polynomial of high degree with large coefficients
// take minutes and gigabytes in Q(a)/(f) (a 10 x 11 system of degree 4 with
// 20-bit coefficients: 40 s), where a classroom exercise stays below a few
// thousand bits and a few milliseconds; at this bound a reading takes well
// under a second. The elimination over Q[a] has a bound of its own.
constexpr uint64_t kBitsMaximosLectura = uint64_t{1} << 21;
// Checked after each pivot of the fraction-free elimination, and twice the bound of a reading.
constexpr uint64_t kBitsMaximosEliminacion = uint64_t{1} << 22;

[[noreturn]] void LecturaDemasiadoGrande() {
  throw ErrorDiscusion(
      u"La discusi\u00F3n es demasiado grande: los n\u00FAmeros de sus casos crecen m\u00E1s "
      u"all\u00E1 de lo que se calcula en poco tiempo (pruebe con coeficientes m\u00E1s "
      u"peque\u00F1os o menos ecuaciones)");
}

// Refuses a matrix whose entries pass maximo bits all together.
template <class T, class Bits>
void LimitarBits(const std::vector<std::vector<T>>& M, uint64_t maximo, const Bits& bits) {
  uint64_t total = 0;
  for (const auto& fila : M) {
    for (const T& x : fila) total += bits(x);
  }
  if (total > maximo) LecturaDemasiadoGrande();
}

// An element of Q(a), FLINT's canonical fmpz_poly_q.
class Fraccion {
 public:
  Fraccion() { fmpz_poly_q_init(q_); }
  // a/2 + 1/3 is stored as (3a + 2)/6: the integer numerator goes in as it is and the common
  // denominator as a constant polynomial. Both are written straight into the fraction, so its
  // canonical form has to be restored afterwards.
  explicit Fraccion(const PolinomioRacional& p) : Fraccion() {
    fmpq_poly_get_numerator(q_->num, p.Puntero());
    fmpz_poly_set_fmpz(q_->den, fmpq_poly_denref(p.Puntero()));
    fmpz_poly_q_canonicalise(q_);
  }
  Fraccion(const Fraccion& o) : Fraccion() { fmpz_poly_q_set(q_, o.q_); }
  // Starts from a valid 0 and exchanges, so the source can still be destroyed or assigned to.
  Fraccion(Fraccion&& o) noexcept : Fraccion() { fmpz_poly_q_swap(q_, o.q_); }
  Fraccion& operator=(const Fraccion& o) {
    if (this != &o) fmpz_poly_q_set(q_, o.q_);
    return *this;
  }
  Fraccion& operator=(Fraccion&& o) noexcept {
    fmpz_poly_q_swap(q_, o.q_);
    return *this;
  }
  ~Fraccion() { fmpz_poly_q_clear(q_); }
  fmpz_poly_q_struct* P() { return q_; }
  const fmpz_poly_q_struct* P() const { return q_; }

  TFraccionParametrica Publica() const {
    TFraccionParametrica f;
    fmpq_poly_set_fmpz_poly(f.Numerador.Puntero(), q_->num);
    fmpq_poly_set_fmpz_poly(f.Denominador.Puntero(), q_->den);
    return f;
  }

 private:
  fmpz_poly_q_t q_;
};

// The arithmetic that Leer asks of a field. OpsCuerpo offers the same operations, so one reduction
// serves both Q(a) and Q(a)/(f). Here an element is zero only when it is the zero function of a,
// which is what makes the reading generic.
struct OpsFraccion {
  bool EsCero(const Fraccion& x) const { return fmpz_poly_q_is_zero(x.P()) != 0; }
  Fraccion Inverso(const Fraccion& x) const {
    Fraccion r;
    fmpz_poly_q_inv(r.P(), x.P());
    return r;
  }
  void Mul(Fraccion& x, const Fraccion& y) const { fmpz_poly_q_mul(x.P(), x.P(), y.P()); }
  void Submul(Fraccion& x, const Fraccion& f, const Fraccion& y) const {
    fmpz_poly_q_submul(x.P(), f.P(), y.P());
  }
  Fraccion Neg(const Fraccion& x) const {
    Fraccion r;
    fmpz_poly_q_neg(r.P(), x.P());
    return r;
  }
  uint64_t Bits(const Fraccion& x) const { return BitsDe(x.P()->num) + BitsDe(x.P()->den); }
};

// Q(a)/(f), f irreducible: a field whose elements are the remainders mod f.
struct OpsCuerpo {
  const PolinomioRacional& f;
  // Right only for a reduced remainder: f itself is 0 in this field, yet it has a positive degree.
  // So the matrix must come in reduced, and Mul and Submul take the remainder at once.
  bool EsCero(const PolinomioRacional& x) const { return x.Grado() < 0; }
  // From s·x + t·f = g, s/g is the inverse modulo f; x must not be 0. With f = a^2 − 2 the inverse
  // of a is a/2, since a·a/2 leaves remainder 1.
  PolinomioRacional Inverso(const PolinomioRacional& x) const {
    PolinomioRacional g, s, t;
    fmpq_poly_xgcd(g.Puntero(), s.Puntero(), t.Puntero(), x.Puntero(), f.Puntero());
    fmpq_poly_div(s.Puntero(), s.Puntero(), g.Puntero());  // g is a nonzero constant
    return s;
  }
  void Mul(PolinomioRacional& x, const PolinomioRacional& y) const {
    fmpq_poly_mul(x.Puntero(), x.Puntero(), y.Puntero());
    fmpq_poly_rem(x.Puntero(), x.Puntero(), f.Puntero());
  }
  void Submul(PolinomioRacional& x, const PolinomioRacional& c, const PolinomioRacional& y) const {
    PolinomioRacional p;
    fmpq_poly_mul(p.Puntero(), c.Puntero(), y.Puntero());
    fmpq_poly_sub(x.Puntero(), x.Puntero(), p.Puntero());
    fmpq_poly_rem(x.Puntero(), x.Puntero(), f.Puntero());
  }
  PolinomioRacional Neg(const PolinomioRacional& x) const { return Opuesto(x); }
  uint64_t Bits(const PolinomioRacional& x) const { return BitsDe(x); }
};

// A variable solved in terms of the free ones: Constante plus the sum of each coefficient times
// the variable of its index, counted from 0. When Libre is true the variable has no expression of
// its own.
template <class T>
struct VariableDe {
  bool Libre = true;
  T Constante{};
  std::vector<std::pair<int32_t, T>> Terminos;
};

// FilaIncompatible counts from 0 in the row order left by the exchanges, and −1 means no
// contradictory row. Leer leaves Variables empty for an incompatible system and for one without
// column b.
template <class T>
struct LecturaDe {
  TipoSistema Tipo = TipoSistema::SinColumnaB;
  int32_t Rango = 0;
  int32_t RangoAumentada = 0;
  int32_t FilaIncompatible = -1;
  std::vector<VariableDe<T>> Variables;
};

// The reduced form over a field, with the pivot rule of the exact reduction
// (the first entry from the current row down that is not 0), and what it
// says. Column n is the right-hand side when conB.
template <class T, class Ops>
LecturaDe<T> Leer(std::vector<std::vector<T>> M, int32_t n, bool conB, const Ops& op) {
  const auto filas = static_cast<int32_t>(M.size());
  const int32_t columnas = n + (conB ? 1 : 0);
  std::vector<int32_t> pivotes;
  int32_t k = 0;
  // Pivots are sought among the n columns of unknowns and not in column b, so that a contradiction
  // stays visible as a row 0 = c. A column without a pivot leaves k where it is, and its variable
  // ends up free.
  for (int32_t j = 0; j < n && k < filas; ++j) {
    int32_t m = k;
    while (m < filas && op.EsCero(M[m][j])) ++m;
    if (m == filas) continue;
    std::swap(M[k], M[m]);
    // This inverse, and the factor f below, are copies: their loops begin at column j and
    // overwrite the entry they were taken from.
    const T inv = op.Inverso(M[k][j]);
    for (int32_t c = j; c < columnas; ++c) op.Mul(M[k][c], inv);
    // Clears the column above the pivot as well as below it, so that a pivot variable ends up in
    // terms of the free ones alone.
    for (int32_t i = 0; i < filas; ++i) {
      if (i == k || op.EsCero(M[i][j])) continue;
      const T f = M[i][j];
      for (int32_t c = j; c < columnas; ++c) op.Submul(M[i][c], f, M[k][c]);
    }
    pivotes.push_back(j);
    ++k;
    LimitarBits(M, kBitsMaximosLectura, [&op](const T& x) { return op.Bits(x); });
  }
  LecturaDe<T> l;
  l.Rango = k;
  l.RangoAumentada = k;
  if (!conB) return l;
  // From row k down the coefficients of the unknowns are all 0, so a right-hand side that is not 0
  // makes the system incompatible and adds one to the augmented rank.
  for (int32_t i = k; i < filas; ++i) {
    if (!op.EsCero(M[i][n])) {
      l.Tipo = TipoSistema::Incompatible;
      l.RangoAumentada = k + 1;
      l.FilaIncompatible = i;
      return l;
    }
  }
  l.Tipo = k == n ? TipoSistema::Determinado : TipoSistema::Indeterminado;
  l.Variables.resize(static_cast<size_t>(n));
  std::vector<bool> pivote(static_cast<size_t>(n), false);
  for (const int32_t p : pivotes) pivote[static_cast<size_t>(p)] = true;
  for (size_t r = 0; r < pivotes.size(); ++r) {
    VariableDe<T>& v = l.Variables[static_cast<size_t>(pivotes[r])];
    v.Libre = false;
    // Row r is solved for its pivot variable, so the other coefficients change sign on moving to
    // the right: [1 0 3 | 2] gives x1 = 2 − 3·x3.
    v.Constante = M[r][n];
    for (int32_t j = 0; j < n; ++j) {
      if (pivote[static_cast<size_t>(j)] || op.EsCero(M[r][j])) continue;
      v.Terminos.emplace_back(j, op.Neg(M[r][j]));
    }
  }
  return l;
}

// Whether a text has a sum or a difference outside parentheses, after its
// first character: as a factor it needs parentheses.
bool EsSuma(const Texto& t) {
  // "a-1" is a sum. "-a" is not, because a sign in first place is skipped, and neither is
  // "-(a+1)", whose + lies inside parentheses.
  int nivel = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == u'(') ++nivel;
    if (t[i] == u')') --nivel;
    if (i > 0 && nivel == 0 && (t[i] == u'+' || t[i] == u'-')) return true;
  }
  return false;
}

// A divisor that needs no parentheses: an integer, the letter or a power of it.
bool EsAtomo(const Texto& t, char16_t letra) {
  const auto cifras = [](std::u16string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  };
  // "6", "a" and "a^2" pass. "2a" does not, so that the divisor in 1/(2a) stays whole.
  if (cifras(t)) return true;
  if (t.empty() || t[0] != letra) return false;
  return t.size() == 1 || (t[1] == u'^' && cifras(std::u16string_view(t).substr(2)));
}

Texto Envuelto(const Texto& t) { return EsSuma(t) ? u"(" + t + u")" : t; }

int SignoPrincipal(const PolinomioRacional& p) {
  return p.Grado() < 0 ? 0 : p.Coeficiente(p.Grado()).Signo();
}

// A coefficient of a reading, written once by each arithmetic.
struct CoeficienteTexto {
  int32_t Variable = 0;
  int Signo = 1;
  Texto Abs;  // the text of its absolute value ("" for 1)
};

struct VariableTexto {
  bool Libre = true;
  bool ConstanteCero = true;
  Texto Constante;
  std::vector<CoeficienteTexto> Terminos;
};

struct LecturaTexto {
  TipoSistema Tipo = TipoSistema::SinColumnaB;
  int32_t Rango = 0;
  int32_t RangoAumentada = 0;
  int32_t FilaIncompatible = -1;
  std::vector<VariableTexto> Variables;

  // Decides whether a value deserves a case of its own: equal kind, ranks and free variables count
  // as the same form, even when the constants, the coefficients or the incompatible row differ.
  bool MismaForma(const LecturaTexto& o) const {
    if (Tipo != o.Tipo || Rango != o.Rango || RangoAumentada != o.RangoAumentada) return false;
    if (Variables.size() != o.Variables.size()) return false;
    for (size_t i = 0; i < Variables.size(); ++i) {
      if (Variables[i].Libre != o.Variables[i].Libre) return false;
    }
    return true;
  }
};

Texto NombreDe(int32_t v) { return u"x" + Entero(static_cast<int64_t>(v) + 1); }

// The plain reading of a reduced system, line by line: "compatible
// determinado", "rango 3 3", "x1 = 2 - 3*x3", "x3 libre", "fila 3".
std::vector<Texto> LineasDe(const LecturaTexto& l) {
  const Texto rangos = u"rango " + Entero(l.Rango) + u" " + Entero(l.RangoAumentada);
  switch (l.Tipo) {
    case TipoSistema::SinColumnaB:
      return {u"sin columna b", u"rango " + Entero(l.Rango)};
    case TipoSistema::Incompatible:
      return {u"incompatible", rangos,
              u"fila " + Entero(static_cast<int64_t>(l.FilaIncompatible) + 1)};
    default:
      break;
  }
  std::vector<Texto> lineas = {
      l.Tipo == TipoSistema::Determinado ? u"compatible determinado" : u"compatible indeterminado",
      rangos};
  for (size_t i = 0; i < l.Variables.size(); ++i) {
    const VariableTexto& v = l.Variables[i];
    const Texto nombre = NombreDe(static_cast<int32_t>(i));
    if (v.Libre) {
      lineas.push_back(nombre + u" libre");
      continue;
    }
    Texto t;
    // A constant 0 is written only when no term follows it: "x1 = 0", but "x1 = -x3" and not "x1 =
    // 0 - x3".
    if (!v.ConstanteCero || v.Terminos.empty()) t = v.Constante;
    for (const CoeficienteTexto& c : v.Terminos) {
      const Texto coef = c.Abs.empty() ? Texto() : Envuelto(c.Abs) + u"*";
      if (t.empty()) {
        t = (c.Signo < 0 ? Texto(u"-") : Texto()) + coef + NombreDe(c.Variable);
      } else {
        t += (c.Signo < 0 ? Texto(u" - ") : Texto(u" + ")) + coef + NombreDe(c.Variable);
      }
    }
    Texto linea = nombre;
    linea += u" = ";
    linea += t;
    lineas.push_back(std::move(linea));
  }
  return lineas;
}

// The texts of a reading over any field: texto writes a value, signo gives
// the sign its text starts with, neg and uno serve the coefficients.
template <class T>
LecturaTexto ATexto(const LecturaDe<T>& l, const std::function<Texto(const T&)>& texto,
                    const std::function<int(const T&)>& signo,
                    const std::function<T(const T&)>& neg,
                    const std::function<bool(const T&)>& uno) {
  LecturaTexto r{l.Tipo, l.Rango, l.RangoAumentada, l.FilaIncompatible, {}};
  for (const VariableDe<T>& v : l.Variables) {
    VariableTexto t;
    t.Libre = v.Libre;
    if (!v.Libre) {
      t.ConstanteCero = signo(v.Constante) == 0;
      t.Constante = texto(v.Constante);
      for (const auto& [j, k] : v.Terminos) {
        // The sign is kept apart from the text, so that LineasDe can write " - " or " + " between
        // terms. A coefficient −3 becomes sign −1 with "3", and −1 becomes sign −1 with an empty
        // text.
        const int s = signo(k);
        const T a = s < 0 ? neg(k) : k;
        t.Terminos.push_back({j, s, uno(a) ? Texto() : texto(a)});
      }
    }
    r.Variables.push_back(std::move(t));
  }
  return r;
}

LecturaTexto LecturaRacional(const MatrizRacional& M, int32_t n, bool conB) {
  if (!conB) {
    LecturaTexto l;
    l.Rango = l.RangoAumentada = RangoExacto(M.BloqueColumnas(0, n));
    return l;
  }
  const TSolucionExacta s = ResolverExacto(M.BloqueColumnas(0, n), M.BloqueColumnas(n, 1));
  LecturaDe<Racional> l;
  l.Tipo = s.Tipo == TipoSistemaExacto::Determinado     ? TipoSistema::Determinado
           : s.Tipo == TipoSistemaExacto::Indeterminado ? TipoSistema::Indeterminado
                                                        : TipoSistema::Incompatible;
  l.Rango = s.Rango;
  l.RangoAumentada = s.RangoAumentada;
  l.FilaIncompatible = s.FilaIncompatible;
  for (const TVariableExacta& v : s.Variables)
    l.Variables.push_back({v.Libre, v.Constante, v.Terminos});
  return ATexto<Racional>(
      l, [](const Racional& q) { return q.TextoFraccion(); },
      [](const Racional& q) { return q.Signo(); }, [](const Racional& q) { return -q; },
      [](const Racional& q) { return q.EsUno(); });
}

// Horner's rule from the highest coefficient: 2a + 1 at raiz(2) goes through 0, 2 and 1+2raiz(2).
// The optional results can be dereferenced because r stays rational or over the radicand of alfa,
// where sums and products exist.
Cuadratico EnRaiz(const PolinomioRacional& p, const Cuadratico& alfa) {
  Cuadratico r;
  for (int64_t k = p.Grado(); k >= 0; --k) {
    r = *r.Multiplicar(alfa);
    r = *r.Sumar(Cuadratico(p.Coeficiente(k)));
  }
  return r;
}

// One reduction modulo f serves both roots of a quadratic. Signs and texts are worked out per
// root, since a coefficient a is positive at raiz(2) and negative at -raiz(2).
LecturaTexto LecturaEnRaiz(const LecturaDe<PolinomioRacional>& l, const Cuadratico& alfa) {
  return ATexto<PolinomioRacional>(
      l, [&alfa](const PolinomioRacional& p) { return EnRaiz(p, alfa).TextoExacto(); },
      [&alfa](const PolinomioRacional& p) { return EnRaiz(p, alfa).Signo(); },
      [](const PolinomioRacional& p) { return Opuesto(p); },
      [&alfa](const PolinomioRacional& p) { return EnRaiz(p, alfa) == Cuadratico(Racional(1)); });
}

// Here the values stay polynomials in the letter, and the sign is that of the leading coefficient,
// not that of the number at some root.
LecturaTexto LecturaEnFactor(const LecturaDe<PolinomioRacional>& l, char16_t letra) {
  return ATexto<PolinomioRacional>(
      l, [letra](const PolinomioRacional& p) { return TextoPolinomio(p, letra); },
      [](const PolinomioRacional& p) { return SignoPrincipal(p); },
      [](const PolinomioRacional& p) { return Opuesto(p); },
      [](const PolinomioRacional& p) { return p.Grado() == 0 && p.Coeficiente(0).EsUno(); });
}

PolinomioRacional Uno() {
  PolinomioRacional u;
  u.PonerCoeficiente(0, Racional(1));
  return u;
}

bool EsUnoP(const PolinomioRacional& p) { return p.Grado() == 0 && p.Coeficiente(0).EsUno(); }

// Fraction-free elimination of the working columns, every step kept.
struct Eliminacion {
  MatrizPolinomios W;
  std::vector<TPasoParametrico> Pasos;
  std::vector<PolinomioRacional> Pivotes;
  // Changes with each exchange of rows, so that the last pivot times this sign is the determinant
  // of a square matrix of full rank.
  int Signo = 1;
};

// Entries below the pivot p become (p·W_ic − a·W_kc) / anterior, anterior being the former pivot.
// They are then minors of the initial matrix, up to sign, which is why the division is exact and
// the degrees stay bounded. For [[a, 1], [1, a]] the second row becomes 0, (a·a − 1·1)/1 = a^2 −
// 1, which is the last pivot and the determinant.
Eliminacion Bareiss(MatrizPolinomios W, int32_t n) {
  Eliminacion e;
  const auto filas = static_cast<int32_t>(W.size());
  const int32_t columnas = filas > 0 ? static_cast<int32_t>(W[0].size()) : 0;
  PolinomioRacional anterior = Uno();
  int32_t k = 0;
  for (int32_t j = 0; j < n && k < filas; ++j) {
    int32_t m = k;
    while (m < filas && W[m][j].Grado() < 0) ++m;
    if (m == filas) continue;
    if (m != k) {
      std::swap(W[k], W[m]);
      e.Signo = -e.Signo;
      e.Pasos.push_back({TipoPasoParametrico::Intercambio, k, m, {}, {}, {}, W});
    }
    const PolinomioRacional p = W[k][j];
    for (int32_t i = k + 1; i < filas; ++i) {
      const PolinomioRacional a = W[i][j];
      // With a zero entry the step would only multiply by p and divide by anterior, so it is left
      // out when these are equal. When they differ it must be done, or later divisions would no
      // longer be exact.
      if (a.Grado() < 0 && p == anterior) continue;
      PolinomioRacional t;
      for (int32_t c = j; c < columnas; ++c) {
        fmpq_poly_mul(W[i][c].Puntero(), W[i][c].Puntero(), p.Puntero());
        fmpq_poly_mul(t.Puntero(), a.Puntero(), W[k][c].Puntero());
        fmpq_poly_sub(W[i][c].Puntero(), W[i][c].Puntero(), t.Puntero());
        fmpq_poly_div(W[i][c].Puntero(), W[i][c].Puntero(), anterior.Puntero());  // exact
      }
      e.Pasos.push_back({TipoPasoParametrico::Combinacion, i, k, p, Opuesto(a), anterior, W});
    }
    e.Pivotes.push_back(p);
    anterior = p;
    ++k;
    LimitarBits(W, kBitsMaximosEliminacion, [](const PolinomioRacional& x) { return BitsDe(x); });
  }
  e.W = std::move(W);
  return e;
}

// The irreducible factors of p over the rationals (primitive, positive leading
// coefficient), added to `factores` when new.
void Factores(const PolinomioRacional& p, std::vector<PolinomioRacional>& factores) {
  // Constants and the zero polynomial add no candidate. Since the factors are normalised, ==
  // recognises one that already came from another polynomial.
  if (p.Grado() < 1) return;
  Racional contenido;
  for (FactorRacional& f : FactorizarRacional(p, contenido)) {
    if (std::find(factores.begin(), factores.end(), f.Factor) == factores.end()) {
      factores.push_back(std::move(f.Factor));
    }
  }
}

MatrizRacional Sustituida(const MatrizPolinomios& M, int32_t columnas, const Racional& x) {
  MatrizRacional R(static_cast<int32_t>(M.size()), columnas);
  for (int32_t i = 0; i < R.Filas(); ++i) {
    for (int32_t j = 0; j < columnas; ++j) R.Poner(i, j, M[i][j].Evaluar(x));
  }
  return R;
}

std::vector<std::vector<PolinomioRacional>> Reducida(const MatrizPolinomios& M,
                                                     const PolinomioRacional& f) {
  // Works on the matrix before elimination: Bareiss multiplies rows by its pivots, and such a step
  // loses information at a value where the pivot is 0.
  std::vector<std::vector<PolinomioRacional>> R = M;
  for (auto& fila : R) {
    for (auto& x : fila) fmpq_poly_rem(x.Puntero(), x.Puntero(), f.Puntero());
  }
  return R;
}

struct Caso {
  TValorCritico Valor;
  Extended Orden = 0.0L;
  LecturaTexto Lectura;
  // The place of its factor in the factored last pivot (the determinant of
  // a square system): its exponent there (0 when the factor comes from the
  // right-hand sides) and its degree.
  int64_t Exponente = 0;
  int64_t Grado = 0;
};

Texto Condiciones(const std::vector<TValorCritico>& valores, char16_t letra,
                  const Texto& relacion) {
  std::vector<Texto> partes;
  partes.reserve(valores.size());
  for (const TValorCritico& v : valores) {
    partes.push_back(v.EsFactor ? v.Valor + u" " + relacion + u" 0"
                                : Texto(1, letra) + u" " + relacion + u" " + v.Valor);
  }
  Texto t;
  for (size_t i = 0; i < partes.size(); ++i) {
    // Three values give "a ≠ 1, a ≠ 2 y a ≠ 3".
    if (i > 0) t += i + 1 == partes.size() ? u" y " : u", ";
    t += partes[i];
  }
  return t;
}

// The cases of the critical values of one irreducible factor f.
void CasosDeFactor(const PolinomioRacional& f, const MatrizPolinomios& M, int32_t n, bool conB,
                   const LecturaTexto& generica, char16_t letra, std::vector<Caso>& casos) {
  const auto columnas = n + (conB ? 1 : 0);
  if (f.Grado() == 1) {
    const Racional x = -f.Coeficiente(0) / f.Coeficiente(1);
    LecturaTexto l = LecturaRacional(Sustituida(M, columnas, x), n, conB);
    // A candidate where the form does not change is dropped. The matrix [[a, 1]] has the pivot a,
    // yet at a = 0 its rank is still 1. With a column b it stays a case, because x1 becomes free
    // instead of x2.
    if (!l.MismaForma(generica)) {
      casos.push_back({{x.TextoFraccion(), false}, x.AExtended(), std::move(l)});
    }
    return;
  }
  if (f.Grado() == 2) {
    // Factors without a real root give no case. The discriminant settles it for degree 2; for
    // higher degrees a real one is looked for among the isolated roots.
    const Racional a = f.Coeficiente(2), b = f.Coeficiente(1), c = f.Coeficiente(0);
    if ((b * b - Racional(4) * a * c).Signo() <= 0) return;  // no real root
  } else {
    const auto raices = RaizAislada::Raices(f);
    if (std::none_of(raices.begin(), raices.end(), [](const RaizAislada& r) { return r.EsReal(); }))
      return;
  }
  // f is irreducible, so a remainder that vanishes at one root is the zero polynomial. The ranks
  // and free variables found here therefore hold at all the roots of f at once.
  const LecturaDe<PolinomioRacional> enCuerpo = Leer(Reducida(M, f), n, conB, OpsCuerpo{f});
  const LecturaTexto forma = LecturaEnFactor(enCuerpo, letra);
  if (forma.MismaForma(generica)) return;
  if (f.Grado() > 2) {
    casos.push_back({{TextoPolinomio(f, letra), true}, 0.0L, forma});
    return;
  }
  const Racional a = f.Coeficiente(2), b = f.Coeficiente(1), c = f.Coeficiente(0);
  const Racional D = b * b - Racional(4) * a * c;
  const Racional centro = -b / (Racional(2) * a);
  const Racional paso = Racional(1) / (Racional(2) * a).Abs();
  for (const Racional& s : {paso, -paso}) {
    // f = a^2 − a − 1 gives D = 5, centro = 1/2 and paso = 1/2: the values (1 ± raiz(5))/2. D is
    // an integer, as this constructor needs, because f has integer coefficients.
    const Cuadratico alfa(centro, s, D);
    casos.push_back({{alfa.TextoExacto(), false}, alfa.AExtended(), LecturaEnRaiz(enCuerpo, alfa)});
  }
}

TDiscusion Discutir(const MatrizPolinomios& M0, int32_t n, bool conB, char16_t letra) {
  TDiscusion d;
  d.Letra = letra;
  d.Variables = n;
  d.ConColumnaB = conB;
  const int32_t columnas = n + (conB ? 1 : 0);
  for (const auto& fila : M0) {
    if (std::ssize(fila) < columnas) throw std::invalid_argument("Discutir: faltan columnas");
    d.Inicial.emplace_back(fila.begin(), fila.begin() + columnas);
  }
  const MatrizPolinomios& M = d.Inicial;
  Eliminacion e = Bareiss(M, n);
  d.Pasos = std::move(e.Pasos);
  d.Pivotes = e.Pivotes;
  const auto r = static_cast<int32_t>(e.Pivotes.size());
  if (r > 0 && e.Pivotes.back().Grado() > kGradoMaximoDiscusion) {
    throw ErrorDiscusion(
        u"La discusi\u00F3n es demasiado grande: el polinomio que decide los "
        u"rangos tiene grado " +
        Entero(e.Pivotes.back().Grado()) + u" (el m\u00E1ximo es " + Entero(kGradoMaximoDiscusion) +
        u")");
  }
  if (std::ssize(M) == n) {
    // Stays the zero polynomial when the rank is below n, and is set to 1 when n is 0. For [[0,
    // 1], [1, 0]] one exchange and a last pivot 1 give −1.
    d.Determinante.emplace();
    if (r == n && n > 0) {
      fmpq_poly_scalar_mul_si(d.Determinante->Puntero(), e.Pivotes.back().Puntero(), e.Signo);
    }
    if (n == 0) d.Determinante = Uno();
  }

  // The generic reading starts from the eliminated rows: over Q(a) those row steps are reversible,
  // because no pivot is the zero polynomial.
  std::vector<std::vector<Fraccion>> Q;
  for (const auto& fila : e.W) {
    Q.emplace_back();
    for (const auto& x : fila) Q.back().emplace_back(x);
  }
  const LecturaDe<Fraccion> gen = Leer(std::move(Q), n, conB, OpsFraccion{});
  const LecturaTexto generica = ATexto<Fraccion>(
      gen, [letra](const Fraccion& f) { return TextoFraccionParametrica(f.Publica(), letra); },
      [](const Fraccion& f) {
        // The canonical form gives the denominator a positive leading coefficient, so the
        // numerator alone decides the sign.
        return fmpz_poly_is_zero(f.P()->num) ? 0 : fmpz_sgn(fmpz_poly_lead(f.P()->num));
      },
      [](const Fraccion& f) { return OpsFraccion{}.Neg(f); },
      [](const Fraccion& f) { return fmpz_poly_q_is_one(f.P()) != 0; });
  for (const VariableDe<Fraccion>& v : gen.Variables) {
    TVariableParametrica p{v.Libre, v.Constante.Publica(), {}};
    for (const auto& [j, k] : v.Terminos) p.Terminos.emplace_back(j, k.Publica());
    d.Generica.push_back(std::move(p));
  }

  // Where the rank can drop: the last pivot; where an incompatible system
  // can become compatible: the common roots of the right-hand sides left.
  std::vector<PolinomioRacional> factores;
  // The last pivot is, up to sign, a minor over all the pivot columns. Where it is not 0 those
  // columns stay independent, so the rank of A and the free variables remain the generic ones; a
  // change in them can only come at a root of its factors.
  if (r > 0) Factores(e.Pivotes.back(), factores);
  if (conB && gen.Tipo == TipoSistema::Incompatible) {
    PolinomioRacional g;
    for (int32_t i = r; i < std::ssize(e.W); ++i) {
      // Starting from g = 0, the gcd vanishes exactly at the values where all the right-hand sides
      // left over are 0, which the system needs to become compatible while the last pivot is not
      // 0.
      fmpq_poly_gcd(g.Puntero(), g.Puntero(), e.W[i][n].Puntero());
    }
    Factores(g, factores);
  }
  std::vector<FactorRacional> delPivote;
  if (r > 0) {
    Racional contenido;
    delPivote = FactorizarRacional(e.Pivotes.back(), contenido);
  }
  std::vector<Caso> casos;
  for (const PolinomioRacional& f : factores) {
    const size_t antes = casos.size();
    CasosDeFactor(f, M, n, conB, generica, letra, casos);
    int64_t exponente = 0;
    for (const FactorRacional& fr : delPivote) {
      if (fr.Factor == f) exponente = fr.Exponente;
    }
    for (size_t i = antes; i < casos.size(); ++i) {
      casos[i].Exponente = exponente;
      casos[i].Grado = f.Grado();
    }
  }
  // Values written in full come first, in increasing order. Cases written as a factor share Orden
  // 0, so the stable sort leaves them in the order they were found.
  std::stable_sort(casos.begin(), casos.end(), [](const Caso& x, const Caso& y) {
    if (x.Valor.EsFactor != y.Valor.EsFactor) return !x.Valor.EsFactor;
    return x.Orden < y.Orden;
  });
  for (const Caso& c : casos) d.Criticos.push_back(c.Valor);
  // The generic case names the values as the factored determinant shows
  // them, -(a-1)^2*(a+2) giving "Si a ≠ 1 y a ≠ -2": the repeated factors
  // first, then by degree, each factor's values in increasing order.
  std::vector<Caso> porFactor = casos;
  std::stable_sort(porFactor.begin(), porFactor.end(), [](const Caso& x, const Caso& y) {
    if (x.Exponente != y.Exponente) return x.Exponente > y.Exponente;
    if (x.Valor.EsFactor != y.Valor.EsFactor) return !x.Valor.EsFactor;
    if (x.Grado != y.Grado) return x.Grado < y.Grado;
    return x.Orden < y.Orden;
  });
  for (const Caso& c : porFactor) d.Condicion.push_back(c.Valor);

  const Texto todo = Texto(u"Para todo ") + letra + u":";
  d.Casos.push_back(
      {d.Condicion.empty() ? todo : u"Si " + Condiciones(d.Condicion, letra, u"\u2260") + u":",
       generica.Tipo, generica.Rango, generica.RangoAumentada, LineasDe(generica)});
  for (const Caso& c : casos) {
    const Texto cabecera = c.Valor.EsFactor ? u"Si " + c.Valor.Valor + u" = 0:"
                                            : Texto(u"Si ") + letra + u" = " + c.Valor.Valor + u":";
    d.Casos.push_back(
        {cabecera, c.Lectura.Tipo, c.Lectura.Rango, c.Lectura.RangoAumentada, LineasDe(c.Lectura)});
  }
  return d;
}

Texto Polinomio(const PolinomioRacional& p, char16_t letra) { return TextoPolinomio(p, letra); }

}  // namespace

std::optional<Racional> TFraccionParametrica::Evaluar(const Racional& x) const {
  const Racional den = Denominador.Evaluar(x);
  if (den.EsCero()) return std::nullopt;
  return Numerador.Evaluar(x) / den;
}

TDiscusion DiscutirSistema(const MatrizPolinomios& M, int32_t variables, char16_t letra) {
  const int32_t columnas = M.empty() ? 0 : static_cast<int32_t>(M[0].size());
  // Clamping keeps the unknowns within the width of the first row. When columns are left over, the
  // next one is b and the rest are cut off in Discutir.
  variables = std::clamp(variables, 0, columnas);
  return Discutir(M, variables, columnas > variables, letra);
}

TDiscusion DiscutirMatriz(const MatrizPolinomios& A, char16_t letra) {
  TDiscusion d = Discutir(A, A.empty() ? 0 : static_cast<int32_t>(A[0].size()), false, letra);
  // For a matrix alone the reading is just its rank, so the lines from LineasDe are replaced.
  for (TCasoDiscusion& c : d.Casos) c.Lineas = {u"rango " + Entero(c.Rango)};
  return d;
}

std::vector<Texto> LineasDiscusion(const TDiscusion& d) {
  std::vector<Texto> lineas;
  for (const TCasoDiscusion& c : d.Casos) {
    if (!lineas.empty()) lineas.emplace_back(u"--");
    lineas.push_back(c.Cabecera);
    lineas.insert(lineas.end(), c.Lineas.begin(), c.Lineas.end());
  }
  return lineas;
}

std::vector<Texto> LineasDiscusionMatriz(const TDiscusion& d) {
  std::vector<Texto> lineas;
  if (d.Determinante) {
    lineas.push_back(u"det = " + TextoFactorizado(*d.Determinante, d.Letra));
    lineas.emplace_back(u"--");
  }
  for (Texto& l : LineasDiscusion(d)) lineas.push_back(std::move(l));
  return lineas;
}

Texto TextoInvertible(const TDiscusion& d) {
  if (!d.Determinante || d.Determinante->Grado() < 0) {
    return Texto(u"No es invertible para ning\u00FAn valor de ") + d.Letra;
  }
  if (d.Criticos.empty()) return Texto(u"Invertible para todo ") + d.Letra;
  return u"Invertible si " + Condiciones(d.Condicion, d.Letra, u"\u2260");
}

Texto PasoParametricoPlano(const TPasoParametrico& p, char16_t letra) {
  const Texto fila = u"F" + Entero(static_cast<int64_t>(p.Fila) + 1);
  const Texto otra = u"F" + Entero(static_cast<int64_t>(p.Otra) + 1);
  if (p.Tipo == TipoPasoParametrico::Intercambio) return fila + u" <-> " + otra;
  // The first step of [[a, 1], [1, a]] reads "F2 <- (a)*F2 + (-1)*F1". A multiplier or divisor
  // equal to 1 and a term with factor 0 are left out.
  Texto t =
      EsUnoP(p.Multiplicador) ? fila : u"(" + Polinomio(p.Multiplicador, letra) + u")*" + fila;
  if (p.Factor.Grado() >= 0) t += u" + (" + Polinomio(p.Factor, letra) + u")*" + otra;
  if (!EsUnoP(p.Divisor)) t = u"(" + t + u")/(" + Polinomio(p.Divisor, letra) + u")";
  return fila + u" <- " + t;
}

Texto TextoFraccionParametrica(const TFraccionParametrica& f, char16_t letra) {
  if (EsUnoP(f.Denominador)) return TextoPolinomio(f.Numerador, letra);
  // The minus of the leading coefficient is taken out in front: (-a+1)/(a+2) becomes
  // "-(a-1)/(a+2)".
  const bool negativo = SignoPrincipal(f.Numerador) < 0;
  const Texto num = TextoPolinomio(negativo ? Opuesto(f.Numerador) : f.Numerador, letra);
  const Texto den = TextoPolinomio(f.Denominador, letra);
  return (negativo ? Texto(u"-") : Texto()) + Envuelto(num) + u"/" +
         (EsAtomo(den, letra) ? den : u"(" + den + u")");
}

}  // namespace tessaru
