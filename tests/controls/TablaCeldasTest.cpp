#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Errores.h"
#include "controls/TablaCeldas.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;

// Records the table's events in the order they are raised, the way a window
// would see them.
class TablaConRegistro : public ::testing::Test {
 protected:
  TablaConRegistro() {
    tabla.OnSelectCell = [this](int32_t c, int32_t r, bool& permitir) {
      eventos.push_back("select " + std::to_string(c) + "," + std::to_string(r) + " (actual " +
                        std::to_string(tabla.Col()) + "," + std::to_string(tabla.Row()) + ")");
      permitir = permitirSeleccion;
    };
    tabla.OnClick = [this] {
      eventos.push_back("click (actual " + std::to_string(tabla.Col()) + "," +
                        std::to_string(tabla.Row()) + ")");
    };
    tabla.OnSetEditText = [this](int32_t c, int32_t r, const Texto& t) {
      eventos.push_back("edit " + std::to_string(c) + "," + std::to_string(r) + " " + AUtf8(t) +
                        " (celda " + AUtf8(tabla.Cells(c, r)) + ")");
    };
    tabla.OnDblClick = [this] { eventos.push_back("dblclick"); };
    tabla.Observar([this](const Cambio& c) {
      if (c.aspecto == Aspecto::CeldaActual) eventos.push_back("cambio actual");
    });
  }

  TablaCeldas tabla{u"A", 5, 4};  // 4 data rows, 3 data columns
  std::vector<std::string> eventos;
  bool permitirSeleccion = true;
};

TEST(TablaCeldas, NuevaTablaTieneSuNombreTamanoYCeldasVacias) {
  TablaCeldas t(u"B", 5, 4);
  EXPECT_EQ(t.Name(), u"B");
  EXPECT_EQ(t.RowCount(), 5);
  EXPECT_EQ(t.ColCount(), 4);
  EXPECT_EQ(t.Col(), 1);
  EXPECT_EQ(t.Row(), 1);
  EXPECT_EQ(t.Cells(3, 4), u"");
  EXPECT_EQ(t.Cells(500, 900), u"");  // never written, far outside the extent
  EXPECT_TRUE(t.EdicionEnSitio());
}

TEST(TablaCeldas, CeldasSeDireccionanColumnaPrimero) {
  TablaCeldas t(u"A", 3, 4);  // 2 rows, 3 columns
  t.SetCells(3, 1, u"col3 fila1");
  t.SetCells(1, 2, u"col1 fila2");
  EXPECT_EQ(t.Cells(3, 1), u"col3 fila1");
  EXPECT_EQ(t.Cells(1, 3), u"");
  EXPECT_EQ(t.Cells(1, 2), u"col1 fila2");
  EXPECT_EQ(t.Cells(2, 1), u"");
}

TEST(TablaCeldas, EncogerOcultaYCrecerMuestraDeNuevo) {
  TablaCeldas t(u"A", 5, 4);
  for (int32_t r = 1; r <= 4; ++r) {
    for (int32_t c = 1; c <= 3; ++c) t.SetCells(c, r, DesdeAscii(std::to_string(10 * r + c)));
  }
  t.SetRowCount(3);
  t.SetColCount(3);
  EXPECT_EQ(t.RowCount(), 3);
  EXPECT_EQ(t.ColCount(), 3);
  // Hidden texts are still in the store.
  EXPECT_EQ(t.Cells(3, 4), u"43");
  t.SetRowCount(5);
  t.SetColCount(4);
  for (int32_t r = 1; r <= 4; ++r) {
    for (int32_t c = 1; c <= 3; ++c) {
      SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
      EXPECT_EQ(t.Cells(c, r), DesdeAscii(std::to_string(10 * r + c)));
    }
  }
}

TEST(TablaCeldas, TamanoMenorQueUnoSeTomaComoUno) {
  TablaCeldas t(u"A", 0, -7);
  EXPECT_EQ(t.RowCount(), 1);
  EXPECT_EQ(t.ColCount(), 1);
  t.SetRowCount(4);
  t.SetRowCount(-3);
  EXPECT_EQ(t.RowCount(), 1);
}

TEST(TablaCeldas, IndicesNegativosLanzanErrorIndice) {
  TablaCeldas t(u"A", 3, 3);
  EXPECT_THROW(t.Cells(-1, 0), ErrorIndice);
  EXPECT_THROW(t.SetCells(0, -1, u"x"), ErrorIndice);
}

