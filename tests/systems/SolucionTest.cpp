// A worked solution written out: the LaTeX, HTML and Markdown documents of
// the steps of a reduction (one matrix per step, the data first, the reading
// last), and "Exportar solución…" of the steps window and the systems
// window, with its errors.

#include <gtest/gtest.h>

#include <string>

#include "Ayudas.h"
#include "systems/DocumentoSolucion.h"

namespace tessaru::prueba {
namespace {

// Counts hits that do not overlap, since each search resumes after the last hit. The searched text
// must not be empty: an empty one is found again at the same place and the loop would not end.
size_t Cuenta(const std::string& t, const std::string& que) {
  size_t n = 0;
  for (size_t i = t.find(que); i != std::string::npos; i = t.find(que, i + que.size())) ++n;
  return n;
}

// A 3 x 4 system with the unique solution x1 = 1/3, x2 = -7/2, x3 = 2,
// reduced with fractions.
const Filas kSistema = {
    {u"3", u"0", u"0", u"1"}, {u"0", u"2", u"1", u"-5"}, {u"3", u"2", u"2", u"-2"}};

class Solucion : public ArchivosTest {
 protected:
  // Sets fractions before reducing, so the steps hold 1/3 and -7/2 as such, which the documents
  // are searched for. A failed ASSERT ends only this method, and the calling test goes on.
  void Reducir() {
    Poner(3, kSistema);
    s.Fracciones.SetChecked(true);
    s.EscalonReducidaClick();
    ASSERT_TRUE(p.Errores().empty());
  }
};

TEST_F(Solucion, ElDocumentoLatexTieneLosDatosCadaPasoConSuMatrizYLaLectura) {
  Reducir();
  const SolucionEscrita sol = s.SolucionActual();
  ASSERT_GE(sol.Pasos.size(), 3u);
  // The bar's position counts the columns to its left: 3 variables out of 4 columns.
  EXPECT_EQ(sol.Barra, 3u);
  ASSERT_EQ(sol.Lectura.size(), 1u);
  EXPECT_NE(sol.Lectura[0].find(u"x1 = 1/3, x2 = -7/2, x3 = 2"), Texto::npos);
  const std::string tex = AUtf8(SolucionEnLatex(sol));
  // A search with rfind from position 0 can match only at the start, so a result of 0 means that
  // the text begins this way.
  EXPECT_EQ(tex.rfind("\\documentclass", 0), 0u);
  EXPECT_EQ(Cuenta(tex, "\\begin{document}"), 1u);
  EXPECT_EQ(tex.substr(tex.size() - 15), "\\end{document}\n");
  // One matrix per step, the data included, each with its bar.
  EXPECT_EQ(Cuenta(tex, "\\left(\\begin{array}{ccc|c}"), sol.Pasos.size());
  EXPECT_EQ(Cuenta(tex, "\\end{array}\\right)"), sol.Pasos.size());
  size_t desde = 0;
  for (const TPasoVista& paso : sol.Pasos) {
    // Each search starts where the step before it was found, so a step written out of order is
    // missed.
    const size_t en = tex.find(AUtf8(TextoEnLatex(paso.Linea)), desde);
    ASSERT_NE(en, std::string::npos) << AUtf8(paso.Linea);
    desde = en;  // in order
  }
  EXPECT_NE(tex.find("\\subsection*{Resultado}"), std::string::npos);
  EXPECT_NE(tex.find("x1 = 1/3, x2 = -7/2, x3 = 2"), std::string::npos);
  // The last matrix is the reduced one, with its fractions.
  EXPECT_NE(tex.find("0 & 0 & 1 & 2\n\\end{array}"), std::string::npos);
  EXPECT_NE(tex.find("-\\frac{7}{2}"), std::string::npos);
  // The window's signs are LaTeX commands, never raw characters pdflatex refuses.
  EXPECT_EQ(tex.find("\u2190"), std::string::npos);
  EXPECT_EQ(tex.find("\u2212"), std::string::npos);
  EXPECT_NE(tex.find("$\\leftarrow$"), std::string::npos);
}

TEST_F(Solucion, LaPaginaHtmlTieneUnaTablaPorPasoYLasFilasCambiadasSombreadas) {
  Reducir();
  const SolucionEscrita sol = s.SolucionActual();
  const std::string html = AUtf8(SolucionEnHtml(sol));
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_EQ(Cuenta(html, "<table"), sol.Pasos.size());
  size_t cambiadas = 0;
  for (const TPasoVista& paso : sol.Pasos) {
    EXPECT_NE(html.find("<p>" + AUtf8(EscaparHtml(paso.Linea)) + "</p>"), std::string::npos);
    // Each flag adds 0 or 1, so the sum is the number of changed rows over the whole reduction.
    for (bool c : paso.Cambiadas) cambiadas += c;
  }
  EXPECT_EQ(Cuenta(html, "<tr bgcolor="), cambiadas);
  // Without this, a page with no shaded rows would agree with steps that report no changes.
  EXPECT_GT(cambiadas, 0u);
  EXPECT_NE(html.find(": x1 = 1/3, x2 = -7/2, x3 = 2</p>"), std::string::npos);
  EXPECT_NE(html.find("<h2>Resultado</h2>"), std::string::npos);
  EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

TEST_F(Solucion, ElMarkdownTieneUnaTablaPorPaso) {
  Reducir();
  const SolucionEscrita sol = s.SolucionActual();
  const std::string md = AUtf8(SolucionEnMarkdown(sol));
  EXPECT_EQ(Cuenta(md, "| ---: | ---: | ---: | ---: |"), sol.Pasos.size());
  EXPECT_EQ(md.rfind("# Pasos de \u00ABEscalonada Reducida\u00BB", 0), 0u);
  // "1. F..." would begin a numbered list.
  EXPECT_NE(md.find("\n1\\. F"), std::string::npos);
}

// Cramer's steps begin with the first determinant, not with the data, and
// each xI = det(AI) / det(A) is a line without a matrix: no document calls
// that determinant the data, nor draws an empty table for a line.
TEST_F(Solucion, LosPasosDeCramerNoTienenDatosNiTablasVacias) {
  Poner(3, kSistema);
  s.Fracciones.SetChecked(true);
  s.CramerClick();
  ASSERT_TRUE(p.Errores().empty());
  const SolucionEscrita sol = s.SolucionActual();
  ASSERT_FALSE(sol.Pasos.empty());
  ASSERT_EQ(sol.Pasos.front().Linea.rfind(u"1. det(A) = ", 0), 0u);
  size_t conMatriz = 0;
  // A step without cells is a line only; the rest should each give one matrix or table in every
  // document.
  for (const TPasoVista& paso : sol.Pasos) conMatriz += paso.Celdas.empty() ? 0 : 1;
  // At least one line without a matrix must exist, or the counts below could not show an empty
  // table.
  ASSERT_LT(conMatriz, sol.Pasos.size());
  const std::string html = AUtf8(SolucionEnHtml(sol));
  const std::string tex = AUtf8(SolucionEnLatex(sol));
  const std::string md = AUtf8(SolucionEnMarkdown(sol));
  EXPECT_EQ(Cuenta(html, "<table"), conMatriz);
  // A matrix may come with a bar, as an array, or without one, as a pmatrix, so the two counts are
  // added.
  EXPECT_EQ(Cuenta(tex, "\\begin{pmatrix}") + Cuenta(tex, "\\begin{array}"), conMatriz);
  // The line end and a single column match the start of a separator row of any width, once for
  // each table.
  EXPECT_EQ(Cuenta(md, "\n| ---: |"), conMatriz);
  for (const std::string& doc : {html, tex, md}) {
    EXPECT_EQ(doc.find("Datos"), std::string::npos);
    EXPECT_EQ(doc.find("No hace falta"), std::string::npos);
  }
  for (const TPasoVista& paso : sol.Pasos) {
    EXPECT_NE(html.find("<p>" + AUtf8(EscaparHtml(paso.Linea)) + "</p>"), std::string::npos)
        << AUtf8(paso.Linea);
  }
  EXPECT_NE(html.find("<h2>Resultado</h2>"), std::string::npos);
}

TEST_F(Solucion, LosTextosHostilesDeLasCeldasSeEscapanEnCadaDocumento) {
  // Built by hand, without a reduction: the title, the headings, the bar, two steps, the reading
  // and no result. The title, some cells and the reading carry signs with a meaning in HTML or
  // LaTeX.
  SolucionEscrita sol{u"<b>T&</b>",
                      {u" x1", u" b"},
                      1,
                      {{u"Matriz inicial", {{u"<script>", u"a&b%"}}, {false}},
                       {u"1. F1 \u2190 1/2\u00B7F1", {{u"1", u"$\\x"}}, {true}}},
                      {u"x1 < 2 & _"},
                      std::nullopt};
  const std::string html = AUtf8(SolucionEnHtml(sol));
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("a&amp;b%"), std::string::npos);
  EXPECT_NE(html.find("x1 &lt; 2 &amp; _"), std::string::npos);
  const std::string tex = AUtf8(SolucionEnLatex(sol));
  // In LaTeX an unescaped & would start a new column and % would hide the rest of the line.
  EXPECT_NE(tex.find("\\text{a\\&b\\%}"), std::string::npos);
  // The empty braces end the command's name, which would otherwise run on into the x.
  EXPECT_NE(tex.find("\\text{\\$\\textbackslash{}x}"), std::string::npos);
  EXPECT_NE(tex.find("x1 \\textless{} 2 \\& \\_"), std::string::npos);
}

TEST(SolucionInversa, LaInversaEsLaMitadDerechaCuandoLaIzquierdaEsLaIdentidad) {
  const struct {
    const char* nombre;
    std::vector<std::vector<Texto>> ultima;
    bool invertible;
  } casos[] = {
      {"invertible", {{u"1", u"0", u"2", u"-1/2"}, {u"0", u"1", u"0", u"1/4"}}, true},
      {"singular", {{u"1", u"2", u"1", u"0"}, {u"0", u"0", u"-3", u"1"}}, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Four columns stand for a 2 x 2 matrix with the identity on its right, and the bar starts at
    // 0 for CompletarInversa to set to 2.
    SolucionEscrita sol{
        u"Pasos de \u00ABInversa(A)\u00BB",
        {u" 1", u" 2", u" 3", u" 4"},
        0,
        {{u"Matriz inicial", {{u"2", u"1", u"1", u"0"}, {u"0", u"4", u"0", u"1"}}, {false, false}},
         {u"1. ...", caso.ultima, {true, true}}},
        {},
        std::nullopt};
    CompletarInversa(sol);
    EXPECT_EQ(sol.Barra, 2u);
    ASSERT_EQ(sol.Lectura.size(), 1u);
    // The left half of the last matrix decides: rows 1 0 and 0 1 give a result, while rows 1 2 and
    // 0 0 give none, only a reading.
    EXPECT_EQ(sol.Resultado.has_value(), caso.invertible);
    if (caso.invertible) {
      // The result is columns 3 and 4 of the last matrix, row by row: 2 and -1/2, then 0 and 1/4.
      EXPECT_EQ(sol.Resultado->Filas,
                (std::vector<std::vector<Texto>>{{u"2", u"-1/2"}, {u"0", u"1/4"}}));
      EXPECT_NE(AUtf8(SolucionEnLatex(sol)).find("\\begin{pmatrix}\n2 & -\\frac{1}{2}"),
                std::string::npos);
    } else {
      EXPECT_NE(sol.Lectura[0].find(u"no es invertible"), Texto::npos);
    }
  }
}

TEST_F(Solucion, ExportarEscribeElFormatoQueDiceLaExtension) {
  Reducir();
  // Stands in for the PDF writer and returns the page it was given behind a mark, so the file
  // shows that the PDF is made from the HTML document.
  s.Pasos.Pdf = [](const Texto& html) { return "%PDF-falso\n" + AUtf8(html); };
  const struct {
    const char* nombre;
    const char* empieza;
  } casos[] = {
      {"sol.tex", "\\documentclass"},
      {"sol.html", "<!DOCTYPE html>"},
      {"SOL.HTM", "<!DOCTYPE html>"},
      {"sol.pdf", "%PDF-falso\n<!DOCTYPE html>"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    p.ElegirArchivo(Ruta(caso.nombre));
    s.ExportarSolucionClick();
    EXPECT_TRUE(p.Cajas().empty());
    // The case SOL.HTM shows that capitals in the extension make no difference and that .htm
    // counts as HTML.
    EXPECT_EQ(Bytes(caso.nombre).rfind(caso.empieza, 0), 0u);
    // No mark, no CR: a document for other programs.
    EXPECT_EQ(Bytes(caso.nombre).find('\r'), std::string::npos);
  }
  // The dialog offers the three kinds, and the filter's extension is the one added.
  ASSERT_FALSE(p.Dialogos().empty());
  // The last dialog is that of sol.pdf. What it proposes was settled before that name was chosen,
  // so it is the file written just before, SOL.HTM.
  const PedidoArchivo& pedido = p.Dialogos().back().pedido;
  EXPECT_NE(pedido.filtro.find(u"*.pdf"), Texto::npos);
  EXPECT_NE(pedido.filtro.find(u"*.html"), Texto::npos);
  EXPECT_NE(pedido.filtro.find(u"*.tex"), Texto::npos);
  EXPECT_TRUE(pedido.extensionDelFiltro);
  // The last file is proposed the next time.
  EXPECT_EQ(pedido.nombrePropuesto.filename().string(), "SOL.HTM");
}

TEST_F(Solucion, ExportarRehusaLoQueNoPuedeEscribirSinTocarNingunArchivo) {
  Reducir();
  Escribir("viejo.tex", "antes");
  p.ElegirArchivo(Ruta("viejo.tex"));
  // The refusal must be waiting when the export asks whether to replace the file.
  p.Responder(Respuesta::No);
  s.ExportarSolucionClick();
  EXPECT_EQ(Bytes("viejo.tex"), "antes");
  ASSERT_EQ(p.Cajas().size(), 1u);
  EXPECT_EQ(p.Cajas()[0].tipo, TipoCaja::Pregunta);
  EXPECT_EQ(p.Cajas()[0].texto, u"El archivo viejo.tex ya existe, lo quiere reemplazar? ");

  const struct {
    const char* nombre;
    const char16_t* caja;
  } casos[] = {
      {"sol.txt", u"No se puede exportar a sol.txt: el nombre debe terminar en .pdf, .html o .tex"},
      // The command line and the tests have no PDF writer.
      {"sol.pdf", u"Aqu\u00ED no se puede escribir PDF: elija .html o .tex"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    p.OlvidarRegistro();
    p.ElegirArchivo(Ruta(caso.nombre));
    s.ExportarSolucionClick();
    EXPECT_EQ(p.Errores(), std::vector<Texto>{caso.caja});
    EXPECT_FALSE(fs::exists(carpeta / caso.nombre));
  }
}

TEST_F(Solucion, UnSitioDondeNoSePuedeEscribirDaLaCajaDeSiempreYNoDejaNada) {
  Reducir();
  p.ElegirArchivo(Ruta("no-existe/sol.tex"));
  s.ExportarSolucionClick();
  ASSERT_EQ(p.Errores().size(), 1u);
  EXPECT_NE(p.Errores()[0].find(u"sol.tex"), Texto::npos);
  EXPECT_FALSE(fs::exists(carpeta / "no-existe"));
  // Nothing half-written beside the files either.
  EXPECT_TRUE(fs::is_empty(carpeta));
}

TEST_F(Solucion, SinReduccionLaCajaDiceQueHacerYNoPideArchivo) {
  s.ExportarSolucionClick();
  EXPECT_EQ(p.Errores(), std::vector<Texto>{u"A\u00FAn no hay una reducci\u00F3n: pulse "
                                            u"\u00ABEscalonada\u00BB o \u00ABEscalonada "
                                            u"Reducida\u00BB."});
  // The check for a reduction comes before the dialog, so no name is asked for in vain.
  EXPECT_TRUE(p.Dialogos().empty());
}

TEST_F(Solucion, CopiarDejaElTextoDeSiempreYAlLadoElHtml) {
  Reducir();
  s.btnPasosClick();
  s.Pasos.btnCopiarClick();
  EXPECT_EQ(p.Portapapeles(), s.Pasos.TextoPlano());
  EXPECT_EQ(AUtf8(p.PortapapelesHtml()).rfind("<!DOCTYPE html>", 0), 0u);
  s.Pasos.CopiarComoLatexClick();
  // The copy is a fragment that begins at its section, with no document preamble, so it can go
  // into another document.
  EXPECT_EQ(AUtf8(p.Portapapeles()).rfind("\\section*{", 0), 0u);
  // A LaTeX copy clears the page left by the copy before; otherwise a program that prefers HTML
  // would paste the old one.
  EXPECT_TRUE(p.PortapapelesHtml().empty());
  s.Pasos.CopiarComoMarkdownClick();
  EXPECT_EQ(AUtf8(p.Portapapeles()).rfind("# Pasos de", 0), 0u);
}

}  // namespace
}  // namespace tessaru::prueba
