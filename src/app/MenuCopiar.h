#pragma once
// «Copiar», «Copiar como LaTeX» and «Copiar como Markdown» for the tables of
// a window: at the end of its menu «Edición», where they copy from the table
// that last had the focus (the first one until then), and in each table's
// context menu, where they copy from that table. A selection is copied; with
// no more than one cell selected, «Copiar» copies the current cell and the
// other two the whole table.
//
// Keys: Ctrl+C (the table's own), Ctrl+Shift+L and Ctrl+Shift+M, wherever
// the window's focus is.

#include <QObject>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tessaru {

class VistaTabla;

class MenuCopiar : public QObject {
  Q_OBJECT
 public:
  MenuCopiar(QWidget* ventana, QMenu* edicion, std::vector<VistaTabla*> tablas);

  VistaTabla* Actual() const { return actual_; }
  QAction* Copiar() const { return copiar_; }
  QAction* Latex() const { return latex_; }
  QAction* Markdown() const { return markdown_; }
  // The context menu of a table, as it opens on a right click.
  QMenu* MenuDe(const VistaTabla* tabla) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::vector<VistaTabla*> tablas_;
  std::vector<QMenu*> menus_;
  VistaTabla* actual_ = nullptr;
  QAction* copiar_ = nullptr;
  QAction* latex_ = nullptr;
  QAction* markdown_ = nullptr;
};

}  // namespace tessaru
