/*
 * Joins the window models, the Qt platform and the views into one running program. The constructor
 * builds the main view at once and registers functions that build the hidden views when their
 * widget is first needed; the accessors go through the same registration. Menu commands of the
 * main view come back here as callbacks. The demonstrations make the models' calls that typing and
 * clicking would, inside Proteger, so an exception becomes an error box.
 */
#include "app/Programa.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "app/Arranque.h"
#include "app/Conversion.h"
#include "app/Documentos.h"
#include "app/Proteger.h"
#include "app/VistaAcercaDe.h"
#include "app/VistaBloque.h"
#include "app/VistaDeterminante.h"
#include "app/VistaMatricial.h"
#include "app/VistaPasos.h"
#include "app/VistaSistema.h"

namespace tessaru {

// Members are initialised in the order the class declares them, not the order written here:
// AboutBox reads titulo before titulo_ moves it away, so titulo_ must stay declared after
// AboutBox.
Programa::Programa(Texto titulo, QString carpeta, FabricaVistaGrafica fabricaGrafica)
    : Terminar([] { QApplication::quit(); }),
      MatricialForm(plataforma, &separador),
      DeterminanteForm(plataforma),
      BloqueForm(plataforma),
      SistemaForm(plataforma, DeterminanteForm, BloqueForm),
      AboutBox(plataforma, titulo),
      titulo_(std::move(titulo)),
      carpeta_(std::move(carpeta)),
      fabricaGrafica_(fabricaGrafica) {
  MatricialForm.SetVentanaSistemas(&SistemaForm);
  // Every steps window writes its solution as PDF and prints it with Qt.
  for (TPasosForm* pasos : {&MatricialForm.PasosInversa, &SistemaForm.Pasos,
                            &MatricialForm.PasosMetodo, &MatricialForm.PasosDiscusion}) {
    EnlazarDocumentos(*pasos, plataforma);
  }
  VistaMatricial::Ordenes ordenes{[this] { Salir1Click(); }, [this] { Documentacn1Click(); },
                                  [this] { SobreTessaru2Click(); }};
  principal_ = std::make_unique<VistaMatricial>(MatricialForm, plataforma, std::move(ordenes));
  // These functions run later, so principal_.get() is read when a view is built; the main view is
  // then its Qt parent and deletes it.
  plataforma.VincularDiferida(
      SistemaForm, [this] { return new VistaSistema(SistemaForm, plataforma, principal_.get()); });
  // Asking Sistemas() for the parent builds the systems view first if nothing has needed it yet.
  plataforma.VincularDiferida(DeterminanteForm, [this] {
    return new VistaDeterminante(DeterminanteForm, plataforma, &Sistemas());
  });
  plataforma.VincularDiferida(
      BloqueForm, [this] { return new VistaBloque(BloqueForm, plataforma, &Sistemas()); });
  plataforma.VincularDiferida(MatricialForm.PasosInversa, [this] {
    return new VistaPasos(MatricialForm.PasosInversa, plataforma, principal_.get());
  });
  plataforma.VincularDiferida(MatricialForm.PasosDiscusion, [this] {
    return new VistaPasos(MatricialForm.PasosDiscusion, plataforma, principal_.get());
  });
  plataforma.VincularDiferida(MatricialForm.PasosMetodo, [this] {
    auto* vista = new VistaPasos(MatricialForm.PasosMetodo, plataforma, principal_.get());
    vista->setObjectName(QStringLiteral("PasosMetodoForm"));
    return vista;
  });
  plataforma.VincularDiferida(MatricialForm.GraficaForm, [this] {
    // The module's factory is kept once loaded. If loading throws, fabricaGrafica_ stays null and
    // the next request tries again.
    if (fabricaGrafica_ == nullptr) fabricaGrafica_ = CargarModuloGrafica(carpeta_);
    return fabricaGrafica_(MatricialForm.GraficaForm, MatricialForm, plataforma, principal_.get());
  });
  // Comes after principal_ exists, because the recent-files menu is created as its child, and
  // before a deferred view is built, so that AlConstruir sees each one.
  EnlazarPreferencias();
}

VistaSistema& Programa::Sistemas() {
  // The cast is unchecked: it holds because the function registered for SistemaForm creates a
  // VistaSistema. The accessors below rely on their own registrations in the same way.
  return *static_cast<VistaSistema*>(plataforma.WidgetDe(SistemaForm));
}

VistaDeterminante& Programa::Determinante() {
  return *static_cast<VistaDeterminante*>(plataforma.WidgetDe(DeterminanteForm));
}

VistaBloque& Programa::Bloque() {
  return *static_cast<VistaBloque*>(plataforma.WidgetDe(BloqueForm));
}

// The explicit reset also matters for preferencias_: declared after principal_, it would otherwise
// be destroyed first, while the menu owned by the main view is built on its list of recent files.
Programa::~Programa() {
  // The views let go of the models before the models go.
  principal_.reset();
}

void Programa::Iniciar() { MatricialForm.Mostrar(); }

void Programa::Salir1Click() {
  MatricialForm.RestaurarSeparadorDecimal();
  // Terminar can be replaced from outside, and calling an empty std::function would throw.
  if (Terminar) Terminar();
}

void Programa::Documentacn1Click() {
  Texto ruta;
  bool abierto = true;
  try {
    ruta = ATexto(QDir::toNativeSeparators(RutaDocumentacion(carpeta_)));
    abierto = plataforma.PedirAbrirDocumento(ruta);
  } catch (...) {
    // A failure while asking is as silent as a viewer that starts.
  }
  // The desktop found nothing to open the manual with: the user learns where
  // it lies, to open it another way.
  if (!abierto) {
    // Outside the try block above, so showing the box needs its own guard.
    Proteger(plataforma, [&] {
      plataforma.MostrarInformacion(u"No se pudo abrir el manual. Está en:\n" + ruta);
    });
  }
}

void Programa::SobreTessaru2Click() {
  // The view refers to caja, so it is declared second and destroyed first. Its constructor binds
  // it to caja, which must happen before MostrarModal looks for a widget.
  TAboutBox caja(plataforma, titulo_);
  VistaAcercaDe vista(caja, plataforma, principal_.get());
  caja.MostrarModal();
}

void Programa::Demostracion() {
  Proteger(plataforma, [this] {
    TMatricialForm& m = MatricialForm;
    // A 2 x 2 matrix of determinant 7: its inverse is made of sevenths, shown
    // with all 16 decimals.
    const char16_t* a[2][2] = {{u"2", u"1"}, {u"1", u"4"}};
    const char16_t* b[2][2] = {{u"1/3", u"pi"}, {u"raiz(2)", u"sen(pi/6)"}};
    for (Edicion* e : {&m.AFilas, &m.AColumnas, &m.BFilas, &m.BColumnas}) e->SetText(u"2");
    m.AFilasExit();
    m.BFilasExit();
    for (int32_t r = 1; r <= 2; ++r) {
      for (int32_t c = 1; c <= 2; ++c) {
        // Columns come first and both indices start at 1: a[0][1], "1", goes to column 2, row 1.
        // The determinant is 2·4 − 1·1 = 7, so the inverse begins with 4/7 = 0.5714…
        m.A.UsuarioEdita(c, r, a[r - 1][c - 1]);
        m.B.UsuarioEdita(c, r, b[r - 1][c - 1]);
      }
    }
    m.ComboBox3.SetText(u"Inversa(A)");
    m.Orden(&TMatricialForm::btnAplicarClick);
    // Wide enough for C's columns of 16 decimals to show whole, and still
    // on the screen.
    if (const QScreen* pantalla = principal_->screen()) {
      const QRect libre = pantalla->availableGeometry();
      const int bordes = principal_->frameGeometry().width() - principal_->width();
      // resize takes the width without the frame, so the borders are subtracted: with 1024 pixels
      // free and borders of 16, the limit is 1008. The window is never made narrower than it was.
      principal_->resize(std::max(principal_->width(), std::min(1200, libre.width() - bordes)),
                         principal_->height());
      // The left edge stays on the screen even if the window is wider than it. On a free area from
      // 0 to 1919, a width of 1200 gives 959 − 600 = 359.
      principal_->move(std::max(libre.left(), libre.center().x() - principal_->width() / 2),
                       principal_->y());
    }
  });
}

void Programa::DemostracionSistemas() {
  Proteger(plataforma, [this] {
    TSistemaForm& s = SistemaForm;
    // Three equations whose solution is made of ninths.
    const char16_t* filas[3][4] = {
        {u"4", u"7", u"2", u"1"}, {u"3", u"6", u"1", u"2"}, {u"2", u"5", u"3", u"3"}};
    s.MFilas.SetText(u"3");
    s.MVariables.SetText(u"3");
    // One column more than the variables, for the right-hand side: the first row reads 4x + 7y +
    // 2z = 1.
    s.MColumnas.SetText(u"4");
    s.MFilasExit();
    for (int32_t r = 1; r <= 3; ++r) {
      for (int32_t c = 1; c <= 4; ++c) s.StringGrid1.SetCells(c, r, filas[r - 1][c - 1]);
    }
    s.FormActivate();
    s.EscalonReducidaClick();
  });
}

void Programa::DemostracionGrafica() {
  Proteger(plataforma, [this] {
    TMatricialForm& m = MatricialForm;
    m.Decimal.SetValue(4);
    m.AFilas.SetText(u"5");
    m.AColumnas.SetText(u"2");
    m.AFilasExit();
    const char16_t* puntos[5][2] = {
        {u"-2", u"-1"}, {u"-1", u"2"}, {u"0", u"1"}, {u"1", u"0.5"}, {u"2", u"3"}};
    for (int32_t r = 1; r <= 5; ++r) {
      // Each row is one point, x in column 1 and y in column 2: row 4 is (1, 0.5).
      for (int32_t c = 1; c <= 2; ++c) m.A.UsuarioEdita(c, r, puntos[r - 1][c - 1]);
    }
    // The fit comes before the window that draws it.
    m.AjustePolinomialdeA1Click();
    m.Grafica1Click();
  });
}

}  // namespace tessaru
