// Turns the Spanish user manual (Markdown) into the PDF that the desktop program opens from
// "&Sobre Tessaru" > "&Documentación". It runs during the build, usually on a machine without
// a display, so it uses Qt's offscreen platform and nothing but Qt Gui: QTextDocument lays the
// text out in pages and QPdfWriter writes them.
//
// Usage: tessaru-manual FUENTE.md SALIDA.pdf
//
// The PDF goes through QSaveFile: a failed run never leaves a half-written manual behind.

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tessaru {
namespace {

// Page geometry, in the PDF writer's device pixels.
struct Pagina {
  qreal ancho = 0;       // width of the text body
  qreal altoCuerpo = 0;  // height of the text body (the footer lies below it)
  qreal altoPie = 0;     // height reserved for the footer
};

constexpr int kResolucion = 300;        // dots per inch of the PDF writer
constexpr qreal kMargenMm = 20.0;       // page margins
constexpr qreal kPieMm = 10.0;          // footer band inside the bottom margin area
constexpr qreal kLetraBase = 10.5;      // body text, in points
constexpr qreal kReservaTitulo = 0.09;  // a heading this close to the page end moves on
constexpr int kMaxBytesFuente = 4 * 1024 * 1024;

qreal MmAPixeles(qreal mm) { return mm / 25.4 * kResolucion; }

// Page geometry is in the writer's device pixels; margins, borders, paddings and tab stops
// of the text document are in 1/96 inch, which the layout scales to the PDF's resolution.
qreal Pt(qreal puntos) { return puntos * 96.0 / 72.0; }
qreal PixelesAUnidades(qreal pixeles) { return pixeles * 96.0 / kResolucion; }

QFont LetraCuerpo() {
  QFont letra;
  letra.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                     QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  letra.setStyleHint(QFont::SansSerif);
  letra.setPointSizeF(kLetraBase);
  return letra;
}

QStringList LetrasFijas() {
  return {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
          QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")};
}

void Fallar(const QString& mensaje) {
  std::fprintf(stderr, "tessaru-manual: %s\n", mensaje.toUtf8().constData());
}

// The manual source is small; anything huge or blank is a mistake, not a manual.
std::optional<QString> LeerFuente(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) {
    Fallar(QStringLiteral("no se puede leer «%1»: %2").arg(ruta, archivo.errorString()));
    return std::nullopt;
  }
  const QByteArray bytes = archivo.read(kMaxBytesFuente + 1);
  if (bytes.size() > kMaxBytesFuente) {
    Fallar(QStringLiteral("«%1» es demasiado grande para ser el manual").arg(ruta));
    return std::nullopt;
  }
  const QString texto = QString::fromUtf8(bytes);
  if (texto.trimmed().isEmpty()) {
    Fallar(QStringLiteral("«%1» está vacío").arg(ruta));
    return std::nullopt;
  }
  return texto;
}

// ---------------------------------------------------------------------------------------
// Styling of what the Markdown importer produced.

void AplicarLetra(const QTextBlock& bloque, const QTextCharFormat& formato) {
  QTextCursor cursor(bloque);
  cursor.mergeBlockCharFormat(formato);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.mergeCharFormat(formato);
}

// The Markdown importer sizes headings by a relative adjustment, which would win over any
// point size merged on top of it: a heading's text gets a whole new format instead.
void ReemplazarLetra(const QTextBlock& bloque, const QTextCharFormat& formato) {
  QTextCursor cursor(bloque);
  cursor.setBlockCharFormat(formato);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.setCharFormat(formato);
}

QTextCharFormat FormatoTitulo(int nivel) {
  static constexpr qreal kTamanos[] = {0, 20.0, 14.0, 12.0, 11.0, 10.5, 10.5};
  QTextCharFormat formato;
  formato.setFontPointSize(kTamanos[std::min(nivel, 6)]);
  formato.setFontWeight(QFont::Bold);
  formato.setForeground(nivel <= 2 ? QColor(0x1f, 0x3a, 0x68) : QColor(0x20, 0x20, 0x20));
  return formato;
}

void EstiloTitulo(const QTextBlock& bloque, bool primero) {
  const int nivel = bloque.blockFormat().headingLevel();
  QTextBlockFormat formato;
  formato.setTopMargin(Pt(nivel == 1 ? 0 : (nivel == 2 ? 14 : 9)));
  formato.setBottomMargin(Pt(nivel == 1 ? 12 : 5));
  if (nivel == 1 && !primero) formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextCursor(bloque).mergeBlockFormat(formato);
  ReemplazarLetra(bloque, FormatoTitulo(nivel));
}

void EstiloCodigo(const QTextBlock& bloque) {
  QTextBlockFormat formato;
  formato.setBackground(QColor(0xf2, 0xf2, 0xf2));
  formato.setLeftMargin(Pt(8));
  formato.setRightMargin(Pt(8));
  formato.setTopMargin(0);
  formato.setBottomMargin(0);
  formato.setNonBreakableLines(true);
  QTextCursor(bloque).mergeBlockFormat(formato);
  QTextCharFormat letra;
  letra.setFontFamilies(LetrasFijas());
  letra.setFontFixedPitch(true);
  letra.setFontPointSize(9.0);
  AplicarLetra(bloque, letra);
}

void EstiloCita(const QTextBlock& bloque) {
  QTextBlockFormat formato;
  formato.setBackground(QColor(0xea, 0xf1, 0xfb));
  formato.setLeftMargin(Pt(12));
  formato.setRightMargin(Pt(12));
  formato.setTopMargin(Pt(2));
  formato.setBottomMargin(Pt(6));
  QTextCursor(bloque).mergeBlockFormat(formato);
}

void EstiloParrafo(const QTextBlock& bloque) {
  QTextBlockFormat formato;
  formato.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
  formato.setBottomMargin(Pt(bloque.textList() ? 2 : 5));
  QTextCursor(bloque).mergeBlockFormat(formato);
}

// Inline code keeps the importer's fixed pitch but gets the same face as code blocks.
void EstiloCodigoEnLinea(const QTextBlock& bloque) {
  for (auto it = bloque.begin(); !it.atEnd(); ++it) {
    const QTextFragment trozo = it.fragment();
    if (!trozo.charFormat().fontFixedPitch()) continue;
    QTextCursor cursor(bloque);
    cursor.setPosition(trozo.position());
    cursor.setPosition(trozo.position() + trozo.length(), QTextCursor::KeepAnchor);
    QTextCharFormat letra;
    letra.setFontFamilies(LetrasFijas());
    letra.setFontPointSize(kLetraBase - 1);
    letra.setForeground(QColor(0x7a, 0x1f, 0x1f));
    cursor.mergeCharFormat(letra);
  }
}

bool EsCodigo(const QTextBlock& bloque) {
  const QTextBlockFormat formato = bloque.blockFormat();
  return formato.hasProperty(QTextFormat::BlockCodeFence) ||
         formato.hasProperty(QTextFormat::BlockCodeLanguage);
}

bool EnTabla(const QTextBlock& bloque) {
  return qobject_cast<QTextTable*>(QTextCursor(bloque).currentFrame()) != nullptr;
}

void EstiloBloques(QTextDocument& documento) {
  bool primero = true;
  for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
    const QTextBlockFormat formato = bloque.blockFormat();
    if (formato.headingLevel() > 0) {
      EstiloTitulo(bloque, primero);
      primero = false;
    } else if (EsCodigo(bloque)) {
      EstiloCodigo(bloque);
    } else if (formato.intProperty(QTextFormat::BlockQuoteLevel) > 0) {
      EstiloCita(bloque);
    } else if (!EnTabla(bloque)) {
      EstiloParrafo(bloque);
    }
    if (!EsCodigo(bloque)) EstiloCodigoEnLinea(bloque);
  }
}

void EstiloTabla(QTextTable& tabla) {
  QTextTableFormat formato = tabla.format();
  formato.setBorder(1);
  formato.setBorderBrush(QColor(0xb0, 0xb0, 0xb0));
  formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  formato.setBorderCollapse(true);
  formato.setCellSpacing(0);
  formato.setCellPadding(Pt(4));
  formato.setHeaderRowCount(1);
  formato.setTopMargin(Pt(3));
  formato.setBottomMargin(Pt(8));
  tabla.setFormat(formato);
  for (int col = 0; col < tabla.columns(); ++col) {
    QTextTableCell celda = tabla.cellAt(0, col);
    QTextTableCellFormat fondo = celda.format().toTableCellFormat();
    fondo.setBackground(QColor(0xe4, 0xea, 0xf3));
    fondo.setFontWeight(QFont::Bold);
    celda.setFormat(fondo);
  }
}

void EstiloTablas(QTextFrame& marco) {
  for (QTextFrame* hijo : marco.childFrames()) {
    if (auto* tabla = qobject_cast<QTextTable*>(hijo)) EstiloTabla(*tabla);
    EstiloTablas(*hijo);
  }
}

// The cover is everything before the second chapter heading: centred, title set large.
void EstiloPortada(QTextDocument& documento, const Pagina& pagina) {
  QTextBlock bloque = documento.begin();
  if (!bloque.isValid() || bloque.blockFormat().headingLevel() != 1) return;
  QTextBlockFormat arriba;
  arriba.setTopMargin(PixelesAUnidades(pagina.altoCuerpo * 0.28));
  QTextCursor(bloque).mergeBlockFormat(arriba);
  QTextCharFormat grande = FormatoTitulo(1);
  grande.setFontPointSize(30);
  ReemplazarLetra(bloque, grande);
  for (; bloque.isValid(); bloque = bloque.next()) {
    if (bloque != documento.begin() && bloque.blockFormat().headingLevel() == 1) break;
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    QTextCursor(bloque).mergeBlockFormat(centro);
  }
}

// ---------------------------------------------------------------------------------------
// Table of contents: placed under the heading "Índice", page numbers filled in once the
// final pagination is known.

// The index lines are plain blocks right below the heading "Índice", one per chapter and
// section heading, each ending in a right-aligned page number. The numbers are written as
// "000" first and filled in once the final pagination is known.
constexpr int kLargoMarcador = 3;

QTextBlock BuscarIndice(QTextDocument& documento) {
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 1 && b.text().trimmed() == QStringLiteral("Índice")) {
      return b;
    }
  }
  return {};
}

