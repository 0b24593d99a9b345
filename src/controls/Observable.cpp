#include "controls/Observable.h"

#include <algorithm>

namespace tessaru {

int Observable::Observar(Observador observador) {
  const int handle = siguiente_++;
  observadores_.emplace_back(handle, std::move(observador));
  return handle;
}

void Observable::DejarDeObservar(int handle) {
  std::erase_if(observadores_, [handle](const auto& o) { return o.first == handle; });
}

void Observable::Notificar(const Cambio& cambio) const {
  if (observadores_.empty()) return;
  // A copy, so that an observer may change the subscriptions safely.
  const auto copia = observadores_;
  for (const auto& [handle, observador] : copia) {
    if (observador) observador(cambio);
  }
}

}  // namespace tessaru
