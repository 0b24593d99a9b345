#pragma once
// TGraficaForm: the "Gráfica" window's logic. It holds the picture of the
// last result that has one (a polynomial fit, a least-squares line, a
// polynomial and its roots) and tells its observers (Aspecto::Dibujo) when
// the picture comes or goes. The main window owns it, fills it after those
// commands and empties it whenever C is blanked or replaced. Non-modal;
// hidden until the user asks for it. It only reads what the commands
// produced: no table, file or result changes through it.

#include <functional>
#include <optional>

#include "controls/RutaArchivo.h"
#include "controls/Ventana.h"
#include "workbench/Grafica.h"

namespace tessaru {

enum class FormatoImagen { Png, Svg };

class TGraficaForm : public Ventana {
 public:
  explicit TGraficaForm(Plataforma& plataforma) : Ventana(plataforma, u"Gr\u00E1fica") {}

  // The picture, when the last result has one; a picture put as a function
  // is drawn here, on the first call.
  const std::optional<Grafica>& Dibujo() const;
  bool HayDibujo() const { return dibujo_.has_value() || pendiente_ != nullptr; }

  // nullopt empties the window.
  void Poner(std::optional<Grafica> grafica);
  // A picture that costs its drawing only once someone looks at it.
  void Poner(std::optional<std::function<Grafica()>> dibujar);
  void Vaciar() { Poner(std::optional<Grafica>()); }

  // "Guardar imagen…": asks for a file name ending in .png or .svg, asks
  // before replacing a file, and hands the writing to OnEscribirImagen,
  // which draws the picture and returns false when the file could not be
  // written (the former file is then left as it was).
  void GuardarImagenClick();
  std::function<bool(const RutaArchivo& ruta, FormatoImagen formato)> OnEscribirImagen;

  static constexpr std::u16string_view kFiltroImagen =
      u"Imagen PNG (*.png)|*.png|Imagen SVG (*.svg)|*.svg|";

 private:
  // Drawn lazily by Dibujo(), which is const to its readers.
  mutable std::optional<Grafica> dibujo_;
  mutable std::function<Grafica()> pendiente_;
};

}  // namespace tessaru
