// tessaru-calc sistema ACCION ARCHIVO [--decimales N] [--fracciones] [--exacto]
//                     [--salida F] [--pasos] [--solucion] [--formato latex|markdown]
// The systems window without a display: ARCHIVO is read as its "&Abrir"
// reads it, the decimals are set, and the button of ACCION is pressed. The
// result is the system file that "&Guardar" would then write, or for
// "determinante" the text of the determinant dialog, for "cramer" a line
// "xI = valor" per unknown (with --pasos its determinants before them). After a reduction,
// --pasos writes its steps before the result and --solucion what the reduced
// system says after it, each block set apart by a line "--". With
// --fracciones (or --exacto, which then writes decimals) a system of rational
// cells is reduced exactly; a note on how a result was computed goes to the
// error stream as a line "aviso: ...". --formato writes the system (and the
// steps and reading asked for) as LaTeX or Markdown instead.
// "discutir" discusses a system whose cells hold a parameter: one block
// per case, a line "--" between blocks, after the steps of the elimination
// with --pasos.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "cli/Argumentos.h"
#include "cli/Formato.h"
#include "cli/PlataformaConsola.h"
#include "cli/Practica.h"
#include "cli/Suborden.h"
#include "exact/Comparacion.h"
#include "exact/Decimal.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"
#include "systems/TextoDiscusion.h"
#include "systems/TextoPasos.h"
#include "systems/VentanasSistemas.h"