QList<QTextBlock> TitulosDespues(const QTextBlock& desde) {
  QList<QTextBlock> titulos;
  for (QTextBlock b = desde.next(); b.isValid(); b = b.next()) {
    const int nivel = b.blockFormat().headingLevel();
    if (nivel == 1 || nivel == 2) titulos.append(b);
  }
  return titulos;
}

struct Titulo {
  QString texto;
  int nivel = 0;
};

void InsertarEntrada(QTextCursor& cursor, const Titulo& titulo, qreal ancho) {
  QTextBlockFormat bloque;
  bloque.setHeadingLevel(0);
  bloque.setTopMargin(Pt(titulo.nivel == 1 ? 6 : 1));
  // Sections are indented with em spaces rather than a block margin, which would shift the
  // right tab stop of their page numbers away from the edge.
  bloque.setTabPositions({QTextOption::Tab(PixelesAUnidades(ancho) - 1, QTextOption::RightTab)});
  QTextCharFormat letra;
  letra.setFontPointSize(titulo.nivel == 1 ? 11.0 : kLetraBase);
  letra.setFontWeight(titulo.nivel == 1 ? QFont::Bold : QFont::Normal);
  cursor.insertBlock(bloque, letra);
  const QString sangria = titulo.nivel == 1 ? QString() : QStringLiteral("\u2003\u2003");
  cursor.insertText(
      sangria + titulo.texto + QLatin1Char('\t') + QString(kLargoMarcador, QLatin1Char('0')),
      letra);
}