TEST(TablaCeldas, UnaTablaDeMillonesDeFilasNoReservaMemoria) {
  // The extent is a number, not a store: an absurd size costs nothing.
  TablaCeldas t(u"S", 3, 3);
  t.SetColCount(2'000'000'000);
  t.SetRowCount(2'000'000'000);
  t.SetCells(1'999'999'999, 1'999'999'999, u"x");
  EXPECT_EQ(t.Cells(1'999'999'999, 1'999'999'999), u"x");
}

TEST(TablaCeldas, EscribirElVacioBorraYNotificaSoloCambiosReales) {
  TablaCeldas t(u"A", 3, 3);
  std::vector<std::pair<int32_t, int32_t>> celdas;
  t.Observar([&](const Cambio& c) {
    if (c.aspecto == Aspecto::Celda) celdas.emplace_back(c.col, c.row);
  });
  t.SetCells(1, 2, u"7");
  t.SetCells(1, 2, u"7");  // same text: nothing to tell
  t.SetCells(2, 2, u"");   // never written: nothing to tell
  t.SetCells(1, 2, u"");
  EXPECT_EQ(t.Cells(1, 2), u"");
  EXPECT_THAT(celdas, ElementsAre(std::pair(1, 2), std::pair(1, 2)));
}

TEST(TablaCeldas, BorrarTodoBorraTambienLoOculto) {
  TablaCeldas t(u"S", 3, 3);
  t.SetCells(8, 9, u"oculto");
  t.SetCells(1, 1, u"visible");
  t.BorrarTodo();
  EXPECT_EQ(t.Cells(8, 9), u"");
  EXPECT_EQ(t.Cells(1, 1), u"");
}

TEST_F(TablaConRegistro, CambioDeCeldaDesdeCodigoAvisaSeleccionCambioYClick) {
  tabla.SetCol(3);
  // "select" sees the former current cell: it is raised before the move.
  EXPECT_THAT(eventos,
              ElementsAre("select 3,1 (actual 1,1)", "cambio actual", "click (actual 3,1)"));
  eventos.clear();
  tabla.SetRow(2);
  EXPECT_THAT(eventos,
              ElementsAre("select 3,2 (actual 3,1)", "cambio actual", "click (actual 3,2)"));
  EXPECT_EQ(tabla.Col(), 3);
  EXPECT_EQ(tabla.Row(), 2);
}

TEST_F(TablaConRegistro, PonerLaCeldaActualDesdeCodigoNoHaceNada) {
  tabla.SetCol(1);
  tabla.SetRow(1);
  EXPECT_TRUE(eventos.empty());
}

TEST_F(TablaConRegistro, SeleccionDelUsuarioIgualQueDesdeCodigo) {
  EXPECT_TRUE(tabla.UsuarioSelecciona(2, 4));
  EXPECT_THAT(eventos,
              ElementsAre("select 2,4 (actual 1,1)", "cambio actual", "click (actual 2,4)"));
  eventos.clear();
  // A click on the current cell is only a click.
  EXPECT_TRUE(tabla.UsuarioSelecciona(2, 4));
  EXPECT_THAT(eventos, ElementsAre("click (actual 2,4)"));
}

TEST_F(TablaConRegistro, SeleccionRechazadaNoMueveNiHaceClick) {
  permitirSeleccion = false;
  EXPECT_FALSE(tabla.UsuarioSelecciona(2, 2));
  tabla.SetCol(3);
  EXPECT_EQ(tabla.Col(), 1);
  EXPECT_EQ(tabla.Row(), 1);
  EXPECT_THAT(eventos, ElementsAre("select 2,2 (actual 1,1)", "select 3,1 (actual 1,1)"));
}

TEST_F(TablaConRegistro, LaCeldaActualSiempreEsDeDatos) {
  struct Caso {
    int32_t c, r;
  };
  // Headers and cells beyond the extent (5 rows, 4 columns) are no data cells.
  for (const Caso caso : {Caso{0, 1}, Caso{1, 0}, Caso{4, 1}, Caso{1, 5}, Caso{-1, 2}}) {
    SCOPED_TRACE(std::to_string(caso.c) + "," + std::to_string(caso.r));
    EXPECT_FALSE(tabla.UsuarioSelecciona(caso.c, caso.r));
  }
  EXPECT_THROW(tabla.SetCol(0), ErrorIndice);
  EXPECT_THROW(tabla.SetCol(4), ErrorIndice);
  EXPECT_THROW(tabla.SetRow(5), ErrorIndice);
  EXPECT_TRUE(eventos.empty());
  EXPECT_EQ(tabla.Col(), 1);
  EXPECT_EQ(tabla.Row(), 1);
}

TEST_F(TablaConRegistro, EncogerBajoLaCeldaActualLaMueveSinEventos) {
  tabla.UsuarioSelecciona(3, 4);
  eventos.clear();
  tabla.SetRowCount(3);
  tabla.SetColCount(2);
  EXPECT_EQ(tabla.Col(), 1);
  EXPECT_EQ(tabla.Row(), 2);
  EXPECT_THAT(eventos, ElementsAre("cambio actual", "cambio actual"));
}

TEST_F(TablaConRegistro, EdicionEnSitioGuardaYLuegoAvisa) {
  EXPECT_TRUE(tabla.UsuarioEdita(2, 3, u"3+"));
  EXPECT_EQ(tabla.Cells(2, 3), u"3+");
  EXPECT_THAT(eventos, ElementsAre("edit 2,3 3+ (celda 3+)"));
}

TEST_F(TablaConRegistro, EscribirDesdeCodigoNoEsEdicionEnSitio) {
  tabla.SetCells(2, 3, u"5");
  EXPECT_TRUE(eventos.empty());
}

TEST_F(TablaConRegistro, TablaSinEdicionEnSitioRechazaLaEdicion) {
  tabla.SetCells(1, 1, u"resultado");
  tabla.SetEdicionEnSitio(false);
  EXPECT_FALSE(tabla.UsuarioEdita(1, 1, u"otro"));
  EXPECT_EQ(tabla.Cells(1, 1), u"resultado");
  EXPECT_FALSE(tabla.EdicionEnSitio());
  // A header is never edited in place either.
  tabla.SetEdicionEnSitio(true);
  EXPECT_FALSE(tabla.UsuarioEdita(0, 1, u"x"));
  EXPECT_TRUE(eventos.empty());
}

TEST_F(TablaConRegistro, TeclaPasaPorOnKeyPressQuePuedeCambiarla) {
  tabla.OnKeyPress = [](char16_t& k) {
    if (k == u'q') k = 0;
  };
  EXPECT_EQ(tabla.UsuarioTecla(u'5'), u'5');
  EXPECT_EQ(tabla.UsuarioTecla(u'q'), 0);
  tabla.UsuarioDobleClick();
  EXPECT_THAT(eventos, ElementsAre("dblclick"));
}

TEST_F(TablaConRegistro, UnManejadorQueEscribeLaCeldaEditadaNoRompeNada) {
  // The handler erases the very cell it is told about (the text reference it
  // got must stay valid).
  Texto visto;
  tabla.OnSetEditText = [&](int32_t c, int32_t r, const Texto& t) {
    tabla.SetCells(c, r, u"");
    visto = t;
  };
  tabla.UsuarioEdita(1, 1, u"una cadena bastante larga para no ser corta");
  EXPECT_EQ(visto, u"una cadena bastante larga para no ser corta");
}

// Tab, Shift+Tab, Enter and Shift+Enter from the keyboard, in the 4 x 3
// table: along the row or the column, on to the next one at its end, and
// round from the last data cell to the first.
TEST_F(TablaConRegistro, AvanzarComoUnaHojaDeCalculo) {
  const struct {
    const char* tecla;
    int32_t dc, dr;
    std::pair<int32_t, int32_t> desde, hasta;
  } casos[] = {
      {"Tab", 1, 0, {1, 1}, {2, 1}},
      {"Tab al final de la fila", 1, 0, {3, 1}, {1, 2}},
      {"Tab en la ultima", 1, 0, {3, 4}, {1, 1}},
      {"Shift+Tab", -1, 0, {2, 2}, {1, 2}},
      {"Shift+Tab al inicio", -1, 0, {1, 2}, {3, 1}},
      {"Shift+Tab en la primera", -1, 0, {1, 1}, {3, 4}},
      {"Enter", 0, 1, {2, 1}, {2, 2}},
      {"Enter al pie", 0, 1, {2, 4}, {3, 1}},
      {"Enter en la ultima", 0, 1, {3, 4}, {1, 1}},
      {"Shift+Enter", 0, -1, {2, 3}, {2, 2}},
      {"Shift+Enter arriba", 0, -1, {2, 1}, {1, 4}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tecla);
    tabla.SetCol(caso.desde.first);
    tabla.SetRow(caso.desde.second);
    eventos.clear();
    EXPECT_TRUE(tabla.UsuarioAvanza(caso.dc, caso.dr));
    EXPECT_EQ(std::make_pair(tabla.Col(), tabla.Row()), caso.hasta);
    // The same events as a user's selection.
    const std::string a =
        std::to_string(caso.hasta.first) + "," + std::to_string(caso.hasta.second);
    const std::string de =
        std::to_string(caso.desde.first) + "," + std::to_string(caso.desde.second);
    EXPECT_THAT(eventos, ElementsAre("select " + a + " (actual " + de + ")", "cambio actual",
                                     "click (actual " + a + ")"));
  }
}

TEST_F(TablaConRegistro, AvanzarRechazadoOEnUnaSolaCelda) {
  permitirSeleccion = false;
  EXPECT_FALSE(tabla.UsuarioAvanza(1, 0));
  EXPECT_EQ(tabla.Col(), 1);
  permitirSeleccion = true;
  // One data cell: every move comes back to it, as a click.
  tabla.SetRowCount(2);
  tabla.SetColCount(2);
  eventos.clear();
  EXPECT_TRUE(tabla.UsuarioAvanza(0, 1));
  EXPECT_THAT(eventos, ElementsAre("click (actual 1,1)"));
  // No data cell at all: nothing moves.
  tabla.SetColCount(1);
  EXPECT_FALSE(tabla.UsuarioAvanza(1, 0));
}

}  // namespace
}  // namespace tessaru
