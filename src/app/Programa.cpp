#include "app/Programa.h"

#include <QApplication>

#include "app/Arranque.h"
#include "app/Conversion.h"
#include "app/Proteger.h"
#include "app/VistaAcercaDe.h"
#include "app/VistaBloque.h"
#include "app/VistaDeterminante.h"
#include "app/VistaMatricial.h"
#include "app/VistaSistema.h"

namespace tessaru {

Programa::Programa(Texto titulo, QString carpeta)
    : Terminar([] { QApplication::quit(); }),
      MatricialForm(plataforma, &separador),
      DeterminanteForm(plataforma),
      BloqueForm(plataforma),
      SistemaForm(plataforma, DeterminanteForm, BloqueForm),
      AboutBox(plataforma, titulo),
      titulo_(std::move(titulo)),
      carpeta_(std::move(carpeta)) {
  MatricialForm.SetVentanaSistemas(&SistemaForm);
  VistaMatricial::Ordenes ordenes{[this] { Salir1Click(); }, [this] { Documentacn1Click(); },
                                  [this] { SobreTessaru2Click(); }};
  principal_ = std::make_unique<VistaMatricial>(MatricialForm, plataforma, std::move(ordenes));
  plataforma.VincularDiferida(
      SistemaForm, [this] { return new VistaSistema(SistemaForm, plataforma, principal_.get()); });
  plataforma.VincularDiferida(DeterminanteForm, [this] {
    return new VistaDeterminante(DeterminanteForm, plataforma, &Sistemas());
  });
  plataforma.VincularDiferida(
      BloqueForm, [this] { return new VistaBloque(BloqueForm, plataforma, &Sistemas()); });
}

VistaSistema& Programa::Sistemas() {
  return *static_cast<VistaSistema*>(plataforma.WidgetDe(SistemaForm));
}

VistaDeterminante& Programa::Determinante() {
  return *static_cast<VistaDeterminante*>(plataforma.WidgetDe(DeterminanteForm));
}

VistaBloque& Programa::Bloque() {
  return *static_cast<VistaBloque*>(plataforma.WidgetDe(BloqueForm));
}

Programa::~Programa() {
  // The views let go of the models before the models go.
  principal_.reset();
}

void Programa::Iniciar() { MatricialForm.Mostrar(); }

void Programa::Salir1Click() {
  MatricialForm.RestaurarSeparadorDecimal();
  if (Terminar) Terminar();
}

void Programa::Documentacn1Click() {
  try {
    plataforma.AbrirDocumento(ATexto(RutaDocumentacion(carpeta_)));
  } catch (...) {
    // Nothing visible happens when the manual cannot be opened.
  }
}

void Programa::SobreTessaru2Click() {
  TAboutBox caja(plataforma, titulo_);
  VistaAcercaDe vista(caja, plataforma, principal_.get());
  caja.MostrarModal();
}

void Programa::Demostracion() {
  Proteger(plataforma, [this] {
    TMatricialForm& m = MatricialForm;
    m.Decimal.SetValue(4);
    const char16_t* a[4][3] = {
        {u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}, {u"1/3", u"pi", u"raiz(2)"}};
    const char16_t* b[4][3] = {{u"10", u"20", u"30"},
                               {u"-1", u"0", u"1"},
                               {u"2^10", u"e", u"sen(pi/6)"},
                               {u"2/3", u"-pi", u"3"}};
    for (int32_t r = 1; r <= 4; ++r) {
      for (int32_t c = 1; c <= 3; ++c) {
        m.A.UsuarioEdita(c, r, a[r - 1][c - 1]);
        m.B.UsuarioEdita(c, r, b[r - 1][c - 1]);
      }
    }
    m.Orden(&TMatricialForm::btnAplicarClick);
  });
}

}  // namespace tessaru
