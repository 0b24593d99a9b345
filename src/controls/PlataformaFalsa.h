#pragma once
// A Plataforma for tests: it answers questions and file dialogs from a
// script, keeps every box shown, holds a clipboard of its own and records
// every focus move, window show/hide and document opened. Link
// tessaru_controls_testing.
//
//   PlataformaFalsa p;
//   p.Responder(Respuesta::Si);          // next question answers Yes
//   p.ElegirArchivo(u"/tmp/x/datos.dat"); // next open/save dialog
//   p.Cancelar();                         // the dialog after that: cancel
//   form.Guardar1Click();
//   EXPECT_EQ(p.Cajas().size(), 1u);
//   EXPECT_EQ(p.Cajas()[0], (Caja{TipoCaja::Pregunta, u"El archivo ..."}));
//
// With nothing scripted, a question answers No (as a closed box) and a
// dialog is cancelled; both are counted in SinGuion() so a test can check
// that it scripted every answer.

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "controls/Plataforma.h"

namespace tessaru {

enum class TipoCaja { Error, Informacion, Pregunta };

struct Caja {
  TipoCaja tipo;
  Texto texto;
  bool operator==(const Caja&) const = default;
};

enum class TipoDialogo { Abrir, Guardar };

struct DialogoPedido {
  TipoDialogo tipo;
  PedidoArchivo pedido;
};

enum class TipoMovimiento { Mostrar, Ocultar, Modal };

struct MovimientoVentana {
  TipoMovimiento tipo;
  const Ventana* ventana;
  bool operator==(const MovimientoVentana&) const = default;
};

class PlataformaFalsa : public Plataforma {
 public:
  // --- Script ---
  void Responder(Respuesta respuesta) { respuestas_.push_back(respuesta); }
  // The next choice among options: the index chosen, or nullopt (cancel).
  void Opcion(std::optional<size_t> indice) { opciones_.push_back(indice); }
  void ElegirArchivo(RutaArchivo ruta) { archivos_.emplace_back(std::move(ruta)); }
  void Cancelar() { archivos_.emplace_back(std::nullopt); }
  // Runs while a window is shown modally (the user's actions inside the
  // dialog); the window closes when it returns, if it did not close itself.
  std::function<void(Ventana&)> AlMostrarModal;

  // --- Records ---
  const std::vector<Caja>& Cajas() const { return cajas_; }
  // The options offered by every choice shown, in order.
  const std::vector<std::vector<Texto>>& Elecciones() const { return elecciones_; }
  // The texts of the error boxes only, in order.
  std::vector<Texto> Errores() const;
  const std::vector<DialogoPedido>& Dialogos() const { return dialogos_; }
  const std::vector<const Control*>& Focos() const { return focos_; }
  const std::vector<MovimientoVentana>& Ventanas() const { return ventanas_; }
  const std::vector<Texto>& Documentos() const { return documentos_; }
  // The files the windows reported as opened or saved, in order.
  const std::vector<RutaArchivo>& Recientes() const { return recientes_; }
  const Texto& Portapapeles() const { return portapapeles_; }
  // The HTML put beside the text; empty after a plain text.
  const Texto& PortapapelesHtml() const { return portapapelesHtml_; }
  // Questions and dialogs that found no scripted answer.
  int SinGuion() const { return sinGuion_; }
  // Forgets the records (not the script nor the clipboard).
  void OlvidarRegistro();

  // --- Plataforma ---
  void MostrarError(const Texto& texto) override;
  void MostrarInformacion(const Texto& texto) override;
  Respuesta Preguntar(const Texto& texto) override;
  std::optional<size_t> ElegirOpcion(const Texto& pregunta,
                                     const std::vector<Texto>& opciones) override;
  std::optional<RutaArchivo> ElegirArchivoAbrir(const PedidoArchivo& pedido) override;
  std::optional<RutaArchivo> ElegirArchivoGuardar(const PedidoArchivo& pedido) override;
  void PonerPortapapeles(const Texto& texto) override {
    portapapeles_ = texto;
    portapapelesHtml_.clear();
  }
  void PonerPortapapelesConHtml(const Texto& texto, const Texto& html) override {
    portapapeles_ = texto;
    portapapelesHtml_ = html;
  }
  Texto LeerPortapapeles() override { return portapapeles_; }
  void Enfocar(Control& control) override { focos_.push_back(&control); }
  void MostrarVentana(Ventana& ventana) override;
  void OcultarVentana(Ventana& ventana) override;
  void MostrarModal(Ventana& ventana) override;
  void AbrirDocumento(const Texto& ruta) override { documentos_.push_back(ruta); }
  void AnotarReciente(const RutaArchivo& ruta) override { recientes_.push_back(ruta); }

 private:
  std::optional<RutaArchivo> Dialogo(TipoDialogo tipo, const PedidoArchivo& pedido);

  std::deque<Respuesta> respuestas_;
  std::deque<std::optional<size_t>> opciones_;
  std::vector<std::vector<Texto>> elecciones_;
  std::deque<std::optional<RutaArchivo>> archivos_;
  std::vector<Caja> cajas_;
  std::vector<DialogoPedido> dialogos_;
  std::vector<const Control*> focos_;
  std::vector<MovimientoVentana> ventanas_;
  std::vector<Texto> documentos_;
  std::vector<RutaArchivo> recientes_;
  Texto portapapeles_;
  Texto portapapelesHtml_;
  int sinGuion_ = 0;
};

}  // namespace tessaru
