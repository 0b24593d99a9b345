#pragma once
// Row reduction of a (possibly augmented) matrix to row echelon form and to
// reduced row echelon form, in place.
//
// Preconditions shared by every operation here:
// - the matrix holds at least `filas` rows and each of them at least
//   `columnas` entries (checked: std::invalid_argument otherwise);
// - 0 <= columnasPivote <= columnas; negative sizes count as 0.
// Only columns 0 .. columnasPivote-1 are searched for pivots; row swaps and
// row operations run over columns 0 .. columnas-1, so right-hand sides or an
// appended identity block follow the coefficient part.
//
// Decisions a caller can observe:
// - the pivot of a column is the first entry from the current row down that is
//   not exactly zero; magnitudes are not compared;
// - after a row operation every entry of the block it covers (the rows being
//   changed, from the pivot column to the last column) whose magnitude is at
//   most 1e-6 is set to exactly zero, changed or not;
// - Escalonar leaves leading entries as they are; only EscalonarReducida
//   divides rows by their leading entries and clears the columns above them.
// No division by zero can occur. Overflow cannot be prevented on absurdly
// large entries; it is reported in `Desbordamiento` and the matrix must then
// be discarded by the caller.

#include <cstddef>
#include <cstdint>

#include "kernels/Pasos.h"
#include "numeric/Extended.h"

namespace tessaru {

// The zeroing rule after a row operation: an entry of magnitude at most this
// is rounding residue and becomes exactly 0. Whoever reads a reduced matrix
// (which entries count as zero) uses the same cut.
inline constexpr Extended kCeroEliminacion = 1e-6L;
inline bool EsCasiCero(Extended x) { return x <= kCeroEliminacion && x >= -kCeroEliminacion; }

// What a reduction leaves behind. Valid from one call of Escalonar until the
// next one on the same TEscalonador.
struct TEstadoEscalon {
  int32_t FilasEsc = 0;          // rows of the last reduction
  int32_t ColumnasEsc = 0;       // total columns of the last reduction
  int32_t ColumnasPivote = 0;    // pivot columns of the last reduction
  int32_t NumPivotes = 0;        // elimination passes (calls of EliminarAbajo)
  int32_t SignoPermutacion = 1;  // +1 or -1, negated at every row swap
  bool Desbordamiento = false;   // an entry of the reduced block is not finite
};

// Owns the state shared by the steps of one reduction. The steps are public
// so that they can be driven one by one; they read the state that the last
// Escalonar left. An observer, when given, hears every row operation
// (kernels/Pasos.h).
class TEscalonador {
 public:
  explicit TEscalonador(TObservadorPasos* observador = nullptr) : observador_(observador) {}

  // Row echelon form in place; resets and fills the state.
  void Escalonar(TMatrices& M, int32_t filas, int32_t columnas, int32_t columnasPivote);
  // Escalonar, then NormalizarFilas, then ReducirArriba.
  void EscalonarReducida(TMatrices& M, int32_t filas, int32_t columnas, int32_t columnasPivote);

  // Clears column j below row i (pivot (i, j), which must not be zero) over
  // columns j .. ultimaColumna and rows i+1 .. ultimaFila; raises NumPivotes.
  void EliminarAbajo(TMatrices& M, int32_t i, int32_t j, int32_t ultimaColumna, int32_t ultimaFila);
  // Divides rows 0 .. NumPivotes (at most FilasEsc-1) by their leading entry
  // among the pivot columns.
  void NormalizarFilas(TMatrices& M) const;
  // For rows 1 .. NumPivotes, clears the pivot column above the row's leading
  // entry, searching that entry from column r (not from 0).
  void ReducirArriba(TMatrices& M) const;
  // Clears column c above row r using the entry itself as factor: the pivot
  // (r, c) must already be 1.
  void EliminarArriba(TMatrices& M, int32_t r, int32_t c) const;

  const TEstadoEscalon& Estado() const { return estado_; }

 private:
  void MarcarDesbordamiento(const TMatrices& M);
  // Row `destino` minus f times row `fuente` over columns desde .. hasta,
  // with the zeroing rule; reports the operation and what it zeroed.
  void RestarFilaObservada(TMatrices& M, int32_t destino, int32_t fuente, Extended f, int32_t desde,
                           int32_t hasta) const;
  void Avisar(const TPaso& paso, const TMatrices& M) const { observador_->Paso(paso, M); }

  TEstadoEscalon estado_;
  TObservadorPasos* observador_;
};

// Convenience forms for callers that need only the outcome (and, if they
// wish, the steps).
TEstadoEscalon Escalonar(TMatrices& M, int32_t filas, int32_t columnas, int32_t columnasPivote,
                         TObservadorPasos* observador = nullptr);
TEstadoEscalon EscalonarReducida(TMatrices& M, int32_t filas, int32_t columnas,
                                 int32_t columnasPivote, TObservadorPasos* observador = nullptr);

}  // namespace tessaru
