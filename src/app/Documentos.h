#pragma once
// A worked solution's HTML page on paper: as the bytes of a PDF (Qt's own
// PDF writer, for «Exportar solución…») and through the system's print
// dialog (for «Imprimir…»). Both lay the page out with QTextDocument, so
// that the PDF and the printed sheet look alike.

#include <string>

#include "numeric/Texto.h"

class QWidget;

namespace tessaru {

class PlataformaQt;
class TPasosForm;

// The PDF of the page: A4, margins of 20 mm, its <title> as the document's.
std::string PdfDeHtml(const Texto& html);

// Shows the print dialog over `dueno` (through the platform, so that tests
// answer it) and prints the page on the printer chosen; nothing when the
// user cancels.
void ImprimirHtml(PlataformaQt& plataforma, QWidget* dueno, const Texto& html);

// Gives a steps window both: its PDF is PdfDeHtml's, and it prints over the
// window that is active when the user asks.
void EnlazarDocumentos(TPasosForm& pasos, PlataformaQt& plataforma);

}  // namespace tessaru
