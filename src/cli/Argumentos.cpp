/*
 * Checks option values and delivers a subcommand's result lines to a file or the output. The two
 * option readers report bad usage by throwing ErrorDeUso, while ResolverYEntregar reports a failed
 * run through the status it returns.
 */
#include "cli/Argumentos.h"

#include <charconv>

#include "controls/ArchivoTexto.h"
#include "controls/Errores.h"

namespace tessaru::cli {

int32_t EnteroEnRango(std::string_view que, std::string_view texto, int32_t maximo) {
  int32_t n = -1;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  // from_chars takes no leading blank or plus sign, and the pointer test refuses trailing text.
  // With maximo 50, "50" passes, while "51", "-1", "+5", "5x" and "" all throw.
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size() || n < 0 || n > maximo) {
    throw ErrorDeUso{std::string(que) + " debe ser un entero de 0 a " + std::to_string(maximo) +
                     ", no \"" + std::string(texto) + "\"."};
  }
  return n;
}

std::optional<std::string> ValorDeOpcion(std::span<const std::string> argumentos, size_t& i,
                                         std::string_view opcion) {
  const std::string_view a = argumentos[i];
  if (a == opcion) {
    if (i + 1 >= argumentos.size()) {
      throw ErrorDeUso{"falta el valor tras " + std::string(opcion) + "."};
    }
    // Leaves i on the value, so the caller's own ++i steps past it; a value that begins with "--"
    // is taken too.
    return argumentos[++i];
  }
  // The '=' must follow the name at once: for "--t", "--t=2" gives "2" but "--tx=2" gives nullopt.
  if (a.starts_with(opcion) && a.size() > opcion.size() && a[opcion.size()] == '=') {
    return std::string(a.substr(opcion.size() + 1));
  }
  return std::nullopt;
}

int ResolverYEntregar(const std::function<std::optional<std::vector<Texto>>()>& resolver,
                      const std::optional<std::string>& salida, Consola& consola,
                      bool comoDocumento) {
  try {
    const std::optional<std::vector<Texto>> lineas = resolver();
    if (!lineas) return kSalidaFallo;
    if (salida && comoDocumento) {
      std::string bytes;
      for (const Texto& linea : *lineas) bytes += AUtf8(linea) + "\n";
      EscribirBytes(RutaArchivo(*salida), bytes);
    } else if (salida) {
      EscribirLineas(RutaArchivo(*salida), *lineas);  // the bytes as given
    } else {
      for (const Texto& linea : *lineas) consola.salida << AUtf8(linea) << "\n";
    }
  } catch (const ErrorInesperado& e) {
    consola.errores << AUtf8(e.Mensaje()) << "\n";
    return kSalidaFallo;
  }
  return kSalidaBien;
}

}  // namespace tessaru::cli
