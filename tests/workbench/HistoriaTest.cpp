// The main window's history: every kind of step undone and redone exactly,
// what is not a step, the bound; the words under C; and "&Guardar" from the
// menu choosing its table.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Banco.h"
#include "controls/ArchivoTexto.h"

namespace tessaru {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HistoriaTest : public Banco {
 protected:
  // Sizes through the size edits and texts typed in place: every change is
  // a step of its own, so the state a test starts from is settled.
  void Escribir(TablaCeldas& T, const Filas& filas) {
    const bool esA = &T == &f.A;
    (esA ? f.AFilas : f.BFilas).SetText(EnteroATexto(static_cast<int64_t>(filas.size())));
    (esA ? f.AColumnas : f.BColumnas)
        .SetText(EnteroATexto(static_cast<int64_t>(filas.at(0).size())));
    if (esA) {
      f.AFilasExit();
    } else {
      f.BFilasExit();
    }
    for (size_t r = 0; r < filas.size(); ++r) {
      for (size_t c = 0; c < filas[r].size(); ++c) {
        T.UsuarioEdita(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1), filas[r][c]);
      }
    }
  }

  // Chooses the operation and presses "&Aplicar", as the view runs it.
  void Aplicar(const Texto& operacion) {
    f.ComboBox3.SetText(operacion);
    f.Orden(&TMatricialForm::btnAplicarClick);
  }

  // A 2 x 2 A with its inverse in C, computed with 4 decimals.
  void InversaEnC() {
    Escribir(f.A, {{u"2", u"1"}, {u"1", u"1"}});
    f.Decimal.SetValue(4);
    Aplicar(u"Inversa(A)");
    ASSERT_THAT(p.Cajas(), IsEmpty());
    ASSERT_EQ(Datos(f.C), (Filas{{u"1", u"-1"}, {u"-1", u"2"}}));
  }

  HistorialBase& h() { return f.Historia(); }
};

struct CasoPaso {
  const char* nombre;
  std::function<void(TMatricialForm&)> paso;
  Texto nombrePaso;  // as "&Deshacer" names it
};

void PrintTo(const CasoPaso& caso, std::ostream* os) { *os << caso.nombre; }

void AplicarEn(TMatricialForm& f, const Texto& operacion) {
  f.ComboBox3.SetText(operacion);
  f.Orden(&TMatricialForm::btnAplicarClick);
}

class HistoriaPorPaso : public HistoriaTest, public ::testing::WithParamInterface<CasoPaso> {};

// Every kind of step: it is named, undo gives back exactly the state before
// it (texts, sizes, size edits, result, decimals, words under C), redo the
// state after it, and a new step after an undo drops what was undone.
TEST_P(HistoriaPorPaso, DeshacerYRehacerDanLosEstadosExactos) {
  InversaEnC();
  const EstadoMatricial antes = f.Captura();
  GetParam().paso(f);
  const EstadoMatricial despues = f.Captura();
  ASSERT_FALSE(despues == antes);
  EXPECT_EQ(h().NombreDeshacer(), GetParam().nombrePaso);

  f.Deshacer1Click();
  EXPECT_TRUE(f.Captura() == antes);
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"-1"}, {u"-1", u"2"}}));
  EXPECT_EQ(f.Resultado[1][1], 2.0L);
  EXPECT_EQ(f.RotuloC.Text(), u"Inversa de A");
  EXPECT_EQ(h().NombreRehacer(), GetParam().nombrePaso);

  f.Rehacer1Click();
  EXPECT_TRUE(f.Captura() == despues);
  EXPECT_FALSE(h().PuedeRehacer());

  f.Deshacer1Click();
  f.B.UsuarioEdita(1, 1, u"5");
  EXPECT_FALSE(h().PuedeRehacer());
  EXPECT_EQ(h().NombreDeshacer(), u"edici\u00F3n de B[1,1]");
}

