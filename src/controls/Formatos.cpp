/*
 * Turns cell texts and tables of them into LaTeX, Markdown and HTML strings. For LaTeX, a trimmed
 * cell is tried first as a number, then as a simple expression, and is set as escaped text when
 * neither reader takes it; a reader refuses a text by returning nullopt. The HTML writer runs the
 * same number reader just to choose the alignment. A range of the grid is first copied into a
 * TablaDeTextos, and the table writers fill short rows with empty cells up to the widest row.
 */
#include "controls/Formatos.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "controls/CopiarPegar.h"

namespace tessaru {

namespace {

bool EsDigito(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr size_t kColumnasPmatrix = 10;

// The number texts of the windows, read by recursive descent and written as
// LaTeX on the way; a text that is not one of them gives nullopt.
class LectorNumero {
 public:
  // The reader keeps a view, so the text must outlive it. Nothing rewinds the cursor, so one
  // reader serves one call of Leer.
  explicit LectorNumero(std::u16string_view t) : t_(t) {}

  std::optional<Texto> Leer() {
    auto s = Suma();
    // Leftover characters reject the whole text: "1/2/3" stops after "1/2", so it is no number
    // although it begins with one.
    if (!s || i_ != t_.size()) return std::nullopt;
    return s;
  }

 private:
  // Moves the cursor only on a full match, so callers can try one alternative after another. The
  // cursor thus never passes the end of the text, where substr would throw.
  bool Toma(std::u16string_view s) {
    if (t_.substr(i_, s.size()) != s) return false;
    i_ += s.size();
    return true;
  }

  // suma = ["-"] cociente {("+" | "-") cociente}
  std::optional<Texto> Suma() {
    Texto t;
    // A sum may begin with "-" but not with "+", so "+3" is refused. Factor reads a group through
    // this method too, which is what admits "(-1)".
    if (Toma(u"-")) t = u"-";
    for (;;) {
      auto c = Cociente();
      if (!c) return std::nullopt;
      t += *c;
      if (Toma(u"+")) {
        t += u"+";
      } else if (Toma(u"-")) {
        t += u"-";
      } else {
        return t;
      }
    }
  }

  // cociente = factor ["/" factor]: a fraction loses the parentheses that
  // grouped its numerator, "(1+raiz(5))/2".
  std::optional<Texto> Cociente() {
    bool agrupado = false;
    auto n = Factor(agrupado);
    if (!n) return std::nullopt;
    // With no "/" after it, a group gets its parentheses back, since they carry meaning: "2-(1-3)"
    // must not become "2-1-3".
    if (!Toma(u"/")) return agrupado ? u"(" + *n + u")" : *n;
    bool agrupadoD = false;
    auto d = Factor(agrupadoD);
    if (!d) return std::nullopt;
    // The braces already group both parts, so a denominator loses its parentheses as well:
    // "1/(2+3)" gives "\frac{1}{2+3}".
    return u"\\frac{" + *n + u"}{" + *d + u"}";
  }

  // factor = "(" suma ")" | termino
  std::optional<Texto> Factor(bool& agrupado) {
    if (Toma(u"(")) {
      auto s = Suma();
      if (!s || !Toma(u")")) return std::nullopt;
      agrupado = true;
      return s;
    }
    return Termino();
  }

  // termino = numero ["*10^(" ["-"] digitos ")"] [["*" | "·"] raiz] | raiz
  std::optional<Texto> Termino() {
    if (t_.substr(i_, 5) == u"raiz(") return Raiz();
    auto n = Numero();
    if (!n) return std::nullopt;
    Texto t = *n;
    if (Toma(u"*10^(")) {
      Texto e;
      if (Toma(u"-")) e = u"-";
      auto d = Digitos();
      if (!d || !Toma(u")")) return std::nullopt;
      t += u"\\cdot 10^{" + e + *d + u"}";
    }
    // The product sign belongs to the term only when a root follows. In "2*3" the "*" is taken, no
    // root is found and the cursor goes back, so Leer sees the leftover "*" and refuses the text.
    // Without the step back, "2*" would read as a complete "2".
    const size_t antes = i_;
    if (!Toma(u"*")) Toma(u"\u00B7");
    if (t_.substr(i_, 5) == u"raiz(") {
      auto r = Raiz();
      if (!r) return std::nullopt;
      // The sign itself is dropped, so "2*raiz(3)" and "2raiz(3)" both give "2\sqrt{3}".
      return t + *r;
    }
    i_ = antes;
    return t;
  }

  // The result of the first Toma can be ignored because Termino calls this only after seeing
  // "raiz(" at the cursor. The radicand is a whole sum, so roots may nest.
  std::optional<Texto> Raiz() {
    Toma(u"raiz(");
    auto s = Suma();
    if (!s || !Toma(u")")) return std::nullopt;
    return u"\\sqrt{" + *s + u"}";
  }

  // numero = digitos ["." digitos]
  std::optional<Texto> Numero() {
    auto d = Digitos();
    if (!d) return std::nullopt;
    // A point needs digits on both sides: "1." and ".5" are refused here.
    if (!Toma(u".")) return d;
    auto f = Digitos();
    if (!f) return std::nullopt;
    return *d + u"." + *f;
  }

  std::optional<Texto> Digitos() {
    const size_t inicio = i_;
    while (i_ < t_.size() && EsDigito(t_[i_])) ++i_;
    if (i_ == inicio) return std::nullopt;
    return Texto(t_.substr(inicio, i_ - inicio));
  }

  std::u16string_view t_;
  size_t i_ = 0;
};

// The LaTeX of one character of text; nullopt for one taken as it is.
std::optional<std::u16string_view> LatexDe(char16_t c) {
  // The views returned point at string literals, so they stay valid after the call. Text commands
  // end in "{}" so that TeX neither joins them to a following letter nor swallows a following
  // space; signs taken from mathematics bring their own "$".
  switch (c) {
    case u'\\':
      return u"\\textbackslash{}";
    case u'{':
      return u"\\{";
    case u'}':
      return u"\\}";
    case u'#':
      return u"\\#";
    case u'$':
      return u"\\$";
    case u'%':
      return u"\\%";
    case u'&':
      return u"\\&";
    case u'_':
      return u"\\_";
    case u'~':
      return u"\\textasciitilde{}";
    case u'^':
      return u"\\textasciicircum{}";
    case u'<':
      return u"\\textless{}";
    case u'>':
      return u"\\textgreater{}";
    case u'|':
      return u"\\textbar{}";
    case u'\u2190':
      return u"$\\leftarrow$";
    case u'\u2192':
      return u"$\\rightarrow$";
    case u'\u2194':
      return u"$\\leftrightarrow$";
    case u'\u2212':
      return u"$-$";
    case u'\u00B7':
      return u"$\\cdot$";
    case u'\u00D7':
      return u"$\\times$";
    case u'\u00AB':
      return u"\\guillemotleft{}";
    case u'\u00BB':
      return u"\\guillemotright{}";
    case u'\u03BB':
      return u"$\\lambda$";
    case u'\u221A':
      return u"$\\surd$";
    case u'\u2070':
      return u"$^{0}$";
    case u'\u00B9':
      return u"$^{1}$";
    case u'\u00B2':
      return u"$^{2}$";
    case u'\u00B3':
      return u"$^{3}$";
    case u'\u207B':
      return u"$^{-}$";
    case u'\u2026':
      return u"\\ldots{}";
    case u'\u00A0':
      return u"~";
    default:
      break;
  }
  return std::nullopt;
}

// Latin-1 letters and signs that pdflatex's utf8 input with T1 fonts sets.
bool LoTomaLatex(char16_t c) {
  // The ASCII range includes LaTeX's special characters, so TextoEnLatex has to ask LatexDe first.
  // The division sign and the soft hyphen are refused here and have no entry there, so they end as
  // the "?" mark.
  if (c >= 0x20 && c < 0x7F) return true;
  return c >= 0xA1 && c <= 0xFF && c != 0xD7 && c != 0xF7 && c != 0xAD;
}

bool EsNumerica(const Texto& celda) {
  const auto t = SinBlancos(celda);
  // "-7/2" and "raiz(5)" count as numbers; "(2)^2" and "0,5" do not.
  return !t.empty() && LectorNumero(t).Leer().has_value();
}

// The exponent after a "^": a group in parentheses, or a sign and digits.
size_t FinDeExponente(std::u16string_view t, size_t i) {
  // The result is the index just past the exponent, or npos when the group never closes or no
  // digit or point follows. The index i may equal the text's length, as after a final "^".
  if (i < t.size() && t[i] == u'(') {
    int abiertos = 0;
    for (size_t j = i; j < t.size(); ++j) {
      // Counting the depth finds the matching parenthesis: in "((1)+2)" the group ends at the last
      // ")", not at the first.
      abiertos += t[j] == u'(' ? 1 : t[j] == u')' ? -1 : 0;
      if (abiertos == 0) return j + 1;
    }
    return std::u16string_view::npos;
  }
  size_t j = i < t.size() && t[i] == u'-' ? i + 1 : i;
  const size_t digitos = j;
  while (j < t.size() && (EsDigito(t[j]) || t[j] == u'.')) ++j;
  return j == digitos ? std::u16string_view::npos : j;
}

// The expressions the windows generate for a system ("λ-(1)", "(2)^2"):
// numbers, λ, + - * / ^ and parentheses, as mathematics; nullopt for any
// other text.
std::optional<Texto> ExpresionSencilla(std::u16string_view t) {
  // One character outside this set, such as a letter of "sen(2)", leaves the whole text to the
  // caller's fallback.
  if (t.find_first_not_of(u"0123456789.+-*/^() \u03BB") != std::u16string_view::npos) {
    return std::nullopt;
  }
  Texto latex;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == u'\u03BB') {
      // The space ends the command's name, so a character after it cannot join it; mathematics
      // ignores the space.
      latex += u"\\lambda ";
    } else if (t[i] == u'*') {
      latex += u"\\cdot ";
    } else if (t[i] == u'^') {
      const size_t fin = FinDeExponente(t, i + 1);
      if (fin == std::u16string_view::npos) return std::nullopt;
      latex += u"^{" + Texto(t.substr(i + 1, fin - i - 1)) + u"}";
      // In "(2)^2" the "^" is at 3 and fin is 5, so "2" is copied between braces and i becomes 4;
      // the loop's increment then goes on at 5.
      i = fin - 1;
    } else {
      latex += t[i];
    }
  }
  return latex;
}

}  // namespace

