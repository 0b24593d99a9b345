// The manual page docs/tessaru-calc.1 kept in step with "--ayuda": every
// subcommand that the help lists has its entry under SUBÓRDENES, and every
// option that the help names is described under OPCIONES. A subcommand or an
// option added without its words in the page fails here, naming what is
// missing and where it belongs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "EnCarpeta.h"
#include "RutaDesdePrueba.h"
#include "cli/Suborden.h"

namespace tessaru::cli {
namespace {

std::string Leer(const char* ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  EXPECT_TRUE(entrada) << "no se puede leer " << ruta;
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// The roff source near enough to what man shows for a search: font changes
// dropped and "\-" read as "-".
std::string SinRoff(const std::string& roff) {
  std::string texto = std::regex_replace(roff, std::regex(R"(\\f[BIRP])"), "");
  return std::regex_replace(texto, std::regex(R"(\\-)"), "-");
}

// The text of the section ".SH <titulo>" (quoted or not) up to the next one;
// empty when the page has no such section.
std::string Seccion(const std::string& pagina, const std::string& titulo) {
  std::istringstream lineas(pagina);
  std::string linea;
  std::string seccion;
  bool dentro = false;
  while (std::getline(lineas, linea)) {
    if (linea.starts_with(".SH ")) {
      std::string nombre = linea.substr(4);
      if (nombre.size() >= 2 && nombre.front() == '"') nombre = nombre.substr(1, nombre.size() - 2);
      dentro = nombre == titulo;
    } else if (dentro) {
      seccion += linea + "\n";
    }
  }
  return seccion;
}

// Letters, digits, "-" and the bytes of non-ASCII letters continue a word.
bool DeLaPalabra(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) != 0 || c == '-' || c == '_' || u >= 0x80;
}

bool TienePalabra(const std::string& texto, const std::string& palabra) {
  for (size_t en = texto.find(palabra); en != std::string::npos; en = texto.find(palabra, en + 1)) {
    const size_t fin = en + palabra.size();
    if ((en == 0 || !DeLaPalabra(texto[en - 1])) &&
        (fin == texto.size() || !DeLaPalabra(texto[fin])))
      return true;
  }
  return false;
}

// Every "--opcion" of a help text, once each, in order.
std::vector<std::string> Opciones(const std::string& ayuda) {
  std::vector<std::string> opciones;
  const std::regex opcion("--[a-z][a-z0-9-]*");
  for (auto m = std::sregex_iterator(ayuda.begin(), ayuda.end(), opcion);
       m != std::sregex_iterator(); ++m) {
    if (std::find(opciones.begin(), opciones.end(), m->str()) == opciones.end()) {
      opciones.push_back(m->str());
    }
  }
  return opciones;
}

// What the page lacks of the help, one line each.
std::vector<std::string> Faltas(const std::string& ayuda, const std::vector<Suborden>& subordenes,
                                const std::string& roff) {
  const std::string pagina = SinRoff(roff);
  const std::string seccionSubordenes = Seccion(pagina, "SUBÓRDENES");
  const std::string seccionOpciones = Seccion(pagina, "OPCIONES");
  std::vector<std::string> faltas;
  for (const auto& s : subordenes) {
    if (!TienePalabra(seccionSubordenes, std::string(s.Nombre))) {
      faltas.push_back("la suborden «" + std::string(s.Nombre) + "», en la sección SUBÓRDENES");
    }
  }
  for (const auto& opcion : Opciones(ayuda)) {
    if (TienePalabra(seccionOpciones, opcion)) continue;
    std::string de = "de la orden";
    for (const auto& s : subordenes) {
      if (TienePalabra(std::string(s.Uso) + "\n" + std::string(s.Descripcion), opcion)) {
        de = "de «" + std::string(s.Nombre) + "»";
        break;
      }
    }
    faltas.push_back("la opción " + opcion + " (" + de + "), en la sección OPCIONES");
  }
  return faltas;
}

std::string Lista(const std::vector<std::string>& faltas) {
  std::string lista;
  for (const auto& f : faltas) lista += "\n  falta " + f;
  return lista;
}

TEST(PaginaManual, DescribeCadaSubordenYCadaOpcionDeLaAyuda) {
  const Salida ayuda = Ejecutar("--ayuda", {});
  ASSERT_EQ(ayuda.estado, kSalidaBien);
  const std::vector<std::string> faltas = Faltas(
      ayuda.salida, Subordenes(), Leer(prueba::JuntoAlEjecutable(TESSARU_PAGINA_MAN).c_str()));
  EXPECT_TRUE(faltas.empty()) << "docs/tessaru-calc.1 no recoge todo lo que muestra "
                                 "\"tessaru-calc --ayuda\":"
                              << Lista(faltas);
}

// The user's manual gives each subcommand's usage line as a line of its own,
// "`tessaru-calc <uso>`": it must read as the help's, options included.
TEST(PaginaManual, ElManualDeUsoTieneLaLineaDeUsoDeCadaSuborden) {
  const std::string manual = Leer(prueba::JuntoAlEjecutable(TESSARU_MANUAL).c_str());
  for (const auto& s : Subordenes()) {
    const std::string prefijo = "`tessaru-calc " + std::string(s.Nombre) + " ";
    const std::string esperada = "`tessaru-calc " + std::string(s.Uso) + "`";
    std::istringstream lineas(manual);
    std::string linea;
    std::vector<std::string> halladas;
    while (std::getline(lineas, linea)) {
      if (linea.starts_with(prefijo) && linea.ends_with("`")) halladas.push_back(linea);
    }
    ASSERT_EQ(halladas.size(), 1U)
        << "docs/manual.md debe tener una línea de uso de «" << s.Nombre << "»";
    EXPECT_EQ(halladas.front(), esperada) << "docs/manual.md, línea de uso de «" << s.Nombre << "»";
  }
}

TEST(PaginaManual, TieneLasSeccionesDeUnaPaginaDeOrden) {
  const std::string pagina = SinRoff(Leer(prueba::JuntoAlEjecutable(TESSARU_PAGINA_MAN).c_str()));
  for (const char* titulo : {"NOMBRE", "SINOPSIS", "DESCRIPCIÓN", "SUBÓRDENES", "OPCIONES",
                             "ESTADO DE SALIDA", "EJEMPLOS", "VÉASE TAMBIÉN"}) {
    EXPECT_FALSE(Seccion(pagina, titulo).empty()) << "falta la sección " << titulo;
  }
}

// The check itself, on a small page: an option is found as a whole word
// only ("--t" is not in "--texto"), in its section only, and what is missing
// is named with the subcommand that offers it.
TEST(PaginaManual, NombraLoQueFaltaYDondeVa) {
  const std::vector<Suborden> subordenes{
      {"sumar", "sumar [--t TEXTO] [--k N]", "      Suma.\n", nullptr},
      {"restar", "restar X", "      Resta; sumar --k lo deshace.\n", nullptr},
  };
  const std::string ayuda =
      "Uso: calc --version\n  calc sumar [--t TEXTO] [--k N]\n  calc restar X\n";
  const std::string pagina =
      ".SH SUBÓRDENES\n.TP\n\\fBsumar\\fR\nSuma; no confundir con restarla.\n"
      ".SH OPCIONES\n.TP\n\\fB\\-\\-texto\\fR\n.TP\n.B \\-\\-k\nEl exponente.\n"
      ".SH EJEMPLOS\ncalc \\-\\-version\n";
  EXPECT_EQ(Faltas(ayuda, subordenes, pagina),
            (std::vector<std::string>{
                "la suborden «restar», en la sección SUBÓRDENES",
                "la opción --version (de la orden), en la sección OPCIONES",
                "la opción --t (de «sumar»), en la sección OPCIONES",
            }));
}

}  // namespace
}  // namespace tessaru::cli
