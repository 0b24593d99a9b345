// tessaru-calc aplicar on matrix files: run in-process on files written in
// a temporary folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Suborden.h"
#include "controls/PlataformaFalsa.h"
#include "workbench/MatricialForm.h"

namespace tessaru::cli {
namespace {

namespace fs = std::filesystem;

struct Salida {
  int estado;
  std::string salida;
  std::string errores;
};

class AplicarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = fs::temp_directory_path() /
               ("tessaru-aplicar-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }

  std::string Archivo(const std::string& nombre, const std::string& contenido) const {
    std::ofstream(carpeta_ / nombre, std::ios::binary) << contenido;
    return Ruta(nombre);
  }

  std::string Leer(const std::string& nombre) const {
    std::ifstream in(carpeta_ / nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static Salida Calc(std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), "aplicar");
    std::ostringstream salida;
    std::ostringstream errores;
    Consola consola{salida, errores};
    const int estado = EjecutarCalc(argumentos, consola);
    return {estado, salida.str(), errores.str()};
  }

  fs::path carpeta_;
};

TEST_F(AplicarTest, LaInversaDeUnArchivoSeImprimeComoSeGuardaria) {
  const auto a = Archivo("a.dat", "A;2;2;16;*Alma**\r\n2\r\n0\r\n0\r\n4\r\n");
  const Salida r = Calc({"Inversa(A)", a});
  EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
  EXPECT_EQ(r.salida, "C;2;2;16;*Alma**\n0.5\n0\n0\n0.25\n");
  EXPECT_EQ(r.errores, "");
}

TEST_F(AplicarTest, CadaArchivoVaALaTablaQueNombraYLasOpcionesSeAplican) {
  const auto a = Archivo("a.dat", "A;2;3;16;*Alma**\n1\n2\n3\n4\n5\n6\n");
  const auto b = Archivo("b.dat", "B;3;1;16;*Alma**\n1/3\n1/3\n1/3\n");
  struct Caso {
    std::vector<std::string> argumentos;
    std::string salida;
  };
  const Caso casos[] = {
      {{"Producto(AB)", a, b, "--decimales", "2"}, "C;2;1;2;*Alma**\n2\n5\n"},
      {{"MultiploEscalar(tA)", a, "--t", "-1/2"},
       "C;2;3;16;*Alma**\n-0.5\n-1\n-1.5\n-2\n-2.5\n-3\n"},
      {{"Traspuesta(B)", b, "--mostrar", "C"}, "C;1;3;16;*Alma**\n1/3\n1/3\n1/3\n"},
      {{"Asignar(B=A)", a, "--mostrar=B"}, "B;2;3;16;*Alma**\n1\n2\n3\n4\n5\n6\n"},
      // The decimals of the last file loaded stand unless --decimales says.
      {{"Escalar(B.B)", Archivo("b4.dat", "B;2;1;4;*Alma**\n1/3\n1\n")},
       "C;1;1;4;*Alma**\n1.1111\n"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.argumentos.front());
    const Salida r = Calc(caso.argumentos);
    EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
    EXPECT_EQ(r.salida, caso.salida);
  }
}

TEST_F(AplicarTest, PotenciaConK) {
  const auto a = Archivo("a.dat", "A;2;2;0;*Alma**\n1\n1\n0\n1\n");
  EXPECT_EQ(Calc({"Potencia(A^k)", a, "--k", "5"}).salida, "C;2;2;0;*Alma**\n1\n5\n0\n1\n");
  EXPECT_EQ(Calc({"Potencia(A^k)", a}).salida, "C;2;2;0;*Alma**\n1\n0\n0\n1\n");
}

TEST_F(AplicarTest, UnSistemaVaACYSePuedeAsignar) {
  const auto s = Archivo("s.dat", "-2;3;2;16;*SisLin**\n1\n2\n3\n4\n5\n6\n");
  const Salida r = Calc({"Asignar(A=C)", s, "--mostrar", "A"});
  EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
  EXPECT_EQ(r.salida, "A;2;3;16;*Alma**\n1\n2\n3\n4\n5\n6\n");
}

TEST_F(AplicarTest, CualquierMensajeVaAErroresConEstadoUnoYNadaALaSalida) {
  struct Caso {
    std::vector<std::string> argumentos;
    std::string errores;
  };
  const Caso casos[] = {
      {{"Suma(A+A)", Archivo("h.dat", "A;99;3;16;*Alma**\n")},
       "El tamaño máximo Permitido es: 11x11\n"},
      {{"Suma(A+A)", Archivo("vacio.dat", "")}, "El archivo vacio.dat está vacío\n"},
      {{"Suma(A+A)", Archivo("big.dat", "A;1;1;16;*Alma**\n9*10^(4931)\n")},
       "El resultado excede el rango numérico\n"},
      {{"Inversa(A)", Archivo("sing.dat", "A;2;2;16;*Alma**\n1\n2\n2\n4\n")},
       "La matriz no es invertible\n"},
      {{"Determinante(A)", Archivo("mal.dat", "A;1;2;16;*Alma**\n1\n2+\n")},
       "La matriz debe ser cuadrada\n"},
      {{"Suma(A+A)", Archivo("mal2.dat", "A;1;2;16;*Alma**\n1\n2+\n")}, "Error en dato A[1,2]\n"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.errores);
    const Salida r = Calc(caso.argumentos);
    EXPECT_EQ(r.estado, kSalidaFallo);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.errores, caso.errores);
  }
}

// --salida and "&Guardar" go through the same lines and the same writer.
TEST_F(AplicarTest, ConSalidaEscribeElMismoArchivoQueGuardar) {
  const auto a = Archivo("a.dat", "A;2;2;16;*Alma**\n1\n2\n3\n4\n");
  const Salida r = Calc({"Producto(AA)", a, "--decimales", "3", "--salida", Ruta("cli.dat")});
  EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
  EXPECT_EQ(r.salida, "");
  EXPECT_EQ(Leer("cli.dat"),
            "\xEF\xBB\xBF"
            "C;2;2;3;*Alma**\r\n7\r\n10\r\n15\r\n22\r\n");

  PlataformaFalsa p;
  TMatricialForm form(p);
  p.ElegirArchivo(DesdeUtf8(a));
  form.Abrir1Click();
  form.Decimal.SetValue(3);
  form.ComboBox3.SetText(u"Producto(AA)");
  form.btnAplicarClick();
  form.ComboBox3.SetText(u"Guarda(C)");
  p.ElegirArchivo(DesdeUtf8(Ruta("ventana.dat")));
  form.Guardar1Click();
  EXPECT_EQ(Leer("ventana.dat"), Leer("cli.dat"));
}

TEST_F(AplicarTest, UnaSalidaQueNoSePuedeEscribir) {
  fs::create_directories(carpeta_ / "carpeta");
  const Salida r = Calc({"Cero(C)", "--salida", Ruta("carpeta")});
  EXPECT_EQ(r.estado, kSalidaFallo);
  EXPECT_EQ(r.salida, "");
  EXPECT_NE(r.errores.find("No se pudo escribir el archivo carpeta"), std::string::npos)
      << r.errores;
  EXPECT_TRUE(fs::is_directory(carpeta_ / "carpeta"));
}

TEST_F(AplicarTest, GuardarYAbrirSinArchivosQueElegirNoHacenNada) {
  for (const char* operacion : {"Guarda(A)", "Abre(Un Archivo)"}) {
    SCOPED_TRACE(operacion);
    const Salida r = Calc({operacion, "--mostrar", "A"});
    EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
    EXPECT_EQ(r.salida, "A;4;3;16;*Alma**\n\n\n\n\n\n\n\n\n\n\n\n\n");
  }
  EXPECT_TRUE(fs::is_empty(carpeta_));
}

}  // namespace
}  // namespace tessaru::cli
