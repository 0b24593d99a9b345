// The Qt Plataforma: boxes, file dialogs, clipboard, focus and windows, with
// the hooks standing in for the user.

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "ProgramaPrueba.h"
#include "controls/Edicion.h"

namespace tessaru {
namespace {

// Drives a bare PlataformaQt, with no Programa around it, and checks what it shows and what it
// returns. SetUp installs two hooks that act in place of the user: one copies a message box into
// cajas and presses the button held in pulsar, the other records the name filters and answers with
// elegido. A test therefore sets pulsar or elegido first, calls the platform, and then reads the
// result and the recordings. Further tests bind model objects to real widgets and check that focus
// and visibility follow the model, also for a view that is built on demand.
class PlataformaQtPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    PlataformaQt::Ganchos g;
    g.caja = [this](QMessageBox& caja) -> QAbstractButton* {
      // The two empty braces are botones and porDefecto. defecto keeps its own initialiser, so a
      // box without a default button is recorded as NoButton.
      CajaVista vista{caja.icon(), caja.text(), {}, {}};
      for (QAbstractButton* b : caja.buttons()) vista.botones << b->text();
      if (caja.defaultButton() != nullptr)
        vista.defecto = caja.standardButton(caja.defaultButton());
      cajas.push_back(vista);
      // A null button tells the platform that the box was closed without a choice, which the
      // question test needs for its third case.
      return pulsar == QMessageBox::NoButton ? nullptr : caja.button(pulsar);
    };
    g.dialogo = [this](QFileDialog& dialogo) -> std::optional<QString> {
      filtros = dialogo.nameFilters();
      return elegido;
    };
    // The hooks read pulsar and elegido when a box or dialog opens, not here, so a test can change
    // them between calls.
    plataforma.PonerGanchos(g);
  }

  PlataformaQt plataforma;
  std::vector<CajaVista> cajas;
  QMessageBox::StandardButton pulsar = QMessageBox::NoButton;
  QStringList filtros;
  std::optional<QString> elegido;
};

TEST_F(PlataformaQtPrueba, CajasConSuIconoYBotonesEnCastellano) {
  plataforma.MostrarError(u"Error en dato A[2,3]");
  plataforma.MostrarInformacion(u"Determinante no definido");
  // Stops the test when a box was not shown, because the next lines index cajas[0] and cajas[1].
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].icono, QMessageBox::Critical);
  EXPECT_EQ(cajas[0].texto, "Error en dato A[2,3]");
  EXPECT_EQ(cajas[1].icono, QMessageBox::Information);
  for (const CajaVista& c : cajas) {
    ASSERT_EQ(c.botones.size(), 1);
    // Qt's Spanish translation is loaded: OK reads "Aceptar".
    EXPECT_EQ(QString(c.botones[0]).remove(u'&'), QStringLiteral("Aceptar"));
  }
}

TEST_F(PlataformaQtPrueba, PreguntaConNoPreseleccionadoYCerrarEsNo) {
  const struct {
    QMessageBox::StandardButton pulsado;
    Respuesta esperada;
  } casos[] = {{QMessageBox::Yes, Respuesta::Si},
               {QMessageBox::No, Respuesta::No},
               {QMessageBox::NoButton, Respuesta::No}};  // closed by its close box
  for (const auto& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.pulsado));
    // Without this, cajas[0] would still be the box of the previous case.
    cajas.clear();
    pulsar = caso.pulsado;
    EXPECT_EQ(plataforma.Preguntar(u"¿Reemplazar?"), caso.esperada);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].icono, QMessageBox::Question);
    EXPECT_EQ(cajas[0].defecto, QMessageBox::No);
    QStringList botones = cajas[0].botones;
    // Button texts may carry a mnemonic ampersand and their order depends on the style, so both
    // are evened out before comparing.
    for (QString& b : botones) b.remove(u'&');
    botones.sort();
    EXPECT_EQ(botones, (QStringList{"No", "Sí"}));
  }
}

