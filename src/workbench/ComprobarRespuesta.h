#pragma once
// «Comprobar mi respuesta»: which rule of check/Reglas.h judges the answer
// to each operation of the box, and the comparison itself.
//
// One table (ReglasDeOperaciones) names every operation whose answer is not
// judged cell by cell: eigenvalues and roots in any order, eigenvectors up
// to scale, the characteristic polynomial of either convention, and the
// methods of the course (LU, bases, diagonalisation...), which are computed
// here by the exact kernels. Every other operation with a result is unique:
// its answer is compared with the window's own exact result.
//
//   ComprobarMetodo(u"BaseNucleo(A)", A, {respuesta})   // any basis of the null space
//   ComprobarResultado(u"Inversa(A)", resultadoC, A, {respuesta})

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "check/Reglas.h"
#include "check/Respuesta.h"
#include "exact/MatrizRacional.h"
#include "exact/Metodo.h"
#include "numeric/Texto.h"
#include "workbench/ResultadoOrden.h"

namespace tessaru {

enum class ReglaRespuesta : uint8_t {
  Unica,
  FilasEnCualquierOrden,
  VectoresPropios,
  Polinomio,
  LU,
  Diagonalizacion,
  Jordan,
  BaseColumnas,  // a basis as columns
  BaseFilas,     // a basis as rows
  SVD,           // U, S, V with orthonormal columns and U·S·Vᵀ = A, in 80 bits
};

struct ReglaDeOperacion {
  std::u16string_view nombre;  // the command name ("LU"), or a menu text as a whole
  ReglaRespuesta regla;
  // The exact method that computes the result, for the methods of the
  // course; null for the operations the window computes itself.
  TMetodoExacto (*metodo)(const MatrizRacional&) = nullptr;
};

std::span<const ReglaDeOperacion> ReglasDeOperaciones();
// The row of an operation text ("LU(B)" has the row "LU"), or null for a
// unique result.
const ReglaDeOperacion* ReglaDe(const Texto& operacion);
// Whether the operation has a result an answer can be compared with: a
// method of the course, or an operation of the box that computes one (not
// "Borra(A)", "Guarda(A)", "Asignar(A=C)"...).
bool SePuedeComprobar(const Texto& operacion);

// The table an operation text reads first ('A' for "LU(A)"), or 0.
char16_t OperandoDe(const Texto& operacion);

struct ComprobacionRespuesta {
  std::optional<Veredicto> veredicto;  // none when the result could not be computed
  Texto fallo;                         // then, why (the box to show)
  std::vector<Texto> nombres;          // the result's matrices ("C", or "P", "L", "U")
  // The program's result, for «Mostrar solución» and the tooltips.
  std::vector<MatrizEsperada> solucion;
};

// A method of the course on the exact operand.
ComprobacionRespuesta ComprobarMetodo(const Texto& operacion, const MatrizRacional& operando,
                                      const std::vector<MatrizRespuesta>& respuestas);
// An operation the window computed (`resultado`, exact when its inputs were
// rational); `operando` is the exact value of the table it read, when the
// rule needs it.
ComprobacionRespuesta ComprobarResultado(const Texto& operacion, const ResultadoOrden& resultado,
                                         const std::optional<MatrizRacional>& operando,
                                         const std::vector<MatrizRespuesta>& respuestas);

class TMatricialForm;

// The whole comparison on a main window whose tables hold the data: a method
// on the exact value of its table, any other operation run by "&Aplicar"
// with exact arithmetic (C then holds its result). Nothing when a box was
// shown, which `huboCaja` tells (the box is the window's, through its
// Plataforma).
std::optional<ComprobacionRespuesta> ComprobarEnFormulario(
    TMatricialForm& form, const Texto& operacion, const std::vector<MatrizRespuesta>& respuestas,
    const std::function<bool()>& huboCaja);

}  // namespace tessaru
