// A command's result as a value: the functions of the registry rows on their
// own, what the window keeps of a result (ResultadoC), and the rows' words.

#include <cmath>

#include "Banco.h"
#include "controls/LecturaTabla.h"
#include "workbench/Elementales.h"
#include "workbench/ProductosInversa.h"
#include "workbench/Registro.h"

namespace tessaru {
namespace {

using ::testing::IsEmpty;

Entradas DeX(TMatrices x, int32_t k = 0) {
  Entradas e;
  e.x = std::move(x);
  e.k = k;
  return e;
}

const TMatrices& Unica(const Calculado& c) {
  EXPECT_TRUE(c.resultado.has_value()) << AUtf8(c.fallo);
  EXPECT_EQ(c.resultado->matrices.size(), 1U);
  EXPECT_EQ(c.resultado->matrices.front().nombre, u"C");
  return c.resultado->matrices.front().valores;
}

// --- The functions, without a window ---

TEST(FuncionesDeOrden, CalculanSobreValores) {
  EXPECT_EQ(Unica(CalcularDeterminante(DeX({{1, 2}, {3, 4}}))), (TMatrices{{-2.0L}}));
  // A determinant within 1E-17 of zero is shown as 0.
  EXPECT_EQ(Unica(CalcularDeterminante(DeX({{1e-9L, 0}, {0, 1e-9L}}))), (TMatrices{{0.0L}}));
  EXPECT_EQ(Unica(CalcularPotencia(DeX({{2, 0}, {0, 3}}, 0))), (TMatrices{{1, 0}, {0, 1}}));
  EXPECT_EQ(Unica(CalcularPotencia(DeX({{2, 0}, {0, 3}}, 3))), (TMatrices{{8, 0}, {0, 27}}));
  Entradas columnas = DeX({{1}, {0}, {0}});
  columnas.y = {{0}, {1}, {0}};
  EXPECT_EQ(Unica(CalcularVectorial(columnas)), (TMatrices{{0}, {0}, {1}}));
  Entradas filas = DeX({{0, 1, 0}});
  filas.y = {{0, 0, 1}};
  EXPECT_EQ(Unica(CalcularVectorial(filas)), (TMatrices{{1, 0, 0}}));
  Entradas escalar = DeX({{1, 2, 3}});
  escalar.y = {{4, 5, 6}};
  EXPECT_EQ(Unica(CalcularEscalar(escalar)), (TMatrices{{32}}));
  Entradas multiplo = DeX({{1, -2}});
  multiplo.t = EvaluarCelda(u"0.5");
  EXPECT_EQ(Unica(CalcularMultiplo(multiplo)), (TMatrices{{0.5L, -1}}));
}

TEST(FuncionesDeOrden, UnDesbordamientoEsUnFalloSinResultado) {
  const Extended enorme = EvaluarCelda(kEnorme).valor;
  Entradas e = DeX({{enorme}});
  e.y = {{enorme}};
  for (const Calculado& c : {CalcularSuma(e), CalcularProducto(e), CalcularEscalar(e),
                             CalcularPotencia(DeX({{enorme}}, 2))}) {
    EXPECT_FALSE(c.resultado.has_value());
    EXPECT_TRUE(c.desborda);
    EXPECT_EQ(c.fallo, kExcede);
  }
}

// --- The rows ---

TEST(FilasDelRegistro, CadaFilaQueCalculaDiceQueDejaEnC) {
  for (const Operacion& op : Operaciones()) {
    SCOPED_TRACE(AUtf8(Texto(op.texto)));
    EXPECT_TRUE(op.calcular == nullptr || !op.rotulo.empty());
  }
  EXPECT_EQ(DescripcionDeResultado(u"MultiploEscalar(tB)", u"1/2", u"0"), u"t\u00B7B, con t = 1/2");
  EXPECT_EQ(DescripcionDeResultado(u"Potencia(A^k)", u"1", u"3"), u"A^k, con k = 3");
  EXPECT_EQ(DescripcionDeResultado(u"Borra(A)", u"1", u"0"), u"");
  EXPECT_EQ(DescripcionDeResultado(u"Nada(A)", u"1", u"0"), u"");
}

// --- What the window keeps ---

using ResultadoEnVentana = Banco;

// C shows the result in the window's form, Resultado holds the values of
// those texts, and ResultadoC the values as computed.
TEST_F(ResultadoEnVentana, CMuestraElResultadoYGuardaLoQueMuestra) {
  EXPECT_FALSE(f.ResultadoC().has_value());
  f.Decimal.SetValue(2);
  PonerA({{u"1/3", u"0"}, {u"0", u"1"}});
  PonerB({{u"1", u"0"}, {u"0", u"2"}});
  Aplicar(u"Producto(AB)");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(Datos(f.C), (Filas{{u"0.33", u"0"}, {u"0", u"2"}}));
  EXPECT_EQ(f.Resultado, (TMatrices{{0.33L, 0}, {0, 2}}));
  ASSERT_TRUE(f.ResultadoC().has_value());
  const ResultadoOrden& r = *f.ResultadoC();
  EXPECT_EQ(r.rotulo, u"Producto A\u00B7B");
  EXPECT_EQ(r.modo, ModoDeCalculo::Extendido);
  ASSERT_EQ(r.matrices.size(), 1U);
  EXPECT_EQ(r.matrices[0].valores, *ProductoDeValores(ValoresDeTabla(f.A), ValoresDeTabla(f.B)));
  // New decimals write C again from Resultado: the result stays behind it.
  f.Decimal.SetValue(4);
  EXPECT_EQ(Datos(f.C), (Filas{{u"0.33", u"0"}, {u"0", u"2"}}));
  EXPECT_TRUE(f.ResultadoC().has_value());
  // Whatever else writes C leaves no command's result behind it.
  Aplicar(u"Traspuesta(A)");
  EXPECT_FALSE(f.ResultadoC().has_value());
}

TEST_F(ResultadoEnVentana, DeshacerYRehacerDevuelvenElResultado) {
  PonerA({{u"1", u"2"}});
  PonerB({{u"3", u"4"}});
  f.ComboBox3.SetText(u"Suma(A+B)");
  f.Orden(&TMatricialForm::btnAplicarClick);
  f.ComboBox3.SetText(u"Resta(A-B)");
  f.Orden(&TMatricialForm::btnAplicarClick);
  ASSERT_TRUE(f.ResultadoC().has_value());
  EXPECT_EQ(f.ResultadoC()->rotulo, u"A - B");
  f.Deshacer1Click();
  ASSERT_TRUE(f.ResultadoC().has_value());
  EXPECT_EQ(f.ResultadoC()->rotulo, u"A + B");
  EXPECT_EQ(f.ResultadoC()->matrices[0].valores, (TMatrices{{4, 6}}));
  EXPECT_EQ(Datos(f.C), (Filas{{u"4", u"6"}}));
  f.Rehacer1Click();
  EXPECT_EQ(f.ResultadoC()->rotulo, u"A - B");
  EXPECT_EQ(Datos(f.C), (Filas{{u"-2", u"-2"}}));
}

// The steps of an inverse are recorded when their window asks for them; they
// are the steps recorded while the window was open.
TEST_F(ResultadoEnVentana, LosPasosDeLaInversaSonLosMismosPidiendolosDespues) {
  const Filas a = {{u"0", u"2", u"1"}, {u"1", u"1", u"0"}, {u"3", u"0", u"1/2"}};
  PonerA(a);
  Aplicar(u"Inversa(A)");
  f.btnPasosInversaClick();
  const auto despues = f.RegistroInversa.Pasos();
  const TMatrices inicial = f.RegistroInversa.Inicial();

  PlataformaFalsa p2;
  TMatricialForm g{p2};
  g.PasosInversa.Mostrar();
  g.AFilas.SetText(u"3");
  g.AColumnas.SetText(u"3");
  g.AFilasExit();
  for (int32_t r = 1; r <= 3; ++r) {
    for (int32_t c = 1; c <= 3; ++c) g.A.SetCells(c, r, a[r - 1][c - 1]);
  }
  g.ComboBox3.SetText(u"Inversa(A)");
  g.btnAplicarClick();
  const auto durante = g.RegistroInversa.Pasos();
  ASSERT_FALSE(durante.empty());
  ASSERT_EQ(despues.size(), durante.size());
  for (size_t k = 0; k < durante.size(); ++k) {
    EXPECT_EQ(despues[k].Tipo, durante[k].Tipo);
    EXPECT_EQ(despues[k].Fila, durante[k].Fila);
    EXPECT_EQ(despues[k].Otra, durante[k].Otra);
    EXPECT_EQ(despues[k].Factor, durante[k].Factor);
  }
  EXPECT_TRUE(MismosValores(inicial, g.RegistroInversa.Inicial()));
  EXPECT_EQ(Datos(f.C), Datos(g.C));
}

}  // namespace
}  // namespace tessaru
