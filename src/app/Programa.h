#pragma once
// The desktop program as a whole: the Qt Plataforma, the five windows
// created in start-up order (TMatricialForm, TDeterminanteForm, TBloqueForm,
// TSistemaForm, TAboutBox) and their views, and the commands that belong to
// the program rather than to a window: exit, documentation and about. Only
// the main window's view is built at start-up; the views of the hidden
// windows are built when first needed, which keeps them out of the time to
// the first window.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/AboutBox.h"
#include "app/ModuloGrafica.h"
#include "app/PlataformaQt.h"
#include "app/SeparadorLocale.h"
#include "controls/Preferencias.h"
#include "systems/TBloqueForm.h"
#include "systems/TDeterminanteForm.h"
#include "systems/TSistemaForm.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

class MenuRecientes;
class VistaBloque;
class VistaDeterminante;
class VistaGrafica;
class VistaMatricial;
class VistaSistema;

class Programa {
 public:
  // titulo: the application title; carpeta: the folder of the executable,
  // where the manual and the module of the "Gráfica" window are looked for.
  // fabricaGrafica builds the "Gráfica" window's view; without one, the
  // module tessaru-grafica.so is loaded the first time the window is needed.
  Programa(Texto titulo, QString carpeta, FabricaVistaGrafica fabricaGrafica = nullptr);
  ~Programa();
  Programa(const Programa&) = delete;
  Programa& operator=(const Programa&) = delete;

  // Shows the main window; the others stay hidden.
  void Iniciar();

  // "&Salir": puts the decimal separator back, then ends the event loop.
  void Salir1Click();
  // "&Documentación": asks the desktop to open the manual. When the desktop
  // reports that it could not, an information box gives the manual's full
  // path; any other failure is swallowed.
  void Documentacn1Click();
  // "&Sobre Tessaru": a fresh about box, shown modally, destroyed when closed.
  void SobreTessaru2Click();

  // Plays a few model calls, as a user would: values into A and B, the
  // inverse of A applied with 16 decimals. For the screenshot of the README.
  void Demostracion();
  // The same for the systems window: a system of three equations typed in,
  // the window shown and the system reduced.
  void DemostracionSistemas();
  // The same for the screenshot of the "Gráfica" window: five points in A,
  // their polynomial fit, and the window that draws it.
  void DemostracionGrafica();

  // What the program remembers between runs. Aplicar, before Iniciar, gives
  // both windows their decimals and «Fracciones» (as they were left, without
  // running what a change of them runs: nothing is shown yet), the windows
  // their places, the file dialogs their folder and «Archivos recientes»
  // its list. Without it the program starts as it always did.
  void AplicarPreferencias(const Preferencias& preferencias);
  // The settings now, for the next run: windows never shown this run keep
  // the place they had.
  Preferencias PreferenciasActuales() const;

  // Opens each file as «Abrir» would, in the window its kind belongs to
  // (workbench/ArchivoDado.h); a file that cannot be read gives its usual
  // message and the next one is opened. Before the main window is active
  // they wait for it (becoming active, it hides the systems window).
  void AbrirArchivos(const std::vector<RutaArchivo>& rutas);
  // An entry of «Archivos recientes»: opened as above; a file no longer
  // there gives the usual message and leaves the list.
  void AbrirReciente(const RutaArchivo& ruta);
  const ArchivosRecientes& Recientes() const { return preferencias_.recientes; }
  MenuRecientes& MenuDeRecientes() const { return *menuRecientes_; }

  // What ends the program; tests replace it.
  std::function<void()> Terminar;

  PlataformaQt plataforma;
  SeparadorLocale separador;
  // The windows, in the order of their creation.
  TMatricialForm MatricialForm;
  TDeterminanteForm DeterminanteForm;
  TBloqueForm BloqueForm;
  TSistemaForm SistemaForm;
  TAboutBox AboutBox;

  // The views. The main one is built with the program; the others the first
  // time they are shown or asked for here. Graficas() is defined with the
  // view it returns (library tessaru_grafica).
  VistaMatricial& Principal() const { return *principal_; }
  VistaSistema& Sistemas();
  VistaDeterminante& Determinante();
  VistaBloque& Bloque();
  VistaGrafica& Graficas();
  const Texto& Titulo() const { return titulo_; }

 private:
  Texto titulo_;
  QString carpeta_;
  FabricaVistaGrafica fabricaGrafica_;
  // The main view owns the systems view, which owns the two dialogs (Qt
  // parents).
  std::unique_ptr<VistaMatricial> principal_;
  // The settings read at start, updated as the run goes on.
  Preferencias preferencias_;
  MenuRecientes* menuRecientes_ = nullptr;  // owned by the main view

  // The windows whose places are remembered, by their keys in the settings.
  struct VentanaRecordada {
    const char* clave;
    Ventana* ventana;  // null: the main window
  };
  std::vector<VentanaRecordada> Recordadas() const;
  QWidget* WidgetRecordado(const VentanaRecordada& v) const;
  // The recent-files menu and the hooks that feed it and place the windows.
  void EnlazarPreferencias();
  void AnotarReciente(const RutaArchivo& ruta);
  void AbrirDado(const RutaArchivo& ruta);
};

}  // namespace tessaru
