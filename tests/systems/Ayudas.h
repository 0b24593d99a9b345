#pragma once
// Shared by the systems tests: the three windows over a recording platform,
// a way to put a system into the table, and a fresh folder per test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controls/Entero.h"
#include "controls/PlataformaFalsa.h"
#include "numeric/Texto.h"
#include "systems/VentanasSistemas.h"

namespace tessaru::prueba {

namespace fs = std::filesystem;

using Filas = std::vector<std::vector<Texto>>;

// Sets the size edits of `s` to the rows of `filas` by their length, with
// `variables` coefficient columns, runs the size update and writes the
// cells.
inline void PonerSistema(TSistemaForm& s, int32_t variables, const Filas& filas) {
  s.MFilas.SetText(EnteroATexto(std::ssize(filas)));
  s.MVariables.SetText(EnteroATexto(variables));
  s.MColumnas.SetText(EnteroATexto(filas.empty() ? 0 : std::ssize(filas[0])));
  s.MFilasExit();
  for (size_t r = 0; r < filas.size(); ++r) {
    for (size_t c = 0; c < filas[r].size(); ++c) {
      s.StringGrid1.SetCells(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1), filas[r][c]);
    }
  }
}

class SistemaTest : public ::testing::Test {
 protected:
  // PonerSistema on the fixture's window.
  void Poner(int32_t variables, const Filas& filas) { PonerSistema(s, variables, filas); }
  // The data cells of the table's present extent, row by row.
  Filas Tabla() const {
    Filas t;
    for (int32_t r = 1; r < s.StringGrid1.RowCount(); ++r) {
      t.emplace_back();
      for (int32_t c = 1; c < s.StringGrid1.ColCount(); ++c) {
        t.back().push_back(s.StringGrid1.Cells(c, r));
      }
    }
    return t;
  }
  std::vector<Texto> Encabezados() const {
    std::vector<Texto> e;
    for (int32_t c = 0; c < s.StringGrid1.ColCount(); ++c) e.push_back(s.StringGrid1.Cells(c, 0));
    return e;
  }

  PlataformaFalsa p;
  VentanasSistemas v{p};
  TSistemaForm& s = v.Sistema;
  TBloqueForm& bloque = v.Bloque;
  TDeterminanteForm& determinante = v.Determinante;
};

// SistemaTest with a fresh folder, removed afterwards.
class ArchivosTest : public SistemaTest {
 protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "tessaru-systems-XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  }
  Texto Ruta(const std::string& nombre) const { return DesdeUtf8((carpeta / nombre).string()); }
  void Escribir(const std::string& nombre, const std::string& bytes) const {
    std::ofstream out(carpeta / nombre, std::ios::binary);
    out << bytes;
  }
  std::string Bytes(const std::string& nombre) const {
    std::ifstream in(carpeta / nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Opens the file through "&Abrir".
  void Abrir(const std::string& nombre) {
    p.ElegirArchivo(Ruta(nombre));
    s.AbrirClick();
  }

  fs::path carpeta;
};

// The bytes a writer stores for these lines: mark, UTF-8, CR LF each.
inline std::string ArchivoDe(const std::vector<std::string>& lineas) {
  std::string bytes = "\xEF\xBB\xBF";
  for (const auto& l : lineas) bytes += l + "\r\n";
  return bytes;
}

// Lines ended by LF only, as a hand-written file may be.
inline std::string LineasLF(const std::vector<std::string>& lineas) {
  std::string bytes;
  for (const auto& l : lineas) bytes += l + "\n";
  return bytes;
}

}  // namespace tessaru::prueba
