// tessaru-calc comprobar OPERACION ARCHIVO... --respuesta R [--respuesta R2 ...]
//                       [--t TEXTO] [--k N]
// «Comprobar mi respuesta» without a window: the files are loaded as
// `aplicar` loads them, the operation is computed exactly, and each answer
// file (a matrix file; for several results, one per matrix in the order the
// result names them) is judged by the rule of its kind of result
// (workbench/ComprobarRespuesta.h). OPERACION may also be `escalonada` or
// `reducida` (the systems window's buttons), `solucion` or `cramer`, with a
// system file and an answer that is a system file (escalonada, reducida) or
// a matrix (solucion: [x0 | v1 ... vk]; cramer: x).
//
// The first line is "correcto" or "incorrecto"; see LineasVeredicto. Exit 0
// for either verdict, 1 for a box, 2 for a usage error.

#include <optional>
#include <string>
#include <vector>

#include "check/Reglas.h"
#include "check/Respuesta.h"
#include "cli/Argumentos.h"
#include "cli/PlataformaConsola.h"
#include "cli/Practica.h"
#include "cli/Suborden.h"
#include "controls/ArchivoTexto.h"
#include "controls/Entero.h"
#include "controls/Errores.h"
#include "controls/LecturaTabla.h"
#include "eval/Motivo.h"
#include "exact/Algebra.h"
#include "exact/Cramer.h"
#include "exact/Escalonar.h"
#include "numeric/NumeroTexto.h"
#include "numeric/Texto.h"
#include "systems/VentanasSistemas.h"
#include "workbench/ComprobarRespuesta.h"
#include "workbench/Exacta.h"
#include "workbench/MatricialForm.h"