const CasoPaso kPasos[] = {
    {"EdicionEnSitio",
     [](TMatricialForm& f) {
       f.A.UsuarioEdita(2, 1, u"7");
       f.A.UsuarioEdita(2, 1, u"70");  // one step for the whole typing
     },
     u"edici\u00F3n de A[1,2]"},
    {"EdicionConElEditorDeDatos",
     [](TMatricialForm& f) {
       f.A.UsuarioSelecciona(1, 2);
       f.Editor.UsuarioEdita(u"3", 1);
       f.Editor.UsuarioEdita(u"3*", 2);
     },
     u"edici\u00F3n de A[2,1]"},
    {"PegarEsUnPaso",
     [](TMatricialForm& f) {
       const HistorialBase::Evento pegar(f.Historia(), HistorialBase::Tipo::Paso,
                                         Texto(u"pegar 2x2 en A"));
       for (int32_t r = 1; r <= 2; ++r) {
         for (int32_t c = 1; c <= 2; ++c) f.A.UsuarioEdita(c, r, u"9");
       }
     },
     u"pegar 2x2 en A"},
    {"CambioDeTamano",
     [](TMatricialForm& f) {
       f.AFilas.UsuarioEdita(u"1", 1);  // typed: joins the resize
       f.AFilasExit();
     },
     u"cambio de tama\u00F1o de A"},
    {"OrdenDeAplicar", [](TMatricialForm& f) { AplicarEn(f, u"Traspuesta(A)"); }, u"Traspuesta(A)"},
    {"OrdenDelMenu",
     [](TMatricialForm& f) { f.Orden(&TMatricialForm::PolinomioCaracteristicodeA1Click); },
     u"Polinomio Caracter\u00EDstico de A"},
    {"AsignarCambiaBYSusEdiciones", [](TMatricialForm& f) { AplicarEn(f, u"Asignar(B=C)"); },
     u"Asignar(B=C)"},
    {"BorradoDeCAlElegirOperacion",
     [](TMatricialForm& f) {
       f.ComboBox3.SetText(u"Suma(A+B)");
       f.ComboBox3Change();
     },
     u"borrado de C"},
    {"BorradoDeCAlCambiarT",
     [](TMatricialForm& f) {
       f.ComboBox3.SetText(u"MultiploEscalar(tA)");
       f.btnNumt.UsuarioEdita(u"2", 1);
     },
     u"borrado de C"},
};

INSTANTIATE_TEST_SUITE_P(Pasos, HistoriaPorPaso, ::testing::ValuesIn(kPasos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(HistoriaTest, RecorrerLaListaYDeshacerDevuelveLaCPerdida) {
  Escribir(f.A, {{u"1", u"2"}, {u"3", u"4"}});
  f.Orden(&TMatricialForm::PolinomioCaracteristicodeA1Click);
  const Filas polinomio = Datos(f.C);
  ASSERT_EQ(polinomio, (Filas{{u"1"}, {u"-5"}, {u"-2"}}));
  // Browsing with the arrow keys chooses every entry on the way: the first
  // computing one blanks C.
  for (int32_t i = 0; i < f.ComboBox3.Count(); ++i) f.ComboBox3.UsuarioElige(i);
  ASSERT_EQ(Datos(f.C), Blanca(3, 1));
  EXPECT_EQ(f.RotuloC.Text(), Texto());
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"borrado de C");
  f.Deshacer1Click();
  EXPECT_EQ(Datos(f.C), polinomio);
  EXPECT_EQ(f.Resultado[1][0], -5.0L);
  EXPECT_EQ(f.RotuloC.Text(),
            u"Coeficientes del polinomio caracter\u00EDstico de A, de \u03BB^n a \u03BB^0");
}

// Undo puts back the operation whose result C shows, so that "&Aplicar"
// then repeats what is on screen.
TEST_F(HistoriaTest, DeshacerDevuelveLaOperacionDeLoQueMuestraC) {
  InversaEnC();
  const auto& items = f.ComboBox3.Items();
  const auto traspuesta = std::find(items.begin(), items.end(), u"Traspuesta(A)");
  ASSERT_NE(traspuesta, items.end());
  f.ComboBox3.UsuarioElige(static_cast<int32_t>(traspuesta - items.begin()));
  f.Orden(&TMatricialForm::btnAplicarClick);
  ASSERT_EQ(Datos(f.C), (Filas{{u"2", u"1"}, {u"1", u"1"}}));
  f.Deshacer1Click();  // the transpose
  EXPECT_EQ(f.ComboBox3.Text(), u"Traspuesta(A)");
  EXPECT_EQ(Datos(f.C), Blanca(2, 2));
  f.Deshacer1Click();  // choosing it, which blanked C
  EXPECT_EQ(f.ComboBox3.Text(), u"Inversa(A)");
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"-1"}, {u"-1", u"2"}}));
  f.Orden(&TMatricialForm::btnAplicarClick);
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"-1"}, {u"-1", u"2"}}));
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"Inversa(A)");
  f.Deshacer1Click();
  f.Rehacer1Click();
  EXPECT_EQ(f.ComboBox3.Text(), u"Inversa(A)");
}

