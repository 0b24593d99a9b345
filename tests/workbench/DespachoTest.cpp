// The operation box and the routing of "&Aplicar".

#include "Banco.h"
#include "workbench/Catalogo.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using DespachoTest = Banco;

// Checks which command the text of the operation box leads to and when C is blanked on the way.
// "&Aplicar" routes the text, while choosing or typing in the box can blank C before anything
// runs. Menu commands write their own text into the box, and that text must lead back to the same
// command. Commands are recognized by the message of their refusal or by their results, and a "7"
// placed in C shows whether it was blanked. The loops share one window, so they set the mark again
// for each case, along with whatever record or tables they depend on.
const Texto kElegir = u"Debe elegir una operaci\u00F3n de la lista";

TEST_F(DespachoTest, LosTextosSinOrdenConocidaPidenElegirUnaOperacion) {
  // Near misses of valid texts: the case differs, the operands or the name are missing, or the
  // name has an extra letter. The match must therefore be exact and not by prefix.
  const Texto textos[] = {
      u"",
      u"suma(A+B)",
      u"Suma",
      u"(A+B)",
      u"Potencias(A^k)",
      // The menu items' captions are not the texts their commands write
      // into the box, and only those are routed.
      u"Polinomio Caracteristico de A",
      u"Raices del Polinomio B",
      u"L\u00EDnea M\u00EDnimos Cuadrados de A",
      u"m\u00EDnimos cuadrados de B",
      u"Ajuste Polinomial de C",
  };
  for (const Texto& texto : textos) {
    SCOPED_TRACE(AUtf8(texto));
    p.OlvidarRegistro();
    // An unknown text must be refused before C is blanked, or a typing mistake would cost the user
    // the last result.
    f.C.SetCells(1, 1, u"7");
    Aplicar(texto);
    EXPECT_THAT(Errores(), ElementsAre(kElegir));
    EXPECT_EQ(f.C.Cells(1, 1), u"7");
  }
}

struct CasoRuta {
  Texto texto;
  bool borraCAntes;  // the dispatcher blanks C before the command
};

// Each command is given tables it refuses (A 2 x 3, B 3 x 2), so the box it
// shows proves which command ran, and C shows whether the dispatcher
// blanked it first.
TEST_F(DespachoTest, CadaNombreLlegaASuOrdenYBorraCSoloSiCorresponde) {
  // With these sizes the sums fail because 2 x 3 and 3 x 2 differ, and AA fails because 3 columns
  // do not meet 2 rows. The entries with false check their operands while C is still intact.
  const std::pair<CasoRuta, Texto> casos[] = {
      {{u"Suma(A+B)", true}, u"Las Matrices deben ser del mismo orden"},
      {{u"Resta(B-A)", true}, u"Las Matrices deben ser del mismo orden"},
      {{u"Escalar(A.A)", true}, u"El producto escalar no esta definido"},
      {{u"Producto(AA)", true}, u"El producto no est\u00E1 definido"},
      {{u"Vectorial(AxB)", true}, u"El producto vectorial no esta definido"},
      {{u"Determinante(A)", true}, u"La matriz debe ser cuadrada"},
      {{u"Determinante(C)", true}, u"Debe seleccionar una matriz"},
      {{u"Inversa(A)", false}, u"La matriz debe ser cuadrada"},
      {{u"Potencia(B^k)", false}, u"La matriz debe ser cuadrada"},
      {{u"Identidad(A)", false}, u"La matriz debe ser cuadrada"},
      {{u"Guarda(D)", false}, u"Debe elegir la matriz a guardar"},
  };
  for (const auto& [caso, mensaje] : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    // Filled again for each case, so that no case depends on what an earlier command did to the
    // tables.
    PonerA({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}});
    PonerB({{u"1", u"2"}, {u"3", u"4"}, {u"5", u"6"}});
    p.OlvidarRegistro();
    f.C.SetCells(1, 1, u"7");
    Aplicar(caso.texto);
    EXPECT_THAT(Errores(), ElementsAre(mensaje));
    EXPECT_EQ(f.C.Cells(1, 1), caso.borraCAntes ? u" " : u"7");
  }
}

