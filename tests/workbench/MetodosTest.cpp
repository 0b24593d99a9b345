// The methods of the course through the main window: "LU(A)", "QR(A)"...
// give several named matrices that C shows one at a time. Exact under
// «Fracciones» with rational cells (the defining identities hold exactly,
// checked on the values behind C, never on printed decimals), 80-bit
// otherwise (within 1e-12); their messages; the matrix C shows as part of
// the history; and their steps window.

#include <algorithm>
#include <cmath>
#include <random>

#include "../exact/MatricesExactas.h"
#include "Banco.h"
#include "exact/Algebra.h"

namespace tessaru {
namespace {

using Tabla = TTablaDe<Escalar>;
using Decimal = TTablaDe<Extended>;

// Plain matrix product. Each entry starts from a default Escalar, which counts as zero throughout
// these tests. The inner loop runs over the rows of b, so every row of a needs at least b.size()
// entries. An empty b has no first row to ask for its width, so the result then has rows without
// columns.
Tabla Producto(const Tabla& a, const Tabla& b) {
  Tabla c(a.size(), std::vector<Escalar>(b.empty() ? 0 : b.front().size()));
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < c[i].size(); ++j) {
      Escalar s;
      for (size_t k = 0; k < b.size(); ++k) s = s + a[i][k] * b[k][j];
      c[i][j] = s;
    }
  }
  return c;
}

// Works for both the exact and the 80-bit tables. An m x n table gives n rows of m entries; a
// table without rows gives an empty one, since its width can't be read.
template <class T>
TTablaDe<T> Traspuesta(const TTablaDe<T>& a) {
  TTablaDe<T> t(a.empty() ? 0 : a.front().size(), std::vector<T>(a.size()));
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < a[i].size(); ++j) t[j][i] = a[i][j];
  }
  return t;
}

// The 80-bit counterpart of Producto, with the same need for a's rows to be as long as b is high.
// It sums in Extended, so its own rounding is part of what the 1e-12 margin must absorb.
Decimal ProductoDecimal(const Decimal& a, const Decimal& b) {
  Decimal c(a.size(), std::vector<Extended>(b.empty() ? 0 : b.front().size(), 0.0L));
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < c[i].size(); ++j) {
      for (size_t k = 0; k < b.size(); ++k) c[i][j] += a[i][k] * b[k][j];
    }
  }
  return c;
}

// The largest difference of two tables of one shape, relative to the size
// of the first.
Extended Distancia(const Decimal& a, const Decimal& b) {
  // Tables of different shape have no meaningful difference; 1 is far above the 1e-12 the tests
  // allow, so a wrong shape fails like a wrong value.
  if (a.size() != b.size()) return 1.0L;
  // The scale never drops below 1: with small entries the difference counts as absolute, with
  // large ones as relative. If the largest entry of a is 7, a difference of 7e-13 counts as 1e-13.
  // As only the first table sets the scale, the order of the arguments matters.
  Extended escala = 1.0L;
  Extended d = 0.0L;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return 1.0L;
    for (size_t j = 0; j < a[i].size(); ++j) {
      escala = std::max(escala, std::fabs(a[i][j]));
      d = std::max(d, std::fabs(a[i][j] - b[i][j]));
    }
  }
  return d / escala;
}

// The entries off the diagonal keep the default Escalar, zero.
Tabla Identidad(size_t n) {
  Tabla I(n, std::vector<Escalar>(n));
  for (size_t i = 0; i < n; ++i) I[i][i] = Racional(1);
  return I;
}

// Multiplies each entry by k. With the identity it builds det(A)·I, the right-hand side of the
// adjugate identity.
Tabla Escalado(const Tabla& a, const Escalar& k) {
  Tabla c = a;
  for (auto& fila : c) {
    for (Escalar& x : fila) x = x * k;
  }
  return c;
}

// An optional, because exact tables may hold roots. The checks that need a rank or a determinant
// go through here, as those are computed on a MatrizRacional.
std::optional<MatrizRacional> Racionales(const Tabla& t) { return TablaRacional(t); }

// The case's words as the test's name.
template <class Caso>
std::string NombreDeCaso(const ::testing::TestParamInfo<Caso>& caso) {
  // GoogleTest accepts only ASCII letters, digits and underscores in a parameter's name, and wants
  // it unique in its suite. Only spaces are replaced here, so a case's words must hold no accents,
  // hyphens or dots: "LU de 2x3" becomes "LU_de_2x3".
  std::string n = caso.param.nombre;
  std::replace(n.begin(), n.end(), ' ', '_');
  return n;
}

// Base of the tests below: it reads the matrices behind C by name, so that the identities are
// checked on values and not on the text of the grid.
class Metodos : public Banco {
 protected:
  // This overload hides the one of Banco that takes cell texts, by C++ name lookup. Tests with
  // text tables therefore have to write Banco::PonerA in full.
  void PonerA(const MatrizRacional& M) { Banco::PonerA(prueba::TextosDeFracciones(M)); }
  // The exact values of the named matrix behind C.
  Tabla Exacta(std::u16string_view nombre) const {
    // The mode is checked first: an 80-bit result must not pass as an exact one when a method
    // falls back to decimals.
    const auto& r = f.ResultadoC();
    if (!r || r->modo != ModoDeCalculo::Exacto) {
      // ASSERT_ macros need a function that returns void, so a function with a value records the
      // failure with ADD_FAILURE and returns an empty table. The test is already marked as failed,
      // whatever the comparison that follows says.
      ADD_FAILURE() << "C holds no exact result";
      return {};
    }
    for (const MatrizNombrada& m : r->matrices) {
      if (m.nombre != nombre) continue;
      Tabla t;
      for (const auto& fila : m.exactos) {
        auto& valores = t.emplace_back();
        // Takes the value itself and not its text, which depends on the number form chosen in the
        // window.
        for (const CeldaDeResultado& c : fila) valores.push_back(c.valor);
      }
      return t;
    }
    ADD_FAILURE() << "no matrix " << AUtf8(Texto(nombre));
    return {};
  }
  // The 80-bit reading of a named matrix. Unlike Exacta it doesn't look at the mode, so the
  // calling test checks that on its own.
  Decimal Valores(std::u16string_view nombre) const {
    const auto& r = f.ResultadoC();
    if (r) {
      for (const MatrizNombrada& m : r->matrices) {
        if (m.nombre == nombre) return m.valores;
      }
    }
    ADD_FAILURE() << "no matrix " << AUtf8(Texto(nombre));
    return {};
  }
  // The names in stored order, which is also the order of the indices given to VerMatrizC: for LU,
  // 0 is P, 1 is L and 2 is U. Empty when C has no result.
  std::vector<Texto> Nombres() const {
    std::vector<Texto> n;
    if (f.ResultadoC()) {
      for (const MatrizNombrada& m : f.ResultadoC()->matrices) n.push_back(m.nombre);
    }
    return n;
  }
};

using prueba::DeEnteros;

// --- Exact: the identities hold exactly ---

