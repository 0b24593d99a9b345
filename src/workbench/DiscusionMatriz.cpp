// "Discutir(A)" and "Discutir(B)": the rank of a table by its parameter.

#include <memory>
#include <vector>

#include "controls/Entero.h"
#include "exact/Discusion.h"
#include "exact/Parametro.h"
#include "systems/TextoDiscusion.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

// The header of C's row of a case: " general" for the generic one (its
// conditions are too long for a row header; the words under C give them),
// " a = 1" for "Si a = 1:".
Texto CabeceraDeFila(const Texto& cabecera, bool generica) {
  if (generica) return u" general";
  Texto t = cabecera;
  if (t.starts_with(u"Si ")) t = t.substr(3);
  if (t.ends_with(u":")) t.pop_back();
  return u" " + t;
}

}  // namespace

void TMatricialForm::Discutir(const Operandos& o) {
  TablaCeldas& T = o.x.T;
  std::shared_ptr<const TDiscusion> d =
      DiscutirTabla(Plat(), T, T.RowCount() - 1, T.ColCount() - 1, T.Name(),
                    [](const TablaParametrica& t) { return DiscutirMatriz(t.Valores, t.Letra); });
  if (!d) return;
  TMatrices rangos;
  for (const TCasoDiscusion& c : d->Casos) rangos.push_back({static_cast<Extended>(c.Rango)});
  Presentar(Calculado::De(std::move(rangos), Texto()));
  C.SetCells(1, 0, u" rango");
  for (size_t i = 0; i < d->Casos.size() && static_cast<int32_t>(i) + 1 < C.RowCount(); ++i) {
    C.SetCells(0, static_cast<int32_t>(i) + 1, CabeceraDeFila(d->Casos[i].Cabecera, i == 0));
  }
  RotuloC.SetText(u"Rango de " + T.Name() + Texto(u" seg\u00FAn ") + d->Letra + u": " +
                  DiscusionMatrizEnVentana(*d));
  discusion_ = d;
  pasosDiscusion_ = std::move(d);
  tablaDiscutida_ = o.x.nombre;
  if (PasosDiscusion.Visible()) btnPasosDiscusionClick();
}

void TMatricialForm::btnPasosDiscusionClick() {
  if (!pasosDiscusion_) {
    PasosDiscusion.Poner(
        u"A\u00FAn no hay una discusi\u00F3n: aplique \u00ABDiscutir(A)\u00BB o "
        u"\u00ABDiscutir(B)\u00BB a una tabla con un par\u00E1metro.",
        {}, {});
  } else {
    std::vector<Texto> columnas;
    for (int32_t c = 1; c <= pasosDiscusion_->Variables; ++c) {
      columnas.push_back(u" " + Texto(1, tablaDiscutida_) + EnteroATexto(c));
    }
    PasosDiscusion.Poner(Texto(u"Pasos de la discusi\u00F3n seg\u00FAn ") + pasosDiscusion_->Letra,
                         std::move(columnas), VistaDeDiscusion(*pasosDiscusion_));
  }
  PasosDiscusion.Mostrar();
}

}  // namespace tessaru
