/*
 * Keeps the entries sorted by a case-folded comparison and completes typed keys from them. For
 * each key, AntesDeTecla decides whether it continues the completion on show, and EscribirTecla
 * reads that answer from sigue_ to build the prefix it looks up. tecleado_ carries the prefix from
 * one key to the next.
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
  if (a.size() != b.size()) return a.size() < b.size();
  // Reached only when the folded texts are equal: "A" (65) goes before "a" (97), so only identical
  // texts tie.
  return a < b;
}

int32_t ListaDesplegable::Agregar(Texto entrada) {
  // The binary search relies on items_ already being in AntesEnLista order.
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
  // Passing false holds OnChange back until the whole text is selected and OnClick has run.
  const bool cambia = Reemplazar(entrada, 0, false);
  SelectAll();
  if (OnClick) OnClick();
  if (cambia && OnChange) OnChange();
}

const Texto* ListaDesplegable::Completar(const Texto& prefijo) const {
  const auto entrada = std::find_if(items_.begin(), items_.end(),
                                    [&](const Texto& e) { return EmpiezaCon(e, prefijo); });
  return entrada == items_.end() ? nullptr : &*entrada;
}

void ListaDesplegable::AntesDeTecla() {
  const auto largo = static_cast<int32_t>(tecleado_.size());
  // If "se" was completed to "sen(", the key continues it only while the selection still runs from
  // 2 to the end at 4.
  sigue_ = autoCompletar_ && !tecleado_.empty() && SelStart() == largo &&
           Caret() == static_cast<int32_t>(Text().size()) && EmpiezaCon(Text(), tecleado_);
}

void ListaDesplegable::EscribirTecla(char16_t tecla) {
  if (!autoCompletar_) {
    ControlTexto::EscribirTecla(tecla);
    return;
  }
  Texto prefijo = (sigue_ ? tecleado_ : Texto()) + tecla;
  const Texto* entrada = Completar(prefijo);
  // With entries "Abre" and "Borra", a "b" typed after "ab" finds nothing for "abb", so "b" alone
  // is tried and gives "Borra".
  if (entrada == nullptr && sigue_) {
    prefijo = Texto(1, tecla);
    entrada = Completar(prefijo);
  }
  if (entrada == nullptr) {
    tecleado_.clear();
    ControlTexto::EscribirTecla(tecla);
    return;
  }
  tecleado_ = prefijo;
  const auto largo = static_cast<int32_t>(prefijo.size());
  // A copy, because Reemplazar raises OnChange and a handler that alters items_ would leave
  // entrada dangling before its size is used below.
  const Texto completo = *entrada;
  Reemplazar(completo, largo, true);
  SetSelLength(static_cast<int32_t>(completo.size()) - largo);
}

}  // namespace tessaru
