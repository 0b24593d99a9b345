#pragma once
// The block dialog "Guardar Bloque" on screen, bound to TBloqueForm: the
// edits "Desde la Columna" (Inicio) and "Hasta la Columna" (Termina) and the
// buttons "&Aplicar" and "&Cancelar". Each showing runs FormActivate, which
// places the dialog over the systems window; losing the focus to another
// window runs FormDeactivate, which closes it.

#include <QDialog>
#include <functional>

#include "systems/TBloqueForm.h"

namespace tessaru {

class PlataformaQt;

class VistaBloque : public QDialog {
  Q_OBJECT
 public:
  VistaBloque(TBloqueForm& modelo, PlataformaQt& plataforma, QWidget* parent);

 protected:
  void showEvent(QShowEvent* evento) override;
  bool event(QEvent* evento) override;

 private:
  void Ejecutar(const std::function<void()>& accion);
  // Runs FormDeactivate once the activation has settled, unless a box or
  // dialog of our own took the focus (it returns here when closed).
  void QuizaDesactivar();

  TBloqueForm& modelo_;
  PlataformaQt& plataforma_;
};

}  // namespace tessaru
