/*
 * Turns an error code into its Spanish reason through one switch, which ConMotivo uses to write
 * the second line under a caller's text.
 */
#include "eval/Motivo.h"

#include "eval/Evaluador.h"
#include "eval/Preparar.h"

namespace tessaru {

Texto MotivoDeError(uint8_t codigo) {
  switch (codigo) {
    case kCodigoFuncion:
      return u"funci\u00F3n o potencia sin valor real";
    case kCodigoDivisionCero:
      return u"divisi\u00F3n por cero";
    // The evaluator's and the preparation's codes for malformed text share one reason.
    case kCodigoSintaxis:
    case kCodigoMalFormado:
      return u"texto mal formado";
    case kCodigoCeroEntreCero:
      return u"divisi\u00F3n de cero entre cero";
    case kCodigoDivisorInvalido:
      return u"el divisor contiene una divisi\u00F3n por cero";
    case kCodigoDesbordamiento:
      return u"desbordamiento: el valor excede el rango num\u00E9rico";
    case kCodigoVariableE:
      return u"la letra E es la constante e y no puede ser una variable";
    case kCodigoAnidamiento:
      return u"expresi\u00F3n demasiado anidada";
    // Success leaves code 0 as well, so this text makes sense only once the caller has seen Error
    // set.
    case 0:
      return u"n\u00FAmero demasiado grande";
    default:
      return u"la expresi\u00F3n no tiene valor";
  }
}

Texto ConMotivo(const Texto& primeraLinea, uint8_t codigo) {
  return primeraLinea + u"\n" + MotivoDeError(codigo);
}

}  // namespace tessaru