// The suffix is judged by the file name alone: "datos" gains .dat, "datos.txt" keeps its own, and
// in "/tmp/x.d/datos" the dot belongs to the directory, so .dat is still added.
TEST_F(PlataformaQtPrueba, DialogoDeGuardarAgregaDatAlNombreSinExtension) {
  const struct {
    std::optional<QString> elegido;
    std::optional<RutaArchivo> esperado;
  } casos[] = {
      {QStringLiteral("/tmp/x/datos"), u"/tmp/x/datos.dat"},
      {QStringLiteral("/tmp/x/datos.txt"), u"/tmp/x/datos.txt"},
      {QStringLiteral("/tmp/x.d/datos"), u"/tmp/x.d/datos.dat"},
      {std::nullopt, std::nullopt},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.elegido.value_or("(cancelado)").toStdString());
    elegido = caso.elegido;
    EXPECT_EQ(plataforma.ElegirArchivoGuardar(
                  {u"Archivo de Datos (*.dat)|*.dat|Archivo de Datos (*.txt)|*.txt|", u""}),
              caso.esperado);
    // The request holds pairs of description and pattern parted by bars. Qt receives the
    // descriptions, whose parentheses already contain the pattern, so two pairs give two filters.
    EXPECT_EQ(filtros, (QStringList{"Archivo de Datos (*.dat)", "Archivo de Datos (*.txt)"}));
  }
  // Opening takes the name as chosen.
  elegido = QStringLiteral("/tmp/x/datos");
  EXPECT_EQ(plataforma.ElegirArchivoAbrir({u"Todos los archivo (*.*)|*.*|", u""}),
            std::optional<RutaArchivo>(u"/tmp/x/datos"));
  EXPECT_EQ(filtros, QStringList{"Todos los archivo (*.*)"});
}

TEST_F(PlataformaQtPrueba, PortapapelesFocoYVentanas) {
  plataforma.PonerPortapapeles(u"λ·x");
  EXPECT_EQ(plataforma.LeerPortapapeles(), u"λ·x");

  Ventana ventana(plataforma, u"Prueba");
  Edicion uno(u"uno");
  Edicion dos(u"dos");
  QWidget widget;
  auto* a = new QLineEdit(&widget);
  auto* b = new QLineEdit(&widget);
  b->move(0, 30);
  plataforma.Vincular(ventana, &widget);
  plataforma.Vincular(uno, a);
  plataforma.Vincular(dos, b);
  ventana.Mostrar();
  EXPECT_TRUE(widget.isVisible());
  // A widget gets the keyboard focus once its window is active; without this wait hasFocus could
  // still be false.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
  // The second edit goes first, since the first one might have the focus from the window's opening
  // and prove nothing.
  plataforma.Enfocar(dos);
  EXPECT_TRUE(b->hasFocus());
  plataforma.Enfocar(uno);
  EXPECT_TRUE(a->hasFocus());
  ventana.Cerrar();
  EXPECT_FALSE(widget.isVisible());
}

TEST_F(PlataformaQtPrueba, VentanaDiferidaSeConstruyeUnaVezCuandoHaceFalta) {
  Ventana ventana(plataforma, u"Diferida");
  Edicion uno(u"uno");
  Edicion dos(u"dos");
  int construcciones = 0;
  std::unique_ptr<QWidget> widget;
  QLineEdit* b = nullptr;
  // The factory binds the inner edits too, as they do not exist before it runs. The test keeps
  // ownership through widget and hands over a bare pointer.
  plataforma.VincularDiferida(ventana, [&]() -> QWidget* {
    ++construcciones;
    widget = std::make_unique<QWidget>();
    auto* a = new QLineEdit(widget.get());
    b = new QLineEdit(widget.get());
    b->move(0, 30);
    plataforma.Vincular(uno, a);
    plataforma.Vincular(dos, b);
    return widget.get();
  });

  // While hidden, the model moves its focus and the window is hidden again:
  // neither needs the view.
  ventana.FocoVentana().Enfocar(dos);
  plataforma.OcultarVentana(ventana);
  EXPECT_EQ(construcciones, 0);

  // Shown, it is built, bound, and the focus the model chose is on screen.
  ventana.Mostrar();
  // widget and b stay null until the factory has run, so a failure must end the test before they
  // are used.
  ASSERT_EQ(construcciones, 1);
  EXPECT_EQ(plataforma.WidgetDe(ventana), widget.get());
  ASSERT_TRUE(widget->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(widget.get()));
  EXPECT_TRUE(b->hasFocus());

  ventana.Cerrar();
  EXPECT_FALSE(widget->isVisible());
  ventana.Mostrar();
  EXPECT_EQ(construcciones, 1);
  ventana.Cerrar();

  // A view that is gone is not built again.
  widget.reset();
  EXPECT_EQ(plataforma.WidgetDe(ventana), nullptr);
  EXPECT_EQ(construcciones, 1);
}

// A box would have passed through the hook and been recorded, so an empty cajas shows that the
// absent path stayed silent.
TEST_F(PlataformaQtPrueba, DocumentoAusenteNoFallaNiMuestraNada) {
  EXPECT_NO_THROW(plataforma.AbrirDocumento(u"/no/existe/Documentación/Tessaru.pdf"));
  EXPECT_TRUE(cajas.empty());
}

}  // namespace
}  // namespace tessaru
