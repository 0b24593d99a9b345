#pragma once
// The editable one-line text shared by Edicion, EdicionNumerica and
// ListaDesplegable: the text, the selection, the caret, paste, read-only and
// the events that the windows handle.
//
// Positions are UTF-16 code units, 0 = before the first character. The
// selection is [SelStart, SelStart + SelLength); the caret stands at its end,
// so with an empty selection the caret is SelStart. A paste replaces the
// selection and leaves the caret after the pasted text.
//
// Two kinds of entry points:
//  - code-side setters (SetText, SetSelStart, Pegar...), which the window
//    logic calls;
//  - Usuario* methods, which the view calls when the user acts on the real
//    widget. They honour ReadOnly and raise the events a user's action
//    raises.

#include <cstdint>
#include <functional>

#include "controls/Control.h"
#include "controls/Plataforma.h"

namespace tessaru {

class ControlTexto : public Control {
 public:
  using Control::Control;

  const Texto& Text() const { return text_; }
  // Replaces the text from code; the caret goes to the end of the new text.
  // Whether this raises OnChange depends on the control (an edit does, a
  // drop-down box does not). A text equal to the present one changes nothing.
  void SetText(Texto texto);

  int32_t SelStart() const { return selStart_; }
  int32_t SelLength() const { return selLength_; }
  int32_t Caret() const { return selStart_ + selLength_; }
  // Moves the caret to pos (clamped into the text) and empties the selection.
  void SetSelStart(int32_t pos);
  // Selects len characters from SelStart (clamped to the end of the text).
  void SetSelLength(int32_t len);
  void SetCaret(int32_t pos) { SetSelStart(pos); }
  void SelectAll();
  Texto SelText() const;

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool soloLectura);

  // When true, the control selects its whole text every time it receives the
  // focus. Off by default.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

  // When true, UsuarioTecla refuses every printable key that is not a digit
  // (the size edits). Text set from code or pasted is not filtered.
  bool SoloDigitos() const { return soloDigitos_; }
  void SetSoloDigitos(bool soloDigitos) { soloDigitos_ = soloDigitos; }

  // Replaces the selection with texto (cut at its first line break, as a
  // one-line edit takes a paste) and puts the caret after it; raises
  // OnChange when the text changed. Refused (returns false) when ReadOnly.
  bool Pegar(const Texto& texto);
  // Pegar with the clipboard's text.
  bool PegarPortapapeles(Plataforma& plataforma) { return Pegar(plataforma.LeerPortapapeles()); }

  // Events. OnKeyPress receives the character by reference: setting it to 0
  // swallows the key, changing it types another character.
  std::function<void()> OnChange;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(char16_t& tecla)> OnKeyPress;

  // --- Entry points for the view ---
  // The user changed the text in the widget (typing, deleting, pasting,
  // undoing); caret is where the widget's caret now stands. Raises OnChange.
  void UsuarioEdita(Texto texto, int32_t caret);
  // The user moved the caret or the selection; no event.
  void UsuarioSelecciona(int32_t selStart, int32_t selLength);
  // The user typed a character: OnKeyPress first (it may change or swallow
  // the key); then a printable key replaces the selection, backspace (8)
  // deletes the selection or the character before the caret; other control
  // characters only reach OnKeyPress. Returns the key after OnKeyPress.
  char16_t UsuarioTecla(char16_t tecla);
  void UsuarioClick();
  void UsuarioDobleClick();

 protected:
  // Whether SetText from code raises OnChange.
  virtual bool SetTextAvisa() const { return true; }
  // The steps of UsuarioTecla that a control may change: AntesDeTecla runs
  // before OnKeyPress; EscribirTecla types a printable key that OnKeyPress
  // let through (by default it replaces the selection).
  virtual void AntesDeTecla() {}
  virtual void EscribirTecla(char16_t tecla);
  // Backspace: deletes the selection, or the character before the caret.
  virtual void Retroceder();
  void AlRecibirFoco() override;
  // Stores a new text with the caret at `caret`; notifies; raises OnChange
  // when `avisar`. Returns whether the text changed.
  bool Reemplazar(Texto texto, int32_t caret, bool avisar);

 private:
  int32_t Largo() const { return static_cast<int32_t>(text_.size()); }
  void ReemplazarSeleccion(const Texto& nuevo);

  Texto text_;
  int32_t selStart_ = 0;
  int32_t selLength_ = 0;
  bool readOnly_ = false;
  bool autoSelect_ = false;
  bool soloDigitos_ = false;
};

}  // namespace tessaru
