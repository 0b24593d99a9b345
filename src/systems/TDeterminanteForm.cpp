/*
 * Shows a determinant as text that a double click copies whole; OK closes the dialog before
 * showing the linked systems window, if there is one.
 */
#include "systems/TDeterminanteForm.h"

namespace tessaru {

TDeterminanteForm::TDeterminanteForm(Plataforma& plataforma) : Ventana(plataforma, u"Información") {
  Determinante.SetSoloDigitos(true);
  Nota.SetReadOnly(true);
  Determinante.OnDblClick = [this] { DeterminanteDblClick(); };
}

void TDeterminanteForm::btnOkClick() {
  Cerrar();
  if (sistema_ != nullptr) sistema_->Mostrar();
}

void TDeterminanteForm::DeterminanteDblClick() { Plat().PonerPortapapeles(Determinante.Text()); }

}  // namespace tessaru