struct CasoExacto {
  // One matrix for one command. The command's text also chooses the identities in
  // ComprobarIdentidades, so it must match one of its branches letter for letter.
  const char* nombre;
  Texto operacion;
  MatrizRacional a;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's words in a
// failure, in place of the raw bytes of the struct.
void PrintTo(const CasoExacto& c, std::ostream* os) { *os << c.nombre; }

class MetodoExacto : public Metodos, public ::testing::WithParamInterface<CasoExacto> {
 protected:
  // Set before the test body runs, so each command of this suite already finds the exact view on.
  MetodoExacto() { f.Fracciones.SetChecked(true); }
};

// Each method's defining identities on its named matrices, exactly.
void ComprobarIdentidades(const Texto& operacion, const MatrizRacional& A,
                          const std::function<Tabla(std::u16string_view)>& X) {
  // The same matrix in two forms: the table goes into the products, while A itself serves for
  // ranks and determinants.
  const Tabla a = ATabla(A);
  const auto n = static_cast<size_t>(A.Columnas());
  if (operacion == u"LU(A)") {
    // Checked as P·A = L·U, with the row swaps on A's side, so P needs no inverse.
    EXPECT_EQ(Producto(X(u"P"), a), Producto(X(u"L"), X(u"U")));
    const Tabla L = X(u"L");
    for (size_t i = 0; i < L.size(); ++i) {
      // The unit diagonal and the zeros above it are what make L a unit lower triangle; the
      // product alone would also hold for other pairs of factors.
      EXPECT_EQ(L[i][i], Escalar(Racional(1)));
      for (size_t j = i + 1; j < L.size(); ++j) EXPECT_EQ(L[i][j], Escalar());
    }
    // U in echelon form: each row's leading entry right of the former one's.
    const Tabla U = X(u"U");
    // If a row leads in column 0, this becomes 1 and the next nonzero row must lead in column 1 or
    // later. Columns may be skipped, as in a rank deficient matrix, but not repeated.
    size_t antes = 0;  // one past the former row's leading column
    bool nula = false;
    for (size_t i = 0; i < U.size(); ++i) {
      size_t j = 0;
      while (j < U[i].size() && U[i][j] == Escalar()) ++j;
      if (j == U[i].size()) {
        // Zero rows must come last. Once one is seen, a later nonzero row fails; further zero rows
        // pass and leave the leading column as it was.
        nula = true;
        continue;
      }
      EXPECT_FALSE(nula) << "a nonzero row below a zero row";
      EXPECT_GE(j, antes);
      antes = j + 1;
    }
  } else if (operacion == u"Cholesky(A)") {
    const Tabla L = X(u"L");
    // L·Lᵀ = A holds also with the sign of a column of L changed. The positive diagonal checked
    // below leaves a single possible factor.
    EXPECT_EQ(Producto(L, Traspuesta(L)), a);
    for (size_t i = 0; i < L.size(); ++i) {
      EXPECT_GT(L[i][i].Real(), 0.0L);
      for (size_t j = i + 1; j < L.size(); ++j) EXPECT_EQ(L[i][j], Escalar());
    }
  } else if (operacion == u"LDL(A)") {
    // LDL takes no square roots, so rational cells must give a rational L, where Cholesky may need
    // roots. For kDefinida the diagonal of D is 2, 3/2, 4/3, while Cholesky starts with the root
    // of 2.
    const Tabla L = X(u"L");
    EXPECT_EQ(Producto(Producto(L, X(u"D")), Traspuesta(L)), a);
    EXPECT_TRUE(Racionales(L).has_value());
  } else if (operacion == u"QR(A)") {
    const Tabla Q = X(u"Q");
    const Tabla R = X(u"R");
    EXPECT_EQ(Producto(Q, R), a);
    // QᵀQ = I: products of two columns with roots of their own, compared
    // as values (the exact layer keeps one root per value).
    const Tabla qtq = Producto(Traspuesta(Q), Q);
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = 0; j < n; ++j) {
        EXPECT_NEAR(static_cast<double>(qtq[i][j].Real()), i == j ? 1.0 : 0.0, 1e-15);
      }
      // A column times itself gives squares of its own root, which reduce to a rational number, so
      // the diagonal can be compared exactly while the other products are compared as doubles.
      EXPECT_EQ(qtq[i][i], Escalar(Racional(1)));
      // With independent columns, a positive diagonal in R fixes the signs, so Q and R are the
      // only pair possible.
      EXPECT_GT(R[i][i].Real(), 0.0L);
    }
  } else if (operacion == u"Diagonalizar(A)" || operacion == u"Jordan(A)") {
    const Tabla P = X(u"P");
    const Tabla D = X(operacion == u"Jordan(A)" ? u"J" : u"D");
    // Written without the inverse of P. A·P = P·D would also hold for a P of zeros, hence the
    // determinant test below.
    EXPECT_EQ(Producto(a, P), Producto(P, D));
    // The determinant is computed on rational cells. A P with roots, as from [[1, 1], [1, 0]],
    // whose eigenvalues are (1 ± √5)/2, skips this check.
    if (const auto racional = Racionales(P)) {
      EXPECT_NE(DeterminanteExacto(*racional), Racional(0));
    }
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = 0; j < n; ++j) {
        // Jordan form: the diagonal, and 1 or 0 just above it where one
        // eigenvalue goes on.
        if (i == j) continue;
        // A 1 is allowed only between two equal diagonal entries, inside one eigenvalue's part.
        // Between different eigenvalues, and everywhere off the diagonal for «Diagonalizar», the
        // entry must be zero.
        if (operacion == u"Jordan(A)" && j == i + 1 && D[i][i] == D[j][j]) {
          EXPECT_TRUE(D[i][j] == Escalar() || D[i][j] == Escalar(Racional(1)));
        } else {
          EXPECT_EQ(D[i][j], Escalar());
        }
      }
    }
  } else if (operacion == u"Adjuntos(A)") {
    const Tabla AdjT = X(u"AdjT");
    // Both matrices are shown by name, so they must agree with each other as well as with the
    // identity below.
    EXPECT_EQ(Traspuesta(X(u"Adj")), AdjT);
    EXPECT_EQ(Producto(a, AdjT), Escalado(Identidad(n), Escalar(DeterminanteExacto(A))));
  } else if (operacion == u"BaseNucleo(A)") {
    const Tabla N = X(u"N");
    const auto r = static_cast<size_t>(RangoExacto(A));
    // Stops here on a wrong height, because front() on an empty table is undefined. The caller
    // must have a null space other than {0}: for {0} the command gives a message and no N.
    ASSERT_EQ(N.size(), n);
    // Rank plus nullity is the number of columns. kRangoUno has 3 columns and rank 1, so N must
    // have 2.
    EXPECT_EQ(N.front().size(), n - r);
    EXPECT_EQ(Producto(a, N), Tabla(A.Filas(), std::vector<Escalar>(n - r)));
    // The columns must also be independent; a repeated vector would still satisfy A·N = 0 and the
    // count.
    EXPECT_EQ(RangoExacto(*Racionales(N)), static_cast<int32_t>(n - r));
  } else if (operacion == u"BaseColumnas(A)") {
    const Tabla B = X(u"B");
    const auto cols = static_cast<int32_t>(B.front().size());
    // As many columns as the rank, and independent. The joined matrix below then shows the span:
    // columns placed beside A that leave its rank unchanged lie in A's column space.
    EXPECT_EQ(cols, RangoExacto(A));
    EXPECT_EQ(RangoExacto(*Racionales(B)), cols);
    // Columns of A itself, whose span is A's column space.
    EXPECT_EQ(RangoExacto(A.Junto(*Racionales(B))), RangoExacto(A));
  } else if (operacion == u"BaseFilas(A)") {
    // The rows of B are the basis. Junto sets matrices side by side, so both are transposed to
    // compare row spaces by the same rank argument as for the columns.
    const MatrizRacional B = *Racionales(X(u"B"));
    EXPECT_EQ(B.Filas(), RangoExacto(A));
    EXPECT_EQ(RangoExacto(B), B.Filas());
    EXPECT_EQ(RangoExacto(A.Traspuesta().Junto(B.Traspuesta())), RangoExacto(A));
  } else {
    // A case whose command has no branch here fails, so it can't pass without having checked
    // anything.
    ADD_FAILURE() << "no identities for " << AUtf8(operacion);
  }
}

