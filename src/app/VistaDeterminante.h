#pragma once
// The determinant dialog "Información" on screen, bound to TDeterminanteForm:
// the edit Determinante under "El Determinante es:" and the button "&Aceptar".
// Only "&Aceptar" or the close box closes it (Esc and Enter do not).

#include <QDialog>

#include "systems/TDeterminanteForm.h"

namespace tessaru {

class PlataformaQt;

class VistaDeterminante : public QDialog {
  Q_OBJECT
 public:
  VistaDeterminante(TDeterminanteForm& modelo, PlataformaQt& plataforma, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  TDeterminanteForm& modelo_;
  PlataformaQt& plataforma_;
};

}  // namespace tessaru
