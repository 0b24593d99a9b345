#include "app/Arranque.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <mutex>

#include "Version.h"
#include "app/AboutBox.h"
#include "app/Conversion.h"
#include "app/Estilo.h"

// Resources of a static library are registered by hand.
static void RegistrarRecursos() { Q_INIT_RESOURCE(recursos); }

namespace tessaru {

namespace {

// Qt's Spanish catalogue (qtbase_es, package qt6-translations-l10n), read
// the first time Qt asks for one of its texts: the main window as it opens
// shows none of them, so start-up does without reading it. In front of it,
// the words of the file dialogs that the catalogue leaves in English: the
// kinds of entries that the file icon provider names. Qt asks from more than
// one thread (the file dialogs gather file information in one of their own),
// hence the catalogue is read under std::call_once.
class TraduccionDiferida : public QTranslator {
 public:
  TraduccionDiferida(QString carpeta, QObject* parent)
      : QTranslator(parent), carpeta_(std::move(carpeta)) {}

  QString translate(const char* contexto, const char* texto, const char* desambiguacion,
                    int n) const override {
    if (qstrcmp(contexto, "QAbstractFileIconProvider") == 0) return TipoDeEntrada(texto);
    // Asked whenever a catalogue is installed; Spanish reads left to right.
    if (qstrcmp(contexto, "QGuiApplication") == 0 && qstrcmp(texto, "QT_LAYOUT_DIRECTION") == 0) {
      return QStringLiteral("LTR");
    }
    std::call_once(leido_, [this] {
      // Without the catalogue Qt's own texts stay in English.
      [[maybe_unused]] const bool leido = catalogo_.load(QStringLiteral("qtbase_es"), carpeta_);
    });
    return catalogo_.translate(contexto, texto, desambiguacion, n);
  }
  bool isEmpty() const override { return false; }

 private:
  static QString TipoDeEntrada(const char* texto) {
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

  QString carpeta_;
  mutable std::once_flag leido_;
  mutable QTranslator catalogo_;
};

}  // namespace

bool PrepararAplicacion(QApplication& app) {
  RegistrarRecursos();
  const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  QApplication::installTranslator(new TraduccionDiferida(carpeta, &app));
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
  QApplication::setApplicationVersion(
      QLatin1String(kVersion.data(), static_cast<qsizetype>(kVersion.size())));
  QApplication::setDesktopFileName(
      QLatin1String(kIdEscritorio.data(), static_cast<qsizetype>(kIdEscritorio.size())));
  return QFileInfo::exists(QDir(carpeta).filePath(QStringLiteral("qtbase_es.qm")));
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
