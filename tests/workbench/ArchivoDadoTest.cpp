// Files given to the program from outside its dialogs (the command line,
// the file manager, «Archivos recientes»): each opened as «Abrir» opens it,
// in the window its kind belongs to, with the usual messages for what cannot
// be read; and the files the windows report for the list of recent files.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Banco.h"
#include "workbench/ArchivoDado.h"

namespace tessaru {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ArchivoDadoTest : public BancoConSistemas {
 protected:
  void SetUp() override {
    carpeta_ = fs::temp_directory_path() /
               ("tessaru-archivo-dado-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  RutaArchivo Escribir(const std::string& nombre, const std::string& bytes) const {
    std::ofstream(carpeta_ / nombre, std::ios::binary) << bytes;
    return carpeta_ / nombre;
  }
  RutaArchivo Ruta(const std::string& nombre) const { return carpeta_ / nombre; }

  void Abrir(const RutaArchivo& ruta) { AbrirArchivoDado(f, s, ruta); }

  fs::path carpeta_;
};

const std::string kMatriz =
    "\xEF\xBB\xBF"
    "A;2;2;4;*Alma**\r\n1\r\n2\r\n3\r\nsen(pi)\r\n";
const std::string kSistema =
    "\xEF\xBB\xBF"
    "-2;3;2;2;*SisLin**\r\n1\r\n1\r\n3\r\n1\r\n-1\r\n1\r\n";

TEST_F(ArchivoDadoTest, UnaMatrizVaALaTablaQueNombra) {
  const RutaArchivo a = Escribir("a.dat", kMatriz);
  Abrir(a);
  EXPECT_THAT(Errores(), IsEmpty());
  EXPECT_EQ(Datos(f.A), (Filas{{u"1", u"2"}, {u"3", u"sen(pi)"}}));
  EXPECT_EQ(f.Decimal.Value(), 4);
  EXPECT_EQ(f.ComboBox3.Text(), u"Abre(Un Archivo)");
  EXPECT_FALSE(s.Visible());
  EXPECT_THAT(p.Recientes(), ElementsAre(a));
  // No dialog was asked: the file was given.
  EXPECT_THAT(p.Dialogos(), IsEmpty());
  // One step of the main window, undone as «Abrir» is.
  EXPECT_TRUE(f.Historia().PuedeDeshacer());
}

TEST_F(ArchivoDadoTest, UnSistemaVaALaVentanaDeSistemas) {
  const RutaArchivo sis = Escribir("s.dat", kSistema);
  const Filas cAntes = Datos(f.C);
  Abrir(sis);
  EXPECT_THAT(Errores(), IsEmpty());
  EXPECT_TRUE(s.Visible());
  EXPECT_EQ(s.NEcuaciones, 2);
  EXPECT_EQ(s.NColumnas, 3);
  EXPECT_EQ(s.StringGrid1.Cells(3, 2), u"1");
  EXPECT_EQ(s.StringGrid1.Cells(2, 2), u"-1");
  EXPECT_EQ(s.Decimal.Value(), 2);
  // The main window's «Abrir» would have put it in C; given, it is not.
  EXPECT_EQ(Datos(f.C), cAntes);
  EXPECT_THAT(p.Recientes(), ElementsAre(sis));
}

// What cannot be read gives the main window's usual message and changes
// nothing; none of it becomes a recent file.
TEST_F(ArchivoDadoTest, LoQueNoSeLeeDaElMensajeDeSiempre) {
  const struct {
    const char* nombre;
    const char* bytes;  // null: the file is not there
    const char16_t* error;
  } casos[] = {
      {"falta.dat", nullptr, u"El archivo falta.dat no existe "},
      {"vacio.dat", "", u"El archivo vacio.dat est\u00E1 vac\u00EDo"},
      {"grande.dat", "A;12;2;4;*Alma**\r\n", u"El tama\u00F1o m\u00E1ximo Permitido es: 11x11"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const RutaArchivo ruta = c.bytes != nullptr ? Escribir(c.nombre, c.bytes) : Ruta(c.nombre);
    const Filas antes = Datos(f.A);
    p.OlvidarRegistro();
    Abrir(ruta);
    EXPECT_THAT(Errores(), ElementsAre(Texto(c.error)));
    EXPECT_EQ(Datos(f.A), antes);
    EXPECT_FALSE(s.Visible());
    EXPECT_THAT(p.Recientes(), IsEmpty());
  }
}

TEST_F(ArchivoDadoTest, LaMarcaDeSistemaSeReconoceEntera) {
  const struct {
    const char* nombre;
    std::string bytes;
    bool sistema;
  } casos[] = {
      {"sistema", kSistema, true},
      {"sin BOM ni signo", "2;3;2;2;*SisLin**\n1\n", true},
      {"matriz", kMatriz, false},
      {"marca con algo detras", "-2;3;2;2;*SisLin** \r\n", false},
      {"pocos campos", "-2;3;*SisLin**\r\n", false},
      {"vacio", "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(EsArchivoDeSistema(Escribir("f.dat", c.bytes)), c.sistema);
  }
  EXPECT_FALSE(EsArchivoDeSistema(Ruta("no-esta.dat")));
  EXPECT_FALSE(EsArchivoDeSistema(carpeta_));  // a folder
}

// Saving and opening through the dialogs also feed the list.
TEST_F(ArchivoDadoTest, GuardarYAbrirConDialogoAnotanElArchivo) {
  f.ComboBox3.SetText(u"Guarda(A)");
  p.ElegirArchivo(Ruta("g.dat"));
  f.Guardar1Click();
  p.ElegirArchivo(Ruta("g.dat"));
  f.Abrir1Click();
  p.ElegirArchivo(Ruta("sis.dat"));
  s.GuardarClick();
  p.Cancelar();
  f.Abrir1Click();  // cancelled: nothing
  EXPECT_THAT(Errores(), IsEmpty());
  EXPECT_THAT(p.Recientes(), ElementsAre(Ruta("g.dat"), Ruta("g.dat"), Ruta("sis.dat")));
}

TEST(ArchivosDeArgumentos, LasOpcionesNoSonArchivos) {
  const struct {
    std::vector<std::string> argumentos;
    std::vector<RutaArchivo> archivos;
  } casos[] = {
      {{}, {}},
      {{"a.dat"}, {"a.dat"}},
      {{"--demo", "a.dat", "s.dat"}, {"a.dat", "s.dat"}},
      {{"--demo-grafica"}, {}},
      {{"a.dat", "--", "-raro.dat", "--demo"}, {"a.dat", "-raro.dat", "--demo"}},
      {{"", "b.dat"}, {"b.dat"}},
      {{std::string("a\xF1o.dat")}, {std::string("a\xF1o.dat")}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ArchivosDeArgumentos(c.argumentos), c.archivos);
  }
}

}  // namespace
}  // namespace tessaru
