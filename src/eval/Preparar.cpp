#include "eval/Preparar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
#include <vector>

#include "eval/Funciones.h"

namespace tessaru {

namespace {

using std::u16string_view;

// The names and the two constants become single marker characters while
// the text is rewritten, so that the E inside SEN is never taken for the
// constant e. The markers come from the private-use area: no keyboard, file
// or paste a user makes can mean one of them (preparation refuses them).
constexpr char16_t kPrimerToken = u'\uE000';  // + the function's row in the table
constexpr char16_t kTokenPi = u'\uE040';
constexpr char16_t kTokenE = u'\uE041';
constexpr char16_t kUltimoToken = kTokenE;
constexpr size_t kNumFunciones = std::size(kTablaDeFunciones);
static_assert(kPrimerToken + kNumFunciones <= kTokenPi);

constexpr u16string_view kEEscrito = u"2.71828182845904524";

// Characters that may not begin the expression, end the text, follow "(" or
// precede ")".
constexpr u16string_view kNoEmpiezan = u")*/^";
constexpr u16string_view kNoTerminan = u"(*+,-./^";
constexpr u16string_view kNoSiguenAAbrir = u"*/^";
constexpr u16string_view kNoPrecedenACerrar = u"*+-./^";

struct NombreToken {
  u16string_view nombre;
  char16_t token;
};

constexpr size_t ContarGrafias() {
  size_t n = 1;  // PI
  for (const EntradaFuncion& f : kTablaDeFunciones) {
    n += 1;
    for (const u16string_view& g : f.OtrasGrafias) n += g.empty() ? 0 : 1;
  }
  return n;
}

// Every spelling with its token, in the order of replacement: the longest
// first, equal lengths in the function table's order, so that a name goes
// before the names it contains (ASENH, SENH, SEN; ATANH, ATAN, TAN; LOG2,
// LOG).
constexpr std::array<NombreToken, ContarGrafias()> Grafias() {
  std::array<NombreToken, ContarGrafias()> t{};
  size_t n = 0;
  t[n++] = {u"PI", kTokenPi};
  for (size_t i = 0; i < kNumFunciones; ++i) {
    const auto token = static_cast<char16_t>(kPrimerToken + i);
    t[n++] = {kTablaDeFunciones[i].Nombre, token};
    for (const u16string_view& g : kTablaDeFunciones[i].OtrasGrafias) {
      if (!g.empty()) t[n++] = {g, token};
    }
  }
  // A stable insertion sort by length, longest first.
  for (size_t i = 1; i < n; ++i) {
    for (size_t j = i; j > 0 && t[j - 1].nombre.size() < t[j].nombre.size(); --j) {
      const NombreToken x = t[j];
      t[j] = t[j - 1];
      t[j - 1] = x;
    }
  }
  return t;
}
constexpr auto kNombres = Grafias();
static_assert(kNombres.size() == 39 && kNombres.front().nombre == u"ARCTAN" &&
                  kNombres[37].nombre == u"PI" && kNombres.back().nombre == u"LN",
              "every spelling of every name, PI before LN");

// Character classes of the code units below 256 and of the markers (any
// other unit belongs to none), looked up in one table instead of being
// searched for.
enum Clase : uint8_t {
  kLetraVariable = 1,    // may be declared as a variable (either case)
  kTokenFuncion = 2,     // stands for a function name
  kConstante = 4,        // the tokens of pi and e
  kCifra = 8,            // "0" to "9"
  kInicioOperando = 16,  // upper-case variable letters and every token
};

constexpr std::array<uint8_t, 256> TablaDeClases() {
  std::array<uint8_t, 256> t{};
  for (char16_t c = u'A'; c <= u'Z'; ++c) {
    if (c != u'E') t[c] |= kLetraVariable | kInicioOperando;
  }
  for (char16_t c = u'a'; c <= u'z'; ++c) {
    if (c != u'e') t[c] |= kLetraVariable;
  }
  for (char16_t c : {u'$', u'&', u'\u00B5', u'\u00D8', u'\u00DF'}) {
    t[c] |= kLetraVariable | kInicioOperando;
  }
  for (char16_t c = u'0'; c <= u'9'; ++c) t[c] |= kCifra;
  return t;
}

constexpr auto kClases = TablaDeClases();

bool EsMarca(char16_t c) { return c >= kPrimerToken && c <= kUltimoToken; }

uint8_t ClaseDe(char16_t c) {
  if (c < 256) return kClases[c];
  if (c == kTokenPi || c == kTokenE) return kConstante | kInicioOperando;
  if (c >= kPrimerToken && c < kPrimerToken + kNumFunciones) return kTokenFuncion | kInicioOperando;
  return 0;
}

bool EsDeClase(char16_t c, uint8_t clase) { return (ClaseDe(c) & clase) != 0; }

// A Latin-1 sign beyond ASCII that is no variable letter ("Ñ", "¹"): the
// language has no use for it, so a text holding one is malformed.
bool EsSignoLatino(char16_t c) {
  return c >= 0x80 && c < 0x100 && (kClases[c] & kLetraVariable) == 0;
}
bool EsLetraVariable(char16_t c) { return EsDeClase(c, kLetraVariable); }

bool Contiene(u16string_view conjunto, char16_t c) {
  return conjunto.find(c) != u16string_view::npos;
}

// The characters of a variable list, looked up in logarithmic time: a head
// may declare thousands of letters, and every character of the expression
// is looked up.
class Conjunto {
 public:
  explicit Conjunto(u16string_view letras) : letras_(letras) {
    std::sort(letras_.begin(), letras_.end());
    letras_.erase(std::unique(letras_.begin(), letras_.end()), letras_.end());
  }
  bool Tiene(char16_t c) const { return std::binary_search(letras_.begin(), letras_.end(), c); }
  bool Vacio() const { return letras_.empty(); }

