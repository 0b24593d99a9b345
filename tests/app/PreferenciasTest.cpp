// The settings file and what the program does with it: the round trip of
// every value, a broken or foreign file read as defaults, the windows, the
// decimals and «Fracciones» as the last run left them, «Archivos recientes»,
// the dialogs' last folder, and files opened as the program starts.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <fstream>

#include "ProgramaPrueba.h"
#include "app/AlmacenPreferencias.h"
#include "app/Dialogos.h"
#include "app/MenuRecientes.h"
#include "controls/ArchivoTexto.h"

namespace tessaru {
namespace {

Preferencias Ejemplo(const QString& carpeta) {
  const std::string base = QFile::encodeName(carpeta).toStdString();
  Preferencias p;
  p.principal = {4, true};
  p.sistemas = {2, false};
  p.lugares["Principal"] = {{10, 20, 700, 500}, false};
  p.lugares["Grafica"] = {{30, 40, 600, 400}, true};
  p.ultimaCarpeta = base;
  p.recientes.Anotar(base + "/b.dat");
  p.recientes.Anotar(base + "/a\xF1o, con coma.dat");  // a Windows-1252 byte, not UTF-8
  return p;
}

void EsperarIguales(const Preferencias& a, const Preferencias& b) {
  EXPECT_EQ(a.principal, b.principal);
  EXPECT_EQ(a.sistemas, b.sistemas);
  EXPECT_EQ(a.lugares.size(), b.lugares.size());
  for (const auto& [clave, lugar] : b.lugares) {
    ASSERT_TRUE(a.lugares.contains(clave)) << clave;
    EXPECT_EQ(a.lugares.at(clave), lugar) << clave;
  }
  EXPECT_EQ(a.ultimaCarpeta, b.ultimaCarpeta);
  EXPECT_EQ(a.recientes.Lista(), b.recientes.Lista());
}

void EscribirBytes(const QString& nombre, const std::string& bytes) {
  std::ofstream(QFile::encodeName(nombre).toStdString(), std::ios::binary) << bytes;
}

TEST(AlmacenPreferencias, LoEscritoSeLeeIgual) {
  QTemporaryDir carpeta;
  const AlmacenPreferencias almacen(carpeta.filePath(QStringLiteral("tessaru.conf")));
  EXPECT_TRUE(almacen.Escribir(Ejemplo(carpeta.path())));
  EsperarIguales(almacen.Leer(), Ejemplo(carpeta.path()));
  // Written again with less, nothing of the first is left over.
  Preferencias menos;
  menos.recientes.Anotar("/solo.dat");
  EXPECT_TRUE(almacen.Escribir(menos));
  EsperarIguales(almacen.Leer(), menos);
}

TEST(AlmacenPreferencias, SinArchivoOSinPermisoNadaFalla) {
  QTemporaryDir carpeta;
  EsperarIguales(AlmacenPreferencias(carpeta.filePath(QStringLiteral("no/esta.conf"))).Leer(),
                 Preferencias());
  // A settings file where a folder stands cannot be written: false, no throw.
  QDir(carpeta.path()).mkdir(QStringLiteral("carpeta.conf"));
  const AlmacenPreferencias enCarpeta(carpeta.filePath(QStringLiteral("carpeta.conf")));
  EXPECT_FALSE(enCarpeta.Escribir(Ejemplo(carpeta.path())));
  EsperarIguales(enCarpeta.Leer(), Preferencias());
}

// Broken, hand-edited or foreign files: read as far as each value is one of
// ours, never a crash; written over with good settings afterwards.
TEST(AlmacenPreferencias, UnArchivoRotoOAjenoSeIgnora) {
  const struct {
    const char* nombre;
    std::string bytes;
    FormaNumeros principal;  // what is read of the main window's number form
    size_t lugares;
  } casos[] = {
      {"basura", std::string("\x00\xFF\xFE\x01[[[\n==\xC3\x28\n", 13), {}, 0},
      {"binario", std::string(2048, '\xA7'), {}, 0},
      {"tipos equivocados",
       "[Principal]\nDecimales=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\bQPoint)\nFracciones=@ByteArray(x)"
       "\n"
       "[Ventanas]\nPrincipal=@Rect(0 0 100 100)\n",
       {},
       0},
      {"numeros absurdos",
       "[Principal]\nDecimales=1000000\nFracciones=true\n[Ventanas]\n"
       "Principal=\"0,0,99999999,99999999\"\nSistemas=\"5,5,-3,10\"\n",
       {16, true},
       0},
      {"otro programa", "[General]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\nlang=de\n", {}, 0},
      {"lista sin comillas", "[Ventanas]\nPrincipal=10,20,700,500\n", {}, 1},
      {"seccion sin cerrar", "[Principal\nDecimales=3\n", {}, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("tessaru.conf"));
    EscribirBytes(archivo, c.bytes);
    const AlmacenPreferencias almacen(archivo);
    const Preferencias leidas = almacen.Leer();
    EXPECT_EQ(leidas.principal, c.principal);
    EXPECT_EQ(leidas.lugares.size(), c.lugares);
    EXPECT_TRUE(almacen.Escribir(Ejemplo(carpeta.path())));
    EsperarIguales(almacen.Leer(), Ejemplo(carpeta.path()));
  }
}

class PreferenciasPrueba : public ProgramaPrueba {
 protected:
  // The program started anew with these settings, as main() starts it.
  void Reiniciar(const Preferencias& preferencias) {
    programa.reset();
    QCoreApplication::processEvents();
    Arrancar(&preferencias);
  }

