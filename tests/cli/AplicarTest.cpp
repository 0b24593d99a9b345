// tessaru-calc aplicar on matrix files: run in-process on files written in
// a temporary folder.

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

  // Each run succeeds, prints its text and no message.
  static void EsperarSalidas(const std::vector<Caso>& casos) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.argumentos.front());
      const Salida r = Calc(caso.argumentos);
      EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
      EXPECT_EQ(r.salida, caso.texto);
      EXPECT_EQ(r.errores, "");
    }
  }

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

TEST_F(AplicarTest, LaInversaDeUnArchivoSeImprimeComoSeGuardaria) {
  const auto a = Archivo("a.dat", "A;2;2;16;*Alma**\r\n2\r\n0\r\n0\r\n4\r\n");
  const Salida r = Calc({"Inversa(A)", a});
  EXPECT_EQ(r.estado, kSalidaBien) << r.errores;
  EXPECT_EQ(r.salida, "C;2;2;16;*Alma**\n0.5\n0\n0\n0.25\n");
  EXPECT_EQ(r.errores, "");
}

// --fracciones marks "Fracciones" before "&Aplicar": exact fractions in C,
// the other values with the decimals, and the switch anywhere among the
// arguments; without it the output is the usual one.
TEST_F(AplicarTest, ConFraccionesCMuestraLasFraccionesExactas) {
  const auto a = Archivo("a.dat", "A;2;2;16;*Alma**\r\n1\r\n2\r\n3\r\n4\r\n");
  const auto b = Archivo("b.dat", "B;2;2;16;*Alma**\r\npi\r\n1/3\r\n0\r\n1/10007\r\n");
  EsperarSalidas({
      {{"Inversa(A)", a, "--fracciones"}, "C;2;2;16;*Alma**\n-2\n1\n3/2\n-1/2\n"},
      {{"--fracciones", "Determinante(A)", a}, "C;1;1;16;*Alma**\n-2\n"},
      {{"Inversa(A)", a}, "C;2;2;16;*Alma**\n-2\n1\n1.5\n-0.5\n"},
      {{"Suma(A+B)", a, b, "--fracciones", "--decimales", "4"},
       "C;2;2;4;*Alma**\n4.1416\n7/3\n3\n4.0001\n"},
  });
}

TEST_F(AplicarTest, CadaArchivoVaALaTablaQueNombraYLasOpcionesSeAplican) {
  const auto a = Archivo("a.dat", "A;2;3;16;*Alma**\n1\n2\n3\n4\n5\n6\n");
  const auto b = Archivo("b.dat", "B;3;1;16;*Alma**\n1/3\n1/3\n1/3\n");
  EsperarSalidas({
      {{"Producto(AB)", a, b, "--decimales", "2"}, "C;2;1;2;*Alma**\n2\n5\n"},
      {{"MultiploEscalar(tA)", a, "--t", "-1/2"},
       "C;2;3;16;*Alma**\n-0.5\n-1\n-1.5\n-2\n-2.5\n-3\n"},
      {{"Traspuesta(B)", b, "--mostrar", "C"}, "C;1;3;16;*Alma**\n1/3\n1/3\n1/3\n"},
      {{"Asignar(B=A)", a, "--mostrar=B"}, "B;2;3;16;*Alma**\n1\n2\n3\n4\n5\n6\n"},
      // The decimals of the last file loaded stand unless --decimales says.
      {{"Escalar(B.B)", Archivo("b4.dat", "B;2;1;4;*Alma**\n1/3\n1\n")},
       "C;1;1;4;*Alma**\n1.1111\n"},
  });
}