TEST_P(MetodoExacto, LasIdentidadesSeCumplenExactamente) {
  const CasoExacto& c = GetParam();
  PonerA(c.a);
  Orden(c.operacion);
  // Fatal, because the lines below read the result without testing that there is one.
  ASSERT_THAT(Errores(), ::testing::IsEmpty());
  EXPECT_THAT(AUtf8(f.RotuloC.Text()), ::testing::EndsWith("(exacto)"));
  ComprobarIdentidades(c.operacion, c.a, [this](std::u16string_view n) { return Exacta(n); });
  // C shows the first matrix, in the fraction view.
  const MatrizNombrada& primera = f.ResultadoC()->matrices.front();
  // The grid has a heading row and a heading column: its data start at cell (1, 1), and one row is
  // taken off the count.
  ASSERT_EQ(f.C.RowCount() - 1, static_cast<int32_t>(primera.exactos.size()));
  for (size_t i = 0; i < primera.exactos.size(); ++i) {
    for (size_t j = 0; j < primera.exactos[i].size(); ++j) {
      // Cells takes the column first and then the row, the reverse of the table's indices.
      EXPECT_EQ(f.C.Cells(static_cast<int32_t>(j + 1), static_cast<int32_t>(i + 1)),
                primera.exactos[i][j].TextoEnForma(f.Forma()));
    }
  }
}

// The 0 in the corner can't be a pivot, so LU has to swap rows. The determinant is -2, so the
// columns are independent and the same matrix serves for QR, whose first column has length √20.
const MatrizRacional kCambio = DeEnteros({{0, 1, 2}, {2, 3, 4}, {4, 5, 7}});
// Symmetric with leading minors 2, 3 and 4, hence positive definite: both Cholesky and LDL exist.
const MatrizRacional kDefinida = DeEnteros({{2, 1, 0}, {1, 2, 1}, {0, 1, 2}});
// The second row is twice the first: rank 1, and a null space of dimension 2.
const MatrizRacional kRangoUno = DeEnteros({{1, 2, 3}, {2, 4, 6}});
// The second column is twice the first and the third row is the sum of the other two. The rank is
// 2, so each basis must leave out one row or column.
const MatrizRacional kDeficiente = DeEnteros({{1, 2, 1}, {2, 4, 0}, {3, 6, 1}});
// The eigenvalue 2 comes three times, but A - 2I has rank 1, so there are two independent
// eigenvectors: one block of size 2 and one of size 1. J has both a 1 and a 0 above its diagonal.
const MatrizRacional kDefectuosa = DeEnteros({{3, 1, 0}, {-1, 1, 0}, {0, 0, 2}});

// Rational and root cases go in pairs. [[3, 0], [4, 5]] has columns that give lengths 5 and 3, so
// Q and R stay rational; [[1, 2], [2, 1]] has D = 1, -3, so LDL exists where Cholesky does not.
INSTANTIATE_TEST_SUITE_P(
    Casos, MetodoExacto,
    ::testing::Values(
        CasoExacto{"LU con un cambio de filas", u"LU(A)", kCambio},
        CasoExacto{"LU de 2x3", u"LU(A)", kRangoUno},
        CasoExacto{"LU de 3x2", u"LU(A)", DeEnteros({{2, 1}, {4, 3}, {6, 5}})},
        CasoExacto{"Cholesky racional", u"Cholesky(A)", DeEnteros({{4, 2}, {2, 5}})},
        CasoExacto{"Cholesky con raices", u"Cholesky(A)", kDefinida},
        CasoExacto{"LDL", u"LDL(A)", kDefinida},
        CasoExacto{"LDL indefinida", u"LDL(A)", DeEnteros({{1, 2}, {2, 1}})},
        CasoExacto{"QR racional", u"QR(A)", DeEnteros({{3, 0}, {4, 5}})},
        CasoExacto{"QR de 3x2", u"QR(A)", DeEnteros({{1, 1}, {1, 0}, {0, 1}})},
        CasoExacto{"QR con raices", u"QR(A)", kCambio},
        CasoExacto{"diagonalizar", u"Diagonalizar(A)", DeEnteros({{4, 1}, {2, 3}})},
        CasoExacto{"diagonalizar con raices", u"Diagonalizar(A)", DeEnteros({{1, 1}, {1, 0}})},
        CasoExacto{"Jordan defectuosa", u"Jordan(A)", kDefectuosa},
        CasoExacto{"Jordan de un bloque", u"Jordan(A)", DeEnteros({{1, 1}, {0, 1}})},
        CasoExacto{"Jordan diagonalizable", u"Jordan(A)", DeEnteros({{2, 0}, {0, 3}})},
        CasoExacto{"adjuntos", u"Adjuntos(A)", DeEnteros({{2, 0, 1}, {1, 3, 2}, {1, 1, 1}})},
        CasoExacto{"adjuntos singular", u"Adjuntos(A)", kDeficiente},
        CasoExacto{"nucleo de rango 1", u"BaseNucleo(A)", kRangoUno},
        CasoExacto{"nucleo de rango 2", u"BaseNucleo(A)", kDeficiente},
        CasoExacto{"columnas", u"BaseColumnas(A)", kDeficiente},
        CasoExacto{"filas", u"BaseFilas(A)", kDeficiente}),
    NombreDeCaso<CasoExacto>);

// Random integer matrices up to 6 x 6, through the window.
TEST_F(Metodos, LasIdentidadesSeCumplenEnMatricesAlAzar) {
  f.Fracciones.SetChecked(true);
  // A fixed seed: the generator gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 gen(26);
  const Texto operaciones[] = {u"LU(A)",           u"Adjuntos(A)",  u"BaseNucleo(A)",
                               u"BaseColumnas(A)", u"BaseFilas(A)", u"QR(A)"};
  for (int32_t n = 1; n <= 6; ++n) {
    for (const Texto& op : operaciones) {
      // The adjugate needs a square matrix. The other commands get an even number of rows: 3
      // columns come with 2 rows and 5 with 4, while 1 stays at 1 row by the max.
      const int32_t filas = op == u"Adjuntos(A)" ? n : std::max(1, n - (n % 2));
      MatrizRacional A = prueba::Aleatoria(filas, n, gen);
      // Rank deficient every other time: the last row copies the first.
      if (n % 2 == 0 && filas > 1) {
        // For n = 2, 4 and 6 the matrix is square here, so the copied row makes it singular: LU
        // must leave a zero row, and the null space is not {0}.
        for (int32_t j = 0; j < n; ++j) A.Poner(filas - 1, j, A.En(0, j));
      }
      SCOPED_TRACE(AUtf8(op) + " " + std::to_string(n));
      PonerA(A);
      Orden(op);
      if (!Errores().empty()) {
        // Only the messages that say why there is no result.
        EXPECT_THAT(AUtf8(Errores().back()), ::testing::AnyOf(::testing::HasSubstr("dependientes"),
                                                              ::testing::HasSubstr("{0}")));
        // The same window serves the whole loop. With the old messages kept, the next command
        // would look as if it had failed too.
        p.OlvidarRegistro();
        continue;
      }
      ComprobarIdentidades(op, A, [this](std::u16string_view m) { return Exacta(m); });
    }
  }
}

