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

  // The picture, when the last result has one.
  const std::optional<Grafica>& Dibujo() const { return dibujo_; }
  bool HayDibujo() const { return dibujo_.has_value(); }

  // nullopt empties the window.
  void Poner(std::optional<Grafica> grafica);
  void Vaciar() { Poner(std::nullopt); }

  // "Guardar imagen…": asks for a file name ending in .png or .svg, asks
  // before replacing a file, and hands the writing to OnEscribirImagen,
  // which draws the picture and returns false when the file could not be
  // written (the former file is then left as it was).
  void GuardarImagenClick();
  std::function<bool(const RutaArchivo& ruta, FormatoImagen formato)> OnEscribirImagen;

  static constexpr std::u16string_view kFiltroImagen =
      u"Imagen PNG (*.png)|*.png|Imagen SVG (*.svg)|*.svg|";

 private:
  std::optional<Grafica> dibujo_;
};

}  // namespace tessaru
