// The part of the program that remembers between runs: settings applied at
// start and gathered at the end, «Archivos recientes», and the files given
// on the command line.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>

#include "app/Lugares.h"
#include "app/MenuRecientes.h"
#include "app/Programa.h"
#include "app/Proteger.h"
#include "app/VistaMatricial.h"
#include "controls/ArchivoTexto.h"
#include "workbench/ArchivoDado.h"

namespace tessaru {

namespace {

// Gives a handler-bearing member its value as it was left in an earlier
// run, without the handler a change runs (which would write a result never
// computed into C).
void SinManejador(std::function<void()>& manejador, const std::function<void()>& poner) {
  std::function<void()> guardado = std::move(manejador);
  manejador = nullptr;
  poner();
  manejador = std::move(guardado);
}

void PonerForma(EdicionNumerica& decimales, Casilla& fracciones, const FormaNumeros& forma) {
  SinManejador(decimales.OnChange, [&] { decimales.SetValue(forma.decimales); });
  SinManejador(fracciones.OnClick, [&] { fracciones.SetChecked(forma.fracciones); });
}

// Runs `accion` once, just after the window has become active (after the
// window's own handling of that), or after `espera` if it never does (a
// desktop that keeps the focus elsewhere).
class AlActivarse : public QObject {
 public:
  AlActivarse(QWidget* ventana, std::function<void()> accion, std::chrono::milliseconds espera)
      : QObject(ventana), accion_(std::move(accion)) {
    ventana->installEventFilter(this);
    QTimer::singleShot(espera, this, [this] { Ejecutar(); });
  }

  bool eventFilter(QObject* /*objeto*/, QEvent* evento) override {
    if (evento->type() == QEvent::WindowActivate) {
      QTimer::singleShot(0, this, [this] { Ejecutar(); });
    }
    return false;
  }

 private:
  void Ejecutar() {
    if (hecho_) return;
    hecho_ = true;
    parent()->removeEventFilter(this);
    accion_();
    deleteLater();
  }

  std::function<void()> accion_;
  bool hecho_ = false;
};

}  // namespace

std::vector<Programa::VentanaRecordada> Programa::Recordadas() const {
  auto& m = const_cast<TMatricialForm&>(MatricialForm);
  auto& s = const_cast<TSistemaForm&>(SistemaForm);
  return {{"Principal", nullptr},
          {"Sistemas", &s},
          {"PasosSistema", &s.Pasos},
          {"PasosInversa", &m.PasosInversa},
          {"Grafica", &m.GraficaForm}};
}

QWidget* Programa::WidgetRecordado(const VentanaRecordada& v) const {
  if (v.ventana == nullptr) return principal_.get();
  return plataforma.Construida(*v.ventana);
}

void Programa::EnlazarPreferencias() {
  menuRecientes_ = new MenuRecientes(
      principal_.get(), preferencias_.recientes,
      [this](const RutaArchivo& ruta) { AbrirReciente(ruta); },
      [this] {
        preferencias_.recientes.Vaciar();
        menuRecientes_->Actualizar();
      });
  plataforma.AlAnotarReciente = [this](const RutaArchivo& ruta) { AnotarReciente(ruta); };
  // A window built later takes its remembered place when it first shows.
  plataforma.AlConstruir = [this](Ventana& ventana, QWidget& widget) {
    for (const VentanaRecordada& v : Recordadas()) {
      if (v.ventana != &ventana) continue;
      const auto lugar = preferencias_.lugares.find(v.clave);
      if (lugar != preferencias_.lugares.end()) RecordarLugar(&widget, lugar->second);
    }
  };
}

void Programa::AplicarPreferencias(const Preferencias& preferencias) {
  preferencias_ = preferencias;
  PonerForma(MatricialForm.Decimal, MatricialForm.Fracciones, preferencias.principal);
  PonerForma(SistemaForm.Decimal, SistemaForm.Fracciones, preferencias.sistemas);
  plataforma.PonerUltimaCarpeta(preferencias.ultimaCarpeta);
  const auto principal = preferencias.lugares.find("Principal");
  if (principal != preferencias.lugares.end()) PonerEnLugar(principal_.get(), principal->second);
  menuRecientes_->Actualizar();
}

Preferencias Programa::PreferenciasActuales() const {
  Preferencias p = preferencias_;
  p.principal = {MatricialForm.Decimal.Value(), MatricialForm.Fracciones.Checked()};
  p.sistemas = {SistemaForm.Decimal.Value(), SistemaForm.Fracciones.Checked()};
  p.ultimaCarpeta = plataforma.UltimaCarpeta();
  for (const VentanaRecordada& v : Recordadas()) {
    const QWidget* widget = WidgetRecordado(v);
    // A window never shown has no place of its own yet.
    if (widget != nullptr && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
      p.lugares[v.clave] = LugarDe(widget);
    }
  }
  return p;
}

void Programa::AnotarReciente(const RutaArchivo& ruta) {
  preferencias_.recientes.Anotar(ruta);
  if (menuRecientes_ != nullptr) menuRecientes_->Actualizar();
}

void Programa::AbrirDado(const RutaArchivo& ruta) {
  Proteger(plataforma, [&] { AbrirArchivoDado(MatricialForm, SistemaForm, ruta); });
}

void Programa::AbrirArchivos(const std::vector<RutaArchivo>& rutas) {
  auto abrir = [this, rutas] {
    for (const RutaArchivo& ruta : rutas) AbrirDado(ruta);
  };
  // Becoming active, the main window hides the systems window: a system
  // file is opened once that has happened.
  if (principal_->isActiveWindow()) {
    abrir();
  } else {
    new AlActivarse(principal_.get(), abrir, std::chrono::seconds(2));
  }
}

void Programa::AbrirReciente(const RutaArchivo& ruta) {
  const bool falta = !NombreOcupado(ruta);
  AbrirDado(ruta);
  if (falta) {
    preferencias_.recientes.Quitar(ruta);
    menuRecientes_->Actualizar();
  }
}

}  // namespace tessaru