Texto CeldaEnLatex(const Texto& celda) {
  const auto t = SinBlancos(celda);
  if (t.empty()) return {};
  // The number reader must come first: "-7/2" would also pass as an expression, but with a plain
  // slash instead of a \frac.
  if (auto numero = LectorNumero(t).Leer()) return *numero;
  if (auto expresion = ExpresionSencilla(t)) return *expresion;
  return u"\\text{" + TextoEnLatex(Texto(t)) + u"}";
}

Texto TextoEnLatex(const Texto& texto) {
  Texto t;
  for (const char16_t c : texto) {
    if (const auto l = LatexDe(c)) {
      t += *l;
    } else if (LoTomaLatex(c)) {
      t += c;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // Half of a character beyond the 16-bit plane: no standard font has
      // it, and the pair is written as one mark.
      if (c < 0xDC00) t += u"\\textbf{?}";
    } else if (c == u'\t' || c == u'\n') {
      t += u' ';
    } else {
      t += u"\\textbf{?}";
    }
  }
  return t;
}

Texto TablaEnLatex(const TablaDeTextos& tabla) {
  // Captions are not written in LaTeX, so the rows alone set the width.
  size_t columnas = 0;
  for (const auto& fila : tabla.Filas) columnas = std::max(columnas, fila.size());
  // The bar needs a column on each side: with three columns, a Barra of 2 gives "cc|c", while 0 or
  // 3 draws none.
  const bool barra = tabla.Barra > 0 && tabla.Barra < columnas;
  // amsmath's pmatrix takes at most 10 columns; an array has no such limit.
  const bool array = barra || columnas > kColumnasPmatrix;
  Texto t;
  if (barra) {
    t = u"\\left(\\begin{array}{" + Texto(tabla.Barra, u'c') + u"|" +
        Texto(columnas - tabla.Barra, u'c') + u"}\n";
  } else if (array) {
    t = u"\\left(\\begin{array}{" + Texto(columnas, u'c') + u"}\n";
  } else {
    t = u"\\begin{pmatrix}\n";
  }
  for (size_t r = 0; r < tabla.Filas.size(); ++r) {
    const auto& fila = tabla.Filas[r];
    for (size_t c = 0; c < columnas; ++c) {
      if (c > 0) t += u" & ";
      if (c < fila.size()) t += CeldaEnLatex(fila[c]);
    }
    t += r + 1 < tabla.Filas.size() ? u" \\\\\n" : u"\n";
  }
  return t + (array ? u"\\end{array}\\right)" : u"\\end{pmatrix}");
}