// --- 80-bit: within 1e-12 ---

struct CasoDecimal {
  // The cells are texts and not numbers, so that they can hold expressions such as raiz(2) or pi,
  // which no rational matrix could.
  const char* nombre;
  Texto operacion;
  Filas a;
};
void PrintTo(const CasoDecimal& c, std::ostream* os) { *os << c.nombre; }

// Leaves «Fracciones» as the window starts, so integer cells go through the 80-bit methods as
// well; the test confirms it by the mode of the result.
class MetodoDecimal : public Metodos, public ::testing::WithParamInterface<CasoDecimal> {};

TEST_P(MetodoDecimal, LasIdentidadesSeCumplenEnDecimales) {
  const CasoDecimal& c = GetParam();
  Banco::PonerA(c.a);
  Orden(c.operacion);
  ASSERT_THAT(Errores(), ::testing::IsEmpty());
  ASSERT_TRUE(f.ResultadoC().has_value());
  EXPECT_EQ(f.ResultadoC()->modo, ModoDeCalculo::Extendido);
  // A is read back from the window, as the values of its cells. The products are then compared
  // with what the methods worked on, not with a second reading of the texts.
  const Decimal a = ValoresDeTabla(f.A);
  const auto X = [this](std::u16string_view n) { return Valores(n); };
  if (c.operacion == u"LU(A)") {
    // Neither side is A itself, so the scale comes from P·A, which has the same entries in another
    // order.
    EXPECT_LT(Distancia(ProductoDecimal(X(u"P"), a), ProductoDecimal(X(u"L"), X(u"U"))), 1e-12L);
  } else if (c.operacion == u"Cholesky(A)") {
    EXPECT_LT(Distancia(a, ProductoDecimal(X(u"L"), Traspuesta(X(u"L")))), 1e-12L);
  } else if (c.operacion == u"LDL(A)") {
    EXPECT_LT(Distancia(a, ProductoDecimal(ProductoDecimal(X(u"L"), X(u"D")), Traspuesta(X(u"L")))),
              1e-12L);
  } else if (c.operacion == u"QR(A)") {
    EXPECT_LT(Distancia(a, ProductoDecimal(X(u"Q"), X(u"R"))), 1e-12L);
    const Decimal qtq = ProductoDecimal(Traspuesta(X(u"Q")), X(u"Q"));
    // The identity goes first to Distancia, so the scale is 1 and the error in Q's columns is
    // measured as an absolute one.
    Decimal I(qtq.size(), std::vector<Extended>(qtq.size(), 0.0L));
    for (size_t i = 0; i < I.size(); ++i) I[i][i] = 1.0L;
    EXPECT_LT(Distancia(I, qtq), 1e-12L);
  } else if (c.operacion == u"Diagonalizar(A)" || c.operacion == u"Jordan(A)") {
    const Decimal P = X(u"P");
    const Decimal D = X(c.operacion == u"Jordan(A)" ? u"J" : u"D");
    EXPECT_LT(Distancia(ProductoDecimal(a, P), ProductoDecimal(P, D)), 1e-12L);
  } else if (c.operacion == u"SVD(A)") {
    // The shapes of U, S and V must fit for the 3 x 2 case too: a product of another shape gives a
    // distance of 1.
    EXPECT_LT(Distancia(a, ProductoDecimal(ProductoDecimal(X(u"U"), X(u"S")), Traspuesta(X(u"V")))),
              1e-12L);
  } else if (c.operacion == u"Adjuntos(A)") {
    // Written for 2 x 2 cases: A·AdjT must have zeros off the diagonal and the same number, the
    // determinant, twice on it. No determinant is computed here; a larger case would need more
    // entries compared.
    const Decimal producto = ProductoDecimal(a, X(u"AdjT"));
    EXPECT_LT(std::fabs(producto[0][1]) + std::fabs(producto[1][0]), 1e-12L);
    EXPECT_LT(std::fabs(producto[0][0] - producto[1][1]), 1e-12L);
  } else if (c.operacion == u"BaseNucleo(A)") {
    const Decimal N = X(u"N");
    const Decimal cero = ProductoDecimal(a, N);
    // The zero table goes first so that the scale stays 1. With the product first, a large residue
    // would be divided by its own size.
    EXPECT_LT(Distancia(Decimal(cero.size(), std::vector<Extended>(N.front().size(), 0.0L)), cero),
              1e-12L);
  }
}

// Cells with roots or pi keep the values irrational. In the last case the second row is twice the
// first, also in its pi, so the rank is 1 and the null space has vectors to check.
INSTANTIATE_TEST_SUITE_P(
    Casos, MetodoDecimal,
    ::testing::Values(
        CasoDecimal{"LU", u"LU(A)", {{u"0", u"1", u"2"}, {u"2", u"3", u"4"}, {u"4", u"5", u"7"}}},
        CasoDecimal{"LU con raices", u"LU(A)", {{u"raiz(2)", u"1"}, {u"pi", u"sen(1)"}}},
        CasoDecimal{"Cholesky",
                    u"Cholesky(A)",
                    {{u"2", u"1", u"0"}, {u"1", u"2", u"1"}, {u"0", u"1", u"2"}}},
        CasoDecimal{"LDL", u"LDL(A)", {{u"raiz(2)", u"1"}, {u"1", u"3"}}},
        CasoDecimal{"QR", u"QR(A)", {{u"1", u"1"}, {u"1", u"0"}, {u"0", u"raiz(3)"}}},
        CasoDecimal{"diagonalizar", u"Diagonalizar(A)", {{u"4", u"1"}, {u"2", u"raiz(2)"}}},
        CasoDecimal{"Jordan diagonalizable", u"Jordan(A)", {{u"raiz(2)", u"1"}, {u"0", u"3"}}},
        CasoDecimal{"SVD cuadrada", u"SVD(A)", {{u"3", u"1"}, {u"1", u"4"}}},
        CasoDecimal{"SVD de 3x2", u"SVD(A)", {{u"1", u"2"}, {u"3", u"4"}, {u"5", u"pi"}}},
        CasoDecimal{"adjuntos", u"Adjuntos(A)", {{u"1", u"raiz(2)"}, {u"3", u"4"}}},
        CasoDecimal{"nucleo", u"BaseNucleo(A)", {{u"1", u"2", u"pi"}, {u"2", u"4", u"2pi"}}}),
    NombreDeCaso<CasoDecimal>);

// --- Messages ---

struct CasoMensaje {
  const char* nombre;
  Texto operacion;
  Filas a;
  // The same refusal is tried in both arithmetics, as each can reach it by a way of its own; the
  // text has to be the same for the user.
  bool fracciones;
  Texto mensaje;
};
void PrintTo(const CasoMensaje& c, std::ostream* os) { *os << c.nombre; }

class MensajeDeMetodo : public Metodos, public ::testing::WithParamInterface<CasoMensaje> {};

