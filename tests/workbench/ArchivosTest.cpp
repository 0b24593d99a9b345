// Matrix files: saving a table, reading matrix and system files, and
// refusing files that are not ours.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Banco.h"

namespace tessaru {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compared whole with the filter the save dialog receives, so each label, pattern, bar and their
// order counts.
const Texto kFiltroGuardar = u"Archivo de Datos (*.dat)|*.dat|Archivo de Datos (*.txt)|*.txt|";
// Opening offers one more pair than saving, *.*, and its labels read differently, so the two texts
// cannot be merged into one constant.
const Texto kFiltroAbrir =
    u"Archivo de Texto (*.dat)|*.dat|Archivo de Texto (*.txt)|*.txt|Todos los archivo "
    u"(*.*)|*.*|";

// Gives each test an empty directory of its own on the real disk. The helpers hand the platform
// its dialog answer first and click afterwards, because the click handler asks for the file while
// it runs.
class ArchivosTest : public Banco {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nombre = info->name();
    for (char& ch : nombre) {
      // The name of a parameterized test holds a slash, as in SeRechazanSinCambiarNada/Vacio,
      // which would otherwise split into two path levels.
      if (ch == '/') ch = '_';
    }
    // The process id keeps two runs of the same test at the same time out of each other's
    // directory.
    carpeta_ = fs::temp_directory_path() /
               ("tessaru-workbench-" + nombre + "-" + std::to_string(::getpid()));
    // Leftovers under the same name go first, since some tests assert that the directory is still
    // empty after a save that wrote nothing.
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  // Goes through UTF-8, so it suits only names that are valid UTF-8; the test with the F1 byte
  // hands over its path directly.
  Texto Ruta(const std::string& nombre) const { return DesdeUtf8((carpeta_ / nombre).string()); }

  // Binary mode keeps CRLF, lone CR and lone LF as the test wrote them. The unnamed stream closes
  // at the end of the statement, so the file is complete before anything opens it.
  void EscribirBytes(const std::string& nombre, const std::string& bytes) const {
    std::ofstream(carpeta_ / nombre, std::ios::binary) << bytes;
  }

