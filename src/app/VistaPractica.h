#pragma once
// The window «Comprobar mis pasos» on screen, bound to TPracticaForm: the
// row-operation edit (Enter applies it), the matrix now (editable), the
// verdict line, the list of the steps, the reading (class and solution)
// and the buttons.

#include <QDialog>

#include "systems/PracticaForm.h"

class QListWidget;

namespace tessaru {

class PlataformaQt;

class VistaPractica : public QDialog {
  Q_OBJECT
 public:
  VistaPractica(TPracticaForm& modelo, PlataformaQt& plataforma, QWidget* parent);
  ~VistaPractica() override;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  // Runs a handler of the model, then shows its list of steps again.
  void Manejar(void (TPracticaForm::*manejador)());
  void MostrarPasos();

  TPracticaForm& modelo_;
  PlataformaQt& plataforma_;
  QListWidget* pasos_ = nullptr;
  int observador_ = 0;
};

}  // namespace tessaru
