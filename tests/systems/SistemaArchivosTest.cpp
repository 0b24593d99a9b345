// The menu "&Archivos" of the systems window and the block export.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "Ayudas.h"
#include "controls/Errores.h"

namespace tessaru::prueba {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the systems window and its block-export dialog through their handlers and compares the
// files written, the texts shown and the counts kept. The dialogs and boxes are played by `p`: a
// test scripts the file and the answers first, calls the handler, then reads what `p` recorded.
// Reading and writing share one line format, a header of five fields joined by ";" and then one
// cell per line, row after row. The two parameter tables cover files that load and files that are
// refused. The block tests act from a callback that runs while the modal dialog is up.
const char* const kFiltroGuardar = "Archivo de Datos (*.dat)|*.dat|Archivo de Datos (*.txt)|*.txt|";
// Not interchangeable with the save filter: the labels say "Texto" instead of "Datos", and a third
// pair admits files of every extension.
const char* const kFiltroAbrir =
    "Archivo de Texto (*.dat)|*.dat|Archivo de Texto (*.txt)|*.txt|Todos los archivo (*.*)|*.*|";

// --- "&Nuevo" ---

TEST_F(SistemaTest, NuevoDejaDiezFilasEnBlancoConDiezColumnasMas) {
  // Arguments are column, then row. Column 12 lies outside the five data columns of a new window
  // but inside the fifteen that "&Nuevo" shows, so a stale text here would surface in the blank
  // table expected below.
  s.StringGrid1.SetCells(12, 3, u"oculto");  // kept beyond the extent
  s.Decimal.SetValue(3);
  s.AjusteDecimal = true;
  s.Nuevo1Click();
  EXPECT_EQ(s.StringGrid1.RowCount(), 11);
  EXPECT_EQ(s.StringGrid1.ColCount(), 16);
  EXPECT_EQ(Tabla(), Filas(10, std::vector<Texto>(15, u"")));
  EXPECT_EQ(s.MFilas.Text(), u"4");
  EXPECT_EQ(s.MVariables.Text(), u"");
  EXPECT_EQ(s.MColumnas.Text(), u"");
  // The counts stay at 4, 4 and 5 although the grid now shows 10 by 15 cells, so they cannot be
  // derived from the grid's size.
  EXPECT_EQ(s.NEcuaciones, 4);
  EXPECT_EQ(s.NVariables, 4);
  EXPECT_EQ(s.NColumnas, 5);
  EXPECT_EQ(s.Decimal.Value(), 16);
  EXPECT_FALSE(s.AjusteDecimal);
  EXPECT_EQ(s.StringGrid1.Cells(5, 0), u" b");
  EXPECT_EQ(s.StringGrid1.Cells(15, 0), u" b10");
  EXPECT_EQ(s.StringGrid1.Cells(0, 10), u" 10");
  EXPECT_TRUE(s.Visible());
  // The next size update turns the empty edits into 2 variables, 3 columns.
  s.MFilasExit();
  EXPECT_EQ(s.NVariables, 2);
  EXPECT_EQ(s.NColumnas, 3);
  EXPECT_EQ(s.StringGrid1.ColCount(), 4);
}

// --- "&Guardar" ---

TEST_F(ArchivosTest, GuardarElSistemaRecienCreado) {
  p.ElegirArchivo(Ruta("s.dat"));
  s.GuardarClick();
  // Header order is equations with a minus sign, columns, variables, decimals, mark. 4 equations
  // by 5 columns give the 20 cell lines that follow.
  std::vector<std::string> lineas = {"-4;5;4;16;*SisLin**"};
  lineas.insert(lineas.end(), 20, "0");
  EXPECT_EQ(Bytes("s.dat"), ArchivoDe(lineas));
  ASSERT_EQ(p.Dialogos().size(), 1u);
  EXPECT_EQ(p.Dialogos()[0].tipo, TipoDialogo::Guardar);
  EXPECT_EQ(AUtf8(p.Dialogos()[0].pedido.filtro), kFiltroGuardar);
  EXPECT_TRUE(s.Salida.Vacia());
  EXPECT_TRUE(s.Visible());
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

TEST_F(ArchivosTest, GuardarEscribeLosTextosTalComoEstan) {
  // The first argument is the number of variables; the rows give the other counts. Two variables
  // in rows of three cells leave one column for the right-hand side, hence "-2;3;2;5" in the
  // header.
  Poner(2, {{u"2*sen(pi)", u"λ-(3)", u"1/3"}, {u"", u" ", u"e"}});
  s.Decimal.SetValue(5);
  p.ElegirArchivo(Ruta("s.txt"));
  s.GuardarClick();
  // Expressions are written unevaluated, and an empty cell still takes a line of its own. Dropping
  // it would shift each later cell by one place, since position alone tells where a cell belongs.
  EXPECT_EQ(Bytes("s.txt"),
            ArchivoDe({"-2;3;2;5;*SisLin**", "2*sen(pi)", "λ-(3)", "1/3", "", " ", "e"}));
}

TEST_F(ArchivosTest, GuardarProponeElUltimoArchivoAbierto) {
  Escribir("a.dat", LineasLF({"-1;2;1;16;*SisLin**", "3", "1"}));
  Abrir("a.dat");
  s.GuardarClick();  // cancelled
  ASSERT_EQ(p.Dialogos().size(), 2u);
  // Entry 0 is the open dialog and entry 1 the save dialog. The proposal is the full path, not
  // just the file name.
  EXPECT_EQ(p.Dialogos()[1].pedido.nombrePropuesto, Ruta("a.dat"));
  EXPECT_EQ(AUtf8(p.Dialogos()[0].pedido.filtro), kFiltroAbrir);
}

TEST_F(ArchivosTest, GuardarEncimaPreguntaYNoDejaElArchivo) {
  Escribir("datos.dat", "viejo");
  p.ElegirArchivo(Ruta("datos.dat"));
  p.Responder(Respuesta::No);
  s.GuardarClick();
  EXPECT_THAT(p.Cajas(),
              ElementsAre(Caja{TipoCaja::Pregunta,
                               u"El archivo datos.dat ya existe, lo quiere reemplazar? "}));
  EXPECT_EQ(Bytes("datos.dat"), "viejo");
  EXPECT_TRUE(s.Salida.Vacia());
  // The second round scripts file and answer again, because the first click has used up its own.
  p.ElegirArchivo(Ruta("datos.dat"));
  p.Responder(Respuesta::Si);
  s.GuardarClick();
  // 24 bytes are the 3 of the UTF-8 byte order mark, the 19 characters of the header and the 2 of
  // CR LF.
  EXPECT_EQ(Bytes("datos.dat").substr(0, 24), "\xEF\xBB\xBF-4;5;4;16;*SisLin**\r\n");
}

TEST_F(ArchivosTest, UnaEscrituraFallidaMuestraUnErrorYVaciaSalida) {
  fs::create_directory(carpeta / "carpeta.dat");  // a folder where the file should go
  p.ElegirArchivo(Ruta("carpeta.dat"));
  s.GuardarClick();
  ASSERT_EQ(p.Errores().size(), 1u);
  EXPECT_NE(p.Errores()[0].find(u"carpeta.dat"), Texto::npos);
  EXPECT_TRUE(s.Salida.Vacia());
  // The failed write must also leave what stands under that name in place, not remove it to make
  // room.
  EXPECT_TRUE(fs::is_directory(carpeta / "carpeta.dat"));
}

TEST_F(ArchivosTest, GuardarDespuesDeNuevoEscribeUnArchivoQueSeVuelveALeer) {
  // After "&Nuevo" the column edits are empty; the header still gives the
  // counts that the cell lines follow.
  s.Nuevo1Click();
  s.StringGrid1.SetCells(1, 1, u"7");
  p.ElegirArchivo(Ruta("n.dat"));
  s.GuardarClick();
  // The cell lines follow the header's 4 by 5, not the 10 by 15 grid: "7" from column 1, row 1
  // comes first, then 19 empty lines.
  std::vector<std::string> lineas = {"-4;5;4;16;*SisLin**", "7"};
  lineas.insert(lineas.end(), 19, "");
  EXPECT_EQ(Bytes("n.dat"), ArchivoDe(lineas));
}

TEST_F(SistemaTest, LineasSistemaSonLasDeGuardar) {
  Poner(1, {{u"3", u"1"}});
  s.Decimal.SetValue(0);
  EXPECT_THAT(s.LineasSistema(), ElementsAre(u"-1;2;1;0;*SisLin**", u"3", u"1"));
}

// --- "&Abrir" ---

TEST_F(ArchivosTest, AbrirUnSistemaGuardadoLoDevuelveIgual) {
  Poner(2, {{u"2", u"4", u"6"}, {u"1", u"3", u"sen(pi)"}});
  s.Decimal.SetValue(7);
  p.ElegirArchivo(Ruta("s.dat"));
  s.GuardarClick();
  s.FormCreate();
  // Window and decimals are reset so that the values checked below can only come from the file.
  // The record is cleared next, so that the empty list of boxes speaks for the opening alone.
  s.Decimal.SetValue(0);
  p.OlvidarRegistro();
  s.AjusteDecimal = true;
  Abrir("s.dat");
  EXPECT_EQ(Tabla(), (Filas{{u"2", u"4", u"6"}, {u"1", u"3", u"sen(pi)"}}));
  EXPECT_EQ(s.NEcuaciones, 2);
  EXPECT_EQ(s.NVariables, 2);
  EXPECT_EQ(s.NColumnas, 3);
  EXPECT_EQ(s.MFilas.Text(), u"2");
  EXPECT_EQ(s.MVariables.Text(), u"2");
  EXPECT_EQ(s.MColumnas.Text(), u"3");
  EXPECT_EQ(s.Decimal.Value(), 7);
  EXPECT_FALSE(s.AjusteDecimal);
  EXPECT_THAT(Encabezados(), ElementsAre(u"Ecuación", u" x1", u" x2", u" b"));
  EXPECT_TRUE(s.Entrada.Vacia());
  EXPECT_TRUE(s.Visible());
  EXPECT_THAT(p.Cajas(), IsEmpty());
}

// What a file leaves in the window.
struct CasoAbrir {
  // Also becomes the suffix of the generated test's name, so it must be unique and hold only
  // letters, digits and underscores.
  const char* nombre;
  // Raw bytes rather than text, because encoding and line endings are part of what some cases
  // vary.
  std::string bytes;
  // Not the order of the header, which puts columns before variables: "3;2;1;4" is expected here
  // as 3, 1, 2, 4.
  int32_t ecuaciones, variables, columnas, decimales;
  Filas tabla;
  Texto aviso = {};  // the one box a file that ends early shows
};
// GoogleTest finds this overload by argument lookup and prints the name instead of dumping the
// whole struct.
void PrintTo(const CasoAbrir& caso, std::ostream* os) { *os << caso.nombre; }

// Counts are adjusted rather than refused when too low: 0 equations become 1, columns and
// variables of -3 become 1, and 1 column with 3 variables becomes 3. Decimals of 20 drop to 16.
// The sign of the equations does not matter. A matrix header has a letter, rows, columns and
// decimals, and its variables equal its columns. Surplus lines are ignored. The UTF-16 text
// contains NUL bytes, so its length is given: 2 for the byte order mark plus 20 units of 2 bytes
// make 42.
const CasoAbrir kCasosAbrir[] = {
    {"sin_signo",
     LineasLF({"3;2;1;4;*SisLin**", "1", "2", "3", "4", "5", "6"}),
     3,
     1,
     2,
     4,
     {{u"1", u"2"}, {u"3", u"4"}, {u"5", u"6"}}},
    {"decimales_20", LineasLF({"-1;2;1;20;*SisLin**", "3", "1"}), 1, 1, 2, 16, {{u"3", u"1"}}},
    {"matriz_3x3",
     ArchivoDe({"A;3;3;2;*Alma**", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
     3,
     3,
     3,
     2,
     {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}}},
    {"corto_a_media_fila",
     LineasLF({"-2;3;2;16;*SisLin**", "1", "2", "3", "4"}),
     2,
     2,
     3,
     16,
     {{u"1", u"2", u"3"}, {u"4", u"", u""}},
     u"El archivo x.dat termina antes de tiempo\nsu encabezado anuncia 6 datos y solo trae 4; "
     u"las demás celdas quedan vacías"},
    {"solo_encabezado",
     "-2;2;2;16;*SisLin**",
     2,
     2,
     2,
     16,
     {{u"", u""}, {u"", u""}},
     u"El archivo x.dat termina antes de tiempo\nsu encabezado anuncia 4 datos y solo trae 0; "
     u"las demás celdas quedan vacías"},
    {"lineas_de_mas", LineasLF({"-1;1;1;16;*SisLin**", "5", "6", "7"}), 1, 1, 1, 16, {{u"5"}}},
    {"menos_columnas_que_variables",
     LineasLF({"-1;1;3;16;*SisLin**", "1", "2", "3"}),
     1,
     3,
     3,
     16,
     {{u"1", u"2", u"3"}}},
    {"columnas_negativas",
     LineasLF({"-2;-3;-3;16;*SisLin**", "7", "8"}),
     2,
     1,
     1,
     16,
     {{u"7"}, {u"8"}}},
    {"cero_ecuaciones", LineasLF({"0;2;1;16;*SisLin**", "7", "8"}), 1, 1, 2, 16, {{u"7", u"8"}}},
    {"finales_cr_y_windows_1252", "-1;2;1;16;*SisLin**\r\xF1\r\xE9", 1, 1, 2, 16, {{u"ñ", u"é"}}},
    {"utf16",
     std::string("\xFF\xFE-\0001\000;\0001\000;\0001\000;\0003\000;\000*\000S\000i\000"
                 "s\000L\000i\000n\000*\000*\000\n\000\xC0\003",
                 42),
     1,
     1,
     1,
     3,
     {{u"π"}}},
};

// The fixture is not itself parameterized, so the parameter comes in through the separate
// interface.
class AbrirTest : public ArchivosTest, public ::testing::WithParamInterface<CasoAbrir> {};

TEST_P(AbrirTest, AbrirCargaElSistemaDelArchivo) {
  const CasoAbrir& k = GetParam();
  Escribir("x.dat", k.bytes);
  Abrir("x.dat");
  // Without an expected notice no box of any kind may appear; with one, it must be the only error.
  if (k.aviso.empty()) {
    EXPECT_THAT(p.Cajas(), IsEmpty());
  } else {
    EXPECT_THAT(p.Errores(), ElementsAre(k.aviso));
  }
  EXPECT_EQ(s.NEcuaciones, k.ecuaciones);
  EXPECT_EQ(s.NVariables, k.variables);
  EXPECT_EQ(s.NColumnas, k.columnas);
  EXPECT_EQ(s.Decimal.Value(), k.decimales);
  EXPECT_EQ(Tabla(), k.tabla);
  EXPECT_TRUE(s.Entrada.Vacia());
}

INSTANTIATE_TEST_SUITE_P(Archivos, AbrirTest, ::testing::ValuesIn(kCasosAbrir),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(ArchivosTest, UnArchivoCortoNoMuestraTextosDeUnSistemaAnterior) {
  Poner(1, {std::vector<Texto>(20, u"viejo")});
  // Going from 20 columns to 5 only hides the rest. The file below announces 20 columns but brings
  // 2 cells, so the other 18 come into view again and must be blank, not "viejo".
  Poner(1, {{u"1", u"2", u"3", u"4", u"5"}});  // columns 6 to 20 hidden, kept
  Escribir("x.dat", LineasLF({"-1;20;20;16;*SisLin**", "a", "b"}));
  Abrir("x.dat");
  std::vector<Texto> fila(20, u"");
  fila[0] = u"a";
  fila[1] = u"b";
  EXPECT_EQ(Tabla(), Filas{fila});
}

TEST_F(ArchivosTest, UnaMatrizSeLeeSinColumnaB) {
  Escribir("m.dat", ArchivoDe({"B;2;3;16;*Alma**", "1", "2", "3", "4", "5", "6"}));
  Abrir("m.dat");
  // All three columns of a matrix count as variables, so no heading " b" is left over.
  EXPECT_THAT(Encabezados(), ElementsAre(u"Ecuación", u" x1", u" x2", u" x3"));
}

TEST_F(ArchivosTest, AbrirYCancelarNoCambiaNada) {
  s.AjusteDecimal = true;
  // With no file scripted the dialog counts as cancelled, yet the flag is already cleared by then.
  s.AbrirClick();
  EXPECT_FALSE(s.AjusteDecimal);
  EXPECT_EQ(Tabla(), Filas(4, std::vector<Texto>(5, u"0")));
  EXPECT_TRUE(s.Visible());
}

// A file that is refused leaves the window as it was.
struct CasoRechazo {
  const char* nombre;
  std::string bytes;
  Texto error;
};
void PrintTo(const CasoRechazo& caso, std::ostream* os) { *os << caso.nombre; }

// "Invalidado" and, on its second line, why the first line is no header.
const Texto kInvalido = u"Archivo  x.dat  Invalidado\n";
// For a first line that has five fields but whose last is not exactly the mark: a trailing blank
// or a lower-case "l" is enough. Built from kInvalido, which therefore has to be defined above it.
const Texto kSinNadaDespues =
    kInvalido +
    u"su primera línea debe terminar en la marca *SisLin** (sistema) o *Alma** (matriz), sin nada "
    u"después";
// For fewer than five fields: "-1;2;*SisLin**" has three, an empty line one.
const Texto kNoEsEncabezado =
    kInvalido +
    u"su primera línea no es un encabezado: debe tener cinco campos separados por «;» y terminar "
    u"en la marca *SisLin** (sistema) o *Alma** (matriz)";
// For a sixth field or more, even when the last one is a valid mark.
const Texto kMasDeCincoCampos =
    kInvalido +
    u"su primera línea tiene más de cinco campos separados por «;»; el quinto debe ser la marca "
    u"*SisLin** (sistema) o *Alma** (matriz)";
// Covers letters, empty fields, "1.5" and numbers that do not fit in 32 bits.
const Texto kEncabezadoMalo =
    u"El encabezado del archivo x.dat no es válido: el número de filas, de columnas, de "
    u"variables y de decimales deben ser enteros";

// Starts with a NUL, so as a C string it would be empty; the table passes its size and leaves out
// only the terminator. The four ";" make five fields, and the NULs around the mark keep the fifth
// from matching it.
const char kBinario[] = "\x00\x01\xFF\xFE\x80;;;;\x00*SisLin**\x00\n\x00\x00";

// The limits are 10 equations and 1000 columns, and the equations are compared without their sign.
// -2147483648 has no positive counterpart in 32 bits, so it must meet the limit without being
// negated in that width. 1001 variables with 3 columns also break the column limit, as columns
// never stay below variables.
const CasoRechazo kRechazos[] = {
    {"marca_seguida_de_blanco", LineasLF({"-1;2;1;16;*SisLin** ", "1", "2"}), kSinNadaDespues},
    {"otra_marca", LineasLF({"-1;2;1;16;*Sislin**", "1", "2"}), kSinNadaDespues},
    {"faltan_campos", LineasLF({"-1;2;*SisLin**", "1", "2"}), kNoEsEncabezado},
    {"linea_vacia", LineasLF({"", "1"}), kNoEsEncabezado},
    {"binario", std::string(kBinario, sizeof(kBinario) - 1), kSinNadaDespues},
    {"campo_de_mas", LineasLF({"-1;2;1;16;x;*SisLin**", "1", "2"}), kMasDeCincoCampos},
    {"cinco_millones_de_puntos_y_coma", std::string(5000000, ';'), kMasDeCincoCampos},
    {"once_ecuaciones", LineasLF({"-11;2;1;16;*SisLin**", "1"}),
     u"El máximo número de ecuaciones es: 10"},
    {"matriz_de_once_filas", LineasLF({"A;11;3;16;*Alma**", "1"}),
     u"El máximo número de ecuaciones es: 10"},
    {"menor_entero", LineasLF({"-2147483648;2;1;16;*SisLin**", "1"}),
     u"El máximo número de ecuaciones es: 10"},
    {"columnas_absurdas", LineasLF({"-2;99999999;2;16;*SisLin**", "1"}),
     u"El máximo número de columnas es: 1000"},
    {"variables_absurdas", LineasLF({"-2;3;1001;16;*SisLin**", "1"}),
     u"El máximo número de columnas es: 1000"},
    {"matriz_ancha", LineasLF({"C;2;1001;16;*Alma**", "1"}),
     u"El máximo número de columnas es: 1000"},
    {"filas_no_enteras", LineasLF({"-x;2;1;16;*SisLin**", "1"}), kEncabezadoMalo},
    {"columnas_vacias", LineasLF({"-4;;;16;*SisLin**", "1"}), kEncabezadoMalo},
    {"decimales_no_enteros", LineasLF({"A;2;2;1.5;*Alma**", "1"}), kEncabezadoMalo},
    {"fuera_de_32_bits", LineasLF({"-99999999999;2;1;16;*SisLin**", "1"}), kEncabezadoMalo},
    {"vacio", "", u"El archivo x.dat está vacío"},
};

class RechazoTest : public ArchivosTest, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoTest, UnArchivoRechazadoNoCambiaNada) {
  const CasoRechazo& k = GetParam();
  // Table, counts and decimals all differ from those of a new window, so a reset would be noticed
  // as well as a partial load.
  Poner(1, {{u"3", u"1"}});
  s.Decimal.SetValue(5);
  s.AjusteDecimal = true;
  Escribir("x.dat", k.bytes);
  Abrir("x.dat");
  EXPECT_THAT(p.Errores(), ElementsAre(k.error));
  EXPECT_EQ(Tabla(), (Filas{{u"3", u"1"}}));
  EXPECT_EQ(s.NEcuaciones, 1);
  EXPECT_EQ(s.NVariables, 1);
  EXPECT_EQ(s.NColumnas, 2);
  EXPECT_EQ(s.MFilas.Text(), u"1");
  EXPECT_EQ(s.MColumnas.Text(), u"2");
  EXPECT_EQ(s.Decimal.Value(), 5);
  EXPECT_FALSE(s.AjusteDecimal);  // cleared before the dialog
  EXPECT_TRUE(s.Entrada.Vacia());
  EXPECT_TRUE(s.Visible());
}

INSTANTIATE_TEST_SUITE_P(Archivos, RechazoTest, ::testing::ValuesIn(kRechazos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Only a name under which nothing stands "no existe"; a folder or a FIFO is
// named for what it is.
TEST_F(ArchivosTest, AbrirUnArchivoQueNoExisteOQueNoEsUnArchivo) {
  Abrir("nada.dat");
  fs::create_directory(carpeta / "dir.dat");
  Abrir("dir.dat");
  // A plain blocking open of a FIFO that has no writer waits for one, so a reader that tried it
  // here would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((carpeta / "tubo.dat").c_str(), 0600), 0);
  Abrir("tubo.dat");
  EXPECT_THAT(p.Errores(),
              ElementsAre(u"El archivo nada.dat no existe ",
                          u"No se pudo leer el archivo dir.dat: es una carpeta",
                          u"No se pudo leer el archivo tubo.dat: es una tubería (FIFO), no un "
                          u"archivo normal"));
  EXPECT_EQ(Tabla(), Filas(4, std::vector<Texto>(5, u"0")));
}

TEST_F(ArchivosTest, UnArchivoEnormeSeRechazaSinCargarlo) {
  {
    // The inner block closes the stream, so the header is on disk before the file is resized.
    std::ofstream out(carpeta / "x.dat", std::ios::binary);
    out << "-1;2;1;16;*SisLin**\n";
  }
  // Grows the file to 17 MiB with zero bytes. The header itself is valid, which leaves the size as
  // the reason for the refusal.
  fs::resize_file(carpeta / "x.dat", 17u * 1024u * 1024u);
  Abrir("x.dat");
  ASSERT_EQ(p.Errores().size(), 1u);
  EXPECT_NE(p.Errores()[0].find(u"x.dat"), Texto::npos);
  EXPECT_EQ(Tabla(), Filas(4, std::vector<Texto>(5, u"0")));
  EXPECT_TRUE(s.Entrada.Vacia());
}

// Random headers and bytes: every file is either refused with one box and
// the window untouched, or loaded with consistent counts.
TEST_F(ArchivosTest, ArchivosAlAzarNuncaDejanLaVentanaInconsistente) {
  // The fixed seed repeats the same engine output on each run, and the trace of `vez` tells which
  // round failed.
  std::mt19937 azar(20171);
  // Mostly integers, some of them beyond the limits, a few that are not.
  const std::vector<std::string> piezas = {"-2", "3",    "1",    "10", "0",    "-7",          "2",
                                           "4",  "1000", "1001", "11", "x",    "99999999999", "",
                                           "5",  "-1",   "16",   "20", "\xFF", "\x00"};
  auto pieza = [&] { return piezas[azar() % piezas.size()]; };
  int cargados = 0;
  int rechazados = 0;
  for (int vez = 0; vez < 300; ++vez) {
    SCOPED_TRACE(vez);
    std::string bytes;
    // A third of the rounds, 100 of 300, write up to 63 raw bytes. The others build a five-field
    // header with either mark and up to 39 lines after it.
    if (vez % 3 == 0) {
      for (auto i = azar() % 64; i > 0; --i) bytes.push_back(static_cast<char>(azar() % 256));
    } else {
      bytes = pieza() + ";" + pieza() + ";" + pieza() + ";" + pieza() + ";" +
              (vez % 2 == 0 ? "*SisLin**" : "*Alma**") + "\n";
      for (auto i = azar() % 40; i > 0; --i) bytes += pieza() + "\n";
    }
    Escribir("x.dat", bytes);
    // The window carries over from one round to the next, so "untouched" means equal to this copy,
    // not to a new window. Boxes accumulate too, hence the count taken beside it.
    const Filas antes = Tabla();
    const size_t cajas = p.Cajas().size();
    Abrir("x.dat");
    EXPECT_TRUE(s.Entrada.Vacia());
    // A file that ends early is loaded as far as it goes, and says so.
    const bool corto = p.Cajas().size() == cajas + 1 &&
                       p.Cajas().back().texto.find(u"termina antes de tiempo") != Texto::npos;
    if (p.Cajas().size() > cajas && !corto) {
      ++rechazados;
      EXPECT_EQ(p.Cajas().size(), cajas + 1);
      EXPECT_EQ(Tabla(), antes);
    } else {
      ++cargados;
    }
    // These hold after a refusal as well, since the window then keeps the state of an earlier
    // load. The grid has one row and one column more than the counts, for the headings.
    EXPECT_GE(s.NEcuaciones, 1);
    EXPECT_LE(s.NEcuaciones, 10);
    EXPECT_GE(s.NVariables, 1);
    EXPECT_GE(s.NColumnas, s.NVariables);
    EXPECT_LE(s.NColumnas, 1000);
    EXPECT_EQ(s.StringGrid1.RowCount(), s.NEcuaciones + 1);
    EXPECT_EQ(s.StringGrid1.ColCount(), s.NColumnas + 1);
  }
  // Both ways were taken many times.
  EXPECT_GT(cargados, 30);
  // Without these minimums the loop could pass while taking only one of the two branches.
  EXPECT_GT(rechazados, 30);
}

// --- "Guardar &Bloque" ---

class BloqueTest : public ArchivosTest {
 protected:
  // The base fixture is set up before the table is filled. Columns 4 and 5 hold the inverse of {2,
  // 4; 1, 3}: its determinant is 2, which gives 3/2, -4/2, -1/2 and 2/2.
  void SetUp() override {
    ArchivosTest::SetUp();
    // Two equations, two variables, their " b" and an identity block.
    Poner(2, {{u"2", u"4", u"6", u"1.5", u"-2"}, {u"1", u"3", u"4", u"-0.5", u"1"}});
  }
  // Opens the dialog, types the two columns and presses "&Aplicar".
  void Exportar(const Texto& desde, const Texto& hasta) {
    // Runs while the dialog is shown, inside the click below. It holds references to both
    // parameters, so the dialog has to be shown before this method returns. The texts are set
    // after FormActivate, which would otherwise already lower them to the last column.
    p.AlMostrarModal = [&](Ventana& ventana) {
      EXPECT_EQ(&ventana, &bloque);
      bloque.FormActivate();
      bloque.Inicio.SetText(desde);
      bloque.Termina.SetText(hasta);
      bloque.btnAplicarClick();
    };
    s.GuardarBloque1Click();
  }
};

TEST_F(BloqueTest, ExportaLasColumnasComoMatrizC) {
  p.ElegirArchivo(Ruta("inv.dat"));
  Exportar(u"4", u"5");
  // The header is "C", rows, columns, decimals and mark; the cells go row by row, not column by
  // column.
  EXPECT_EQ(Bytes("inv.dat"), ArchivoDe({"C;2;2;16;*Alma**", "1.5", "-2", "-0.5", "1"}));
  EXPECT_EQ(AUtf8(p.Dialogos().at(0).pedido.filtro), kFiltroGuardar);
  // Both numbers return to 0 once the export is over, while the edits keep their texts for the
  // next time.
  EXPECT_EQ(bloque.Inicial, 0);
  EXPECT_EQ(bloque.Final, 0);
  EXPECT_FALSE(bloque.Visible());
  EXPECT_TRUE(s.Visible());
  EXPECT_TRUE(s.Salida.Vacia());
  EXPECT_EQ(bloque.Inicio.Text(), u"4");
  EXPECT_EQ(bloque.Termina.Text(), u"5");
}

TEST_F(BloqueTest, ColumnasAlReves) {
  p.ElegirArchivo(Ruta("b.dat"));
  s.Decimal.SetValue(3);
  Exportar(u"3", u"2");
  // 3 and 2 are swapped, in the edits too, so the block runs in table order: 4, 6 from the first
  // row and 3, 4 from the second.
  EXPECT_EQ(Bytes("b.dat"), ArchivoDe({"C;2;2;3;*Alma**", "4", "6", "3", "4"}));
  EXPECT_EQ(bloque.Inicio.Text(), u"2");
  EXPECT_EQ(bloque.Termina.Text(), u"3");
}

TEST_F(BloqueTest, DesdeLaColumnaCeroNoEscribeNada) {
  p.ElegirArchivo(Ruta("b.dat"));
  Exportar(u"0", u"3");
  // Column 0 holds the row headings. It is turned down before the save dialog is asked for, and
  // the block dialog closes all the same.
  EXPECT_THAT(p.Dialogos(), IsEmpty());
  EXPECT_FALSE(fs::exists(carpeta / "b.dat"));
  EXPECT_FALSE(bloque.Visible());
  EXPECT_EQ(bloque.Inicial, 0);
  EXPECT_TRUE(s.Visible());
}

TEST_F(BloqueTest, CerosAIzquierdaSeNormalizan) {
  p.ElegirArchivo(Ruta("b.dat"));
  Exportar(u"001", u"01");
  EXPECT_EQ(Bytes("b.dat"), ArchivoDe({"C;2;1;16;*Alma**", "2", "1"}));
  EXPECT_EQ(bloque.Inicio.Text(), u"1");
  EXPECT_EQ(bloque.Termina.Text(), u"1");
}

TEST_F(BloqueTest, NoAlReemplazoDejaElArchivoYCierra) {
  Escribir("b.dat", "previo");
  p.ElegirArchivo(Ruta("b.dat"));
  p.Responder(Respuesta::No);
  Exportar(u"1", u"2");
  EXPECT_EQ(Bytes("b.dat"), "previo");
  EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Pregunta,
                                          u"El archivo b.dat ya existe, lo quiere reemplazar? "}));
  // Declining the replacement ends the export; the user is not asked for another name.
  EXPECT_FALSE(bloque.Visible());
  EXPECT_TRUE(s.Salida.Vacia());
}

TEST_F(BloqueTest, CancelarElDialogoDeGuardarCierra) {
  Exportar(u"1", u"2");  // no file scripted: the save dialog is cancelled
  EXPECT_EQ(p.Dialogos().size(), 1u);
  EXPECT_FALSE(bloque.Visible());
  EXPECT_EQ(bloque.Final, 0);
}

TEST_F(BloqueTest, ColumnasMasAllaDelSistemaSeBajanAlUltimo) {
  bloque.Inicio.SetText(u"9");
  bloque.Termina.SetText(u"12");
  bloque.FormActivate();
  // The system has 5 columns, so 9 and 12 both become 5. Activation, leaving an edit and
  // "&Aplicar" each apply the limit, and a value within it, such as 3, stays.
  EXPECT_EQ(bloque.Inicio.Text(), u"5");
  EXPECT_EQ(bloque.Termina.Text(), u"5");
  bloque.Termina.SetText(u"7");
  bloque.TerminaExit();
  EXPECT_EQ(bloque.Termina.Text(), u"5");
  bloque.Inicio.SetText(u"3");
  bloque.InicioExit();
  EXPECT_EQ(bloque.Inicio.Text(), u"3");
  // "&Aplicar" reached without leaving the edit applies the same limit.
  p.ElegirArchivo(Ruta("b.dat"));
  Exportar(u"4", u"999999999");
  // 999999999 still fits in 32 bits, so it is lowered to 5 and columns 4 to 5 are written.
  EXPECT_EQ(Bytes("b.dat"), ArchivoDe({"C;2;2;16;*Alma**", "1.5", "-2", "-0.5", "1"}));
}

TEST_F(BloqueTest, SeColocaDesdeLaVentanaDeSistemas) {
  // The members are left, top, width and height. Odd sizes pin the halves as integer divisions:
  // 301 / 2 = 150 and 571 / 2 = 285, so the dialog stands at top 220 and left 365.
  s.Rect = {100, 50, 571, 301};
  bloque.FormActivate();
  EXPECT_EQ(bloque.Rect.top, 50 + 150 + 20);
  EXPECT_EQ(bloque.Rect.left, 100 + 285 - 20);
}

TEST_F(BloqueTest, UnaColumnaQueNoEsEnteroNoEscribeNadaYElDialogoSigueAbierto) {
  // An empty text and a number beyond 32 bits fail in the conversion itself, before any limit on
  // columns can apply.
  for (const Texto& malo : {Texto(u""), Texto(u"99999999999")}) {
    SCOPED_TRACE(AUtf8(malo));
    p.OlvidarRegistro();
    p.AlMostrarModal = [&](Ventana&) {
      bloque.Inicio.SetText(u"1");
      bloque.Termina.SetText(malo);
      EXPECT_THROW(bloque.btnAplicarClick(), ErrorConversion);
      EXPECT_THROW(bloque.TerminaExit(), ErrorConversion);
      EXPECT_THROW(bloque.FormActivate(), ErrorConversion);
      EXPECT_TRUE(bloque.Visible());
      EXPECT_THAT(p.Dialogos(), IsEmpty());
      EXPECT_TRUE(s.Salida.Vacia());
      // The exceptions leave the dialog open, so the callback has to close it itself.
      bloque.btnCancelarClick();
    };
    s.GuardarBloque1Click();
    EXPECT_FALSE(bloque.Visible());
  }
}

TEST_F(BloqueTest, DesactivarCierraElDialogo) {
  p.AlMostrarModal = [&](Ventana&) {
    bloque.FormDeactivate();
    EXPECT_FALSE(bloque.Visible());
  };
  s.GuardarBloque1Click();
  EXPECT_FALSE(bloque.Visible());
}

TEST_F(BloqueTest, UnaEscrituraFallidaDejaElDialogoAbierto) {
  fs::create_directory(carpeta / "d.dat");
  p.ElegirArchivo(Ruta("d.dat"));
  p.AlMostrarModal = [&](Ventana&) {
    bloque.Inicio.SetText(u"1");
    bloque.Termina.SetText(u"2");
    bloque.btnAplicarClick();
    EXPECT_EQ(p.Errores().size(), 1u);
    // Unlike a cancelled save or a declined replacement, a failed write keeps the dialog open with
    // its columns, so that another file can be tried.
    EXPECT_TRUE(bloque.Visible());
    EXPECT_TRUE(s.Salida.Vacia());
    bloque.btnCancelarClick();
  };
  s.GuardarBloque1Click();
  EXPECT_TRUE(fs::is_directory(carpeta / "d.dat"));
}

TEST_F(BloqueTest, ClicEnUnaColumnaLaSeleccionaEntera) {
  bloque.Inicio.SetText(u"12");
  bloque.Inicio.UsuarioClick();
  // The selection spans both characters of "12", so typing replaces the old number instead of
  // adding to it.
  EXPECT_EQ(bloque.Inicio.SelLength(), 2);
  EXPECT_TRUE(bloque.FocoVentana().Tiene(bloque.Inicio));
  bloque.Termina.UsuarioClick();
  EXPECT_TRUE(bloque.FocoVentana().Tiene(bloque.Termina));
}

}  // namespace
}  // namespace tessaru::prueba
