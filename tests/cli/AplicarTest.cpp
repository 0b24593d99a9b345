// tessaru-calc aplicar on matrix files, run in-process on files written in a temporary folder:
// what checks more than the printed text (the files written, the folder, the window's own
// save). The cases that only compare output are golden cases in casos/aplicar_archivos.txt.

#include <filesystem>
#include <string>
#include <vector>

#include "EnCarpeta.h"
#include "controls/PlataformaFalsa.h"
#include "systems/VentanasSistemas.h"
#include "workbench/MatricialForm.h"

namespace tessaru::cli {
namespace {

namespace fs = std::filesystem;

class AplicarTest : public EnCarpeta {
 protected:
  static Salida Calc(std::vector<std::string> argumentos) {
    return Ejecutar("aplicar", std::move(argumentos));
  }

  // A run and the text it must print: for a success the output, for a
  // failure the message.
  struct Caso {
    std::vector<std::string> argumentos;
    std::string texto;
  };

  // Each run fails with status 1, its message on the error stream and
  // nothing on the output.
  static void EsperarMensajes(const std::vector<Caso>& casos) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.texto);
      const Salida r = Calc(caso.argumentos);
      EXPECT_EQ(r.estado, kSalidaFallo);
      EXPECT_EQ(r.salida, "");
      EXPECT_EQ(r.errores, caso.texto);
    }
  }
};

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
  fs::create_directories(carpeta / "carpeta");
  const Salida r = Calc({"Cero(C)", "--salida", Ruta("carpeta")});
  EXPECT_EQ(r.estado, kSalidaFallo);
  EXPECT_EQ(r.salida, "");
  EXPECT_NE(r.errores.find("No se pudo escribir el archivo carpeta"), std::string::npos)
      << r.errores;
  EXPECT_TRUE(fs::is_directory(carpeta / "carpeta"));
}

TEST_F(AplicarTest, GuardarYAbrirSinArchivosQueElegirNoHacenNada) {
  for (const char* operacion : {"Guarda(A)", "Abre(Un Archivo)"}) {
    SCOPED_TRACE(operacion);
    const Salida r = Calc({operacion, "--mostrar", "A"});
    EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
    EXPECT_EQ(r.salida, "A;4;3;16;*Alma**\n\n\n\n\n\n\n\n\n\n\n\n\n");
  }
  EXPECT_TRUE(fs::is_empty(carpeta));
}

// The size limits of the menu commands, on tables too large to write out in a golden case.
TEST_F(AplicarTest, LosLimitesDeTamanoDeLasOrdenesDelMenu) {
  std::string once = "A;11;11;16;*Alma**\n";
  for (int i = 0; i < 121; ++i) once += (i % 12 == 0 ? "1\n" : "0\n");
  std::string puntos = "B;11;2;16;*Alma**\n";
  for (int i = 1; i <= 11; ++i) puntos += std::to_string(i) + "\n0\n";
  EsperarMensajes({
      {{"Generar el sistema (λI - A)X=0", Archivo("once.dat", once)},
       "El máximo número de ecuaciones es: 10\n"},
      {{"Sistema Ajuste Polinomial de B", Archivo("puntos.dat", puntos)},
       "El máximo número de ecuaciones es: 10\n"},
      {{"Polinomio Característico de A", Archivo("once2.dat", once)},
       "La matriz debe ser de orden 2x2,3x3,...,10x10\n"},
  });
}

// --salida with S writes the file the systems window's "&Guardar" writes.
TEST_F(AplicarTest, ConSalidaElSistemaSeGuardaComoArchivoDeSistema) {
  const auto a = Archivo("a.dat", "A;2;2;16;*Alma**\n1\n2\n3\n4\n");
  const Salida r = Calc({"Generar el sistema (λI - A)X=0", a, "--salida", Ruta("s.dat")});
  EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
  EXPECT_EQ(r.salida, "");

  PlataformaFalsa p;
  TMatricialForm form(p);
  VentanasSistemas ventanas(p);
  form.SetVentanaSistemas(&ventanas.Sistema);
  p.ElegirArchivo(DesdeUtf8(a));
  form.Abrir1Click();
  form.GenerardetA1Click();
  p.ElegirArchivo(DesdeUtf8(Ruta("ventana.dat")));
  ventanas.Sistema.GuardarClick();
  EXPECT_EQ(Leer("s.dat"), Leer("ventana.dat"));
  EXPECT_EQ(Leer("s.dat"),
            "\xEF\xBB\xBF"
            "-2;3;2;16;*SisLin**\r\n\xCE\xBB-(1)\r\n-(2)\r\n0\r\n-(3)\r\n\xCE\xBB-(4)\r\n0\r\n");
}

}  // namespace
}  // namespace tessaru::cli
