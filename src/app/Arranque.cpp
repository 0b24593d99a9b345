#include "app/Arranque.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "Version.h"
#include "app/AboutBox.h"
#include "app/Conversion.h"
#include "app/Estilo.h"

// Resources of a static library are registered by hand.
static void RegistrarRecursos() { Q_INIT_RESOURCE(recursos); }

namespace tessaru {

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
  QApplication::setStyle(new EstiloPrograma);
  QApplication::setWindowIcon(IconoAplicacion());
  // Every window, box and dialog of the program speaks in the window font,
  // so no widget is first laid out in another font and then again in this
  // one.
  QApplication::setFont(FuenteVentana());
  QApplication::setApplicationName(AQString(TituloDeEsteEjecutable()));
  QApplication::setApplicationVersion(
      QLatin1String(kVersion.data(), static_cast<qsizetype>(kVersion.size())));
  QApplication::setDesktopFileName(
      QLatin1String(kIdEscritorio.data(), static_cast<qsizetype>(kIdEscritorio.size())));
  return cargado;
}

QIcon IconoAplicacion() {
  return IconoDiferido([] { return QIcon(QStringLiteral(":/tessaru/tessaru.png")); });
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
