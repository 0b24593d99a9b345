// «Discutir» of the systems window: a system whose cells are polynomials in
// one parameter, its reading case by case, its steps, and every other button
// given such a cell.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Ayudas.h"
#include "exact/Parametro.h"
#include "systems/TextoPasos.h"

namespace tessaru::prueba {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// ax + y + z = 1, x + ay + z = a, x + y + az = a^2.
const Filas kClasico = {
    {u"a", u"1", u"1", u"1"}, {u"1", u"a", u"1", u"a"}, {u"1", u"1", u"a", u"a^2"}};

const char16_t kLecturaClasico[] =
    u"Si a \u2260 1 y a \u2260 -2: sistema compatible determinado (rango 3, rango de la "
    u"ampliada 3): x1 = -(a+1)/(a+2), x2 = 1/(a+2), x3 = (a^2+2*a+1)/(a+2)\n"
    u"Si a = -2: sistema incompatible (rango 2, rango de la ampliada 3): la ecuaci\u00F3n 3 se "
    u"lee 0 = c, con c \u2260 0\n"
    u"Si a = 1: sistema compatible indeterminado con 2 par\u00E1metros (rango 1, rango de la "
    u"ampliada 1): x1 = 1 - x2 - x3, x2 libre, x3 libre";

TEST_F(SistemaTest, DiscutirEscribeCadaCasoBajoLaTablaYNoCambiaLasCeldas) {
  Poner(3, kClasico);
  s.btnDiscutirClick();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(s.Lectura.Text(), kLecturaClasico);
  EXPECT_EQ(Tabla(), kClasico);
  ASSERT_NE(s.DiscusionActual(), nullptr);
  EXPECT_EQ(s.DiscusionActual()->Criticos.size(), 2U);
  // The texts stay as typed: a later save writes them as they are.
  const std::vector<Texto> lineas = s.LineasSistema();
  EXPECT_EQ(lineas[1], u"a");
  EXPECT_EQ(lineas.back(), u"a^2");
}

TEST_F(SistemaTest, DiscutirEnOtraLetraYConVariasColumnasB) {
  // Only the first right-hand side is discussed; "k" and "K" are one letter.
  Poner(2, {{u"1", u"k", u"1", u"7"}, {u"K", u"2", u"1", u"8"}});
  s.btnDiscutirClick();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(s.Lectura.Text(),
            u"Si k \u2260 -raiz(2) y k \u2260 raiz(2): sistema compatible determinado (rango 2, "
            u"rango de la ampliada 2): x1 = (k-2)/(k^2-2), x2 = (k-1)/(k^2-2)\n"
            u"Si k = -raiz(2): sistema incompatible (rango 1, rango de la ampliada 2): la "
            u"ecuaci\u00F3n 2 se lee 0 = c, con c \u2260 0\n"
            u"Si k = raiz(2): sistema incompatible (rango 1, rango de la ampliada 2): la "
            u"ecuaci\u00F3n 2 se lee 0 = c, con c \u2260 0");
}

TEST_F(SistemaTest, PasosMuestraLaEliminacionSobreLosPolinomios) {
  Poner(3, kClasico);
  s.btnDiscutirClick();
  s.btnPasosClick();
  EXPECT_TRUE(s.Pasos.Visible());
  EXPECT_EQ(s.Pasos.Titulo(), u"Pasos de \u00ABDiscutir\u00BB seg\u00FAn a");
  EXPECT_EQ(s.Pasos.Columnas(), (std::vector<Texto>{u" x1", u" x2", u" x3", u" b"}));
  const auto& pasos = s.Pasos.Pasos();
  ASSERT_EQ(pasos.size(), 4U);
  EXPECT_EQ(pasos[0].Linea, u"Matriz inicial");
  EXPECT_EQ(pasos[0].Celdas, kClasico);
  EXPECT_EQ(pasos[1].Linea, u"1. F2 \u2190 (a)*F2 + (-1)*F1");
  EXPECT_EQ(pasos[1].Cambiadas, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(pasos[3].Linea, u"3. F3 \u2190 ((a^2-1)*F3 + (-a+1)*F2)/(a)");
  // The last pivot is the determinant: (a-1)^2*(a+2) = a^3-3*a+2.
  EXPECT_EQ(pasos[3].Celdas[2][2], u"a^3-3*a+2");
  // A reduction afterwards: «Pasos» shows its steps again.
  Poner(2, {{u"2", u"4", u"6"}, {u"1", u"3", u"4"}});
  s.EscalonReducidaClick();
  EXPECT_EQ(s.Pasos.Titulo(), u"Pasos de \u00ABEscalonada Reducida\u00BB");
  EXPECT_EQ(s.DiscusionActual(), nullptr);
}

struct CeldaMala {
  const char* nombre;
  Filas celdas;
  const char16_t* caja;  // nullptr: the exact reader's own reason, not pinned here
  int32_t col;
  int32_t row;
};

// Each a box that names the cell; the table keeps every text and nothing
// is read.
TEST_F(SistemaTest, DiscutirNombraLaCeldaQueNoEsUnPolinomioDeUnParametro) {
  const std::vector<CeldaMala> casos = {
      {"dos parametros",
       {{u"a", u"1", u"1"}, {u"b", u"1", u"1"}},
       u"Error en dato [2,1]\nusa el par\u00E1metro b y otra celda usa a: un solo "
       u"par\u00E1metro por tabla",
       1,
       2},
      {"en una funcion",
       {{u"a", u"1", u"1"}, {u"1", u"sen(a)", u"1"}},
       u"Error en dato [2,2]\nel par\u00E1metro a est\u00E1 dentro de una funci\u00F3n",
       2,
       2},
      {"en un denominador",
       {{u"a", u"1/(a-1)", u"1"}, {u"1", u"1", u"1"}},
       u"Error en dato [1,2]\nel par\u00E1metro a est\u00E1 en un denominador",
       2,
       1},
      {"grado 21",
       {{u"a", u"1", u"1"}, {u"1", u"1", u"a^7*a^14"}},
       u"Error en dato [2,3]\ntiene grado mayor que 20",
       3,
       2},
      {"una definicion: su letra es su variable, no el parametro",
       {{u"a", u"1", u"1"}, {u"f(a)=2a", u"1", u"1"}},
       u"Error en dato [2,1]\ntexto mal formado",
       1,
       2},
      {"un numero que no es racional",
       {{u"a", u"1", u"1"}, {u"1", u"raiz(2)", u"1"}},
       nullptr,
       2,
       2},
  };
  for (const CeldaMala& c : casos) {
    SCOPED_TRACE(c.nombre);
    p.OlvidarRegistro();
    Poner(2, c.celdas);
    s.btnDiscutirClick();
    ASSERT_EQ(p.Cajas().size(), 1U);
    EXPECT_EQ(p.Cajas()[0].tipo, TipoCaja::Error);
    if (c.caja == nullptr) {
      EXPECT_TRUE(p.Cajas()[0].texto.starts_with(u"Error en dato [2,2]\n"));
    } else {
      EXPECT_EQ(p.Cajas()[0].texto, c.caja);
    }
    EXPECT_EQ(s.StringGrid1.Col(), c.col);
    EXPECT_EQ(s.StringGrid1.Row(), c.row);
    EXPECT_EQ(Tabla(), c.celdas);
    EXPECT_EQ(s.Lectura.Text(), Texto());
    EXPECT_EQ(s.DiscusionActual(), nullptr);
  }
}

TEST_F(SistemaTest, UnaCeldaConCabeceraValeComoHoyJuntoAlParametro) {
  // "a=5" declares its own variable a and is worth 5: it is no parameter
  // cell, even beside cells that hold the parameter a.
  Poner(1, {{u"a", u"a=5"}});
  s.btnDiscutirClick();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(s.Lectura.Text(),
            u"Si a \u2260 0: sistema compatible determinado (rango 1, rango de la ampliada 1): "
            u"x1 = 5/a\nSi a = 0: sistema incompatible (rango 0, rango de la ampliada 1): la "
            u"ecuaci\u00F3n 1 se lee 0 = c, con c \u2260 0");
}

TEST_F(SistemaTest, DiscutirSinParametroLoDice) {
  Poner(2, {{u"2", u"4", u"6"}, {u"1", u"3", u"4"}});
  s.btnDiscutirClick();
  EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Informacion, kSinParametro}));
  EXPECT_EQ(s.Lectura.Text(), Texto());
}