// The matrix properties run by the same texts as in the operation box.
TEST_F(AplicarTest, TrazaRangoYValoresYVectoresPropios) {
  const auto a = Archivo("a.dat", "A;2;2;16;*Alma**\n2\n1\n0\n2\n");
  const auto b = Archivo("b.dat", "B;2;3;16;*Alma**\n1\n2\n3\n2\n4\n6\n");
  EsperarSalidas({
      {{"Traza(A)", a}, "C;1;1;16;*Alma**\n4\n"},
      {{"Rango(B)", b}, "C;1;1;16;*Alma**\n1\n"},
      {{"ValoresPropios(A)", a}, "C;1;3;16;*Alma**\n2\n0\n2\n"},
      {{"VectoresPropios(A)", a}, "C;2;1;16;*Alma**\n1\n0\n"},
  });
  EsperarMensajes({{{"ValoresPropios(B)", b}, "La matriz debe ser cuadrada\n"}});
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
  EsperarMensajes({
      {{"Suma(A+A)", Archivo("h.dat", "A;99;3;16;*Alma**\n")},
       "El tamaño máximo Permitido es: 11x11\n"},
      {{"Suma(A+A)", Archivo("vacio.dat", "")}, "El archivo vacio.dat está vacío\n"},
      {{"Suma(A+A)", Archivo("big.dat", "A;1;1;16;*Alma**\n9*10^(4931)\n")},
       "El resultado excede el rango numérico\n"},
      {{"Inversa(A)", Archivo("sing.dat", "A;2;2;16;*Alma**\n1\n2\n2\n4\n")},
       "La matriz no es invertible\n"},
      {{"Determinante(A)", Archivo("mal.dat", "A;1;2;16;*Alma**\n1\n2+\n")},
       "La matriz debe ser cuadrada\n"},
      {{"Suma(A+A)", Archivo("mal2.dat", "A;1;2;16;*Alma**\n1\n2+\n")},
       "Error en dato A[1,2]\ntexto mal formado\n"},
  });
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

// The texts of the polynomial and fitting menu commands, run on files: the
// commands that write C print C, the four that write a system print the
// systems window as its "&Guardar" writes it.
TEST_F(AplicarTest, LasOrdenesDelMenuDePolinomiosYAjustes) {
  const auto a = Archivo("a.dat", "A;2;2;16;*Alma**\n1\n2\n3\n4\n");
  const auto b = Archivo("b.dat", "B;2;2;16;*Alma**\n1\n2\n3\n4\n");
  const auto raices = Archivo("r.dat", "A;3;1;16;*Alma**\n1\n2\n5\n");
  const auto puntos = Archivo("p.dat", "B;3;2;16;*Alma**\n0\n1\n1\n3\n2\n7\n");
  const auto recta = Archivo("l.dat", "A;3;2;16;*Alma**\n0\n0\n1\n1\n2\n1\n");
  EsperarSalidas({
      {{"Polinomio Característico de A", a}, "C;3;1;16;*Alma**\n1\n-5\n-2\n"},
      {{"Polinomio Característico de B", b, "--decimales", "3"}, "C;3;1;3;*Alma**\n1\n-5\n-2\n"},
      {{"Raices de Polinomio A", raices}, "C;2;2;16;*Alma**\n-1\n2\n-1\n-2\n"},
      {{"Ajuste Polinomial de B", puntos}, "C;3;1;16;*Alma**\n1\n1\n1\n"},
      {{"Mínimos cuadrados de A", recta}, "C;2;1;16;*Alma**\n0.5\n0.1666666666666667\n"},
      {{"Mínimos cuadrados de A", recta, "--decimales=2"}, "C;2;1;2;*Alma**\n0.5\n0.17\n"},
      {{"Generar el sistema (λI - A)X=0", a},
       "-2;3;2;16;*SisLin**\nλ-(1)\n-(2)\n0\n-(3)\nλ-(4)\n0\n"},
      {{"Generar el sistema (λI - B)X=0", b, "--mostrar", "S"},
       "-2;3;2;16;*SisLin**\nλ-(1)\n-(2)\n0\n-(3)\nλ-(4)\n0\n"},
      {{"Sistema Ajuste Polinomial de B", puntos},
       "-3;4;3;16;*SisLin**\n1\n0\n(0)^2\n1\n1\n1\n(1)^2\n3\n1\n2\n(2)^2\n7\n"},
      {{"Sistema Ajuste Polinomial de A", recta, "--mostrar", "A"},
       "A;3;2;16;*Alma**\n0\n0\n1\n1\n2\n1\n"},
      // C is untouched by a generator (opening A blanked it).
      {{"Generar el sistema (λI - A)X=0", a, "--mostrar", "C"},
       "C;4;3;16;*Alma**\n \n \n \n \n \n \n \n \n \n \n \n \n"},
  });
}

TEST_F(AplicarTest, LosMensajesDeLasOrdenesDelMenu) {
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
      {{"Raices de Polinomio A",
        Archivo("siete.dat", "A;8;1;16;*Alma**\n1\n-7\n21\n-35\n35\n-21\n7\n-1\n")},
       "No se ha loclizado raiz en 500 iteraciones\n"},
      {{"Raices de Polinomio B", Archivo("cero.dat", "B;2;1;16;*Alma**\n0\n1\n")},
       "Error en los Coeficientes\n"},
      {{"Ajuste Polinomial de A", Archivo("rep.dat", "A;2;2;16;*Alma**\n1\n2\n1\n3\n")},
       "Hay error en los datos\n"},
      {{"Mínimos cuadrados de A", Archivo("uno.dat", "A;1;2;16;*Alma**\n5\n7\n")},
       "Error en datos\n"},
      {{"Mínimos cuadrados de A",
        Archivo("enorme.dat", "A;2;2;16;*Alma**\n9*10^(4931)\n1\n-9*10^(4931)\n2\n")},
       "El resultado excede el rango numérico\n"},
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