namespace {

// Markdown's marks in a text written as themselves: emphasis, code, raw
// HTML and entities ("<script>", "&amp;") and the table's own bars.
Texto SinMarcasMarkdown(std::u16string_view texto) {
  Texto t;
  for (const char16_t c : texto) {
    // The backslash is in the set too, so one already in the text cannot cancel the escape put
    // before the next mark.
    if (std::u16string_view(u"\\|*_`<>&[]").find(c) != std::u16string_view::npos) t += u'\\';
    // A line end inside a cell would break the table row in two, so it becomes a space.
    t += (c == u'\t' || c == u'\n' || c == u'\r') ? u' ' : c;
  }
  return t;
}

Texto CeldaMarkdown(const Texto& celda) { return SinMarcasMarkdown(SinBlancos(celda)); }

// Captions count here, unlike in TablaEnLatex, so a caption with no data below it still gets its
// column.
size_t ColumnasDe(const TablaDeTextos& tabla) {
  size_t columnas = tabla.Columnas.size();
  for (const auto& fila : tabla.Filas) columnas = std::max(columnas, fila.size());
  return columnas;
}

}  // namespace

Texto TablaEnMarkdown(const TablaDeTextos& tabla) {
  const size_t columnas = ColumnasDe(tabla);
  const auto linea = [columnas](const std::vector<Texto>& celdas) {
    Texto t = u"|";
    for (size_t c = 0; c < columnas; ++c) {
      t += u" " + (c < celdas.size() ? CeldaMarkdown(celdas[c]) : Texto()) + u" |";
    }
    return t + u"\n";
  };
  // The header row is written even without captions, because a pipe table is not recognised
  // without one.
  Texto t = linea(tabla.Columnas);
  t += u"|";
  for (size_t c = 0; c < columnas; ++c) t += u" ---: |";
  t += u"\n";
  for (const auto& fila : tabla.Filas) t += linea(fila);
  return t;
}

