#include "workbench/GraficaForm.h"

#include "controls/ArchivoTexto.h"

namespace tessaru {

namespace {

// The format a file name asks for by its extension, in any case.
std::optional<FormatoImagen> FormatoDe(const Texto& ruta) {
  if (ruta.size() < 4) return std::nullopt;
  Texto extension = ruta.substr(ruta.size() - 4);
  for (char16_t& c : extension) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  if (extension == u".png") return FormatoImagen::Png;
  if (extension == u".svg") return FormatoImagen::Svg;
  return std::nullopt;
}

}  // namespace

void TGraficaForm::Poner(std::optional<Grafica> grafica) {
  if (!grafica && !dibujo_) return;
  dibujo_ = std::move(grafica);
  Notificar(Aspecto::Dibujo);
}

void TGraficaForm::GuardarImagenClick() {
  if (!dibujo_ || !OnEscribirImagen) return;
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
