#pragma once
// A spin edit: an edit whose text is meant to hold an integer within
// [MinValue, MaxValue] (the decimals 0..16, the exponent 0..50).
//
// - Value() is the integer in the text, or MinValue when the text holds no
//   integer; an integer outside the range reads as the nearest bound, so a
//   caller never computes with a value the control cannot hold.
// - The text itself may hold anything while the user types; when the focus
//   leaves, an integer outside the range is written back as the nearest
//   bound (OnChange runs for that change, before OnExit). A text that holds
//   no integer is left as it is.
// - SetValue writes the value brought into the range.
// - OnChange (inherited) is raised by every change of the text.

#include <cstdint>

#include "controls/Edicion.h"

namespace tessaru {

class EdicionNumerica : public Edicion {
 public:
  // The text starts as the decimal text of minimo.
  EdicionNumerica(Texto nombre, int32_t minimo, int32_t maximo);

  int32_t MinValue() const { return min_; }
  int32_t MaxValue() const { return max_; }

  int32_t Value() const;
  void SetValue(int32_t valor);

  // The spin buttons: one up / one down from Value(), within the range.
  void UsuarioSube();
  void UsuarioBaja();

 protected:
  void AlPerderFoco() override;

 private:
  int32_t Acotar(int64_t v) const;

  int32_t min_;
  int32_t max_;
};

}  // namespace tessaru
