// Ranges pasted into A and B: the table grows to take them, up to its
// limit; decimal commas; one paste, one step; the data editor follows.

#include "Banco.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PegarTest = Banco;

// One row of the table below. datos covers the whole table after the paste, so its shape is
// checked as well as its texts. The test reads datos[0] for the column count, so a case needs at
// least one row.
struct CasoPegado {
  const char* nombre;
  Texto tabla;       // "A" or "B"
  int32_t col, row;  // where the paste starts
  Texto pegado;      // the clipboard's text
  Filas datos;       // the table's data cells afterwards
  Texto error;       // the box shown, if any
};

// Every table starts 4 x 3 and empty but for its cell (1, 1), "9".
const CasoPegado kCasos[] = {
    {"MayorQueLaTablaCrece",
     u"A",
     1,
     1,
     u"1\t2\t3\n4\t5\t6\n7\t8\t9\n",
     {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}, {u"", u"", u""}},
     {}},
    {"DesdeUnaCeldaInterior",
     u"B",
     3,
     4,
     u"1;2\r\n3;4",
     {{u"9", u"", u"", u""},
      {u"", u"", u"", u""},
      {u"", u"", u"", u""},
      {u"", u"", u"1", u"2"},
      {u"", u"", u"3", u"4"}},
     {}},
    {"MasAllaDelLimite",
     u"A",
     1,
     1,
     u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12",
     {{u"9", u"", u""}, {u"", u"", u""}, {u"", u"", u""}, {u"", u"", u""}},
     u"No se peg\u00F3 nada: el rango copiado es de 12 x 1 (filas x columnas) y, pegado desde "
     u"A[1,1], A tendr\u00EDa que ser de 12 x 1. El tama\u00F1o m\u00E1ximo Permitido es: 11X11"},
    {"MasAllaDelLimiteEnColumnas",
     u"B",
     3,
     1,
     u"1\t2\t3\t4\t5\t6\t7\t8\t9\t10",
     {{u"9", u"", u""}, {u"", u"", u""}, {u"", u"", u""}, {u"", u"", u""}},
     u"No se peg\u00F3 nada: el rango copiado es de 1 x 10 (filas x columnas) y, pegado desde "
     u"B[1,3], B tendr\u00EDa que ser de 1 x 12. El tama\u00F1o m\u00E1ximo Permitido es: 11x11"},
    {"ComasDecimales",
     u"A",
     1,
     1,
     u"0,5\t1,25\n-2\t1.234,5\n",
     {{u"0.5", u"1.25", u""}, {u"-2", u"1234.5", u""}, {u"", u"", u""}, {u"", u"", u""}},
     {}},
    {"ComasYTexto",
     u"A",
     1,
     1,
     u"0,5\tpi\n",
     {{u"0,5", u"pi", u""}, {u"", u"", u""}, {u"", u"", u""}, {u"", u"", u""}},
     {}},
    {"MilesSinComas",
     u"A",
     1,
     1,
     u"1.234\t5\n",
     {{u"1.234", u"5", u""}, {u"", u"", u""}, {u"", u"", u""}, {u"", u"", u""}},
     {}},
};

// gtest builds a fresh fixture for each case, so a table grown by one case is back at its starting
// size for the next.
class PegarRango : public PegarTest, public ::testing::WithParamInterface<CasoPegado> {};

// gtest finds this overload by argument-dependent lookup and prints the case's name in its reports
// instead of the bytes of the struct.
void PrintTo(const CasoPegado& caso, std::ostream* os) { *os << caso.nombre; }

// The data and both size edits are checked in the refused cases too, where they must be as they
// were before the paste.
TEST_P(PegarRango, LaTablaTomaElRangoEnteroONada) {
  const CasoPegado& caso = GetParam();
  TablaCeldas& T = caso.tabla == u"A" ? f.A : f.B;
  // This text shows what a paste leaves alone: it survives a range that starts at column 3, row 4,
  // and a range that is refused.
  T.SetCells(1, 1, u"9");
  // PegarRango gets no position, as the range starts at the table's current cell. It ends at start
  // + size - 1, so 2 x 2 pasted at column 3, row 4 needs 5 rows and 4 columns.
  T.SetCol(caso.col);
  T.SetRow(caso.row);
  // The cases fix when commas become points: 1.234,5 beside other numbers turns into 1234.5, but
  // pi in the range leaves 0,5 as it is, and 1.234 with no comma in the range keeps its point. A
  // line break at the end adds no row.
  f.PegarRango(T, caso.pegado);
  if (caso.error.empty()) {
    EXPECT_THAT(p.Cajas(), IsEmpty());
  } else {
    EXPECT_THAT(Errores(), ElementsAre(caso.error));
  }
  EXPECT_EQ(Datos(T), caso.datos);
  const Edicion& filas = caso.tabla == u"A" ? f.AFilas : f.BFilas;
  const Edicion& columnas = caso.tabla == u"A" ? f.AColumnas : f.BColumnas;
  EXPECT_EQ(filas.Text(), EnteroATexto(static_cast<int64_t>(caso.datos.size())));
  EXPECT_EQ(columnas.Text(), EnteroATexto(static_cast<int64_t>(caso.datos[0].size())));
}

