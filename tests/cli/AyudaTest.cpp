#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "Version.h"
#include "cli/Suborden.h"

namespace tessaru::cli {
namespace {

std::string Ayuda() {
  std::ostringstream salida;
  std::ostringstream errores;
  Consola consola{salida, errores};
  const std::vector<std::string> argumentos{"--ayuda"};
  EXPECT_EQ(EjecutarCalc(argumentos, consola), kSalidaBien);
  return salida.str();
}

TEST(Subordenes, NombresUnicosYCadaUnaDescritaEnLaAyuda) {
  const std::string ayuda = Ayuda();
  std::set<std::string_view> nombres;
  for (const auto& s : Subordenes()) {
    SCOPED_TRACE(std::string(s.Nombre));
    EXPECT_TRUE(nombres.insert(s.Nombre).second);
    EXPECT_TRUE(s.Uso.starts_with(s.Nombre));
    EXPECT_NE(ayuda.find(std::string(s.Uso)), std::string::npos);
    EXPECT_NE(ayuda.find(std::string(s.Descripcion)), std::string::npos);
    EXPECT_NE(s.Ejecutar, nullptr);
  }
  EXPECT_TRUE(nombres.contains("evaluar"));
  EXPECT_TRUE(nombres.contains("preparar"));
}

TEST(Version, EscribeLaVersionDelProyectoYSoloEso) {
  std::ostringstream salida;
  std::ostringstream errores;
  Consola consola{salida, errores};
  const std::vector<std::string> argumentos{"--version"};
  EXPECT_EQ(EjecutarCalc(argumentos, consola), kSalidaBien);
  EXPECT_EQ(salida.str(), "tessaru-calc " + std::string(kVersion) + "\n");
  EXPECT_EQ(errores.str(), "");
  EXPECT_NE(Ayuda().find("tessaru-calc --version"), std::string::npos);
}

}  // namespace
}  // namespace tessaru::cli
