// The steps that "sistema --pasos --fracciones" writes, replayed in exact
// rational arithmetic with their fraction coefficients on random integer
// systems, end in the matrix the command shows and in the exact reduction.
// With entries -3..3 and at most 4 x 5, every minor (and so every
// denominator met on the way) is at most 6^4 = 1296, so every coefficient
// and every cell must have its fraction.

#include <gmpxx.h>

#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "EnCarpeta.h"

namespace tessaru::cli {
namespace {

using Racional = mpq_class;
using Matriz = std::vector<std::vector<Racional>>;

// A fraction text ("p/q", "-p/q" or an integer); false for anything else,
// such as a decimal text.
bool LeerFraccion(const std::string& texto, Racional& valor) {
  static const std::regex kFraccion(R"(-?\d+(/\d+)?)");
  if (!std::regex_match(texto, kFraccion)) return false;
  valor = Racional(texto);
  valor.canonicalize();
  return true;
}

// The exact reduction, step for step as the kernels do it: the pivot is the
// first entry that is not 0 from the current row down; the last row never
// serves as a pivot row.
struct Exacta {
  Matriz M;
  int32_t filas, columnas, variables;
  int32_t pivotes = 0;

  void Escalonar() {
    int32_t k = 0;
    for (int32_t j = 0; j < variables; ++j) {
      if (k == filas - 1) break;
      for (int32_t i = k; i <= filas - 2; ++i) {
        if (M[i][j] == 0) {
          int32_t m = i + 1;
          while (m < filas && M[m][j] == 0) ++m;
          if (m == filas) continue;
          std::swap(M[i], M[m]);
        }
        ++pivotes;
        for (int32_t r = i + 1; r < filas; ++r) {
          const Racional f = M[r][j] / M[i][j];
          for (int32_t c = j; c < columnas; ++c) M[r][c] -= f * M[i][c];
        }
        ++k;
      }
    }
  }
  int32_t Principal(int32_t fila, int32_t desde) const {
    for (int32_t c = desde; c < variables; ++c) {
      if (M[fila][c] != 0) return c;
    }
    return -1;
  }
  void Reducir() {
    Escalonar();
    const int32_t ultima = std::min(pivotes, filas - 1);
    for (int32_t d = 0; d <= ultima; ++d) {
      const int32_t c = Principal(d, 0);
      if (c < 0) continue;
      const Racional p = M[d][c];
      for (int32_t x = c; x < columnas; ++x) M[d][x] /= p;
    }
    for (int32_t r = 1; r <= ultima; ++r) {
      const int32_t c = Principal(r, r);
      if (c < 0) continue;
      for (int32_t e = 0; e < r; ++e) {
        const Racional f = M[e][c];
        for (int32_t x = c; x < columnas; ++x) M[e][x] -= f * M[r][x];
      }
    }
  }
};

class RepeticionPasos : public EnCarpeta {
 protected:
  // Replays one plain step on M; false (with a failure) when it is not one.
  static void Repetir(const std::string& linea, Matriz& M) {
    static const std::regex kIntercambio(R"(F(\d+) <-> F(\d+))");
    static const std::regex kEscala(R"(F(\d+) <- \((.+)\)\*F(\d+))");
    static const std::regex kSuma(R"(F(\d+) <- F(\d+) \+ \((.+)\)\*F(\d+))");
    static const std::regex kCero(R"(F(\d+)\[(\d+)\] <- 0)");
    std::smatch m;
    const auto n = [&m](size_t i) { return std::stoi(m[i].str()) - 1; };
    Racional k;
    if (std::regex_match(linea, m, kIntercambio)) {
      std::swap(M[n(1)], M[n(2)]);
    } else if (std::regex_match(linea, m, kSuma)) {
      ASSERT_EQ(n(1), n(2)) << linea;
      ASSERT_TRUE(LeerFraccion(m[3].str(), k)) << "sin fracción: " << linea;
      for (size_t c = 0; c < M[0].size(); ++c) M[n(1)][c] += k * M[n(4)][c];
    } else if (std::regex_match(linea, m, kEscala)) {
      ASSERT_EQ(n(1), n(3)) << linea;
      ASSERT_TRUE(LeerFraccion(m[2].str(), k)) << "sin fracción: " << linea;
      for (auto& v : M[n(1)]) v *= k;
    } else if (std::regex_match(linea, m, kCero)) {
      // Only rounding residue is zeroed: the exact value is 0 already.
      EXPECT_EQ(M[n(1)][n(2)], 0) << linea;
      M[n(1)][n(2)] = 0;
    } else {
      FAIL() << "paso ilegible: " << linea;
    }
  }
};

TEST_F(RepeticionPasos, LosPasosExactosLlevanALaMatrizMostradaYALaReduccionExacta) {
  std::mt19937 gen(1296);
  std::uniform_int_distribution<int> entrada(-3, 3);
  for (int vuelta = 0; vuelta < 240; ++vuelta) {
    const int32_t filas = 1 + vuelta % 4;
    const int32_t columnas = 2 + (vuelta / 4) % 4;
    const int32_t variables = 1 + (vuelta / 16) % columnas;
    const bool reducida = vuelta % 2 == 0;
    Matriz M(filas, std::vector<Racional>(columnas));
    std::ostringstream archivo;
    archivo << "-" << filas << ";" << columnas << ";" << variables << ";16;*SisLin**\n";
    for (auto& fila : M) {
      for (auto& v : fila) {
        v = entrada(gen);
        archivo << v.get_str() << "\n";
      }
    }
    SCOPED_TRACE(archivo.str() + (reducida ? "reducida" : "escalonada"));
    Archivo("s.dat", archivo.str());
    const Salida r = Ejecutar("sistema", {reducida ? "reducida" : "escalonada", Ruta("s.dat"),
                                          "--pasos", "--fracciones"});
    ASSERT_EQ(r.estado, kSalidaBien) << r.errores;

    std::istringstream lineas(r.salida);
    std::string linea;
    Matriz repetida = M;
    while (std::getline(lineas, linea) && linea != "--") Repetir(linea, repetida);
    ASSERT_EQ(linea, "--");
    std::getline(lineas, linea);  // the header
    Matriz mostrada(filas, std::vector<Racional>(columnas));
    for (auto& fila : mostrada) {
      for (auto& v : fila) {
        ASSERT_TRUE(std::getline(lineas, linea));
        ASSERT_TRUE(LeerFraccion(linea, v)) << "celda sin fracción: " << linea;
      }
    }
    Exacta exacta{M, filas, columnas, variables};
    reducida ? exacta.Reducir() : exacta.Escalonar();
    EXPECT_EQ(repetida, mostrada);
    EXPECT_EQ(repetida, exacta.M);
  }
}

}  // namespace
}  // namespace tessaru::cli
