#pragma once
// The keys that tie a window's data editor to the table it writes, as in a
// spreadsheet's formula bar: Tab, Shift+Tab, Enter and Shift+Enter move the
// table's current cell on (the editor follows it); Ctrl+V of a range pastes
// it into the table from the current cell, and a single value is pasted as
// text into the editor. Keys of an editor that writes no table stay with
// the editor.

#include <QObject>
#include <functional>

#include "controls/TablaCeldas.h"

class QKeyEvent;
class QLineEdit;

namespace tessaru {

class PlataformaQt;

class TeclasEditorDeDatos : public QObject {
 public:
  // tabla: the table the editor writes now, or null; avanzar: the model's
  // handler of the move (dc, dr). Installs itself on the editor, ahead of
  // the filters installed before it.
  TeclasEditorDeDatos(PlataformaQt& plataforma, QLineEdit* editor,
                      std::function<TablaCeldas*()> tabla,
                      std::function<void(int32_t dc, int32_t dr)> avanzar);

  // Asked first about every other key typed into the editor; true takes it.
  std::function<bool(QKeyEvent&)> otraTecla;
  // Pastes a range into the table; unset, PegarEnTabla does.
  std::function<void(TablaCeldas&, const Texto&)> pegar;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  PlataformaQt& plataforma_;
  std::function<TablaCeldas*()> tabla_;
  std::function<void(int32_t, int32_t)> avanzar_;
};

}  // namespace tessaru
