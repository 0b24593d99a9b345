#pragma once
// What the views make of a key press before the models see it.

#include <QKeyEvent>
#include <optional>
#include <utility>

namespace tessaru {

// The character a plain key press types: one character, no Ctrl, Alt or
// Meta, and not Tab or Backtab (they move the focus). Otherwise none.
inline std::optional<char16_t> CaracterTecleado(const QKeyEvent& evento) {
  if (evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return std::nullopt;
  }
  if (evento.key() == Qt::Key_Tab || evento.key() == Qt::Key_Backtab) return std::nullopt;
  const QString texto = evento.text();
  if (texto.size() != 1) return std::nullopt;
  return texto[0].unicode();
}

// Ctrl+Tab (true: forwards) or Ctrl+Shift+Tab (false: backwards), which
// leave a table for the next or previous control of the window; other keys,
// none.
inline std::optional<bool> SaltoDeControl(const QKeyEvent& evento) {
  const bool tab = evento.key() == Qt::Key_Tab || evento.key() == Qt::Key_Backtab;
  if (!tab || !(evento.modifiers() & Qt::ControlModifier)) return std::nullopt;
  return !(evento.key() == Qt::Key_Backtab || (evento.modifiers() & Qt::ShiftModifier));
}

// The move a key asks of a data editor or an in-place editor, as
// spreadsheets do: Tab right, Shift+Tab left, Enter down, Shift+Enter up
// (column step, row step). Other keys, and these with Ctrl or Alt, none.
inline std::optional<std::pair<int, int>> PasoDeTecla(const QKeyEvent& evento) {
  if (evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return std::nullopt;
  }
  const bool atras = evento.modifiers() & Qt::ShiftModifier;
  switch (evento.key()) {
    case Qt::Key_Tab:
      return std::pair{atras ? -1 : 1, 0};
    case Qt::Key_Backtab:
      return std::pair{-1, 0};
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return std::pair{0, atras ? -1 : 1};
    default:
      return std::nullopt;
  }
}

// One press, seen more than once: a composite widget (spin box, combo box)
// or the window's filter passes the same press on to a child, and it must
// be handled once. Remembers the press last handled and its answer until
// a key is released.
class PulsacionEnCurso {
 public:
  // The answer already given to this press, if it is the one in course.
  std::optional<bool> Respuesta(const QKeyEvent& evento) const {
    if (&evento != tecla_ || evento.timestamp() != instante_) return std::nullopt;
    return respuesta_;
  }
  // A new press: its answer is false until Responder says otherwise.
  void Empezar(const QKeyEvent& evento) {
    tecla_ = &evento;
    instante_ = evento.timestamp();
    respuesta_ = false;
  }
  bool Responder(bool respuesta) { return respuesta_ = respuesta; }
  // A key was released: the next press is a new key.
  void Terminar() { tecla_ = nullptr; }

 private:
  const QKeyEvent* tecla_ = nullptr;
  quint64 instante_ = 0;
  bool respuesta_ = false;
};

}  // namespace tessaru
