/*
 * Turns a row operation typed by a student into exact elementary steps, and writes row
 * combinations back as text. Reading normalises the text, finds the arrow and goes one of two
 * ways: an exchange of two rows, or a sum whose terms are collected into one factor per row. The
 * helpers refuse bad input by throwing an Error, which LeerOperacionFila turns into the message of
 * its result. The steps come out in the order in which they must be applied.
 */
#include "check/OperacionFila.h"

#include <map>
#include <string>

#include "eval/Motivo.h"
#include "exact/Celda.h"

namespace tessaru {

namespace {

Texto Numero(int64_t n) { return DesdeAscii(std::to_string(n)); }

// Rows count from 0 in the code and from 1 in the text: row 0 is F1.
Texto NombreFila(int32_t fila) { return u"F" + Numero(fila + 1); }

bool EsDigito(char16_t c) { return c >= u'0' && c <= u'9'; }
bool EsLetra(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The search resumes after the inserted text, so a replacement that contains `de` is not replaced
// again. `de` must not be empty.
void Reemplazar(Texto& t, std::u16string_view de, std::u16string_view por) {
  for (size_t p = t.find(de); p != Texto::npos; p = t.find(de, p + por.size())) {
    t.replace(p, de.size(), por);
  }
}

// One spelling for every arrow and sign, no blanks: "F2<-F2-2*F1".
Texto Normalizar(const Texto& texto) {
  Texto t;
  for (char16_t c : texto) {
    if (c != u' ' && c != u'\t' && c != u'\u00A0') t += c;
  }
  Reemplazar(t, u"\u2194", u"<->");  // ↔
  // Must become "<->" here, or Leer would take its "=" for the assignment sign and find "F1<" on
  // the left.
  Reemplazar(t, u"<=>", u"<->");
  Reemplazar(t, u"\u2190", u"<-");  // ←
  Reemplazar(t, u"\u2192", u"<-");  // →
  Reemplazar(t, u":=", u"<-");
  // Terminos splits at the ASCII signs alone, so the typographic minus has to be turned into one.
  Reemplazar(t, u"\u2212", u"-");  // −
  Reemplazar(t, u"\u00B7", u"*");  // ·
  Reemplazar(t, u"\u00D7", u"*");  // ×
  // "->" after the swap and "<-" were read: "F2->F2-F1" reads as "F2<-F2-F1".
  for (size_t p = t.find(u"->"); p != Texto::npos; p = t.find(u"->", p)) {
    // This "->" is the tail of a "<->", which has to survive for Leer to see an exchange.
    if (p > 0 && t[p - 1] == u'<') {
      p += 2;
      continue;
    }
    t.replace(p, 2, u"<-");
  }
  return t;
}

// "F3" (or "f3") as row 2, or nothing.
std::optional<int32_t> LeerFila(const Texto& t) {
  if (t.size() < 2 || (t[0] != u'F' && t[0] != u'f')) return std::nullopt;
  int64_t n = 0;
  for (size_t i = 1; i < t.size(); ++i) {
    // Testing n before it grows keeps it at 10000009 or less, which fits in int32_t; a longer
    // number is refused.
    if (!EsDigito(t[i]) || n > 1000000) return std::nullopt;
    n = n * 10 + (t[i] - u'0');
  }
  if (n < 1) return std::nullopt;
  return static_cast<int32_t>(n - 1);
}

// Thrown by the helpers below and caught in LeerOperacionFila, so a refusal at any depth ends the
// reading with its message.
struct Error {
  Texto mensaje;
};

Texto Entre(const Texto& t) { return u"\u00AB" + t + u"\u00BB"; }

// There are two refusals: text that does not evaluate, and text that does but whose value is not
// rational, such as a square root of 2.
Racional Factor(const Texto& texto) {
  const CeldaExacta c = EvaluarCeldaExacta(texto);
  if (c.Error) {
    throw Error{u"el factor " + Entre(texto) + u" no es un número (" + MotivoDeError(c.Codigo) +
                u")"};
  }
  if (!c.EsRacional()) {
    throw Error{u"el factor " + Entre(texto) + u" no es un número racional (" +
                TextoNoRacional(c.Motivo) + u"): la reducción es exacta"};
  }
  return c.Exacto;
}

// The signed terms of a sum, split where a + or - stands outside
// parentheses and is not the sign of a factor ("2*-3", "1E-3").
std::vector<std::pair<int, Texto>> Terminos(const Texto& t) {
  // "F2-2*F1" gives (1, "F2") and (-1, "2*F1"). Signs in a row multiply while no term has begun,
  // so "F2--F1" adds F1.
  std::vector<std::pair<int, Texto>> terminos;
  int signo = 1;
  Texto actual;
  int profundidad = 0;
  for (const char16_t c : t) {
    if (c == u'(') ++profundidad;
    if (c == u')') --profundidad;
    const bool operador = (c == u'+' || c == u'-') && profundidad == 0;
    // A sign right after *, / or ^, or after the E of a number, stays in the term: "1E-3*F1" is
    // one term, not two.
    const bool deFactor =
        !actual.empty() &&
        (actual.back() == u'*' || actual.back() == u'/' || actual.back() == u'^' ||
         ((actual.back() == u'E' || actual.back() == u'e') && actual.size() >= 2 &&
          EsDigito(actual[actual.size() - 2])));
    if (operador && !deFactor) {
      if (!actual.empty()) terminos.emplace_back(signo, actual);
      signo = (actual.empty() ? signo : 1) * (c == u'-' ? -1 : 1);
      actual.clear();
      continue;
    }
    actual += c;
  }
  if (profundidad != 0) throw Error{u"los paréntesis no están equilibrados"};
  if (actual.empty()) throw Error{u"falta un término tras el último signo"};
  terminos.emplace_back(signo, actual);
  return terminos;
}

// Where the row of a term is named: an F (or f) outside parentheses, not
// part of a word, followed by digits.
std::vector<size_t> Menciones(const Texto& t) {
  std::vector<size_t> donde;
  int profundidad = 0;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == u'(') ++profundidad;
    if (t[i] == u')') --profundidad;
    const bool f = t[i] == u'F' || t[i] == u'f';
    // An F inside parentheses is left in the factor's text, where Factor has to make sense of it.
    if (f && profundidad == 0 && EsDigito(t[i + 1]) && (i == 0 || !EsLetra(t[i - 1]))) {
      donde.push_back(i);
    }
  }
  return donde;
}

// One term "2*F1", "(1/3)F3", "F1/2": its row and its factor.
std::pair<int32_t, Racional> LeerTermino(const Texto& termino, int32_t filas) {
  const auto menciones = Menciones(termino);
  if (menciones.empty()) throw Error{Entre(termino) + u" no nombra ninguna fila (F1, F2...)"};
  // The sum must stay linear in the rows: "F1*F2" has two mentions and is refused.
  if (menciones.size() > 1) {
    throw Error{Entre(termino) + u" multiplica dos filas: escribe una suma de múltiplos de filas"};
  }
  const size_t p = menciones[0];
  size_t fin = p + 1;
  while (fin < termino.size() && EsDigito(termino[fin])) ++fin;
  const auto fila = LeerFila(termino.substr(p, fin - p));
  // The digits are there, but LeerFila still refuses F0 and numbers that are too long.
  if (!fila) throw Error{Entre(termino) + u" no nombra ninguna fila (F1, F2...)"};
  if (*fila >= filas) {
    throw Error{u"la matriz tiene " + Numero(filas) + u" filas: " + termino.substr(p, fin - p) +
                u" no existe"};
  }
  Texto antes = termino.substr(0, p);
  if (!antes.empty() && antes.back() == u'*') antes.pop_back();
  // No text before the row means a factor of 1; "(1/3)F3" leaves "(1/3)" to evaluate.
  Racional k = antes.empty() ? Racional(1) : Factor(antes);
  const Texto despues = termino.substr(fin);
  if (!despues.empty()) {
    if (despues.size() < 2 || (despues[0] != u'/' && despues[0] != u'*')) {
      throw Error{u"no se entiende " + Entre(despues) + u" tras " + termino.substr(p, fin - p)};
    }
    const Racional d = Factor(despues.substr(1));
    // "2F1/3" starts with k = 2 and divides by 3, giving 2/3.
    if (despues[0] == u'/') {
      if (d.EsCero()) throw Error{u"una fila no se divide entre 0"};
      k /= d;
    } else {
      k *= d;
    }
  }
  return {*fila, k};
}

OperacionFila Intercambio(const Texto& izquierda, const Texto& derecha, int32_t filas,
                          const Texto& texto) {
  const auto a = LeerFila(izquierda);
  const auto b = LeerFila(derecha);
  // LeerFila takes a bare row name only, so "2F1 <-> F3" is refused here.
  if (!a || !b) throw Error{u"un intercambio nombra dos filas: «F1 <-> F3»"};
  for (const auto& [f, t] : {std::pair{*a, izquierda}, std::pair{*b, derecha}}) {
    if (f >= filas)
      throw Error{u"la matriz tiene " + Numero(filas) + u" filas: " + t + u" no existe"};
  }
  if (*a == *b) throw Error{u"intercambiar una fila consigo misma no cambia nada"};
  return {texto, {Paso(TipoPaso::Intercambio, *a, *b, Racional())}};
}

OperacionFila Combinacion(int32_t fila, const Texto& derecha, int32_t filas, const Texto& texto) {
  std::map<int32_t, Racional> factores;
  for (const auto& [signo, termino] : Terminos(derecha)) {
    auto [f, k] = LeerTermino(termino, filas);
    // Repeated rows add up: "F2 + F2 - 2F1" leaves 2 for F2 and -2 for F1.
    factores[f] += signo < 0 ? -k : k;
  }
  const Racional propio = factores.count(fila) != 0 ? factores[fila] : Racional();
  factores.erase(fila);
  // Terms that cancel, as in "F2 + F1 - F1", must not become steps that add 0 times a row.
  std::erase_if(factores, [](const auto& e) { return e.second.EsCero(); });
  const Texto F = NombreFila(fila);
  // With no multiple of the row itself left, the step could not be undone, so it is not
  // elementary.
  if (propio.EsCero()) {
    if (factores.empty()) {
      throw Error{u"multiplicar una fila por 0 no es una operación elemental"};
    }
    throw Error{u"sustituir " + F +
                u" por un múltiplo de otra fila no es una operación elemental (" + F +
                u" se perdería): escribe " + F + u" <- " + F + u" + ..."};
  }
  OperacionFila op{texto, {}};
  // Scaling comes first: for "3F2 + F1", adding F1 before scaling would give 3F2 + 3F1. The map
  // yields the sums in ascending row order.
  if (!propio.EsUno()) op.pasos.push_back(Paso(TipoPaso::Escala, fila, fila, propio));
  for (const auto& [otra, k] : factores) op.pasos.push_back(Paso(TipoPaso::Suma, fila, otra, k));
  if (op.pasos.empty()) throw Error{F + u" <- " + F + u" no cambia la matriz"};
  return op;
}

OperacionFila Leer(const Texto& texto, int32_t filas) {
  const Texto t = Normalizar(texto);
  if (t.empty()) throw Error{u"escribe una operación, como «F2 <- F2 - 2F1» o «F1 <-> F3»"};
  // Tested before "<-" because "<->" contains it; the other order would read an exchange as an
  // assignment.
  if (const size_t p = t.find(u"<->"); p != Texto::npos) {
    return Intercambio(t.substr(0, p), t.substr(p + 3), filas, texto);
  }
  size_t p = t.find(u"<-");
  size_t largo = 2;
  if (p == Texto::npos) {
    // A plain "=" also serves as the arrow; `largo` is the length of the separator to skip.
    p = t.find(u'=');
    largo = 1;
  }
  if (p == Texto::npos) {
    throw Error{u"falta la flecha: escribe «F2 <- F2 - 2F1», «F3 <- (1/3)F3» o «F1 <-> F3»"};
  }
  const Texto izquierda = t.substr(0, p);
  const auto fila = LeerFila(izquierda);
  if (!fila) throw Error{u"a la izquierda de la flecha va una fila: «F2 <- ...»"};
  if (*fila >= filas) {
    throw Error{u"la matriz tiene " + Numero(filas) + u" filas: " + izquierda + u" no existe"};
  }
  const Texto derecha = t.substr(p + largo);
  if (derecha.empty()) throw Error{u"falta lo que va a la derecha de la flecha"};
  return Combinacion(*fila, derecha, filas, texto);
}

// "2", "(1/3)", "" for 1.
Texto Coeficiente(const Racional& k) {
  if (k.EsUno()) return {};
  // Fractions get parentheses so that the row name is not read as part of the denominator.
  if (k.EsEntero()) return k.TextoFraccion();
  return u"(" + k.TextoFraccion() + u")";
}

}  // namespace

