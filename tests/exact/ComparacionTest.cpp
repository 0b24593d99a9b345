/*
 * Checks the comparison between results computed in 80-bit floating point and exact rational ones,
 * kind by kind: inverse, rank, determinant, single value and reading of a system. A rational
 * matrix is rounded to 80 bits, run through the elimination kernels and set against the exact
 * routine's answer for the same matrix. The number of decimals passed to a comparison decides
 * whether a gap counts, so some tests repeat one pair of values with different decimals.
 */
#include <gtest/gtest.h>

#include <optional>

#include "MatricesExactas.h"
#include "exact/Comparacion.h"
#include "kernels/Determinante.h"
#include "kernels/Escalonar.h"
#include "kernels/LecturaSistema.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {
namespace {

using prueba::DeEnteros;
using prueba::Hilbert;

// What the main window computes in 80 bits, as its commands do: Gauss-Jordan
// on [A | I], invertible when the left block's diagonal reads "1".
std::optional<TMatrices> Inversa80(const TMatrices& A) {
  const auto n = static_cast<int32_t>(A.size());
  TMatrices M = A;
  for (int32_t i = 0; i < n; ++i) {
    // Widening fills with zeros, so just the 1 is left to place: with n = 2, row 1 gets its 1 in
    // column 3, and columns 2 and 3 hold I.
    M[i].resize(static_cast<size_t>(2 * n), 0.0L);
    M[i][static_cast<size_t>(n + i)] = 1.0L;
  }
  EscalonarReducida(M, n, 2 * n, n);
  TMatrices inversa(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    // The diagonal is judged by its text at 16 decimals, not by equality with 1, so a gap too
    // small to show still counts as invertible.
    if (RealATexto(M[i][i], 16) != u"1") return std::nullopt;
    inversa[i].assign(M[i].begin() + n, M[i].end());
  }
  return inversa;
}

int32_t Rango80(TMatrices M) {
  const auto n = static_cast<int32_t>(M.size());
  const auto c = static_cast<int32_t>(M[0].size());
  Escalonar(M, n, c, c);
  int32_t r = 0;
  for (const auto& fila : M) {
    // Counts a row on any nonzero entry, with no tolerance: a rounding residue left by the
    // elimination would add 1 to the rank.
    r += std::any_of(fila.begin(), fila.end(), [](Extended x) { return x != 0.0L; }) ? 1 : 0;
  }
  return r;
}

// The cells as typed: 1/k evaluates to the nearest Extended, 1.0000001 too.
TMatrices Tecleada(const MatrizRacional& A) { return A.AExtended(); }

TComparacion CompararInversas(const MatrizRacional& A) {
  const auto i80 = Inversa80(Tecleada(A));
  const auto exacta = InversaExacta(A);
  // A missing inverse travels as a null pointer, so that a matrix invertible on one side only can
  // be told apart from two inverses whose values differ.
  return CompararInversa(i80 ? &*i80 : nullptr, exacta ? &*exacta : nullptr, 16);
}

TEST(Comparacion, HilbertSieteNoEsInvertibleEn80BitsYSiLoEs) {
  EXPECT_EQ(CompararInversas(Hilbert(7)).Tipo, Discrepancia::Invertibilidad);
  // Order 3 inverts in 80 bits, but 192 shows as 191.99999999999999...
  EXPECT_EQ(CompararInversas(Hilbert(3)).Tipo, Discrepancia::Valor);
  EXPECT_EQ(CompararInversas(Hilbert(3)).Tipo == Discrepancia::Valor,
            CompararMatriz(*Inversa80(Tecleada(Hilbert(3))), *InversaExacta(Hilbert(3)), 16)
                .Aproximado());
  EXPECT_EQ(CompararInversas(DeEnteros({{2, 1}, {1, 1}})).Tipo, Discrepancia::Ninguna);
}

TEST(Comparacion, LaInversaDeCienMillonesPorIdentidadNoSonCeros) {
  const TComparacion c =
      CompararInversas(MatrizRacional::Identidad(3).PorEscalar(Racional(100000000)));
  // The exact diagonal is 0.00000001, well inside 16 decimals, and the difference must be tied to
  // a cell, hence a row index of 0 or more.
  EXPECT_EQ(c.Tipo, Discrepancia::Valor);
  EXPECT_GE(c.Fila, 0);
}

TEST(Comparacion, CasiSingularTieneRangoDosYEsInvertible) {
  const MatrizRacional A(
      {{Racional(1), Racional(1)}, {Racional(1), Racional::DeTexto("1.0000001")}});
  // The exact determinant is 1.0000001 - 1 = 0.0000001, so the exact rank is 2 and the 80-bit
  // count must differ from it.
  EXPECT_EQ(CompararRango(Rango80(Tecleada(A)), RangoExacto(A)).Tipo, Discrepancia::Rango);
  EXPECT_EQ(CompararInversas(A).Tipo, Discrepancia::Invertibilidad);
  // Its determinant is right to the digits shown.
  TMatrices M = Tecleada(A);
  int32_t n = 2;
  EXPECT_EQ(CompararDeterminante(CalcularDeterminante(M, n), DeterminanteExacto(A), 16).Tipo,
            Discrepancia::Ninguna);
}

TEST(Comparacion, SingularDeSeisConDeterminanteNoNuloEn80Bits) {
  // Row 0 is 2·F1 + 3·F2 - F3 + 4·F4 + 5·F5 of the others, so the exact
  // determinant is 0; elimination in 80 bits leaves 2.3E-13.
  const MatrizRacional A = DeEnteros({{-33, 95, -29, -23, -100, -52},
                                      {-4, 9, -7, -5, -8, -2},
                                      {-6, -2, -3, 3, -2, 8},
                                      {1, 7, -2, -4, 4, 0},
                                      {-6, -1, 7, -5, -9, 1},
                                      {-2, 9, 4, 8, -9, -7}});
  ASSERT_TRUE(DeterminanteExacto(A).EsCero());
  TMatrices M = Tecleada(A);
  int32_t n = 6;
  const Extended d80 = CalcularDeterminante(M, n);
  ASSERT_NE(d80, 0.0L);
  EXPECT_EQ(CompararDeterminante(d80, DeterminanteExacto(A), 16).Tipo, Discrepancia::Valor);
  // At 6 decimals 2.3E-13 and 0 read the same, so the verdict depends on the digits shown.
  EXPECT_EQ(CompararDeterminante(d80, DeterminanteExacto(A), 6).Tipo, Discrepancia::Ninguna);
}

TEST(Comparacion, DeterminanteMostradoComoCeroQueNoLoEs) {
  TMatrices M = Tecleada(Hilbert(6));
  int32_t n = 6;
  const Extended d80 = CalcularDeterminante(M, n);
  EXPECT_EQ(d80, 0.0L);
  // The exact value is 1/186313420339200000, about 5.4E-18. A computed zero against a nonzero
  // exact value has its own kind, even though the gap lies far below the 16th decimal.
  EXPECT_EQ(CompararDeterminante(d80, DeterminanteExacto(Hilbert(6)), 16).Tipo,
            Discrepancia::DeterminanteCero);
  EXPECT_EQ(CompararDeterminante(0.0L, Racional(0), 16).Tipo, Discrepancia::Ninguna);
}

TEST(Comparacion, ElUltimoDigitoMostrado) {
  // 16 decimals: a residue of 1E-19 is below the last shown digit.
  EXPECT_FALSE(DifiereValor(1e-19L, Racional(0), 16));
  EXPECT_TRUE(DifiereValor(1e-15L, Racional(0), 16));
  EXPECT_FALSE(DifiereValor(1e-15L, Racional(0), 14));
  EXPECT_FALSE(DifiereValor(1.0L / 3.0L, Racional(1, 3), 16));
  EXPECT_TRUE(DifiereValor(0.3333L, Racional(1, 3), 16));
  EXPECT_FALSE(DifiereValor(0.3333L, Racional(1, 3), 3));
  // Past 18 significant digits the text shows zeros: a large value is
  // compared at its 18th digit.
  EXPECT_FALSE(DifiereValor(1e25L, Racional(10).Potencia(25) + Racional(1000), 16));
  // The 18th digit of 1E25 stands for 10^8: adding 1000 stays below it, while adding 10^10 changes
  // the 16th digit.
  EXPECT_TRUE(DifiereValor(1e25L, Racional(10).Potencia(25) + Racional(10).Potencia(10), 16));
}

TEST(Comparacion, LecturaDeHilbertSieteConSolucionUno) {
  const MatrizRacional H = Hilbert(7);
  MatrizRacional unos(7, 1);
  for (int32_t i = 0; i < 7; ++i) unos.Poner(i, 0, Racional(1));
  const MatrizRacional b = H * unos;
  TMatrices M = Tecleada(H.Junto(b));
  EscalonarReducida(M, 7, 8, 7);
  const TLecturaSistema l80 = LeerSistema(M, 7, 8, 7, 7);
  const TSolucionExacta exacta = ResolverExacto(H, b);
  EXPECT_EQ(CompararLectura(l80, exacta, 16).Tipo, Discrepancia::Lectura);
  // A small integer system reads the same.
  const MatrizRacional A = DeEnteros({{2, 1}, {1, 3}});
  const MatrizRacional c = DeEnteros({{3}, {5}});
  TMatrices N = Tecleada(A.Junto(c));
  EscalonarReducida(N, 2, 3, 2);
  // The solution is x1 = 4/5 and x2 = 7/5, which binary cannot hold exactly, yet both sides agree
  // at 16 decimals.
  EXPECT_EQ(CompararLectura(LeerSistema(N, 2, 3, 2, 2), ResolverExacto(A, c), 16).Tipo,
            Discrepancia::Ninguna);
}

}  // namespace
}  // namespace tessaru
