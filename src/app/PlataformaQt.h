#pragma once
// The Plataforma of the desktop program: Qt message boxes, file dialogs, the
// system clipboard, and the real widgets that the models' controls and
// windows are bound to.
//
// Each view registers its widgets (Vincular) so that the models' focus moves
// and show/hide requests reach the right QWidget. Tests install Ganchos to
// answer boxes, dialogs and modal windows instead of waiting for a user; the
// boxes and dialogs are still built exactly as a user would see them and are
// handed to the hook before they would run.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "controls/Plataforma.h"

class QAbstractButton;
class QFileDialog;
class QMessageBox;
class QPrintDialog;

namespace tessaru {

class PlataformaQt : public Plataforma {
 public:
  struct Ganchos {
    // Receives the built box instead of running it; returns the button the
    // user pressed, or nullptr for a box closed without a button.
    std::function<QAbstractButton*(QMessageBox&)> caja;
    // Receives the built dialog instead of running it; returns the chosen
    // file (as typed) or nullopt for a cancelled dialog.
    std::function<std::optional<QString>(QFileDialog&)> dialogo;
    // Runs while a window is shown modally, in place of the modal loop; the
    // window is closed afterwards if the hook left it open.
    std::function<void(Ventana&, QWidget&)> modal;
    // Receives the path of a document to open instead of the desktop;
    // returns whether the desktop would have opened it.
    std::function<bool(const QString&)> documento;
    // Receives the built print dialog instead of running it; returns
    // whether the user pressed "Imprimir" (the printer as the hook left it).
    std::function<bool(QPrintDialog&)> impresion;
  };

  PlataformaQt() = default;
  PlataformaQt(const PlataformaQt&) = delete;
  PlataformaQt& operator=(const PlataformaQt&) = delete;

  void Vincular(Control& control, QWidget* widget);
  void Vincular(Ventana& ventana, QWidget* widget);
  // A window whose view is built the first time anything needs its widget
  // (showing it, or WidgetDe). crear builds the view, which binds itself with
  // Vincular; the focus the model gave one of its controls meanwhile is then
  // given to that control's widget. When crear throws, the exception passes
  // on and the view is built the next time instead.
  void VincularDiferida(Ventana& ventana, std::function<QWidget*()> crear);
  QWidget* WidgetDe(const Control& control) const;
  // Builds the view of a window bound with VincularDiferida if it is not
  // built yet.
  QWidget* WidgetDe(const Ventana& ventana);

  void PonerGanchos(Ganchos ganchos) { ganchos_ = std::move(ganchos); }

  // The window's widget if its view is built (and not destroyed since).
  QWidget* Construida(const Ventana& ventana) const;
  // Runs when the view of a window bound with VincularDiferida has just been
  // built, before anything shows it.
  std::function<void(Ventana&, QWidget&)> AlConstruir;
  // Receives the files the windows report as just opened or saved.
  std::function<void(const RutaArchivo&)> AlAnotarReciente;

  // The folder the file dialogs open in when the window proposes no folder
  // of its own: the folder of the file last chosen in any of them.
  const RutaArchivo& UltimaCarpeta() const { return ultimaCarpeta_; }
  void PonerUltimaCarpeta(RutaArchivo carpeta) { ultimaCarpeta_ = std::move(carpeta); }

  // --- Plataforma ---
  void MostrarError(const Texto& texto) override;
  void MostrarInformacion(const Texto& texto) override;
  Respuesta Preguntar(const Texto& texto) override;
  std::optional<size_t> ElegirOpcion(const Texto& pregunta,
                                     const std::vector<Texto>& opciones) override;
  std::optional<RutaArchivo> ElegirArchivoAbrir(const PedidoArchivo& pedido) override;
  std::optional<RutaArchivo> ElegirArchivoGuardar(const PedidoArchivo& pedido) override;
  void PonerPortapapeles(const Texto& texto) override;
  void PonerPortapapelesConHtml(const Texto& texto, const Texto& html) override;
  Texto LeerPortapapeles() override;
  void Enfocar(Control& control) override;
  void MostrarVentana(Ventana& ventana) override;
  void OcultarVentana(Ventana& ventana) override;
  void MostrarModal(Ventana& ventana) override;
  void AbrirDocumento(const Texto& ruta) override;
  // Asks the desktop to open the document; false when the desktop reported
  // that it could not (no program to open it with). A viewer that starts
  // and then fails is not seen here.
  bool PedirAbrirDocumento(const Texto& ruta);
  void AnotarReciente(const RutaArchivo& ruta) override;
  // Runs the print dialog (or the test's hook): whether to print.
  bool AceptarImpresion(QPrintDialog& dialogo);

 private:
  QAbstractButton* Ejecutar(QMessageBox& caja);
  std::optional<QString> Ejecutar(QFileDialog& dialogo);
  std::optional<RutaArchivo> ElegirArchivo(const PedidoArchivo& pedido, bool guardar);

  std::map<const Control*, QPointer<QWidget>> controles_;
  std::map<const Ventana*, QPointer<QWidget>> ventanas_;
  struct Diferida {
    Ventana* ventana;
    std::function<QWidget*()> crear;
  };
  std::map<const Ventana*, Diferida> diferidas_;
  Ganchos ganchos_;
  RutaArchivo ultimaCarpeta_;
};

}  // namespace tessaru
