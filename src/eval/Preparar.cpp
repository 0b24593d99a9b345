#include "eval/Preparar.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tessaru {

namespace {

using std::u16string_view;

constexpr char16_t kTokenPi = u'\u00B9';
constexpr char16_t kTokenE = u'\u00D4';
constexpr u16string_view kPiEscrito = u"3.1415926535897932385";
constexpr u16string_view kEEscrito = u"2.71828182845904524";

struct NombreToken {
  u16string_view nombre;
  char16_t token;
};

// Every spelling, in the order of replacement: a longer name goes before the
// names it contains (ASENH, SENH, SEN; ATANH, ATAN, TAN; LOG2, LOG).
constexpr std::array<NombreToken, 39> kNombres{{
    {u"ARCTAN", u'\u00BE'}, {u"ARCCOT", u'\u00D6'}, {u"ARCSEN", u'\u00C5'}, {u"ARCSIN", u'\u00C5'},
    {u"ARCCOS", u'\u00C6'}, {u"ASENH", u'\u00D0'},  {u"ACOSH", u'\u00D1'},  {u"ATANH", u'\u00D2'},
    {u"ATAN", u'\u00BE'},   {u"ACOT", u'\u00D6'},   {u"ASEN", u'\u00C5'},   {u"ASIN", u'\u00C5'},
    {u"ACOS", u'\u00C6'},   {u"FACT", u'\u00BB'},   {u"SQRT", u'\u00C2'},   {u"RAIZ", u'\u00C2'},
    {u"LOG2", u'\u00D7'},   {u"SENH", u'\u00CD'},   {u"SINH", u'\u00CD'},   {u"COSH", u'\u00CE'},
    {u"TANH", u'\u00CF'},   {u"ENT", u'\u00CA'},    {u"RAD", u'\u00CB'},    {u"GRA", u'\u00CC'},
    {u"TAN", u'\u00C3'},    {u"SQR", u'\u00C1'},    {u"POT", u'\u00C1'},    {u"SEN", u'\u00C0'},
    {u"SIN", u'\u00C0'},    {u"COS", u'\u00BF'},    {u"CSC", u'\u00C7'},    {u"SEC", u'\u00C8'},
    {u"COT", u'\u00C9'},    {u"EXP", u'\u00B4'},    {u"ABS", u'\u00BD'},    {u"LOG", u'\u00C4'},
    {u"SGN", u'\u00D5'},    {u"PI", kTokenPi},      {u"LN", u'\u00BC'},
}};

// The canonical name of every function token.
constexpr std::array<NombreToken, 28> kCanonicos{{
    {u"ARCTAN", u'\u00BE'}, {u"ARCCOT", u'\u00D6'}, {u"ARCSEN", u'\u00C5'}, {u"ARCCOS", u'\u00C6'},
    {u"ASENH", u'\u00D0'},  {u"ACOSH", u'\u00D1'},  {u"ATANH", u'\u00D2'},  {u"FACT", u'\u00BB'},
    {u"SQRT", u'\u00C2'},   {u"LOG2", u'\u00D7'},   {u"SENH", u'\u00CD'},   {u"COSH", u'\u00CE'},
    {u"TANH", u'\u00CF'},   {u"ENT", u'\u00CA'},    {u"RAD", u'\u00CB'},    {u"GRA", u'\u00CC'},
    {u"TAN", u'\u00C3'},    {u"SQR", u'\u00C1'},    {u"SEN", u'\u00C0'},    {u"COS", u'\u00BF'},
    {u"CSC", u'\u00C7'},    {u"SEC", u'\u00C8'},    {u"COT", u'\u00C9'},    {u"EXP", u'\u00B4'},
    {u"ABS", u'\u00BD'},    {u"LOG", u'\u00C4'},    {u"SGN", u'\u00D5'},    {u"LN", u'\u00BC'},
}};

bool EsLetraVariable(char16_t c) {
  return c == u'$' || c == u'&' || (c >= u'A' && c <= u'D') || (c >= u'F' && c <= u'Z') ||
         (c >= u'a' && c <= u'd') || (c >= u'f' && c <= u'z') || c == u'\u00B5' ||
         c == u'\u00D8' || c == u'\u00DF';
}

bool Contiene(u16string_view conjunto, char16_t c) { return conjunto.find(c) != u16string_view::npos; }

bool EsOperador(char16_t c) { return Contiene(u"*+-/^", c); }

bool EsTokenDeFuncion(char16_t c) {
  return std::any_of(kCanonicos.begin(), kCanonicos.end(),
                     [c](const NombreToken& n) { return n.token == c; });
}

bool EsNumeral(char16_t c) { return (c >= u'0' && c <= u'9') || c == kTokenPi || c == kTokenE; }

bool EsConstante(char16_t c) { return c == kTokenPi || c == kTokenE; }

bool EsFuncionOConstante(char16_t c) { return EsConstante(c) || EsTokenDeFuncion(c); }

// Operand starts: the upper-case variable letters and every token.
bool EsInicioDeOperando(char16_t c) {
  return (EsLetraVariable(c) && !(c >= u'a' && c <= u'z')) || EsFuncionOConstante(c);
}

void AMayusculas(Texto& s) {
  for (auto& c : s) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
}

void ReemplazarTodos(Texto& s, char16_t de, u16string_view por) {
  for (size_t p = s.find(de); p != Texto::npos; p = s.find(de, p + por.size())) {
    s.replace(p, 1, por);
  }
}

size_t Contar(u16string_view s, char16_t c) {
  return static_cast<size_t>(std::count(s.begin(), s.end(), c));
}

// The variable list of a head: the text after its first "(" up to its first
// ")"; from the start when there is no "(", empty when there is no ")" or it
// comes first.
Texto ListaDeCabeza(u16string_view cabeza) {
  const size_t cierra = cabeza.find(u')');
  if (cierra == u16string_view::npos) return {};
  const size_t abre = cabeza.find(u'(');
  const size_t desde = abre == u16string_view::npos ? 0 : abre + 1;
  if (abre != u16string_view::npos && abre > cierra) return {};
  return Texto(cabeza.substr(desde, cierra - desde));
}

// Replaces every spelling of every name by its token; each function token
// must be followed by "(". Returns false at the first that is not.
bool NombresATokens(Texto& s) {
  for (const auto& n : kNombres) {
    for (size_t p = s.find(n.nombre); p != Texto::npos; p = s.find(n.nombre, p + 1)) {
      s.replace(p, n.nombre.size(), 1, n.token);
      if (n.token != kTokenPi && (p + 1 >= s.size() || s[p + 1] != u'(')) return false;
    }
  }
  return true;
}

bool HayPar(u16string_view s, bool (*primero)(char16_t), bool (*segundo)(char16_t)) {
  for (size_t i = 1; i < s.size(); ++i) {
    if (primero(s[i - 1]) && segundo(s[i])) return true;
  }
  return false;
}

// The validation rules in their order; returns 0 when the text passes.
uint8_t Validar(const Texto& t) {
  const size_t igual = t.find(u'=');
  const u16string_view todo(t);
  const u16string_view cabeza = (igual == Texto::npos || igual == 0) ? u"" : todo.substr(0, igual);
  const u16string_view resto = igual == Texto::npos ? todo : todo.substr(igual + 1);
  const Texto lista = ListaDeCabeza(cabeza);

  if (!t.empty() && t[0] == u'=') return kCodigoMalFormado;
  if (Contiene(lista, u'E') || Contiene(lista, u'e')) return kCodigoVariableE;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == u'.' && Contiene(lista, t[i + 1])) return kCodigoMalFormado;
  }
  if (resto.empty()) return kCodigoMalFormado;
  if (Contar(todo, u'(') + Contar(resto, u'(') != Contar(todo, u')') + Contar(resto, u')') ||
      resto.find(u"()") != u16string_view::npos || HayPar(resto, EsOperador, EsOperador)) {
    return kCodigoMalFormado;
  }
  if (Contiene(resto, u'=') || Contiene(u")*/^", resto[0]) || Contiene(u"(*+,-./^", t.back())) {
    return kCodigoMalFormado;
  }
  const auto abre = [](char16_t c) { return c == u'('; };
  const auto cierra = [](char16_t c) { return c == u')'; };
  if (HayPar(resto, abre, [](char16_t c) { return Contiene(u"*/^", c); })) return kCodigoMalFormado;
  if (HayPar(resto, [](char16_t c) { return Contiene(u"*+-./^", c); }, cierra)) {
    return kCodigoMalFormado;
  }
  if (resto.find(u"..") != u16string_view::npos) return kCodigoMalFormado;

  Texto restoMayus(resto);
  Texto listaMayus(lista);
  AMayusculas(restoMayus);
  AMayusculas(listaMayus);
  if (!NombresATokens(restoMayus)) return kCodigoMalFormado;
  for (char16_t c : restoMayus) {
    if (EsLetraVariable(c) && !Contiene(listaMayus, c)) return kCodigoMalFormado;
  }
  for (char16_t c : lista) {
    if (!EsLetraVariable(c) && c != u',') return kCodigoMalFormado;
  }
  return 0;
}

