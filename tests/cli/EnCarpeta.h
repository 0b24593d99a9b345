#pragma once
// Running a subcommand of tessaru-calc in-process over files in a fresh
// folder of its own, removed after each case.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Suborden.h"

namespace tessaru::cli {

// What one run printed, and its exit status.
struct Salida {
  int estado;
  std::string salida;
  std::string errores;
};

// Runs "tessaru-calc <suborden> <argumentos...>" with the output and the
// error stream captured.
inline Salida Ejecutar(const std::string& suborden, std::vector<std::string> argumentos) {
  argumentos.insert(argumentos.begin(), suborden);
  std::ostringstream salida;
  std::ostringstream errores;
  Consola consola{salida, errores};
  const int estado = EjecutarCalc(argumentos, consola);
  return {estado, salida.str(), errores.str()};
}

class EnCarpeta : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string plantilla =
        (std::filesystem::temp_directory_path() / "tessaru-cli-XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
  }

  std::string Ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }

  // Writes the bytes to a file of the folder and gives its full name.
  std::string Archivo(const std::string& nombre, const std::string& bytes) const {
    std::ofstream(carpeta / nombre, std::ios::binary) << bytes;
    return Ruta(nombre);
  }

  std::string Leer(const std::string& nombre) const {
    std::ifstream in(carpeta / nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path carpeta;
};

}  // namespace tessaru::cli