INSTANTIATE_TEST_SUITE_P(Casos, PegarRango, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(PegarTest, HastaElLimiteDeOnce) {
  f.A.SetCol(2);
  f.A.SetRow(4);
  // Eight rows from row 4 end at 4 + 8 - 1 = 11, the last one allowed. Two columns from column 2
  // end at 3, so only the rows grow.
  f.PegarRango(f.A, u"1\t2\n3\t4\n5\t6\n7\t8\n9\t10\n11\t12\n13\t14\n15\t16\n");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.AFilas.Text(), u"11");
  EXPECT_EQ(f.AColumnas.Text(), u"3");
  EXPECT_EQ(f.A.Cells(3, 11), u"16");
}

TEST_F(PegarTest, UnPegadoEsUnPasoConSusTamanos) {
  // Sizes and texts as the user sets them, each a step of its own.
  f.AFilas.SetText(u"2");
  f.AColumnas.SetText(u"2");
  // Leaving the rows edit applies the columns edit as well: the undo below must come back to a
  // table of 2 x 2.
  f.AFilasExit();
  const char16_t* textos[2][2] = {{u"a", u"b"}, {u"c", u"d"}};
  for (int32_t r = 1; r <= 2; ++r) {
    // The table takes the column first while the array is indexed by row first, hence the swapped
    // indices.
    for (int32_t c = 1; c <= 2; ++c) f.A.UsuarioEdita(c, r, textos[r - 1][c - 1]);
  }
  f.A.SetCol(1);
  f.A.SetRow(1);
  f.PegarRango(f.A, u"1\t2\t3\n4\t5\t6\n7\t8\t9");
  ASSERT_EQ(Datos(f.A), (Filas{{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}}));
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"pegar 3x3 en A");
  // One undo must bring back the texts and both sizes. If the growth were a step of its own, the
  // table would still be 3 x 3 here.
  f.Deshacer1Click();
  EXPECT_EQ(Datos(f.A), (Filas{{u"a", u"b"}, {u"c", u"d"}}));
  EXPECT_EQ(f.AFilas.Text(), u"2");
  EXPECT_EQ(f.AColumnas.Text(), u"2");
  f.Rehacer1Click();
  EXPECT_EQ(Datos(f.A), (Filas{{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}}));
  EXPECT_EQ(f.AFilas.Text(), u"3");
}

TEST_F(PegarTest, UnRangoQueNoCabeNoEsUnPaso) {
  // Compared with the state before the paste, so the test does not depend on steps the fixture may
  // have recorded.
  const bool podia = f.Historia().PuedeDeshacer();
  f.PegarRango(f.B, u"1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12");
  EXPECT_EQ(Errores().size(), 1u);
  EXPECT_EQ(f.Historia().PuedeDeshacer(), podia);
  EXPECT_EQ(f.BColumnas.Text(), u"3");
}

TEST_F(PegarTest, ElEditorDeDatosMuestraLaCeldaTrasPegar) {
  f.FocoVentana().Enfocar(f.B);  // Ctrl+V in the table: the focus leaves it for the editor
  f.B.SetCol(2);
  f.B.SetRow(2);
  f.PegarRango(f.B, u"sen(pi/6)\t7\n");
  // The current cell has not moved, only its text has changed, so the paste itself must reload the
  // editor.
  EXPECT_EQ(f.Editor.Text(), u"sen(pi/6)");
  EXPECT_EQ(f.TablaDelEditor(), &f.B);
  // The editor now writes that cell.
  f.Editor.UsuarioEdita(u"2", 1);
  EXPECT_EQ(f.B.Cells(2, 2), u"2");
}

TEST_F(PegarTest, UnaComaTecleadaDaSuErrorConLaPistaDelPunto) {
  PonerA({{u"0,5"}});
  PonerB({{u"1"}});
  Aplicar(u"Suma(A+B)");
  ASSERT_EQ(Errores().size(), 1u);
  const Texto error = Errores()[0];
  // Only the first and last lines are fixed here. The hint is the last line and quotes the cell's
  // own text, 0,5, beside its corrected form.
  EXPECT_TRUE(error.starts_with(u"Error en dato A[1,1]\n")) << AUtf8(error);
  EXPECT_TRUE(error.ends_with(u"\nEl separador decimal es el punto: escriba 0.5 en lugar de 0,5"))
      << AUtf8(error);
  // Another bad cell gets no such hint.
  p.OlvidarRegistro();
  PonerA({{u"0.5+"}});
  Aplicar(u"Suma(A+B)");
  // The whole text is compared, so a hint added to this message would fail the test.
  EXPECT_THAT(Errores(), ElementsAre(u"Error en dato A[1,1]\ntexto mal formado"));
}

}  // namespace
}  // namespace tessaru
