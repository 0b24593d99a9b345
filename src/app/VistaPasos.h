#pragma once
// The steps window on screen, bound to a TPasosForm: its title, the list of
// steps (each numbered line followed by a small table of the matrix after
// it, the changed rows shaded), "&Copiar" and "&Cerrar". Non-modal.

#include <QWidget>

#include "systems/TPasosForm.h"

class QComboBox;
class QLabel;
class QTextBrowser;

namespace tessaru {

class PlataformaQt;

class VistaPasos : public QWidget {
  Q_OBJECT
 public:
  VistaPasos(TPasosForm& modelo, PlataformaQt& plataforma, QWidget* parent = nullptr);
  ~VistaPasos() override;

  // The list as the window draws it (HTML).
  static QString Html(const TPasosForm& modelo);

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Dibujar();

  TPasosForm& modelo_;
  PlataformaQt& plataforma_;
  QLabel* titulo_;
  QComboBox* opciones_;
  QTextBrowser* lista_;
  int suscripcion_ = 0;
  bool colocada_ = false;
};

}  // namespace tessaru
