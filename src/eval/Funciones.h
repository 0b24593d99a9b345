#pragma once
// The 28 elementary functions of the expression language. Each takes and
// yields one Extended; a function that cannot produce a value (a domain
// guard, or an invalid operation, division by zero or overflow met in its
// formula) throws FalloNumerico, which the evaluator turns into code 5.

#include <span>
#include <string_view>

#include "numeric/Extended.h"

namespace tessaru {

using FuncionElemental = Extended (*)(Extended);

struct EntradaFuncion {
  std::u16string_view Nombre;  // canonical upper-case name
  FuncionElemental Funcion;
};

// The only link between the evaluator and the library. The evaluator tries
// the names in this order, so a longer name comes before any shorter name it
// begins with (SQRT before SQR, LOG2 before LOG, SENH before SEN).
std::span<const EntradaFuncion> TablaDeFunciones();

// The functions one by one, for the table and for tests.
namespace funciones {
Extended Arctan(Extended x);
Extended Arcsen(Extended x);
Extended Arccos(Extended x);
Extended Arccot(Extended x);
Extended Asenh(Extended x);
Extended Acosh(Extended x);
Extended Atanh(Extended x);
Extended Sqrt(Extended x);
Extended Fact(Extended x);
Extended Log2(Extended x);
Extended Senh(Extended x);
Extended Cosh(Extended x);
Extended Tanh(Extended x);
Extended Ent(Extended x);
Extended Abs(Extended x);
Extended Rad(Extended x);
Extended Gra(Extended x);
Extended Sgn(Extended x);
Extended Sqr(Extended x);
Extended Sen(Extended x);
Extended Cos(Extended x);
Extended Exp(Extended x);
Extended Tan(Extended x);
Extended Csc(Extended x);
Extended Sec(Extended x);
Extended Cot(Extended x);
Extended Log(Extended x);
Extended Ln(Extended x);
}  // namespace funciones

}  // namespace tessaru
