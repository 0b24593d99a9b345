// --formato: the table that the lines of a matrix or system file hold, with
// the windows' captions and the bar of a system, and the lines that hold no
// table (a determinant) written as one number each.

#include <gtest/gtest.h>

#include "cli/Formato.h"
#include "cli/Suborden.h"

namespace tessaru::cli {
namespace {

using Filas = std::vector<std::vector<Texto>>;

TEST(FormatoCli, LasLineasDeUnArchivoDanSuTablaConRotulosYBarra) {
  const struct {
    const char* nombre;
    std::vector<Texto> lineas;
    std::vector<Texto> columnas;
    Filas filas;
    size_t barra;
  } casos[] = {
      {"matriz",
       {u"C;2;2;16;*Alma**", u"1/3", u"-7/2", u"raiz(5)", u""},
       {u" C1", u" C2"},
       {{u"1/3", u"-7/2"}, {u"raiz(5)", u""}},
       0},
      {"1x1", {u"A;1;1;4;*Alma**", u"5"}, {u" A1"}, {{u"5"}}, 0},
      {"sistema con b",
       {u"-2;3;2;16;*SisLin**", u"1", u"0", u"1", u"0", u"1", u"1"},
       {u" x1", u" x2", u" b"},
       {{u"1", u"0", u"1"}, {u"0", u"1", u"1"}},
       2},
      {"sistema con identidad",
       {u"-1;4;2;16;*SisLin**", u"1", u"2", u"1", u"0"},
       {u" x1", u" x2", u" b", u" b1"},
       {{u"1", u"2", u"1", u"0"}},
       2},
      {"sistema sin b",
       {u"2;2;2;16;*SisLin**", u"1", u"2", u"3", u"4"},
       {u" x1", u" x2"},
       {{u"1", u"2"}, {u"3", u"4"}},
       0},
      // Fewer cell lines than the header announces: the rest are empty.
      {"corto", {u"B;1;3;16;*Alma**", u"7"}, {u" B1", u" B2", u" B3"}, {{u"7", u"", u""}}, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto t = TablaDeLineas(caso.lineas);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Columnas, caso.columnas);
    EXPECT_EQ(t->Filas, caso.filas);
    EXPECT_EQ(t->Barra, caso.barra);
  }
}

TEST(FormatoCli, LoQueNoEsUnArchivoNoEsUnaTabla) {
  const std::vector<Texto> casos[] = {
      {},           {u"2"}, {u"C;2;2;16;*Alma** "}, {u"C;x;2;16;*Alma**"}, {u"C;-1;2;16;*Alma**"},
      {u"C;2;2;16"}};
  for (const auto& lineas : casos) {
    SCOPED_TRACE(lineas.empty() ? std::string("vacio") : AUtf8(lineas[0]));
    EXPECT_FALSE(TablaDeLineas(lineas).has_value());
  }
  EXPECT_EQ(LineasEnFormato({u"-7/2"}, Formato::Latex), std::vector<Texto>{u"-\\frac{7}{2}"});
  EXPECT_EQ(LineasEnFormato({u"a|b"}, Formato::Markdown), std::vector<Texto>{u"a\\|b"});
}

TEST(FormatoCli, SinFormatoLasLineasNoCambian) {
  const std::vector<Texto> lineas = {u"C;1;2;16;*Alma**", u"1/3", u"2"};
  EXPECT_EQ(LineasEnFormato(lineas, Formato::Archivo), lineas);
}

TEST(FormatoCli, SoloLatexYMarkdownSonFormatos) {
  EXPECT_EQ(LeerFormato("latex"), Formato::Latex);
  EXPECT_EQ(LeerFormato("markdown"), Formato::Markdown);
  for (const char* malo : {"", "LaTeX", "md", "html", "archivo"}) {
    SCOPED_TRACE(malo);
    EXPECT_THROW(LeerFormato(malo), ErrorDeUso);
  }
}

}  // namespace
}  // namespace tessaru::cli
