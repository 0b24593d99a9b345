// tessaru-calc evaluar [--decimales N] [--fracciones] [--exacto] EXPR...
// One line per expression: its value as a result cell shows it, or
// "Error <code>". With --fracciones or --exacto a rational expression is
// computed exactly; any other gets its 80-bit value and a warning on
// standard error.

#include <string>
#include <vector>

#include "cli/Argumentos.h"
#include "cli/Suborden.h"
#include "eval/Evaluador.h"
#include "exact/Celda.h"
#include "exact/Decimal.h"
#include "numeric/Fraccion.h"
#include "numeric/Texto.h"

namespace tessaru::cli {

namespace {

// Both the upper limit of --decimales and the value used when the option is absent.
constexpr int kDecimalesMaximos = 16;

struct PeticionEvaluar {
  FormaNumero forma{kDecimalesMaximos, false};
  bool exacto = false;  // --exacto, or --fracciones
  std::vector<std::string> expresiones;
};

// The cast can't lose anything, since EnteroEnRango has already limited the value to 0 to 16.
uint8_t LeerDecimales(std::string_view texto) {
  return static_cast<uint8_t>(EnteroEnRango("el número de decimales", texto, kDecimalesMaximos));
}

// Options may stand anywhere before a "--"; after it every argument is an
// expression. An argument beginning with a single "-" is an expression
// ("-2^2").
PeticionEvaluar LeerPeticion(std::span<const std::string> argumentos) {
  PeticionEvaluar p;
  bool opciones = true;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string_view a = argumentos[i];
    if (!opciones || !a.starts_with("--")) {
      p.expresiones.emplace_back(a);
    } else if (a == "--") {
      opciones = false;
    } else if (a == "--decimales") {
      if (i + 1 >= argumentos.size()) throw ErrorDeUso{"falta el número tras --decimales."};
      p.forma.Decimales = LeerDecimales(argumentos[++i]);
    } else if (a.starts_with("--decimales=")) {
      p.forma.Decimales = LeerDecimales(a.substr(12));
    } else if (a == "--fracciones") {
      p.forma.Fracciones = true;
      p.exacto = true;
    } else if (a == "--exacto") {
      p.exacto = true;
    } else {
      throw ErrorDeUso{"opción desconocida: " + std::string(a)};
    }
  }
  if (p.expresiones.empty()) throw ErrorDeUso{"falta al menos una expresión."};
  return p;
}

// The exact value of a rational expression under the display rule; the
// 80-bit one, in decimals with --exacto, of any other, and why on errores.
void EscribirExacto(const std::string& expresion, const FormaNumero& forma, Consola& consola) {
  const CeldaExacta c = EvaluarCeldaExacta(DesdeUtf8(expresion));
  if (c.EsRacional()) {
    consola.salida << AUtf8(TextoExacto(c.Exacto, forma)) << "\n";
    return;
  }
  consola.salida << AUtf8(TextoEnForma(c.Valor, forma)) << "\n";
  consola.errores << "aviso: \u00AB" << expresion << "\u00BB no es un n\u00FAmero racional ("
                  << AUtf8(TextoNoRacional(c.Motivo)) << "): resultado aproximado\n";
}

int Ejecutar(std::span<const std::string> argumentos, Consola& consola) {
  if (!argumentos.empty() && PideAyuda(argumentos[0])) {
    EscribirAyudaDe(SubordenEvaluar(), consola.salida);
    return kSalidaBien;
  }
  const PeticionEvaluar p = LeerPeticion(argumentos);
  int estado = kSalidaBien;
  for (const auto& e : p.expresiones) {
    bool error = false;
    uint8_t codigo = 0;
    const Extended valor = EvaluarExpresion(DesdeUtf8(e), error, codigo);
    if (error) {
      consola.salida << "Error " << static_cast<int>(codigo) << "\n";
      estado = kSalidaFallo;
    } else if (p.exacto) {
      EscribirExacto(e, p.forma, consola);
    } else {
      consola.salida << AUtf8(TextoEnForma(valor, p.forma)) << "\n";
    }
  }
  return estado;
}

}  // namespace

Suborden SubordenEvaluar() {
  return {
      "evaluar",
      "evaluar [--decimales N] [--fracciones] [--exacto] EXPR...",
      "      Evalúa cada expresión y escribe una línea por cada una: su valor con N\n"
      "      decimales (0 a 16; 16 si no se indica), tal como lo muestra una celda\n"
      "      de resultado, o \"Error <código>\" si no tiene valor. Códigos: 5 función\n"
      "      o potencia sin valor real, 6 división por cero, 7 expresión mal leída,\n"
      "      11 cero entre cero, 12 divisor que ya dividía por cero, 21 variable E\n"
      "      declarada, 22 texto mal formado, 25 desbordamiento, 26 más de 1000\n"
      "      paréntesis y funciones anidados, 0 evaluación abandonada sin otra causa\n"
      "      (un numeral demasiado grande, falta de memoria).\n"
      "      --fracciones calcula en aritmética racional exacta cada expresión\n"
      "      racional (enteros, decimales, + - * /, potencias enteras, paréntesis)\n"
      "      y escribe su fracción (\"1/3\", \"-7/2\", \"2\") si tiene a lo sumo 40\n"
      "      caracteres, o su decimal redondeado del valor exacto; un valor no nulo\n"
      "      nunca se escribe 0 (\"1*10^(-20)\"). --exacto calcula igual y escribe\n"
      "      decimales. Una expresión que no es racional (pi, e, funciones,\n"
      "      exponentes no enteros) se escribe como hoy y la salida de errores\n"
      "      recibe una línea \"aviso: ... resultado aproximado\"; el estado es 0.\n"
      "      Ejemplo: tessaru-calc evaluar --decimales 4 \"sen(pi/6)\" \"2raiz(3)\"\n"
      "      Ejemplo: tessaru-calc evaluar --fracciones \"1/3+1/6\" \"pi\"\n"
      "      Ejemplo: tessaru-calc evaluar --exacto \"1+10^(0-20)-1\"\n",
      Ejecutar,
  };
}

}  // namespace tessaru::cli