  // Returns the raw bytes, mark and line ends included. A file that cannot be opened reads as an
  // empty string, not as a failure.
  std::string LeerBytes(const std::string& nombre) const {
    std::ifstream in(carpeta_ / nombre, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Goes through the real click handler, so the table saved is the one the operation text names.
  // An answer to the replace question must be given with Responder before this call.
  void Guardar(const Texto& operacion, const std::string& nombre) {
    f.ComboBox3.SetText(operacion);
    p.ElegirArchivo(Ruta(nombre));
    f.Guardar1Click();
  }

  // Leaves ComboBox3 alone, so that a test can see whether opening changed the operation or kept
  // the former one.
  void Abrir(const std::string& nombre) {
    p.ElegirArchivo(Ruta(nombre));
    f.Abrir1Click();
  }

  fs::path carpeta_;
};

// The UTF-8 byte order mark. Saved files start with it, and a file read without it is taken as
// Windows-1252.
const std::string kBom = "\xEF\xBB\xBF";

// Fixes the format byte by byte: the header holds table name, rows, columns, decimals and tag,
// then comes one cell per line, row by row. Cells are saved as typed, so sen(pi) stays a formula.
TEST_F(ArchivosTest, GuardarEscribeElEncabezadoYLasCeldasConMarcaYCRLF) {
  PonerA({{u"1", u"2"}, {u"3", u"sen(pi)"}});
  f.Decimal.SetValue(4);
  Guardar(u"Guarda(A)", "datos.dat");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(LeerBytes("datos.dat"), kBom + "A;2;2;4;*Alma**\r\n1\r\n2\r\n3\r\nsen(pi)\r\n");
  ASSERT_EQ(p.Dialogos().size(), 1u);
  EXPECT_EQ(p.Dialogos()[0].tipo, TipoDialogo::Guardar);
  EXPECT_EQ(p.Dialogos()[0].pedido.filtro, kFiltroGuardar);
  EXPECT_EQ(p.Dialogos()[0].pedido.nombrePropuesto, u"");
  EXPECT_TRUE(f.Salida.Vacia());
}

TEST_F(ArchivosTest, AbrirDevuelveLosTextosALaTablaQueNombraElArchivo) {
  EscribirBytes("datos.dat", kBom + "A;2;2;4;*Alma**\r\n1\r\n2\r\n3\r\nsen(pi)\r\n");
  // Moves the selection off 0 first; otherwise the check for 0 after opening would pass without
  // any reset.
  f.A.UsuarioSelecciona(1, 1);
  ASSERT_EQ(f.Seleccion, 1);
  // Puts something in C, so that the blank found there afterwards shows that opening a file for A
  // clears the result table.
  f.C.SetCells(1, 1, u"7");
  Abrir("datos.dat");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(p.Dialogos().at(0).tipo, TipoDialogo::Abrir);
  EXPECT_EQ(p.Dialogos().at(0).pedido.filtro, kFiltroAbrir);
  EXPECT_EQ(Datos(f.A), (Filas{{u"1", u"2"}, {u"3", u"sen(pi)"}}));
  // Row 0 holds the column headings, which must be there again for the size the file announces.
  EXPECT_EQ(f.A.Cells(2, 0), u" A2");
  EXPECT_EQ(f.AFilas.Text(), u"2");
  EXPECT_EQ(f.AColumnas.Text(), u"2");
  EXPECT_EQ(f.Decimal.Value(), 4);
  EXPECT_EQ(f.C.Cells(1, 1), u" ");
  EXPECT_EQ(f.ComboBox3.Text(), u"Abre(Un Archivo)");
  EXPECT_EQ(f.Seleccion, 0);
  EXPECT_TRUE(f.Entrada.Vacia());
}

TEST_F(ArchivosTest, LoGuardadoSeLeeIgualYElGuardadoProponeElUltimoAbierto) {
  PonerB({{u"1/3", u"-2*pi", u"\u00F1"}, {u"", u" ", u"1.5*10^(25)"}});
  Guardar(u"Guarda(B)", "b.txt");
  // Taken from the table instead of written out, so the comparison covers the empty cell and the
  // single blank just as the table holds them.
  const Filas guardadas = Datos(f.B);
  // Shrinks B to one cell, so the old contents cannot satisfy the comparison after opening.
  PonerB({{u"x"}});
  Abrir("b.txt");
  EXPECT_EQ(Datos(f.B), guardadas);
  Guardar(u"Guarda(B)", "otra.dat");
  // The first save of a fresh window proposes an empty name; after opening b.txt the whole path is
  // proposed, not just the file name.
  EXPECT_EQ(p.Dialogos().back().pedido.nombrePropuesto, Ruta("b.txt"));
  // Same table, same bytes: neither the trip through the file nor the other extension changes what
  // is written.
  EXPECT_EQ(LeerBytes("otra.dat"), LeerBytes("b.txt"));
}

TEST_F(ArchivosTest, GuardarCTrasUnaSuma) {
  PonerA({{u"1", u"2"}});
  PonerB({{u"0.5", u"1/4"}});
  Aplicar(u"Suma(A+B)");
  Guardar(u"Guarda(C)", "c.dat");
  // C is saved as the texts it shows, 1+0.5 as 1.5 and 2+1/4 as 2.25, with the 16 decimals a new
  // window starts with.
  EXPECT_EQ(LeerBytes("c.dat"), kBom + "C;1;2;16;*Alma**\r\n1.5\r\n2.25\r\n");
}

TEST_F(ArchivosTest, ContestarNoALaPreguntaDejaElArchivoIntacto) {
  EscribirBytes("datos.dat", "antes");
  // The answer has to be waiting before the click, because the question comes up in the middle of
  // saving.
  p.Responder(Respuesta::No);
  Guardar(u"Guarda(A)", "datos.dat");
  EXPECT_THAT(p.Cajas(),
              ElementsAre(Caja{TipoCaja::Pregunta,
                               u"El archivo datos.dat ya existe, lo quiere reemplazar? "}));
  EXPECT_EQ(LeerBytes("datos.dat"), "antes");
  EXPECT_TRUE(f.Salida.Vacia());

  p.Responder(Respuesta::Si);
  Guardar(u"Guarda(A)", "datos.dat");
  // 19 bytes are the 3 of the mark plus the 16 of the header. A was never resized, so 4;3 is the
  // size a new window gives it.
  EXPECT_EQ(LeerBytes("datos.dat").substr(0, 19), kBom + "A;4;3;16;*Alma**");
}

TEST_F(ArchivosTest, CancelarElDialogoNoEscribeNada) {
  f.ComboBox3.SetText(u"Guarda(A)");
  p.Cancelar();
  f.Guardar1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_TRUE(fs::is_empty(carpeta_));
}

// The operation must name a table before any dialog opens. Instead of guessing and saving, the
// handler reports the error and leaves Guarda(A) chosen.
TEST_F(ArchivosTest, GuardarSinTablaPideElegirlaYProponeGuardaA) {
  f.ComboBox3.SetText(u"Suma(A+B)");
  f.Guardar1Click();
  EXPECT_THAT(Errores(), ElementsAre(u"Debe elegir la matriz a guardar"));
  EXPECT_EQ(f.ComboBox3.Text(), u"Guarda(A)");
  EXPECT_THAT(p.Dialogos(), IsEmpty());
}

// The size texts are set without the exit event that would normally check them, so saving must
// check them itself, before asking for a file. 99999999 is a positive whole number and therefore
// gets the message about size instead.
TEST_F(ArchivosTest, UnTamanoNoUtilizableNoEscribeNada) {
  const Texto kNoPositivas =
      u"No se puede guardar la matriz A: sus filas y columnas deben ser n\u00FAmeros enteros "
      u"positivos";
  struct Caso {
    Texto filas;
    Texto mensaje;
  };
  const Caso casos[] = {
      {u"4a", kNoPositivas},
      {u"", kNoPositivas},
      {u"0", kNoPositivas},
      {u"-2", kNoPositivas},
      {u"99999999", u"No se puede guardar la matriz A: es demasiado grande"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(AUtf8(caso.filas));
    // Forgets the messages of the previous case; ElementsAre expects exactly one.
    p.OlvidarRegistro();
    f.AFilas.SetText(caso.filas);  // typed, the focus has not left yet
    f.ComboBox3.SetText(u"Guarda(A)");
    f.Guardar1Click();
    EXPECT_THAT(Errores(), ElementsAre(caso.mensaje));
    EXPECT_THAT(p.Dialogos(), IsEmpty());
    EXPECT_TRUE(f.Salida.Vacia());
    EXPECT_TRUE(fs::is_empty(carpeta_));
  }
}

TEST_F(ArchivosTest, UnaEscrituraFallidaSeAvisaYVaciaSalida) {
  // A directory under the target name makes the write fail whatever the user's permissions are.
  fs::create_directories(carpeta_ / "carpeta.dat");
  Guardar(u"Guarda(A)", "carpeta.dat");
  ASSERT_EQ(Errores().size(), 1u);
  // Only the file name is required in the message, so the rest of its wording can change without
  // breaking this test.
  EXPECT_NE(Errores()[0].find(u"carpeta.dat"), Texto::npos);
  EXPECT_TRUE(f.Salida.Vacia());
  EXPECT_TRUE(fs::is_directory(carpeta_ / "carpeta.dat"));
}

TEST_F(ArchivosTest, AbrirUnArchivoQueNoExiste) {
  // A selection in B shows that a failed opening still resets Seleccion to 0, whereas cancelling
  // the dialog keeps it at 2.
  f.B.UsuarioSelecciona(1, 1);
  Abrir("nada.dat");
  EXPECT_THAT(Errores(), ElementsAre(u"El archivo nada.dat no existe "));
  EXPECT_EQ(f.Seleccion, 0);
  EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
}

// Only a name under which nothing stands "no existe"; anything else that is
// not a file is named for what it is, and no table changes.
TEST_F(ArchivosTest, AbrirLoQueNoEsUnArchivoDiceQueEs) {
  fs::create_directory(carpeta_ / "dir.dat");
  // Opening a FIFO for reading blocks until somebody writes to it, so the kind of file must be
  // found out before opening it, or this test would hang.
  ASSERT_EQ(::mkfifo((carpeta_ / "tubo.dat").c_str(), 0600), 0);
  Abrir("dir.dat");
  Abrir("tubo.dat");
  // An absolute path outside the test directory, hence no Ruta; the message names only its last
  // part, null.
  p.ElegirArchivo(u"/dev/null");
  f.Abrir1Click();
  EXPECT_THAT(Errores(),
              ElementsAre(u"No se pudo leer el archivo dir.dat: es una carpeta",
                          u"No se pudo leer el archivo tubo.dat: es una tubería (FIFO), no un "
                          u"archivo normal",
                          u"No se pudo leer el archivo null: es un dispositivo, no un archivo "
                          u"normal"));
  EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
}

// A name that is not UTF-8 (the byte F1, a Latin-1 "ñ") is opened and saved
// as the very file it names, and shown readably in the questions.
TEST_F(ArchivosTest, UnNombreQueNoEsUtf8SeAbreYSeGuardaTalCual) {
  // Built from raw bytes and passed on as a path, since a conversion to text and back could not be
  // relied on to keep the F1 byte.
  const RutaArchivo latin1 = carpeta_ / std::string("a\xF1o.dat");
  std::ofstream(latin1, std::ios::binary) << "A;1;2;16;*Alma**\r\n1\r\n2\r\n";
  p.ElegirArchivo(latin1);
  f.Abrir1Click();
  EXPECT_THAT(Errores(), IsEmpty());
  EXPECT_EQ(f.A.Cells(2, 1), u"2");
  f.ComboBox3.SetText(u"Guarda(A)");
  p.ElegirArchivo(latin1);
  p.Responder(Respuesta::Si);
  f.Guardar1Click();
  EXPECT_EQ(p.Cajas().back().texto, u"El archivo año.dat ya existe, lo quiere reemplazar? ");
  // The literal is split after the mark because A is a hexadecimal digit and would be read as part
  // of the BF escape. The file was written without a mark and gains one when saved.
  EXPECT_EQ(LeerBytes("a\xF1o.dat"),
            "\xEF\xBB\xBF"
            "A;1;2;16;*Alma**\r\n1\r\n2\r\n");
  // Had the name been converted to UTF-8 on the way, the save would have created this second file
  // beside the original.
  EXPECT_FALSE(fs::exists(carpeta_ / "año.dat"));
}

TEST_F(ArchivosTest, CancelarLaAperturaNoCambiaNada) {
  f.B.UsuarioSelecciona(1, 1);
  p.Cancelar();
  f.Abrir1Click();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.Seleccion, 2);
}

TEST_F(ArchivosTest, UnSistemaSeCargaEnteroEnC) {
  // A negative first number marks a system: -3 means 3 equations, and the 4 after it is the number
  // of columns in C, so 3*4 = 12 texts follow.
  std::string contenido = "-3;4;3;2;*SisLin**\r\n";
  for (int i = 1; i <= 12; ++i) contenido += std::to_string(i) + "/4\r\n";
  EscribirBytes("sis.dat", contenido);
  Abrir("sis.dat");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.C.RowCount(), 4);
  EXPECT_EQ(f.C.ColCount(), 5);
  EXPECT_EQ(f.CFilas.Text(), u"3");
  EXPECT_EQ(f.CColumnas.Text(), u"4");
  EXPECT_EQ(f.C.Cells(4, 0), u" C4");
  EXPECT_EQ(f.C.Cells(1, 1), u"1/4");
  EXPECT_EQ(f.C.Cells(4, 3), u"12/4");
  EXPECT_EQ(f.Decimal.Value(), 2);
  ASSERT_EQ(f.Resultado.size(), 3u);
  // Cells takes column and row from 1, Resultado row and column from 0. The last text, 12/4, is
  // Cells(4, 3) and evaluates to Resultado[2][3] = 3.
  EXPECT_EQ(f.Resultado[2][3], 3.0L);
  EXPECT_EQ(f.Resultado[0][1], 0.5L);
}

TEST_F(ArchivosTest, UnArchivoCortoLlenaLoQuePuedeYElRestoQuedaComoEstaba) {
  PonerB({{u"a", u"b", u"c"}, {u"d", u"e", u"f"}});
  // No line end follows the 4, yet it counts as a datum. Four texts fill row 1 and the first cell
  // of row 2, so e and f stay.
  EscribirBytes("corto.dat", "B;2;3;16;*Alma**\n1\n2\n3\n4");
  Abrir("corto.dat");
  EXPECT_EQ(Datos(f.B), (Filas{{u"1", u"2", u"3"}, {u"4", u"e", u"f"}}));
  // The user learns why two cells did not change, instead of the next
  // command blaming one of them.
  EXPECT_THAT(Errores(), ElementsAre(u"El archivo corto.dat termina antes de tiempo\nsu "
                                     u"encabezado anuncia 6 datos y solo trae 4; las dem\u00E1s "
                                     u"celdas conservan su texto"));
  // A system read into C, and a header with no cell after it, alike.
  EscribirBytes("s.dat", "-2;2;1;16;*SisLin**\r\n1\r\n");
  // Two equations by two columns make the 4 data announced.
  Abrir("s.dat");
  EXPECT_EQ(f.C.Cells(1, 1), u"1");
  EXPECT_EQ(Errores().back(),
            u"El archivo s.dat termina antes de tiempo\nsu encabezado anuncia "
            u"4 datos y solo trae 1; las dem\u00E1s celdas conservan su texto");
  // The line end that closes the header does not count as an empty cell, so 0 data are reported,
  // and the singular dato is used for 1.
  EscribirBytes("vacio.dat", "A;1;1;16;*Alma**\r\n");
  Abrir("vacio.dat");
  EXPECT_EQ(Errores().back(),
            u"El archivo vacio.dat termina antes de tiempo\nsu encabezado "
            u"anuncia 1 dato y solo trae 0; las dem\u00E1s celdas conservan "
            u"su texto");
}

TEST_F(ArchivosTest, LasLineasSobrantesSeIgnoran) {
  // A lone CR ends a line too. Two cells take 1 and 2, while 3 and 4 are dropped without a
  // message.
  EscribirBytes("largo.dat", "A;1;2;16;*Alma**\r1\r2\r3\r4\r");
  Abrir("largo.dat");
  EXPECT_EQ(Datos(f.A), (Filas{{u"1", u"2"}}));
  EXPECT_EQ(f.A.Cells(1, 2), u"");
}

TEST_F(ArchivosTest, LosDecimalesSeLlevanAlRango) {
  // Decimals outside 0 to 16 are brought to the nearer end instead of refusing the file: 25
  // becomes 16, -3 becomes 0 and 7 stays.
  const std::pair<std::string, int32_t> casos[] = {{"25", 16}, {"-3", 0}, {"7", 7}};
  for (const auto& [decimales, esperado] : casos) {
    SCOPED_TRACE(decimales);
    EscribirBytes("d.dat", "A;1;1;" + decimales + ";*Alma**\r\n5\r\n");
    Abrir("d.dat");
    EXPECT_EQ(f.Decimal.Value(), esperado);
    EXPECT_EQ(f.Decimal.Text(), EnteroATexto(esperado));
  }
}

TEST_F(ArchivosTest, UnArchivoDeCPoneResultadoYLosDecimalesMuestranLoViejoAntes) {
  EscribirBytes("c.dat", "C;1;2;3;*Alma**\r\n1/8\r\n2\r\n");
  Abrir("c.dat");
  EXPECT_EQ(Datos(f.C), (Filas{{u"1/8", u"2"}}));
  // A file for C fills the numeric result as well as the texts, which is what later changes of
  // decimals are drawn from.
  EXPECT_EQ(f.Resultado, (TMatrices{{0.125L, 2.0L}}));
  f.Decimal.SetValue(2);
  // Changing the decimals rewrites C from Resultado, so the text 1/8 gives way to 0.125 rounded to
  // 0.13. Until then the cells show what the file held.
  EXPECT_EQ(Datos(f.C), (Filas{{u"0.13", u"2"}}));
}

TEST_F(ArchivosTest, UnNombreDesconocidoSoloCambiaDecimalesYOperacion) {
  // Table names are case sensitive: a is not A. The header is valid, so decimals and operation
  // still change, but the 9 goes nowhere.
  EscribirBytes("a.dat", "a;1;1;5;*Alma**\r\n9\r\n");
  Abrir("a.dat");
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.Decimal.Value(), 5);
  EXPECT_EQ(f.ComboBox3.Text(), u"Abre(Un Archivo)");
  EXPECT_EQ(Datos(f.A), Filas(4, std::vector<Texto>(3, u"")));
}

TEST_F(ArchivosTest, UnArchivoSinMarcaSeLeeComoWindows1252) {
  // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells the
  // two encodings apart.
  EscribirBytes("w.dat", "A;1;1;16;*Alma**\r\na\xF1o\x80\r\n");
  Abrir("w.dat");
  EXPECT_EQ(f.A.Cells(1, 1), u"a\u00F1o\u20AC");
}

// A file to be refused and the one error expected. A % in mensaje stands for the file name; nombre
// becomes part of the test's name, so it must hold only letters and digits.
struct CasoHostil {
  const char* nombre;
  std::string bytes;
  Texto mensaje;
};
// Prints just the name, which also keeps the five million semicolons of one case out of the test
// log.
void PrintTo(const CasoHostil& caso, std::ostream* os) { *os << caso.nombre; }

class Hostiles : public ArchivosTest, public ::testing::WithParamInterface<CasoHostil> {};

TEST_P(Hostiles, SeRechazanSinCambiarNada) {
  const CasoHostil& caso = GetParam();
  // Sets a size, a selection and a cell of C that differ from a new window, so that any partial
  // loading before the refusal would show.
  PonerA({{u"1", u"2"}});
  f.A.UsuarioSelecciona(2, 1);
  f.C.SetCells(1, 1, u"7");
  EscribirBytes("h.dat", caso.bytes);
  Abrir("h.dat");
  Texto mensaje = caso.mensaje;
  // The size limit message carries no %, so it is compared as it stands.
  const auto pos = mensaje.find(u"%");
  if (pos != Texto::npos) mensaje.replace(pos, 1, u"h.dat");
  EXPECT_THAT(Errores(), ElementsAre(mensaje));
  EXPECT_EQ(Datos(f.A), (Filas{{u"1", u"2"}}));
  EXPECT_EQ(f.AFilas.Text(), u"1");
  EXPECT_EQ(f.C.Cells(1, 1), u"7");
  EXPECT_EQ(f.C.RowCount(), 5);
  EXPECT_EQ(f.Decimal.Value(), 16);
  EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
  // The selection is the one thing a refused file does change: it goes back to 0.
  EXPECT_EQ(f.Seleccion, 0);
  EXPECT_TRUE(f.Entrada.Vacia());
}

const Texto kNoEnteros =
    u"El archivo % no tiene un encabezado de matriz v\u00E1lido: filas, columnas y decimales deben "
    u"ser n\u00FAmeros enteros";
const Texto kNoPositivos =
    u"El archivo % no tiene un encabezado de matriz v\u00E1lido: filas y columnas deben ser "
    u"mayores que 0";
const Texto kMaximo = u"El tama\u00F1o m\u00E1ximo Permitido es: 11x11";

// Counts are checked one by one, so 2000000000 by 2000000000 is refused without relying on a
// product that overflows 32 bits. -2147483648 has no positive counterpart in 32 bits, yet must
// still give the size message. 99999999999 does not fit and counts as no integer. The binary cases
// pass their length because they hold zero bytes, and their literals are split where a hexadecimal
// digit follows an escape.
INSTANTIATE_TEST_SUITE_P(
    Archivos, Hostiles,
    ::testing::Values(
        CasoHostil{"Vacio", "", u"El archivo % est\u00E1 vac\u00EDo"},
        CasoHostil{"SoloLaMarca", kBom, u"El archivo % est\u00E1 vac\u00EDo"},
        CasoHostil{"DoceFilas", "A;12;3;16;*Alma**\r\n", kMaximo},
        CasoHostil{"DoceColumnasDeSistema", "-2;12;11;16;*SisLin**\r\n", kMaximo},
        CasoHostil{"CuentasEnormes", "A;2000000000;2000000000;16;*Alma**\r\n", kMaximo},
        CasoHostil{"SistemaConElMenorEntero", "-2147483648;3;2;16;*SisLin**\r\n", kMaximo},
        CasoHostil{"CuentasFueraDeTreintaYDosBits", "A;99999999999;3;16;*Alma**\r\n", kNoEnteros},
        CasoHostil{"FilasNoEnteras", "A;dos;3;16;*Alma**\r\n1\r\n", kNoEnteros},
        CasoHostil{"ColumnasDecimales", "A;2;1.5;16;*Alma**\r\n1\r\n", kNoEnteros},
        CasoHostil{"DecimalesNoEnteros", "A;1;1;x;*Alma**\r\n1\r\n", kNoEnteros},
        CasoHostil{"CeroFilas", "A;0;3;16;*Alma**\r\n", kNoPositivos},
        CasoHostil{"ColumnasNegativas", "B;2;-3;16;*Alma**\r\n", kNoPositivos},
        CasoHostil{"SistemaSinEcuaciones", "0;3;2;16;*SisLin**\r\n", kNoPositivos},
        CasoHostil{"SinEncabezado", "1\r\n2\r\n3\r\n", kNoEnteros},
        CasoHostil{"EncabezadoIncompleto", "A;1;1\r\n5\r\n", kNoEnteros},
        CasoHostil{"CincoMillonesDePuntosYComa", std::string(5000000, ';'), kNoEnteros},
        CasoHostil{"Binario",
                   std::string("\x7F"
                               "ELF\x02\x01\x01\x00\x00;\xFF\xFE;\x01",
                               14),
                   kNoEnteros},
        CasoHostil{"Utf16SinEncabezado",
                   std::string("\xFF\xFE"
                               "1\x00\r\x00\n\x00",
                               8),
                   kNoEnteros}),
    [](const auto& prueba) { return std::string(prueba.param.nombre); });

TEST_F(ArchivosTest, UnArchivoDemasiadoGrandeSeRechazaNombrandolo) {
  // The header is valid, so it is the 17 MiB that follow, not the format, that must cause the
  // refusal.
  std::string enorme = "A;1;1;16;*Alma**\n";
  enorme.append(17u * 1024u * 1024u, 'x');
  EscribirBytes("grande.dat", enorme);
  Abrir("grande.dat");
  ASSERT_EQ(Errores().size(), 1u);
  EXPECT_NE(Errores()[0].find(u"grande.dat"), Texto::npos);
  EXPECT_TRUE(f.Entrada.Vacia());
  EXPECT_EQ(f.AFilas.Text(), u"4");
}

}  // namespace
}  // namespace tessaru
