#pragma once
// What several subcommands do with their arguments and their results.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Suborden.h"
#include "numeric/Texto.h"

namespace tessaru::cli {

// The value of an option that takes a whole number from 0 to maximo.
// Anything else raises ErrorDeUso: "<que> debe ser un entero de 0 a
// <maximo>, no "<texto>".".
int32_t EnteroEnRango(std::string_view que, std::string_view texto, int32_t maximo);

// The value of the argument at i when it is the option given as
// "--opcion VALOR" (i then moves on to VALOR) or "--opcion=VALOR"; nullopt
// when it is not that option. Raises ErrorDeUso "falta el valor tras
// <opcion>." when nothing follows "--opcion".
std::optional<std::string> ValorDeOpcion(std::span<const std::string> argumentos, size_t& i,
                                         std::string_view opcion);

// Runs a request on the windows: `resolver` gives the lines of the result,
// or nullopt once a box was shown (its text is on the error stream
// already). The lines go into the file named by salida, in the program's
// file format (as "&Guardar" writes it), or one per line on the output when
// there is none. An unexpected error of the windows is written to the error
// stream. Gives the exit status. With comoDocumento (a --formato other than
// the file form) the file receives the lines as the output shows them:
// UTF-8 without a mark, each ended by "\n".
int ResolverYEntregar(const std::function<std::optional<std::vector<Texto>>()>& resolver,
                      const std::optional<std::string>& salida, Consola& consola,
                      bool comoDocumento = false);

}  // namespace tessaru::cli