  QString Archivo(const char* nombre) const { return carpeta_.filePath(QString::fromUtf8(nombre)); }
  RutaArchivo Ruta(const char* nombre) const { return RutaDeNombreQt(Archivo(nombre)); }
  RutaArchivo Escribir(const char* nombre, const std::string& bytes) const {
    EscribirBytes(Archivo(nombre), bytes);
    return Ruta(nombre);
  }

  QStringList Entradas() const {
    QStringList textos;
    for (QAction* a : programa->MenuDeRecientes().Menu()->actions()) {
      if (a->objectName().startsWith(QStringLiteral("Reciente"))) textos << a->text();
    }
    return textos;
  }
  QAction* Accion(const char* nombre) const {
    return programa->MenuDeRecientes().Menu()->findChild<QAction*>(QString::fromUtf8(nombre));
  }

  QTemporaryDir carpeta_;
};

const std::string kMatriz = "A;2;2;4;*Alma**\r\n1\r\n2\r\n3\r\nsen(pi)\r\n";
const std::string kSistema = "-2;3;2;2;*SisLin**\r\n1\r\n1\r\n3\r\n1\r\n-1\r\n1\r\n";

TEST_F(PreferenciasPrueba, SinAjustesElProgramaEmpiezaComoSiempre) {
  // The fixture's program had none: the defaults of a first start.
  EXPECT_EQ(M().Decimal.Value(), 16);
  EXPECT_FALSE(M().Fracciones.Checked());
  EXPECT_EQ(S().Decimal.Value(), 16);
  EXPECT_TRUE(programa->Recientes().Vacia());
  EXPECT_EQ(Entradas(), QStringList());
  EXPECT_FALSE(Accion("VaciarRecientes1")->isEnabled());
}

TEST_F(PreferenciasPrueba, DecimalesYFraccionesComoSeDejaronSinTocarC) {
  VistaTabla* c = Tabla("C");
  const QString antes = Celda(c, 1, 1);
  Preferencias p;
  p.principal = {3, true};
  p.sistemas = {5, true};
  Reiniciar(p);
  EXPECT_EQ(M().Decimal.Value(), 3);
  EXPECT_TRUE(M().Fracciones.Checked());
  EXPECT_EQ(S().Decimal.Value(), 5);
  EXPECT_TRUE(S().Fracciones.Checked());
  // C is as blank as at any start: a change of decimals was not run.
  EXPECT_EQ(Celda(Tabla("C"), 1, 1), antes);
  EXPECT_FALSE(M().Historia().PuedeDeshacer());
  // What the run ends with is what the next one gets.
  M().Decimal.SetValue(9);
  const Preferencias despues = programa->PreferenciasActuales();
  EXPECT_EQ(despues.principal, (FormaNumeros{9, true}));
  EXPECT_EQ(despues.sistemas, (FormaNumeros{5, true}));
}

TEST_F(PreferenciasPrueba, LaVentanaVuelveASuLugarSiempreEnLaPantalla) {
  const QRect libre = Principal().screen()->availableGeometry();
  Preferencias p;
  p.lugares["Principal"] = {{libre.x() + 5, libre.y() + 7, 700, 450}, false};
  Reiniciar(p);
  // The main window cannot be narrower than its least width, wider than
  // the offscreen screen: it keeps its height and its top, and starts at
  // the screen's left.
  const QSize menor = Principal().minimumSize().expandedTo(Principal().minimumSizeHint());
  EXPECT_EQ(Principal().size(), QSize(std::max(700, menor.width()), 450));
  const int x = std::max(libre.left(), std::min(libre.x() + 5, libre.right() + 1 - menor.width()));
  EXPECT_EQ(Principal().pos(), QPoint(x, libre.y() + 7));
  EXPECT_EQ(programa->PreferenciasActuales().lugares.at("Principal"),
            (LugarVentana{{x, libre.y() + 7, Principal().width(), 450}, false}));
  // Left on a screen that is no longer there: back on this one, as whole
  // as its least size lets it be (the offscreen screen is narrower than
  // the main window can be).
  p.lugares["Principal"] = {{libre.right() + 3000, libre.bottom() + 2000, 700, 450}, false};
  Reiniciar(p);
  const QRect marco = Principal().frameGeometry();
  EXPECT_TRUE(libre.contains(marco.topLeft())) << marco.x() << "," << marco.y();
  EXPECT_EQ(marco.left(), std::max(libre.left(), libre.right() - marco.width() + 1));
  EXPECT_LE(marco.bottom(), libre.bottom());
}

TEST_F(PreferenciasPrueba, UnaVentanaDiferidaTomaSuLugarAlMostrarse) {
  const QRect libre = Principal().screen()->availableGeometry();
  Preferencias p;
  p.lugares["Sistemas"] = {{libre.x() + 11, libre.y() + 13, 500, 300}, false};
  Reiniciar(p);
  M().E1Click();
  ASSERT_TRUE(Sistemas().isVisible());
  // As far right as asked, unless its least width no longer fits there.
  const int ancho = Sistemas().frameGeometry().width();
  const int x = std::max(libre.left(), std::min(libre.x() + 11, libre.right() + 1 - ancho));
  EXPECT_EQ(Sistemas().pos(), QPoint(x, libre.y() + 13));
  // A window never shown this run keeps the place it had.
  const Preferencias despues = programa->PreferenciasActuales();
  EXPECT_TRUE(despues.lugares.contains("Sistemas"));
  EXPECT_FALSE(despues.lugares.contains("Grafica"));
}

TEST_F(PreferenciasPrueba, ArchivosRecientesAbrirQuitarYVaciar) {
  const RutaArchivo a = Escribir("a.dat", kMatriz);
  const RutaArchivo s = Escribir("s.dat", kSistema);
  const RutaArchivo amp = Escribir("x&y.dat", kMatriz);
  programa->AbrirArchivos({a, s, amp, a});
  EXPECT_TRUE(cajas.empty());
  const QString carpeta = QDir::toNativeSeparators(carpeta_.path());
  ASSERT_EQ(Entradas(), (QStringList{"&1 a.dat (" + carpeta + ")", "&2 x&&y.dat (" + carpeta + ")",
                                     "&3 s.dat (" + carpeta + ")"}));
  EXPECT_EQ(Accion("Reciente1")->statusTip(), QDir::toNativeSeparators(Archivo("a.dat")));
  // An entry opens its file again, in its window.
  M().A.SetCells(1, 1, u"otra");
  Accion("Reciente1")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(M().A.Cells(1, 1), u"1");
  // A file gone since: the usual message, and it leaves the list.
  QFile::remove(Archivo("s.dat"));
  Accion("Reciente3")->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].texto, QStringLiteral("El archivo s.dat no existe "));
  EXPECT_EQ(Entradas().size(), 2);
  EXPECT_EQ(programa->PreferenciasActuales().recientes.Lista(), (std::vector<RutaArchivo>{a, amp}));
  Accion("VaciarRecientes1")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(Entradas(), QStringList());
  EXPECT_TRUE(programa->PreferenciasActuales().recientes.Vacia());
}

