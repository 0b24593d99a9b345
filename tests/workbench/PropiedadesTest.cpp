// Trace, rank, eigenvalues and eigenvectors of A or B, and the registry
// every operation of the main window comes from.

#include <set>

#include "Banco.h"
#include "workbench/Registro.h"

namespace tessaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PropiedadesTest = Banco;

const Texto kCuadrada = u"La matriz debe ser cuadrada";

// Every entry names a command; every family a fallback; every box text a
// family; every menu item a menu of the bar and a unique name and caption.
TEST(Registro, CadaEntradaLlevaASuOrdenYCadaMenuExiste) {
  std::set<std::u16string_view> textos;
  std::set<std::u16string_view> items;
  std::set<std::u16string_view> menus;
  for (const MenuDeOperaciones& m : MenusDeOperaciones()) menus.insert(m.nombre);
  std::set<std::u16string_view> menusUsados;
  for (const Operacion& op : Operaciones()) {
    SCOPED_TRACE(AUtf8(Texto(op.texto)));
    EXPECT_NE(op.orden, nullptr);
    EXPECT_TRUE(textos.insert(op.texto).second);
    const Familia* familia = BuscarFamilia(NombreDeOperacion(Texto(op.texto)));
    if (op.enCaja) {
      ASSERT_NE(familia, nullptr);
    } else {
      EXPECT_EQ(familia, nullptr);
      EXPECT_FALSE(op.menu.empty());  // a text no box lists comes from a menu
    }
    EXPECT_FALSE(EsTextoDeMenu(op) && op.enCaja);
    if (!op.menu.empty()) {
      EXPECT_TRUE(menus.contains(op.menu));
      menusUsados.insert(op.menu);
      EXPECT_FALSE(op.caption.empty());
      EXPECT_TRUE(items.insert(op.item).second);
    }
    for (char16_t letra : op.operandos) EXPECT_NE(Texto(u"ABC").find(letra), Texto::npos);
  }
  EXPECT_EQ(menusUsados, menus);  // no menu stands empty
  for (const Familia& f : Familias()) EXPECT_NE(f.sinVariante, nullptr);
}

TEST_F(PropiedadesTest, LaCajaListaCadaOperacionDelRegistro) {
  int32_t enCaja = 0;
  for (const Operacion& op : Operaciones()) enCaja += op.enCaja ? 1 : 0;
  EXPECT_EQ(f.ComboBox3.Count(), enCaja);
  for (const char16_t* texto :
       {u"Traza(A)", u"Rango(B)", u"ValoresPropios(A)", u"VectoresPropios(B)"}) {
    EXPECT_NE(std::find(f.ComboBox3.Items().begin(), f.ComboBox3.Items().end(), Texto(texto)),
              f.ComboBox3.Items().end());
  }
}

TEST_F(PropiedadesTest, TrazaYRango) {
  const CasoOperacion casos[] = {
      {"traza", u"Traza(A)", {{u"1", u"2"}, {u"3", u"4"}}, {{u"0"}}, {{u"5"}}},
      {"traza_expresiones", u"Traza(B)", {{u"0"}}, {{u"pi", u"0"}, {u"0", u"2-pi"}}, {{u"2"}}},
      {"rango_completo", u"Rango(A)", {{u"1", u"2"}, {u"3", u"4"}}, {{u"0"}}, {{u"2"}}},
      {"rango_deficiente",
       u"Rango(A)",
       {{u"1", u"2", u"3"}, {u"2", u"4", u"6"}, {u"1", u"0", u"1"}},
       {{u"0"}},
       {{u"2"}}},
      {"rango_no_cuadrada",
       u"Rango(B)",
       {{u"0"}},
       {{u"1", u"2", u"3"}, {u"2", u"4", u"6"}},
       {{u"1"}}},
      {"rango_columna", u"Rango(A)", {{u"0"}, {u"0"}, {u"5"}}, {{u"0"}}, {{u"1"}}},
      {"rango_cero", u"Rango(A)", {{u"0", u"0"}, {u"0", u"0"}}, {{u"0"}}, {{u"0"}}},
      // The systems window's rule: what elimination leaves within 1e-6 is 0.
      {"rango_casi", u"Rango(A)", {{u"1", u"1"}, {u"1", u"1+10^(0-7)"}}, {{u"0"}}, {{u"1"}}},
  };
  for (const CasoOperacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    PonerA(c.a);
    PonerB(c.b);
    Aplicar(c.operacion);
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(f.C), c.c);
    EXPECT_EQ(f.CFilas.Text(), u"1");
    EXPECT_EQ(f.CColumnas.Text(), u"1");
  }
}

TEST_F(PropiedadesTest, LasCuadradasRechazanOtrasFormasYLasCeldasMalas) {
  for (const char16_t* op : {u"Traza(A)", u"ValoresPropios(A)", u"VectoresPropios(A)"}) {
    SCOPED_TRACE(AUtf8(Texto(op)));
    PonerA({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}});
    p.OlvidarRegistro();
    Aplicar(op);
    EXPECT_THAT(Errores(), ElementsAre(kCuadrada));
    PonerA({{u"1", u"2"}, {u"3", u"4+"}});
    p.OlvidarRegistro();
    Aplicar(op);
    EXPECT_THAT(Errores(), ElementsAre(u"Error en dato A[2,2]\ntexto mal formado"));
  }
  PonerB({{u"1", u"2"}, {u"x", u"4"}});
  p.OlvidarRegistro();
  Aplicar(u"Rango(B)");
  EXPECT_THAT(Errores(), ElementsAre(u"Error en dato B[2,1]\ntexto mal formado"));
  p.OlvidarRegistro();
  // Only a text of the list runs.
  Aplicar(u"Traza(C)");
  EXPECT_THAT(Errores(), ElementsAre(u"Debe elegir una operaci\u00F3n de la lista"));
  PonerA({{kEnorme, u"0"}, {u"0", kEnorme}});
  p.OlvidarRegistro();
  Aplicar(u"Traza(A)");
  EXPECT_THAT(Errores(), ElementsAre(kExcede));
}

