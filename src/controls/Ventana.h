#pragma once
// Base of the window models: caption, visibility, the window's focus and the
// Plataforma it talks through. A window model derives from it, owns its
// controls as members and exposes one method per event handler.
//
//   class TSistemaForm : public Ventana {
//    public:
//     explicit TSistemaForm(Plataforma& p) : Ventana(p, u"Sistemas de Ecuaciones Lineales") {}
//     Edicion Editor{u"Editor"};
//     ...
//   };
//
// Mostrar/Cerrar/MostrarModal update Visible (notifying Aspecto::Visible)
// and then ask the Plataforma to show or hide the real window.

#include <functional>

#include "controls/Foco.h"
#include "controls/Observable.h"
#include "controls/Plataforma.h"
#include "numeric/Texto.h"

namespace tessaru {

class Ventana : public Observable {
 public:
  Ventana(Plataforma& plataforma, Texto caption)
      : plataforma_(plataforma), foco_(plataforma), caption_(std::move(caption)) {}

  const Texto& Caption() const { return caption_; }
  void SetCaption(Texto caption);

  bool Visible() const { return visible_; }
  // True while MostrarModal has not returned.
  bool EsModal() const { return modal_; }

  // Makes the window visible (non-modal). Nothing happens when it is
  // visible already.
  void Mostrar();
  // Hides the window; a modal window's MostrarModal returns. Nothing happens
  // when it is hidden already.
  void Cerrar();
  // Shows the window modally and returns when it was closed (by Cerrar or by
  // the user). Visible is false afterwards. Throws ErrorInesperado when the
  // window is already being shown modally.
  void MostrarModal();

  // The view reports that the user closed the real window (its close box):
  // Visible becomes false without asking the Plataforma to hide it again.
  void UsuarioCierra();

  // A key the window itself receives (no control of it took the key).
  // OnKeyPress may change it or swallow it (0); returns the key after it.
  std::function<void(char16_t& tecla)> OnKeyPress;
  char16_t UsuarioTecla(char16_t tecla);

  Foco& FocoVentana() { return foco_; }
  Plataforma& Plat() { return plataforma_; }

 private:
  void PonerVisible(bool visible);

  Plataforma& plataforma_;
  Foco foco_;
  Texto caption_;
  bool visible_ = false;
  bool modal_ = false;
};

}  // namespace tessaru
