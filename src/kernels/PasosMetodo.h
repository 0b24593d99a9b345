#pragma once
// The result of a method of the course (LU, Cholesky, LDL, QR, cofactors,
// bases, Cramer...) and its steps, as data: every reader (the steps window,
// --pasos, the checker of a student's answer, the writers) reads the same
// list and writes the numbers in its own form.
//
// A step is the operation (for a row operation, the TPasoDe of the
// reductions), its Spanish text with its numbers left as values ("{0}" in
// Plantilla stands for Numeros[0]: "F2 <- F2 + ({0})*F1"), and the matrices
// as they stand after it. The scalar is the arithmetic's own: Extended for
// the 80-bit methods, the exact layer's Escalar for the exact ones.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "kernels/Pasos.h"
#include "numeric/Texto.h"

namespace tessaru {

template <class T>
using TTablaDe = std::vector<std::vector<T>>;

template <class T>
struct TMatrizNombradaDe {
  Texto Nombre;  // "P", "L", "U", "Q", "R", "Adj", "N"...
  TTablaDe<T> Valores;
};

enum class TipoPasoMetodo : uint8_t {
  Fila,        // an elementary row operation (Operacion)
  Entrada,     // one entry by its formula: entry (Fila, Columna) of the named matrix
  Proyeccion,  // Gram-Schmidt: column Columna minus its projections on the former ones
  Menor,       // the minor of (Fila, Columna) with its sign Signo, the minor itself in Matrices
  Valor,       // a value the method reads off: a determinant, an unknown, a basis vector
};

template <class T>
struct TPasoMetodoDe {
  TipoPasoMetodo Tipo = TipoPasoMetodo::Valor;
  TPasoDe<T> Operacion{};  // Fila only
  int32_t Fila = -1;       // from 0
  int32_t Columna = -1;    // from 0
  int32_t Signo = 1;       // Menor: (-1)^(i+j)
  Texto Plantilla;
  std::vector<T> Numeros;
  // The matrices the step changed, as they stand after it; one it does not
  // list is as the former step left it (P after an elimination of LU).
  std::vector<TMatrizNombradaDe<T>> Matrices;
  const TTablaDe<T>* Matriz(std::u16string_view nombre) const {
    for (const auto& m : Matrices) {
      if (m.Nombre == nombre) return &m.Valores;
    }
    return nullptr;
  }
};

template <class T>
struct TMetodoDe {
  std::vector<TMatrizNombradaDe<T>> Matrices;  // the named results, in the order shown
  std::vector<TPasoMetodoDe<T>> Pasos;
  Texto Fallo;  // empty when there is a result; otherwise the box that says why not
  Texto Aviso;  // a note on how it was computed ("en decimales: ...")
  bool Bien() const { return Fallo.empty(); }
  // The named matrix, or nullptr.
  const TTablaDe<T>* Matriz(std::u16string_view nombre) const {
    for (const auto& m : Matrices) {
      if (m.Nombre == nombre) return &m.Valores;
    }
    return nullptr;
  }
};

// The step's text with each "{k}" replaced by numero(Numeros[k]).
template <class T, class F>
Texto TextoDePaso(const TPasoMetodoDe<T>& paso, const F& numero) {
  Texto t;
  const Texto& p = paso.Plantilla;
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i] == u'{') {
      size_t k = 0;
      size_t j = i + 1;
      while (j < p.size() && p[j] >= u'0' && p[j] <= u'9') k = k * 10 + (p[j++] - u'0');
      if (j < p.size() && p[j] == u'}' && j > i + 1 && k < paso.Numeros.size()) {
        t += numero(paso.Numeros[k]);
        i = j;
        continue;
      }
    }
    t += p[i];
  }
  return t;
}

// A result that is only its failure, and a step that reads off a value.
template <class T>
TMetodoDe<T> MetodoFallido(const Texto& mensaje) {
  TMetodoDe<T> r;
  r.Fallo = mensaje;
  return r;
}
template <class T>
TPasoMetodoDe<T> PasoDeValor(const Texto& plantilla, std::vector<T> numeros) {
  TPasoMetodoDe<T> p;
  p.Tipo = TipoPasoMetodo::Valor;
  p.Plantilla = plantilla;
  p.Numeros = std::move(numeros);
  return p;
}

// "12", for the numbers of rows, orders and ranks in the texts.
Texto TextoEntero(int64_t k);
// Names of rows and entries in the steps' texts, numbered from 1:
// "F3"; "L32" ("L(10,2)" once an index has two digits).
Texto NombreFila(int32_t fila);
Texto NombreEntrada(std::u16string_view matriz, int32_t fila, int32_t columna);
// Gram-Schmidt's normalisation of column k: "q2 = v2 / ‖v2‖,  ‖v2‖ = "
// followed by norma and " = R22".
Texto Normalizacion(int32_t k, std::u16string_view norma);
// A step's text, or a matrix's name, for a method run on the table named
// tabla (an upper-case letter) instead of A: the word "A" ("det A", "A⁻¹",
// "A = P·D·P⁻¹") becomes tabla, and "a" before an index ("a21", "a(10,2)",
// the column "a3") its lower case; other words keep their letters ("AdjT",
// "a la").
Texto NombrandoTabla(const Texto& texto, char16_t tabla);

// The plain text of a row operation with its factor as {0}:
// "F1 <-> F3", "F3 <- ({0})*F3", "F2 <- F2 + ({0})*F1".
Texto PlantillaFila(TipoPaso tipo, int32_t fila, int32_t otra);

}  // namespace tessaru
