#include "app/Arranque.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <optional>
#include <QLibraryInfo>
#include <QTranslator>
#include <system_error>

#include "app/AboutBox.h"
#include "app/Conversion.h"

#if TESSARU_CON_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

// Resources of a static library are registered by hand.
static void RegistrarRecursos() { Q_INIT_RESOURCE(recursos); }

namespace tessaru {

namespace {

// The application icon, read from its file only when something first draws
// it or asks for its sizes. Reading an image at start-up wakes Qt's image
// format plugins, and on most desktops nothing asks for the icon before the
// main window is on screen.
class MotorIconoDiferido : public QIconEngine {
 public:
  explicit MotorIconoDiferido(QString ruta) : ruta_(std::move(ruta)) {}

  void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override {
    Icono().paint(pintor, rect, Qt::AlignCenter, modo, estado);
  }
  QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
    return Icono().actualSize(tamano, modo, estado);
  }
  QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
    return Icono().pixmap(tamano, modo, estado);
  }
  QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado,
                       qreal escala) override {
    return Icono().pixmap(tamano, escala, modo, estado);
  }
  QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
    return Icono().availableSizes(modo, estado);
  }
  // The file is compiled into the program: the icon is never empty, and
  // saying so needs no reading.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("tessaru-diferido"); }
  QIconEngine* clone() const override { return new MotorIconoDiferido(ruta_); }

 private:
  const QIcon& Icono() {
    if (!icono_) icono_.emplace(ruta_);
    return *icono_;
  }

  QString ruta_;
  std::optional<QIcon> icono_;
};

}  // namespace

CalentadorFuentes::CalentadorFuentes() {
#if TESSARU_CON_FONTCONFIG
  try {
    hilo_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread: Qt reads the configuration itself when it needs it.
  }
#endif
}

CalentadorFuentes::~CalentadorFuentes() { Esperar(); }

void CalentadorFuentes::Esperar() {
  if (hilo_.joinable()) hilo_.join();
}

bool PrepararAplicacion(QApplication& app) {
  RegistrarRecursos();
  auto* traductor = new QTranslator(&app);
  const bool cargado = traductor->load(QStringLiteral("qtbase_es"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (cargado) {
    QApplication::installTranslator(traductor);
  } else {
    delete traductor;
  }
  QApplication::setWindowIcon(IconoAplicacion());
  QApplication::setApplicationName(AQString(TituloDeEsteEjecutable()));
  QApplication::setApplicationVersion(QStringLiteral("1.2"));
  QApplication::setDesktopFileName(QStringLiteral("tessaru"));
  return cargado;
}

QIcon IconoAplicacion() {
  return QIcon(new MotorIconoDiferido(QStringLiteral(":/tessaru/tessaru.png")));
}

Texto TituloDeEsteEjecutable() {
  return TituloAplicacion(ATexto(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

QString RutaDocumentacion(const QString& carpetaEjecutable) {
  const QString propia =
      QDir(carpetaEjecutable).filePath(QStringLiteral("Documentación/Tessaru.pdf"));
  if (QFileInfo::exists(propia)) return propia;
  const QString instalada =
      QDir::cleanPath(QDir(carpetaEjecutable)
                          .filePath(QStringLiteral("../share/tessaru/Documentación/Tessaru.pdf")));
  return QFileInfo::exists(instalada) ? instalada : propia;
}

}  // namespace tessaru
