#pragma once
// The determinant dialog ("Información"): the systems window writes the
// display text of a determinant into the edit Determinante and shows the
// dialog modally; "&OK" closes it and leaves the systems window on screen.

#include "controls/Edicion.h"
#include "controls/Ventana.h"

namespace tessaru {

class TDeterminanteForm : public Ventana {
 public:
  explicit TDeterminanteForm(Plataforma& plataforma);

  // "El Determinante es:". Typing is limited to digits; the program writes
  // any text into it.
  Edicion Determinante{u"Determinante"};
  // How the determinant was computed, when that needs saying (empty
  // otherwise): approximate, and why. Read-only.
  Edicion Nota{u"Nota"};

  // The window made visible again by "&OK" (the systems window links itself
  // here when it is created).
  void EnlazarSistema(Ventana& sistema) { sistema_ = &sistema; }

  // "&OK": closes the dialog, then makes the systems window visible.
  void btnOkClick();
  // Double click on the edit: its whole text goes to the clipboard.
  void DeterminanteDblClick();

 private:
  Ventana* sistema_ = nullptr;
};

}  // namespace tessaru