TEST_F(SistemaTest, UnaDiscusionDemasiadoGrandeSeRechazaConUnMensaje) {
  Filas celdas(3, std::vector<Texto>(4, u"1"));
  for (int i = 0; i < 3; ++i) celdas[i][i] = u"a^14+" + Texto(1, static_cast<char16_t>(u'1' + i));
  Poner(3, celdas);
  s.btnDiscutirClick();
  ASSERT_EQ(p.Cajas().size(), 1U);
  EXPECT_TRUE(p.Cajas()[0].texto.starts_with(u"La discusi\u00F3n es demasiado grande"));
  EXPECT_EQ(s.Lectura.Text(), Texto());
  EXPECT_EQ(Tabla(), celdas);
}

// Every button that needs numbers names the parameter cell and leaves the
// table, its reading and its counts as they were.
TEST_F(SistemaTest, LosOtrosBotonesNombranLaCeldaConParametro) {
  const struct {
    const char* nombre;
    void (TSistemaForm::*boton)();
  } botones[] = {
      {"Escalonada", &TSistemaForm::MatrizEscalonadaClick},
      {"Escalonada Reducida", &TSistemaForm::EscalonReducidaClick},
      {"Determinante", &TSistemaForm::DeterClick},
  };
  const Filas celdas = {{u"1", u"2a+1", u"1"}, {u"1", u"1", u"1"}};
  for (const auto& b : botones) {
    SCOPED_TRACE(b.nombre);
    p.OlvidarRegistro();
    Poner(2, celdas);
    (s.*b.boton)();
    EXPECT_THAT(p.Cajas(), ElementsAre(Caja{TipoCaja::Error,
                                            u"Error en dato [1,2]\ncontiene el par\u00E1metro a: "
                                            u"solo \u00ABDiscutir\u00BB lee celdas con "
                                            u"par\u00E1metro"}));
    EXPECT_EQ(Tabla(), celdas);
    EXPECT_FALSE(s.AjusteDecimal);
    EXPECT_EQ(s.StringGrid1.Col(), 2);
    EXPECT_EQ(s.StringGrid1.Row(), 1);
  }
  // A text that is no parameter polynomial keeps the evaluator's reason.
  p.OlvidarRegistro();
  Poner(2, {{u"1", u"2x+1", u"1"}, {u"1", u"1", u"1"}});
  s.EscalonReducidaClick();
  EXPECT_THAT(p.Cajas(),
              ElementsAre(Caja{TipoCaja::Error, u"Error en dato [1,2]\ntexto mal formado"}));
}

