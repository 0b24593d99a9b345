#pragma once
// The about box on screen, bound to TAboutBox: a panel with the program's
// icon, its name, the version line and the credit lines, and "Aceptar" (the
// default and the cancel button, so Enter and Esc close it).

#include <QDialog>

#include "app/AboutBox.h"

namespace tessaru {

class PlataformaQt;

class VistaAcercaDe : public QDialog {
  Q_OBJECT
 public:
  VistaAcercaDe(TAboutBox& modelo, PlataformaQt& plataforma, QWidget* parent);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  TAboutBox& modelo_;
  PlataformaQt& plataforma_;
};

}  // namespace tessaru
