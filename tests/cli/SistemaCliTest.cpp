// tessaru-calc sistema, run in-process over files in a fresh folder.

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

struct CasoAccion {
  const char* nombre;
  std::vector<std::string> opciones;  // after ACCION and the file
  std::string salida;
};

const CasoAccion kAcciones[] = {
    {"reducida", {"reducida"}, "-2;3;2;16;*SisLin**\n1\n0\n1\n0\n1\n1\n"},
    {"escalonada", {"escalonada"}, "-2;3;2;16;*SisLin**\n2\n4\n6\n0\n1\n1\n"},
    {"identidad", {"identidad"}, "-2;5;2;16;*SisLin**\n2\n4\n6\n1\n0\n1\n3\n4\n0\n1\n"},
    {"determinante", {"determinante"}, "2\n"},
    {"decimales_en_el_encabezado",
     {"reducida", "--decimales", "3"},
     "-2;3;2;3;*SisLin**\n1\n0\n1\n0\n1\n1\n"},
    {"decimales_con_igual",
     {"--decimales=0", "escalonada"},
     "-2;3;2;0;*SisLin**\n2\n4\n6\n0\n1\n1\n"},
};

class AccionCli : public SistemaCli, public ::testing::WithParamInterface<CasoAccion> {};

TEST_P(AccionCli, EscribeLoQueGuardariaLaVentana) {
  Archivo("s.dat", kSistema);
  std::vector<std::string> args;
  const auto& opciones = GetParam().opciones;
  for (const auto& o : opciones) {
    args.push_back(o);
    if (o == "reducida" || o == "escalonada" || o == "identidad" || o == "determinante") {
      args.push_back(Ruta("s.dat"));
    }
  }
  const Salida r = Correr(args);
  EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
  EXPECT_EQ(r.salida, GetParam().salida);
  EXPECT_EQ(r.errores, "");
}

INSTANTIATE_TEST_SUITE_P(Acciones, AccionCli, ::testing::ValuesIn(kAcciones),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// 3x + 2y + z = -4, 6x - 4y + 5z = 26, -3x + 2y - 2z = -12: (1/3, -7/2, 2).
TEST_F(SistemaCli, ConFraccionesLaReducidaEsExacta) {
  const auto s =
      Archivo("s.dat", "-3;4;3;16;*SisLin**\n3\n2\n1\n-4\n6\n-4\n5\n26\n-3\n2\n-2\n-12\n");
  const Salida r = Correr({"reducida", s, "--fracciones"});
  EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
  EXPECT_EQ(r.salida, "-3;4;3;16;*SisLin**\n1\n0\n0\n1/3\n0\n1\n0\n-7/2\n0\n0\n1\n2\n");
  const Salida d = Correr({"determinante", s, "--fracciones"});
  EXPECT_EQ(d.salida, "-12\n");
  // Without the switch, the decimals of the same values.
  const Salida sin = Correr({"reducida", s});
  EXPECT_EQ(sin.salida.substr(0, 26), "-3;4;3;16;*SisLin**\n1\n0\n0\n");
  EXPECT_NE(sin.salida.find("\n0.3333333333333333\n"), std::string::npos) << sin.salida;
}

TEST_F(SistemaCli, LaInversaConDecimales) {
  Archivo("s.dat", "-2;3;2;16;*SisLin**\n1\n2\n0\n3\n4\n0\n");
  const std::string archivo = Ruta("s.dat");
  ASSERT_EQ(Correr({"identidad", archivo, "--salida", Ruta("i.dat")}).estado, kSalidaBien);
  const Salida r = Correr({"reducida", Ruta("i.dat"), "--decimales", "2"});
  EXPECT_EQ(r.salida, "-2;5;2;2;*SisLin**\n1\n0\n0\n-2\n1\n0\n1\n0\n1.5\n-0.5\n");
}

TEST_F(SistemaCli, SalidaEscribeElFormatoDeArchivo) {
  Archivo("s.dat", kSistema);
  const Salida r = Correr({"escalonada", Ruta("s.dat"), "--salida", Ruta("r.dat")});
  EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
  EXPECT_EQ(r.salida, "");
  EXPECT_EQ(Leer("r.dat"), "\xEF\xBB\xBF-2;3;2;16;*SisLin**\r\n2\r\n4\r\n6\r\n0\r\n1\r\n1\r\n");
}

TEST_F(SistemaCli, UnaMatrizSeLeeComoSistemaSinB) {
  Archivo("m.dat",
          "\xEF\xBB\xBF"
          "A;2;2;4;*Alma**\r\n1\r\n2\r\n3\r\n4\r\n");
  const Salida r = Correr({"determinante", Ruta("m.dat")});
  EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
  EXPECT_EQ(r.salida, "-2\n");
}

struct CasoFallo {
  const char* nombre;
  std::string contenido;  // empty name: the file is not written
  std::string accion;
  std::string error;
};

const CasoFallo kFallos[] = {
    {"no_existe", "", "reducida", "El archivo x.dat no existe \n"},
    {"marca_invalida", "-1;2;1;16;*SisLin** \n1\n2\n", "reducida", "Archivo  x.dat  Invalidado\n"},
    {"dato_malo", "-1;2;1;16;*SisLin**\n3+\n1\n", "escalonada",
     "Error en dato [1,1]\ntexto mal formado\n"},
    {"no_cuadrado", "-1;3;2;16;*SisLin**\n1\n2\n3\n", "determinante", "Determinante no definido\n"},
    {"demasiadas_ecuaciones", "-11;2;1;16;*SisLin**\n", "reducida",
     "El máximo número de ecuaciones es: 10\n"},
};

class FalloCli : public SistemaCli, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(FalloCli, UnMensajeVaAErroresConEstadoUno) {
  const CasoFallo& k = GetParam();
  if (!k.contenido.empty()) Archivo("x.dat", k.contenido);
  const Salida r = Correr({k.accion, Ruta("x.dat")});
  EXPECT_EQ(r.estado, kSalidaFallo);
  EXPECT_EQ(r.salida, "");
  EXPECT_EQ(r.errores, k.error);
}

INSTANTIATE_TEST_SUITE_P(Fallos, FalloCli, ::testing::ValuesIn(kFallos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(SistemaCli, UnaSalidaQueNoSePuedeEscribir) {
  Archivo("s.dat", kSistema);
  fs::create_directory(carpeta / "d.dat");
  const Salida r = Correr({"reducida", Ruta("s.dat"), "--salida", Ruta("d.dat")});
  EXPECT_EQ(r.estado, kSalidaFallo);
  EXPECT_NE(r.errores.find("d.dat"), std::string::npos) << r.errores;
  EXPECT_TRUE(fs::is_directory(carpeta / "d.dat"));
}

TEST_F(SistemaCli, ErroresDeUso) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                               {"reducida"},
                                               {"resolver", "x.dat"},
                                               {"reducida", "x.dat", "--decimales", "17"},
                                               {"reducida", "x.dat", "--decimales"},
                                               {"reducida", "x.dat", "--otra"},
                                               {"reducida", "x.dat", "y.dat"}}) {
    const Salida r = Correr(args);
    EXPECT_EQ(r.estado, kSalidaUso) << r.errores;
    EXPECT_NE(r.errores.find("Uso: tessaru-calc sistema"), std::string::npos) << r.errores;
  }
}

}  // namespace
}  // namespace tessaru::cli
