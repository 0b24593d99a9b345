// «Comprobar mi respuesta»: the window model over the main window, without
// a display.

#include <gtest/gtest.h>

#include <algorithm>

#include "Banco.h"
#include "workbench/ComprobarForm.h"

namespace tessaru {
namespace {

class Comprobar : public Banco {
 protected:
  TComprobarForm r{f};

  // The user picks the matrix by its name in the list.
  void Elegir(const Texto& nombre) {
    const auto& items = r.Matriz.Items();
    const auto i = std::find(items.begin(), items.end(), nombre) - items.begin();
    ASSERT_LT(static_cast<size_t>(i), items.size());
    r.Matriz.UsuarioElige(static_cast<int32_t>(i));
  }

  void Escribir(const Filas& filas) {
    for (size_t i = 0; i < filas.size(); ++i) {
      for (size_t j = 0; j < filas[i].size(); ++j) {
        r.Respuesta.UsuarioEdita(static_cast<int32_t>(j + 1), static_cast<int32_t>(i + 1),
                                 filas[i][j]);
      }
    }
  }
};

TEST_F(Comprobar, ElVeredictoSeDiceYLasCeldasSeMarcanSoloTrasMostrarLaSolucion) {
  PonerA({{u"2", u"1"}, {u"1", u"1"}});
  f.ComboBox3.SetText(u"Inversa(A)");
  const Filas antes = Datos(f.C);
  r.Abrir();
  ASSERT_TRUE(r.Visible());
  EXPECT_EQ(r.Respuesta.RowCount(), 3);
  EXPECT_EQ(r.Respuesta.ColCount(), 3);
  // Nothing of the main window shows the answer.
  EXPECT_EQ(Datos(f.C), antes);
  Escribir({{u"1", u"-1"}, {u"-1", u"3"}});
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Incorrecto: 1 celda errónea");
  EXPECT_FALSE(r.Marcada(2, 2));
  r.btnSolucionClick();
  EXPECT_TRUE(r.Marcada(2, 2));
  EXPECT_FALSE(r.Marcada(1, 1));
  EXPECT_EQ(r.TextoMarca(2, 2), u"esperado 2");
  Escribir({{u"1", u"-1"}, {u"-1", u"4/2"}});
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Correcto");
  EXPECT_FALSE(r.Marcada(2, 2));
  EXPECT_EQ(Datos(f.C), antes);
  EXPECT_TRUE(p.Errores().empty());
}

TEST_F(Comprobar, UnaCeldaQueNoSeEvaluaEsUnMensajeYNadaSePierde) {
  PonerA({{u"2", u"1"}, {u"1", u"1"}});
  f.ComboBox3.SetText(u"Traspuesta(A)");
  r.Abrir();
  Escribir({{u"2", u"1"}, {u"1", u"2,5"}});
  r.btnComprobarClick();
  ASSERT_EQ(p.Errores().size(), 1U);
  EXPECT_NE(p.Errores()[0].find(u"Mi respuesta[2,2]"), Texto::npos);
  EXPECT_EQ(r.Respuesta.Cells(2, 2), u"2,5");
  EXPECT_EQ(r.Veredicto.Text(), u"");
}

TEST_F(Comprobar, UnaOperacionSinResultadoEsElMensajeDeLaVentana) {
  PonerA({{u"1", u"2"}, {u"2", u"4"}});
  f.ComboBox3.SetText(u"Inversa(A)");
  r.Abrir();
  EXPECT_FALSE(r.Visible());
  ASSERT_EQ(p.Errores().size(), 1U);
  EXPECT_EQ(p.Errores()[0], u"La matriz no es invertible");
}

TEST_F(Comprobar, UnaOperacionQueNoDaResultadoNoAbreLaVentanaNiTocaLasTablas) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  for (const Texto& op : {Texto(u"Borra(A)"), Texto(u"Guarda(A)"), Texto(u"Cero(A)")}) {
    f.ComboBox3.SetText(op);
    r.Abrir();
    EXPECT_FALSE(r.Visible()) << AUtf8(op);
  }
  EXPECT_EQ(Datos(f.A), (Filas{{u"1", u"2"}, {u"3", u"4"}}));
  ASSERT_EQ(p.Errores().size(), 3U);
  EXPECT_NE(p.Errores()[0].find(u"no da un resultado que comprobar"), Texto::npos);
}

TEST_F(Comprobar, LasTresMatricesDeLUSeRespondenUnaTrasOtra) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  f.ComboBox3.SetText(u"LU(A)");
  r.Abrir();
  ASSERT_EQ(r.Matriz.Count(), 3);
  Elegir(u"P");
  Escribir({{u"1", u"0"}, {u"0", u"1"}});
  Elegir(u"L");
  Escribir({{u"1", u"0"}, {u"3", u"1"}});
  Elegir(u"U");
  Escribir({{u"1", u"2"}, {u"0", u"-2"}});
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Correcto");
  Elegir(u"L");
  EXPECT_EQ(r.Respuesta.Cells(1, 2), u"3");
  r.Respuesta.UsuarioEdita(1, 2, u"2");
  r.btnComprobarClick();
  r.btnSolucionClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Incorrecto: 1 celda errónea");
  EXPECT_TRUE(r.Marcada(1, 2));
  Elegir(u"U");
  EXPECT_FALSE(r.Marcada(1, 2));
}

}  // namespace
}  // namespace tessaru
