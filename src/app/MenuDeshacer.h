#pragma once
// The menu "E&dición" of a window that keeps a history: "&Deshacer" and
// "&Rehacer", each named by the step it would take ("&Deshacer Inversa(A)"),
// and their keys Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z. The keys belong to the
// window wherever its focus is: an edit or a cell being typed into does not
// keep them for an undo of its own, so the window's history is the one
// undo the user meets.

#include <QObject>
#include <functional>

#include "controls/Historial.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tessaru {

class PlataformaQt;

class MenuDeshacer : public QObject {
  Q_OBJECT
 public:
  // Adds the menu at the end of `barra`. The handlers run through Proteger.
  MenuDeshacer(QWidget* ventana, QMenuBar* barra, HistorialBase& historial,
               PlataformaQt& plataforma, std::function<void()> deshacer,
               std::function<void()> rehacer);
  ~MenuDeshacer() override;

  // An undo or redo key of this window: runs it and returns true. A window
  // that filters the application's events itself calls this first; else the
  // menu filters them on its own (Filtrar).
  bool Atender(QObject* objeto, QEvent* evento);
  void Filtrar();

  QAction* Deshacer() const { return deshacer_; }
  // The menu itself, for the window's other editing items.
  QMenu* Menu() const { return menu_; }
  QAction* Rehacer() const { return rehacer_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Actualizar();
  void Ejecutar(const std::function<void()>& accion);

  QWidget* ventana_;
  QMenu* menu_ = nullptr;
  HistorialBase& historial_;
  PlataformaQt& plataforma_;
  QAction* deshacer_ = nullptr;
  QAction* rehacer_ = nullptr;
  bool filtrando_ = false;
};

}  // namespace tessaru