TEST_P(MensajeDeMetodo, SinResultadoDiceElPorque) {
  const CasoMensaje& c = GetParam();
  Banco::PonerA(c.a);
  // B gets the same table, so a case may name either matrix in its command and find its operand,
  // as "QR(B)" does.
  Banco::PonerB(c.a);
  f.Fracciones.SetChecked(c.fracciones);
  Orden(c.operacion);
  // Exactly one message, with the full text. After it C must be blank: no result, no label and no
  // cells left with numbers.
  EXPECT_THAT(Errores(), ::testing::ElementsAre(c.mensaje));
  EXPECT_FALSE(f.ResultadoC().has_value());
  for (const auto& fila : Datos(f.C)) {
    for (const Texto& t : fila) EXPECT_TRUE(t.empty() || t == u" ");
  }
  EXPECT_EQ(f.RotuloC.Text(), u"");
}

// Its determinant is -2, so it also serves as the full rank matrix whose null space is {0}.
const Filas kNoSimetrica = {{u"1", u"2"}, {u"3", u"4"}};
// Symmetric, but elimination leaves 1 - 2·2 = -3 as the second pivot, so it is not positive
// definite.
const Filas kIndefinida = {{u"1", u"2"}, {u"2", u"1"}};
const Filas kRectangular = {{u"1", u"2", u"3"}, {u"4", u"5", u"6"}};

// Each matrix just meets its condition. [[0, -1], [1, raiz(2)]] gives a discriminant of 2 - 4 =
// -2, so complex eigenvalues; [[0, 1], [1, 0]] is symmetric but has 0 as its first minor; [[pi,
// 1], [0, pi]] repeats an eigenvalue that has one eigenvector.
INSTANTIATE_TEST_SUITE_P(
    Casos, MensajeDeMetodo,
    ::testing::Values(
        CasoMensaje{"Cholesky no simetrica exacta", u"Cholesky(A)", kNoSimetrica, true,
                    u"La matriz no es sim\u00E9trica definida positiva"},
        CasoMensaje{"Cholesky indefinida decimal", u"Cholesky(A)", kIndefinida, false,
                    u"La matriz no es sim\u00E9trica definida positiva"},
        CasoMensaje{"LDL no simetrica", u"LDL(A)", kNoSimetrica, true,
                    u"La matriz no es sim\u00E9trica"},
        CasoMensaje{
            "LDL menor nulo",
            u"LDL(A)",
            {{u"0", u"1"}, {u"1", u"0"}},
            false,
            u"El menor principal de orden 1 es 0: la matriz no tiene factorizaci\u00F3n LDL"},
        CasoMensaje{"QR columnas dependientes",
                    u"QR(A)",
                    {{u"1", u"2"}, {u"2", u"4"}},
                    true,
                    u"Las columnas de A son linealmente dependientes: la columna 2 es "
                    u"combinaci\u00F3n lineal de las anteriores"},
        CasoMensaje{"QR de B nombra B",
                    u"QR(B)",
                    {{u"1", u"2"}, {u"2", u"4"}},
                    false,
                    u"Las columnas de B son linealmente dependientes: la columna 2 es "
                    u"combinaci\u00F3n lineal de las anteriores"},
        CasoMensaje{"no diagonalizable exacta",
                    u"Diagonalizar(A)",
                    {{u"1", u"1"}, {u"0", u"1"}},
                    true,
                    u"La matriz no es diagonalizable"},
        CasoMensaje{"valores propios complejos exacta",
                    u"Diagonalizar(A)",
                    {{u"0", u"-1"}, {u"1", u"0"}},
                    true,
                    u"La matriz tiene valores propios complejos: no es diagonalizable en los "
                    u"reales"},
        CasoMensaje{"valores propios complejos decimal",
                    u"Diagonalizar(A)",
                    {{u"0", u"-1"}, {u"1", u"raiz(2)"}},
                    false,
                    u"La matriz tiene valores propios complejos: no es diagonalizable en los "
                    u"reales"},
        CasoMensaje{"Jordan con valores propios complejos",
                    u"Jordan(A)",
                    {{u"0", u"-1"}, {u"1", u"0"}},
                    false,
                    u"La matriz tiene valores propios complejos: no es diagonalizable en los "
                    u"reales"},
        CasoMensaje{"nucleo trivial", u"BaseNucleo(A)", kNoSimetrica, true,
                    u"El n\u00FAcleo es {0}"},
        CasoMensaje{"nucleo trivial decimal", u"BaseNucleo(A)", kNoSimetrica, false,
                    u"El n\u00FAcleo es {0}"},
        CasoMensaje{"columnas de la matriz nula",
                    u"BaseColumnas(A)",
                    {{u"0", u"0"}},
                    true,
                    u"El espacio de columnas es {0}"},
        CasoMensaje{"filas de la matriz nula",
                    u"BaseFilas(A)",
                    {{u"0", u"0"}},
                    false,
                    u"El espacio de filas es {0}"},
        CasoMensaje{"Cholesky de una rectangular", u"Cholesky(A)", kRectangular, true,
                    u"La matriz debe ser cuadrada"},
        CasoMensaje{"Jordan de una rectangular", u"Jordan(A)", kRectangular, false,
                    u"La matriz debe ser cuadrada"},
        CasoMensaje{"una celda mal escrita",
                    u"LU(A)",
                    {{u"1", u"2+"}, {u"3", u"4"}},
                    true,
                    u"Error en dato A[1,2]\ntexto mal formado"},
        CasoMensaje{"Jordan defectuosa sin celdas racionales",
                    u"Jordan(A)",
                    {{u"pi", u"1"}, {u"0", u"pi"}},
                    false,
                    u"La forma de Jordan de una matriz no diagonalizable se calcula en "
                    u"aritm\u00E9tica exacta: escriba celdas racionales"}),
    NombreDeCaso<CasoMensaje>);

// --- The matrix C shows ---

class VariasMatrices : public Metodos {
 protected:
  // B starts as a single 9, a value unlike the results, so that the assignment from C and its
  // undoing can be told apart.
  VariasMatrices() {
    f.Fracciones.SetChecked(true);
    Banco::PonerB({{u"9"}});
  }
  // With a swap: P, L, U all differ.
  void LU() {
    // After the swap the rows are (2, 3, 4), (0, 1, 2), (4, 5, 8). Elimination gives L31 = 2 and
    // L32 = -1, and U has the rows (2, 3, 4), (0, 1, 2), (0, 0, 2).
    Banco::PonerA({{u"0", u"1", u"2"}, {u"2", u"3", u"4"}, {u"4", u"5", u"8"}});
    Orden(u"LU(A)");
  }
  // The texts C should show for a named matrix, in the number form the window has at this moment.
  // It must be called after a change of view, not before.
  Filas TextosDe(std::u16string_view nombre) const {
    Filas filas;
    for (const auto& fila : Exacta(nombre)) {
      auto& textos = filas.emplace_back();
      for (const Escalar& x : fila) textos.push_back(x.TextoEnForma(f.Forma()));
    }
    return filas;
  }
};

