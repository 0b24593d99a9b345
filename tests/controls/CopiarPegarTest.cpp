// Ranges pasted from a spreadsheet: decimal commas, thousands separators,
// and the ranges left as they are.

#include <gtest/gtest.h>

#include "controls/CopiarPegar.h"
#include "numeric/Texto.h"

namespace tessaru {
namespace {

using Filas = std::vector<std::vector<Texto>>;

// The range is converted as a whole or not at all: one cell of text, or one with a point decimal,
// keeps the commas of its neighbours too. A cell such as "1.234" is ambiguous by itself and
// becomes 1234 only when another cell has a decimal comma.
TEST(ComasDecimales, UnRangoDeNumerosConComaSePegaConPunto) {
  const struct {
    const char* nombre;
    Filas pegado;
    Filas esperado;
  } casos[] = {
      {"comas", {{u"0,5", u"1,25"}}, {{u"0.5", u"1.25"}}},
      {"signos y enteros", {{u"-0,5", u"+3"}, {u"2", u"7,0"}}, {{u"-0.5", u"+3"}, {u"2", u"7.0"}}},
      {"miles", {{u"1.234,5", u"12.345.678,25"}}, {{u"1234.5", u"12345678.25"}}},
      {"miles sin decimales junto a comas", {{u"1.234", u"0,5"}}, {{u"1234", u"0.5"}}},
      {"celdas vacias y blancos",
       {{u" 0,5 ", u""}, {u" ", u"2,5"}},
       {{u"0.5", u""}, {u" ", u"2.5"}}},
      // Left as they are: no comma at all, a point decimal, text, a comma
      // that is no decimal comma, thousands in wrong groups.
      {"sin comas", {{u"1.5", u"2"}}, {{u"1.5", u"2"}}},
      {"solo enteros", {{u"1.234", u"5"}}, {{u"1.234", u"5"}}},
      {"comas y texto", {{u"0,5", u"sen(pi)"}}, {{u"0,5", u"sen(pi)"}}},
      {"comas y punto decimal", {{u"0,5", u"1.5"}}, {{u"0,5", u"1.5"}}},
      {"dos comas", {{u"1,2,3", u"0,5"}}, {{u"1,2,3", u"0,5"}}},
      {"coma sin decimales", {{u"5,", u"0,5"}}, {{u"5,", u"0,5"}}},
      {"coma sin entero", {{u",5", u"0,5"}}, {{u",5", u"0,5"}}},
      {"grupo de miles corto", {{u"1.23,5", u"0,5"}}, {{u"1.23,5", u"0,5"}}},
      {"grupo inicial largo", {{u"1234.567,5"}}, {{u"1234.567,5"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The conversion works in place, so it gets a copy of the constant case.
    Filas filas = caso.pegado;
    CambiarComasDecimales(filas);
    EXPECT_EQ(filas, caso.esperado);
  }
}

// This judges one cell alone, so a plain "5" fails for having no comma, though a range may contain
// it.
TEST(ComasDecimales, NumeroConComa) {
  for (const char16_t* si : {u"0,5", u"-1.234,5", u" 2,25 ", u"+0,0"}) {
    EXPECT_TRUE(EsNumeroConComa(si)) << AUtf8(si);
  }
  for (const char16_t* no : {u"0.5", u"5", u"1,2,3", u",5", u"5,", u"a,5", u"", u"1.2,5"}) {
    EXPECT_FALSE(EsNumeroConComa(no)) << AUtf8(no);
  }
}

TEST(ComasDecimales, PegarEnTablaCambiaLasComas) {
  TablaCeldas tabla{u"B", 3, 3};
  tabla.SetCol(1);
  tabla.SetRow(1);
  // Tabs part columns and line ends part rows, starting at the current cell. The result counts the
  // cells written, and the last line end adds none.
  EXPECT_EQ(PegarEnTabla(tabla, u"0,5\t1,25\n-2\t3,75\n"), 4);
  EXPECT_EQ(tabla.Cells(1, 1), u"0.5");
  EXPECT_EQ(tabla.Cells(2, 2), u"3.75");
}

TEST(ComasDecimales, TamanoDeRango) {
  // The widest row sets the width, and an empty row still counts towards the height.
  EXPECT_EQ(TamanoDeRango({{u"1"}, {u"1", u"2", u"3"}, {}}), std::make_pair(3, 3));
  EXPECT_EQ(TamanoDeRango({}), std::make_pair(0, 0));
}

}  // namespace
}  // namespace tessaru