 private:
  Texto letras_;
};

bool EsOperador(char16_t c) {
  return c == u'*' || c == u'+' || c == u'-' || c == u'/' || c == u'^';
}

bool EsNumeral(char16_t c) { return EsDeClase(c, kCifra | kConstante); }

bool EsConstante(char16_t c) { return EsDeClase(c, kConstante); }

bool EsFuncionOConstante(char16_t c) { return EsDeClase(c, kTokenFuncion | kConstante); }

bool EsInicioDeOperando(char16_t c) { return EsDeClase(c, kInicioOperando); }

void AMayusculas(Texto& s) {
  for (auto& c : s) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
}

// α, β, θ and γ become the variable letters µ, ß, $ and &.
void CambiarLetrasGriegas(Texto& s) {
  for (auto& c : s) {
    switch (c) {
      case u'\u03B1':
        c = u'\u00B5';
        break;
      case u'\u03B2':
        c = u'\u00DF';
        break;
      case u'\u03B8':
        c = u'$';
        break;
      case u'\u03B3':
        c = u'&';
        break;
      default:
        break;
    }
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

// For each capital letter, the names (bits in list order) that begin with it.
constexpr std::array<uint64_t, 26> NombresPorInicial() {
  std::array<uint64_t, 26> t{};
  for (size_t k = 0; k < kNombres.size(); ++k) {
    t[static_cast<size_t>(kNombres[k].nombre[0] - u'A')] |= uint64_t{1} << k;
  }
  return t;
}

// Replaces every spelling of every name by its token, name after name in
// list order, each name at all its places before the next one is looked for;
// a function token must be followed by "(". Returns false when one is not.
//
// Tokens are no letters, so a name found in the text as it stands after the
// earlier replacements is one found in the original text whose letters no
// earlier name has taken. The places of every name are therefore gathered in
// one scan and then claimed in list order, which gives the same text as
// replacing name by name without rescanning the text 39 times.
bool NombresATokens(Texto& s) {
  static constexpr auto kPorInicial = NombresPorInicial();
  struct Lugar {
    uint8_t nombre;
    size_t pos;
  };
  std::vector<Lugar> lugares;
  const u16string_view texto(s);
  for (size_t p = 0; p < texto.size(); ++p) {
    const char16_t c = texto[p];
    if (c < u'A' || c > u'Z') continue;
    for (uint64_t m = kPorInicial[static_cast<size_t>(c - u'A')]; m != 0; m &= m - 1) {
      const auto k = static_cast<uint8_t>(std::countr_zero(m));
      if (texto.substr(p).starts_with(kNombres[k].nombre)) lugares.push_back({k, p});
    }
  }
  if (lugares.empty()) return true;
  std::sort(lugares.begin(), lugares.end(), [](const Lugar& x, const Lugar& y) {
    return x.nombre != y.nombre ? x.nombre < y.nombre : x.pos < y.pos;
  });
  // A place whose letters an earlier name took no longer spells the name:
  // the token stands on its first letter and the rest are struck out below.
  size_t tomados = 0;
  for (auto& l : lugares) {
    const auto& n = kNombres[l.nombre];
    const size_t fin = l.pos + n.nombre.size();
    if (!u16string_view(s).substr(l.pos).starts_with(n.nombre)) continue;
    if (n.token != kTokenPi && (fin >= s.size() || s[fin] != u'(')) return false;
    s[l.pos] = n.token;
    for (size_t i = l.pos + 1; i < fin; ++i) s[i] = u'\0';  // no longer a letter
    lugares[tomados++] = l;
  }
  lugares.resize(tomados);
  std::sort(lugares.begin(), lugares.end(),
            [](const Lugar& x, const Lugar& y) { return x.pos < y.pos; });
  size_t escrito = 0;
  size_t leido = 0;
  for (const auto& l : lugares) {
    while (leido <= l.pos) s[escrito++] = s[leido++];
    leido = l.pos + kNombres[l.nombre].nombre.size();
  }
  while (leido < s.size()) s[escrito++] = s[leido++];
  s.resize(escrito);
  return true;
}

// The shape rules of the validation, on the text t and its expression part resto, in one pass:
// no declared variable right after a decimal point; an expression that is not empty, does not
// start with ")*/^" and whose text does not end in an operator, a point, "(" or ","; balanced
// parentheses; no "=" in the expression; after "(" neither ")" nor "*/^"; before ")" no operator
// or point; no two operators and no two points in a row. Every one of them answers 22, so their
// order does not matter. True when the text passes them.
bool FormaValida(u16string_view t, u16string_view resto, const Conjunto& lista) {
  if (!lista.Vacio()) {
    for (size_t i = 0; i + 1 < t.size(); ++i) {
      if (t[i] == u'.' && lista.Tiene(t[i + 1])) return false;
    }
  }
  if (resto.empty()) return false;
  if (Contiene(kNoEmpiezan, resto[0]) || Contiene(kNoTerminan, t.back())) return false;
  // Parentheses are counted over the whole text and once more over resto.
  const size_t cabeza = t.size() - resto.size();
  long saldo = 0;
  for (size_t i = 0; i < cabeza; ++i) saldo += t[i] == u'(' ? 1 : t[i] == u')' ? -1 : 0;
  for (size_t i = 0; i < resto.size(); ++i) {
    const char16_t c = resto[i];
    if (c == u'(') saldo += 2;
    if (c == u')') saldo -= 2;
    if (c == u'=') return false;
    if (i == 0) continue;
    const char16_t b = resto[i - 1];
    if ((b == u'(' && (c == u')' || Contiene(kNoSiguenAAbrir, c))) ||
        (c == u')' && Contiene(kNoPrecedenACerrar, b)) || (EsOperador(b) && EsOperador(c)) ||
        (b == u'.' && c == u'.')) {
      return false;
    }
  }
  return saldo == 0;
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
// "(" and a sign that follows it. The text is built anew in one pass:
// inserting into it would move its whole tail once per sign, and a cell of
// 200,000 "(-1)+" would take minutes.
void NormalizarSignos(Texto& e) {
  if (e.empty()) return;
  Texto salida;
  salida.reserve(e.size() + e.size() / 4 + 2);
  size_t desde = 0;
  if (e[0] == u'-' || e[0] == u'.') {
    salida.push_back(u'0');
  } else if (e[0] == u'+') {
    desde = 1;  // a leading "+" goes; a "." after it gets no "0"
  }
  for (size_t i = desde; i < e.size(); ++i) {
    salida.push_back(e[i]);
    if (e[i] == u'(' && i + 1 < e.size() && (e[i + 1] == u'-' || e[i + 1] == u'+')) {
      salida.push_back(u'0');
    }
  }
  e = std::move(salida);
}

bool PideProducto(char16_t b, char16_t c, const Conjunto& v) {
  const bool bVar = v.Tiene(b);
  const bool cVar = v.Tiene(c);
  return (c == u'(' && (EsNumeral(b) || b == u')' || bVar)) ||
         (EsInicioDeOperando(c) && (EsNumeral(b) || b == u')')) ||
         (EsFuncionOConstante(c) && bVar) || (cVar && bVar) || (EsNumeral(c) && EsConstante(b));
}

// Appends the text a token stands for: pi and e as numerals, a function
// token as its canonical name; any other character as it is.
void Expandir(char16_t c, Texto& salida) {
  if (c == kTokenPi) {
    salida += kPiEscrito;
  } else if (c == kTokenE) {
    salida += kEEscrito;
  } else if (EsDeClase(c, kTokenFuncion)) {
    salida += kTablaDeFunciones[c - kPrimerToken].Nombre;
  } else {
    salida.push_back(c);
  }
}

// Writes "*" into every implicit product and expands the tokens, in one
// pass: each pair is judged on the characters as they were, and after an
// insertion the scan goes on from the right-hand character.
Texto ProductosYNombres(u16string_view e, const Conjunto& variables) {
  Texto salida;
  salida.reserve(e.size() + 48);
  for (size_t i = 0; i < e.size(); ++i) {
    if (i > 0 && PideProducto(e[i - 1], e[i], variables)) salida.push_back(u'*');
    Expandir(e[i], salida);
  }
  return salida;
}

}  // namespace

Texto PrepararExpresion(Texto texto, Texto& Variables, bool& Error, uint8_t& Codigo,
                        bool* Constantes) {
  Error = false;
  Codigo = 0;
  Variables.clear();
  const auto rechazar = [&](uint8_t codigo) {
    Error = true;
    Codigo = codigo;
    return Texto();
  };
  CambiarLetrasGriegas(texto);
  std::erase(texto, u' ');

  // Validation. The head is what stands before the first "=", the
  // expression what follows it, and the list the head's parenthesised part.
  const size_t igual = texto.find(u'=');
  const u16string_view todo(texto);
  const u16string_view cabeza = igual == Texto::npos ? u"" : todo.substr(0, igual);
  const u16string_view resto = igual == Texto::npos ? todo : todo.substr(igual + 1);
  const Texto lista = ListaDeCabeza(cabeza);
  if (igual == 0) return rechazar(kCodigoMalFormado);
  if (Contiene(lista, u'E') || Contiene(lista, u'e')) return rechazar(kCodigoVariableE);
  if (std::any_of(texto.begin(), texto.end(), EsMarca)) return rechazar(kCodigoMalFormado);
  if (!FormaValida(todo, resto, Conjunto(lista))) return rechazar(kCodigoMalFormado);
  // The upper-case expression with its names as tokens serves both the last
  // rules and the rest of the preparation: the "0"s that the sign
  // normalisation adds go only at the start and after "(", never inside a
  // name, so replacing the names before it gives the same text as after it.
  Texto expresion(resto);
  AMayusculas(expresion);
  if (!NombresATokens(expresion)) return rechazar(kCodigoMalFormado);
  Texto listaMayus = lista;
  AMayusculas(listaMayus);
  const Conjunto declaradas(listaMayus);
  // Every letter left must be declared; E is no letter but the constant e,
  // and π the constant pi (they become their tokens here, which the sign
  // normalisation below does not look at).
  for (auto& c : expresion) {
    if (c == u'E') {
      c = kTokenE;
    } else if (c == u'\u03C0') {
      c = kTokenPi;
    } else if (EsLetraVariable(c) ? !declaradas.Tiene(c) : EsSignoLatino(c)) {
      return rechazar(kCodigoMalFormado);
    }
  }
  for (char16_t c : lista) {
    if (!EsLetraVariable(c) && c != u',') return rechazar(kCodigoMalFormado);
  }

  Texto cabezaMayus(cabeza);
  AMayusculas(cabezaMayus);
  Variables = ListaDeVariables(cabezaMayus);
  if (Variables != u"?") NormalizarSignos(expresion);
  if (Constantes != nullptr)
    *Constantes = std::any_of(expresion.begin(), expresion.end(), EsConstante);
  return ProductosYNombres(expresion, Conjunto(Variables));
}

}  // namespace tessaru