TEST_F(DespachoTest, UnNombreConocidoConOperandosDesconocidosLlegaALaOrden) {
  struct Caso {
    Texto texto;
    bool soloEpilogo;  // the command runs its epilogue on the blank C
  };
  // The name before the parenthesis is enough to reach the command; operands it does not know
  // produce no message. The first six still rewrite the headings of C and reread it, while the
  // others leave both C and Resultado alone.
  const Caso casos[] = {
      {u"Suma(A+C)", true},    {u"Resta(A+B)", true},     {u"Traspuesta(C)", true},
      {u"Escalar(C.C)", true}, {u"Producto(CC)", true},   {u"MultiploEscalar(tC)", true},
      {u"Inversa(C)", false},  {u"Potencia(C^k)", false}, {u"Cero(D)", false},
      {u"Borra(D)", false},    {u"Identidad(C)", false},  {u"Asignar(C=A)", false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    p.OlvidarRegistro();
    f.C.SetCells(1, 1, u"7");
    // Marks Resultado as the "7" marks C, so that both can be checked for being left alone.
    f.Resultado = {{9.0L}};
    Aplicar(caso.texto);
    EXPECT_THAT(p.Cajas(), IsEmpty());
    if (caso.soloEpilogo) {
      EXPECT_EQ(f.C.Cells(1, 1), u" ");
      EXPECT_EQ(f.C.Cells(1, 0), u" C1");
      // Blank cells are read back as zeros, so a C of 4 rows and 3 columns gives this matrix.
      EXPECT_EQ(f.Resultado, TMatrices(4, std::vector<Extended>(3, 0.0L)));
    } else {
      EXPECT_EQ(f.C.Cells(1, 1), u"7");
      EXPECT_EQ(f.Resultado, TMatrices{{9.0L}});
    }
  }
}

TEST_F(DespachoTest, AsignarSueltaElEditorDeDatosAntesDeCopiar) {
  PonerA({{u"1", u"2"}});
  f.A.UsuarioSelecciona(2, 1);
  // Confirms that the editor was attached to A; otherwise the check for 0 below would pass without
  // the command doing anything.
  ASSERT_EQ(f.Seleccion, 1);
  Aplicar(u"Asignar(A=C)");
  EXPECT_EQ(f.Seleccion, 0);
  // If the editor were still attached, this typing would overwrite the value just copied into A.
  f.Editor.UsuarioEdita(u"99", 2);
  EXPECT_NE(f.A.Cells(2, 1), u"99");
}

TEST_F(DespachoTest, ElegirUnaOperacionBorraCSalvoLasQueNoEscribenC) {
  // Saving C or assigning it to A needs its contents, so blanking it on selection would destroy
  // the operand before the command ran.
  const std::pair<Texto, bool> casos[] = {
      {u"Inversa(A)", true}, {u"Suma(B+B)", true},     {u"Identidad(B)", true},
      {u"Guarda(C)", false}, {u"Asignar(A=C)", false}, {u"Abre(Un Archivo)", false},
      {u"Borra(B)", false},  {u"Cero(C)", false},
  };
  for (const auto& [operacion, borra] : casos) {
    SCOPED_TRACE(AUtf8(operacion));
    f.C.SetCells(1, 1, u"7");
    const auto& items = f.ComboBox3.Items();
    const auto it = std::find(items.begin(), items.end(), operacion);
    // Fatal on failure, because the end iterator would give an index past the last operation.
    ASSERT_NE(it, items.end());
    // Goes through the user's action, since the blanking belongs to it: SetText with Inversa(A),
    // as in the routing test, leaves C as it was.
    f.ComboBox3.UsuarioElige(static_cast<int32_t>(it - items.begin()));
    EXPECT_EQ(f.ComboBox3.Text(), operacion);
    EXPECT_EQ(f.C.Cells(1, 1), borra ? u" " : u"7");
  }
}

TEST_F(DespachoTest, LosTextosDeMenuQueEscribenFueraDeCNoLoBorran) {
  const std::pair<std::u16string_view, bool> casos[] = {
      {kPolinomioA, false},     {kAjusteB, false}, {kGenerarB, false},
      {kSistemaAjusteA, false}, {kRaicesA, true},  {kMinimosA, true},
  };
  for (const auto& [texto, borra] : casos) {
    SCOPED_TRACE(AUtf8(texto));
    f.C.SetCells(1, 1, u"7");
    // Enters the whole text as a user edit with the caret at its end, so that the box reacts as it
    // does to typing.
    f.ComboBox3.UsuarioEdita(Texto(texto), static_cast<int32_t>(texto.size()));
    EXPECT_EQ(f.C.Cells(1, 1), borra ? u" " : u"7");
  }
}

// The key becomes a capital and replaces the whole text; the box then
// completes it to the first operation that starts with what was typed.
TEST_F(DespachoTest, UnaTeclaEnLaCajaSeVuelveMayusculaYCompletaLaOperacion) {
  // Puts the caret inside the text, to show that the first key does not get inserted there.
  f.ComboBox3.SetCaret(3);
  EXPECT_EQ(f.ComboBox3.UsuarioTecla(u'i'), u'I');
  EXPECT_EQ(f.ComboBox3.Text(), u"Identidad(A)");
  // The completed part stays selected, so the next key replaces it and continues from the letter
  // typed.
  EXPECT_EQ(f.ComboBox3.SelText(), u"dentidad(A)");
  EXPECT_TRUE(f.FocoVentana().Tiene(f.ComboBox3));
  // The two keys together make IN, which completes to Inversa(A), so the comparison with the list
  // ignores case.
  EXPECT_EQ(f.ComboBox3.UsuarioTecla(u'n'), u'N');
  EXPECT_EQ(f.ComboBox3.Text(), u"Inversa(A)");
  // No operation starts with the key: it stands alone, as typed.
  EXPECT_EQ(f.ComboBox3.UsuarioTecla(u'('), u'(');
  EXPECT_EQ(f.ComboBox3.Text(), u"(");
  // What completion chose runs on "&Aplicar".
  f.ComboBox3.UsuarioTecla(u'c');
  // The previous text "(" does not stay in front: C and E alone lead to Cero(A).
  f.ComboBox3.UsuarioTecla(u'e');
  EXPECT_EQ(f.ComboBox3.Text(), u"Cero(A)");
  f.A.SetCells(1, 1, u"5");
  f.btnAplicarClick();
  EXPECT_EQ(f.A.Cells(1, 1), u"0");
}

TEST_F(DespachoTest, ElegirDeLaListaSeleccionaTodoElTexto) {
  f.ComboBox3.UsuarioElige(0);
  EXPECT_EQ(f.ComboBox3.Text(), u"Abre(Un Archivo)");
  EXPECT_EQ(f.ComboBox3.SelStart(), 0);
  // The text has 16 characters, so the selection covers it whole and the next key would replace
  // it.
  EXPECT_EQ(f.ComboBox3.SelLength(), 16);
  EXPECT_TRUE(f.FocoVentana().Tiene(f.ComboBox3));
}

// Every menu command of the polynomials and the fits writes its own text
// into the box, and "&Aplicar" with that text runs it again.
class RepetirMenu : public BancoConSistemas {
 protected:
  struct Caso {
    std::u16string_view texto;
    // A pointer to the command's handler, so that one loop can run the twelve entries on the same
    // window.
    void (TMatricialForm::*orden)();
    Filas tabla;  // given to A for the A variants, to B for the B ones
  };

  // One table for each kind of command: a square matrix for the characteristic polynomial and its
  // system, a column for the roots and three points for the fits.
  static const Filas kCuadrada;
  static const Filas kColumna;
  static const Filas kPuntos;
};

const Filas RepetirMenu::kCuadrada = {{u"1", u"2"}, {u"3", u"4"}};
const Filas RepetirMenu::kColumna = {{u"1"}, {u"2"}, {u"5"}};
const Filas RepetirMenu::kPuntos = {{u"0", u"1"}, {u"1", u"3"}, {u"2", u"7"}};

TEST_F(RepetirMenu, AplicarRepiteLaUltimaOrdenDelMenu) {
  const Caso casos[] = {
      {kPolinomioA, &TMatricialForm::PolinomioCaracteristicodeA1Click, kCuadrada},
      {kPolinomioB, &TMatricialForm::PolinomioCaracteristicodeB1Click, kCuadrada},
      {kRaicesA, &TMatricialForm::RaicesdePolinomioA1Click, kColumna},
      {kRaicesB, &TMatricialForm::RaicesdePolinomioB1Click, kColumna},
      {kAjusteA, &TMatricialForm::AjustePolinomialdeA1Click, kPuntos},
      {kAjusteB, &TMatricialForm::AjustePolinomialdeB1Click, kPuntos},
      {kGenerarA, &TMatricialForm::GenerardetA1Click, kCuadrada},
      {kGenerarB, &TMatricialForm::GenerarelsistemadetBI01Click, kCuadrada},
      {kSistemaAjusteA, &TMatricialForm::SistemaAjustePolinomialdeA1Click, kPuntos},
      {kSistemaAjusteB, &TMatricialForm::SistemaAjustePolinomialdeB1Click, kPuntos},
      {kMinimosA, &TMatricialForm::LneaMnimosCuadradosdeA1Click, kPuntos},
      {kMinimosB, &TMatricialForm::LneaMnimosCuadradosdeB1Click, kPuntos},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    // Decides which table the command reads from the text itself: A when it ends in A or contains
    // "- A", and B otherwise.
    const bool deA = caso.texto.back() == u'A' || caso.texto.find(u"- A") != Texto::npos;
    // The other table gets a malformed datum, so a command that read the wrong one would show an
    // error box.
    PonerA(deA ? caso.tabla : Filas{{u"9+"}});
    PonerB(deA ? Filas{{u"9+"}} : caso.tabla);
    // Puts another operation in the box, so the text found afterwards must have been written by
    // the command.
    f.ComboBox3.SetText(u"Suma(A+B)");
    s.Cerrar();
    p.OlvidarRegistro();
    (f.*caso.orden)();
    // Fatal on failure, because the copies taken next serve as the expected results of the second
    // run.
    ASSERT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(f.ComboBox3.Text(), caso.texto);
    const Filas c = Datos(f.C);
    const Filas sistema = Datos(s.StringGrid1);
    const TMatrices resultado = f.Resultado;

    // Undo what it wrote, then press "&Aplicar".
    const bool generador = caso.texto.starts_with(u"Generar") || caso.texto.starts_with(u"Sistema");
    if (generador) {
      for (int32_t r = 1; r < s.StringGrid1.RowCount(); ++r) {
        for (int32_t col = 1; col < s.StringGrid1.ColCount(); ++col) {
          // A text the systems do not contain, so equality afterwards requires that each data cell
          // be written again. Both loops start at 1 to spare the headings.
          s.StringGrid1.SetCells(col, r, u"z");
        }
      }
      s.Cerrar();
    } else {
      f.LimpiarTabla(f.C);
      f.Resultado.clear();
    }
    // Pressed directly and not through Aplicar, which would set the text and hide whether the
    // command had left it there.
    f.btnAplicarClick();
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(f.ComboBox3.Text(), caso.texto);
    EXPECT_EQ(Datos(f.C), c);
    // Both tables are compared in every case, so writing to the wrong one is noticed as well.
    EXPECT_EQ(Datos(s.StringGrid1), sistema);
    EXPECT_EQ(f.Resultado, resultado);
    // The window was closed before both runs, so it is open here just when the repeated command is
    // one that fills it.
    EXPECT_EQ(s.Visible(), generador);
    s.Cerrar();
  }
}

}  // namespace
}  // namespace tessaru
