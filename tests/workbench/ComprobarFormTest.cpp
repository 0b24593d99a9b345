// «Comprobar mi respuesta»: the window model over the main window, without
// a display.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "Banco.h"
#include "workbench/ComprobarForm.h"

namespace tessaru {
namespace {

// Puts the answer window over the fixture's main window. r keeps working on f, so f has to outlive
// it; as a member of the base class it is built first and destroyed last.
class Comprobar : public Banco {
 protected:
  TComprobarForm r{f};

  // The user picks the matrix by its name in the list.
  void Elegir(const Texto& nombre) {
    const auto& items = r.Matriz.Items();
    const auto i = std::find(items.begin(), items.end(), nombre) - items.begin();
    // A name not in the list gives an index equal to the size and fails here. The assertion leaves
    // only this helper, not the test that called it.
    ASSERT_LT(static_cast<size_t>(i), items.size());
    r.Matriz.UsuarioElige(static_cast<int32_t>(i));
  }

  // The window opened on an operation of table a.
  void AbrirCon(const Filas& a, const Texto& operacion) {
    // Table and operation come first, because Abrir works out the operation at once and sizes the
    // answer table from its result.
    PonerA(a);
    f.ComboBox3.SetText(operacion);
    r.Abrir();
  }

  // Types cell by cell through the user's edit path, so the history records it. It never resizes:
  // the table must already be large enough for filas.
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
  // Kept to show at the end that neither checking nor showing the solution writes the inverse into
  // C of the main window.
  const Filas antes = Datos(f.C);
  r.Abrir();
  ASSERT_TRUE(r.Visible());
  // One more than the 2 x 2 result, for the heading row and column.
  EXPECT_EQ(r.Respuesta.RowCount(), 3);
  EXPECT_EQ(r.Respuesta.ColCount(), 3);
  // Nothing of the main window shows the answer.
  EXPECT_EQ(Datos(f.C), antes);
  // The inverse of (2 1; 1 1) is (1 -1; -1 2), so only the 3 in the last cell is wrong.
  Escribir({{u"1", u"-1"}, {u"-1", u"3"}});
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Incorrecto: 1 celda errónea");
  // Checking tells how many cells are wrong but not which; the mark and the expected value wait
  // for the solution button.
  EXPECT_FALSE(r.Marcada(2, 2));
  r.btnSolucionClick();
  EXPECT_TRUE(r.Marcada(2, 2));
  EXPECT_FALSE(r.Marcada(1, 1));
  EXPECT_EQ(r.TextoMarca(2, 2), u"esperado 2");
  // Answers are evaluated, not compared as text, so 4/2 counts as 2. The new check also removes
  // the former mark.
  Escribir({{u"1", u"-1"}, {u"-1", u"4/2"}});
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Correcto");
  EXPECT_FALSE(r.Marcada(2, 2));
  EXPECT_EQ(Datos(f.C), antes);
  EXPECT_TRUE(p.Errores().empty());
}

// The window opens with the focus in «Mi respuesta», and the lines that
// name the operation and the verdict take no typing.
TEST_F(Comprobar, AbreConElFocoEnLaRespuestaYLasLineasDeTextoNoSeEscriben) {
  AbrirCon({{u"2", u"1"}, {u"1", u"1"}}, u"Inversa(A)");
  ASSERT_TRUE(r.Visible());
  EXPECT_TRUE(r.FocoVentana().Tiene(r.Respuesta));
  for (Edicion* linea : {&r.Operacion, &r.Veredicto}) {
    const Texto antes = linea->Text();
    EXPECT_TRUE(linea->ReadOnly());
    // With everything selected a paste would replace the whole line, so an unchanged text shows
    // that it was really refused.
    linea->SelectAll();
    EXPECT_FALSE(linea->Pegar(u"1"));
    EXPECT_EQ(linea->Text(), antes);
  }
  EXPECT_EQ(r.Operacion.Text(), u"Operación: Inversa(A)");
  EXPECT_TRUE(p.Errores().empty());
}

// A range pasted into «Mi respuesta» grows it to fit (so that a larger
// answer is judged at its own size), and one beyond 11 x 11 pastes nothing:
// no cell of what the student copied is dropped without a word.
TEST_F(Comprobar, PegarUnRangoAgrandaLaRespuestaOLoRehusaEntero) {
  // Builds clipboard text, with tabs between columns and a line end after each row: ones on the
  // diagonal and zeros elsewhere, so a shifted paste shows in the corner cells.
  const auto rango = [](int32_t filas, int32_t columnas) {
    Texto t;
    for (int32_t i = 0; i < filas; ++i) {
      for (int32_t j = 0; j < columnas; ++j) {
        t += (j > 0 ? u"\t" : u"") + DesdeAscii(std::to_string(i == j ? 1 : 0));
      }
      t += u"\n";
    }
    return t;
  };
  // Start positions count from 1, and the sizes expected afterwards leave out the heading row and
  // column.
  struct Caso {
    int32_t desdeFila, desdeColumna, filas, columnas;
    bool pega;
    int32_t filasDespues, columnasDespues;
  };
  // The size needed is start + length - 1 in each direction. 9 x 9 from [2,3] needs 10 x 11 and
  // fits; 10 rows from row 3 need 12 and are refused. A 2 x 2 range leaves the table at 3 x 3,
  // since pasting grows but never shrinks it.
  for (const Caso& k :
       {Caso{1, 1, 3, 3, true, 3, 3}, Caso{1, 1, 2, 2, true, 3, 3}, Caso{1, 1, 4, 5, true, 4, 5},
        Caso{2, 3, 9, 9, true, 10, 11}, Caso{1, 1, 20, 20, false, 3, 3},
        Caso{3, 1, 10, 1, false, 3, 3}, Caso{1, 1, 11, 11, true, 11, 11}}) {
    SCOPED_TRACE(std::to_string(k.filas) + "x" + std::to_string(k.columnas) + " desde [" +
                 std::to_string(k.desdeFila) + "," + std::to_string(k.desdeColumna) + "]");
    // Opening again brings the answer back to 3 x 3, whatever size the previous case left.
    AbrirCon({{u"2", u"1", u"0"}, {u"1", u"1", u"0"}, {u"0", u"0", u"1"}}, u"Inversa(A)");
    Escribir({{u"7", u"7", u"7"}, {u"7", u"7", u"7"}, {u"7", u"7", u"7"}});
    const auto antes = r.Respuesta.TodosLosTextos();
    // Messages pile up over the loop, so each case compares with the count before its own paste.
    const size_t errores = p.Errores().size();
    // The selected cell is where the upper left corner of the range lands.
    r.Respuesta.SetCol(k.desdeColumna);
    r.Respuesta.SetRow(k.desdeFila);
    r.PegarRango(rango(k.filas, k.columnas));
    EXPECT_EQ(p.Errores().size(), errores + (k.pega ? 0 : 1));
    EXPECT_EQ(r.Respuesta.RowCount() - 1, k.filasDespues);
    EXPECT_EQ(r.Respuesta.ColCount() - 1, k.columnasDespues);
    EXPECT_EQ(r.RFilas.Text(), DesdeAscii(std::to_string(k.filasDespues)));
    if (!k.pega) {
      EXPECT_EQ(r.Respuesta.TodosLosTextos(), antes);
      EXPECT_NE(p.Errores().back().find(u"No se peg\u00F3 nada"), Texto::npos);
      continue;
    }
    EXPECT_EQ(r.Respuesta.Cells(k.desdeColumna, k.desdeFila), u"1");
    // The last cell lies on the diagonal only in a square range; in the 4 x 5 one it is a 0.
    EXPECT_EQ(r.Respuesta.Cells(k.desdeColumna + k.columnas - 1, k.desdeFila + k.filas - 1),
              k.filas == k.columnas ? u"1" : u"0");
  }
  // A 4 x 4 identity pasted over the 3 x 3 answer is judged at its size.
  r.Respuesta.SetCol(1);
  r.Respuesta.SetRow(1);
  // The last case left the table at 11 x 11. One exit event applies both size edits, so RFilasExit
  // is enough for the columns too.
  r.RFilas.SetText(u"3");
  r.RColumnas.SetText(u"3");
  r.RFilasExit();
  r.PegarRango(rango(4, 4));
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Tu respuesta es 4 × 4; el resultado es 3 × 3");
}

TEST_F(Comprobar, UnaRespuestaDeOtroTamanoLoDice) {
  AbrirCon({{u"2", u"1"}, {u"1", u"1"}}, u"Inversa(A)");
  EXPECT_EQ(r.RFilas.Text(), u"2");
  r.RFilas.SetText(u"3");
  r.RFilasExit();
  EXPECT_EQ(r.Respuesta.RowCount(), 4);
  // Fills the third row as well, so that no blank cell is left and the verdict concerns the size
  // alone.
  Escribir({{u"1", u"-1"}, {u"-1", u"2"}, {u"0", u"0"}});
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Tu respuesta es 3 × 2; el resultado es 2 × 2");
  // A size that is no whole number from 1 to 11 is refused and the table stays.
  for (const Texto& malo : {Texto(u"x"), Texto(u"0"), Texto(u"12")}) {
    // Only the columns edit is wrong. The refusal must put back its last good text, 2, and keep
    // what was typed in the table, as the final check of row 3 shows.
    r.RColumnas.SetText(malo);
    r.RFilasExit();
    EXPECT_EQ(r.Respuesta.ColCount(), 3);
    EXPECT_EQ(r.RColumnas.Text(), u"2");
  }
  EXPECT_EQ(p.Errores().size(), 3U);
  EXPECT_EQ(r.Respuesta.Cells(1, 3), u"0");
}

TEST_F(Comprobar, UnaCeldaQueNoSeEvaluaEsUnMensajeYNadaSePierde) {
  AbrirCon({{u"2", u"1"}, {u"1", u"1"}}, u"Traspuesta(A)");
  // A typed decimal comma is not turned into a point, unlike a pasted one, so 2,5 cannot be
  // evaluated. The message names the cell by row and column, and no verdict is given.
  Escribir({{u"2", u"1"}, {u"1", u"2,5"}});
  r.btnComprobarClick();
  ASSERT_EQ(p.Errores().size(), 1U);
  EXPECT_NE(p.Errores()[0].find(u"Mi respuesta[2,2]"), Texto::npos);
  EXPECT_EQ(r.Respuesta.Cells(2, 2), u"2,5");
  EXPECT_EQ(r.Veredicto.Text(), u"");
}

TEST_F(Comprobar, UnaOperacionSinResultadoEsElMensajeDeLaVentana) {
  // The determinant is 1*4 - 2*2 = 0, so there is no inverse to compare with and the window stays
  // closed.
  AbrirCon({{u"1", u"2"}, {u"2", u"4"}}, u"Inversa(A)");
  EXPECT_FALSE(r.Visible());
  ASSERT_EQ(p.Errores().size(), 1U);
  EXPECT_EQ(p.Errores()[0], u"La matriz no es invertible");
}

TEST_F(Comprobar, UnaOperacionQueNoDaResultadoNoAbreLaVentanaNiTocaLasTablas) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  // These operations clear, save or fill a table instead of computing a result. They must be
  // refused before they run, which is why A is compared afterwards.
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
  AbrirCon({{u"1", u"2"}, {u"3", u"4"}}, u"LU(A)");
  ASSERT_EQ(r.Matriz.Count(), 3);
  Elegir(u"P");
  // No rows are swapped, so P is the identity. L times U gives back A: 3*1 = 3 and 3*2 - 2 = 4.
  Escribir({{u"1", u"0"}, {u"0", u"1"}});
  Elegir(u"L");
  Escribir({{u"1", u"0"}, {u"3", u"1"}});
  Elegir(u"U");
  Escribir({{u"1", u"2"}, {u"0", u"-2"}});
  // One check judges all three matrices, not just the one on view.
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Correcto");
  Elegir(u"L");
  // Each matrix keeps its own answer while another is chosen; the cell is column 1, row 2.
  EXPECT_EQ(r.Respuesta.Cells(1, 2), u"3");
  r.Respuesta.UsuarioEdita(1, 2, u"2");
  r.btnComprobarClick();
  r.btnSolucionClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Incorrecto: 1 celda errónea");
  EXPECT_TRUE(r.Marcada(1, 2));
  Elegir(u"U");
  // Marks belong to a matrix, so the same position in U stays unmarked.
  EXPECT_FALSE(r.Marcada(1, 2));
}

TEST_F(Comprobar, UnRangoPegadoMayorAgrandaMiRespuestaEnUnSoloPaso) {
  AbrirCon({{u"2", u"1"}, {u"1", u"1"}}, u"Inversa(A)");
  Escribir({{u"7", u"8"}, {u"9", u"10"}});
  const auto antes = r.Respuesta.TodosLosTextos();
  // From cell [2,1]: a 2 x 3 range needs a 3 x 3 table; decimal commas turn to points.
  r.Respuesta.SetCol(1);
  r.Respuesta.SetRow(2);
  r.PegarRango(u"1\t2\t3\n4\t5,5\t6\n");
  EXPECT_EQ(r.Respuesta.RowCount(), 4);
  EXPECT_EQ(r.Respuesta.ColCount(), 4);
  EXPECT_EQ(r.RFilas.Text(), u"3");
  EXPECT_EQ(r.RColumnas.Text(), u"3");
  EXPECT_EQ(r.Respuesta.Cells(1, 1), u"7");
  // The range starts in row 2, so it replaces the 9 while the 7 above it stays.
  EXPECT_EQ(r.Respuesta.Cells(1, 2), u"1");
  EXPECT_EQ(r.Respuesta.Cells(2, 3), u"5.5");
  EXPECT_EQ(r.Respuesta.Cells(3, 3), u"6");
  EXPECT_EQ(r.Historia().NombreDeshacer(), u"pegar 2x3 en Mi respuesta");
  // Growing leaves the cells outside the range empty; this one is filled next, so that all nine
  // hold a value before the check.
  EXPECT_EQ(r.Respuesta.Cells(3, 1), u"");
  r.Respuesta.UsuarioEdita(3, 1, u"0");
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Tu respuesta es 3 × 3; el resultado es 2 × 2");
  // One undo takes back the typing, one more the paste: its texts and the
  // size together.
  EXPECT_EQ(r.Historia().NombreDeshacer(), u"escribir en Mi respuesta");
  // Checking adds no step to the history, so the first undo still meets the typed 0.
  r.Historia().Deshacer();
  EXPECT_EQ(r.Respuesta.Cells(3, 1), u"");
  r.Historia().Deshacer();
  EXPECT_EQ(r.Respuesta.RowCount(), 3);
  EXPECT_EQ(r.Respuesta.ColCount(), 3);
  // The size edits must follow the table back; otherwise the next exit event would apply the stale
  // 3 x 3.
  EXPECT_EQ(r.RFilas.Text(), u"2");
  EXPECT_EQ(r.Respuesta.TodosLosTextos(), antes);
  // Redoes only the paste: the size grows again together with the texts, and the typed 0 remains
  // undone.
  r.Historia().Rehacer();
  EXPECT_EQ(r.Respuesta.Cells(3, 3), u"6");
  EXPECT_EQ(r.RColumnas.Text(), u"3");
  EXPECT_TRUE(p.Errores().empty());
}

TEST_F(Comprobar, UnRangoQueNoCabeEn11x11NoPegaNadaYLoDice) {
  AbrirCon({{u"2", u"1"}, {u"1", u"1"}}, u"Inversa(A)");
  Escribir({{u"1", u"-1"}, {u"-1", u"2"}});
  const auto antes = r.Respuesta.TodosLosTextos();
  r.Respuesta.SetCol(2);
  r.Respuesta.SetRow(1);
  Texto fila;
  // The row ends in a tab, which adds no twelfth column: the message speaks of 1 x 11. Starting in
  // column 2 it needs 2 + 11 - 1 = 12 columns.
  for (int i = 0; i < 11; ++i) fila += u"1\t";
  r.PegarRango(fila + u"\n");
  ASSERT_EQ(p.Errores().size(), 1U);
  EXPECT_NE(p.Errores()[0].find(u"1 x 11"), Texto::npos);
  EXPECT_NE(p.Errores()[0].find(u"1 x 12"), Texto::npos);
  EXPECT_NE(p.Errores()[0].find(u"11 x 11"), Texto::npos);
  EXPECT_EQ(r.Respuesta.TodosLosTextos(), antes);
  EXPECT_EQ(r.Respuesta.ColCount(), 3);
  // A refused paste must leave no step to undo. The name is looked at only when there is one, and
  // the earlier typing may well be there.
  EXPECT_FALSE(r.Historia().PuedeDeshacer() && r.Historia().NombreDeshacer().starts_with(u"pegar"));
}

TEST_F(Comprobar, LaSVDSeRespondeConOtrosSignosARedondeo) {
  AbrirCon({{u"3", u"2", u"2"}, {u"2", u"3", u"-2"}}, u"SVD(A)");
  ASSERT_EQ(r.Matriz.Count(), 3);
  Elegir(u"U");
  // The columns of U and V may change sign in pairs and still give A, so they cannot be compared
  // cell by cell with the program's own. The singular values are 5 and 3, and 0.7071 is 1/√2 to 4
  // decimals.
  Escribir({{u"0.7071", u"0.7071"}, {u"0.7071", u"-0.7071"}});
  Elegir(u"S");
  Escribir({{u"5", u"0", u"0"}, {u"0", u"3", u"0"}});
  Elegir(u"V");
  Escribir({{u"0.7071", u"0.2357", u"0.6667"},
            {u"0.7071", u"-0.2357", u"-0.6667"},
            {u"0", u"0.9428", u"-0.3333"}});
  r.btnComprobarClick();
  EXPECT_EQ(r.Veredicto.Text(), u"Correcto, redondeado a 4 decimales: otros U y V válidos");
  Elegir(u"S");
  // The singular values are not free like the signs, so a 2 in place of 3 is a plain wrong cell.
  r.Respuesta.UsuarioEdita(2, 2, u"2");
  r.btnComprobarClick();
  r.btnSolucionClick();
  EXPECT_TRUE(r.Veredicto.Text().starts_with(u"Incorrecto: 1 celda errónea"));
  EXPECT_TRUE(r.Marcada(2, 2));
  EXPECT_TRUE(p.Errores().empty());
}

// The comparison on the window itself, over a table of operations on 6 x 6
// integer matrices: the program's own result is right, the same values
// written otherwise are right, and one cell changed is named.
class ComprobarOperaciones : public Banco {
 protected:
  // Runs the comparison without the answer window. The predicate tells whether an error has been
  // recorded; the record is not cleared between calls, so one error would affect every later
  // operation.
  std::optional<ComprobacionRespuesta> Comprobar(const Texto& op,
                                                 const std::vector<MatrizRespuesta>& r) {
    return ComprobarEnFormulario(f, op, r, [this] { return !p.Errores().empty(); });
  }

