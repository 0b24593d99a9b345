/*
 * Keeps a title, column labels and a list of steps, and turns them into a worked solution to print
 * or export. Poner replaces the three together and notifies the view. Solucion copies them and
 * lets the owning window's callback complete the copy, so the stored list is not altered. Printing
 * and exporting stop with a message when there are no steps.
 */
#include "systems/TPasosForm.h"

#include <algorithm>
#include <cctype>

#include "controls/ArchivoTexto.h"
#include "controls/Errores.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

void TPasosForm::Poner(Texto titulo, std::vector<Texto> columnas, std::vector<TPasoVista> pasos) {
  titulo_ = std::move(titulo);
  columnas_ = std::move(columnas);
  pasos_ = std::move(pasos);
  Notificar(Aspecto::Contenido);
}

void TPasosForm::PonerRegistro(const Texto& nombre, const Texto& sinPasos,
                               std::vector<Texto> columnas, const TRegistroPasos& registro,
                               const TextoDeNumero& numero) {
  if (nombre.empty()) {
    // With nothing reduced yet, `columnas` and `registro` are ignored and the hint becomes the
    // title, which HayPasos later shows as its message.
    Poner(sinPasos, {}, {});
  } else {
    Poner(u"Pasos de \u00AB" + nombre + u"\u00BB", std::move(columnas),
          VistaDePasos(registro, numero));
  }
}

SolucionEscrita TPasosForm::Solucion() const {
  SolucionEscrita s{titulo_, columnas_, 0, pasos_, {}, std::nullopt};
  if (Completar && !pasos_.empty()) Completar(s);
  return s;
}

namespace {

enum class FormatoSolucion { Pdf, Html, Latex };

constexpr const char16_t* kFiltroSolucion =
    u"Documento PDF (*.pdf)|*.pdf|P\u00E1gina web (*.html)|*.html|Documento LaTeX (*.tex)|*.tex|";

std::optional<FormatoSolucion> FormatoDe(const RutaArchivo& ruta) {
  std::string extension = ruta.extension().string();
  // Lower case makes "Tarea.PDF" count as ".pdf". The characters pass as unsigned char because
  // tolower is undefined for negative values other than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".pdf") return FormatoSolucion::Pdf;
  if (extension == ".html" || extension == ".htm") return FormatoSolucion::Html;
  if (extension == ".tex") return FormatoSolucion::Latex;
  return std::nullopt;
}

}  // namespace

bool TPasosForm::HayPasos() {
  if (!pasos_.empty()) return true;
  // The title says then what to do first ("Aún no hay una reducción: pulse ...").
  Plat().MostrarError(titulo_.empty() ? Texto(u"A\u00FAn no hay pasos.") : titulo_);
  return false;
}

void TPasosForm::ImprimirSolucionClick() {
  // Without an Imprimir callback nothing is printed and no message appears.
  if (HayPasos() && Imprimir) Imprimir(SolucionEnHtml(Solucion()));
}

void TPasosForm::ExportarSolucionClick() {
  if (!HayPasos()) return;
  PedidoArchivo pedido{kFiltroSolucion, exportada_.empty() ? RutaArchivo("solucion") : exportada_,
                       u"pdf", true};
  const auto ruta = Plat().ElegirArchivoGuardar(pedido);
  if (!ruta) return;
  const auto formato = FormatoDe(*ruta);
  if (!formato) {
    Plat().MostrarError(u"No se puede exportar a " + NombreSinCarpeta(*ruta) +
                        u": el nombre debe terminar en .pdf, .html o .tex");
    return;
  }
  // Checked before the question about replacing a file, so the user is not asked to give up one
  // for a PDF that cannot be made.
  if (*formato == FormatoSolucion::Pdf && !Pdf) {
    Plat().MostrarError(u"Aqu\u00ED no se puede escribir PDF: elija .html o .tex");
    return;
  }
  if (!PuedeReemplazar(Plat(), *ruta)) return;
  const SolucionEscrita s = Solucion();
  try {
    switch (*formato) {
      case FormatoSolucion::Pdf:
        // The bytes are complete before EscribirBytes is called, so a failure while making the
        // page or the PDF happens before any writing.
        EscribirBytes(*ruta, Pdf(SolucionEnHtml(s)));
        break;
      case FormatoSolucion::Html:
        EscribirBytes(*ruta, AUtf8(SolucionEnHtml(s)));
        break;
      case FormatoSolucion::Latex:
        EscribirBytes(*ruta, AUtf8(SolucionEnLatex(s)));
        break;
    }
  } catch (const ErrorArchivo& e) {
    Plat().MostrarError(e.Mensaje());
    return;
  }
  // Reached only after a successful write; a refused or failed export keeps the earlier proposal.
  exportada_ = *ruta;
}

void TPasosForm::PonerOpciones(std::vector<Texto> opciones, int32_t elegida,
                               std::function<void(int32_t)> alElegir) {
  opciones_ = std::move(opciones);
  elegida_ = elegida;
  alElegir_ = std::move(alElegir);
}

void TPasosForm::OpcionClick(int32_t i) {
  // Choosing the current option again does not rebuild the steps.
  if (i < 0 || static_cast<size_t>(i) >= opciones_.size() || i == elegida_) return;
  // Set before the callback runs, so that Elegida already gives the new choice inside it.
  elegida_ = i;
  if (alElegir_) alElegir_(i);
}

}  // namespace tessaru