Texto TextoEnMarkdown(const Texto& texto) {
  Texto t = SinMarcasMarkdown(texto);
  const size_t punto = t.find(u". ");
  // Only digits may stand before the first ". ": "1. F2" becomes "1\. F2", while "x1. F2" stays as
  // it is. The test for punto > 0 is needed because all_of is true for an empty range, so a text
  // beginning with ". " would match.
  if (punto != Texto::npos && punto > 0 &&
      std::all_of(t.begin(), t.begin() + static_cast<ptrdiff_t>(punto), EsDigito)) {
    t.insert(punto, u"\\");
  }
  return t;
}

Texto EscaparHtml(const Texto& texto) {
  Texto t;
  // One pass over the source text keeps the "&" of an entity just written from being escaped
  // again.
  for (const char16_t c : texto) {
    switch (c) {
      case u'&':
        t += u"&amp;";
        break;
      case u'<':
        t += u"&lt;";
        break;
      case u'>':
        t += u"&gt;";
        break;
      case u'"':
        t += u"&quot;";
        break;
      case u'\'':
        t += u"&#39;";
        break;
      default:
        t += c;
    }
  }
  return t;
}

Texto TablaEnHtml(const TablaDeTextos& tabla) {
  const size_t columnas = ColumnasDe(tabla);
  const bool barra = tabla.Barra > 0 && tabla.Barra < columnas;
  const auto celda = [&](const char16_t* etiqueta, const Texto& texto, size_t c) {
    Texto estilo = u"padding:2px 6px";
    // Captions pass through here too, so one that reads as a number is also aligned right.
    if (EsNumerica(texto)) estilo += u";text-align:right";
    // Columns count from 0, so the column with index Barra is the first one after the bar.
    if (barra && c == tabla.Barra) estilo += u";border-left:2px solid black";
    return u"<" + Texto(etiqueta) + u" style=\"" + estilo + u"\">" +
           EscaparHtml(Texto(SinBlancos(texto))) + u"</" + Texto(etiqueta) + u">";
  };
  // A row of cells (a missing one is empty), each marked by `etiqueta`.
  const auto fila = [&](const char16_t* etiqueta, const std::vector<Texto>& celdas) {
    Texto t = u"<tr>";
    for (size_t c = 0; c < columnas; ++c) {
      t += celda(etiqueta, c < celdas.size() ? celdas[c] : Texto(), c);
    }
    return t + u"</tr>\n";
  };
  Texto t = u"<table border=\"1\" cellspacing=\"0\" style=\"border-collapse:collapse\">\n";
  if (!tabla.Columnas.empty()) t += fila(u"th", tabla.Columnas);
  for (const auto& f : tabla.Filas) t += fila(u"td", f);
  return t + u"</table>";
}

