// Scales the program's icon to the sizes of the hicolor icon theme during the build, so that
// menus and software centres get a picture drawn for each size from the one icon of
// recursos/. QImage needs no display and no application object for this.
//
// Usage: tessaru-icono ICONO.png CARPETA LADO...
// writes CARPETA/<LADO>x<LADO>/apps/<file name of ICONO> for every LADO.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstdio>

namespace {

bool Escribir(const QImage& icono, int lado, const QString& ruta) {
  if (!QDir().mkpath(QFileInfo(ruta).path())) return false;
  const QImage escalado =
      icono.width() == lado && icono.height() == lado
          ? icono
          : icono.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QSaveFile archivo(ruta);
  return archivo.open(QIODevice::WriteOnly) && escalado.save(&archivo, "PNG") && archivo.commit();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "Uso: tessaru-icono ICONO.png CARPETA LADO...\n");
    return 2;
  }
  const QString origen = QString::fromLocal8Bit(argv[1]);
  const QImage icono(origen);
  if (icono.isNull()) {
    std::fprintf(stderr, "tessaru-icono: no se puede leer %s\n", argv[1]);
    return 1;
  }
  const QString nombre = QFileInfo(origen).fileName();
  const QDir carpeta(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    bool entero = false;
    const int lado = QString::fromLocal8Bit(argv[i]).toInt(&entero);
    if (!entero || lado < 1 || lado > icono.width()) {
      std::fprintf(stderr, "tessaru-icono: lado no válido: %s\n", argv[i]);
      return 2;
    }
    const QString ruta = carpeta.filePath(QStringLiteral("%1x%1/apps/%2").arg(lado).arg(nombre));
    if (!Escribir(icono, lado, ruta)) {
      std::fprintf(stderr, "tessaru-icono: no se puede escribir %s\n", qPrintable(ruta));
      return 1;
    }
  }
  return 0;
}
