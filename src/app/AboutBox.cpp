/*
 * Derives a display title from an executable's path and fills the about box's texts; the
 * constructor stores the title before FormCreate reads it for the caption and ProgramName.
 */
#include "app/AboutBox.h"

namespace tessaru {

Texto TituloAplicacion(std::u16string_view rutaEjecutable) {
  const auto barra = rutaEjecutable.find_last_of(u"/\\");
  std::u16string_view nombre =
      barra == std::u16string_view::npos ? rutaEjecutable : rutaEjecutable.substr(barra + 1);
  // A name starting with a dot becomes empty here and takes the fallback, so titulo[0] below has a
  // character to read.
  nombre = nombre.substr(0, nombre.find(u'.'));
  if (nombre.empty()) return u"Tessaru";
  // A title, as the about box shows it: "tessaru" gives "Tessaru".
  Texto titulo(nombre);
  const char16_t primera = titulo[0];
  // Capitals lie 32 below these letters: ñ (F1) gives Ñ (D1). F7 is the division sign.
  const bool latina = primera >= 0xE0 && primera <= 0xFE && primera != 0xF7;
  if ((primera >= u'a' && primera <= u'z') || latina)
    titulo[0] = static_cast<char16_t>(primera - 32);
  return titulo;
}

TAboutBox::TAboutBox(Plataforma& plataforma, Texto tituloAplicacion)
    : Ventana(plataforma, Texto()), titulo_(std::move(tituloAplicacion)) {
  FormCreate();
}

void TAboutBox::FormCreate() {
  SetCaption(u"Acerca de " + titulo_);
  ProgramName = titulo_;
  Label2 = u" Versión 1.2, año 2017";
  Creditos = {u"Tessaru Básica",    u"Calculadora de matrices", u"para estudiantes y profesores",
              u"de álgebra lineal", u"Hecho con C++ y Qt 6",    u"Licencia: uso educativo"};
}

}  // namespace tessaru
