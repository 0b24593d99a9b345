/*
 * Keeps a sorted list of entries beside a free text and completes typed keys from it. Agregar
 * sorts with the same folding of capitals that the prefix search uses, and Completar takes the
 * first match in that order. EscribirTecla records a completion in completado_ and desde_;
 * Retroceder asks MuestraCompletado whether it still stands and, if so, removes it along with the
 * last typed character.
 */
#include "controls/ListaDesplegable.h"

#include <algorithm>

#include "controls/Entero.h"
#include "controls/Errores.h"

namespace tessaru {

namespace {
char16_t Plegar(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  // Latin-1 capitals À..Þ except the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  return c;
}

bool EmpiezaCon(const Texto& texto, const Texto& prefijo) {
  if (prefijo.size() > texto.size()) return false;
  for (size_t i = 0; i < prefijo.size(); ++i) {
    if (Plegar(texto[i]) != Plegar(prefijo[i])) return false;
  }
  return true;
}
}  // namespace

bool AntesEnLista(const Texto& a, const Texto& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = Plegar(a[i]);
    const char16_t y = Plegar(b[i]);
    if (x != y) return x < y;
  }
  // When the folded letters agree, the shorter text goes first; at equal length the raw code units
  // decide, so "SUMA" comes before "Suma".
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

int32_t ListaDesplegable::Agregar(Texto entrada) {
  // The search relies on items_ being sorted by AntesEnLista already; upper_bound places a
  // duplicate after its equals.
  const auto pos = std::upper_bound(items_.begin(), items_.end(), entrada, AntesEnLista);
  const auto indice = static_cast<int32_t>(pos - items_.begin());
  items_.insert(pos, std::move(entrada));
  Notificar(Aspecto::Elementos);
  return indice;
}

void ListaDesplegable::Limpiar() {
  if (items_.empty()) return;
  items_.clear();
  Notificar(Aspecto::Elementos);
}

int32_t ListaDesplegable::ItemIndex() const {
  const auto pos = std::find(items_.begin(), items_.end(), Text());
  return pos == items_.end() ? -1 : static_cast<int32_t>(pos - items_.begin());
}

void ListaDesplegable::UsuarioElige(int32_t indice) {
  if (indice < 0 || indice >= Count()) {
    throw ErrorIndice(u"La lista " + Name() + u" no tiene la entrada " + EnteroATexto(indice));
  }
  const Texto entrada = items_[static_cast<size_t>(indice)];
  const bool cambia = Reemplazar(entrada, 0, false);
  SelectAll();
  if (OnClick) OnClick();
  // cambia was taken before OnClick ran, so what that handler does to the text does not alter this
  // test.
  if (cambia && OnChange) OnChange();
}

const Texto* ListaDesplegable::Completar(const Texto& prefijo) const {
  const auto entrada = std::find_if(items_.begin(), items_.end(),
                                    [&](const Texto& e) { return EmpiezaCon(e, prefijo); });
  return entrada == items_.end() ? nullptr : &*entrada;
}

const Texto* ListaDesplegable::EntradaIgual(const Texto& texto) const {
  if (const int32_t i = ItemIndex(); i >= 0) return &items_[static_cast<size_t>(i)];
  const auto entrada = std::find_if(items_.begin(), items_.end(), [&](const Texto& e) {
    return e.size() == texto.size() && EmpiezaCon(e, texto);
  });
  return entrada == items_.end() ? nullptr : &*entrada;
}

// Moving the caret, changing the selection or replacing the text makes one of these tests fail,
// and backspace is then an ordinary one.
bool ListaDesplegable::MuestraCompletado() const {
  return desde_ >= 0 && Text() == completado_ && SelStart() == desde_ &&
         Caret() == static_cast<int32_t>(Text().size()) && SelLength() > 0;
}

void ListaDesplegable::EscribirTecla(char16_t tecla) {
  desde_ = -1;
  if (!autoCompletar_) {
    ControlTexto::EscribirTecla(tecla);
    return;
  }
  Texto texto = Text();
  texto.replace(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength()), 1, tecla);
  const int32_t caret = SelStart() + 1;
  const auto largo = static_cast<int32_t>(texto.size());
  const Texto* entrada = caret == largo ? Completar(texto) : nullptr;
  if (entrada == nullptr) {
    Reemplazar(std::move(texto), caret, true);
    return;
  }
  // The entry's own spelling: "suma(a" shows "Suma(A+A)", the rest selected.
  const Texto completo = *entrada;
  Reemplazar(completo, largo, true);
  // For "suma(a" largo is 6 and "Suma(A+A)" has 9 characters, so 3 are selected. A text typed to
  // the end of its entry selects none, and desde_ stays -1.
  SetSelLength(static_cast<int32_t>(completo.size()) - largo);
  if (SelLength() > 0) {
    completado_ = completo;
    desde_ = largo;
  }
}

void ListaDesplegable::Retroceder() {
  if (MuestraCompletado()) {
    // The completion goes, and with it the last character typed.
    SetSelStart(desde_ - 1);
    SetSelLength(static_cast<int32_t>(Text().size()) - SelStart());
  }
  desde_ = -1;
  ControlTexto::Retroceder();
}

}  // namespace tessaru
