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
  const Texto textos[] = {
      u"",
      u"Suma",
      u"Suma(",
      u"Producto(",
      u"producto(aa",
      u"Suma(A+B) ",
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
  const std::pair<CasoRuta, Texto> casos[] = {
      {{u"Suma(A+B)", true}, u"Las Matrices deben ser del mismo orden"},
      {{u"Resta(B-A)", true}, u"Las Matrices deben ser del mismo orden"},
      {{u"Escalar(A.A)", true}, u"El producto escalar no esta definido"},
      {{u"Producto(AA)", true}, u"El producto no est\u00E1 definido"},
      {{u"Vectorial(AxB)", true}, u"El producto vectorial no esta definido"},
      {{u"Determinante(A)", true}, u"La matriz debe ser cuadrada"},
      {{u"Inversa(A)", false}, u"La matriz debe ser cuadrada"},
      {{u"Potencia(B^k)", false}, u"La matriz debe ser cuadrada"},
      {{u"Identidad(A)", false}, u"La matriz debe ser cuadrada"},
  };
  for (const auto& [caso, mensaje] : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    PonerA({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}});
    PonerB({{u"1", u"2"}, {u"3", u"4"}, {u"5", u"6"}});
    p.OlvidarRegistro();
    f.C.SetCells(1, 1, u"7");
    Aplicar(caso.texto);
    EXPECT_THAT(Errores(), ElementsAre(mensaje));
    EXPECT_EQ(f.C.Cells(1, 1), caso.borraCAntes ? u" " : u"7");
  }
}

// A known command name with operands of no text of the list is not run: it
// says so and leaves C and the result as they were.
TEST_F(DespachoTest, UnNombreConocidoConOperandosDesconocidosPideElegirYDejaC) {
  const Texto textos[] = {
      u"Suma(A+C)",       u"Resta(A+B)",    u"Traspuesta(C)",
      u"Escalar(C.C)",    u"Producto(CC)",  u"MultiploEscalar(tC)",
      u"Inversa(C)",      u"Potencia(C^k)", u"Cero(D)",
      u"Borra(D)",        u"Identidad(C)",  u"Asignar(C=A)",
      u"Determinante(C)", u"Guarda(D)",     u"Vectorial(BxA)",
  };
  for (const Texto& texto : textos) {
    SCOPED_TRACE(AUtf8(texto));
    p.OlvidarRegistro();
    f.C.SetCells(1, 1, u"7");
    f.Resultado = {{9.0L}};
    Aplicar(texto);
    EXPECT_THAT(Errores(), ElementsAre(kElegir));
    EXPECT_EQ(f.C.Cells(1, 1), u"7");
    EXPECT_EQ(f.Resultado, TMatrices{{9.0L}});
  }
}

// A text that differs from an entry only in case is that entry.
TEST_F(DespachoTest, UnaEntradaEnOtrasMayusculasEsLaEntrada) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  Aplicar(u"TRASPUESTA(a)");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.ComboBox3.Text(), u"Traspuesta(A)");
  EXPECT_EQ(f.C.Cells(2, 1), u"3");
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
// What is typed into the box, key by key over the whole text selected (as a
// click and Ctrl+A leave it), decides what the box shows and what "&Aplicar"
// runs: the rule reads only the keys, so every typing speed gives the same.
// "\b" is Backspace; "\x01" Home and "\x05" End (the caret moved, as the
// widget reports it).
TEST_F(DespachoTest, LoTecleadoEnLaCajaDecideLoQueMuestraYLoQueCorre) {
  struct Caso {
    const char16_t* teclas;
    const char16_t* texto;      // the box afterwards
    const char16_t* seleccion;  // its selected part (the completion)
  };
  const Caso casos[] = {
      // Full names with their parenthesis, in any case.
      {u"producto(aa", u"Producto(AA)", u")"},
      {u"producto(aa)", u"Producto(AA)", u""},
      {u"suma(a+b)", u"Suma(A+B)", u""},
      {u"suma(a+b", u"Suma(A+B)", u")"},
      {u"SUMA(b+B)", u"Suma(B+B)", u""},
      {u"InVeRsA(b)", u"Inversa(B)", u""},
      {u"abre(un archivo)", u"Abre(Un Archivo)", u""},
      // Prefixes complete to the first entry that starts with them.
      {u"i", u"Identidad(A)", u"dentidad(A)"},
      {u"in", u"Inversa(A)", u"versa(A)"},
      {u"prod", u"Producto(AA)", u"ucto(AA)"},
      {u"producto(", u"Producto(AA)", u"AA)"},
      {u"producto(b", u"Producto(BA)", u"A)"},
      {u"det", u"Determinante(A)", u"erminante(A)"},
      // A text no entry starts with stays as typed: no jump elsewhere.
      {u"sx", u"Sx", u""},
      {u"ir", u"Ir", u""},
      {u"producto(x", u"Producto(x", u""},
      {u"(", u"(", u""},
      {u"suma(a+b))", u"Suma(A+B))", u""},
      // Backspace deletes one character: over a completion, the completion
      // and the last key typed.
      {u"prod\b", u"Pro", u""},
      {u"prod\b\b", u"Pr", u""},
      {u"inversa(a)\b", u"Inversa(A", u""},
      {u"inversa(a)\b\bb)", u"Inversa(B)", u""},
      {u"prod\x05\b", u"Producto(AA", u""},
      // Home, then a key: typed at the start, no completion.
      {u"resta(a-b)\x01x", u"xResta(A-B)", u""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.teclas));
    f.ComboBox3.SetText(u"Suma(A+B)");
    f.ComboBox3.SelectAll();
    for (const char16_t* k = caso.teclas; *k != 0; ++k) {
      const auto largo = static_cast<int32_t>(f.ComboBox3.Text().size());
      if (*k == u'\x01') {
        f.ComboBox3.UsuarioSelecciona(0, 0);
      } else if (*k == u'\x05') {
        f.ComboBox3.UsuarioSelecciona(largo, 0);
      } else {
        f.ComboBox3.UsuarioTecla(*k);
      }
    }
    EXPECT_EQ(f.ComboBox3.Text(), caso.texto);
    EXPECT_EQ(f.ComboBox3.SelText(), caso.seleccion);
  }
}

TEST_F(DespachoTest, IntroEnLaCajaAplicaLoQueMuestraComoUnPaso) {
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  f.ComboBox3.SetText(u"");
  for (char16_t k : Texto(u"producto(aa")) f.ComboBox3.UsuarioTecla(k);
  EXPECT_EQ(f.ComboBox3.UsuarioTecla(u'\r'), 0);  // taken: no newline, no beep
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.C.Cells(1, 1), u"7");
  EXPECT_EQ(f.C.Cells(2, 2), u"22");
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"Producto(AA)");
  // A text typed by halves says so and keeps C (typing it has blanked no C
  // here: the text is set as a menu would set it).
  f.ComboBox3.SetText(u"Producto(");
  f.ComboBox3.UsuarioTecla(u'\r');
  EXPECT_THAT(Errores(), ElementsAre(kElegir));
  EXPECT_EQ(f.C.Cells(2, 2), u"22");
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