TEST_F(PropiedadesTest, ValoresPropiosConSuMultiplicidadEnLaDisposicionDeLasRaices) {
  struct Caso {
    const char* nombre;
    Filas a;
    Filas c;
  };
  const Caso casos[] = {
      {"defectuosa", {{u"2", u"1"}, {u"0", u"2"}}, {{u"2", u"0", u"2"}}},
      {"rotacion", {{u"0", u"-1"}, {u"1", u"0"}}, {{u"0", u"1", u"1"}, {u"0", u"-1", u"1"}}},
      {"identidad",
       {{u"1", u"0", u"0"}, {u"0", u"1", u"0"}, {u"0", u"0", u"1"}},
       {{u"1", u"0", u"3"}}},
      {"triangular", {{u"1", u"5"}, {u"0", u"-3"}}, {{u"1", u"0", u"1"}, {u"-3", u"0", u"1"}}},
      {"simetrica", {{u"2", u"1"}, {u"1", u"2"}}, {{u"3", u"0", u"1"}, {u"1", u"0", u"1"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PonerA(c.a);
    Aplicar(u"ValoresPropios(A)");
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(f.C), c.c);
    EXPECT_EQ(f.C.Cells(1, 0), u"Real");
    EXPECT_EQ(f.C.Cells(2, 0), u"Imag");
    EXPECT_EQ(f.C.Cells(3, 0), u"Mult");
    EXPECT_EQ(f.CFilas.Text(), EnteroATexto(static_cast<int64_t>(c.c.size())));
    EXPECT_EQ(f.CColumnas.Text(), u"3");
  }
}

// Resultado keeps the full values, so a change of decimals shows them again
// exactly, as after the characteristic polynomial.
TEST_F(PropiedadesTest, LosDecimalesVuelvenAMostrarLosValoresCompletos) {
  PonerA({{u"2", u"0"}, {u"0", u"1/3"}});
  f.Decimal.SetValue(2);
  Aplicar(u"ValoresPropios(A)");
  EXPECT_EQ(f.C.Cells(1, 2), u"0.33");
  f.Decimal.SetValue(5);
  EXPECT_EQ(f.C.Cells(1, 2), u"0.33333");
}

TEST_F(PropiedadesTest, VectoresPropiosUnaColumnaCadaUnoYDosSiEsComplejo) {
  struct Caso {
    const char* nombre;
    Filas a;
    Filas c;
    Texto rotulo;
    std::vector<Texto> cabeceras;  // of C's columns: which vector each is
  };
  const Caso casos[] = {
      {"defectuosa_un_vector",
       {{u"2", u"1"}, {u"0", u"2"}},
       {{u"1"}, {u"0"}},
       u"v1: \u03BB = 2",
       {u" v1"}},
      {"identidad_tres",
       {{u"1", u"0", u"0"}, {u"0", u"1", u"0"}, {u"0", u"0", u"1"}},
       {{u"1", u"0", u"0"}, {u"0", u"1", u"0"}, {u"0", u"0", u"1"}},
       u"v1: \u03BB = 1; v2: \u03BB = 1; v3: \u03BB = 1",
       {u" v1", u" v2", u" v3"}},
      {"diagonal",
       {{u"2", u"0"}, {u"0", u"3"}},
       {{u"0", u"1"}, {u"1", u"0"}},
       u"v1: \u03BB = 3; v2: \u03BB = 2",
       {u" v1", u" v2"}},
      {"rotacion_compleja",
       {{u"0", u"-1"}, {u"1", u"0"}},
       {{u"1", u"0", u"1", u"0"}, {u"0", u"-1", u"0", u"1"}},
       u"v1: \u03BB = i; v2: \u03BB = -i",
       {u" Re v1", u" Im v1", u" Re v2", u" Im v2"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PonerA(c.a);
    Aplicar(u"VectoresPropios(A)");
    EXPECT_THAT(p.Cajas(), IsEmpty());
    EXPECT_EQ(Datos(f.C), c.c);
    EXPECT_EQ(f.RotuloC.Text(), c.rotulo);
    std::vector<Texto> cabeceras;
    for (int32_t j = 1; j < f.C.ColCount(); ++j) cabeceras.push_back(f.C.Cells(j, 0));
    EXPECT_EQ(cabeceras, c.cabeceras);
  }
  // Any other result, and any blanking of C, takes the label away.
  Aplicar(u"Borra(C)");
  EXPECT_EQ(f.RotuloC.Text(), u"");
}

// The rank of random integer matrices built with a known rank.
TEST_F(PropiedadesTest, RangoDeProductosDeRangoConocido) {
  for (int32_t r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    // A 4 x 5 matrix as the product of a 4 x r and an r x 5 matrix of small
    // integers with independent rows and columns.
    Filas a;
    for (int32_t i = 0; i < 4; ++i) {
      a.emplace_back();
      for (int32_t j = 0; j < 5; ++j) {
        int64_t s = 0;
        for (int32_t k = 0; k < r; ++k) s += (i == k ? 1 : i + k) * (j == k ? 2 : j - k);
        a.back().push_back(EnteroATexto(s));
      }
    }
    PonerA(a);
    Aplicar(u"Rango(A)");
    EXPECT_THAT(Datos(f.C), ElementsAre(ElementsAre(EnteroATexto(r))));
  }
}

}  // namespace
}  // namespace tessaru
