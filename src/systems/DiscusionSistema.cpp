// "Di&scutir" of the systems window: the system read as polynomials in one
// parameter and discussed case by case (exact/Discusion.h).

#include <memory>
#include <vector>

#include "exact/Discusion.h"
#include "exact/Parametro.h"
#include "systems/TSistemaForm.h"
#include "systems/TextoDiscusion.h"

namespace tessaru {

void TSistemaForm::btnDiscutirClick() {
  const auto paso = Paso(u"Discutir");
  std::shared_ptr<const TDiscusion> d = DiscutirTabla(
      Plat(), StringGrid1, NEcuaciones, NColumnas, Texto(), [this](const TablaParametrica& t) {
        return DiscutirSistema(t.Valores, NVariables, t.Letra);
      });
  // Leaving here keeps the earlier Cramer result and its steps, which are dropped only once there
  // is a new discussion to show.
  if (!d) return;
  AjustarSistema();
  cramer_.reset();
  pasosCramer_.reset();
  discusion_ = d;
  // The steps share the discussion object with discusion_. d is moved from here, so the lines
  // below read it through the members.
  pasosDiscusion_ = std::move(d);
  Lectura.SetText(DiscusionEnVentana(*discusion_));
  if (Pasos.Visible()) MostrarPasos();
}

void TSistemaForm::MostrarPasosDiscusion() {
  std::vector<Texto> columnas;
  // Captions come from row 0, starting at column 1: 3 unknowns with a b column read columns 1 to
  // 4, or fewer if the grid is narrower.
  const int32_t leidas = pasosDiscusion_->Variables + (pasosDiscusion_->ConColumnaB ? 1 : 0);
  for (int32_t c = 1; c <= leidas && c < StringGrid1.ColCount(); ++c) {
    columnas.push_back(StringGrid1.Cells(c, 0));
  }
  Pasos.Poner(Texto(u"Pasos de \u00ABDiscutir\u00BB seg\u00FAn ") + pasosDiscusion_->Letra,
              std::move(columnas), VistaDeDiscusion(*pasosDiscusion_));
}

}  // namespace tessaru