TEST_F(PreferenciasPrueba, ElMenuEstaEnArchivoJustoEncimaDeSalir) {
  QMenu* archivo =
      programa->MenuDeRecientes().Menu()->menuAction()->associatedObjects().isEmpty()
          ? nullptr
          : qobject_cast<QMenu*>(
                programa->MenuDeRecientes().Menu()->menuAction()->associatedObjects().first());
  ASSERT_NE(archivo, nullptr);
  QStringList nombres;
  for (QAction* a : archivo->actions()) {
    nombres << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
  }
  EXPECT_EQ(nombres.mid(nombres.size() - 4),
            (QStringList{"-", "ArchivosRecientes1", "-", "Salir1"}));
  EXPECT_EQ(programa->MenuDeRecientes().Menu()->title(), QStringLiteral("Archivos &recientes"));
}

// As `tessaru a.dat s.dat falta.dat` starts: each file in its window, the
// missing one reported with the usual message, the program running on.
TEST_F(PreferenciasPrueba, ArchivosDeLaLineaDeOrdenes) {
  const RutaArchivo a = Escribir("a.dat", kMatriz);
  const RutaArchivo s = Escribir("s.dat", kSistema);
  programa->AbrirArchivos({a, s, Ruta("falta.dat")});
  EXPECT_EQ(Celda(Tabla("A"), 2, 2), QStringLiteral("sen(pi)"));
  EXPECT_EQ(M().Decimal.Value(), 4);
  EXPECT_TRUE(Sistemas().isVisible());
  EXPECT_EQ(S().StringGrid1.Cells(3, 1), u"3");
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].icono, QMessageBox::Critical);
  EXPECT_EQ(cajas[0].texto, QStringLiteral("El archivo falta.dat no existe "));
  EXPECT_EQ(terminaciones, 0);
  EXPECT_EQ(programa->Recientes().Lista(), (std::vector<RutaArchivo>{s, a}));
}

TEST_F(PreferenciasPrueba, LosDialogosAbrenEnLaUltimaCarpeta) {
  Preferencias p;
  p.ultimaCarpeta = RutaDeNombreQt(carpeta_.path());
  Reiniciar(p);
  const RutaArchivo a = Escribir("a.dat", kMatriz);
  archivos.push_back(NombreQt(a));
  M().Abrir1Click();
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(dialogos[0].carpeta, QDir(carpeta_.path()).absolutePath());
  // A file chosen elsewhere makes that folder the last one.
  QTemporaryDir otra;
  const QString b = otra.filePath(QStringLiteral("b.dat"));
  EscribirBytes(b, kMatriz);
  archivos.push_back(b);
  M().Abrir1Click();
  EXPECT_EQ(programa->PreferenciasActuales().ultimaCarpeta, RutaDeNombreQt(otra.path()));
  archivos.push_back(std::nullopt);
  M().Abrir1Click();
  EXPECT_EQ(dialogos.back().carpeta, QDir(otra.path()).absolutePath());
}

}  // namespace
}  // namespace tessaru
