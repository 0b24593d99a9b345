#include "app/AlmacenPreferencias.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

namespace tessaru {

namespace {

// The bytes of a value as the file holds it: a text (or a list of texts,
// which an unquoted value with commas reads as) in UTF-8, a byte array as
// it is. Values of any other kind are no value of ours.
std::optional<std::string> Bytes(const QVariant& valor) {
  switch (valor.typeId()) {
    case QMetaType::QByteArray:
      return valor.toByteArray().toStdString();
    case QMetaType::QString:
      return valor.toString().toStdString();
    case QMetaType::QStringList:
      return valor.toStringList().join(QLatin1Char(',')).toStdString();
    default:
      return std::nullopt;
  }
}

// A name that is not UTF-8 is kept as bytes (@ByteArray in the file), so
// that it opens the same file again.
QVariant Valor(const std::string& bytes) {
  const QByteArray crudo = QByteArray::fromStdString(bytes);
  const QString texto = QString::fromUtf8(crudo);
  if (texto.toUtf8() == crudo) return texto;
  return crudo;
}

}  // namespace

// On Unix the native format is this same text format, in a ".conf" file.
#ifdef Q_OS_UNIX
constexpr QSettings::Format kFormatoPropio = QSettings::NativeFormat;
#else
constexpr QSettings::Format kFormatoPropio = QSettings::IniFormat;
#endif

AlmacenPreferencias::AlmacenPreferencias()
    : archivo_(QSettings(kFormatoPropio, QSettings::UserScope, QStringLiteral("tessaru"),
                         QStringLiteral("tessaru"))
                   .fileName()) {}

AlmacenPreferencias::AlmacenPreferencias(QString archivo) : archivo_(std::move(archivo)) {}

QString AlmacenPreferencias::Archivo() const { return archivo_; }

Preferencias AlmacenPreferencias::Leer() const {
  ValoresGuardados valores;
  try {
    const QSettings ajustes(archivo_, QSettings::IniFormat);
    if (ajustes.status() != QSettings::NoError) return {};
    for (const QString& nombre : ajustes.allKeys()) {
      if (auto bytes = Bytes(ajustes.value(nombre))) {
        valores[nombre.toStdString()] = std::move(*bytes);
      }
    }
  } catch (...) {
    // Settings are a convenience: whatever goes wrong reading them, the
    // program starts as it always did.
    return {};
  }
  return LeerPreferencias(valores);
}

bool AlmacenPreferencias::Escribir(const Preferencias& preferencias) const {
  try {
    {
      // A file that did not parse is not merged into: it is replaced.
      const QSettings anterior(archivo_, QSettings::IniFormat);
      if (anterior.status() == QSettings::FormatError) QFile::remove(archivo_);
    }
    QSettings ajustes(archivo_, QSettings::IniFormat);
    ajustes.clear();
    for (const auto& [nombre, valor] : EscribirPreferencias(preferencias)) {
      ajustes.setValue(QString::fromStdString(nombre), Valor(valor));
    }
    ajustes.sync();
    return ajustes.status() == QSettings::NoError;
  } catch (...) {
    return false;
  }
}

}  // namespace tessaru