void InsertarIndice(QTextDocument& documento, const Pagina& pagina) {
  const QTextBlock indice = BuscarIndice(documento);
  if (!indice.isValid()) return;
  QList<Titulo> titulos;
  for (const QTextBlock& b : TitulosDespues(indice)) {
    titulos.append({b.text().trimmed(), b.blockFormat().headingLevel()});
  }
  QTextCursor cursor(indice);
  cursor.movePosition(QTextCursor::EndOfBlock);
  for (const Titulo& titulo : titulos) InsertarEntrada(cursor, titulo, pagina.ancho);
}

// Measured at the middle of the block: a block that opens a page may report its top a
// fraction of a pixel above the page's edge.
int PaginaDe(QTextDocument& documento, const QTextBlock& bloque, const Pagina& pagina) {
  const QRectF caja = documento.documentLayout()->blockBoundingRect(bloque);
  return static_cast<int>(std::floor(caja.center().y() / pagina.altoCuerpo));
}

void NumerarIndice(QTextDocument& documento, const Pagina& pagina) {
  const QTextBlock indice = BuscarIndice(documento);
  if (!indice.isValid()) return;
  QList<int> paginas;
  for (const QTextBlock& b : TitulosDespues(indice)) {
    paginas.append(PaginaDe(documento, b, pagina) + 1);
  }
  // The numbers are known before any is written: one edit writes them all.
  QTextCursor edicion(&documento);
  edicion.beginEditBlock();
  QTextBlock entrada = indice.next();
  for (const int numero : paginas) {
    QTextCursor cursor(entrada);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, kLargoMarcador);
    cursor.insertText(QString::number(numero));
    entrada = entrada.next();
  }
  edicion.endEditBlock();
}

