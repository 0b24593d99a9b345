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
}  // namespace

bool AntesEnLista(const Texto& a, const Texto& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = Plegar(a[i]);
    const char16_t y = Plegar(b[i]);
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

int32_t ListaDesplegable::Agregar(Texto entrada) {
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
  if (cambia && OnChange) OnChange();
}

}  // namespace tessaru
