// tessaru-calc sistema paso ARCHIVO OPERACION...
// tessaru-calc sistema comprobar ANTES DESPUES
// The practice of «Comprobar mis pasos» without a window. `paso` applies
// each row-operation text in order, exactly, and writes the system file
// lines as `sistema reducida` does, every value as its fraction; a refused
// operation is a box (exit 1). `comprobar` says whether DESPUES follows from
// ANTES by one step of a reduction (check/ComprobarPaso.h).

#include "cli/Practica.h"

#include <optional>
#include <string>
#include <vector>

#include "check/ComprobarPaso.h"
#include "check/OperacionFila.h"
#include "check/Respuesta.h"
#include "cli/PlataformaConsola.h"
#include "controls/Entero.h"
#include "controls/LecturaTabla.h"
#include "eval/Motivo.h"
#include "exact/Decimal.h"
#include "systems/VentanasSistemas.h"

namespace tessaru::cli {

namespace {

// The header line with its decimals field (the fourth) set to N.
Texto ConDecimales(const Texto& encabezado, int32_t decimales) {
  // Starting with one empty field keeps back() valid from the first character on. Empty fields are
  // kept too, so joining them again changes nothing but the decimals: -2;3;2;16;*SisLin** with 4
  // becomes -2;3;2;4;*SisLin**.
  std::vector<Texto> campos{Texto()};
  for (char16_t c : encabezado) {
    if (c == u';') {
      campos.emplace_back();
    } else {
      campos.back() += c;
    }
  }
  // A header with fewer than four fields comes back unchanged.
  if (campos.size() > 3) campos[3] = EnteroATexto(decimales);
  Texto t;
  for (size_t i = 0; i < campos.size(); ++i) t += (i > 0 ? u";" : u"") + campos[i];
  return t;
}

// The first argument is the file and the rest are operations. The result is all or nothing: one
// refused operation discards the work of those before it.
std::optional<std::vector<Texto>> Paso(std::span<const std::string> argumentos,
                                       std::optional<int32_t> decimales,
                                       PlataformaConsola& plataforma) {
  auto s = LeerSistemaExactoDe(argumentos[0], plataforma);
  if (!s) return std::nullopt;
  const auto filas = static_cast<int32_t>(s->valores.size());
  for (size_t i = 1; i < argumentos.size(); ++i) {
    const LecturaOperacionFila op = LeerOperacionFila(DesdeUtf8(argumentos[i]), filas);
    // Validity is checked before the operation is dereferenced, and each text is read only after
    // the previous operation was applied, so the first bad one is the one reported.
    if (!op.Valida()) {
      plataforma.MostrarError(u"No se aplica \u00AB" + DesdeUtf8(argumentos[i]) + u"\u00BB: " +
                              op.error);
      return std::nullopt;
    }
    // Works in place, so each operation sees the rows the previous one left: after F1 <-> F2, the
    // text F2 <- 2F2 doubles what was row 1 in the file.
    AplicarOperacionFila(s->valores, *op.operacion);
  }
  // Each value as its fraction, which reads back to the same value; with
  // --decimales, as its decimal rounded from the exact value.
  std::vector<Texto> lineas{decimales ? ConDecimales(s->lineas[0], *decimales) : s->lineas[0]};
  // Only the header is taken from the lines read; the cells are written anew, row by row, in the
  // order the file form expects. Row operations keep the size, so the header's counts still hold.
  for (const auto& fila : s->valores) {
    for (const Racional& x : fila) {
      lineas.push_back(decimales ? TextoDecimal(x, static_cast<uint8_t>(*decimales))
                                 : x.TextoFraccion());
    }
  }
  return lineas;
}

// Nothing is returned only when a file cannot be used or the sizes differ. A verdict that the step
// is wrong is still a result, and its lines are delivered like those of a correct one.
std::optional<std::vector<Texto>> Comprobar(std::span<const std::string> argumentos,
                                            PlataformaConsola& plataforma) {
  const auto antes = LeerSistemaExactoDe(argumentos[0], plataforma);
  if (!antes) return std::nullopt;
  const auto despues = LeerSistemaExactoDe(argumentos[1], plataforma);
  if (!despues) return std::nullopt;
  const MatrizRacional A(antes->valores);
  const MatrizRacional D(despues->valores);
  // The sizes must agree before the rows can be compared; a 2x3 and a 2x4 system stop here with
  // both sizes in the message.
  if (A.Filas() != D.Filas() || A.Columnas() != D.Columnas()) {
    plataforma.MostrarError(u"Los dos sistemas no tienen el mismo tamaño: " +
                            EnteroATexto(A.Filas()) + u"x" + EnteroATexto(A.Columnas()) + u" y " +
                            EnteroATexto(D.Filas()) + u"x" + EnteroATexto(D.Columnas()));
    return std::nullopt;
  }
  return LineasPaso(ComprobarPaso(A, D));
}

}  // namespace

// Drives a systems window of its own, then reads its grid cell by cell as exact values. The window
// lives only for this call; the result carries the values and lines on its own.
std::optional<SistemaExactoLeido> LeerSistemaExactoDe(const std::string& archivo,
                                                      PlataformaConsola& plataforma) {
  VentanasSistemas v(plataforma);
  // The file name must be queued before the click, because a dialog without an answer is
  // cancelled.
  plataforma.ResponderArchivo(RutaArchivo(archivo));
  v.Sistema.AbrirClick();
  // This looks at every box the platform has shown, not just those of this click, so a caller must
  // stop at the first empty result, as Paso and Comprobar do.
  if (plataforma.HuboAviso()) return std::nullopt;
  const TSistemaForm& s = v.Sistema;
  const LecturaRespuesta l =
      LeerRespuesta(TextosDeTabla(s.StringGrid1, s.NEcuaciones, s.NColumnas));
  // A cell without a value is reported by row and column before the matrix is used; the check
  // below then refuses values such as pi, which have no exact fraction.
  if (l.mala) {
    plataforma.MostrarError(ConMotivo(u"Error en dato [" + EnteroATexto(l.mala->fila) + u"," +
                                          EnteroATexto(l.mala->columna) + u"]",
                                      l.mala->codigo));
    return std::nullopt;
  }
  const auto M = RacionalDe(l.matriz);
  if (!M) {
    plataforma.MostrarError(u"Cada dato de " + DesdeUtf8(archivo) +
                            u" debe ser un número racional: se calcula exactamente");
    return std::nullopt;
  }
  return SistemaExactoLeido{M->ComoFilas(), s.NVariables, s.LineasSistema()};
}

// Looks at the first argument only. A true answer also guarantees that it exists, which
// EjecutarPractica relies on.
bool EsPractica(std::span<const std::string> argumentos) {
  return !argumentos.empty() && (argumentos[0] == "paso" || argumentos[0] == "comprobar");
}

namespace {

struct PeticionPractica {
  std::vector<std::string> resto;
  std::optional<int32_t> decimales;
};

// Reading starts at 1, after the action word. The counts checked at the end let Paso and Comprobar
// index their arguments without checks of their own.
PeticionPractica LeerPeticionPractica(std::span<const std::string> argumentos, bool paso) {
  std::vector<std::string> resto;
  std::optional<int32_t> decimales;
  for (size_t i = 1; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    // For comprobar the option is not even tried, so --decimales falls to the next branch and is
    // refused. If it is repeated for paso, the last value stands.
    if (const auto d = paso ? ValorDeOpcion(argumentos, i, "--decimales") : std::nullopt) {
      decimales = EnteroEnRango("el número de decimales", *d, 16);
    } else if (a.starts_with("--")) {
      throw ErrorDeUso{"sistema " + argumentos[0] + " no admite la opción " + a};
    } else {
      resto.push_back(a);
    }
  }
  if (paso && resto.size() < 2) {
    throw ErrorDeUso{"sistema paso necesita un ARCHIVO y una OPERACION."};
  }
  if (!paso && resto.size() != 2) throw ErrorDeUso{"sistema comprobar necesita ANTES y DESPUES."};
  return {std::move(resto), decimales};
}

}  // namespace

int EjecutarPractica(std::span<const std::string> argumentos, Consola& consola) {
  const bool paso = argumentos[0] == "paso";
  PeticionPractica peticion;
  try {
    peticion = LeerPeticionPractica(argumentos, paso);
  } catch (ErrorDeUso& e) {
    // The error is caught by reference and rethrown as the same object, so it leaves with the
    // synopsis of the action that was asked for.
    e.uso = paso ? kUsoPaso : kUsoComprobarPaso;
    throw;
  }
  PlataformaConsola plataforma(consola.errores);
  return ResolverYEntregar(
      [&] {
        return paso ? Paso(peticion.resto, peticion.decimales, plataforma)
                    : Comprobar(peticion.resto, plataforma);
      },
      std::nullopt, consola);
}

}  // namespace tessaru::cli