TEST_F(VariasMatrices, CMuestraCadaMatrizYElHistorialLaRecuerda) {
  LU();
  ASSERT_EQ(Nombres(), (std::vector<Texto>{u"P", u"L", u"U"}));
  const Texto rotulo = f.RotuloC.Text();
  EXPECT_EQ(rotulo, u"LU de A: P\u00B7A = L\u00B7U (exacto)");
  EXPECT_EQ(f.MatrizC(), 0);
  EXPECT_EQ(Datos(f.C), TextosDe(u"P"));
  f.VerMatrizC(1);
  EXPECT_EQ(f.MatrizC(), 1);
  EXPECT_EQ(Datos(f.C), TextosDe(u"L"));
  // The label states the whole factorization, so it doesn't change with the matrix on show.
  EXPECT_EQ(f.RotuloC.Text(), rotulo);
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"ver L");
  f.VerMatrizC(2);
  EXPECT_EQ(Datos(f.C), TextosDe(u"U"));
  // Nothing for an index out of range, nor for the one shown.
  f.VerMatrizC(3);
  f.VerMatrizC(-1);
  f.VerMatrizC(2);
  EXPECT_EQ(f.Historia().NombreDeshacer(), u"ver U");
  // One undo must go from U back to L. Had the three calls above entered the history, this step
  // would still show U, even though the name on top would read the same.
  f.Deshacer1Click();
  EXPECT_EQ(f.MatrizC(), 1);
  EXPECT_EQ(Datos(f.C), TextosDe(u"L"));
  f.Deshacer1Click();
  EXPECT_EQ(f.MatrizC(), 0);
  EXPECT_EQ(Datos(f.C), TextosDe(u"P"));
  // Redo steps forward through the views one by one: from P to L, not to the last one seen.
  f.Rehacer1Click();
  EXPECT_EQ(f.MatrizC(), 1);
  EXPECT_EQ(Datos(f.C), TextosDe(u"L"));
  // The full exact text of a cell is the shown matrix's.
  EXPECT_EQ(f.TextoCompletoC(1, 3), u"2");
  EXPECT_THAT(Errores(), ::testing::IsEmpty());
}

TEST_F(VariasMatrices, AsignarTomaLaMatrizQueCMuestra) {
  LU();
  f.VerMatrizC(2);
  // Kept before the assignment, to compare B with it and to see afterwards that C has not changed.
  const Filas u = Datos(f.C);
  Orden(u"Asignar(B=C)");
  EXPECT_EQ(Datos(f.B), u);
  EXPECT_EQ(f.BFilas.Text(), u"3");
  // The undo takes back the assignment only: B is the 9 again, while C still shows U, whose choice
  // was an earlier entry in the history.
  f.Deshacer1Click();
  EXPECT_EQ(Datos(f.B), (Filas{{u"9"}}));
  EXPECT_EQ(f.MatrizC(), 2);
  EXPECT_EQ(Datos(f.C), u);
}

TEST_F(VariasMatrices, LaVistaYLosDecimalesValenParaTodas) {
  Banco::PonerA({{u"4", u"2"}, {u"2", u"5"}});
  Orden(u"LDL(A)");
  ASSERT_EQ(Nombres(), (std::vector<Texto>{u"L", u"D"}));
  // L21 = 2/4 = 1/2, and D22 = 5 - (1/2)²·4 = 4.
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"0"}, {u"1/2", u"1"}}));
  f.Fracciones.SetChecked(false);
  // The test calls the click's handler itself after setting the box. The method is not run again:
  // C writes the values it holds in the new form.
  f.FraccionesClick();
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"0"}, {u"0.5", u"1"}}));
  f.VerMatrizC(1);
  EXPECT_EQ(Datos(f.C), (Filas{{u"4", u"0"}, {u"0", u"4"}}));
  // An 80-bit result: the decimals apply to the matrix shown and to the next.
  Banco::PonerA({{u"3", u"1"}, {u"1", u"3"}});
  // «Fracciones» is off by now, so this one is an 80-bit result: L21 = 1/3 and D22 = 3 - 1/3,
  // shown as 0.333 and 2.667 with 3 decimals.
  Orden(u"LDL(A)");
  f.Decimal.SetValue(3);
  f.DecimalChange();
  EXPECT_EQ(Datos(f.C), (Filas{{u"1", u"0"}, {u"0.333", u"1"}}));
  f.VerMatrizC(1);
  EXPECT_EQ(Datos(f.C), (Filas{{u"3", u"0"}, {u"0", u"2.667"}}));
}

TEST_F(VariasMatrices, UnaOrdenDeUnSoloResultadoNoTieneVarias) {
  Banco::PonerA({{u"4", u"2"}, {u"2", u"5"}});
  Orden(u"Traza(A)");
  ASSERT_TRUE(f.ResultadoC().has_value());
  // A plain command keeps its result as a list of one matrix, so the code that shows C has a
  // single form to deal with.
  EXPECT_EQ(f.ResultadoC()->matrices.size(), 1U);
  EXPECT_EQ(f.MatrizC(), 0);
  // Cholesky gives one named matrix too.
  Orden(u"Cholesky(A)");
  EXPECT_EQ(Nombres(), (std::vector<Texto>{u"L"}));
  // With one matrix, index 1 is already out of range, and the view stays at 0.
  f.VerMatrizC(1);
  EXPECT_EQ(f.MatrizC(), 0);
}

// --- Steps ---

TEST_F(VariasMatrices, LosPasosDelMetodoSeVenYSeCopian) {
  LU();
  f.btnPasosMetodoClick();
  EXPECT_TRUE(f.PasosMetodo.Visible());
  EXPECT_EQ(f.PasosMetodo.Titulo(), u"Pasos de \u00ABLU(A)\u00BB");
  const auto& pasos = f.PasosMetodo.Pasos();
  ASSERT_GE(pasos.size(), 3U);
  // The first entry is the matrix before any operation and has no number. The step numbered 1 is
  // therefore at index 1.
  EXPECT_EQ(pasos.front().Linea, u"Matriz inicial");
  EXPECT_EQ(pasos.front().Celdas.front(), (std::vector<Texto>{u"0", u"1", u"2"}));
  EXPECT_EQ(pasos[1].Linea, u"1. F1 <-> F2   [P]");
  f.PasosMetodo.btnCopiarClick();
  EXPECT_THAT(AUtf8(p.Portapapeles()), ::testing::HasSubstr("F3 <- F3 + (-2)*F1;  L31 = 2"));
  // Open, the window follows the next method, in the window's number form.
  Banco::PonerA({{u"4", u"2"}, {u"2", u"5"}});
  // The steps window was left open on purpose: the next command has to renew its title and steps
  // without the button being pressed again.
  Orden(u"Cholesky(A)");
  EXPECT_EQ(f.PasosMetodo.Titulo(), u"Pasos de \u00ABCholesky(A)\u00BB");
  // And the lines the command line writes.
  const std::vector<Texto> lineas = LineasDePasos(*f.MetodoDeC(), f.Forma());
  ASSERT_FALSE(lineas.empty());
  EXPECT_THAT(AUtf8(lineas.front()), ::testing::StartsWith("1. L11 = "));
}

TEST_F(VariasMatrices, LosPasosDeLUSeRepitenHastaU) {
  LU();
  const MetodoEnC* m = f.MetodoDeC();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->exacto, nullptr);
  // The same cells as in LU(), which has to stay in step with this copy: the recorded operations
  // make sense only on that matrix.
  Tabla X = ATabla(DeEnteros({{0, 1, 2}, {2, 3, 4}, {4, 5, 8}}));
  for (const TPasoMetodoExacto& paso : m->exacto->Pasos) {
    // The list also holds steps that are not row operations, such as the initial matrix; those
    // change nothing in X.
    if (paso.Tipo != TipoPasoMetodo::Fila) continue;
    const auto i = static_cast<size_t>(paso.Operacion.Fila);
    const auto k = static_cast<size_t>(paso.Operacion.Otra);
    if (paso.Operacion.Tipo == TipoPaso::Intercambio) {
      // Swaps have to be replayed in their place, since the row numbers of later steps refer to
      // the rows as they then stand.
      std::swap(X[i], X[k]);
    } else if (paso.Operacion.Tipo == TipoPaso::Suma) {
      for (size_t j = 0; j < X[i].size(); ++j) {
        // The number is added with its sign, the opposite of L's entry: with -2, the row (4, 5, 8)
        // becomes (4, 5, 8) - 2·(2, 3, 4) = (0, -1, 0).
        X[i][j] = X[i][j] + paso.Numeros[0] * X[k][j];
      }
    }
  }
  EXPECT_EQ(X, Exacta(u"U"));
}

