#include "app/Dialogos.h"

#include "app/Conversion.h"

namespace tessaru {

namespace {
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
    if (descripcion.trimmed().isEmpty() && patrones.trimmed().isEmpty()) continue;
    filtros << ConPatrones(descripcion, patrones);
  }
  return filtros;
}

QString ConExtension(const QString& ruta, const QString& extension) {
  if (ruta.isEmpty()) return ruta;
  const qsizetype barra = ruta.lastIndexOf(u'/');
  const QString nombre = ruta.mid(barra + 1);
  if (nombre.isEmpty() || nombre.contains(u'.')) return ruta;
  return ruta + u'.' + extension;
}

}  // namespace tessaru
