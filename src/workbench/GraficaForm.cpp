/*
 * Holds either a finished picture or a function that will draw it, and saves the picture under a
 * name the user picks. Putting one form discards the other, and the first call to Dibujo turns a
 * pending function into a picture. Saving passes the file dialog, the extension check and the
 * replace question before OnEscribirImagen runs.
 */
#include "workbench/GraficaForm.h"

#include <string>

#include "controls/ArchivoTexto.h"

namespace tessaru {

namespace {

// The format a file name asks for by its extension, in any case.
std::optional<FormatoImagen> FormatoDe(const RutaArchivo& ruta) {
  std::string extension = ruta.extension().native();
  for (char& c : extension) {
    // Only ASCII capitals are folded: ".PNG" becomes ".png".
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (extension == ".png") return FormatoImagen::Png;
  if (extension == ".svg") return FormatoImagen::Svg;
  return std::nullopt;
}

}  // namespace

void TGraficaForm::Poner(std::optional<Grafica> grafica) {
  // Emptying an already empty window notifies nobody.
  if (!grafica && !HayDibujo()) return;
  pendiente_ = nullptr;
  dibujo_ = std::move(grafica);
  Notificar(Aspecto::Dibujo);
}

void TGraficaForm::Poner(std::optional<std::function<Grafica()>> dibujar) {
  if (!dibujar) {
    Vaciar();
    return;
  }
  dibujo_.reset();
  pendiente_ = std::move(*dibujar);
  Notificar(Aspecto::Dibujo);
}

const std::optional<Grafica>& TGraficaForm::Dibujo() const {
  if (pendiente_) {
    dibujo_ = pendiente_();
    // Cleared only after the drawing has returned, so if it throws, the next call tries again.
    pendiente_ = nullptr;
  }
  return dibujo_;
}

void TGraficaForm::GuardarImagenClick() {
  if (!HayDibujo() || !OnEscribirImagen) return;
  const auto ruta = Plat().ElegirArchivoGuardar({Texto(kFiltroImagen), u"grafica.png", u"png"});
  if (!ruta) return;
  const auto formato = FormatoDe(*ruta);
  if (!formato) {
    Plat().MostrarError(u"El nombre de la imagen debe terminar en .png o en .svg");
    return;
  }
  if (ArchivoExiste(*ruta)) {
    const Texto pregunta =
        u"El archivo " + NombreSinCarpeta(*ruta) + u" ya existe, lo quiere reemplazar? ";
    if (Plat().Preguntar(pregunta) != Respuesta::Si) return;
  }
  if (!OnEscribirImagen(*ruta, *formato)) {
    Plat().MostrarError(u"No se pudo guardar la imagen " + NombreSinCarpeta(*ruta));
  }
}

}  // namespace tessaru