namespace tessaru::cli {

namespace {

// Tells which of the two paths a request takes: No goes through the main window's operations in
// ComprobarEnVentana, the other values through ComprobarSistema.
enum class DeSistema { No, Escalonada, Reducida, Solucion, Cramer };

// The command line after checking. The answers keep the order in which they were given, because
// they are matched by position with the matrices of the result. An absent t or k leaves the form's
// own value in place.
struct PeticionComprobar {
  std::string operacion;
  DeSistema sistema = DeSistema::No;
  std::vector<std::string> archivos;
  std::vector<std::string> respuestas;
  std::optional<std::string> t;
  std::optional<int32_t> k;
};

// Only these exact lower-case words count as system operations. Other text gives No and still has
// to pass the checks on the box's operations in LeerPeticion.
DeSistema LeerDeSistema(std::string_view texto) {
  if (texto == "escalonada") return DeSistema::Escalonada;
  if (texto == "reducida") return DeSistema::Reducida;
  if (texto == "solucion") return DeSistema::Solucion;
  if (texto == "cramer") return DeSistema::Cramer;
  return DeSistema::No;
}

// Sorts the arguments into options and positionals first, then checks the whole request, so that a
// usage mistake is raised before a form is created or a file is opened.
PeticionComprobar LeerPeticion(std::span<const std::string> argumentos) {
  PeticionComprobar p;
  std::vector<std::string> posicionales;
  bool opciones = true;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    // A single dash does not make an option, so "-x" is positional. After the first "--" the rest
    // is positional as well, including a second "--".
    if (!opciones || !a.starts_with("--")) {
      posicionales.push_back(a);
    } else if (a == "--") {
      opciones = false;
    } else if (auto r = ValorDeOpcion(argumentos, i, "--respuesta")) {
      p.respuestas.push_back(*r);
    } else if (auto t = ValorDeOpcion(argumentos, i, "--t")) {
      p.t = *t;
    } else if (auto k = ValorDeOpcion(argumentos, i, "--k")) {
      p.k = EnteroEnRango("--k", *k, 50);
    } else {
      // Only the name is reported: "--x=3" gives "--x". Without '=' find returns npos and substr
      // keeps the whole argument.
      throw ErrorDeUso{"opción desconocida: " + a.substr(0, a.find('='))};
    }
  }
  if (posicionales.empty()) throw ErrorDeUso{"falta la operación."};
  p.operacion = posicionales.front();
  p.archivos.assign(posicionales.begin() + 1, posicionales.end());
  p.sistema = LeerDeSistema(p.operacion);
  const Texto op = DesdeUtf8(p.operacion);
  // The system words skip both this test and the next, which are about the box's operations. The
  // two stay apart so that an unknown text and a known operation with nothing to compare get
  // different messages.
  if (p.sistema == DeSistema::No && ReglaDe(op) == nullptr && BuscarOperacion(op) == nullptr) {
    throw ErrorDeUso{"la operación \"" + p.operacion +
                     "\" no es ninguna de la lista (ni escalonada, reducida, solucion o cramer)."};
  }
  if (p.sistema == DeSistema::No && !SePuedeComprobar(op)) {
    throw ErrorDeUso{"la operación \"" + p.operacion + "\" no da un resultado que comprobar."};
  }
  // ComprobarSistema reads archivos[0] without looking at the size, and relies on this check.
  if (p.sistema != DeSistema::No && p.archivos.size() != 1) {
    throw ErrorDeUso{p.operacion + " se comprueba sobre un ARCHIVO de sistema."};
  }
  if (p.respuestas.empty()) throw ErrorDeUso{"falta --respuesta R."};
  return p;
}

// The cell texts a table file holds (a matrix file, or a system file, whose
// cells go to C), read by the main window's "&Abrir" so that every rule of
// reading applies; nothing once a box was shown.
std::optional<std::vector<std::vector<Texto>>> LeerTablaDeArchivo(const std::string& archivo,
                                                                  PlataformaConsola& plataforma) {
  // A new form for each file keeps the cells of one answer from mixing with those of another.
  TMatricialForm form(plataforma);
  // The file name has to be in place before the click, which asks the platform for it.
  plataforma.ResponderArchivo(RutaArchivo(archivo));
  form.Abrir1Click();
  if (plataforma.HuboAviso()) return std::nullopt;
  Texto encabezado;
  try {
    // The form does not say which table it filled, so the header is read again here. at(0) throws
    // on a file without lines, and that ends in the same box as a failed read.
    encabezado = LeerLineas(RutaArchivo(archivo)).at(0);
  } catch (const std::exception&) {
    plataforma.MostrarError(u"No se pudo leer " + DesdeUtf8(archivo));
    return std::nullopt;
  }
  Texto nombre;
  Texto resto;
  PartirTexto(encabezado, u';', nombre, resto);
  // This must come after PartirTexto, which writes nombre: a system's header names no matrix, and
  // its cells are looked for in C.
  if (encabezado.ends_with(u"*SisLin**")) nombre = u"C";
  TablaCeldas* T = nombre == u"A"   ? &form.A
                   : nombre == u"B" ? &form.B
                   : nombre == u"C" ? &form.C
                                    : nullptr;
  if (T == nullptr) {
    plataforma.MostrarError(u"El archivo " + DesdeUtf8(archivo) +
                            u" no es una matriz A, B o C ni un sistema");
    return std::nullopt;
  }
  // The size comes from the row and column boxes that belong to the chosen table, matched by
  // address. A box whose text is not an integer counts as 0.
  const Edicion& f = T == &form.A ? form.AFilas : T == &form.B ? form.BFilas : form.CFilas;
  const Edicion& c = T == &form.A ? form.AColumnas : T == &form.B ? form.BColumnas : form.CColumnas;
  return TextosDeTabla(*T, TextoAEntero(f.Text()).value_or(0), TextoAEntero(c.Text()).value_or(0));
}

// Every answer file, evaluated; a cell without a value is a box as in any table.
std::optional<std::vector<MatrizRespuesta>> LeerRespuestas(const PeticionComprobar& p,
                                                           PlataformaConsola& plataforma) {
  std::vector<MatrizRespuesta> respuestas;
  for (const std::string& archivo : p.respuestas) {
    const auto textos = LeerTablaDeArchivo(archivo, plataforma);
    if (!textos) return std::nullopt;
    LecturaRespuesta l = LeerRespuesta(*textos);
    // The first cell that cannot be evaluated ends the reading, and the answers already read are
    // dropped. The box names the file and the cell, as in "[1,2]", followed by the reason for the
    // code.
    if (l.mala) {
      plataforma.MostrarError(ConMotivo(u"Error en dato de la respuesta " + DesdeUtf8(archivo) +
                                            u" [" + EnteroATexto(l.mala->fila) + u"," +
                                            EnteroATexto(l.mala->columna) + u"]",
                                        l.mala->codigo));
      return std::nullopt;
    }
    respuestas.push_back(std::move(l.matriz));
  }
  return respuestas;
}

// Follows the steps of aplicar on a form of its own: link the systems window, open the files in
// order, set t and k, then hand over the operation. Nothing is returned once opening a file has
// shown a box.
std::optional<ComprobacionRespuesta> ComprobarEnVentana(const PeticionComprobar& p,
                                                        PlataformaConsola& plataforma,
                                                        const std::vector<MatrizRespuesta>& r) {
  TMatricialForm form(plataforma);
  VentanasSistemas sistemas(plataforma);
  form.SetVentanaSistemas(&sistemas.Sistema);
  for (const auto& archivo : p.archivos) {
    plataforma.ResponderArchivo(RutaArchivo(archivo));
    form.Abrir1Click();
    if (plataforma.HuboAviso()) return std::nullopt;
  }
  if (p.t) form.btnNumt.SetText(DesdeUtf8(*p.t));
  if (p.k) form.Exponente.SetValue(*p.k);
  // The callback lets the form's check find out whether a box appeared, without depending on the
  // console platform.
  return ComprobarEnFormulario(form, DesdeUtf8(p.operacion), r,
                               [&plataforma] { return plataforma.HuboAviso(); });
}

// Judges an answer on the exact values of the system file, with no window operation involved.
// Problems with the data are shown as boxes and give nullopt; otherwise the verdict comes from the
// rule for the chosen operation.
std::optional<ComprobacionRespuesta> ComprobarSistema(const PeticionComprobar& p,
                                                      PlataformaConsola& plataforma,
                                                      const std::vector<MatrizRespuesta>& r) {
  const auto s = LeerSistemaExactoDe(p.archivos[0], plataforma);
  if (!s) return std::nullopt;
  const MatrizRacional M(s->valores);
  ComprobacionRespuesta c;
  // The one name matches the one answer demanded below, so the count check in Ejecutar passes for
  // systems.
  c.nombres = {u"C"};
  // Has to stand before the switch, where r[0] is read.
  if (r.size() != 1) {
    plataforma.MostrarError(u"Se espera una sola respuesta");
    return std::nullopt;
  }
  const MatrizRacional A = M.BloqueColumnas(0, s->variables);
  // b is the column right after the coefficients, or a block of no columns when the file has none.
  // With 3 variables, a matrix of 4 columns gives column 3, counted from 0, and one of 3 columns
  // gives an empty b.
  const MatrizRacional b = M.BloqueColumnas(s->variables, M.Columnas() > s->variables ? 1 : 0);
  switch (p.sistema) {
    case DeSistema::Escalonada:
      // Echelon forms are not unique, so the answer is compared with the system itself and not
      // with one computed form.
      c.veredicto = CompararEscalonada(M, s->variables, r[0]);
      break;
    case DeSistema::Reducida: {
      // The reduced form is unique, so it is computed and compared as a single expected matrix.
      // The elimination works in place on R, a separate copy of the rows.
      TMatricesRacionales R = M.ComoFilas();
      EscalonarReducidaExacta(R, M.Filas(), M.Columnas(), s->variables);
      c.veredicto = CompararUnica({EsperadaDe(MatrizRacional(R))}, r);
      break;
    }
    case DeSistema::Solucion:
      // Only a solution needs this test here; the two echelon cases accept a system without b.
      if (b.Columnas() != 1) {
        plataforma.MostrarError(u"El sistema no tiene columna b");
        return std::nullopt;
      }
      // An incompatible system has no point x0 to compare with, so it ends in a box and not in an
      // "incorrecto".
      if (ResolverExacto(A, b).Tipo == TipoSistemaExacto::Incompatible) {
        plataforma.MostrarError(u"El sistema es incompatible: no tiene solución");
        return std::nullopt;
      }
      c.veredicto = CompararSolucion(A, b, r[0]);
      break;
    case DeSistema::Cramer: {
      const TMetodoExacto x = CramerExacta(A, b);
      if (!x.Bien()) {
        plataforma.MostrarError(x.Fallo);
        return std::nullopt;
      }
      c.veredicto = CompararUnica({EsperadaDe(x.Matrices[0].Valores)}, r);
      break;
    }
    // Not reached from Ejecutar, which sends No to ComprobarEnVentana; it keeps the switch
    // complete over the enumeration.
    case DeSistema::No:
      break;
  }
  return c;
}

// Parses outside ResolverYEntregar, so usage mistakes go straight to EjecutarCalc. The work itself
// runs inside the resolver, where nullopt means that a box has already written its message.
int Ejecutar(std::span<const std::string> argumentos, Consola& consola) {
  if (!argumentos.empty() && PideAyuda(argumentos[0])) {
    EscribirAyudaDe(SubordenComprobar(), consola.salida);
    return kSalidaBien;
  }
  const PeticionComprobar p = LeerPeticion(argumentos);
  PlataformaConsola plataforma(consola.errores);
  return ResolverYEntregar(
      [&]() -> std::optional<std::vector<Texto>> {
        // The answers are read before anything is computed, so a bad answer file is reported
        // without running the operation.
        const auto respuestas = LeerRespuestas(p, plataforma);
        if (!respuestas) return std::nullopt;
        const auto c = p.sistema == DeSistema::No ? ComprobarEnVentana(p, plataforma, *respuestas)
                                                  : ComprobarSistema(p, plataforma, *respuestas);
        if (!c) return std::nullopt;
        // How many matrices a result has is known only after computing it, hence a usage error
        // this late. For "LU(A)" with two answers, the three names give "LU(A) da 3 matrices (P,
        // L, U)". The test needs a verdict, so that a failed operation reports its own reason
        // below and not a wrong count.
        if (c->veredicto && c->nombres.size() != respuestas->size()) {
          std::string nombres;
          for (const Texto& n : c->nombres) nombres += (nombres.empty() ? "" : ", ") + AUtf8(n);
          if (c->nombres.size() == 1) {
            throw ErrorDeUso{p.operacion + " da una sola matriz: hace falta una sola --respuesta."};
          }
          throw ErrorDeUso{p.operacion + " da " + std::to_string(c->nombres.size()) +
                           " matrices (" + nombres + "): hace falta una --respuesta por cada una."};
        }
        // Without a verdict the operation could not be carried out on these data; the reason is
        // shown as a box and the run ends with kSalidaFallo.
        if (!c->veredicto) {
          plataforma.MostrarError(c->fallo);
          return std::nullopt;
        }
        // Both verdicts leave as ordinary lines, so "incorrecto" also ends with kSalidaBien.
        return LineasVeredicto(*c->veredicto, c->nombres);
      },
      std::nullopt, consola);
}

}  // namespace

