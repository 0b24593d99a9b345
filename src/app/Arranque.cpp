#include "app/Arranque.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/AboutBox.h"
#include "app/Conversion.h"
#include "app/Estilo.h"

// Resources of a static library are registered by hand.
static void RegistrarRecursos() { Q_INIT_RESOURCE(recursos); }

namespace tessaru {

namespace {

// The words of the file dialogs that Qt's Spanish catalogue leaves in
// English: the kinds of entries that the file icon provider names.
class TraduccionDeDialogos : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* contexto, const char* texto, const char*, int) const override {
    if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) return {};
    static constexpr std::pair<const char*, const char*> kTextos[] = {
        {"Folder", "Carpeta"},      {"Drive", "Unidad"},
        {"Unknown", "Desconocido"}, {"Shortcut", "Acceso directo"},
        {"Alias", "Alias"},         {"%1 File", "Archivo %1"},
        {"File", "Archivo"},
    };
    for (const auto& [ingles, espanol] : kTextos) {
      if (qstrcmp(texto, ingles) == 0) return QString::fromUtf8(espanol);
    }
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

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
  QApplication::installTranslator(new TraduccionDeDialogos(&app));
  // The dialogs name file types, dates and sizes in the language of the
  // default locale; the program's own numbers never go through QLocale.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  QApplication::setStyle(new EstiloPrograma);
  QApplication::setWindowIcon(IconoAplicacion());
  // Every window, box and dialog of the program speaks in the window font,
  // so no widget is first laid out in another font and then again in this
  // one.
  QApplication::setFont(FuenteVentana());
  QApplication::setApplicationName(AQString(TituloDeEsteEjecutable()));
  QApplication::setApplicationVersion(QStringLiteral("1.2"));
  QApplication::setDesktopFileName(QStringLiteral("tessaru"));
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
