#pragma once
// What several subcommands do with their arguments and their results.

#include <cstdint>
#include <optional>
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

// The lines of a result: into the file named by salida, in the program's
// file format (as "&Guardar" writes it), or one per line on the output
// when there is none.
void EntregarLineas(const std::vector<Texto>& lineas, const std::optional<std::string>& salida,
                    Consola& consola);

}  // namespace tessaru::cli
