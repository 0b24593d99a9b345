// tessaru-calc sistema ACCION ARCHIVO [--decimales N] [--fracciones]
//                     [--salida F] [--pasos] [--solucion]
// The systems window without a display: ARCHIVO is read as its "&Abrir"
// reads it, the decimals are set, and the button of ACCION is pressed. The
// result is the system file that "&Guardar" would then write, or for
// "determinante" the text of the determinant dialog. After a reduction,
// --pasos writes its steps before the result and --solucion what the reduced
// system says after it, each block set apart by a line "--".

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "cli/Argumentos.h"
#include "cli/PlataformaConsola.h"
#include "cli/Suborden.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"
#include "systems/TextoPasos.h"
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
  bool pasos = false;
  bool solucion = false;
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
    } else if (a == "--pasos") {
      p.pasos = true;
    } else if (a == "--solucion") {
      p.solucion = true;
    } else {
      throw ErrorDeUso{"opción desconocida: " + std::string(a)};
    }
  }
  if (posicionales.size() != 2) throw ErrorDeUso{"se esperan una ACCION y un ARCHIVO."};
  p.accion = LeerAccion(posicionales[0]);
  p.archivo = posicionales[1];
  if ((p.pasos || p.solucion) && p.accion != Accion::Escalonada && p.accion != Accion::Reducida) {
    throw ErrorDeUso{"--pasos y --solucion solo valen con escalonada o reducida."};
  }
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

// A step's factor: a number text at 16 decimals whatever the table shows, or
// its fraction text with the fraction view on.
Texto FactorDePaso(Extended k, const TSistemaForm& s) {
  return TextoEnForma(k, {16, s.Forma().Fracciones});
}

// The steps, the system and its reading, as asked, one block after another
// with a line "--" between two blocks; a block asked for stands even when it
// is empty (a system with nothing to eliminate has no steps), so a reader can
// always split at "--". With --salida the system goes to the file and the
// other blocks to the output.
struct Bloques {
  std::optional<std::vector<Texto>> antes;  // the steps
  std::vector<Texto> sistema;
  std::optional<std::vector<Texto>> despues;  // the reading
};

std::vector<Texto> Unir(std::initializer_list<const std::vector<Texto>*> bloques) {
  std::vector<Texto> lineas;
  bool primero = true;
  for (const auto* b : bloques) {
    if (b == nullptr) continue;
    if (!primero) lineas.emplace_back(u"--");
    primero = false;
    lineas.insert(lineas.end(), b->begin(), b->end());
  }
  return lineas;
}

const std::vector<Texto>* Si(const std::optional<std::vector<Texto>>& b) {
  return b ? &*b : nullptr;
}

Bloques BloquesDe(const TSistemaForm& s, const PeticionSistema& p) {
  Bloques b{std::nullopt, s.LineasSistema(), std::nullopt};
  if (p.pasos) {
    const TextoDeNumero factor = [&s](Extended k) { return FactorDePaso(k, s); };
    b.antes.emplace();
    for (const TPaso& paso : s.RegistroPasos.Pasos()) b.antes->push_back(PasoPlano(paso, factor));
  }
  if (p.solucion) b.despues.emplace();
  if (p.solucion && s.LecturaActual()) {
    b.despues = LecturaPlana(*s.LecturaActual(), [&s](Extended x) { return s.TextoNumero(x); });
  }
  return b;
}

// Runs the request; the lines to give back, or nullopt when a box was shown
// (its text is on the error stream already).
// `aparte` receives what goes to the output when the result goes to a file.
std::optional<std::vector<Texto>> Resolver(const PeticionSistema& p, PlataformaConsola& plataforma,
                                           std::vector<Texto>& aparte) {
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
  Bloques b = BloquesDe(v.Sistema, p);
  if (p.salida) {
    aparte = Unir({Si(b.antes), Si(b.despues)});
    return std::move(b.sistema);
  }
  return Unir({Si(b.antes), &b.sistema, Si(b.despues)});
}

int Ejecutar(std::span<const std::string> argumentos, Consola& consola) {
  if (!argumentos.empty() && PideAyuda(argumentos[0])) {
    EscribirAyudaDe(SubordenSistema(), consola.salida);
    return kSalidaBien;
  }
  const PeticionSistema p = LeerPeticion(argumentos);
  PlataformaConsola plataforma(consola.errores);
  std::vector<Texto> aparte;
  const int estado =
      ResolverYEntregar([&] { return Resolver(p, plataforma, aparte); }, p.salida, consola);
  if (estado == kSalidaBien) {
    for (const Texto& linea : aparte) consola.salida << AUtf8(linea) << "\n";
  }
  return estado;
}

}  // namespace

Suborden SubordenSistema() {
  return {
      "sistema",
      "sistema ACCION ARCHIVO [--decimales N] [--fracciones] [--salida F] [--pasos] [--solucion]",
      "      Lee ARCHIVO (un sistema *SisLin** o una matriz *Alma**) como lo lee\n"
      "      \"Abrir\" de la ventana de sistemas y pulsa un botón. ACCION es\n"
      "      escalonada, reducida, determinante o identidad (\"Agrega Identidad\").\n"
      "      Escribe el archivo de sistema que guardaría \"Guardar\", una línea por\n"
      "      renglón; para determinante, el texto del diálogo. --decimales fija los\n"
      "      decimales (0 a 16) antes de pulsar y --fracciones marca \"Fracciones\"\n"
      "      (cada valor que es una fracción exacta se escribe como \"1/3\" o \"-7/2\");\n"
      "      --salida F escribe el resultado en F con el formato de archivo real\n"
      "      (UTF-8 con marca, CR LF).\n"
      "      Con escalonada o reducida, --pasos escribe antes del resultado un paso\n"
      "      por línea (F1 <-> F3, F3 <- (k)*F3, F2 <- F2 + (k)*F1, y F2[3] <- 0 para\n"
      "      una entrada que la regla de 1e-6 pone a cero), con k a 16 decimales (o\n"
      "      su fracción con --fracciones; un k distinto de 0 que así se leería 0 va\n"
      "      con su potencia de diez, 1*10^(-17)); y --solucion escribe después lo\n"
      "      que dice el sistema reducido: compatible determinado, compatible\n"
      "      indeterminado o incompatible; rango R RA; y xI = valor, xI = expresión\n"
      "      o xI libre por variable, o la fila I que se lee 0 = c. Una línea \"--\"\n"
      "      separa cada parte; con --salida, el archivo recibe solo el sistema.\n"
      "      Un mensaje de error o de información va a la salida de errores (estado 1).\n",
      &Ejecutar,
  };
}

}  // namespace tessaru::cli
