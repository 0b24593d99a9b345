/*
 * Converts filter lists and file names between the program's own forms and those of Qt's file
 * dialogs. The functions share no state; the only one that looks at the disk is
 * RutaDeNombreElegido, which builds on the two name conversions. ExtensionDeFiltro reads the
 * "(patterns)" ending that FiltrosQt writes, and its result can be passed to ConExtension.
 */
#include "app/Dialogos.h"

#include <QFile>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/Conversion.h"

namespace tessaru {

namespace {
// "Datos" with "*.dat;*.txt" gives "Datos (*.dat *.txt)"; with no description the parenthesised
// patterns stand alone.
QString ConPatrones(QString descripcion, QString patrones) {
  patrones.replace(u';', u' ');
  patrones = patrones.simplified();
  if (patrones.isEmpty()) patrones = QStringLiteral("*");
  const QString sufijo = u'(' + patrones + u')';
  if (descripcion.trimmed().endsWith(sufijo)) return descripcion.trimmed();
  if (descripcion.trimmed().isEmpty()) return sufijo;
  return descripcion.trimmed() + u' ' + sufijo;
}
}  // namespace

QStringList FiltrosQt(const Texto& filtro) {
  const QStringList partes = AQString(filtro).split(u'|');
  QStringList filtros;
  for (qsizetype i = 0; i + 1 <= partes.size(); i += 2) {
    const QString descripcion = partes[i];
    const QString patrones = i + 1 < partes.size() ? partes[i + 1] : QString();
    // The "|" that ends the list leaves one empty part after the split, which must not become a
    // "(*)" filter.
    if (descripcion.trimmed().isEmpty() && patrones.trimmed().isEmpty()) continue;
    filtros << ConPatrones(descripcion, patrones);
  }
  return filtros;
}

RutaArchivo RutaDeNombreQt(const QString& nombre) {
  const QByteArray bytes = QFile::encodeName(nombre);
  return RutaArchivo(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString NombreQt(const RutaArchivo& ruta) {
  return QFile::decodeName(QByteArray::fromStdString(ruta.native()));
}

RutaArchivo RutaDeNombreElegido(const QString& nombre) {
  const RutaArchivo ruta = RutaDeNombreQt(nombre);
  std::error_code ec;
  // A name may really contain U+FFFD, so an existing file wins before the folder is searched.
  if (!nombre.contains(QChar::ReplacementCharacter) || std::filesystem::exists(ruta, ec)) {
    return ruta;
  }
  const RutaArchivo carpeta = ruta.has_parent_path() ? ruta.parent_path() : RutaArchivo(".");
  std::optional<RutaArchivo> hallada;
  std::filesystem::directory_iterator it(carpeta, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    // Both sides are decoded, so the byte F1 and an encoded U+FFFD compare equal.
    if (NombreQt(it->path().filename()) != NombreQt(ruta.filename())) continue;
    if (hallada) return ruta;  // two names read the same: neither is taken
    hallada = carpeta / it->path().filename();
  }
  return hallada.value_or(ruta);
}

QString ConExtension(const QString& ruta, const QString& extension) {
  if (ruta.isEmpty()) return ruta;
  const qsizetype barra = ruta.lastIndexOf(u'/');
  const QString nombre = ruta.mid(barra + 1);
  // Any dot counts as an extension: "a.b/datos" gains one, while ".perfil" and "datos." stay
  // unchanged.
  if (nombre.isEmpty() || nombre.contains(u'.')) return ruta;
  return ruta + u'.' + extension;
}

QString ExtensionDeFiltro(const QString& filtro, const QString& porDefecto) {
  // The last "(" is used because the description may hold its own: "Datos (viejos) (*.dat *.txt)"
  // gives "dat".
  const qsizetype abre = filtro.lastIndexOf(u'(');
  const QString patrones = abre < 0 ? filtro : filtro.mid(abre + 1).section(u')', 0, 0);
  const QString primero = patrones.section(u' ', 0, 0, QString::SectionSkipEmpty);
  if (!primero.startsWith(QStringLiteral("*."))) return porDefecto;
  const QString extension = primero.mid(2);
  if (extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?')) {
    return porDefecto;
  }
  return extension;
}

}  // namespace tessaru