// A section heading left alone at the foot of a page starts the next page instead.
void EvitarTitulosHuerfanos(QTextDocument& documento, const Pagina& pagina) {
  const qreal reserva = pagina.altoCuerpo * kReservaTitulo;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() < 2) continue;
    const QRectF caja = documento.documentLayout()->blockBoundingRect(b);
    const qreal finPagina = (PaginaDe(documento, b, pagina) + 1) * pagina.altoCuerpo;
    if (finPagina - caja.bottom() >= reserva) continue;
    QTextBlockFormat salto;
    salto.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(b).mergeBlockFormat(salto);
  }
}

// ---------------------------------------------------------------------------------------
// Output.

void DibujarPie(QPainter& pintor, const Pagina& pagina, int numero, int total) {
  const qreal arriba = pagina.altoCuerpo + pagina.altoPie * 0.35;
  pintor.save();
  pintor.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 2));
  pintor.drawLine(QPointF(0, arriba), QPointF(pagina.ancho, arriba));
  QFont letra = LetraCuerpo();
  letra.setPointSizeF(8.5);
  pintor.setFont(letra);
  pintor.setPen(QColor(0x50, 0x50, 0x50));
  const QRectF banda(0, arriba, pagina.ancho, pagina.altoPie * 0.65);
  pintor.drawText(banda, Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("Tessaru Básica · Manual de uso"));
  pintor.drawText(banda, Qt::AlignRight | Qt::AlignVCenter,
                  QStringLiteral("Página %1 de %2").arg(numero).arg(total));
  pintor.restore();
}

bool Dibujar(QTextDocument& documento, QPdfWriter& escritor, const Pagina& pagina) {
  QPainter pintor;
  if (!pintor.begin(&escritor)) return false;
  const int total = documento.pageCount();
  for (int i = 0; i < total; ++i) {
    if (i > 0 && !escritor.newPage()) return false;
    pintor.save();
    pintor.translate(0, -i * pagina.altoCuerpo);
    documento.drawContents(&pintor,
                           QRectF(0, i * pagina.altoCuerpo, pagina.ancho, pagina.altoCuerpo));
    pintor.restore();
    if (i > 0) DibujarPie(pintor, pagina, i + 1, total);
  }
  return pintor.end();
}

void PrepararEscritor(QPdfWriter& escritor) {
  escritor.setResolution(kResolucion);
  escritor.setPageSize(QPageSize(QPageSize::A4));
  escritor.setPageMargins(QMarginsF(kMargenMm, kMargenMm, kMargenMm, kMargenMm - kPieMm),
                          QPageLayout::Millimeter);
  escritor.setTitle(QStringLiteral("Tessaru Básica — Manual de uso"));
  escritor.setCreator(QStringLiteral("Tessaru Básica"));
}