TablaDeTextos TablaDeRango(const TablaCeldas& tabla, int32_t c1, int32_t r1, int32_t c2, int32_t r2,
                           int32_t barraTras) {
  // Row 0 and column 0 hold the captions, not data.
  const int32_t cMin = std::max(std::min(c1, c2), 1);
  // Both ends are raised to 1, so columns 3 and 0 give 1..3, and a range wholly inside the
  // captions becomes the first data column or row. The upper end is not limited to the table's
  // size here.
  const int32_t cMax = std::max(std::max(c1, c2), 1);
  const int32_t rMin = std::max(std::min(r1, r2), 1);
  const int32_t rMax = std::max(std::max(r1, r2), 1);
  TablaDeTextos t;
  // Captions are stored trimmed; data cells keep their blanks until a writer trims them.
  for (int32_t c = cMin; c <= cMax; ++c) t.Columnas.emplace_back(SinBlancos(tabla.Cells(c, 0)));
  for (int32_t r = rMin; r <= rMax; ++r) {
    t.Filas.emplace_back();
    for (int32_t c = cMin; c <= cMax; ++c) t.Filas.back().push_back(tabla.Cells(c, r));
  }
  // With barraTras 3, the range 2..4 gives a Barra of 2: columns 2 and 3 stand before the bar and
  // 4 after it. A range ending at column 3 has nothing after the bar and drops it, and the default
  // 0 is below cMin, which is at least 1.
  if (barraTras >= cMin && barraTras < cMax) {
    t.Barra = static_cast<size_t>(barraTras) - static_cast<size_t>(cMin) + 1;
  }
  return t;
}

}  // namespace tessaru
