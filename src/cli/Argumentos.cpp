#include "cli/Argumentos.h"

#include <charconv>

#include "controls/ArchivoTexto.h"

namespace tessaru::cli {

int32_t EnteroEnRango(std::string_view que, std::string_view texto, int32_t maximo) {
  int32_t n = -1;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || n < 0 || n > maximo) {
    throw ErrorDeUso{std::string(que) + " debe ser un entero de 0 a " + std::to_string(maximo) +
                     ", no \"" + std::string(texto) + "\"."};
  }
  return n;
}

void EntregarLineas(const std::vector<Texto>& lineas, const std::optional<std::string>& salida,
                    Consola& consola) {
  if (salida) {
    EscribirLineas(DesdeUtf8(*salida), lineas);
    return;
  }
  for (const Texto& linea : lineas) consola.salida << AUtf8(linea) << "\n";
}

}  // namespace tessaru::cli
