// tessaru-calc preparar EXPR...
// One line per expression: the text the evaluator reads, or "Error <code>".

#include "eval/Preparar.h"

#include "cli/Suborden.h"
#include "numeric/Texto.h"

namespace tessaru::cli {

namespace {

// Takes no options besides help, so there is no option reader: past the first argument, even text
// beginning with "--" is an expression.
int Ejecutar(std::span<const std::string> argumentos, Consola& consola) {
  if (!argumentos.empty() && PideAyuda(argumentos[0])) {
    EscribirAyudaDe(SubordenPreparar(), consola.salida);
    return kSalidaBien;
  }
  // Only a leading "--" is skipped. It lets the first expression be "--ayuda" or "--" itself. With
  // nothing after it, desde equals the size and the request is refused like an empty one.
  size_t desde = !argumentos.empty() && argumentos[0] == "--" ? 1 : 0;
  if (desde >= argumentos.size()) throw ErrorDeUso{"falta al menos una expresión."};
  int estado = kSalidaBien;
  for (const auto& e : argumentos.subspan(desde)) {
    bool error = false;
    uint8_t codigo = 0;
    // Required by the call but not printed; each expression starts with an empty one.
    Texto variables;
    const Texto preparada = PrepararExpresion(DesdeUtf8(e), variables, error, codigo);
    if (error) {
      consola.salida << "Error " << static_cast<int>(codigo) << "\n";
      // The loop goes on, so later expressions still get their line.
      estado = kSalidaFallo;
    } else {
      consola.salida << AUtf8(preparada) << "\n";
    }
  }
  return estado;
}

}  // namespace

Suborden SubordenPreparar() {
  return {
      "preparar",
      "preparar EXPR...",
      "      Escribe cada expresión tal como la lee el evaluador: en mayúsculas, sin\n"
      "      blancos, con los nombres canónicos de las funciones, pi y e escritos\n"
      "      como números y los productos implícitos con \"*\"; o \"Error <código>\"\n"
      "      (21 o 22) si la expresión está mal formada.\n"
      "      Ejemplo: tessaru-calc preparar \"2sen(pi/6)\" da 2*SEN(3.1415926535897932385/6)\n",
      Ejecutar,
  };
}

}  // namespace tessaru::cli
