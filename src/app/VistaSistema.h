#pragma once
// The systems window on screen, bound to TSistemaForm: the band of size
// edits, data editor and function list, the table StringGrid1, the reading
// line, the buttons and the decimals, and the menu "&Archivos". Non-modal;
// hidden at start. The steps window of "&Pasos" is built when first shown.

#include <QMainWindow>

class QKeyEvent;
#include <functional>
#include <memory>

#include "systems/PracticaForm.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

class PlataformaQt;
class VistaTabla;

class VistaSistema : public QMainWindow {
  Q_OBJECT
 public:
  VistaSistema(TSistemaForm& modelo, PlataformaQt& plataforma, QWidget* parent = nullptr);
  ~VistaSistema() override;

  TSistemaForm& Modelo() const { return modelo_; }

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void moveEvent(QMoveEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* CrearBanda();
  QWidget* CrearLectura();
  // The table's height that shows every row of the system.
  int AltoDeTodasLasFilas() const;
  QWidget* CrearBotones();
  void CrearMenu();
  void Ejecutar(const std::function<void()>& accion);
  // Runs a button's or menu item's handler of the model.
  void Manejar(void (TSistemaForm::*manejador)());
  void GuardarRectangulo();
  // The table is `alto` high again, the window growing as far as the screen
  // allows (after the reading line took room).
  void DevolverAltoDeLaTabla(int alto);
  // The first place of the window: beside the main window.
  void Colocar();
  // A key typed into the data editor right after a cell was selected.
  bool TeclaEnCeldaElegida(QKeyEvent& tecla);
  // Ctrl+Tab and Ctrl+Shift+Tab: to the next or previous control of the
  // window, leaving the table when the focus is in it (Tab walks its cells).
  void SaltarControl(bool adelante);

  TSistemaForm& modelo_;
  PlataformaQt& plataforma_;
  VistaTabla* tabla_ = nullptr;
  QWidget* editor_ = nullptr;  // the data editor
  bool colocada_ = false;
  bool celdaRecienElegida_ = false;
  int suscripcionLectura_ = 0;
  QWidget* botones_ = nullptr;
  std::unique_ptr<TPracticaForm> practica_;  // «Comprobar mis pasos»
};

}  // namespace tessaru
