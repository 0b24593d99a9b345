#pragma once
// The block dialog ("Guardar Bloque"): writes the columns Inicio to Termina
// of the systems window's table as a matrix file headed "C;R;n;D;*Alma**",
// so that the main window reads it into its table C. Shown modally by the
// systems window's "Guardar &Bloque".
//
// The edits are digits-only; a text in them that holds no integer (empty,
// or too large) throws ErrorConversion on activation, on leaving an edit and
// on "&Aplicar", before anything is written; the dialog stays open.

#include <cstdint>

#include "controls/Edicion.h"
#include "controls/RutaArchivo.h"
#include "controls/Ventana.h"
#include "systems/Geometria.h"

namespace tessaru {

class TSistemaForm;

class TBloqueForm : public Ventana {
 public:
  // Runs FormCreate.
  explicit TBloqueForm(Plataforma& plataforma);

  Edicion Inicio{u"Inicio"};    // "Desde la Columna"
  Edicion Termina{u"Termina"};  // "Hasta la Columna"

  // First and last column of the block being written; 0 while the dialog is
  // closed.
  int32_t Inicial = 0;
  int32_t Final = 0;
  // The dialog's rectangle; FormActivate places it from the systems window's.
  Geometria Rect{0, 0, 266, 105};

  // The systems window links itself here when it is created.
  void EnlazarSistema(TSistemaForm& sistema) { sistema_ = &sistema; }

  // FormActivate and FormDeactivate are raised by the view when the dialog
  // becomes / stops being the active window.
  void FormCreate();
  void FormActivate();
  void FormDeactivate();
  void InicioClick();
  void TerminaClick();
  void InicioExit();
  void TerminaExit();
  void btnAplicarClick();
  void btnCancelarClick();

 private:
  TSistemaForm& Sistema();
  // An edit whose value exceeds the system's columns takes that count.
  void BajarAColumnas(Edicion& edicion);
  // Writes the block to ruta; false when writing failed (box shown).
  bool EscribirBloque(const RutaArchivo& ruta);

  TSistemaForm* sistema_ = nullptr;
};

}  // namespace tessaru
