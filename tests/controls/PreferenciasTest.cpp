// What the program remembers between runs: each value read back as it was
// written, and a broken or foreign settings file read as defaults, value by
// value, never as an absurd decimal count or window size. The list of
// recent files: newest first, no file twice, at most eight.

#include <gtest/gtest.h>

#include <ostream>

#include "controls/ArchivosRecientes.h"
#include "controls/Preferencias.h"

namespace tessaru {

// GoogleTest finds this by argument-dependent lookup, so it must stay in tessaru itself, outside
// the unnamed namespace below. The first place in Ejemplo prints as {60, 70, 1100x600}.
void PrintTo(const LugarVentana& l, std::ostream* os) {
  *os << "{" << l.marco.x << ", " << l.marco.y << ", " << l.marco.ancho << "x" << l.marco.alto
      << (l.maximizada ? ", maximizada}" : "}");
}

namespace {

// The fields of principal differ from the defaults of 16 and false, so a test that breaks one of
// them can tell a fallback from a value that was kept.
Preferencias Ejemplo() {
  Preferencias p;
  p.principal = {4, true};
  p.sistemas = {0, false};
  p.lugares["Principal"] = {{60, 70, 1100, 600}, false};
  p.lugares["Sistemas"] = {{-1200, 0, 721, 235}, true};  // on a screen to the left
  p.ultimaCarpeta = "/home/ana/ejercicios";
  p.recientes.Anotar("/home/ana/b.dat");
  // The hex escape ends at 'o', which is no hex digit, so it yields the single byte F1. Noted
  // last, this path comes before b.dat in the list.
  p.recientes.Anotar(std::string("/home/ana/a\xF1o.dat"));  // not UTF-8: a byte of Windows-1252
  return p;
}

// Compares with EXPECT, not ASSERT, so one run shows each field that differs. A field added to
// Preferencias needs a line here, or the tests that rely on this helper will not notice its loss.
void EsperarIguales(const Preferencias& a, const Preferencias& b) {
  EXPECT_EQ(a.principal, b.principal);
  EXPECT_EQ(a.sistemas, b.sistemas);
  EXPECT_EQ(a.lugares, b.lugares);
  EXPECT_EQ(a.ultimaCarpeta, b.ultimaCarpeta);
  EXPECT_EQ(a.recientes.Lista(), b.recientes.Lista());
}

TEST(Preferencias, LoEscritoSeLeeIgual) {
  const Preferencias p = Ejemplo();
  EsperarIguales(LeerPreferencias(EscribirPreferencias(p)), p);
}

TEST(Preferencias, SinArchivoTodoQuedaComoAlEmpezar) {
  const Preferencias p = LeerPreferencias({});
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(p.principal, (FormaNumeros{16, false}));
  EXPECT_EQ(p.sistemas, (FormaNumeros{16, false}));
  EXPECT_TRUE(p.lugares.empty());
  EXPECT_TRUE(p.ultimaCarpeta.empty());
  EXPECT_TRUE(p.recientes.Vacia());
}

// Each bad value leaves its own default and nothing else: the good values
// beside it are kept.
TEST(Preferencias, CadaValorMaloSeIgnoraSolo) {
  const struct {
    const char* clave;
    // A std::string rather than a const char*, so that a value built with an explicit length can
    // carry a nul inside it, as the 9-byte folder does.
    std::string valor;
  } kMalos[] = {
      {"Principal/Decimales", "17"},
      {"Principal/Decimales", "-1"},
      {"Principal/Decimales", "4.5"},
      {"Principal/Decimales", " 4"},
      {"Principal/Decimales", "99999999999999999999999"},
      {"Principal/Decimales", ""},
      {"Principal/Decimales", "\xFF\xFE\x00garbage"},
      {"Principal/Fracciones", "tal vez"},
      {"Principal/Fracciones", "2"},
      {"Ventanas/Principal", "1,2,3"},
      {"Ventanas/Principal", "1,2,0,600"},
      {"Ventanas/Principal", "1,2,-5,600"},
      {"Ventanas/Principal", "0,0,100000,600"},
      {"Ventanas/Principal", "99999999,0,800,600"},
      {"Ventanas/Principal", "0,0,800,600,minimizada"},
      {"Ventanas/Principal", "0,0,800,600,maximizada,otra"},
      {"Ventanas/Principal", "a,b,c,d"},
      {"Archivos/UltimaCarpeta", "relativa/carpeta"},
      {"Archivos/UltimaCarpeta", std::string("/con\0nulo", 9)},
      {"Archivos/UltimaCarpeta", "/" + std::string(5000, 'x')},
  };
  for (const auto& malo : kMalos) {
    SCOPED_TRACE(std::string(malo.clave) + " = " + malo.valor);
    // Starts again from a full set of good values in each round, so exactly one key is bad and
    // damage to its neighbours shows.
    ValoresGuardados v = EscribirPreferencias(Ejemplo());
    v[malo.clave] = malo.valor;
    const Preferencias leidas = LeerPreferencias(v);
    Preferencias esperadas = Ejemplo();
    // Copied into a std::string because == between two const char* would compare addresses, not
    // text.
    const std::string clave = malo.clave;
    if (clave == "Principal/Decimales") esperadas.principal.decimales = 16;
    if (clave == "Principal/Fracciones") esperadas.principal.fracciones = false;
    // A window place has no default numbers: a bad one is simply absent from the map, while
    // "Sistemas" stays.
    if (clave == "Ventanas/Principal") esperadas.lugares.erase("Principal");
    if (clave == "Archivos/UltimaCarpeta") esperadas.ultimaCarpeta.clear();
    EsperarIguales(leidas, esperadas);
  }
}

TEST(Preferencias, ValoresLimiteQueSonValidos) {
  EXPECT_EQ(LeerDecimales("0"), 0);
  EXPECT_EQ(LeerDecimales("16"), 16);
  EXPECT_EQ(LeerSiNo("1"), true);
  EXPECT_EQ(LeerSiNo("false"), false);
  EXPECT_EQ(LeerLugar("-3000,-20,1,1"), (LugarVentana{{-3000, -20, 1, 1}, false}));
  EXPECT_EQ(LeerLugar("0,0,16384,16384,maximizada"),
            (LugarVentana{{0, 0, kLadoMaximoVentana, kLadoMaximoVentana}, true}));
  // One past the largest side, with a good height: a single bad number refuses the whole place
  // instead of being cut to the limit.
  EXPECT_EQ(LeerLugar("0,0,16385,100"), std::nullopt);
}

// Keys a later version or another program might write are no harm.
TEST(Preferencias, ClavesAjenasNoMolestan) {
  ValoresGuardados v = EscribirPreferencias(Ejemplo());
  v["Otra/Cosa"] = "\x01\x02";
  v["Ventanas/"] = "1,2,3,4";
  v["Archivos/Reciente0"] = "/x.dat";
  // The example has only two recent files, so there is room for this one; it is left out because
  // of its slot number, not because the list is full.
  v["Archivos/Reciente9"] = "/y.dat";
  EsperarIguales(LeerPreferencias(v), Ejemplo());
}

TEST(Preferencias, RecientesConHuecosYMalosConservanLosBuenosEnOrden) {
  const ValoresGuardados v = {{"Archivos/Reciente1", "/n1.dat"},
                              {"Archivos/Reciente2", "relativo.dat"},
                              {"Archivos/Reciente4", "/n4.dat"},
                              {"Archivos/Reciente5", "/n1.dat"},
                              {"Archivos/Reciente8", "/n8.dat"}};
  const Preferencias p = LeerPreferencias(v);
  // Slot 2 is relative and slot 5 repeats slot 1, which keeps its earlier position. Calling Anotar
  // on the slots in rising order would give /n8, /n1, /n4 instead, since each call puts its path
  // on top.
  EXPECT_EQ(p.recientes.Lista(), (std::vector<RutaArchivo>{"/n1.dat", "/n4.dat", "/n8.dat"}));
}

TEST(ArchivosRecientes, ElMasNuevoArribaSinRepetidosYOchoComoMucho) {
  ArchivosRecientes r;
  for (int i = 1; i <= 10; ++i) r.Anotar("/d/" + std::to_string(i) + ".dat");
  ASSERT_EQ(r.Lista().size(), ArchivosRecientes::kMaximo);
  EXPECT_EQ(r.Lista().front(), RutaArchivo("/d/10.dat"));
  // Ten paths were noted and eight fit, so 1 and 2 have dropped off the old end.
  EXPECT_EQ(r.Lista().back(), RutaArchivo("/d/3.dat"));
  // An entry used again goes back to the top, once.
  r.Anotar("/d/x/../5.dat");
  EXPECT_EQ(r.Lista().size(), ArchivosRecientes::kMaximo);
  EXPECT_EQ(r.Lista().front(), RutaArchivo("/d/5.dat"));
  EXPECT_EQ(std::count(r.Lista().begin(), r.Lista().end(), RutaArchivo("/d/5.dat")), 1);
  r.Quitar("/d/./5.dat");
  EXPECT_EQ(r.Lista().front(), RutaArchivo("/d/10.dat"));
  // Seven remain: a path pushed out earlier does not come back when a place is freed.
  EXPECT_EQ(r.Lista().size(), ArchivosRecientes::kMaximo - 1);
  // An empty path is ignored. With seven entries, one wrongly added would show in the size, which
  // a full list would hide.
  r.Anotar("");
  EXPECT_EQ(r.Lista().size(), ArchivosRecientes::kMaximo - 1);
  r.Vaciar();
  EXPECT_TRUE(r.Vacia());
}

TEST(ArchivosRecientes, UnNombreRelativoSeGuardaAbsoluto) {
  ArchivosRecientes r;
  r.Anotar("a.dat");
  ASSERT_EQ(r.Lista().size(), 1u);
  EXPECT_TRUE(r.Lista().front().is_absolute());
  EXPECT_EQ(r.Lista().front(), std::filesystem::current_path() / "a.dat");
  // The absolute spelling of the same file must match the stored entry, so the size stays at one.
  r.Anotar(std::filesystem::current_path() / "a.dat");
  EXPECT_EQ(r.Lista().size(), 1u);
}

}  // namespace
}  // namespace tessaru
