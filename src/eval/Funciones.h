#pragma once
// The 28 elementary functions of the expression language. Each takes and
// yields one Extended; a function that cannot produce a value (a domain
// guard, or an invalid operation, division by zero or overflow met in its
// formula) throws FalloNumerico, which the evaluator turns into code 5.

#include <array>
#include <span>
#include <string_view>

#include "numeric/Extended.h"

namespace tessaru {

using FuncionElemental = Extended (*)(Extended);

struct EntradaFuncion {
  std::u16string_view Nombre;  // canonical upper-case name
  FuncionElemental Funcion;
  // The other upper-case spellings preparation turns into the name.
  std::array<std::u16string_view, 3> OtrasGrafias{};
};

// The only link between the evaluator and the library, and the one list of
// names: preparation derives from it the spellings it recognises (and the
// order it replaces them in: longest first, then in this order), the
// evaluator tries the canonical names in this order. So a longer name comes
// before any shorter name it begins with (SQRT before SQR, LOG2 before LOG,
// SENH before SEN). Adding a function is one row here and its definition.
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

inline constexpr EntradaFuncion kTablaDeFunciones[] = {
    {u"ARCTAN", funciones::Arctan, {u"ATAN"}},
    {u"ARCCOT", funciones::Arccot, {u"ACOT"}},
    {u"ARCSEN", funciones::Arcsen, {u"ARCSIN", u"ASEN", u"ASIN"}},
    {u"ARCCOS", funciones::Arccos, {u"ACOS"}},
    {u"ASENH", funciones::Asenh},
    {u"ACOSH", funciones::Acosh},
    {u"ATANH", funciones::Atanh},
    {u"FACT", funciones::Fact},
    {u"SQRT", funciones::Sqrt, {u"RAIZ"}},
    {u"LOG2", funciones::Log2},
    {u"SENH", funciones::Senh, {u"SINH"}},
    {u"COSH", funciones::Cosh},
    {u"TANH", funciones::Tanh},
    {u"ENT", funciones::Ent},
    {u"RAD", funciones::Rad},
    {u"GRA", funciones::Gra},
    {u"TAN", funciones::Tan},
    {u"SQR", funciones::Sqr, {u"POT"}},
    {u"SEN", funciones::Sen, {u"SIN"}},
    {u"COS", funciones::Cos},
    {u"CSC", funciones::Csc},
    {u"SEC", funciones::Sec},
    {u"COT", funciones::Cot},
    {u"EXP", funciones::Exp},
    {u"ABS", funciones::Abs},
    {u"LOG", funciones::Log},
    {u"SGN", funciones::Sgn},
    {u"LN", funciones::Ln},
};

}  // namespace tessaru