Pagina MedirPagina(const QPdfWriter& escritor) {
  const QRect util = escritor.pageLayout().paintRectPixels(kResolucion);
  Pagina pagina;
  pagina.ancho = util.width();
  pagina.altoPie = MmAPixeles(kPieMm);
  pagina.altoCuerpo = util.height() - pagina.altoPie;
  return pagina;
}

// Screenshots ("![texto](archivo.png)", next to the manual) are drawn at most as wide as
// the text body and never wider than at 96 pixels to the inch, which keeps their text at
// the size it has on screen.
void AjustarImagenes(QTextDocument& documento, const Pagina& pagina) {
  const qreal maximo = PixelesAUnidades(pagina.ancho);
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    for (auto f = b.begin(); !f.atEnd(); ++f) {
      const QTextFragment fragmento = f.fragment();
      if (!fragmento.charFormat().isImageFormat()) continue;
      QTextImageFormat formato = fragmento.charFormat().toImageFormat();
      const QImage imagen =
          documento.resource(QTextDocument::ImageResource, QUrl(formato.name())).value<QImage>();
      if (imagen.isNull()) {
        Fallar(QStringLiteral("no se puede leer la imagen «%1»").arg(formato.name()));
        continue;
      }
      const qreal ancho = std::min<qreal>(imagen.width(), maximo);
      formato.setWidth(ancho);
      formato.setHeight(ancho * imagen.height() / imagen.width());
      QTextCursor cursor(&documento);
      cursor.setPosition(fragmento.position());
      cursor.setPosition(fragmento.position() + fragmento.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(formato);
    }
  }
}

void Componer(QTextDocument& documento, const QString& fuente, QPdfWriter& escritor,
              const Pagina& pagina) {
  documento.documentLayout()->setPaintDevice(&escritor);
  documento.setDefaultFont(LetraCuerpo());
  documento.setDocumentMargin(0);
  documento.setPageSize(QSizeF(pagina.ancho, pagina.altoCuerpo));
  documento.setMarkdown(fuente, QTextDocument::MarkdownDialectGitHub);
  AjustarImagenes(documento, pagina);
  {
    // One edit for all the styling: the layout is redone once at its end instead of after
    // each of thousands of changes (half a minute of CPU on every build).
    QTextCursor edicion(&documento);
    edicion.beginEditBlock();
    EstiloBloques(documento);
    EstiloTablas(*documento.rootFrame());
    EstiloPortada(documento, pagina);
    InsertarIndice(documento, pagina);
    edicion.endEditBlock();
  }
  EvitarTitulosHuerfanos(documento, pagina);
  NumerarIndice(documento, pagina);
}

int Generar(const QString& rutaFuente, const QString& rutaPdf) {
  const std::optional<QString> fuente = LeerFuente(rutaFuente);
  if (!fuente) return 1;
  QSaveFile salida(rutaPdf);
  if (!salida.open(QIODevice::WriteOnly)) {
    Fallar(QStringLiteral("no se puede escribir «%1»: %2").arg(rutaPdf, salida.errorString()));
    return 1;
  }
  bool dibujado = false;
  {
    QPdfWriter escritor(&salida);
    PrepararEscritor(escritor);
    const Pagina pagina = MedirPagina(escritor);
    QTextDocument documento;
    // Images are named relative to the manual's folder.
    documento.setBaseUrl(QUrl::fromLocalFile(QFileInfo(rutaFuente).absolutePath() + u'/'));
    Componer(documento, *fuente, escritor, pagina);
    dibujado = Dibujar(documento, escritor, pagina);
  }
  if (!dibujado || !salida.commit()) {
    Fallar(QStringLiteral("no se pudo generar «%1»").arg(rutaPdf));
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace tessaru

int main(int argc, char** argv) {
  // No display is needed (nor wanted) to lay out text: the build may run on a server.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacion(argc, argv);
  const QStringList argumentos = QGuiApplication::arguments();
  if (argumentos.size() != 3) {
    std::fprintf(stderr, "Uso: tessaru-manual FUENTE.md SALIDA.pdf\n");
    return 2;
  }
  return tessaru::Generar(argumentos.at(1), argumentos.at(2));
}