TEST_F(SistemaTest, EditarUnaCeldaQuitaLaLecturaYDeshacerLaDevuelve) {
  Poner(3, kClasico);
  s.btnDiscutirClick();
  ASSERT_TRUE(s.StringGrid1.UsuarioEdita(1, 1, u"2a"));
  EXPECT_EQ(s.Lectura.Text(), Texto());
  EXPECT_EQ(s.DiscusionActual(), nullptr);
  s.Deshacer1Click();
  EXPECT_EQ(s.StringGrid1.Cells(1, 1), u"a");
  EXPECT_EQ(s.Lectura.Text(), kLecturaClasico);
  ASSERT_NE(s.DiscusionActual(), nullptr);
  s.Deshacer1Click();  // before «Discutir»: no reading
  EXPECT_EQ(s.Lectura.Text(), Texto());
}

// Undoing and redoing past both puts back the steps of the result the
// reading line shows.
TEST_F(SistemaTest, TrasDeshacerYRehacerPasosMuestraElResultadoRepuesto) {
  Poner(2, {{u"a", u"1", u"1"}, {u"1", u"2", u"0"}});
  s.btnDiscutirClick();
  ASSERT_TRUE(s.StringGrid1.UsuarioEdita(1, 1, u"2"));
  s.CramerClick();
  ASSERT_THAT(p.Cajas(), IsEmpty());
  s.Deshacer1Click();
  s.Deshacer1Click();
  ASSERT_NE(s.DiscusionActual(), nullptr);
  s.btnPasosClick();
  EXPECT_THAT(AUtf8(s.Pasos.Titulo()), StartsWith("Pasos de \u00ABDiscutir\u00BB"));
  s.Rehacer1Click();
  s.Rehacer1Click();
  ASSERT_NE(s.CramerActual(), nullptr);
  EXPECT_THAT(AUtf8(s.Lectura.Text()), StartsWith("Regla de Cramer"));
  s.btnPasosClick();
  EXPECT_EQ(s.Pasos.Titulo(), u"Pasos de \u00ABCramer\u00BB");
}

// «Pasos» follows whichever of «Discutir» and «Regla de Cramer» ran last.
TEST_F(SistemaTest, PasosMuestraLoUltimoEntreDiscutirYCramer) {
  Poner(2, {{u"a", u"1", u"1"}, {u"1", u"2", u"0"}});
  s.btnDiscutirClick();
  ASSERT_NE(s.DiscusionActual(), nullptr);
  ASSERT_TRUE(s.StringGrid1.UsuarioEdita(1, 1, u"2"));
  s.CramerClick();
  ASSERT_THAT(p.Cajas(), IsEmpty());
  s.btnPasosClick();
  EXPECT_EQ(s.Pasos.Titulo(), u"Pasos de \u00ABCramer\u00BB");
  ASSERT_TRUE(s.StringGrid1.UsuarioEdita(1, 1, u"a"));
  s.btnDiscutirClick();
  ASSERT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(s.Pasos.Titulo(), u"Pasos de \u00ABDiscutir\u00BB seg\u00FAn a");
  EXPECT_EQ(s.CramerActual(), nullptr);
}