  // Small integers from -5 to 5 in an n x n table, drawn from the caller's generator, so two calls
  // in a row give different tables.
  static Filas Aleatoria(std::mt19937& gen, int32_t n) {
    std::uniform_int_distribution<int> d(-5, 5);
    Filas t(static_cast<size_t>(n));
    for (auto& fila : t) {
      for (int32_t j = 0; j < n; ++j) fila.push_back(DesdeAscii(std::to_string(d(gen))));
    }
    return t;
  }

  // The expected matrix as answer texts: each value as its exact text, or
  // as twice its numerator over twice its denominator.
  static MatrizRespuesta Escrita(const MatrizEsperada& e, bool otraForma) {
    // The text goes in parentheses before doubling, so a sign or a fraction stays whole: -3/2
    // becomes (2*(-3/2))/2, another text of the same value.
    std::vector<std::vector<Texto>> t;
    for (const auto& fila : e) {
      auto& f = t.emplace_back();
      for (const ValorEsperado& v : fila)
        f.push_back(otraForma ? u"(2*(" + v.texto + u"))/2" : v.texto);
    }
    return LeerRespuesta(t).matriz;
  }
};

TEST_F(ComprobarOperaciones, CadaOperacionUnicaEn6x6BienEscritaDeOtraFormaYConUnaCeldaMal) {
  // The fixed seed makes runs repeatable. A must come out invertible, since Inversa(A) has to give
  // a solution; keep that in mind when changing the seed, the size or the order of the draws.
  std::mt19937 gen(6);
  PonerA(Aleatoria(gen, 6));
  PonerB(Aleatoria(gen, 6));
  f.Exponente.SetValue(3);
  for (const Texto& op :
       {Texto(u"Suma(A+B)"), Texto(u"Resta(A-B)"), Texto(u"Producto(AB)"), Texto(u"Potencia(A^k)"),
        Texto(u"Traspuesta(A)"), Texto(u"Inversa(A)"), Texto(u"Determinante(A)"),
        Texto(u"Traza(A)"), Texto(u"Rango(B)"), Texto(u"Adjuntos(A)"), Texto(u"LU(B)")}) {
    SCOPED_TRACE(AUtf8(op));
    // With no answer the call still returns the solution, which then serves to write the right and
    // wrong answers.
    const auto vacia = Comprobar(op, {});
    ASSERT_TRUE(vacia.has_value());
    ASSERT_FALSE(vacia->solucion.empty());
    std::vector<MatrizRespuesta> bien, otra;
    for (const MatrizEsperada& e : vacia->solucion) {
      bien.push_back(Escrita(e, false));
      otra.push_back(Escrita(e, true));
    }
    const auto b = Comprobar(op, bien);
    ASSERT_TRUE(b && b->veredicto);
    EXPECT_TRUE(b->veredicto->correcto);
    const auto o = Comprobar(op, otra);
    ASSERT_TRUE(o && o->veredicto);
    EXPECT_TRUE(o->veredicto->correcto);
    // The last cell of the last matrix, one more.
    std::vector<MatrizRespuesta> mal = bien;
    // A reference into mal, so the assignment below changes that answer while bien stays right.
    ValorRespuesta& celda = mal.back().back().back();
    celda = LeerRespuesta({{u"1+(" + celda.texto + u")"}}).matriz[0][0];
    const auto m = Comprobar(op, mal);
    ASSERT_TRUE(m && m->veredicto);
    EXPECT_FALSE(m->veredicto->correcto);
    ASSERT_FALSE(m->veredicto->celdas.empty());
    const CeldaMal& nombrada = m->veredicto->celdas.back();
    // The named position counts from 0, hence the sizes minus one: in a 6 x 6 result, row 5 and
    // column 5; for a determinant, 0 and 0.
    EXPECT_EQ(nombrada.matriz, static_cast<int32_t>(mal.size()) - 1);
    EXPECT_EQ(nombrada.fila, static_cast<int32_t>(mal.back().size()) - 1);
    EXPECT_EQ(nombrada.columna, static_cast<int32_t>(mal.back().back().size()) - 1);
  }
  EXPECT_TRUE(p.Errores().empty());
}

}  // namespace
}  // namespace tessaru
