#pragma once
// The window «Comprobar mi respuesta» on screen, bound to TComprobarForm:
// the operation checked, the matrix being answered (for a result of
// several), the table «Mi respuesta», the verdict line and the buttons
// «Comprobar», «Mostrar solución» and «Cerrar». The wrong cells are drawn
// marked, with "esperado ..." in their tooltips, once the solution is shown.

#include <QDialog>

#include "workbench/ComprobarForm.h"

namespace tessaru {

class PlataformaQt;

class VistaComprobar : public QDialog {
  Q_OBJECT
 public:
  VistaComprobar(TComprobarForm& modelo, PlataformaQt& plataforma, QWidget* parent);
  ~VistaComprobar() override;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  TComprobarForm& modelo_;
  PlataformaQt& plataforma_;
  int observador_ = 0;
};

}  // namespace tessaru
