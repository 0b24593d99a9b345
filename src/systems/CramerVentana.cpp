// «Cramer» of the systems window.

#include <cstdint>
#include <memory>
#include <optional>

#include "exact/Comparacion.h"
#include "exact/Cramer.h"
#include "kernels/CofactoresDecimales.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

namespace {

// Cramer's rule on [A | b], A the first `variables` columns, exactly.
TMetodoExacto CramerExactaDe(const TMatricesRacionales& valores, int32_t variables) {
  const MatrizRacional M(valores);
  return CramerExacta(M.BloqueColumnas(0, variables), M.BloqueColumnas(variables, 1));
}

}  // namespace

ResultadoCramer TSistemaForm::CramerAproximado(const TMatrices& valores,
                                               const LecturaExacta& exactos) {
  ResultadoCramer r;
  r.decimal = CramerDecimal(valores, NVariables);
  if (Fracciones.Checked() || !Comparable(exactos)) return r;
  const TMetodoExacto exacto = CramerExactaDe(*exactos.valores, NVariables);
  // A threshold that decided the rule applies or not, or a value that
  // differs beyond its last shown digit, makes the result approximate.
  aproximado_ = exacto.Bien() != r.decimal->Bien();
  if (exacto.Bien() && r.decimal->Bien()) {
    const auto& x80 = *r.decimal->Matriz(u"x");
    const auto& x = *exacto.Matriz(u"x");
    const auto decimales = static_cast<uint8_t>(Decimal.Value());
    for (size_t i = 0; i < x.size() && !aproximado_; ++i) {
      aproximado_ = DifiereValor(x80[i][0], *x[i][0].ComoRacional(), decimales);
    }
  }
  return r;
}

void TSistemaForm::CramerClick() {
  const auto paso = Paso(u"Cramer");
  std::optional<TMatrices> valores = PrepararMatriz();
  if (!valores) return;
  if (const Texto no = CramerNoSeAplica(NEcuaciones, NVariables, NColumnas); !no.empty()) {
    Plat().MostrarError(no);
    return;
  }
  const LecturaExacta exactos = LeerExactos();
  const bool exacto = AlAlcanceExacto(exactos);
  const bool demasiadoGrande = demasiadoGrande_;
  aproximado_ = false;
  auto r = std::make_shared<ResultadoCramer>();
  if (exacto) {
    r->exacto = CramerExactaDe(*exactos.valores, NVariables);
  } else {
    *r = CramerAproximado(*valores, exactos);
  }
  const bool aproximado = aproximado_;
  const auto noRacional = Fracciones.Checked() ? exactos.noRacional : std::nullopt;
  if (!r->Fallo().empty()) {
    noRacional_ = noRacional;
    // The box keeps its text; the advice follows it on the reading line.
    MostrarErrorConAviso(r->Fallo());
    return;
  }
  DejarDeMostrarReduccion();
  noRacional_ = noRacional;
  demasiadoGrande_ = demasiadoGrande;
  aproximado_ = aproximado;
  cramer_ = r;
  pasosCramer_ = std::move(r);
  pasosDiscusion_.reset();  // «Pasos» now shows Cramer's determinants
  MostrarLectura();
  if (Pasos.Visible()) MostrarPasos();
}

void TSistemaForm::MostrarErrorConAviso(const Texto& caja) {
  Plat().MostrarError(caja);
  if (aproximado_) Lectura.SetText(Texto(kAvisoAproximado));
}

}  // namespace tessaru
