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
// - With AutoCompletar on, a typed key completes inline instead: the keys
//   typed so far are compared, without regard to case, with the start of
//   every entry, and the first entry that matches becomes the text, its
//   part beyond the typed keys selected (so the next key goes on typing).
//   The typed keys count only while the box still shows that completion as
//   it was left; otherwise a key starts anew. A key that no entry continues
//   is tried alone; when no entry starts with it either, it is typed as
//   without completion.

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

  // The user chose entry `indice` of the shown (sorted) list. An index
  // outside the list throws ErrorIndice.
  void UsuarioElige(int32_t indice);

  bool AutoCompletar() const { return autoCompletar_; }
  void SetAutoCompletar(bool completar) { autoCompletar_ = completar; }

 protected:
  bool SetTextAvisa() const override { return false; }
  void AntesDeTecla() override;
  void EscribirTecla(char16_t tecla) override;

 private:
  // The first entry that starts with `prefijo` without regard to case.
  const Texto* Completar(const Texto& prefijo) const;

  std::vector<Texto> items_;
  bool autoCompletar_ = false;
  Texto tecleado_;      // the keys typed into the completion shown
  bool sigue_ = false;  // the key in course goes on from tecleado_
};

// The order of the box: case-insensitive for ASCII and Latin-1 letters, then
// by code unit to break ties. Exposed for tests and for views that sort.
bool AntesEnLista(const Texto& a, const Texto& b);

}  // namespace tessaru
