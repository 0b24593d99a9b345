/*
 * Exercises focus changes, window visibility and modal dialogs on a fake platform that records
 * requests and plays scripted answers. Most tests compare two views of one action: the events the
 * controls or window raise, and the requests that reach the platform. The platform is created
 * first in each test, since the window or focus object is built on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Controles.h"
#include "controls/Edicion.h"
#include "controls/Errores.h"
#include "controls/Foco.h"
#include "controls/PlataformaFalsa.h"
#include "controls/TablaCeldas.h"
#include "controls/Ventana.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;

// A window with a table and an edit, wired as the main window wires A and
// its data editor: selecting a cell moves the focus to the editor.
class VentanaDePrueba : public Ventana {
 public:
  explicit VentanaDePrueba(Plataforma& p) : Ventana(p, u"Prueba") {
    A.OnEnter = [this] { eventos.push_back("A enter"); };
    A.OnExit = [this] { eventos.push_back("A exit"); };
    A.OnClick = [this] { eventos.push_back("A click"); };
    // The focus moves while the selection is still in progress, so A's exit is raised inside this
    // handler. The permission flag is left untouched, which lets the selection go ahead and end in
    // A's click.
    A.OnSelectCell = [this](int32_t c, int32_t r, bool&) {
      eventos.push_back("A select " + std::to_string(c) + "," + std::to_string(r));
      Editor.SetText(A.Cells(c, r));
      FocoVentana().Enfocar(Editor);
    };
    Editor.OnEnter = [this] { eventos.push_back("Editor enter"); };
    Editor.OnExit = [this] { eventos.push_back("Editor exit"); };
  }
  // The size includes the header row and column: 4 data rows by 3 data columns. Cells are
  // addressed column first, so (2, 3) is column 2, row 3.
  TablaCeldas A{u"A", 5, 4};
  Edicion Editor{u"Editor"};
  std::vector<std::string> eventos;
};

TEST(Foco, MoverElFocoAvisaSalidaYEntradaYPideElFocoReal) {
  PlataformaFalsa p;
  VentanaDePrueba v(p);
  Foco& foco = v.FocoVentana();
  EXPECT_EQ(foco.Actual(), nullptr);
  foco.Enfocar(v.A);
  foco.Enfocar(v.Editor);
  EXPECT_TRUE(foco.Tiene(v.Editor));
  // The first move has no exit because nothing held the focus. In the second, A's exit comes
  // before the editor's entry.
  EXPECT_THAT(v.eventos, ElementsAre("A enter", "A exit", "Editor enter"));
  EXPECT_THAT(p.Focos(), ElementsAre(&v.A, &v.Editor));
}

TEST(Foco, EnfocarElControlQueYaTieneElFocoNoHaceNada) {
  PlataformaFalsa p;
  VentanaDePrueba v(p);
  v.FocoVentana().Enfocar(v.Editor);
  v.eventos.clear();
  v.FocoVentana().Enfocar(v.Editor);  // e.g. the view's focus-in echo
  EXPECT_TRUE(v.eventos.empty());
  EXPECT_EQ(p.Focos().size(), 1u);
}

TEST(Foco, SeleccionarUnaCeldaLlevaElFocoAlEditorYLuegoClickEnLaTabla) {
  // The order the main window relies on: A loses the focus to Editor while
  // the selection runs (A's exit), then A reports its click.
  PlataformaFalsa p;
  VentanaDePrueba v(p);
  v.A.SetCells(2, 3, u"3+");
  v.FocoVentana().Enfocar(v.A);
  // Drops the "A enter" of the setup, leaving only what the selection raises.
  v.eventos.clear();
  v.A.UsuarioSelecciona(2, 3);
  EXPECT_THAT(v.eventos, ElementsAre("A select 2,3", "A exit", "Editor enter", "A click"));
  EXPECT_EQ(v.Editor.Text(), u"3+");
  EXPECT_TRUE(v.FocoVentana().Tiene(v.Editor));
  EXPECT_EQ(p.Focos().back(), &v.Editor);
}

TEST(Foco, UnaSalidaQueMueveElFocoGana) {
  PlataformaFalsa p;
  Foco foco(p);
  Edicion a(u"a"), b(u"b"), c(u"c");
  // Runs in the middle of the move from a to b. The inner move to c completes, and the outer one
  // must then give up, or b would take the focus back; the platform never hears of b.
  a.OnExit = [&] { foco.Enfocar(c); };  // e.g. a size check sending the user back
  foco.Enfocar(a);
  foco.Enfocar(b);
  EXPECT_TRUE(foco.Tiene(c));
  EXPECT_THAT(p.Focos(), ElementsAre(&a, &c));
}

TEST(Foco, AutoSelectSeleccionaTodoAlRecibirElFoco) {
  PlataformaFalsa p;
  Foco foco(p);
  Edicion conAuto(u"AFilas"), sinAuto(u"Editor");
  conAuto.SetAutoSelect(true);
  conAuto.SetText(u"12");
  sinAuto.SetText(u"2*");
  foco.Enfocar(conAuto);
  foco.Enfocar(sinAuto);
  // Still 2 after the focus has gone to the other edit: leaving does not drop the selection. The
  // edit without the option keeps the caret where SetText put it.
  EXPECT_EQ(conAuto.SelLength(), 2);
  EXPECT_EQ(sinAuto.SelLength(), 0);
  EXPECT_EQ(sinAuto.Caret(), 2);
}

TEST(Ventana, MostrarYCerrarCambianVisibleYAvisanALaPlataforma) {
  PlataformaFalsa p;
  VentanaDePrueba v(p);
  std::vector<bool> vistos;
  v.Observar([&](const Cambio& c) {
    // Reads the window inside the notice, so it also shows that the state is updated before
    // observers are told.
    if (c.aspecto == Aspecto::Visible) vistos.push_back(v.Visible());
  });
  EXPECT_FALSE(v.Visible());
  v.Mostrar();
  v.Mostrar();  // already visible
  v.Cerrar();
  v.Cerrar();
  EXPECT_THAT(vistos, ElementsAre(true, false));
  // The repeated Mostrar and Cerrar reach neither the observers nor the platform.
  EXPECT_THAT(p.Ventanas(), ElementsAre(MovimientoVentana{TipoMovimiento::Mostrar, &v},
                                        MovimientoVentana{TipoMovimiento::Ocultar, &v}));
}

TEST(Ventana, ElUsuarioCierraSinPedirOtraVezALaPlataforma) {
  PlataformaFalsa p;
  VentanaDePrueba v(p);
  v.Mostrar();
  v.UsuarioCierra();
  EXPECT_FALSE(v.Visible());
  // The one entry is the Mostrar. When the user closes the window only its state has to follow, so
  // no Ocultar is requested.
  EXPECT_EQ(p.Ventanas().size(), 1u);
}

TEST(Ventana, ModalCorreElGuionYTerminaOculta) {
  PlataformaFalsa p;
  VentanaDePrueba dialogo(p);
  bool eraModal = false;
  // Runs inside MostrarModal and plays the user's part. The flags are read here because both are
  // false again once the call returns.
  p.AlMostrarModal = [&](Ventana& w) {
    eraModal = w.EsModal() && w.Visible();
    w.Cerrar();  // the dialog's OK button
  };
  dialogo.MostrarModal();
  EXPECT_TRUE(eraModal);
  EXPECT_FALSE(dialogo.Visible());
  EXPECT_FALSE(dialogo.EsModal());
  EXPECT_THAT(p.Ventanas(), ElementsAre(MovimientoVentana{TipoMovimiento::Modal, &dialogo},
                                        MovimientoVentana{TipoMovimiento::Ocultar, &dialogo}));
}

TEST(Ventana, ModalDentroDeSiMismaEsUnError) {
  PlataformaFalsa p;
  VentanaDePrueba dialogo(p);
  // The script only tries the nested call and never closes the dialog. It is hidden all the same
  // once the outer MostrarModal returns.
  p.AlMostrarModal = [&](Ventana& w) { EXPECT_THROW(w.MostrarModal(), ErrorInesperado); };
  dialogo.MostrarModal();
  EXPECT_FALSE(dialogo.Visible());
}

TEST(Ventana, Titulo) {
  PlataformaFalsa p;
  VentanaDePrueba v(p);
  int avisos = 0;
  // Adds 1 for a title notice and 0 for other aspects. Setting the same caption twice gives a
  // single notice.
  v.Observar([&](const Cambio& c) { avisos += c.aspecto == Aspecto::Titulo; });
  v.SetCaption(u"Tessaru Básica");
  v.SetCaption(u"Tessaru Básica");
  EXPECT_EQ(v.Caption(), u"Tessaru Básica");
  EXPECT_EQ(avisos, 1);
}

TEST(Ventana, TeclaDeLaVentanaPasaPorSuOnKeyPress) {
  PlataformaFalsa p;
  VentanaDePrueba v(p);
  // The return value is the key after the handler has seen it, so 0 tells the caller that it was
  // swallowed.
  EXPECT_EQ(v.UsuarioTecla(u'a'), u'a');  // no handler: unchanged
  v.OnKeyPress = [](char16_t& k) { k = 0; };
  EXPECT_EQ(v.UsuarioTecla(u'a'), 0);
}

TEST(PlataformaFalsa, ContestaDelGuionYRegistraCadaCaja) {
  PlataformaFalsa p;
  // Answers are queued before they are needed. Save and open dialogs share one queue: the save
  // takes the path, the first open takes the cancellation, and the second open finds nothing.
  p.Responder(Respuesta::Si);
  p.ElegirArchivo(u"/tmp/datos.dat");
  p.Cancelar();
  p.MostrarError(u"Error en dato A[2,3]");
  EXPECT_EQ(p.Preguntar(u"¿Reemplazar?"), Respuesta::Si);
  EXPECT_EQ(p.Preguntar(u"¿Otra vez?"), Respuesta::No);  // unscripted: as if closed
  p.MostrarInformacion(u"Listo");
  const PedidoArchivo pedido{u"Archivo de Datos (*.dat)|*.dat|", u"previo.dat"};
  EXPECT_EQ(p.ElegirArchivoGuardar(pedido), Texto(u"/tmp/datos.dat"));
  EXPECT_EQ(p.ElegirArchivoAbrir(pedido), std::nullopt);
  EXPECT_EQ(p.ElegirArchivoAbrir(pedido), std::nullopt);  // unscripted: cancelled
  // Counts the second question and the last open dialog. The scripted cancellation gives the same
  // empty result but is not counted.
  EXPECT_EQ(p.SinGuion(), 2);

  EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Error, u"Error en dato A[2,3]"},
                                     Caja{TipoCaja::Pregunta, u"¿Reemplazar?"},
                                     Caja{TipoCaja::Pregunta, u"¿Otra vez?"},
                                     Caja{TipoCaja::Informacion, u"Listo"}));
  EXPECT_THAT(p.Errores(), ElementsAre(u"Error en dato A[2,3]"));
  // An ASSERT, because the lines below index into the list and must not run if it is shorter.
  ASSERT_EQ(p.Dialogos().size(), 3u);
  EXPECT_EQ(p.Dialogos()[0].tipo, TipoDialogo::Guardar);
  EXPECT_EQ(p.Dialogos()[0].pedido.filtro, u"Archivo de Datos (*.dat)|*.dat|");
  EXPECT_EQ(p.Dialogos()[0].pedido.nombrePropuesto, u"previo.dat");
  EXPECT_EQ(p.Dialogos()[1].tipo, TipoDialogo::Abrir);

  p.PonerPortapapeles(u"sen(");
  EXPECT_EQ(p.LeerPortapapeles(), u"sen(");
  p.AbrirDocumento(u"/opt/tessaru/Documentación/Tessaru.pdf");
  EXPECT_THAT(p.Documentos(), ElementsAre(u"/opt/tessaru/Documentación/Tessaru.pdf"));

  // Clears the recorded boxes and the unscripted count but keeps the clipboard, which is state
  // rather than a record.
  p.OlvidarRegistro();
  EXPECT_TRUE(p.Cajas().empty());
  EXPECT_EQ(p.SinGuion(), 0);
  EXPECT_EQ(p.Portapapeles(), u"sen(");
}

}  // namespace
}  // namespace tessaru
