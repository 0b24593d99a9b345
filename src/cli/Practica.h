#pragma once
// `tessaru-calc sistema paso` and `sistema comprobar`: the practice of a
// reduction by hand (Practica.cpp), run by the `sistema` subcommand.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "cli/Argumentos.h"
#include "cli/PlataformaConsola.h"
#include "cli/Suborden.h"
#include "exact/MatrizRacional.h"

namespace tessaru::cli {

// A system file read as the systems window's "&Abrir" reads it, with the
// exact value of every cell; nothing once a box was shown (a cell without a
// value, or one that is not rational).
struct SistemaExactoLeido {
  TMatricesRacionales valores;
  int32_t variables = 0;
  std::vector<Texto> lineas;  // the file as "&Guardar" writes it
};
std::optional<SistemaExactoLeido> LeerSistemaExactoDe(const std::string& archivo,
                                                      PlataformaConsola& plataforma);

// Their synopses, for --ayuda and for a usage error.
inline constexpr char kUsoPaso[] = "sistema paso ARCHIVO OPERACION... [--decimales N]";
inline constexpr char kUsoComprobarPaso[] = "sistema comprobar ANTES DESPUES";

// Whether the arguments of `sistema` ask for the practice.
bool EsPractica(std::span<const std::string> argumentos);
int EjecutarPractica(std::span<const std::string> argumentos, Consola& consola);

}  // namespace tessaru::cli
