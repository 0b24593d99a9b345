// The fast digits of a value against std::to_chars's, which the number texts
// used before: the same digits, exponent and sign for every value tried, so
// that no cell text changes.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "numeric/Digitos.h"

namespace tessaru {
namespace {

std::string Ver(const Cifras& c) {
  return (c.negativo ? "-" : "") + std::string(c.digitos, static_cast<size_t>(c.cuantas)) + "e" +
         std::to_string(c.exponente);
}

// The values a table shows most, the edges of the fast road, and exact ties
// of the 17th and 18th digit (to the even digit, as to_chars rounds them).
std::vector<Extended> Elegidos() {
  std::vector<Extended> v = {0.0L,
                             -0.0L,
                             1.0L,
                             -1.0L,
                             0.1L,
                             1.0L / 3.0L,
                             2.0L / 3.0L,
                             0.5L,
                             0.125L,
                             1E20L,
                             -1E20L,
                             9.999999999999999999E19L,
                             1E-19L,
                             1E-20L,
                             LDBL_MAX,
                             LDBL_MIN,
                             LDBL_TRUE_MIN,
                             LDBL_EPSILON,
                             123456789012345678.5L,  // 18 digits and a tie
                             123456789012345677.5L,
                             1234567890123456785.0L,  // 19 digits ending in 5
                             1234567890123456775.0L,
                             12345678901234565.0L,  // 17 digits and a tie at the 17th
                             12345678901234575.0L,
                             99999999999999999.5L,
                             9999999999999999999.0L,
                             0.99999999999999999995L};
  for (int e = -140; e <= 140; ++e) {
    v.push_back(std::ldexp(1.0L, e));
    v.push_back(std::nextafter(std::ldexp(1.0L, e), 0.0L));
  }
  for (int e = -40; e <= 40; ++e) {
    const Extended p = std::pow(10.0L, static_cast<Extended>(e));
    v.push_back(p);
    v.push_back(std::nextafter(p, 0.0L));
    v.push_back(std::nextafter(p, LDBL_MAX));
    v.push_back(-5.0L * p);
  }
  for (int k = -1000; k <= 1000; ++k) v.push_back(static_cast<Extended>(k) / 100.0L);
  return v;
}

TEST(Cifras, LasMismasQueToCharsEnLosValoresElegidos) {
  for (const Extended x : Elegidos()) {
    for (int cifras = 1; cifras <= 20; ++cifras) {
      ASSERT_EQ(Ver(CifrasSignificativas(x, cifras)), Ver(CifrasPorToChars(x, cifras)))
          << static_cast<double>(x) << " con " << cifras << " cifras";
    }
  }
}

// Random significands over the whole range of exponents, and random
// quotients like those an inverse leaves, in the two sizes the texts ask for.
TEST(Cifras, LasMismasQueToCharsEnValoresAlAzar) {
  std::mt19937_64 azar(20270101);
  std::uniform_int_distribution<int> exponentes(-16400, 16383);
  std::uniform_int_distribution<int> cercanos(-200, 200);
  std::uniform_int_distribution<int> enteros(-100000, 100000);
  for (int i = 0; i < 100000; ++i) {
    const auto m = static_cast<Extended>(azar() | (uint64_t{1} << 63));
    const int e = i % 2 == 0 ? exponentes(azar) : cercanos(azar);
    Extended x = std::ldexp(m, e - 64);
    if (i % 3 == 0)
      x = static_cast<Extended>(enteros(azar)) / static_cast<Extended>(enteros(azar) | 1);
    if (i % 5 == 0) x = -x;
    if (!std::isfinite(x)) continue;
    for (const int cifras : {17, 18}) {
      ASSERT_EQ(Ver(CifrasSignificativas(x, cifras)), Ver(CifrasPorToChars(x, cifras)))
          << static_cast<double>(x) << " con " << cifras << " cifras";
    }
  }
}

}  // namespace
}  // namespace tessaru
