#include "controls/ArchivosRecientes.h"

#include <algorithm>
#include <system_error>

namespace tessaru {

RutaArchivo ArchivosRecientes::Normalizar(const RutaArchivo& ruta) {
  std::error_code error;
  RutaArchivo absoluta = std::filesystem::absolute(ruta, error);
  // Without a current folder a relative name stays as it is.
  if (error) absoluta = ruta;
  return absoluta.lexically_normal();
}

void ArchivosRecientes::Anotar(const RutaArchivo& ruta) {
  if (ruta.empty()) return;
  const RutaArchivo nombre = Normalizar(ruta);
  std::erase(lista_, nombre);
  lista_.insert(lista_.begin(), nombre);
  if (lista_.size() > kMaximo) lista_.resize(kMaximo);
}

void ArchivosRecientes::Quitar(const RutaArchivo& ruta) {
  if (ruta.empty()) return;
  const RutaArchivo nombre = Normalizar(ruta);
  std::erase(lista_, nombre);
}

}  // namespace tessaru
