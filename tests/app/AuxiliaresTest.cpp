// Helpers of the desktop program that need no window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/AboutBox.h"
#include "app/Arranque.h"
#include "app/Conversion.h"
#include "app/Dialogos.h"
#include "app/Estilo.h"
#include "app/Proteger.h"
#include "controls/CopiarPegar.h"
#include "controls/Errores.h"
#include "controls/PlataformaFalsa.h"

namespace tessaru {
namespace {

// The title is the last part of the path, cut at its first dot, with a capital first letter:
// "calc.es.exe" becomes "calc" and then "Calc". Both kinds of slash separate folders, and accented
// letters get their capital too. When nothing stands before the dot, the program's own name is
// used.
TEST(TituloAplicacion, NombreDelEjecutableHastaSuPrimerPunto) {
  const struct {
    const char16_t* ruta;
    const char16_t* titulo;
  } casos[] = {
      {u"calc.es.exe", u"Calc"},
      {u"/usr/bin/tessaru", u"Tessaru"},
      {u"C:\\Programas\\Tessaru.exe", u"Tessaru"},
      {u"/opt/v1.2/tessaru", u"Tessaru"},  // a dot in a folder does not count
      {u"/usr/bin/\u00E1lgebra", u"\u00C1lgebra"},
      {u"2calc", u"2calc"},
      {u"", u"Tessaru"},
      {u".oculto", u"Tessaru"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.ruta));
    EXPECT_EQ(TituloAplicacion(caso.ruta), caso.titulo);
  }
}

TEST(IconoDiferido, SeLeeLaPrimeraVezQueSeDibujaYSoloEsa) {
  // The loader counts its calls through a reference, so the counter is declared before the icons
  // and outlives them.
  int lecturas = 0;
  const QIcon icono = IconoDiferido([&lecturas] {
    ++lecturas;
    QPixmap rojo(16, 16);
    rojo.fill(Qt::red);
    return QIcon(rojo);
  });
  const QIcon copia = icono;
  // Neither copying the icon nor asking whether it is null may run the loader; the next check
  // would then see a count of 1.
  EXPECT_FALSE(copia.isNull());
  EXPECT_EQ(lecturas, 0);
  const QImage imagen = copia.pixmap(16, 16).toImage();
  ASSERT_FALSE(imagen.isNull());
  EXPECT_EQ(imagen.pixelColor(8, 8), QColor(Qt::red));
  // Asks the original for another size after the copy has been drawn. The count stays at 1 because
  // the copies share what was loaded.
  EXPECT_FALSE(icono.pixmap(8, 8).isNull());
  EXPECT_EQ(lecturas, 1);
}

TEST(IconoDiferido, ElIconoDelProgramaYElDelDesbordeDelMenu) {
  const QIcon programa = IconoAplicacion();
  EXPECT_TRUE(programa.availableSizes().contains(QSize(256, 256)));
  EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());

  // The program's style hands out the overflow icon unread, and it draws as
  // the platform style's own.
  EstiloPrograma estilo;
  // One picture for each direction in which a bar can overflow; the trace prints the enum value to
  // tell which of them failed.
  for (const auto icono :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    SCOPED_TRACE(static_cast<int>(icono));
    const QImage nuestra = estilo.standardIcon(icono).pixmap(16, 16).toImage();
    const QImage base = estilo.baseStyle()->standardIcon(icono).pixmap(16, 16).toImage();
    ASSERT_FALSE(base.isNull());
    // QImage counts images of different pixel formats as different, so both are brought to one
    // format before they are compared.
    EXPECT_EQ(nuestra.convertToFormat(QImage::Format_ARGB32),
              base.convertToFormat(QImage::Format_ARGB32));
  }
  EXPECT_FALSE(estilo.standardIcon(QStyle::SP_MessageBoxCritical).isNull());
}

