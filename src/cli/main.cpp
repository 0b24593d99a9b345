/*
 * Hands the arguments, without the program name, to EjecutarCalc and returns its status after
 * flushing standard output.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/Suborden.h"

int main(int argc, char** argv) {
  std::vector<std::string> argumentos(argv + 1, argv + argc);
  tessaru::cli::Consola consola{std::cout, std::cerr};
  const int estado = tessaru::cli::EjecutarCalc(argumentos, consola);
  std::cout.flush();
  return estado;
}
