#pragma once
// `tessaru-calc sistema paso` and `sistema comprobar`: the practice of a
// reduction by hand (Practica.cpp), run by the `sistema` subcommand.

#include <span>
#include <string>

#include "cli/Argumentos.h"
#include "cli/Suborden.h"

namespace tessaru::cli {

// Whether the arguments of `sistema` ask for the practice.
bool EsPractica(std::span<const std::string> argumentos);
int EjecutarPractica(std::span<const std::string> argumentos, Consola& consola);

}  // namespace tessaru::cli
