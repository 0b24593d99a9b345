/*
 * Picks the subcommand named by the first argument, runs it and turns the outcome into an exit
 * status. Help and --version are answered before the names in Subordenes() are searched. Messages
 * about a wrong command go to the error stream, and help that was asked for goes to the output.
 */
#include <exception>

#include "Version.h"
#include "cli/Suborden.h"

namespace tessaru::cli {

namespace {

constexpr std::string_view kPrograma = "tessaru-calc";

void EscribirAyuda(std::ostream& salida) {
  salida << kPrograma << ": la calculadora de Tessaru Básica en la línea de órdenes.\n\n"
         << "Uso: " << kPrograma << " SUBORDEN [OPCIONES] ARGUMENTOS...\n"
         << "     " << kPrograma << " --ayuda | --help\n"
         << "     " << kPrograma << " --version\n\n"
         << "Subórdenes:\n";
  for (const auto& s : Subordenes()) {
    salida << "\n";
    EscribirAyudaDe(s, salida);
  }
  salida << "\nEstado de salida: 0 si todo se hizo, 1 si algún elemento falló, "
            "2 si la orden está mal escrita.\n"
         << "\"" << kPrograma << " SUBORDEN --ayuda\" describe una sola suborden.\n";
}

void EscribirUsoBreve(std::ostream& errores) {
  errores << "Uso: " << kPrograma << " SUBORDEN [OPCIONES] ARGUMENTOS...\n"
          << "Subórdenes:";
  for (const auto& s : Subordenes()) errores << " " << s.Nombre;
  errores << "\n\"" << kPrograma << " --ayuda\" da más detalles.\n";
}

}  // namespace

bool PideAyuda(std::string_view argumento) {
  return argumento == "--ayuda" || argumento == "--help";
}

void EscribirAyudaDe(const Suborden& suborden, std::ostream& salida) {
  // No newline is added after Descripcion, so each description has to end with its own.
  salida << "  " << kPrograma << " " << suborden.Uso << "\n" << suborden.Descripcion;
}

int EjecutarCalc(std::span<const std::string> argumentos, Consola& consola) {
  if (argumentos.empty()) {
    consola.errores << kPrograma << ": falta la suborden.\n";
    EscribirUsoBreve(consola.errores);
    return kSalidaUso;
  }
  if (PideAyuda(argumentos[0])) {
    EscribirAyuda(consola.salida);
    return kSalidaBien;
  }
  if (argumentos[0] == "--version") {
    consola.salida << kPrograma << " " << kVersion << "\n";
    return kSalidaBien;
  }
  for (const auto& s : Subordenes()) {
    if (argumentos[0] != s.Nombre) continue;
    try {
      // The name is dropped here, so the subcommand sees its own first argument at index 0, where
      // it looks for --ayuda.
      return s.Ejecutar(argumentos.subspan(1), consola);
    } catch (const ErrorDeUso& e) {
      // A usage error may carry its own usage text; when that is empty the subcommand's full Uso
      // is printed instead.
      consola.errores << kPrograma << " " << s.Nombre << ": " << e.mensaje << "\n"
                      << "Uso: " << kPrograma << " " << (e.uso.empty() ? s.Uso : e.uso) << "\n";
      return kSalidaUso;
    } catch (const std::exception& e) {
      // The last barrier for standard exceptions: they become a message and kSalidaFallo, not the
      // status of a mistyped command.
      consola.errores << kPrograma << " " << s.Nombre << ": error inesperado: " << e.what() << "\n";
      return kSalidaFallo;
    }
  }
  // Reached only when no name matched exactly, since a matching subcommand returns from the try or
  // from one of its handlers.
  consola.errores << kPrograma << ": suborden desconocida: " << argumentos[0] << "\n";
  EscribirUsoBreve(consola.errores);
  return kSalidaUso;
}

}  // namespace tessaru::cli
