// tessaru-calc sistema, run in-process over files in a fresh folder: what checks more than the
// printed text. The cases that only compare output are golden cases in casos/sistema.txt.

#include <filesystem>
#include <string>
#include <vector>

#include "EnCarpeta.h"

namespace tessaru::cli {
namespace {

namespace fs = std::filesystem;

class SistemaCli : public EnCarpeta {
 protected:
  static Salida Correr(std::vector<std::string> argumentos) {
    return Ejecutar("sistema", std::move(argumentos));
  }
};

// 2x + 4y = 6, x + 3y = 4, saved with 16 decimals.
const char* const kSistema = "-2;3;2;16;*SisLin**\n2\n4\n6\n1\n3\n4\n";

TEST_F(SistemaCli, UnaSalidaQueNoSePuedeEscribir) {
  Archivo("s.dat", kSistema);
  fs::create_directory(carpeta / "d.dat");
  const Salida r = Correr({"reducida", Ruta("s.dat"), "--salida", Ruta("d.dat")});
  EXPECT_EQ(r.estado, kSalidaFallo);
  EXPECT_NE(r.errores.find("d.dat"), std::string::npos) << r.errores;
  EXPECT_TRUE(fs::is_directory(carpeta / "d.dat"));
}

}  // namespace
}  // namespace tessaru::cli