TEST_F(HistoriaTest, EditarAConGuardaElegidoYDeshacer) {
  InversaEnC();
  f.ComboBox3.SetText(u"Guarda(A)");
  f.A.UsuarioEdita(1, 1, u"5");
  ASSERT_EQ(Datos(f.C), Blanca(2, 2));
  f.Deshacer1Click();
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"-1"}, {u"-1", u"2"}}));
  EXPECT_EQ(f.A.Cells(1, 1), u"2");
}

// The data editor shows the restored text of the cell it edits, and keeps
// editing that cell.
TEST_F(HistoriaTest, ElEditorDeDatosSigueALaCeldaDeshecha) {
  f.A.UsuarioSelecciona(2, 1);
  f.Editor.UsuarioEdita(u"44", 2);
  f.Deshacer1Click();
  EXPECT_EQ(f.A.Cells(2, 1), Texto());
  EXPECT_EQ(f.Editor.Text(), Texto());
  f.Rehacer1Click();
  EXPECT_EQ(f.Editor.Text(), u"44");
}

TEST_F(HistoriaTest, LosDecimalesNoSonUnPaso) {
  InversaEnC();
  f.Decimal.SetValue(2);
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"Inversa(A)");
  // Undoing the inverse gives back the decimals it ran with.
  f.Deshacer1Click();
  EXPECT_EQ(f.Decimal.Value(), 4);
  // C as the change to 4 decimals had left it: Resultado's zeros.
  EXPECT_EQ(
      Datos(f.C),
      (Filas{{u"0", u"0", u"0"}, {u"0", u"0", u"0"}, {u"0", u"0", u"0"}, {u" ", u" ", u" "}}));
}

// Redo puts back the inverse's texts, written in decimals; with the fraction view turned on
// since, they are written again as fractions.
TEST_F(HistoriaTest, RehacerConLaVistaDeFraccionesEscribeFracciones) {
  Escribir(f.A, {{u"1", u"2"}, {u"3", u"4"}});
  Aplicar(u"Inversa(A)");
  ASSERT_EQ(f.C.Cells(1, 2), u"1.5");
  f.Deshacer1Click();
  f.Fracciones.SetChecked(true);
  f.Rehacer1Click();
  EXPECT_EQ(Datos(f.C), (Filas{{u"-2", u"1"}, {u"3/2", u"-1/2"}}));
}

TEST_F(HistoriaTest, UnEventoSinCambiosNoEsUnPaso) {
  InversaEnC();
  const Texto ultimo = f.Historia().NombreDeshacer();
  char16_t tecla = u'x';
  f.AKeyPress(tecla);  // "Inversa(A)" is not a text that blanks on a key
  f.A.UsuarioSelecciona(2, 2);
  f.AFilasExit();  // same size
  EXPECT_EQ(f.Historia().NombreDeshacer(), ultimo);
}

TEST_F(HistoriaTest, UnaOrdenQueFallaSeDeshaceEntera) {
  InversaEnC();
  f.A.UsuarioEdita(1, 1, u"3+");
  f.ComboBox3.SetText(u"Suma(A+A)");
  f.ComboBox3Change();
  const EstadoMatricial antes = f.Captura();
  f.Orden(&TMatricialForm::btnAplicarClick);
  ASSERT_EQ(Errores().size(), 1u);
  ASSERT_EQ(Errores()[0].rfind(u"Error en dato A[1,1]", 0), 0u);
  // Validation left everything as it was: nothing to undo from it.
  EXPECT_TRUE(f.Captura() == antes);
  // The edit had blanked C already ("Inversa(A)" names A): choosing the sum
  // blanked nothing more.
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"edici\u00F3n de A[1,1]");
}

TEST_F(HistoriaTest, GuardaComoMuchoDoscientosPasos) {
  for (int i = 0; i < 205; ++i) f.A.UsuarioEdita(1 + i % 2, 1, EnteroATexto(i));
  int deshechos = 0;
  while (f.Historia().PuedeDeshacer()) {
    f.Deshacer1Click();
    ++deshechos;
  }
  EXPECT_EQ(deshechos, 200);
  // The five oldest steps are gone: their texts stay.
  EXPECT_EQ(f.A.Cells(1, 1), u"4");
  EXPECT_EQ(f.A.Cells(2, 1), u"3");
}

class HistoriaConSistemas : public BancoConSistemas {};

