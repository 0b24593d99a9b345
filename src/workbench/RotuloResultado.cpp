/*
 * Turns the text of an operation into the words that describe its result. Four texts are answered
 * in code because their words include the number or the exponent; the others are looked up in a
 * constant table by exact match.
 */
#include "workbench/RotuloResultado.h"

#include <string_view>

#include "workbench/Catalogo.h"

namespace tessaru {

namespace {

// Both views point at constant text, so a row owns nothing. The menu rows take their key from the
// constants that the registry also uses, which keeps the two tables in step.
struct Descripcion {
  std::u16string_view operacion;
  std::u16string_view texto;
};

// One row per text that writes C. Coefficients run in the order the
// commands write them: the highest power first.
constexpr Descripcion kDescripciones[] = {
    {u"Suma(A+B)", u"A + B"},
    {u"Suma(A+A)", u"A + A"},
    {u"Suma(B+B)", u"B + B"},
    {u"Resta(A-B)", u"A - B"},
    {u"Resta(B-A)", u"B - A"},
    {u"Traspuesta(A)", u"Traspuesta de A"},
    {u"Traspuesta(B)", u"Traspuesta de B"},
    {u"Cero(C)", u"Matriz de ceros"},
    {u"Escalar(A.B)", u"Producto escalar A\u00B7B: un solo n\u00FAmero"},
    {u"Escalar(A.A)", u"Producto escalar A\u00B7A: un solo n\u00FAmero"},
    {u"Escalar(B.B)", u"Producto escalar B\u00B7B: un solo n\u00FAmero"},
    {u"Producto(AB)", u"Producto A\u00B7B"},
    {u"Producto(BA)", u"Producto B\u00B7A"},
    {u"Producto(AA)", u"Producto A\u00B7A"},
    {u"Producto(BB)", u"Producto B\u00B7B"},
    {u"Vectorial(AxB)", u"Producto vectorial A \u00D7 B"},
    {u"Determinante(A)", u"Determinante de A: un solo n\u00FAmero"},
    {u"Determinante(B)", u"Determinante de B: un solo n\u00FAmero"},
    {u"Inversa(A)", u"Inversa de A"},
    {u"Inversa(B)", u"Inversa de B"},
    {u"Abre(Un Archivo)", u"Matriz le\u00EDda de un archivo"},
    {kPolinomioA, u"Coeficientes del polinomio caracter\u00EDstico de A, de \u03BB^n a \u03BB^0"},
    {kPolinomioB, u"Coeficientes del polinomio caracter\u00EDstico de B, de \u03BB^n a \u03BB^0"},
    {kRaicesA, u"Ra\u00EDces: parte real e imaginaria"},
    {kRaicesB, u"Ra\u00EDces: parte real e imaginaria"},
    {kAjusteA, u"Coeficientes del ajuste, de x^n a x^0"},
    {kAjusteB, u"Coeficientes del ajuste, de x^n a x^0"},
    {kMinimosA, u"Recta y = m\u00B7x + b: m en C[1,1], b en C[2,1]"},
    {kMinimosB, u"Recta y = m\u00B7x + b: m en C[1,1], b en C[2,1]"},
    {u"Traza(A)", u"Traza de A: un solo n\u00FAmero"},
    {u"Traza(B)", u"Traza de B: un solo n\u00FAmero"},
    {u"Rango(A)", u"Rango de A: un solo n\u00FAmero"},
    {u"Rango(B)", u"Rango de B: un solo n\u00FAmero"},
    {u"ValoresPropios(A)", u"Valores propios de A: parte real, imaginaria y multiplicidad"},
    {u"ValoresPropios(B)", u"Valores propios de B: parte real, imaginaria y multiplicidad"},
};

}  // namespace

// The number and the exponent are quoted as typed, without being evaluated: "MultiploEscalar(tA)"
// with t "1/2" gives "t·A, con t = 1/2". For the texts of the table both are ignored.
Texto DescripcionDeResultado(const Texto& operacion, const Texto& t, const Texto& k) {
  // The number and the exponent are part of what these two computed.
  if (operacion == u"MultiploEscalar(tA)") return u"t\u00B7A, con t = " + t;
  if (operacion == u"MultiploEscalar(tB)") return u"t\u00B7B, con t = " + t;
  if (operacion == u"Potencia(A^k)") return u"A^k, con k = " + k;
  if (operacion == u"Potencia(B^k)") return u"B^k, con k = " + k;
  for (const Descripcion& d : kDescripciones) {
    if (d.operacion == operacion) return Texto(d.texto);
  }
  // Reached by "Borra(C)", for example, which leaves no result to describe, and by a text that is
  // not known at all.
  return Texto();
}

}  // namespace tessaru
