/*
 * Runs the tool in-process through EjecutarCalc and checks its help against the subcommand table
 * and the practice's synopses, and its version output against kVersion.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "EnCarpeta.h"
#include "Version.h"
#include "cli/Practica.h"
#include "cli/Suborden.h"

namespace tessaru::cli {
namespace {

std::string Ayuda() {
  std::ostringstream salida;
  std::ostringstream errores;
  Consola consola{salida, errores};
  const std::vector<std::string> argumentos{"--ayuda"};
  // EXPECT rather than ASSERT, since gtest's fatal assertions need a function returning void; on a
  // bad status the text is still returned.
  EXPECT_EQ(EjecutarCalc(argumentos, consola), kSalidaBien);
  return salida.str();
}

TEST(Subordenes, NombresUnicosYCadaUnaDescritaEnLaAyuda) {
  const std::string ayuda = Ayuda();
  std::set<std::string_view> nombres;
  for (const auto& s : Subordenes()) {
    SCOPED_TRACE(std::string(s.Nombre));
    // insert gives false for a name already in the set, so a duplicate fails at its second
    // appearance.
    EXPECT_TRUE(nombres.insert(s.Nombre).second);
    EXPECT_TRUE(s.Uso.starts_with(s.Nombre));
    EXPECT_NE(ayuda.find(std::string(s.Uso)), std::string::npos);
    EXPECT_NE(ayuda.find(std::string(s.Descripcion)), std::string::npos);
    EXPECT_NE(s.Ejecutar, nullptr);
  }
  EXPECT_TRUE(nombres.contains("evaluar"));
  EXPECT_TRUE(nombres.contains("preparar"));
}

// The practice's own synopses, which its usage errors print, stand in the help as they are.
TEST(Subordenes, LaAyudaDaLasSinopsisDeLaPractica) {
  const std::string ayuda = Ayuda();
  for (const char* uso : {kUsoPaso, kUsoComprobarPaso}) {
    // The indent and the newline pin the whole line: a synopsis followed by further text does not
    // match.
    EXPECT_NE(ayuda.find("  tessaru-calc " + std::string(uso) + "\n"), std::string::npos) << uso;
  }
}

TEST(Version, EscribeLaVersionDelProyectoYSoloEso) {
  // Ejecutar puts its first parameter ahead of the empty list, so "--version" is the sole
  // argument.
  const Salida version = Ejecutar("--version", {});
  EXPECT_EQ(version.estado, kSalidaBien);
  EXPECT_EQ(version.salida, "tessaru-calc " + std::string(kVersion) + "\n");
  EXPECT_EQ(version.errores, "");
  EXPECT_NE(Ayuda().find("tessaru-calc --version"), std::string::npos);
}

}  // namespace
}  // namespace tessaru::cli
