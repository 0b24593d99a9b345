#pragma once
// The words of the steps of a reduction and of what the reduced system says,
// with the numbers in whatever form the caller shows them (the window's
// decimals, or its fractions when that view is on).
//
// Two notations of the same steps:
//  - plain, one line per step, for other tools:
//      "F1 <-> F3", "F3 <- (0.25)*F3", "F2 <- F2 + (-1.5)*F1", "F2[3] <- 0";
//  - the windows' own: "F1 ↔ F3", "F3 ← 1/4·F3", "F2 ← F2 − 3/2·F1", with the
//    zeroings that finished an operation after it:
//      "F2 ← F2 − 3/2·F1  (redondeo: F2[3] ← 0)".
// Rows and columns are numbered from 1 in every text.
//
// The reading of a reduced system:
//  - in the windows, one line: "Sistema compatible determinado (rango 3,
//    rango de la ampliada 3): x1 = 1/3, x2 = -7/2, x3 = 2";
//  - plain: "compatible determinado" / "rango 3 3" / "x1 = 1/3" ...

#include <functional>
#include <vector>

#include "exact/Escalonar.h"
#include "exact/SistemaExacto.h"
#include "kernels/LecturaSistema.h"
#include "kernels/Pasos.h"
#include "numeric/Texto.h"

namespace tessaru {

using TextoDeNumero = std::function<Texto(Extended)>;
// The same texts of an exact reduction (no zeroings), its numbers as
// `numero` writes each exact value.
using TextoDeRacional = std::function<Texto(const Racional&)>;

Texto PasoPlano(const TPaso& paso, const TextoDeNumero& numero);
Texto PasoPlano(const TPasoExacto& paso, const TextoDeRacional& numero);
Texto PasoEnVentana(const TPasoAgrupado& paso, const TextoDeNumero& numero);

// A step as the steps window draws it: its numbered line, the matrix after
// it and which rows it changed. The first one is the matrix before the
// reduction, with its own caption and no row marked.
struct TPasoVista {
  Texto Linea;
  std::vector<std::vector<Texto>> Celdas;
  std::vector<bool> Cambiadas;
};

std::vector<TPasoVista> VistaDePasos(const TRegistroPasos& registro, const TextoDeNumero& numero);
std::vector<TPasoVista> VistaDePasos(const TRegistroPasosExactos& registro,
                                     const TextoDeRacional& numero);

// Plain text of a list of steps: each line, then the matrix after it, one
// row a line, cells separated by tabs and changed rows marked with "> ".
Texto PasosComoTexto(const Texto& titulo, const std::vector<TPasoVista>& pasos);

// "x1", "x2"... for variable v (0-based).
Texto NombreVariable(int32_t v);

Texto LecturaEnVentana(const TLecturaSistema& lectura, const TextoDeNumero& numero);
std::vector<Texto> LecturaPlana(const TLecturaSistema& lectura, const TextoDeNumero& numero);
Texto LecturaEnVentana(const TLecturaSistemaExacta& lectura, const TextoDeRacional& numero);
std::vector<Texto> LecturaPlana(const TLecturaSistemaExacta& lectura,
                                const TextoDeRacional& numero);

}  // namespace tessaru