// Ejecutar calls this again for --ayuda, and EjecutarCalc prints the usage line after a usage
// error, so an option added to LeerPeticion has to be added to these texts too.
Suborden SubordenComprobar() {
  return {
      "comprobar",
      "comprobar OPERACION ARCHIVO... --respuesta R [--respuesta R2 ...] [--t TEXTO] [--k N]",
      "      Comprueba una respuesta hecha a mano, como \"Comprobar mi respuesta\".\n"
      "      Abre cada ARCHIVO como aplicar, calcula OPERACION (un texto de la caja,\n"
      "      como \"Inversa(A)\", \"VectoresPropios(A)\", \"LU(A)\" o \"BaseNucleo(A)\")\n"
      "      en aritmética exacta y compara con cada archivo R de la respuesta (uno\n"
      "      por matriz del resultado, en su orden: P, L, U). OPERACION también\n"
      "      puede ser escalonada o reducida (un ARCHIVO de sistema y una respuesta\n"
      "      que es un sistema), solucion (la respuesta es [x0 | v1 ... vk]: un punto\n"
      "      y una base de las direcciones) o cramer (la columna x). Un resultado\n"
      "      único se compara celda a celda como número (2/4, 0.5 y 1/2 son iguales;\n"
      "      0.333 vale por 1/3 redondeado a 3 decimales); uno que no lo es vale en\n"
      "      cualquiera de sus formas: otra forma escalonada, vectores propios\n"
      "      escalados, otra base del mismo espacio, el polinomio det(λI − A) o\n"
      "      det(A − λI), valores propios en otro orden, otra P·A = L·U; y\n"
      "      \"SVD(A)\" vale con cualquier U y V ortonormales y U·S·Vᵀ = A, a los\n"
      "      decimales escritos (como otra forma o base escrita con decimales).\n"
      "      Escribe \"correcto\" (y en otra línea lo que se aceptó) o \"incorrecto\"\n"
      "      y una línea \"C[i,j]\" por celda errónea (\"L[i,j]\" con varias matrices),\n"
      "      o \"tamaño RxC, se esperaba RxC\". Estado 0 con cualquier veredicto, 1\n"
      "      si aparece un mensaje (una celda que no se evalúa, una operación que\n"
      "      no se puede hacer con estos datos), 2 si la orden está mal escrita.\n"
      "      Ejemplo: tessaru-calc comprobar \"Inversa(A)\" a.dat --respuesta mia.dat\n",
      Ejecutar,
  };
}

}  // namespace tessaru::cli
