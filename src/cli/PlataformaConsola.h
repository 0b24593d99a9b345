#pragma once
// A Plataforma without a display, for the subcommands that drive a window
// model: every error or information box is written to the error stream (its
// text and a line end, UTF-8) and remembered; questions and file dialogs are
// answered from queues that the subcommand fills from its command line; the
// clipboard lives in memory; showing and hiding windows changes nothing
// outside the models.
//
//   PlataformaConsola plataforma(consola.errores);
//   plataforma.ResponderArchivo(RutaArchivo(archivo));  // the next dialog, as typed
//   form.AbrirClick();
//   if (plataforma.HuboAviso()) return kSalidaFallo;
//
// An unanswered question answers No (as a closed box does) and an unanswered
// dialog is cancelled.

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "controls/Plataforma.h"
#include "numeric/Texto.h"

namespace tessaru::cli {

struct CajaMostrada {
  enum class Tipo { Error, Informacion, Pregunta };
  Tipo tipo;
  Texto texto;
};

class PlataformaConsola : public Plataforma {
 public:
  explicit PlataformaConsola(std::ostream& errores) : errores_(errores) {}

  // --- Answers, used in order ---
  void ResponderArchivo(RutaArchivo ruta) { archivos_.push_back(std::move(ruta)); }
  void ResponderPregunta(Respuesta respuesta) { respuestas_.push_back(respuesta); }
  // Runs while a window is shown modally (what the user would do inside it);
  // the window counts as closed when it returns.
  std::function<void(Ventana&)> AlMostrarModal;

  // --- What happened ---
  const std::vector<CajaMostrada>& Cajas() const { return cajas_; }
  // Whether an error or information box was shown.
  bool HuboAviso() const;
  // The windows shown modally, in order.
  const std::vector<const Ventana*>& Modales() const { return modales_; }

  // A line on the error stream that is no box (a note on how a result was
  // computed): it leaves HuboAviso as it was.
  void EscribirLinea(const Texto& texto) { errores_ << AUtf8(texto) << "\n"; }

  // --- Plataforma ---
  void MostrarError(const Texto& texto) override { Avisar(CajaMostrada::Tipo::Error, texto); }
  void MostrarInformacion(const Texto& texto) override {
    Avisar(CajaMostrada::Tipo::Informacion, texto);
  }
  Respuesta Preguntar(const Texto& texto) override;
  // The subcommands name their table on the command line: a choice is never
  // asked for, and would be cancelled.
  std::optional<size_t> ElegirOpcion(const Texto&, const std::vector<Texto>&) override {
    return std::nullopt;
  }
  std::optional<RutaArchivo> ElegirArchivoAbrir(const PedidoArchivo&) override { return Archivo(); }
  std::optional<RutaArchivo> ElegirArchivoGuardar(const PedidoArchivo&) override {
    return Archivo();
  }
  void PonerPortapapeles(const Texto& texto) override { portapapeles_ = texto; }
  Texto LeerPortapapeles() override { return portapapeles_; }
  void Enfocar(Control&) override {}
  void MostrarVentana(Ventana&) override {}
  void OcultarVentana(Ventana&) override {}
  void MostrarModal(Ventana& ventana) override;
  void AbrirDocumento(const Texto&) override {}

 private:
  void Avisar(CajaMostrada::Tipo tipo, const Texto& texto);
  std::optional<RutaArchivo> Archivo();

  std::ostream& errores_;
  std::deque<RutaArchivo> archivos_;
  std::deque<Respuesta> respuestas_;
  std::vector<CajaMostrada> cajas_;
  std::vector<const Ventana*> modales_;
  Texto portapapeles_;
};

}  // namespace tessaru::cli
