#pragma once
// A sorted drop-down box with an editable text (the operation box, the
// function lists).
//
// - Agregar adds entries in the order the window gives them; the box keeps
//   and shows them sorted without regard to case ("Abre(Un Archivo)" before
//   "Asignar(A=B)" before "Borra(A)"); entries that compare equal keep the
//   order in which they were added.
// - The text is free: any text may stand in the box, in the list or not.
// - SetText from code does NOT raise OnChange: OnChange reports changes made
//   by the user (an entry chosen, a key typed, a paste).
// - Choosing an entry (UsuarioElige) sets the text to it with the whole text
//   selected, then raises OnClick and then OnChange.
// - A typed key (UsuarioTecla, inherited) runs OnKeyPress first, which may
//   change the key, and then replaces the selection with it.
// - With AutoCompletar on, a typed key completes inline. The rule reads
//   nothing but the text and the selection, so the same keys give the same
//   text at any typing speed: the key replaces the selection; when the caret
//   then stands at the end and some entry starts with the text (without
//   regard to case), the first such entry becomes the text, its part beyond
//   the typed characters selected, so the next key goes on typing over it.
//   When no entry starts with the text, the text stays as typed: the box
//   never jumps to an entry that does not start with what was typed.
//   Backspace over a completion removes the completion and the character
//   typed before it; anywhere else it deletes one character (or the
//   selection the user made).

#include <vector>

#include "controls/ControlTexto.h"

namespace tessaru {

class ListaDesplegable : public ControlTexto {
 public:
  using ControlTexto::ControlTexto;

  // The entries, sorted, as the list shows them.
  const std::vector<Texto>& Items() const { return items_; }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // Adds an entry at its sorted place; returns that place.
  int32_t Agregar(Texto entrada);
  // Removes every entry; the text stays.
  void Limpiar();
  // The index of the entry equal to the text (exactly), or -1.
  int32_t ItemIndex() const;
  // The entry equal to `texto` without regard to case (the exact one first),
  // or null.
  const Texto* EntradaIgual(const Texto& texto) const;

  // The user chose entry `indice` of the shown (sorted) list. An index
  // outside the list throws ErrorIndice.
  void UsuarioElige(int32_t indice);

  bool AutoCompletar() const { return autoCompletar_; }
  void SetAutoCompletar(bool completar) { autoCompletar_ = completar; }

 protected:
  bool SetTextAvisa() const override { return false; }
  void EscribirTecla(char16_t tecla) override;
  void Retroceder() override;

 private:
  // The first entry that starts with `prefijo` without regard to case.
  const Texto* Completar(const Texto& prefijo) const;
  // Whether the selection is the completion the last key left.
  bool MuestraCompletado() const;

  std::vector<Texto> items_;
  bool autoCompletar_ = false;
  // The text and the completion's start the last completing key left.
  Texto completado_;
  int32_t desde_ = -1;
};

// The order of the box: case-insensitive for ASCII and Latin-1 letters, then
// by code unit to break ties. Exposed for tests and for views that sort.
bool AntesEnLista(const Texto& a, const Texto& b);

}  // namespace tessaru