// The head's list as letters only, or "?" when it is malformed.
Texto ListaDeVariables(u16string_view cabeza) {
  Texto lista = ListaDeCabeza(cabeza);
  if (lista.empty()) return lista;
  const auto letras = std::count_if(lista.begin(), lista.end(), EsLetraVariable);
  if (lista.front() == u',' || lista.back() == u',' ||
      static_cast<size_t>(letras) != Contar(lista, u',') + 1) {
    return u"?";
  }
  std::erase(lista, u',');
  if (!std::all_of(lista.begin(), lista.end(), EsLetraVariable)) return u"?";
  return lista;
}

// A "0" before a leading "-" or ".", no leading "+", and "0" between every
// "(" and a sign that follows it.
void NormalizarSignos(Texto& e) {
  if (!e.empty() && e[0] == u'-') e.insert(0, 1, u'0');
  if (!e.empty() && e[0] == u'.') e.insert(0, 1, u'0');
  if (!e.empty() && e[0] == u'+') e.erase(0, 1);
  for (size_t i = 0; i + 1 < e.size(); ++i) {
    if (e[i] == u'(' && (e[i + 1] == u'-' || e[i + 1] == u'+')) e.insert(i + 1, 1, u'0');
  }
}

bool PideProducto(char16_t b, char16_t c, u16string_view v) {
  const bool bVar = Contiene(v, b);
  const bool cVar = Contiene(v, c);
  return (c == u'(' && (EsNumeral(b) || b == u')' || bVar)) ||
         (EsInicioDeOperando(c) && (EsNumeral(b) || b == u')')) ||
         (EsFuncionOConstante(c) && bVar) || (cVar && bVar) || (EsNumeral(c) && EsConstante(b));
}

