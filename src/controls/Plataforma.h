#pragma once
// Everything the window models ask of the outside world. The Qt program
// implements it with message boxes, file dialogs, the system clipboard and
// real widgets; the command-line tool answers from its arguments; tests use
// PlataformaFalsa (controls/PlataformaFalsa.h), which records every call.
//
// Every call is synchronous: a box or dialog returns when the user closed it,
// and MostrarModal returns when the modal window was closed.

#include <optional>
#include <vector>

#include "controls/RutaArchivo.h"
#include "numeric/Texto.h"

namespace tessaru {

class Control;
class Ventana;

enum class Respuesta { Si, No };

// What an open or save dialog is asked to show.
struct PedidoArchivo {
  // Pairs of description and pattern separated by "|", as the windows give
  // them: "Archivo de Datos (*.dat)|*.dat|Archivo de Datos (*.txt)|*.txt|".
  Texto filtro;
  // The file name proposed to the user (may be empty).
  RutaArchivo nombrePropuesto;
  // The extension a save dialog gives a name typed without one.
  Texto extension = u"dat";
  // Whether that extension is rather the one of the filter the user picked
  // (a dialog that offers several kinds of document).
  bool extensionDelFiltro = false;
};

class Plataforma {
 public:
  virtual ~Plataforma() = default;

  // Modal error box with the error icon and one OK button.
  virtual void MostrarError(const Texto& texto) = 0;
  // Modal information box with one OK button.
  virtual void MostrarInformacion(const Texto& texto) = 0;
  // Modal question with the buttons Yes and No; No is preselected, and
  // closing the box answers No.
  virtual Respuesta Preguntar(const Texto& texto) = 0;
  // Modal question with one button per option and a Cancel button: the
  // index of the option chosen, or nullopt when the user cancelled or closed
  // the box.
  virtual std::optional<size_t> ElegirOpcion(const Texto& pregunta,
                                             const std::vector<Texto>& opciones) = 0;

  // Open / save dialog: the full name of the chosen file as the system has
  // it, or nullopt when the user cancelled. The save dialog does not ask
  // about overwriting; the windows ask that themselves.
  virtual std::optional<RutaArchivo> ElegirArchivoAbrir(const PedidoArchivo& pedido) = 0;
  virtual std::optional<RutaArchivo> ElegirArchivoGuardar(const PedidoArchivo& pedido) = 0;

  // The system clipboard, as plain text. LeerPortapapeles gives the empty
  // text when the clipboard holds no text.
  virtual void PonerPortapapeles(const Texto& texto) = 0;
  virtual Texto LeerPortapapeles() = 0;
  // The same plain text, and beside it the same content as HTML, which a
  // word processor pastes as a table. A clipboard of plain text only takes
  // the text.
  virtual void PonerPortapapelesConHtml(const Texto& texto, const Texto& html) {
    (void)html;
    PonerPortapapeles(texto);
  }

  // Moves the real keyboard focus to the widget bound to the control. Called
  // by Foco only, after the models already moved their own focus.
  virtual void Enfocar(Control& control) = 0;

  // Shows / hides the real window bound to the model (Ventana calls these
  // after updating its Visible flag).
  virtual void MostrarVentana(Ventana& ventana) = 0;
  virtual void OcultarVentana(Ventana& ventana) = 0;
  // Shows the window modally and returns once the model closed it (its
  // Cerrar calls OcultarVentana, which ends the modal loop) or the user did.
  virtual void MostrarModal(Ventana& ventana) = 0;

  // Asks the desktop to open a document with its associated viewer ("open").
  // Failures are swallowed: nothing visible happens.
  virtual void AbrirDocumento(const Texto& ruta) = 0;

  // A file the user just opened or saved through a window, for the list of
  // recent files. Only the desktop program keeps one.
  virtual void AnotarReciente(const RutaArchivo& /*ruta*/) {}
};

}  // namespace tessaru
