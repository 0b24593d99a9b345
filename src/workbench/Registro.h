#pragma once
// The one table of the main window's operations. Everything that names an
// operation is derived from it: the entries of the operation box, the
// routing of "&Aplicar", which choices keep C on screen, which keys blank
// it, the menu items of the polynomial, fitting and matrix-property menus,
// and the texts `tessaru-calc aplicar` accepts.
//
// An operation text is either routed by its command name (the text before
// its first "("), whose family decides what happens around the command, or,
// for the texts the menu commands write into the box, as a whole. Adding a
// command is one row in Operaciones() and one member function of its
// operands; see docs/DISEÑO.md.

#include <cstdint>
#include <span>
#include <string_view>

#include "controls/Edicion.h"
#include "controls/TablaCeldas.h"

namespace tessaru {

class TMatricialForm;

// A table with its size edits, as a command sees it.
struct Fuente {
  TablaCeldas& T;
  Edicion& filas;
  Edicion& columnas;
  char16_t nombre;  // 'A', 'B' or 'C', as the operation texts name it
};

// The tables an operation text names, in the order it names them; a command
// of one table reads only x (y is then the same table).
struct Operandos {
  Fuente x;
  Fuente y;
};

using Orden = void (TMatricialForm::*)(const Operandos&);

// A menu of the main window whose items come from the registry.
struct MenuDeOperaciones {
  std::u16string_view nombre;   // the menu's name ("AjusteP")
  std::u16string_view caption;  // as the menu bar shows it
};

struct Operacion {
  std::u16string_view texto;      // as the box shows it: "Suma(A+B)", "Ajuste Polinomial de A"
  std::u16string_view operandos;  // the tables it names, in order: u"AB", u"C"
  Orden orden;                    // the command, given those tables
  bool enCaja = false;            // one of the operation box's entries
  std::u16string_view menu{};     // the menu that lists it, or empty
  std::u16string_view item{};     // its menu item's name ("AjustePolinomialdeA1")
  std::u16string_view caption{};  // its menu item's caption
  // Only for texts routed as a whole (those of no family):
  bool conservaCAlElegir = false;  // choosing the text keeps C
  bool borraCAlTeclear = false;    // a key in A, B or the window blanks C
  bool escribeSistema = false;     // its result goes to the systems window
};

// What a command name decides around every text that carries it.
struct Familia {
  std::u16string_view nombre;  // the text before "("
  bool borraCAntes;            // "&Aplicar" blanks C before the command
  bool conservaCAlElegir;      // choosing a text of this name keeps C
  bool sueltaEditor;           // the data editor lets go of A and B first
  // Runs when the operands are none of the family's texts ("Suma(A+C)").
  void (TMatricialForm::*sinVariante)();
};

// In the order the box receives them, then the menu texts, then the
// menu-only entries.
std::span<const Operacion> Operaciones();
std::span<const Familia> Familias();
// The menus, in the order of the menu bar.
std::span<const MenuDeOperaciones> MenusDeOperaciones();

// The command name of a text: what stands before its first "(" (empty when
// there is none).
Texto NombreDeOperacion(const Texto& texto);
// The entry whose text this is exactly, or null.
const Operacion* BuscarOperacion(std::u16string_view texto);
// The family of a command name, or null.
const Familia* BuscarFamilia(std::u16string_view nombre);
// Whether the text is routed as a whole (a menu text) rather than by name.
bool EsTextoDeMenu(const Operacion& op);

}  // namespace tessaru