void HacerProductosExplicitos(Texto& e, u16string_view variables) {
  for (size_t i = 1; i < e.size(); ++i) {
    if (PideProducto(e[i - 1], e[i], variables)) {
      e.insert(i, 1, u'*');
      ++i;
    }
  }
}

void TokensANombres(Texto& e) {
  Texto salida;
  salida.reserve(e.size() + 8);
  for (char16_t c : e) {
    const auto* n = std::find_if(kCanonicos.begin(), kCanonicos.end(),
                                 [c](const NombreToken& x) { return x.token == c; });
    if (n == kCanonicos.end()) {
      salida.push_back(c);
    } else {
      salida += n->nombre;
    }
  }
  e.swap(salida);
}

}  // namespace

Texto PrepararExpresion(Texto texto, Texto& Variables, bool& Error, uint8_t& Codigo) {
  Error = false;
  Codigo = 0;
  Variables.clear();
  ReemplazarTodos(texto, u'\u03B1', u"\u00B5");
  ReemplazarTodos(texto, u'\u03B2', u"\u00DF");
  ReemplazarTodos(texto, u'\u03B8', u"$");
  ReemplazarTodos(texto, u'\u03B3', u"&");
  std::erase(texto, u' ');

  if (const uint8_t codigo = Validar(texto); codigo != 0) {
    Error = true;
    Codigo = codigo;
    return {};
  }

  AMayusculas(texto);
  const size_t igual = texto.find(u'=');
  Texto expresion = igual == Texto::npos ? texto : texto.substr(igual + 1);
  Variables = ListaDeVariables(igual == Texto::npos ? u"" : u16string_view(texto).substr(0, igual));
  if (Variables != u"?") NormalizarSignos(expresion);

  if (!NombresATokens(expresion)) {
    Error = true;
    Codigo = kCodigoMalFormado;
    return {};
  }
  std::replace(expresion.begin(), expresion.end(), u'E', kTokenE);
  std::replace(expresion.begin(), expresion.end(), u'\u03C0', kTokenPi);
  HacerProductosExplicitos(expresion, Variables);
  ReemplazarTodos(expresion, kTokenPi, kPiEscrito);
  ReemplazarTodos(expresion, kTokenE, kEEscrito);
  TokensANombres(expresion);
  return expresion;
}

}  // namespace tessaru
