// «Pasos de la inversa» written out as a solution: the bar between the
// matrix and the identity beside it, and the inverse as its result, the
// same with decimals and with fractions; a singular matrix says so.

#include <gtest/gtest.h>

#include <string>

#include "Banco.h"
#include "systems/DocumentoSolucion.h"

namespace tessaru {
namespace {

class PasosDeLaInversa : public Banco {};

TEST_F(PasosDeLaInversa, ElResultadoEsLaInversaQueMuestraC) {
  const struct {
    const char* nombre;
    bool fracciones;
  } casos[] = {{"decimales", false}, {"fracciones", true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    PonerA({{u"2", u"1"}, {u"1", u"3"}});
    f.Fracciones.SetChecked(caso.fracciones);
    Aplicar(u"Inversa(A)");
    ASSERT_TRUE(Errores().empty());
    f.btnPasosInversaClick();
    const SolucionEscrita s = f.PasosInversa.Solucion();
    EXPECT_EQ(s.Titulo, u"Pasos de \u00ABInversa(A)\u00BB");
    EXPECT_EQ(s.Barra, 2u);
    ASSERT_TRUE(s.Resultado.has_value());
    // The inverse, as C shows it.
    EXPECT_EQ(s.Resultado->Filas, Datos(f.C));
    const std::string tex = AUtf8(SolucionEnLatex(s));
    EXPECT_NE(tex.find("\\left(\\begin{array}{cc|cc}"), std::string::npos);
    if (caso.fracciones) {
      EXPECT_NE(tex.find("\\begin{pmatrix}\n\\frac{3}{5} & -\\frac{1}{5}"), std::string::npos);
    }
  }
}

TEST_F(PasosDeLaInversa, UnaMatrizSingularNoTieneInversaEnLaSolucion) {
  PonerA({{u"1", u"2"}, {u"2", u"4"}});
  Aplicar(u"Inversa(A)");
  ASSERT_EQ(Errores(), std::vector<Texto>{u"La matriz no es invertible"});
  f.btnPasosInversaClick();
  const SolucionEscrita s = f.PasosInversa.Solucion();
  EXPECT_FALSE(s.Resultado.has_value());
  ASSERT_EQ(s.Lectura.size(), 1u);
  EXPECT_NE(s.Lectura[0].find(u"no es invertible"), Texto::npos);
}

}  // namespace
}  // namespace tessaru
