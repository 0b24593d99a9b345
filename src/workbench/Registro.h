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
// command is one row in Operaciones() (its texts, tables, menu item,
// caption and the free function that computes it) and that function in its
// family's file; see docs/DISEÑO.md.

#include <cstdint>
#include <span>
#include <string_view>

#include "controls/Edicion.h"
#include "controls/TablaCeldas.h"
#include "workbench/ResultadoOrden.h"

namespace tessaru {

class TMatricialForm;

// A table with its size edits, as a command sees it.
struct Fuente {
  TablaCeldas& T;
  Edicion& filas;
  Edicion& columnas;
  char16_t nombre;  // 'A', 'B' or 'C', as the operation texts name it
};

struct Operacion;

// The tables an operation text names, in the order it names them; a command
// of one table reads only x (y is then the same table). `operacion` is the
// registry row being run, when a row is (its function computes the result).
struct Operandos {
  Fuente x;
  Fuente y;
  const Operacion* operacion = nullptr;
};

using Orden = void (TMatricialForm::*)(const Operandos&);

// A menu of the main window whose items come from the registry.
struct MenuDeOperaciones {
  std::u16string_view nombre;   // the menu's name ("AjusteP")
  std::u16string_view caption;  // as the menu bar shows it
  // The menu it is a submenu of (its caption then gets its letter there), or
  // empty for a menu of the bar.
  std::u16string_view padre{};
};

struct Operacion {
  std::u16string_view texto;      // as the box shows it: "Suma(A+B)", "Ajuste Polinomial de A"
  std::u16string_view operandos;  // the tables it names, in order: u"AB", u"C"
  Orden orden;                    // the command, given those tables
  bool enCaja = false;            // one of the operation box's entries
  std::u16string_view menu{};     // the menu that lists it, or empty
  std::u16string_view item{};     // its menu item's name ("AjustePolinomialdeA1")
  std::u16string_view caption{};  // its menu item's caption
  // The words under C once it ran ("Inversa de A"); "{t}" and "{k}" stand
  // for the number t and the exponent k as their edits read. Empty: C says
  // nothing (the command writes no C, or names its result itself).
  std::u16string_view rotulo{};
  // The free function that computes its result from the values of its
  // tables (in its family's file), or null for a command that works on the
  // window itself (files, assignments, systems).
  Calculadora calcular = nullptr;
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
// The menus, in the order of the menu bar; a submenu after its menu.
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

// What C holds after the command of the operation box's text `operacion`
// ran with the number t and the exponent k as their edits read (the row's
// rotulo); empty for a text that names no command writing C.
//
//   DescripcionDeResultado(u"Inversa(A)", u"1", u"0")  // u"Inversa de A"
//   DescripcionDeResultado(u"Suma(A+B)", u"1", u"0")   // u"A + B"
Texto DescripcionDeResultado(const Texto& operacion, const Texto& t, const Texto& k);

}  // namespace tessaru
