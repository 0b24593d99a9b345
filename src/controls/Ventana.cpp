/*
 * Keeps a window's visible and modal state and passes changes on to the platform. The flag is set
 * and observers are notified before the platform is called, so both already see the new state.
 */
#include "controls/Ventana.h"

#include "controls/Errores.h"

namespace tessaru {

void Ventana::SetCaption(Texto caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notificar(Aspecto::Titulo);
}

void Ventana::PonerVisible(bool visible) {
  visible_ = visible;
  Notificar(Aspecto::Visible);
}

void Ventana::Mostrar() {
  if (visible_) return;
  PonerVisible(true);
  plataforma_.MostrarVentana(*this);
}

void Ventana::Cerrar() {
  if (!visible_) return;
  // With the flag already false, a Cerrar called again from an observer returns at the check
  // above.
  PonerVisible(false);
  plataforma_.OcultarVentana(*this);
}

void Ventana::MostrarModal() {
  if (modal_) throw ErrorInesperado(u"La ventana " + caption_ + u" ya se muestra como modal");
  PonerVisible(true);
  modal_ = true;
  plataforma_.MostrarModal(*this);
  modal_ = false;
  // The platform returns once the window is gone, however it was closed.
  if (visible_) PonerVisible(false);
}

void Ventana::UsuarioCierra() {
  if (!visible_) return;
  PonerVisible(false);
}

char16_t Ventana::UsuarioTecla(char16_t tecla) {
  if (OnKeyPress) OnKeyPress(tecla);
  return tecla;
}

}  // namespace tessaru
