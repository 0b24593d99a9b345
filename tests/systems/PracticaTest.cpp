// «Comprobar mis pasos»: the practice of a reduction by hand, without a
// display.

#include <gtest/gtest.h>

#include <filesystem>

#include "Ayudas.h"
#include "controls/LecturaTabla.h"
#include "systems/PracticaForm.h"

namespace tessaru::prueba {
namespace {

// Every test starts with the practice window already begun on a 3x3 system whose only solution is
// (3/2, 1/2, -1/2). The expected rows and verdicts below all derive from that system, so changing
// it means working them out again.
class Practica : public ArchivosTest {
 protected:
  // p belongs to the base fixture, so it is built before this window and outlives it.
  TPracticaForm practica{p};

  void SetUp() override {
    ArchivosTest::SetUp();
    // x + 2y - z = 3, 2x + 3y + z = 4, x - y + 2z = 0.
    Poner(3, {{u"1", u"2", u"-1", u"3"}, {u"2", u"3", u"1", u"4"}, {u"1", u"-1", u"2", u"0"}});
    // The table must be filled first, because the practice takes its system from s.
    practica.Empezar(s);
  }

  // Leaves out the header row and column, so indices start at 0 here: row F2 is Matriz()[1].
  Filas Matriz() const {
    return TextosDeTabla(practica.Matriz, practica.Matriz.RowCount() - 1,
                         practica.Matriz.ColCount() - 1);
  }

  void Operar(const Texto& texto) {
    practica.Operacion.SetText(texto);
    practica.OperacionEnter();
  }