TEST_F(VariasMatrices, SinMetodoLaVentanaDePasosLoDice) {
  // A second window in which no command has been given, so it has no method whose steps could be
  // shown.
  TMatricialForm g{p};
  g.btnPasosMetodoClick();
  EXPECT_THAT(AUtf8(g.PasosMetodo.Titulo()), ::testing::StartsWith("Aún no hay un método"));
  EXPECT_TRUE(g.PasosMetodo.Pasos().empty());
}

// Under «Fracciones» a method without an exact form, or a cell that is not
// rational, computes in decimals and says so.
TEST_F(Metodos, LaNotaDiceCuandoNoEsExacto) {
  f.Fracciones.SetChecked(true);
  Banco::PonerA({{u"3", u"1"}, {u"1", u"pi"}});
  Orden(u"LU(A)");
  // The note names the cell that forced the decimals, by row and column counted from 1.
  EXPECT_EQ(f.NotaUltimaOrden().tipo, NotaDeCalculo::Tipo::NoRacional);
  EXPECT_EQ(f.NotaUltimaOrden().texto,
            u"A[2,2] no es un n\u00FAmero racional: resultado aproximado");
  Banco::PonerA({{u"3", u"1"}, {u"1", u"3"}});
  Orden(u"SVD(A)");
  EXPECT_EQ(f.NotaUltimaOrden().texto, u"se calcula en decimales: resultado aproximado");
  EXPECT_EQ(f.ResultadoC()->modo, ModoDeCalculo::Extendido);
  // Jordan is exact on rational cells whatever the view.
  f.Fracciones.SetChecked(false);
  // One eigenvector for a double eigenvalue: this form needs exact arithmetic, so the result must
  // be exact with the box off.
  Banco::PonerA({{u"1", u"1"}, {u"0", u"1"}});
  Orden(u"Jordan(A)");
  EXPECT_EQ(f.ResultadoC()->modo, ModoDeCalculo::Exacto);
  EXPECT_EQ(Nombres(), (std::vector<Texto>{u"P", u"J"}));
  EXPECT_THAT(AUtf8(f.RotuloC.Text()), ::testing::EndsWith("(exacto)"));
}

// The determinant keeps its command as ever; its steps, by expansion or by
// elimination as the steps window's choice says, come when asked for.
TEST_F(Metodos, LosPasosDelDeterminanteSeEligenEnLaVentanaDePasos) {
  // Column 2 has two zeros, so the expansion keeps one term: 3·(2·1 - 1·1) = 3.
  Banco::PonerA({{u"2", u"0", u"1"}, {u"1", u"3", u"0"}, {u"1", u"0", u"1"}});
  Orden(u"Determinante(A)");
  EXPECT_EQ(Datos(f.C), (Filas{{u"3"}}));
  EXPECT_THAT(Errores(), ::testing::IsEmpty());
  f.btnPasosMetodoClick();
  EXPECT_EQ(f.PasosMetodo.Titulo(), u"Pasos de \u00ABDeterminante(A)\u00BB");
  ASSERT_EQ(f.PasosMetodo.Opciones().size(), 2U);
  EXPECT_EQ(f.PasosMetodo.Elegida(), 0);
  // Reads the lines anew at each call, since the choice of option replaces the steps in the
  // window.
  const auto lineas = [this] {
    std::vector<Texto> l;
    for (const TPasoVista& paso : f.PasosMetodo.Pasos()) l.push_back(paso.Linea);
    return l;
  };
  EXPECT_THAT(lineas(), ::testing::Contains(u"1. Desarrollo por la columna 2 (2 ceros)"));
  EXPECT_THAT(lineas(), ::testing::Contains(u"3. det A = (3) = 3"));
  // The choice changes both the window and the form's ComoPasosDeterminante. The latter is what
  // lets it last until the next determinant.
  f.PasosMetodo.OpcionClick(1);
  EXPECT_EQ(f.PasosMetodo.Elegida(), 1);
  EXPECT_EQ(f.ComoPasosDeterminante, PasosDeDeterminante::Eliminacion);
  EXPECT_THAT(lineas(),
              ::testing::Not(::testing::Contains(u"1. Desarrollo por la columna 2 (2 ceros)")));
  EXPECT_THAT(AUtf8(f.PasosMetodo.TextoPlano()), ::testing::HasSubstr("F3 <- F3 + "));
  // Out of range, nothing changes; the choice stays for the next determinant.
  f.PasosMetodo.OpcionClick(5);
  EXPECT_EQ(f.PasosMetodo.Elegida(), 1);
  Banco::PonerA({{u"1", u"2"}, {u"3", u"4"}});
  Orden(u"Determinante(A)");
  // The window follows the new command and keeps elimination; the choice is not reset with each
  // determinant.
  EXPECT_EQ(f.PasosMetodo.Elegida(), 1);
  EXPECT_EQ(f.PasosMetodo.Titulo(), u"Pasos de \u00ABDeterminante(A)\u00BB");
  // Another method has no choice.
  Orden(u"LU(A)");
  EXPECT_TRUE(f.PasosMetodo.Opciones().empty());
}

TEST_F(Metodos, ElDeterminanteDeCeldasNoRacionalesNoTienePasos) {
  Banco::PonerA({{u"pi", u"1"}, {u"1", u"1"}});
  Orden(u"Determinante(A)");
  EXPECT_THAT(Errores(), ::testing::IsEmpty());
  f.btnPasosMetodoClick();
  // The command itself succeeds in decimals. In place of the steps, the second entry tells when
  // they are given.
  ASSERT_EQ(f.PasosMetodo.Pasos().size(), 2U);
  EXPECT_THAT(AUtf8(f.PasosMetodo.Pasos()[1].Linea),
              ::testing::StartsWith("Los pasos del determinante se dan"));
  // A failed determinant (not square) leaves the former steps as they were.
  Banco::PonerA({{u"1", u"2"}, {u"3", u"4"}});
  // LU is run first, so the window has steps of another method on show; the determinant of a 1 x 3
  // matrix then fails and must not replace them.
  Orden(u"LU(A)");
  Banco::PonerA({{u"1", u"2", u"3"}});
  Orden(u"Determinante(A)");
  EXPECT_EQ(f.PasosMetodo.Titulo(), u"Pasos de \u00ABLU(A)\u00BB");
}

