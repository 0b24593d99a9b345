/*
 * Drives the text controls through two doors, the setters a window's code calls and the Usuario
 * methods that stand for keyboard and mouse, and checks the text, caret and selection each leaves
 * behind. Callbacks append to a vector or bump a counter, so a test can check which notices came,
 * in what order and with what text. The numeric edit needs a Foco as well, because its range is
 * enforced on the text when the focus moves away. The two fixtures attach their callbacks in the
 * constructor, so setup calls made in a test are logged too unless the log is emptied first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Edicion.h"
#include "controls/EdicionNumerica.h"
#include "controls/Errores.h"
#include "controls/Foco.h"
#include "controls/ListaDesplegable.h"
#include "controls/PlataformaFalsa.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;

// --------------------------------------------------------------- Edicion

class EdicionConRegistro : public ::testing::Test {
 protected:
  EdicionConRegistro() {
    // The text is read at the moment of the call, so the log shows what a handler would see, not
    // the final text.
    edit.OnChange = [this] { eventos.push_back("change " + AUtf8(edit.Text())); };
    edit.OnClick = [this] { eventos.push_back("click"); };
    edit.OnDblClick = [this] { eventos.push_back("dblclick"); };
  }
  Edicion edit{u"Editor"};
  std::vector<std::string> eventos;
};

// The second, equal SetText must add nothing to the log. The caret lands at 2, the length of the
// text, with no selection.
TEST_F(EdicionConRegistro, SetTextAvisaSoloCuandoCambiaYDejaElCursorAlFinal) {
  edit.SetText(u"2*");
  edit.SetText(u"2*");
  EXPECT_THAT(eventos, ElementsAre("change 2*"));
  EXPECT_EQ(edit.Caret(), 2);
  EXPECT_EQ(edit.SelLength(), 0);
}

// A paste puts the new text in place of the selected units and leaves the caret just after it, at
// selStart plus the pasted length. For "1+2+3" with start 2 and length 1 the "2" goes, "1+" and
// "+3" stay around "pi", and the caret is 2 + 2 = 4.
TEST_F(EdicionConRegistro, PegarReemplazaLaSeleccionEnElCursor) {
  struct Caso {
    const char16_t* texto;
    int32_t selStart, selLength;
    const char16_t* pegado;
    const char16_t* resultado;
    int32_t caret;
  };
  const Caso casos[] = {
      {u"2*", 2, 0, u"sen(", u"2*sen(", 6},   // caret at the end
      {u"2*", 0, 0, u"sen(", u"sen(2*", 4},   // caret at the start
      {u"1+2+3", 2, 1, u"pi", u"1+pi+3", 4},  // a selection is replaced
      {u"abc", 0, 3, u"π", u"π", 1},          // the whole text selected
      {u"", 0, 0, u"Raiz(", u"Raiz(", 5},     // empty edit
      {u"x", 1, 0, u"a\r\nb", u"xa", 2},      // only the first line of a paste
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.texto) + " <- " + AUtf8(caso.pegado));
    edit.SetText(caso.texto);
    // The start has to be set before the length. SetText leaves the start at the end of the text,
    // where any length would be cut to 0.
    edit.SetSelStart(caso.selStart);
    edit.SetSelLength(caso.selLength);
    // SetText has just logged a change of its own; without this the check below would see two
    // entries.
    eventos.clear();
    EXPECT_TRUE(edit.Pegar(caso.pegado));
    EXPECT_EQ(edit.Text(), caso.resultado);
    EXPECT_EQ(edit.Caret(), caso.caret);
    EXPECT_EQ(edit.SelLength(), 0);
    // Removing the selection and inserting the paste count as one change, so no handler sees the
    // text halfway.
    EXPECT_THAT(eventos, ElementsAre("change " + AUtf8(caso.resultado)));
  }
}

TEST_F(EdicionConRegistro, PegarDelPortapapeles) {
  PlataformaFalsa p;
  p.PonerPortapapeles(u"cos(");
  edit.SetText(u"3*");
  edit.PegarPortapapeles(p);
  EXPECT_EQ(edit.Text(), u"3*cos(");
}

// Out-of-range positions are clipped, not refused: start 10 in a text of 4 becomes 4 and -3
// becomes 0. The length is clipped to what is left after the start, so 99 from position 1 gives 3.
TEST_F(EdicionConRegistro, SeleccionSeAcotaAlTexto) {
  edit.SetText(u"abcd");
  edit.SetSelStart(10);
  EXPECT_EQ(edit.SelStart(), 4);
  edit.SetSelStart(-3);
  EXPECT_EQ(edit.SelStart(), 0);
  edit.SetSelStart(1);
  edit.SetSelLength(99);
  EXPECT_EQ(edit.SelLength(), 3);
  EXPECT_EQ(edit.SelText(), u"bcd");
  edit.SelectAll();
  EXPECT_EQ(edit.SelStart(), 0);
  EXPECT_EQ(edit.SelLength(), 4);
}

// Read-only stops pasting, whole edits and single keys without a notice, while SetText still goes
// through.
TEST_F(EdicionConRegistro, SoloLecturaRechazaAlUsuarioYAlPegadoPeroNoAlCodigo) {
  edit.SetText(u"4");
  edit.SetReadOnly(true);
  eventos.clear();
  EXPECT_FALSE(edit.Pegar(u"x"));
  edit.UsuarioEdita(u"44", 2);
  edit.UsuarioTecla(u'5');
  EXPECT_EQ(edit.Text(), u"4");
  EXPECT_TRUE(eventos.empty());
  edit.SetText(u"7");  // the window still writes it (CFilas)
  EXPECT_EQ(edit.Text(), u"7");
}

// The text goes "12", then "32" when the key replaces the selected "1", then "2" after the
// backspace. Selecting adds nothing to the log.
TEST_F(EdicionConRegistro, EntradasDelUsuario) {
  edit.UsuarioEdita(u"12", 2);
  edit.UsuarioSelecciona(0, 1);
  edit.UsuarioTecla(u'3');  // replaces the selected "1"
  edit.UsuarioTecla(8);     // backspace deletes the "3" before the caret
  edit.UsuarioClick();
  edit.UsuarioDobleClick();
  EXPECT_EQ(edit.Text(), u"2");
  EXPECT_THAT(eventos, ElementsAre("change 12", "change 32", "change 2", "click", "dblclick"));
}

// The handler receives the key by reference before it reaches the text, so what it leaves there is
// what gets typed. Setting it to 0 drops the key.
TEST_F(EdicionConRegistro, OnKeyPressCambiaOTragaLaTecla) {
  edit.OnKeyPress = [](char16_t& k) {
    if (k >= u'a' && k <= u'z') k = static_cast<char16_t>(k - 32);
    if (k == u'#') k = 0;
  };
  edit.UsuarioTecla(u's');
  edit.UsuarioTecla(u'#');
  EXPECT_EQ(edit.Text(), u"S");
}

TEST_F(EdicionConRegistro, SoloDigitosFiltraLoTecleado) {
  edit.SetSoloDigitos(true);
  for (char16_t k : u"1a-2 3") {
    // A range loop over a string literal also visits its closing null, which is no key.
    if (k != 0) edit.UsuarioTecla(k);
  }
  EXPECT_EQ(edit.Text(), u"123");
}

// -------------------------------------------------------- EdicionNumerica

TEST(EdicionNumerica, ValorEsElEnteroDelTextoOSuMinimo) {
  // Value is worked out from the text on reading and never writes back: "25" reads as 16 and stays
  // "25". Text that is no whole number reads as the minimum, so "3.5" gives 0 and not 3.
  EdicionNumerica spin(u"Decimal", 0, 16);
  EXPECT_EQ(spin.Text(), u"0");
  struct Caso {
    const char16_t* texto;
    int32_t valor;
  };
  const Caso casos[] = {
      {u"7", 7},   {u"16", 16}, {u"", 0}, {u"abc", 0},
      {u"3.5", 0}, {u"25", 16},  // read as the nearest bound while the text still says 25
      {u"-4", 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    spin.SetText(caso.texto);
    EXPECT_EQ(spin.Value(), caso.valor);
    EXPECT_EQ(spin.Text(), caso.texto);
  }
}

// While the control has the focus, the typed text stands even when out of range. Leaving rewrites
// it to the nearest bound, which raises a second change before the exit. Text that is no integer,
// "x" or empty, is left alone and raises only the exit.
TEST(EdicionNumerica, AlSalirElValorFueraDeRangoVuelveAlRango) {
  PlataformaFalsa p;
  Foco foco(p);
  EdicionNumerica spin(u"Decimal", 0, 16);
  Edicion otra(u"Editor");
  std::vector<std::string> eventos;
  spin.OnChange = [&] { eventos.push_back("change " + AUtf8(spin.Text())); };
  spin.OnExit = [&] { eventos.push_back("exit " + AUtf8(spin.Text())); };

  struct Caso {
    const char16_t* tecleado;
    const char16_t* alSalir;
  };
  const Caso casos[] = {{u"25", u"16"}, {u"-3", u"0"}, {u"12", u"12"}, {u"x", u"x"}, {u"", u""}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.tecleado));
    // The previous case left the focus on the other edit, so it must come back here before it can
    // be lost again.
    foco.Enfocar(spin);
    spin.UsuarioEdita(caso.tecleado, 0);
    foco.Enfocar(otra);
    EXPECT_EQ(spin.Text(), caso.alSalir);
  }
  // The window's exit handler already sees the value brought back.
  EXPECT_THAT(eventos,
              ElementsAre("change 25", "change 16", "exit 16", "change -3", "change 0", "exit 0",
                          "change 12", "exit 12", "change x", "exit x", "change ", "exit "));
}

TEST(EdicionNumerica, SetValueYBotonesQuedanEnElRango) {
  EdicionNumerica spin(u"Exponente", 0, 50);
  // SetValue clips at once, unlike typed text, which waits for the exit.
  spin.SetValue(70);
  EXPECT_EQ(spin.Text(), u"50");
  spin.UsuarioSube();
  EXPECT_EQ(spin.Value(), 50);
  spin.SetValue(1);
  spin.UsuarioBaja();
  // The first step down goes from 1 to 0 and this one has to stay there.
  spin.UsuarioBaja();
  EXPECT_EQ(spin.Text(), u"0");
  spin.SetValue(INT32_MIN);
  EXPECT_EQ(spin.Value(), 0);
}

// ------------------------------------------------------- ListaDesplegable

TEST(ListaDesplegable, EntradasAgregadasEnOrdenSeMuestranOrdenadas) {
  // Letters sort without regard to case, so "Raiz(" falls between "rad(" and "sen(". The "^" comes
  // before "cos(" as its code is below the lower-case letters; compared in upper case it would
  // come after them.
  ListaDesplegable box(u"ComboBox2");
  for (const char16_t* e :
       {u"sen(", u"cos(", u"^", u"*", u"e", u"rad(", u"π", u"pi", u"Raiz(", u"(", u")"}) {
    box.Agregar(e);
  }
  EXPECT_THAT(box.Items(), ElementsAre(u"(", u")", u"*", u"^", u"cos(", u"e", u"pi", u"rad(",
                                       u"Raiz(", u"sen(", u"π"));
}

TEST(ListaDesplegable, OrdenSinDistinguirMayusculas) {
  // Accents are not folded: "Ángulo" goes after "Zeta", not among the entries with A. A text that
  // is the beginning of another comes first, as "asignar" before "Asignar(A=B)".
  ListaDesplegable box(u"ComboBox3");
  for (const char16_t* e : {u"Suma(A+B)", u"Borra(A)", u"asignar", u"Abre(Un Archivo)",
                            u"Asignar(A=C)", u"Asignar(A=B)", u"Ángulo", u"Zeta"}) {
    box.Agregar(e);
  }
  EXPECT_THAT(box.Items(),
              ElementsAre(u"Abre(Un Archivo)", u"asignar", u"Asignar(A=B)", u"Asignar(A=C)",
                          u"Borra(A)", u"Suma(A+B)", u"Zeta", u"Ángulo"));
  EXPECT_TRUE(AntesEnLista(u"ABC", u"abc"));  // ties broken by code unit, strictly
  EXPECT_FALSE(AntesEnLista(u"abc", u"ABC"));
}

// Unlike the plain edit, this control stays silent when code sets its text. ItemIndex follows the
// text, and is -1 when no entry matches.
TEST(ListaDesplegable, SetTextDesdeCodigoNoAvisa) {
  ListaDesplegable box(u"ComboBox3");
  int cambios = 0;
  box.OnChange = [&] { ++cambios; };
  box.Agregar(u"Suma(A+B)");
  box.SetText(u"Suma(A+B)");
  EXPECT_EQ(box.Text(), u"Suma(A+B)");
  EXPECT_EQ(box.ItemIndex(), 0);
  box.SetText(u"no está en la lista");
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_EQ(cambios, 0);
}

TEST(ListaDesplegable, ElegirPoneElTextoSeleccionadoYAvisaClickYChange) {
  ListaDesplegable box(u"ComboBox3");
  std::vector<std::string> eventos;
  box.OnClick = [&] { eventos.push_back("click " + AUtf8(box.Text())); };
  box.OnChange = [&] { eventos.push_back("change " + AUtf8(box.Text())); };
  box.Agregar(u"Suma(A+B)");
  box.Agregar(u"Inversa(A)");
  box.SetText(u"Suma(A+B)");
  // The index counts in sorted order: "Inversa(A)" was added second but stands at 0.
  box.UsuarioElige(0);
  EXPECT_EQ(box.Text(), u"Inversa(A)");
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 10);
  // Choosing the entry it already shows is a click without a change.
  box.UsuarioElige(0);
  EXPECT_THAT(eventos, ElementsAre("click Inversa(A)", "change Inversa(A)", "click Inversa(A)"));
  // Two entries make 0 and 1 the valid indexes, so 2 is the first one refused.
  EXPECT_THROW(box.UsuarioElige(2), ErrorIndice);
}

TEST(ListaDesplegable, TeclaTecleadaReemplazaLaSeleccionYAvisa) {
  ListaDesplegable box(u"ComboBox3");
  int cambios = 0;
  box.OnChange = [&] { ++cambios; };
  box.OnKeyPress = [](char16_t& k) {
    if (k >= u'a' && k <= u'z') k = static_cast<char16_t>(k - 32);
  };
  box.SetText(u"Suma(A+B)");
  box.SelectAll();
  // The handler turns the key into "I" before it replaces the selected text, and the one notice
  // comes from the key, since SetText gives none.
  box.UsuarioTecla(u'i');
  EXPECT_EQ(box.Text(), u"I");
  EXPECT_EQ(cambios, 1);
}

// The operation box completes what is typed from the text and the selection
// alone: no state of earlier keys, so no typing speed changes the outcome.
class Autocompletado : public ::testing::Test {
 protected:
  Autocompletado() {
    for (const char16_t* e : {u"Inversa(A)", u"Identidad(A)", u"Inversa(B)", u"Suma(A+B)",
                              u"Suma(A+A)", u"Resta(A-B)"}) {
      box.Agregar(e);
    }
    box.SetAutoCompletar(true);
    box.OnChange = [this] { cambios.push_back(box.Text()); };
  }
  // Keys typed over the whole text selected.
  void Teclear(const Texto& teclas) {
    // Selecting once is enough: the first key replaces everything, and each later key replaces
    // only the completion the previous one left selected.
    box.SelectAll();
    for (char16_t k : teclas) box.UsuarioTecla(k);
  }

  ListaDesplegable box{u"ComboBox3"};
  std::vector<Texto> cambios;
};

// After "i" the box shows "Identidad(A)" selected from 1; "n" replaces that selection, and "In"
// now completes to "Inversa(A)" selected from 2. Completing takes the entry's own capitals, which
// is why "sx" ends as "Sx" while a lone "x" keeps its case. Among several matches the first in
// sorted order wins, not the first added.
TEST_F(Autocompletado, CompletaLaPrimeraEntradaQueEmpiezaConLoTecleado) {
  const struct {
    const char16_t* teclas;
    const char16_t* texto;
    int32_t seleccionDesde;
  } casos[] = {
      {u"i", u"Identidad(A)", 1},
      {u"in", u"Inversa(A)", 2},
      {u"inversa(b", u"Inversa(B)", 9},
      {u"SUMA(A+A", u"Suma(A+A)", 8},
      {u"r", u"Resta(A-B)", 1},
      // What no entry starts with stays as typed, never another entry.
      {u"sx", u"Sx", 2},
      {u"ir", u"Ir", 2},
      {u"x", u"x", 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.teclas));
    box.SetText(u"Suma(A+B)");
    Teclear(caso.teclas);
    EXPECT_EQ(box.Text(), caso.texto);
    EXPECT_EQ(box.SelStart(), caso.seleccionDesde);
    // The caret stays at the end of the whole text even though the selection begins where the
    // typing stopped.
    EXPECT_EQ(box.Caret(), static_cast<int32_t>(box.Text().size()));
  }
}

TEST_F(Autocompletado, CadaTeclaAvisaUnaVezConElTextoCompletado) {
  Teclear(u"in");
  EXPECT_EQ(cambios, (std::vector<Texto>{u"Identidad(A)", u"Inversa(A)"}));
}

// The "I" before the caret does start two different names in the list, but text follows the caret,
// so the key is simply inserted.
TEST_F(Autocompletado, UnaTeclaEnMedioDelTextoNoCompleta) {
  box.SetText(u"Suma(A+B)");
  box.UsuarioSelecciona(0, 0);  // Home
  box.UsuarioTecla(u'I');
  EXPECT_EQ(box.Text(), u"ISuma(A+B)");
  EXPECT_EQ(box.Caret(), 1);
}

TEST_F(Autocompletado, RetrocesoBorraUnCaracter) {
  Teclear(u"inv");
  // The steps below depend on this selection, so the test stops here if it is wrong.
  ASSERT_EQ(box.SelText(), u"ersa(A)");
  box.UsuarioTecla(8);  // the completion and the "v"
  // The shortened text must not be completed again, or backspace would bring "Inversa(A)" straight
  // back.
  EXPECT_EQ(box.Text(), u"In");
  EXPECT_EQ(box.SelLength(), 0);
  box.UsuarioTecla(8);
  EXPECT_EQ(box.Text(), u"I");
  // A selection the user made goes whole, as in any edit.
  box.SetText(u"Resta(A-B)");
  // The second argument is a length, not an end: five characters from 5 are "(A-B)".
  box.UsuarioSelecciona(5, 5);
  box.UsuarioTecla(8);
  EXPECT_EQ(box.Text(), u"Resta");
}

TEST(ListaDesplegable, SinAutocompletarLaTeclaSoloReemplaza) {
  ListaDesplegable box(u"ComboBox2");
  box.Agregar(u"sen(");
  box.SetText(u"^");
  box.SelectAll();
  box.UsuarioTecla(u's');
  EXPECT_EQ(box.Text(), u"s");
}

TEST(ListaDesplegable, LimpiarQuitaLasEntradasYDejaElTexto) {
  ListaDesplegable box(u"ComboBox2");
  box.Agregar(u"^");
  box.SetText(u"^");
  box.Limpiar();
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(box.Text(), u"^");
}

// ------------------------------------------------------- Notification

TEST(Observable, LaVistaSabeQueCambio) {
  // SetText gives an observer two notices, the text and then the selection, because the caret
  // moves as well. After the handle is given back, the change to "5" reaches nobody.
  Edicion edit(u"AFilas");
  std::vector<Aspecto> aspectos;
  const int h = edit.Observar([&](const Cambio& c) { aspectos.push_back(c.aspecto); });
  edit.SetText(u"4");
  edit.SetReadOnly(true);
  edit.DejarDeObservar(h);
  edit.SetText(u"5");
  EXPECT_THAT(aspectos, ElementsAre(Aspecto::Text, Aspecto::Seleccion, Aspecto::SoloLectura));
}

TEST(Observable, UnObservadorPuedeDesuscribirseDuranteElAviso) {
  Edicion edit(u"E");
  int primero = 0;
  int segundo = 0;
  // The handle exists only once Observar returns, so the lambda captures this variable by
  // reference and reads it later, when the first notice arrives.
  int h1 = 0;
  h1 = edit.Observar([&](const Cambio&) {
    ++primero;
    edit.DejarDeObservar(h1);
  });
  edit.Observar([&](const Cambio&) { ++segundo; });
  edit.SetSelStart(0);
  // Both calls notify although the start was already 0. The second observer must count 2, so
  // removing the first in mid-notice may not make it miss its turn.
  edit.SetSelStart(0);
  EXPECT_EQ(primero, 1);
  EXPECT_EQ(segundo, 2);
}

}  // namespace
}  // namespace tessaru
