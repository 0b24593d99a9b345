#pragma once
// Parameter cells: a cell whose text is a polynomial with rational
// coefficients in one parameter letter (a, b, k, m or t, either case), read
// with the evaluator's own preparation and grammar levels ("2a+1", "(a+1)/2",
// "3/4a", "a(a-1)", "a^2"). A text the evaluator reads as a number is that
// constant; the parameter may not stand inside a function, a divisor or an
// exponent, and a cell's degree is at most kGradoMaximoParametro.
//
// The texts of polynomials are in the evaluator's syntax with the parameter
// letter in lower case: expanded "2*a^2-3*a+1", "(a+1)/2"; factored over the
// rationals "-(a-1)^2*(a+2)", "3*a*(a^2+1)/4".

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "exact/PolinomioRacional.h"
#include "exact/Racional.h"
#include "numeric/Texto.h"

namespace tessaru {

inline constexpr int64_t kGradoMaximoParametro = 20;

// Whether c (either case) is one of the parameter letters.
bool EsLetraParametro(char16_t c);

struct CeldaParametrica {
  bool Valida = false;
  char16_t Letra = 0;  // lower case; 0 for a constant
  PolinomioRacional Valor;
  Texto Motivo;  // why the text is not valid, in a few Spanish words
};

// Reads one cell.
CeldaParametrica LeerCeldaParametrica(const Texto& texto);

// A table read as polynomials in one parameter.
using MatrizPolinomios = std::vector<std::vector<PolinomioRacional>>;

struct TablaParametrica {
  bool Valida = false;
  char16_t Letra = 0;  // 0 when no cell holds the parameter
  MatrizPolinomios Valores;
  // The first bad cell, from 1 (row, column), and why.
  int32_t Fila = 0;
  int32_t Columna = 0;
  Texto Motivo;
  // "Error en dato [f,c]" and the reason on a second line.
  Texto Mensaje() const;
};

// celdas[r][c]: every row as long as the first. One letter per table: the
// first cell that uses another one is reported.
TablaParametrica LeerTablaParametrica(const std::vector<std::vector<Texto>>& celdas);

// For a cell that a command could not read: when its text is a valid
// parameter polynomial, the reason to show under "Error en dato ...",
// naming the command that reads such cells: "contiene el parámetro a: solo
// «Discutir» lee celdas con parámetro". Nothing for any other text.
std::optional<Texto> MotivoDeParametro(const Texto& texto, std::u16string_view orden);

// What a window says when a discussion is asked of a table with no parameter.
inline constexpr char16_t kSinParametro[] = u"La tabla no tiene ningún parámetro (a, b, k, m o t)";

// p (not 0) factored over the rationals: its content (a rational with the
// sign) times the irreducible integer factors, primitive with a positive
// leading coefficient, each with its multiplicity.
struct FactorRacional {
  PolinomioRacional Factor;
  int64_t Exponente = 1;
};
std::vector<FactorRacional> FactorizarRacional(const PolinomioRacional& p, Racional& contenido);

// Texts of a polynomial in the evaluator's syntax.
Texto TextoPolinomio(const PolinomioRacional& p, char16_t letra);
Texto TextoFactorizado(const PolinomioRacional& p, char16_t letra);

}  // namespace tessaru
