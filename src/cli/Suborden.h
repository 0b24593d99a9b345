#pragma once
// The subcommands of tessaru-calc. Each lives in its own file and offers one
// Suborden; Subordenes.cpp lists them, and that list is all that the
// dispatcher and the help text know. To add one: write its file with a
// function returning its Suborden, and add that function to the list.

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaru::cli {

// Exit statuses shared by every subcommand.
inline constexpr int kSalidaBien = 0;   // everything asked for was done
inline constexpr int kSalidaFallo = 1;  // some item failed (an expression, a file)
inline constexpr int kSalidaUso = 2;    // the command line itself is wrong

// Where a subcommand writes: results to salida, messages to errores (UTF-8).
struct Consola {
  std::ostream& salida;
  std::ostream& errores;
};

// Raised by a subcommand's argument parsing; the dispatcher prints the
// message and the subcommand's usage on errores and exits with kSalidaUso.
// A form of a subcommand with a synopsis of its own ("sistema paso ...")
// names it in uso, printed instead.
struct ErrorDeUso {
  std::string mensaje;
  std::string uso = {};
};

struct Suborden {
  std::string_view Nombre;
  std::string_view Uso;          // "evaluar [--decimales N] EXPR..."
  std::string_view Descripcion;  // a few lines of Spanish for --ayuda
  // Runs with the arguments that follow the subcommand's name.
  int (*Ejecutar)(std::span<const std::string> argumentos, Consola& consola);
};

std::vector<Suborden> Subordenes();

// The whole tool: argumentos excludes the program name.
int EjecutarCalc(std::span<const std::string> argumentos, Consola& consola);

// Helpers for subcommands.
bool PideAyuda(std::string_view argumento);  // "--ayuda" or "--help"
void EscribirAyudaDe(const Suborden& suborden, std::ostream& salida);

// The subcommands, one per file.
Suborden SubordenEvaluar();
Suborden SubordenPreparar();
Suborden SubordenSistema();
Suborden SubordenAplicar();
Suborden SubordenComprobar();

}  // namespace tessaru::cli
