#pragma once
// The toolkit-free controls, in one include, and how the layers above use
// them.
//
// A window model (workbench, systems) derives from Ventana, owns its
// controls as members and assigns their events to its handlers:
//
//   class TMatricialForm : public Ventana {
//    public:
//     explicit TMatricialForm(Plataforma& p);
//     TablaCeldas A{u"A"}, B{u"B"}, C{u"C"};
//     Edicion Editor{u"Editor"}, AFilas{u"AFilas"};
//     EdicionNumerica Decimal{u"Decimal", 0, 16};
//     ListaDesplegable ComboBox3{u"ComboBox3"};
//     ListaLineas Salida, Entrada;
//     void ASelectCell(int32_t c, int32_t r, bool& permitir);
//     ...
//   };
//   // in the constructor:
//   A.OnSelectCell = [this](int32_t c, int32_t r, bool& ok) { ASelectCell(c, r, ok); };
//   AFilas.OnExit = [this] { AFilasExit(); };
//
// Inside a handler the model works with code-side calls: SetCells, SetCol,
// SetText, Pegar, FocoVentana().Enfocar(Editor), Plat().MostrarError(...).
// Unexpected failures throw ErrorInesperado (controls/Errores.h).
//
// A test drives the model the way a user would, through the Usuario* entry
// points, with a PlataformaFalsa (controls/PlataformaFalsa.h):
//
//   PlataformaFalsa p;  TMatricialForm f(p);
//   f.FocoVentana().Enfocar(f.A);      // the user clicks into A
//   f.A.UsuarioSelecciona(2, 1);       // select-cell, change, click
//   f.A.UsuarioEdita(2, 1, u"3+");     // in-place edit: OnSetEditText
//   f.FocoVentana().Enfocar(f.AFilas); // A's exit runs
//
// A Qt view binds each widget to its control:
//  - on a widget signal it calls the matching Usuario* method (textEdited
//    -> UsuarioEdita, cursorPositionChanged/selectionChanged ->
//    UsuarioSelecciona, a key -> UsuarioTecla, currentChanged ->
//    TablaCeldas::UsuarioSelecciona, an edited cell -> UsuarioEdita, focus-in
//    -> Foco::Enfocar, a chosen entry -> ListaDesplegable::UsuarioElige);
//  - it observes the control (Observable::Observar) and on every Cambio
//    re-reads the model (Text(), SelStart(), Cells(c, r), RowCount()...),
//    keeping no copy of its own;
//  - its Plataforma implementation moves the real focus, shows boxes,
//    dialogs and windows.
// Everything runs on one thread, one event at a time.

#include "controls/ArchivoTexto.h"
#include "controls/Casilla.h"
#include "controls/Control.h"
#include "controls/ControlTexto.h"
#include "controls/Edicion.h"
#include "controls/EdicionNumerica.h"
#include "controls/Entero.h"
#include "controls/Errores.h"
#include "controls/Foco.h"
#include "controls/ListaDesplegable.h"
#include "controls/ListaLineas.h"
#include "controls/Observable.h"
#include "controls/Plataforma.h"
#include "controls/TablaCeldas.h"
#include "controls/Ventana.h"