// The system a generating command replaces comes back from the systems
// window's own history; the main window's is left alone.
TEST_F(HistoriaConSistemas, GenerarUnSistemaSeDeshaceEnLaVentanaDeSistemas) {
  const EstadoSistema antes = s.Captura();
  PonerA({{u"1", u"2"}, {u"3", u"4"}});
  const Texto ultimoPrincipal = f.Historia().NombreDeshacer();
  f.Orden(&TMatricialForm::GenerardetA1Click);
  ASSERT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(s.Historia().NombreDeshacer(), u"Generar el sistema (\u03BBI - A)X=0");
  EXPECT_EQ(f.Historia().NombreDeshacer(), ultimoPrincipal);
  s.Deshacer1Click();
  EXPECT_TRUE(s.Captura() == antes);
  EXPECT_EQ(Datos(s.StringGrid1), Filas(4, std::vector<Texto>(5, u"0")));
}

// --- The words under C ---

struct CasoRotulo {
  Texto operacion;
  Texto rotulo;
};

void PrintTo(const CasoRotulo& caso, std::ostream* os) { *os << AUtf8(caso.operacion); }

class RotuloPorOrden : public HistoriaTest, public ::testing::WithParamInterface<CasoRotulo> {};

TEST_P(RotuloPorOrden, DiceLoQueCContiene) {
  PonerA({{u"2", u"1"}, {u"1", u"1"}});
  PonerB({{u"1", u"0"}, {u"0", u"1"}});
  f.btnNumt.SetText(u"3");
  f.Exponente.SetValue(2);
  Aplicar(GetParam().operacion);
  ASSERT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.RotuloC.Text(), GetParam().rotulo);
}

INSTANTIATE_TEST_SUITE_P(
    Ordenes, RotuloPorOrden,
    ::testing::Values(
        CasoRotulo{u"Inversa(A)", u"Inversa de A"}, CasoRotulo{u"Suma(A+B)", u"A + B"},
        CasoRotulo{u"Resta(B-A)", u"B - A"}, CasoRotulo{u"Producto(BA)", u"Producto B\u00B7A"},
        CasoRotulo{u"Determinante(A)", u"Determinante de A: un solo n\u00FAmero"},
        CasoRotulo{u"MultiploEscalar(tB)", u"t\u00B7B, con t = 3"},
        CasoRotulo{u"Potencia(A^k)", u"A^k, con k = 2"},
        CasoRotulo{u"Traspuesta(B)", u"Traspuesta de B"},
        CasoRotulo{u"Cero(C)", u"Matriz de ceros"},
        CasoRotulo{u"Polinomio Caracter\u00EDstico de A",
                   u"Coeficientes del polinomio caracter\u00EDstico de A, de \u03BB^n a "
                   u"\u03BB^0"},
        CasoRotulo{u"Ajuste Polinomial de A", u"Coeficientes del ajuste, de x^n a x^0"},
        CasoRotulo{u"M\u00EDnimos cuadrados de B",
                   u"Recta y = m\u00B7x + b: m en C[1,1], b en C[2,1]"}),
    [](const auto& caso) { return "Caso" + std::to_string(caso.index); });

TEST_F(HistoriaTest, RotuloDeUnProductoEscalar) {
  PonerA({{u"1"}, {u"2"}});
  PonerB({{u"3"}, {u"4"}});
  Aplicar(u"Escalar(A.B)");
  ASSERT_EQ(Datos(f.C), (Filas{{u"11"}}));
  EXPECT_EQ(f.RotuloC.Text(), u"Producto escalar A\u00B7B: un solo n\u00FAmero");
}

TEST_F(HistoriaTest, RotuloDeRaicesYDeUnaCQueNoCambia) {
  Escribir(f.A, {{u"1"}, {u"0"}, {u"-4"}});
  f.Orden(&TMatricialForm::RaicesdePolinomioA1Click);
  ASSERT_THAT(p.Cajas(), IsEmpty());
  EXPECT_EQ(f.RotuloC.Text(), u"Ra\u00EDces: parte real e imaginaria");
  // Orders that leave C alone leave its words too.
  Aplicar(u"Asignar(B=C)");
  Aplicar(u"Borra(A)");
  EXPECT_EQ(f.RotuloC.Text(), u"Ra\u00EDces: parte real e imaginaria");
  f.Decimal.SetValue(3);
  EXPECT_EQ(f.RotuloC.Text(), u"Ra\u00EDces: parte real e imaginaria");
  Aplicar(u"Borra(C)");
  EXPECT_EQ(f.RotuloC.Text(), Texto());
}

