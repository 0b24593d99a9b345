/*
 * Looks for the chart module in a fixed order of paths and returns the factory from the first file
 * that loads and exports it. If none does, the reason is logged and thrown.
 */
#include "app/ModuloGrafica.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "app/Conversion.h"
#include "controls/Errores.h"

namespace tessaru {

namespace {
constexpr char kArchivoModulo[] = "tessaru-grafica.so";
}  // namespace

QStringList RutasModuloGrafica(const QString& carpetaEjecutable) {
  const QDir carpeta(carpetaEjecutable);
  // cleanPath folds any ".." by text alone, so the path reads plainly in the error message.
  return {carpeta.filePath(QLatin1String(kArchivoModulo)),
          QDir::cleanPath(carpeta.filePath(QStringLiteral(TESSARU_MODULOS_DESDE_BINARIOS "/") +
                                           QLatin1String(kArchivoModulo)))};
}

FabricaVistaGrafica CargarModuloGrafica(const QString& carpetaEjecutable) {
  QString motivo;
  for (const QString& ruta : RutasModuloGrafica(carpetaEjecutable)) {
    if (!QFileInfo::exists(ruta)) continue;
    // Never unloaded: the view and its charts live until the program ends.
    QLibrary modulo(ruta);
    modulo.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    // resolve loads the library itself when needed, so null means either a failed load or a
    // missing symbol.
    if (auto fabrica =
            reinterpret_cast<FabricaVistaGrafica>(modulo.resolve(kSimboloFabricaGrafica))) {
      return fabrica;
    }
    // A later candidate that also fails overwrites this reason.
    motivo = modulo.errorString();
  }
  // Still empty when neither file existed, so the message lists the places searched.
  if (motivo.isEmpty()) {
    motivo = QStringLiteral("no está en ") +
             RutasModuloGrafica(carpetaEjecutable).join(QStringLiteral(" ni en "));
  }
  const QString mensaje = QStringLiteral("No se pudo cargar la ventana «Gráfica» (") +
                          QLatin1String(kArchivoModulo) + QStringLiteral("): ") + motivo;
  // Also for whoever installed the program, who may not see the box.
  qWarning("%s", qUtf8Printable(mensaje));
  throw ErrorInesperado(ATexto(mensaje));
}

}  // namespace tessaru
