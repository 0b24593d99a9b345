// The fraction view of the main window: every value a command writes into C
// shows its exact fraction when it has one, and the switch "Fracciones"
// rewrites C from Resultado without computing anything again.

#include "Banco.h"

namespace tessaru {
namespace {

using ::testing::IsEmpty;

class FraccionesTest : public Banco {
 protected:
  // The data cells of C after the command, with the view on.
  Filas ConFracciones(const std::function<void()>& orden) {
    f.Fracciones.SetChecked(true);
    orden();
    EXPECT_THAT(p.Cajas(), IsEmpty());
    return Datos(f.C);
  }
};

Filas Columna(std::initializer_list<const char16_t*> textos) {
  Filas filas;
  for (const char16_t* t : textos) filas.push_back({t});
  return filas;
}

TEST_F(FraccionesTest, InversasYDeterminanteEnFracciones) {
  PonerA({{u"2", u"1"}, {u"7", u"4"}});
  EXPECT_EQ(ConFracciones([&] { Aplicar(u"Inversa(A)"); }), (Filas{{u"4", u"-1"}, {u"-7", u"2"}}));
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  Aplicar(u"Inversa(A)");
  EXPECT_EQ(Datos(f.C), (Filas{{u"-2", u"1"}, {u"3/2", u"-1/2"}}));
  Aplicar(u"Determinante(A)");
  EXPECT_EQ(Datos(f.C), (Filas{{u"-2"}}));
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

// The switch writes again only what C shows: right after start-up C is
// blank and stays blank, ticked or not; a result is rewritten whole, and the
// cells of C it does not cover keep their texts.
TEST_F(FraccionesTest, LaCasillaNoEscribeUnResultadoQueCNoMuestra) {
  const Filas blanca = Datos(f.C);
  f.Fracciones.UsuarioMarca(true);
  EXPECT_EQ(Datos(f.C), blanca);
  f.Fracciones.UsuarioMarca(false);
  EXPECT_EQ(Datos(f.C), blanca);
  // Decimals keep their rule: the 3 x 3 block Resultado covers is written.
  f.Decimal.UsuarioEdita(u"2", 1);
  EXPECT_EQ(f.C.Cells(1, 1), u"0");
  EXPECT_EQ(f.C.Cells(1, 4), blanca[3][0]);
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  Aplicar(u"Inversa(A)");
  f.Fracciones.UsuarioMarca(true);
  EXPECT_EQ(Datos(f.C), (Filas{{u"-2", u"1"}, {u"3/2", u"-1/2"}}));
}

TEST_F(FraccionesTest, LaVistaNoCambiaLoQueNoEsFraccion) {
  PonerA({{u"pi", u"raiz(2)"}, {u"1/10007", u"1*10^(300)"}});
  PonerB({{u"0", u"0"}, {u"0", u"0"}});
  f.Decimal.SetValue(4);
  EXPECT_EQ(ConFracciones([&] { Aplicar(u"Suma(A+B)"); }),
            (Filas{{u"3.1416", u"1.4142"}, {u"0.0001", u"1*10^(300)"}}));
}

// The switch works on the values kept in Resultado: A changed afterwards
// would give another inverse, yet turning the view on and off shows the
// first one, in fractions and then in exactly the texts it had.
TEST_F(FraccionesTest, ElInterruptorReescribeCDesdeResultadoSinRecalcular) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  Aplicar(u"Inversa(A)");
  const Filas decimales = Datos(f.C);
  const TMatrices valores = f.Resultado;
  PonerA({{u"5", u"6"}, {u"7", u"9"}});
  f.Fracciones.UsuarioMarca(true);
  EXPECT_EQ(Datos(f.C), (Filas{{u"-2", u"1"}, {u"3/2", u"-1/2"}}));
  EXPECT_EQ(f.Resultado, valores);
  f.Fracciones.UsuarioMarca(false);
  EXPECT_EQ(Datos(f.C), decimales);
  EXPECT_EQ(f.Resultado, valores);
  // The operands the user typed are never rewritten.
  EXPECT_EQ(Datos(f.A), (Filas{{u"5", u"6"}, {u"7", u"9"}}));
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

// A result computed in the fraction view is read back from its texts into
// Resultado, and the decimals shown when the view is turned off are those
// of the exact values.
TEST_F(FraccionesTest, ResultadoLeidoDeLasFraccionesDaLosDecimalesExactos) {
  PonerA({{u"1"}, {u"2"}});
  PonerB({{u"1/3"}, {u"-1/6"}});
  EXPECT_EQ(ConFracciones([&] { Aplicar(u"Suma(A+B)"); }), (Filas{{u"4/3"}, {u"11/6"}}));
  f.Fracciones.UsuarioMarca(false);
  EXPECT_EQ(Datos(f.C), (Filas{{u"1.3333333333333333"}, {u"1.8333333333333333"}}));
  f.Decimal.SetValue(2);
  EXPECT_EQ(Datos(f.C), (Filas{{u"1.33"}, {u"1.83"}}));
}

TEST_F(FraccionesTest, PolinomioCaracteristicoYRaices) {
  PonerA({{u"1/2", u"0"}, {u"0", u"1/3"}});
  EXPECT_EQ(ConFracciones([&] { f.PolinomioCaracteristicodeA1Click(); }),
            Columna({u"1", u"-5/6", u"1/6"}));
  PonerA({{u"1"}, {u"0"}, {u"-1/4"}});
  EXPECT_EQ(ConFracciones([&] { f.RaicesdePolinomioA1Click(); }),
            (Filas{{u"1/2", u"0"}, {u"-1/2", u"0"}}));
}

TEST_F(FraccionesTest, CoeficientesDeLosAjustes) {
  // y = 1 + x/2 - x^2/6 through (0, 1), (1, 4/3), (3, 1).
  PonerA({{u"0", u"1"}, {u"1", u"4/3"}, {u"3", u"1"}});
  EXPECT_EQ(ConFracciones([&] { f.AjustePolinomialdeA1Click(); }),
            Columna({u"-1/6", u"1/2", u"1"}));
  // The least-squares line of (0, 0), (1, 1), (2, 1): slope 1/2, intercept 1/6.
  PonerA({{u"0", u"0"}, {u"1", u"1"}, {u"2", u"1"}});
  EXPECT_EQ(ConFracciones([&] { f.LneaMnimosCuadradosdeA1Click(); }), Columna({u"1/2", u"1/6"}));
}

// Saving C in the fraction view writes its texts as shown; they read back to
// the same values.
TEST_F(FraccionesTest, GuardarCEscribeLasFracciones) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  ConFracciones([&] { Aplicar(u"Inversa(A)"); });
  const auto lineas = f.LineasDeMatriz(u"C");
  ASSERT_TRUE(lineas.has_value());
  EXPECT_EQ(std::vector<Texto>(lineas->begin() + 1, lineas->end()),
            (std::vector<Texto>{u"-2", u"1", u"3/2", u"-1/2"}));
  EXPECT_EQ(lineas->front(), u"C;2;2;16;*Alma**");
}

}  // namespace
}  // namespace tessaru