namespace tessaru::cli {

namespace {

enum class Accion { Escalonada, Reducida, Determinante, Identidad, Cramer, Discutir };

struct PeticionSistema {
  Accion accion = Accion::Escalonada;
  std::string archivo;
  std::optional<int32_t> decimales;
  bool fracciones = false;
  bool exacto = false;  // computes as --fracciones, writes decimals (unless --fracciones)
  std::optional<std::string> salida;
  bool pasos = false;
  bool solucion = false;
  Formato formato = Formato::Archivo;
};

Accion LeerAccion(std::string_view texto) {
  if (texto == "escalonada") return Accion::Escalonada;
  if (texto == "reducida") return Accion::Reducida;
  if (texto == "determinante") return Accion::Determinante;
  if (texto == "identidad") return Accion::Identidad;
  if (texto == "cramer") return Accion::Cramer;
  if (texto == "discutir") return Accion::Discutir;
  throw ErrorDeUso{"acción desconocida: \"" + std::string(texto) +
                   "\" (escalonada, reducida, determinante, identidad, cramer o discutir)."};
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
    } else if (a == "--exacto") {
      p.exacto = true;
    } else if (auto d = ValorDeOpcion(argumentos, i, "--decimales")) {
      p.decimales = EnteroEnRango("el número de decimales", *d, 16);
    } else if (auto s = ValorDeOpcion(argumentos, i, "--salida")) {
      p.salida = *s;
    } else if (a == "--pasos") {
      p.pasos = true;
    } else if (a == "--solucion") {
      p.solucion = true;
    } else if (auto f = ValorDeOpcion(argumentos, i, "--formato")) {
      p.formato = LeerFormato(*f);
    } else {
      throw ErrorDeUso{"opción desconocida: " + std::string(a)};
    }
  }
  if (posicionales.size() != 2) throw ErrorDeUso{"se esperan una ACCION y un ARCHIVO."};
  p.accion = LeerAccion(posicionales[0]);
  p.archivo = posicionales[1];
  const bool reduccion = p.accion == Accion::Escalonada || p.accion == Accion::Reducida;
  if (p.accion == Accion::Discutir) {
    if (p.solucion || p.salida) throw ErrorDeUso{"--solucion y --salida no valen con discutir."};
    if (p.formato != Formato::Archivo) throw ErrorDeUso{"--formato no vale con discutir."};
  } else if (p.accion == Accion::Cramer) {
    if (p.solucion) throw ErrorDeUso{"--solucion no vale con cramer."};
    if (p.formato != Formato::Archivo) throw ErrorDeUso{"--formato no vale con cramer."};
  } else if ((p.pasos || p.solucion) && !reduccion) {
    throw ErrorDeUso{
        "--pasos y --solucion solo valen con escalonada o reducida (--pasos también con "
        "cramer y discutir)."};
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
    case Accion::Cramer:
      v.Sistema.CramerClick();
      break;
    case Accion::Discutir:
      v.Sistema.btnDiscutirClick();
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

// In a document's form the blocks are set apart by an empty line, which
// LaTeX and Markdown read as the end of a paragraph.
std::vector<Texto> Unir(std::initializer_list<const std::vector<Texto>*> bloques,
                        const Texto& separador = u"--") {
  std::vector<Texto> lineas;
  bool primero = true;
  for (const auto* b : bloques) {
    if (b == nullptr) continue;
    if (!primero) lineas.push_back(separador);
    primero = false;
    lineas.insert(lineas.end(), b->begin(), b->end());
  }
  return lineas;
}

const std::vector<Texto>* Si(const std::optional<std::vector<Texto>>& b) {
  return b ? &*b : nullptr;
}

std::vector<Texto> PasosPlanos(const TSistemaForm& s) {
  std::vector<Texto> lineas;
  if (const ReduccionExacta* e = s.PasosExactos()) {
    // Exact factors are written whole, whatever the table's form.
    const TextoDeRacional factor = [](const Racional& k) { return k.TextoFraccion(); };
    const TRegistroPasosExactos registro = e->Pasos();
    for (const TPasoExacto& paso : registro.Pasos()) lineas.push_back(PasoPlano(paso, factor));
    return lineas;
  }
  const TextoDeNumero factor = [&s](Extended k) { return FactorDePaso(k, s); };
  for (const TPaso& paso : s.RegistroPasos.Pasos()) lineas.push_back(PasoPlano(paso, factor));
  return lineas;
}

Bloques BloquesDe(const TSistemaForm& s, const PeticionSistema& p) {
  Bloques b{std::nullopt, s.LineasSistema(), std::nullopt};
  if (p.pasos) b.antes = PasosPlanos(s);
  if (p.solucion) b.despues.emplace();
  if (p.solucion && s.ReduccionExactaActual() != nullptr) {
    b.despues = LecturaPlana(s.ReduccionExactaActual()->lectura,
                             [&s](const Racional& q) { return s.TextoNumero(q); });
  } else if (p.solucion && s.LecturaActual()) {
    b.despues = LecturaPlana(*s.LecturaActual(), [&s](Extended x) { return s.TextoNumero(x); });
  }
  return b;
}

// cramer: the steps (with --pasos) and a line "xI = valor" per unknown,
// each value as the reading line writes it; the steps' numbers as those of a
// reduction.
Bloques BloquesDeCramer(const TSistemaForm& s, const PeticionSistema& p) {
  const ResultadoCramer& r = *s.CramerActual();
  Bloques b{std::nullopt,
            SolucionCramer(
                r, [&s](Extended x) { return s.TextoNumero(x); },
                [&s](const Racional& q) { return s.TextoNumero(q); }),
            std::nullopt};
  if (p.pasos) {
    b.antes = PasosCramerPlanos(
        r, [&s](Extended k) { return FactorDePaso(k, s); },
        [](const Racional& k) { return k.TextoFraccion(); });
  }
  return b;
}

// The same blocks in a document's form: the steps as the steps window
// writes them, each with the matrix after it, and the window's reading.
Bloques BloquesEnFormato(TSistemaForm& s, const PeticionSistema& p) {
  Bloques b{std::nullopt, LineasEnFormato(s.LineasSistema(), p.formato), std::nullopt};
  if (!p.pasos && !p.solucion) return b;
  const SolucionEscrita sol = s.SolucionActual();
  if (p.pasos) b.antes = PasosEnFormato(sol, p.formato);
  if (p.solucion) b.despues = LecturaEnFormato(sol, p.formato);
  return b;
}

// The discussion's blocks, after its steps with --pasos.
std::vector<Texto> LineasDeDiscusion(const TSistemaForm& s, const PeticionSistema& p) {
  const TDiscusion* d = s.DiscusionActual();
  if (d == nullptr) return {};
  std::vector<Texto> casos = LineasDiscusion(*d);
  if (!p.pasos) return casos;
  const std::vector<Texto> pasos = PasosDiscusionPlanos(*d);
  return Unir({&pasos, &casos});
}

// The line for the error stream about how the result was computed, if any.
std::optional<Texto> AvisoDe(const TSistemaForm& s) {
  if (s.CeldaNoRacional() || s.DemasiadoGrande()) return u"aviso: " + s.NotaDeCalculo();
  if (s.ResultadoAproximado()) return Texto(kAvisoAproximadoConsola);
  return std::nullopt;
}

// Runs the request; the lines to give back, or nullopt when a box was shown
// (its text is on the error stream already).
// `aparte` receives what goes to the output when the result goes to a file.
std::optional<std::vector<Texto>> Resolver(const PeticionSistema& p, PlataformaConsola& plataforma,
                                           std::vector<Texto>& aparte,
                                           std::optional<Texto>& aviso) {
  VentanasSistemas v(plataforma);
  plataforma.ResponderArchivo(RutaArchivo(p.archivo));  // the bytes as given
  v.Sistema.AbrirClick();
  if (plataforma.HuboAviso()) return std::nullopt;
  if (p.decimales) v.Sistema.Decimal.SetValue(*p.decimales);
  if (p.fracciones || p.exacto) v.Sistema.Fracciones.SetChecked(true);
  // The determinant dialog is closed with "&OK" as soon as it is shown.
  plataforma.AlMostrarModal = [&v](Ventana& ventana) {
    if (&ventana == &v.Determinante) v.Determinante.btnOkClick();
  };
  Pulsar(v, p.accion);
  aviso = AvisoDe(v.Sistema);  // also after a box, which keeps its line
  if (plataforma.HuboAviso()) return std::nullopt;
  // --exacto: the values held are shown again as decimals, never recomputed.
  if (p.exacto && !p.fracciones) v.Sistema.Fracciones.SetChecked(false);
  if (p.accion == Accion::Discutir) return LineasDeDiscusion(v.Sistema, p);
  if (p.accion == Accion::Determinante) {
    if (p.exacto && !p.fracciones && v.Sistema.DetExacto) {
      return LineasEnFormato({v.Sistema.TextoNumero(*v.Sistema.DetExacto)}, p.formato);
    }
    return LineasEnFormato({v.Determinante.Determinante.Text()}, p.formato);
  }
  const bool documento = p.formato != Formato::Archivo && p.accion != Accion::Cramer;
  Bloques b = p.accion == Accion::Cramer ? BloquesDeCramer(v.Sistema, p)
              : documento                ? BloquesEnFormato(v.Sistema, p)
                                         : BloquesDe(v.Sistema, p);
  const Texto separador = documento ? Texto() : Texto(u"--");
  if (p.salida) {
    aparte = Unir({Si(b.antes), Si(b.despues)}, separador);
    return std::move(b.sistema);
  }
  return Unir({Si(b.antes), &b.sistema, Si(b.despues)}, separador);
}

int Ejecutar(std::span<const std::string> argumentos, Consola& consola) {
  if (!argumentos.empty() && PideAyuda(argumentos[0])) {
    EscribirAyudaDe(SubordenSistema(), consola.salida);
    return kSalidaBien;
  }
  if (EsPractica(argumentos)) return EjecutarPractica(argumentos, consola);
  const PeticionSistema p = LeerPeticion(argumentos);
  PlataformaConsola plataforma(consola.errores);
  std::vector<Texto> aparte;
  std::optional<Texto> aviso;
  const int estado = ResolverYEntregar([&] { return Resolver(p, plataforma, aparte, aviso); },
                                       p.salida, consola, p.formato != Formato::Archivo);
  if (estado == kSalidaBien) {
    for (const Texto& linea : aparte) consola.salida << AUtf8(linea) << "\n";
  }
  if (aviso) consola.errores << AUtf8(*aviso) << "\n";
  return estado;
}

}  // namespace

Suborden SubordenSistema() {
  return {
      "sistema",
      "sistema ACCION ARCHIVO [--decimales N] [--fracciones] [--exacto] [--salida F] [--pasos] "
      "[--solucion] [--formato latex|markdown]",
      "      Lee ARCHIVO (un sistema *SisLin** o una matriz *Alma**) como lo lee\n"
      "      \"Abrir\" de la ventana de sistemas y pulsa un botón. ACCION es\n"
      "      escalonada, reducida, determinante, identidad (\"Agrega Identidad\"),\n"
      "      cramer (\"Regla de Cramer\") o discutir (\"Discutir\", al final).\n"
      "      Escribe el archivo de sistema que guardaría \"Guardar\", una línea por\n"
      "      renglón; para determinante, el texto del diálogo; para cramer, una línea\n"
      "      \"xI = valor\" por incógnita (xI = det(A_I)/det(A), el valor como lo\n"
      "      escribe la lectura de la ventana) y con --pasos antes los determinantes;\n"
      "      si el sistema no es cuadrado, no tiene una sola columna b o det(A) = 0,\n"
      "      el mensaje dice por qué no se aplica la regla (estado 1).\n"
      "      --decimales fija los decimales (0 a 16) antes de pulsar y --fracciones\n"
      "      marca \"Fracciones\": si cada celda es un número racional (enteros,\n"
      "      decimales, + - * /, potencias enteras y paréntesis) se calcula en\n"
      "      aritmética racional exacta, sin el corte de 1e-6 ni umbrales, y cada\n"
      "      valor se escribe como su fracción (\"1/3\", \"-7/2\") si tiene a lo sumo 40\n"
      "      caracteres, o como su decimal redondeado del valor exacto (nunca 0 si no\n"
      "      lo es). --exacto calcula igual y escribe decimales (con las dos,\n"
      "      fracciones). Si una celda no es racional (pi, una función...) se calcula\n"
      "      como sin la opción y la salida de errores recibe\n"
      "      \"aviso: dato [R,C] no es un número racional: resultado aproximado\"\n"
      "      (estado 0). Sin --fracciones ni --exacto el resultado es el de siempre;\n"
      "      si cada celda es racional y un umbral cambió el resultado (un rango, la\n"
      "      lectura, un determinante 0 que no lo es) o un valor difiere más allá de\n"
      "      su último decimal, la salida de errores recibe una línea \"aviso:\" que\n"
      "      dice que el resultado es aproximado.\n"
      "      --salida F escribe el resultado en F con el formato de archivo real\n"
      "      (UTF-8 con marca, CR LF).\n"
      "      Con escalonada o reducida, --pasos escribe antes del resultado un paso\n"
      "      por línea (F1 <-> F3, F3 <- (k)*F3, F2 <- F2 + (k)*F1, y F2[3] <- 0 para\n"
      "      una entrada que la regla de 1e-6 pone a cero), con k a 16 decimales (o\n"
      "      su fracción con --fracciones; un k distinto de 0 que así se leería 0 va\n"
      "      con su potencia de diez, 1*10^(-17)); en aritmética exacta no hay pasos\n"
      "      de redondeo y cada k es su fracción exacta. --solucion escribe después lo\n"
      "      que dice el sistema reducido: compatible determinado, compatible\n"
      "      indeterminado o incompatible; rango R RA; y xI = valor, xI = expresión\n"
      "      o xI libre por variable, o la fila I que se lee 0 = c. Una línea \"--\"\n"
      "      separa cada parte; con --salida, el archivo recibe solo el sistema.\n"
      "      --formato latex escribe el sistema como matriz de LaTeX (con la barra\n"
      "      antes de b: \\left(\\begin{array}{cc|c}...\\end{array}\\right); 1/3 como\n"
      "      \\frac{1}{3}, raiz(5) como \\sqrt{5}) y --formato markdown como tabla; con\n"
      "      --pasos, cada paso como lo escribe la ventana \"Pasos\" (F2 ← F2 − 2·F1)\n"
      "      seguido de la matriz que deja, y con --solucion, la lectura de la\n"
      "      ventana. Una línea vacía separa cada parte; con --salida, el archivo\n"
      "      recibe el sistema en ese formato (UTF-8, sin marca). Otro valor de\n"
      "      --formato termina con estado 2.\n"

      "      discutir (\"Discutir\") discute un sistema cuyas celdas son polinomios en\n"
      "      un parámetro (a, b, k, m o t): un bloque por caso, separados por \"--\";\n"
      "      primero el caso general, \"Si a ≠ 1 y a ≠ -2:\" (\"Para todo a:\" si no hay\n"
      "      valores críticos), luego cada valor crítico en orden creciente,\n"
      "      \"Si a = 1:\", cada uno con las líneas de --solucion (en el caso general,\n"
      "      funciones racionales del parámetro: x1 = 1/(a+2)). Con --pasos, antes,\n"
      "      la eliminación sin fracciones sobre los polinomios, un paso por línea\n"
      "      (F2 <- (a)*F2 + (-1)*F1, F3 <- ((a^2-1)*F3 + (-a+1)*F2)/(a)).\n"
      "      --formato no vale con cramer ni con discutir, ni --solucion ni --salida\n"
      "      con discutir (estado 2).\n"
      "      Ejemplo: tessaru-calc sistema reducida s.dat --fracciones --formato latex\n"
      "      Un mensaje de error o de información va a la salida de errores (estado 1).\n"
      "  tessaru-calc sistema paso ARCHIVO OPERACION... [--decimales N]\n"
      "      Aplica cada operación de filas escrita a mano, en orden y exactamente:\n"
      "      \"F2 <- F2 - 2F1\", \"F2 → F2 - 2F1\", \"F1 <-> F3\", \"F3 <- (1/3)F3\",\n"
      "      \"F2 <- 3F2 + F1\" (los factores, con la sintaxis de las celdas), y\n"
      "      escribe el archivo de sistema resultante con cada valor como fracción\n"
      "      (con --decimales N, como su decimal redondeado a N decimales).\n"
      "      Una operación mal escrita o que no es elemental (una fila por 0, una\n"
      "      fila sustituida por un múltiplo de otra) es un mensaje (estado 1).\n"
      "  tessaru-calc sistema comprobar ANTES DESPUES\n"
      "      Dice si el sistema DESPUES se sigue de ANTES por un paso: \"correcto\" y\n"
      "      las operaciones, una por línea (F2 <- F2 + (-2)*F1); \"correcto, pero\n"
      "      no es un solo paso\" si es equivalente por un camino más largo; o\n"
      "      \"incorrecto\" con una línea \"fila I\" por fila que no se sigue y\n"
      "      \"celda [i,j]\" por celda que falla cuando una operación explica el\n"
      "      resto de la fila. Estado 0 con cualquier veredicto.\n",
      &Ejecutar,
  };
}

}  // namespace tessaru::cli