  // Takes grid coordinates, column first and counted from 1 past the headers: (4, 2) is the last
  // cell of F2. It hides the fixture's Escribir that writes files.
  void Escribir(int32_t c, int32_t r, const Texto& texto) {
    practica.Matriz.UsuarioEdita(c, r, texto);
  }
};

TEST_F(Practica, UnaOperacionEscritaSeAplicaYSeDeshace) {
  ASSERT_TRUE(practica.Visible());
  Operar(u"F2 <- F2 - 2F1");
  EXPECT_EQ(practica.NumeroPasos(), 1);
  // 2-2, 3-4, 1+2 and 4-6. Both spellings of the arrow are accepted.
  EXPECT_EQ(Matriz()[1], (std::vector<Texto>{u"0", u"-1", u"3", u"-2"}));
  EXPECT_EQ(practica.Operacion.Text(), u"");
  Operar(u"F3 → F3 - F1");
  Operar(u"F3 <- F3 - 3F2");
  EXPECT_EQ(Matriz()[2], (std::vector<Texto>{u"0", u"0", u"-6", u"3"}));
  practica.btnDeshacerClick();
  EXPECT_EQ(practica.NumeroPasos(), 2);
  // Undoing takes back only F3 - 3F2, so F3 returns to what F3 - F1 left.
  EXPECT_EQ(Matriz()[2], (std::vector<Texto>{u"0", u"-3", u"3", u"-3"}));
  EXPECT_TRUE(p.Errores().empty());
}

// Replacing F2 by a multiple of F1 cannot be reversed. A refusal changes nothing: no step is
// counted, the matrix stays, and the text remains in the edit to be corrected, whereas an accepted
// operation clears it.
TEST_F(Practica, UnaOperacionQueNoEsElementalSeRechazaConSuRazon) {
  Operar(u"F2 <- 2F1");
  EXPECT_EQ(practica.NumeroPasos(), 0);
  ASSERT_EQ(p.Errores().size(), 1U);
  EXPECT_NE(p.Errores()[0].find(u"F2 se perdería"), Texto::npos);
  EXPECT_EQ(practica.Operacion.Text(), u"F2 <- 2F1");
  EXPECT_EQ(Matriz()[1], (std::vector<Texto>{u"2", u"3", u"1", u"4"}));
}

TEST_F(Practica, UnPasoEscritoEnLaTablaSeComprueba) {
  Escribir(1, 2, u"0");
  Escribir(2, 2, u"-1");
  Escribir(3, 2, u"3");
  Escribir(4, 2, u"-2");
  practica.btnComprobarPasoClick();
  // The window finds the operation from the typed row alone and names it in its own form, with the
  // factor as a sum.
  EXPECT_EQ(practica.Veredicto.Text(), u"Correcto: F2 <- F2 + (-2)*F1");
  EXPECT_EQ(practica.NumeroPasos(), 1);
  // A slip: the step is not taken and the table keeps what was typed.
  Escribir(1, 3, u"0");
  Escribir(2, 3, u"-3");
  Escribir(3, 3, u"3");
  // F3 - F1 is 0, -3, 3, -3, so the -1 is the only wrong cell, which the verdict names as [3,4].
  Escribir(4, 3, u"-1");
  practica.btnComprobarPasoClick();
  EXPECT_EQ(practica.Veredicto.Text(),
            u"Incorrecto: F3 no se sigue de la matriz anterior; F3 se parece a F3 - F1, salvo la "
            u"celda [3,4]");
  EXPECT_EQ(practica.NumeroPasos(), 1);
  EXPECT_EQ(Matriz()[2][3], u"-1");
}

TEST_F(Practica, TerminadoDiceLaFormaYCompruebaLaLectura) {
  practica.btnTerminadoClick();
  EXPECT_EQ(practica.Veredicto.Text(), u"La matriz aún no está en forma escalonada");
  for (const char16_t* op : {u"F2 <- F2 - 2F1", u"F3 <- F3 - F1", u"F3 <- F3 - 3F2"}) Operar(op);
  practica.btnTerminadoClick();
  // rfind with position 0 matches only at the start, so this checks how the verdict begins and
  // leaves the rest of its text open.
  EXPECT_EQ(
      practica.Veredicto.Text().rfind(u"La matriz está en forma escalonada, aún no reducida", 0),
      0U);
  ASSERT_EQ(practica.Solucion.RowCount(), 4);
  ASSERT_EQ(practica.Solucion.ColCount(), 2);
  practica.Clasificacion.SetText(u"Compatible indeterminado");
  practica.btnLecturaClick();
  // The solution cells are still empty here, yet the verdict speaks only of the classification.
  EXPECT_EQ(practica.Veredicto.Text(), u"Incorrecto: el sistema no es Compatible indeterminado");
  practica.Clasificacion.SetText(u"Compatible determinado");
  // Back substitution in the echelon form: -6z = 3 gives z = -1/2, -y + 3z = -2 gives y = 1/2, and
  // x = 3 - 2y + z = 1.5. Decimals and fractions are both accepted.
  for (const auto& [r, x] : {std::pair{1, u"1.5"}, std::pair{2, u"1/2"}, std::pair{3, u"-1/2"}}) {
    practica.Solucion.UsuarioEdita(1, r, x);
  }
  practica.btnLecturaClick();
  EXPECT_EQ(practica.Veredicto.Text(), u"Correcto");
  practica.Solucion.UsuarioEdita(1, 3, u"1/2");
  practica.btnLecturaClick();
  EXPECT_EQ(practica.Veredicto.Text(), u"Incorrecto: 1 celda errónea");
}

TEST_F(Practica, LaPracticaSeCopiaYSeExportaConSusPasos) {
  Operar(u"F2 <- F2 - 2F1");
  practica.btnCopiarClick();
  const Texto copiado = p.Portapapeles();
  EXPECT_NE(copiado.find(u"Paso 1: F2 <- F2 + (-2)*F1\n1\t2\t-1\t3\n0\t-1\t3\t-2\n"), Texto::npos);
  // The solution documents of the steps windows: HTML and LaTeX, with each
  // step, the matrix after it and the verdicts.
  practica.Matriz.UsuarioEdita(3, 2, u"9");
  // The 9 stands where step 1 left a 3, so this check fails, and the export has to show it as an
  // attempt rather than a step.
  practica.btnComprobarPasoClick();
  p.ElegirArchivo(Ruta("practica.html"));
  practica.btnExportarClick();
  const std::string html = Bytes("practica.html");
  EXPECT_NE(html.find("Comprobar mis pasos"), std::string::npos);
  EXPECT_NE(html.find("Sistema inicial"), std::string::npos);
  EXPECT_NE(html.find("Paso 1: F2 &lt;- F2 + (-2)*F1"), std::string::npos);
  EXPECT_NE(html.find("Intento: "), std::string::npos);
  p.ElegirArchivo(Ruta("practica.tex"));
  practica.btnExportarClick();
  const std::string tex = Bytes("practica.tex");
  EXPECT_NE(tex.find("\\documentclass"), std::string::npos);
  EXPECT_NE(tex.find("Paso 1"), std::string::npos);
  EXPECT_NE(tex.find("\\begin{array}"), std::string::npos);
  // A plain-text name is refused with a box, and no file is written.
  p.ElegirArchivo(Ruta("practica.txt"));
  practica.btnExportarClick();
  ASSERT_FALSE(p.Errores().empty());
  EXPECT_NE(p.Errores().back().find(u".pdf, .html o .tex"), Texto::npos);
  EXPECT_FALSE(std::filesystem::exists(Ruta("practica.txt")));
}

TEST_F(Practica, UnSistemaConUnaCeldaNoRacionalNoEmpiezaYLoDice) {
  // The fixture's window already began with a rational system in SetUp, so a fresh one is needed
  // to see that it never becomes visible.
  TPracticaForm otra{p};
  Poner(2, {{u"pi", u"1", u"2"}, {u"1", u"1", u"1"}});
  otra.Empezar(s);
  EXPECT_FALSE(otra.Visible());
  ASSERT_FALSE(p.Errores().empty());
  EXPECT_NE(p.Errores().back().find(u"racional"), Texto::npos);
}

}  // namespace
}  // namespace tessaru::prueba
