#pragma once
// TAboutBox: the about box's logic. Its creation gives the caption
// "Acerca de " + the application title, the program's name, the version line
// and six credit lines; OK (Enter or Esc) closes it.

#include <array>
#include <string_view>

#include "controls/Ventana.h"
#include "numeric/Texto.h"

namespace tessaru {

// The application title: the executable's file name without its folder and
// without everything from its first "." on, its first letter a capital
// ("calc.es.exe" gives "Calc"). An empty result (no name at hand) gives
// "Tessaru".
Texto TituloAplicacion(std::u16string_view rutaEjecutable);

class TAboutBox : public Ventana {
 public:
  // Runs FormCreate with the application title.
  TAboutBox(Plataforma& plataforma, Texto tituloAplicacion);

  // Captions of the labels of the panel, top to bottom, as the box shows
  // them: the six credit lines around the version line Label2.
  Texto ProgramName;
  Texto Label2;
  std::array<Texto, 6> Creditos;

  void FormCreate();
  void OKButtonClick() { Cerrar(); }

  const Texto& TituloAplicacionUsado() const { return titulo_; }

 private:
  Texto titulo_;
};

}  // namespace tessaru