TEST_F(HistoriaTest, UnaOrdenQueBorraCYFallaNoDejaRotulo) {
  InversaEnC();
  PonerB({{u"1", u"2", u"3"}});
  Aplicar(u"Suma(A+B)");
  ASSERT_THAT(Errores(), ElementsAre(u"Las Matrices deben ser del mismo orden"));
  EXPECT_EQ(f.RotuloC.Text(), Texto());
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"Suma(A+B)");
}

// --- "&Guardar" from the menu ---

class GuardarDesdeMenuTest : public HistoriaTest {
 protected:
  void SetUp() override {
    carpeta_ = fs::temp_directory_path() / ("tessaru-guardar-menu-" + std::to_string(::getpid()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }
  Texto Ruta() const { return DesdeUtf8((carpeta_ / "m.dat").string()); }
  std::string Leido() const {
    std::ifstream in(carpeta_ / "m.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path carpeta_;
};

TEST_F(GuardarDesdeMenuTest, SinGuardaElegidoOfreceLasTresTablasConSuTamano) {
  PonerB({{u"1", u"2"}, {u"3", u"4"}});
  f.ComboBox3.SetText(u"Inversa(A)");
  p.Opcion(1);
  p.ElegirArchivo(Ruta());
  f.GuardarDesdeMenu();
  ASSERT_EQ(p.Elecciones().size(), 1u);
  EXPECT_THAT(p.Elecciones()[0], ElementsAre(u"A (4 x 3)", u"B (2 x 2)", u"C (4 x 3)"));
  EXPECT_EQ(p.Cajas()[0], (Caja{TipoCaja::Pregunta, u"\u00BFQu\u00E9 matriz quiere guardar?"}));
  EXPECT_THAT(Errores(), IsEmpty());
  EXPECT_EQ(Leido(),
            "\xEF\xBB\xBF"
            "B;2;2;16;*Alma**\r\n1\r\n2\r\n3\r\n4\r\n");
  EXPECT_EQ(f.ComboBox3.Text(), u"Guarda(B)");
}

TEST_F(GuardarDesdeMenuTest, CancelarLaEleccionNoGuardaNada) {
  f.ComboBox3.SetText(u"Suma(A+B)");
  p.Opcion(std::nullopt);
  f.GuardarDesdeMenu();
  EXPECT_THAT(p.Dialogos(), IsEmpty());
  EXPECT_THAT(Errores(), IsEmpty());
  EXPECT_EQ(f.ComboBox3.Text(), u"Suma(A+B)");
  EXPECT_TRUE(fs::is_empty(carpeta_));
}

// Opening a file is one step, decimals included.
TEST_F(GuardarDesdeMenuTest, AbrirEnAEsUnPaso) {
  std::ofstream(carpeta_ / "m.dat", std::ios::binary) << "A;2;2;3;*Alma**\r\n1\r\n2\r\n3\r\n4\r\n";
  f.A.UsuarioEdita(1, 1, u"x");
  f.Decimal.SetValue(5);
  const EstadoMatricial antes = f.Captura();
  p.ElegirArchivo(Ruta());
  f.Orden(&TMatricialForm::Abrir1Click);
  ASSERT_THAT(Errores(), IsEmpty());
  ASSERT_EQ(f.A.Cells(2, 2), u"4");
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"Abre(Un Archivo)");
  f.Deshacer1Click();
  EXPECT_TRUE(f.Captura() == antes);
  EXPECT_EQ(f.Decimal.Value(), 5);
  EXPECT_EQ(f.A.RowCount(), 5);
  EXPECT_EQ(f.A.Cells(1, 1), u"x");
  f.Rehacer1Click();
  EXPECT_EQ(f.AFilas.Text(), u"2");
  EXPECT_EQ(f.Decimal.Value(), 3);
}

TEST_F(GuardarDesdeMenuTest, ConGuardaElegidoNoPregunta) {
  f.C.SetCells(1, 1, u"8");
  f.ComboBox3.SetText(u"Guarda(C)");
  p.ElegirArchivo(Ruta());
  f.GuardarDesdeMenu();
  EXPECT_THAT(p.Elecciones(), IsEmpty());
  EXPECT_EQ(Leido().substr(0, 22),
            "\xEF\xBB\xBF"
            "C;4;3;16;*Alma**\r\n8");
}

}  // namespace
}  // namespace tessaru
