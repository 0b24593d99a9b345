// tessaru-calc sistema ACCION ARCHIVO [--decimales N] [--fracciones]
//                     [--salida F]
// The systems window without a display: ARCHIVO is read as its "&Abrir"
// reads it, the decimals are set, and the button of ACCION is pressed. The
// result is the system file that "&Guardar" would then write, or for
// "determinante" the text of the determinant dialog.

#include <optional>
#include <string>
#include <vector>

#include "cli/Argumentos.h"
#include "cli/PlataformaConsola.h"
#include "cli/Suborden.h"
#include "numeric/Texto.h"
#include "systems/VentanasSistemas.h"

namespace tessaru::cli {

namespace {

enum class Accion { Escalonada, Reducida, Determinante, Identidad };

struct PeticionSistema {
  Accion accion = Accion::Escalonada;
  std::string archivo;
  std::optional<int32_t> decimales;
  bool fracciones = false;
  std::optional<std::string> salida;
};

Accion LeerAccion(std::string_view texto) {
  if (texto == "escalonada") return Accion::Escalonada;
  if (texto == "reducida") return Accion::Reducida;
  if (texto == "determinante") return Accion::Determinante;
  if (texto == "identidad") return Accion::Identidad;
  throw ErrorDeUso{"acción desconocida: \"" + std::string(texto) +
                   "\" (escalonada, reducida, determinante o identidad)."};
}

// The value of an option given as "--opcion VALOR" or "--opcion=VALOR";
// nullopt when the argument is not that option.
std::optional<std::string> ValorDeOpcion(std::span<const std::string> argumentos, size_t& i,
                                         std::string_view opcion) {
  const std::string_view a = argumentos[i];
  if (a == opcion) {
    if (i + 1 >= argumentos.size()) {
      throw ErrorDeUso{"falta el valor tras " + std::string(opcion) + "."};
    }
    return argumentos[++i];
  }
  if (a.starts_with(opcion) && a.size() > opcion.size() && a[opcion.size()] == '=') {
    return std::string(a.substr(opcion.size() + 1));
  }
  return std::nullopt;
}

PeticionSistema LeerPeticion(std::span<const std::string> argumentos) {
  PeticionSistema p;
  std::vector<std::string> posicionales;
  bool opciones = true;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string_view a = argumentos[i];
    if (!opciones || !a.starts_with("--")) {
      posicionales.emplace_back(a);
    } else if (a == "--") {
      opciones = false;
    } else if (a == "--fracciones") {
      p.fracciones = true;
    } else if (auto d = ValorDeOpcion(argumentos, i, "--decimales")) {
      p.decimales = EnteroEnRango("el número de decimales", *d, 16);
    } else if (auto s = ValorDeOpcion(argumentos, i, "--salida")) {
      p.salida = *s;
    } else {
      throw ErrorDeUso{"opción desconocida: " + std::string(a)};
    }
  }
  if (posicionales.size() != 2) throw ErrorDeUso{"se esperan una ACCION y un ARCHIVO."};
  p.accion = LeerAccion(posicionales[0]);
  p.archivo = posicionales[1];
  return p;
}

void Pulsar(VentanasSistemas& v, Accion accion) {
  switch (accion) {
    case Accion::Escalonada:
      v.Sistema.MatrizEscalonadaClick();
      break;
    case Accion::Reducida:
      v.Sistema.EscalonReducidaClick();
      break;
    case Accion::Determinante:
      v.Sistema.DeterClick();
      break;
    case Accion::Identidad:
      v.Sistema.btnAgregaInClick();
      break;
  }
}

// Runs the request; the lines to give back, or nullopt when a box was shown
// (its text is on the error stream already).
std::optional<std::vector<Texto>> Resolver(const PeticionSistema& p,
                                           PlataformaConsola& plataforma) {
  VentanasSistemas v(plataforma);
  plataforma.ResponderArchivo(RutaArchivo(p.archivo));  // the bytes as given
  v.Sistema.AbrirClick();
  if (plataforma.HuboAviso()) return std::nullopt;
  if (p.decimales) v.Sistema.Decimal.SetValue(*p.decimales);
  if (p.fracciones) v.Sistema.Fracciones.SetChecked(true);
  // The determinant dialog is closed with "&OK" as soon as it is shown.
  plataforma.AlMostrarModal = [&v](Ventana& ventana) {
    if (&ventana == &v.Determinante) v.Determinante.btnOkClick();
  };
  Pulsar(v, p.accion);
  if (plataforma.HuboAviso()) return std::nullopt;
  if (p.accion == Accion::Determinante) {
    return std::vector<Texto>{v.Determinante.Determinante.Text()};
  }
  return v.Sistema.LineasSistema();
}

int Ejecutar(std::span<const std::string> argumentos, Consola& consola) {
  if (!argumentos.empty() && PideAyuda(argumentos[0])) {
    EscribirAyudaDe(SubordenSistema(), consola.salida);
    return kSalidaBien;
  }
  const PeticionSistema p = LeerPeticion(argumentos);
  PlataformaConsola plataforma(consola.errores);
  return ResolverYEntregar([&] { return Resolver(p, plataforma); }, p.salida, consola);
}

}  // namespace

Suborden SubordenSistema() {
  return {
      "sistema",
      "sistema ACCION ARCHIVO [--decimales N] [--fracciones] [--salida F]",
      "      Lee ARCHIVO (un sistema *SisLin** o una matriz *Alma**) como lo lee\n"
      "      \"Abrir\" de la ventana de sistemas y pulsa un botón. ACCION es\n"
      "      escalonada, reducida, determinante o identidad (\"Agrega Identidad\").\n"
      "      Escribe el archivo de sistema que guardaría \"Guardar\", una línea por\n"
      "      renglón; para determinante, el texto del diálogo. --decimales fija los\n"
      "      decimales (0 a 16) antes de pulsar y --fracciones marca \"Fracciones\"\n"
      "      (cada valor que es una fracción exacta se escribe como \"1/3\" o \"-7/2\");\n"
      "      --salida F escribe el resultado en F con el formato de archivo real\n"
      "      (UTF-8 con marca, CR LF).\n"
      "      Un mensaje de error o de información va a la salida de errores (estado 1).\n",
      &Ejecutar,
  };
}

}  // namespace tessaru::cli