// The reading of a system substituted at x, as «Escalonada Reducida» with
// «Fracciones» gives it and `sistema reducida --solucion` writes it.
std::vector<Texto> LecturaSustituida(const TDiscusion& d, const Racional& x) {
  PlataformaFalsa p;
  VentanasSistemas v{p};
  TSistemaForm& s = v.Sistema;
  Filas sustituido;
  for (const auto& fila : d.Inicial) {
    sustituido.emplace_back();
    for (const PolinomioRacional& q : fila) {
      sustituido.back().push_back(q.Evaluar(x).TextoFraccion());
    }
  }
  PonerSistema(s, d.Variables, sustituido);
  s.Fracciones.SetChecked(true);
  s.EscalonReducidaClick();
  EXPECT_THAT(p.Cajas(), IsEmpty());
  if (s.ReduccionExactaActual() == nullptr) return {};
  return LecturaPlana(s.ReduccionExactaActual()->lectura,
                      [&s](const Racional& q) { return s.TextoNumero(q); });
}

// Each rational critical case reads, line for line, as the reduced system
// substituted at that value: on classic exercises and on random systems.
TEST_F(SistemaTest, CadaValorCriticoSeLeeComoLaReducidaDelSistemaSustituido) {
  std::vector<std::pair<int32_t, Filas>> sistemas = {
      {3, kClasico},
      {3, {{u"1", u"1", u"1", u"1"}, {u"1", u"a", u"a^2", u"a"}, {u"2", u"a+1", u"a^2+1", u"a+1"}}},
      {2, {{u"(a+1)/2", u"1", u"5"}, {u"1", u"2", u"3/4a"}}},
      {3, {{u"1", u"1", u"a", u"1"}, {u"2", u"a", u"1", u"a"}}},
      {4, {{u"1", u"1", u"1", u"1", u"a"}, {u"1", u"2", u"3", u"4", u"1"}}},
  };
  uint32_t semilla = 2027;
  const auto azar = [&semilla](int m) {
    semilla = semilla * 1103515245u + 12345u;
    return static_cast<int>((semilla >> 16) % static_cast<uint32_t>(2 * m + 1)) - m;
  };
  for (int caso = 0; caso < 30; ++caso) {
    Filas f(3, std::vector<Texto>(4));
    for (auto& fila : f) {
      for (auto& celda : fila) {
        PolinomioRacional q;
        q.PonerCoeficiente(0, Racional(azar(2)));
        if (azar(1) == 0) q.PonerCoeficiente(1, Racional(azar(2)));
        celda = TextoPolinomio(q, u'a');
      }
      fila[0] += u"+a";  // every system has the parameter
    }
    sistemas.emplace_back(3, f);
  }
  int comparados = 0;
  for (const auto& [variables, celdas] : sistemas) {
    p.OlvidarRegistro();
    Poner(variables, celdas);
    s.btnDiscutirClick();
    ASSERT_NE(s.DiscusionActual(), nullptr) << AUtf8(celdas[0][0]);
    const TDiscusion d = *s.DiscusionActual();
    for (size_t i = 0; i < d.Criticos.size(); ++i) {
      const CeldaParametrica valor = LeerCeldaParametrica(d.Criticos[i].Valor);
      if (d.Criticos[i].EsFactor || !valor.Valida || valor.Letra != 0) continue;  // surds
      SCOPED_TRACE(AUtf8(d.Casos[i + 1].Cabecera));
      EXPECT_EQ(d.Casos[i + 1].Lineas, LecturaSustituida(d, valor.Valor.Coeficiente(0)));
      ++comparados;
    }
  }
  EXPECT_GE(comparados, 20);
}

TEST_F(ArchivosTest, UnArchivoConParametrosSeAbreSeDiscuteYSeGuardaIgual) {
  const std::vector<std::string> lineas = {
      "-2;3;2;4;*SisLin**", "1", "a", "1", "a", "4", "(a+1)/2"};
  Escribir("p.dat", ArchivoDe(lineas));
  Abrir("p.dat");
  ASSERT_THAT(p.Cajas(), IsEmpty());
  s.EscalonReducidaClick();
  ASSERT_EQ(p.Cajas().size(), 1U);
  EXPECT_TRUE(p.Cajas()[0].texto.starts_with(u"Error en dato [1,2]\ncontiene el par"));
  s.btnDiscutirClick();
  EXPECT_EQ(p.Cajas().size(), 1U);
  EXPECT_TRUE(s.Lectura.Text().starts_with(u"Si a \u2260 -2 y a \u2260 2: "));
  p.ElegirArchivo(Ruta("q.dat"));
  s.GuardarClick();
  EXPECT_EQ(Bytes("q.dat"), ArchivoDe(lineas));
}

}  // namespace
}  // namespace tessaru::prueba