TPasoExacto Paso(TipoPaso tipo, int32_t fila, int32_t otra, Racional factor) {
  TPasoExacto p;
  p.Tipo = tipo;
  p.Fila = fila;
  p.Otra = otra;
  p.Factor = std::move(factor);
  return p;
}

// Gives either the operation or the reason for refusing it. Exceptions of other types pass through
// to the caller.
LecturaOperacionFila LeerOperacionFila(const Texto& texto, int32_t filas) {
  try {
    return {Leer(texto, filas), {}};
  } catch (const Error& e) {
    return {std::nullopt, e.mensaje};
  }
}

void AplicarOperacionFila(TMatricesRacionales& M, const OperacionFila& op) {
  // Each step works on the rows as the previous one left them, so the order of op.pasos matters.
  for (const TPasoExacto& p : op.pasos) AplicarPasoExacto(M, p);
}

Texto LadoDerecho(int32_t fila, const Racional& propio, const std::vector<int32_t>& otras,
                  const std::vector<Racional>& factores) {
  Texto t;
  // Signs are written apart from the magnitudes. With fila 1, propio 1, otras {0} and factores
  // {-2} the text is "F2 - 2F1". `factores` needs an entry for each of `otras`.
  if (propio.Signo() < 0) t += u"-";
  t += Coeficiente(propio.Abs()) + NombreFila(fila);
  for (size_t i = 0; i < otras.size(); ++i) {
    t += factores[i].Signo() < 0 ? u" - " : u" + ";
    t += Coeficiente(factores[i].Abs()) + NombreFila(otras[i]);
  }
  return t;
}

}  // namespace tessaru
