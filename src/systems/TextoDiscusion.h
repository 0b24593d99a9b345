#pragma once
// The texts of a discussion by a parameter (exact/Discusion.h) as the
// windows show them: the reading, one line per case, and the steps of the
// fraction-free elimination for a steps window. The command line writes the
// plain lines of exact/Discusion.h instead.
//
//   Si a ≠ 1 y a ≠ -2: sistema compatible determinado (rango 3, rango de la
//     ampliada 3): x1 = -(a+1)/(a+2), x2 = 1/(a+2), x3 = (a^2+2*a+1)/(a+2)
//   Si a = -2: sistema incompatible (rango 2, rango de la ampliada 3): la
//     ecuación 3 se lee 0 = c, con c ≠ 0

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "controls/Plataforma.h"
#include "controls/TablaCeldas.h"
#include "exact/Discusion.h"
#include "exact/Parametro.h"
#include "numeric/Texto.h"
#include "systems/TextoPasos.h"

namespace tessaru {

// Data cells of rows 1..filas and columns 1..columnas read as polynomials
// in one parameter. A cell the evaluator reads as a rational keeps that value
// (a blank, "a=5": a letter declared by a definition head is the head's
// variable, not the parameter); any other text is read as a parameter
// polynomial, or is the bad cell reported.
TablaParametrica LeerTablaParaDiscutir(const TablaCeldas& T, int32_t filas, int32_t columnas);

// The discussion of the data cells of T for a window's «Discutir», or null
// after its box: the bad cell as "Error en dato <tabla>[r,c]" with the
// reason (that cell becomes T's current one), kSinParametro for a table
// without a parameter, or the message of a discussion too large.
// `discutir` runs the discussion of the table read.
std::shared_ptr<const TDiscusion> DiscutirTabla(
    Plataforma& plataforma, TablaCeldas& T, int32_t filas, int32_t columnas, const Texto& tabla,
    const std::function<TDiscusion(const TablaParametrica&)>& discutir);

// One case in the window's words, after its header.
Texto CasoEnVentana(const TCasoDiscusion& caso);
// The reading of a system: one line per case, the generic case first.
Texto DiscusionEnVentana(const TDiscusion& d);
// The reading of the rank of a matrix: "det = P" when it is square, one line
// "Si ...: rango R" per case, and which values make it invertible.
Texto DiscusionMatrizEnVentana(const TDiscusion& d);

// The steps for a steps window: the initial matrix, then each step ("F2 ←
// (a)*F2 + (-1)*F1", "F3 ← ((a^2-1)*F3 + (-a+1)*F2)/(a)", in the
// evaluator's syntax so that a factor can be copied into a cell) with the
// matrix of polynomials after it, the rows it changed marked.
std::vector<TPasoVista> VistaDeDiscusion(const TDiscusion& d);
// The same steps plain, one line each (PasoParametricoPlano).
std::vector<Texto> PasosDiscusionPlanos(const TDiscusion& d);

}  // namespace tessaru
