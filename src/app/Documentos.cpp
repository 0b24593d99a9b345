#include "app/Documentos.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "app/Conversion.h"
#include "app/PlataformaQt.h"
#include "systems/TPasosForm.h"

namespace tessaru {

namespace {

constexpr qreal kMargenMm = 20;

constexpr qreal kPuntos = 11;

void Componer(QTextDocument& documento, const Texto& html) {
  // A size in points: the windows' fonts are in pixels, which on a page of
  // 1200 dots per inch would be a text too small to read.
  QFont fuente;
  fuente.setPointSizeF(kPuntos);
  documento.setDefaultFont(fuente);
  documento.setHtml(AQString(html));
  // The page's margins are the printer's; the document adds none of its own.
  documento.setDocumentMargin(0);
}

}  // namespace

std::string PdfDeHtml(const Texto& html) {
  QTextDocument documento;
  Componer(documento, html);
  QByteArray bytes;
  {
    QBuffer salida(&bytes);
    salida.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&salida);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(kMargenMm, kMargenMm, kMargenMm, kMargenMm),
                       QPageLayout::Millimeter);
    pdf.setTitle(documento.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("Tessaru B\u00E1sica"));
    documento.print(&pdf);
  }
  return bytes.toStdString();
}

void ImprimirHtml(PlataformaQt& plataforma, QWidget* dueno, const Texto& html) {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageMargins(QMarginsF(kMargenMm, kMargenMm, kMargenMm, kMargenMm),
                           QPageLayout::Millimeter);
  QPrintDialog dialogo(&impresora, dueno);
  dialogo.setWindowTitle(QStringLiteral("Imprimir"));
  if (!plataforma.AceptarImpresion(dialogo)) return;
  QTextDocument documento;
  Componer(documento, html);
  documento.print(&impresora);
}

void EnlazarDocumentos(TPasosForm& pasos, PlataformaQt& plataforma) {
  pasos.Pdf = &PdfDeHtml;
  pasos.Imprimir = [&plataforma](const Texto& html) {
    ImprimirHtml(plataforma, QApplication::activeWindow(), html);
  };
}

}  // namespace tessaru