// PrepararAplicacion (PruebasMain.cpp) installs the translations: Qt's
// catalogue, read at its first text, and the dialogs' words in front of it.
TEST(Traducciones, ElCatalogoDeQtLasPalabrasDeLosDialogosYElSentidoDeLectura) {
  const struct {
    const char* contexto;
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"QAbstractFileIconProvider", "Folder", "Carpeta"},
      {"QAbstractFileIconProvider", "%1 File", "Archivo %1"},
      {"QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR"},
      {"QPlatformTheme", "Cancel", "Cancelar"},
      {"QLineEdit", "&Copy", "&Copiar"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(QCoreApplication::translate(caso.contexto, caso.texto),
              QString::fromUtf8(caso.esperado));
  }
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

// The shortcut for letters of other scripts gives the width QFontMetrics
// gives, in every font the windows use, including letters the font lacks.
TEST(AnchoDeTexto, ElMismoQueQFontMetrics) {
  const char16_t* textos[] = {
      u"Generar el sistema (\u03BBI - A)X=0",  // the operation box's longest entry
      u"\u03BB",
      u"(\u03BBI - A)",
      u"\u03B1\u03B2\u03B3 x \u03B4",
      u"Suma(A+B)",
      u"",
      u"Polinomio Caracter\u00EDstico de A",
      u"x \u4E2D y",        // a letter the window font may lack
      u"x \U0001F600 y",    // one outside the basic plane
      u"\u0410\u0411 (A)",  // Cyrillic
  };
  for (const QFont& fuente : {FuenteVentana(), FuenteNegrita()}) {
    for (const char16_t* texto : textos) {
      const QString q = QString::fromUtf16(texto);
      EXPECT_EQ(AnchoDeTexto(fuente, q), QFontMetrics(fuente).horizontalAdvance(q))
          << q.toStdString() << " in " << fuente.toString().toStdString();
    }
  }
}

TEST(AboutBox, CaptionNombreVersionYCreditos) {
  PlataformaFalsa p;
  TAboutBox caja(p, u"calc");
  EXPECT_EQ(caja.Caption(), u"Acerca de calc");
  EXPECT_EQ(caja.ProgramName, u"calc");
  EXPECT_EQ(caja.Label2, u" Versión 1.2, año 2017");
  for (const Texto& linea : caja.Creditos) EXPECT_FALSE(linea.empty());
  EXPECT_EQ(caja.Creditos.back(), u"Licencia: GPL-3.0-or-later");
  EXPECT_FALSE(caja.Visible());
}

// The input alternates label and patterns, separated by "|". A label that already shows its
// pattern stays as it is, while "Datos" gets its patterns in brackets, with the ";" turned into a
// blank. An empty pattern becomes "*", and a pair with nothing in it gives no filter.
TEST(FiltrosQt, DeLaListaDeLasVentanasALosFiltrosDeQt) {
  const struct {
    const char16_t* filtro;
    QStringList esperado;
  } casos[] = {
      {u"Archivo de Datos (*.dat)|*.dat|Archivo de Datos (*.txt)|*.txt|",
       {"Archivo de Datos (*.dat)", "Archivo de Datos (*.txt)"}},
      {u"Datos|*.dat;*.txt|", {"Datos (*.dat *.txt)"}},
      {u"Sin patrón|", {"Sin patrón (*)"}},
      {u"", {}},
      {u"||", {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.filtro));
    EXPECT_EQ(FiltrosQt(caso.filtro), caso.esperado);
  }
}

// Only the last part of the path counts: the dot in "x.y" does not stop "a" from getting its
// extension. An empty path, or one that ends in a slash, has no file name and comes back
// unchanged.
TEST(ConExtensionDat, SoloAUnNombreSinExtension) {
  const struct {
    const char* ruta;
    const char* esperada;
  } casos[] = {{"/tmp/a", "/tmp/a.dat"},
               {"/tmp/a.txt", "/tmp/a.txt"},
               {"/tmp/x.y/a", "/tmp/x.y/a.dat"},
               {"a", "a.dat"},
               {"", ""},
               {"/tmp/", "/tmp/"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.ruta);
    EXPECT_EQ(ConExtensionDat(QString::fromUtf8(caso.ruta)), QString::fromUtf8(caso.esperada));
  }
}

TEST(ExtensionDeFiltro, LaDelPrimerPatronDelFiltroElegido) {
  const struct {
    const char* filtro;
    const char* esperada;
  } casos[] = {{"Página web (*.html)", "html"},
               {"Documento LaTeX (*.tex)", "tex"},
               {"Imágenes (*.png *.jpg)", "png"},
               {"Todos los archivo (*.*)", "pdf"},
               {"Todo (*)", "pdf"},
               {"Sin patrón", "pdf"},
               {"Roto (", "pdf"},
               {"", "pdf"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.filtro);
    EXPECT_EQ(ExtensionDeFiltro(QString::fromUtf8(caso.filtro), QStringLiteral("pdf")),
              QString::fromUtf8(caso.esperada));
  }
}

// The dialog's answer reaches the file layer as the system's bytes: a
// UTF-8 name as it is, and a name Qt could only show with U+FFFD (the
// Latin-1 "ñ", byte F1) as the folder's own entry.
TEST(RutaDeNombreElegido, LosBytesDelSistema) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const std::string base = QFile::encodeName(carpeta.path()).toStdString();
  // The escape ends at F1 because "o" is not a hexadecimal digit; the "\xB1o" further down relies
  // on the same.
  const RutaArchivo latin1 = base + "/a\xF1o.dat";
  std::FILE* f = std::fopen(latin1.c_str(), "w");
  // The file has to exist: the name as Qt shows it has lost the byte F1, which can only be found
  // again among the entries of the folder.
  ASSERT_NE(f, nullptr);
  std::fclose(f);

  // What Qt's dialog lists and returns for that file.
  const QString comoLoMuestraQt = NombreQt(latin1);
  ASSERT_TRUE(comoLoMuestraQt.contains(QChar::ReplacementCharacter));
  EXPECT_EQ(RutaDeNombreElegido(comoLoMuestraQt), latin1);
  // A UTF-8 name, an existing one or a new one, is its UTF-8 bytes.
  EXPECT_EQ(RutaDeNombreElegido(carpeta.path() + QStringLiteral("/año.dat")).native(),
            base + "/a\xC3\xB1o.dat");
  // The two conversions undo each other for a name in valid UTF-8: "π" becomes the bytes CF 80,
  // and these become "π" again.
  EXPECT_EQ(RutaDeNombreQt(QStringLiteral("/tmp/π.dat")).native(), "/tmp/\xCF\x80.dat");
  EXPECT_EQ(NombreQt(RutaArchivo("/tmp/\xCF\x80.dat")), QStringLiteral("/tmp/π.dat"));
}