// Without «Fracciones», a rank the 1e-6 cut decided is checked against the
// exact one: [[1, 1], [1, 1.0000001]] has rank 2, the cut reads rank 1.
TEST_F(Metodos, UnRangoQueDecidioElCorteLoDiceLaNota) {
  struct Caso {
    Texto operacion;
    Filas a;
    bool aproximado;
  };
  // The determinant is 0.0000001, below the cut but not zero. The decimal methods take the second
  // row as a copy of the first.
  const Filas casi = {{u"1", u"1"}, {u"1", u"1.0000001"}};
  // The flag is true just where the two ranks differ. [[1, 2], [2, 4]] has rank 1 either way and
  // [[1, 2], [3, 4]] rank 2; QR and LU of the near singular matrix carry no such note.
  const Caso casos[] = {
      {u"BaseNucleo(A)", casi, true},
      {u"BaseColumnas(A)", casi, true},
      {u"BaseFilas(A)", casi, true},
      {u"BaseNucleo(A)", {{u"1", u"2"}, {u"2", u"4"}}, false},
      {u"BaseFilas(A)", {{u"1", u"2"}, {u"3", u"4"}}, false},
      {u"QR(A)", casi, false},
      {u"LU(A)", casi, false},
      // Not rational: nothing to compare with.
      {u"BaseNucleo(A)", {{u"1", u"1"}, {u"1", u"1+raiz(2)/10^7"}}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(AUtf8(c.operacion) + " " + AUtf8(c.a[1][1]));
    Banco::PonerA(c.a);
    Orden(c.operacion);
    EXPECT_THAT(Errores(), ::testing::IsEmpty());
    EXPECT_EQ(f.NotaUltimaOrden().tipo == NotaDeCalculo::Tipo::Aproximada, c.aproximado);
    ASSERT_TRUE(f.ResultadoC().has_value());
    EXPECT_EQ(f.ResultadoC()->modo, ModoDeCalculo::Extendido);
  }
  // With «Fracciones» the exact result is shown instead: the null space is {0}.
  f.Fracciones.SetChecked(true);
  Banco::PonerA(casi);
  Orden(u"BaseNucleo(A)");
  // The exact rank is 2, so the vector that the decimals gave disappears and the message takes its
  // place.
  EXPECT_THAT(Errores(), ::testing::ElementsAre(u"El n\u00FAcleo es {0}"));
}

// Whether a text names table A: the word "A" ("det A", "A⁻¹") or an entry
// or column of it ("a21", "a(10,2)", "a3").
bool NombraA(const Texto& t) {
  // Digits and accented letters count as part of a word. The middle dot, the superscript two and
  // the superscript minus lie outside these ranges, so the A in "P·A" or "A⁻¹" stands as a word.
  const auto letra = [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           (c >= u'\u00C0' && c <= u'\u024F');
  };
  for (size_t i = 0; i < t.size(); ++i) {
    // Inside a word a letter names nothing: the a of "raiz" or the A of "LDLA" is passed over.
    if (i > 0 && letra(t[i - 1])) continue;
    // At the end of the text a space stands in for the next character, so a final "A" still counts
    // as a word.
    const char16_t s = i + 1 < t.size() ? t[i + 1] : u' ';
    // A capital followed by a letter is part of another name, as in "AdjT", which the steps on B
    // may well use.
    if (t[i] == u'A' && !letra(s)) return true;
    if (t[i] == u'a' && ((s >= u'0' && s <= u'9') || s == u'(')) return true;
  }
  return false;
}

// The expected piece proves that the text speaks of B or has B's numbers; NombraA proves the
// reverse, that A is not named.
struct CasoEnB {
  const char16_t* operacion;
  bool fracciones;
  const char* esperado;  // a piece of the steps' text
};

TEST_F(Metodos, LosPasosDeUnMetodoSobreBNombranBYSusEntradas) {
  // Positive definite with determinant 44, so each of the methods below has a result and the
  // inverse exists. Cholesky gives L22 = 2 and L32 = 0.5, hence L33 = raiz(3 - 0.25) = raiz(2.75).
  const Filas simetrica = {{u"4", u"2", u"0"}, {u"2", u"5", u"1"}, {u"0", u"1", u"3"}};
  const std::vector<CasoEnB> casos = {
      {u"LU(B)", true, "L21 = 1/2"},
      {u"Cholesky(B)", true, "L11 = raiz(b11)"},
      {u"Cholesky(B)", false, "L33 = raiz(2.75)"},
      {u"LDL(B)", true, "D22 = b22 − L21²·D11"},
      {u"QR(B)", true, "v2 = b2 − "},
      {u"QR(B)", false, "v2 = b2 − "},
      {u"Adjuntos(B)", true, "det B = "},
      {u"Adjuntos(B)", true, "[B⁻¹]"},
      {u"Adjuntos(B)", false, "B⁻¹ = AdjT / det B"},
      {u"Determinante(B)", true, "det B = "},
  };
  for (const auto& c : casos) {
    const std::string que = AUtf8(c.operacion) + (c.fracciones ? " exacto" : " en decimales");
    // A holds other numbers and another size, so steps taken from A by mistake would not give the
    // expected pieces.
    Banco::PonerA({{u"1", u"2"}, {u"3", u"4"}});
    Banco::PonerB(simetrica);
    f.Fracciones.SetChecked(c.fracciones);
    Orden(c.operacion);
    ASSERT_THAT(Errores(), ::testing::IsEmpty()) << que;
    f.btnPasosMetodoClick();
    Texto todo;
    // Line by line, so that a failure shows the very line that names A. The pieces are then looked
    // for in the joined text, whichever step they are in.
    for (const TPasoVista& paso : f.PasosMetodo.Pasos()) {
      EXPECT_FALSE(NombraA(paso.Linea)) << que << ": " << AUtf8(paso.Linea);
      todo += paso.Linea + u"\n";
    }
    EXPECT_THAT(AUtf8(todo), ::testing::HasSubstr(c.esperado)) << que;
    ASSERT_NE(f.MetodoDeC(), nullptr) << que;
    // The lines for the command line are made apart from the window's, so they are checked for A
    // as well.
    const std::vector<Texto> lineas = LineasDePasos(*f.MetodoDeC(), f.Forma());
    EXPECT_FALSE(lineas.empty()) << que;
    for (const Texto& l : lineas) EXPECT_FALSE(NombraA(l)) << que << ": " << AUtf8(l);
  }
  // The same method on A still names A.
  Banco::PonerA(simetrica);
  f.Fracciones.SetChecked(true);
  Orden(u"Cholesky(A)");
  const std::vector<Texto> enA = LineasDePasos(*f.MetodoDeC(), f.Forma());
  ASSERT_FALSE(enA.empty());
  EXPECT_THAT(AUtf8(enA.front()), ::testing::StartsWith("1. L11 = raiz(a11)"));
}

TEST_F(Metodos, LaDiagonalizacionDeBSeEnunciaConB) {
  // Upper triangular with eigenvalues 2 and 3, which differ, so it can be diagonalized in rational
  // numbers.
  Banco::PonerB({{u"2", u"1"}, {u"0", u"3"}});
  f.Fracciones.SetChecked(true);
  Orden(u"Diagonalizar(B)");
  ASSERT_THAT(Errores(), ::testing::IsEmpty());
  const std::vector<Texto> lineas = LineasDePasos(*f.MetodoDeC(), f.Forma());
  std::vector<std::string> utf8;
  for (const Texto& l : lineas) utf8.push_back(AUtf8(l));
  // The closing statement must name B with its factors. The lines are compared in UTF-8, as the
  // matchers work on std::string.
  EXPECT_THAT(utf8, ::testing::Contains(::testing::EndsWith("B = P·D·P⁻¹")));
  for (const Texto& l : lineas) EXPECT_FALSE(NombraA(l)) << AUtf8(l);
}

}  // namespace
}  // namespace tessaru