// "\r\n" ends one line, whereas "\r\r" ends two and leaves a row with one empty cell between them.
// A line end after the last row adds no further row, so "\n" alone is a single empty cell.
// Semicolons separate only when the text has no tab, and formulas pass through as they are.
TEST(PartirPegado, FilasYCeldas) {
  using Filas = std::vector<std::vector<Texto>>;
  const struct {
    const char16_t* texto;
    Filas esperado;
  } casos[] = {
      {u"1\t2\n3\t4", {{u"1", u"2"}, {u"3", u"4"}}},
      {u"1;2\r\n3;4\r\n", {{u"1", u"2"}, {u"3", u"4"}}},
      {u"a;b\tc", {{u"a;b", u"c"}}},  // a tab anywhere: tabs separate
      {u"x\r\ry", {{u"x"}, {u""}, {u"y"}}},
      {u"", {}},
      {u"\n", {{u""}}},
      {u"sen(pi/6);2*3", {{u"sen(pi/6)", u"2*3"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.texto));
    EXPECT_EQ(PartirPegado(caso.texto), caso.esperado);
  }
  // Only what a table can take is split off.
  EXPECT_EQ(PartirPegado(u"1;2;3\n4;5;6\n7;8;9", 2, 2), (Filas{{u"1", u"2"}, {u"4", u"5"}}));
  // With a limit of zero there is no room for anything, and the result is empty, without even a
  // blank row.
  EXPECT_EQ(PartirPegado(u"1;2", 0, 5), Filas{});
}

// The table is new for each test, and its edit event writes every column, row and text into
// ediciones, so a test can check both the cells and the notices they caused.
class TablaDePrueba : public ::testing::Test {
 protected:
  TablaCeldas tabla{u"A", 4, 4};  // 3 x 3 data cells
  std::vector<std::tuple<int32_t, int32_t, Texto>> ediciones;
  void SetUp() override {
    tabla.OnSetEditText = [this](int32_t c, int32_t r, const Texto& t) {
      ediciones.emplace_back(c, r, t);
    };
  }
};

TEST_F(TablaDePrueba, TextoDeRangoEnCualquierOrden) {
  tabla.SetCells(1, 1, u"a");
  tabla.SetCells(2, 1, u"b");
  tabla.SetCells(2, 2, u"d");
  // The corners are given from the lower right to the upper left, and the text still runs from the
  // top. Cell (1, 2) was never set, so the second line starts with its tab. No line end follows
  // the last row.
  EXPECT_EQ(TextoDeRango(tabla, 2, 2, 1, 1), u"a\tb\n\td");
  EXPECT_EQ(TextoDeRango(tabla, 2, 2, 2, 2), u"d");
}

TEST_F(TablaDePrueba, PegarDesdeLaCeldaActualDentroDeLaExtension) {
  tabla.SetCol(2);
  tabla.SetRow(2);
  // Lies outside the 4 x 4 extent; the table keeps such a text although it does not show it.
  tabla.SetCells(5, 5, u"oculta");
  // The 3 x 3 block starts at column 2, row 2, and the last data cell is (3, 3), so only 1, 2, 4
  // and 5 fit. The return value counts the cells written.
  EXPECT_EQ(PegarEnTabla(tabla, u"1\t2\t3\n4\t5\t6\n7\t8\t9\n"), 4);
  EXPECT_EQ(tabla.Cells(2, 2), u"1");
  EXPECT_EQ(tabla.Cells(3, 3), u"5");
  EXPECT_EQ(tabla.Cells(4, 2), u"");        // beyond the last column
  EXPECT_EQ(tabla.Cells(5, 5), u"oculta");  // hidden texts untouched
  // Every cell went through the in-place edit event, in order.
  ASSERT_EQ(ediciones.size(), 4u);
  EXPECT_EQ(ediciones[0], std::make_tuple(2, 2, Texto(u"1")));
  EXPECT_EQ(ediciones[3], std::make_tuple(3, 3, Texto(u"5")));
}

// The table refuses edits in place, so the paste writes nothing, raises no event and returns 0.
TEST_F(TablaDePrueba, PegarEnUnaTablaSinEdicionNoHaceNada) {
  tabla.SetEdicionEnSitio(false);
  EXPECT_EQ(PegarEnTabla(tabla, u"1;2"), 0);
  EXPECT_EQ(tabla.Cells(1, 1), u"");
  EXPECT_TRUE(ediciones.empty());
}

// The result tells whether the action ran to its end. Each kind of exception goes its own way to
// the box: the program's own error with its text, a standard one with its what(), and a thrown
// number, which carries no text, with a general message.
TEST(Proteger, UnaExcepcionTerminaEnUnaCajaDeError) {
  PlataformaFalsa p;
  EXPECT_TRUE(Proteger(p, [] {}));
  EXPECT_FALSE(Proteger(p, [] { throw ErrorConversion(u"'4a' no es un valor entero válido"); }));
  EXPECT_FALSE(Proteger(p, [] { throw std::runtime_error("fallo de E/S"); }));
  EXPECT_FALSE(Proteger(p, [] { throw 42; }));
  // Three errors for four calls, in the order they were thrown: the action that succeeded left
  // none.
  EXPECT_EQ(p.Errores(), (std::vector<Texto>{u"'4a' no es un valor entero válido", u"fallo de E/S",
                                             u"Error desconocido"}));
}

// The cases build on one another, so their order matters: first no document exists, then only the
// installed one, and finally both, where the one beside the executable wins.
TEST(RutaDocumentacion, JuntoAlEjecutableOInstalada) {
  QTemporaryDir raiz;
  ASSERT_TRUE(raiz.isValid());
  const QString bin = raiz.filePath("bin");
  const QString instalado = raiz.filePath("share/tessaru/Documentación/Tessaru.pdf");
  const QString propio = raiz.filePath("bin/Documentación/Tessaru.pdf");
  ASSERT_TRUE(QDir().mkpath(bin));
  // Neither: the path beside the executable (opening it does nothing).
  EXPECT_EQ(RutaDocumentacion(bin), propio);
  ASSERT_TRUE(QDir().mkpath(raiz.filePath("share/tessaru/Documentación")));
  // The unnamed QFile creates an empty file and closes it at the end of the statement. Opening
  // does not create folders, hence the mkpath before it.
  QFile(instalado).open(QIODevice::WriteOnly);
  EXPECT_EQ(RutaDocumentacion(bin), instalado);
  ASSERT_TRUE(QDir().mkpath(raiz.filePath("bin/Documentación")));
  QFile(propio).open(QIODevice::WriteOnly);
  EXPECT_EQ(RutaDocumentacion(bin), propio);
}

}  // namespace
}  // namespace tessaru
