#include <flint/fmpz.h>
#include <flint/ulong_extras.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exact/Cuadratico.h"
#include "exact/Entero.h"
#include "exact/Escalar.h"
#include "exact/Radicando.h"

namespace tessaru {
namespace {

// An integer of any size from its decimal text.
Racional Entero(const std::string& t) { return Racional::DeTexto(t); }

struct Separado {
  std::string c;
  std::string libre;
};

Separado Separar(const Racional& n) {
  detail::Entero c;
  detail::Entero libre;
  SepararCuadrados(fmpq_numref(n.Puntero()), c.Puntero(), libre.Puntero());
  return {detail::DeEntero(c.Puntero()).Ascii(), detail::DeEntero(libre.Puntero()).Ascii()};
}

Racional Primo(uint64_t desde) { return Racional(static_cast<int64_t>(n_nextprime(desde, 1))); }

Racional Cuadrado(const Racional& x) { return x * x; }

struct CasoRadicando {
  const char* nombre;
  Racional n;
  Racional c;
  Racional libre;
};

TEST(Radicando, SeparaElCuadradoDeCadaRadicandoDentroDeLaCota) {
  const Racional p9719(9719);
  const Racional p316(Entero("316675140413"));        // prime
  const Racional m61(Entero("2305843009213693951"));  // 2^61 - 1, prime
  const Racional p30 = Primo(1U << 30);
  const Racional p65537(65537);
  const Racional p1000003(1000003);
  const Racional p16381(16381);  // the largest prime divided out
  const Racional p16411(16411);  // the next one
  const std::vector<CasoRadicando> casos = {
      {"cero", Racional(), Racional(1), Racional()},
      {"uno", Racional(1), Racional(1), Racional(1)},
      {"72", Racional(72), Racional(6), Racional(2)},
      {"cuadrado de un primo de 14 bits por uno de 39", Cuadrado(p9719) * p316, p9719, p316},
      {"el mayor primo probado", Cuadrado(p16381) * 7, p16381, Racional(7)},
      {"el primero sin probar, por uno pequeño", Cuadrado(p16411) * 3, p16411, Racional(3)},
      // Past the bound: its square stays in a radicand of more than 64 bits.
      {"el primero sin probar, en un radicando de 108 bits",
       Cuadrado(p16411) * Primo(1ULL << 40) * Primo(3ULL << 39), Racional(1),
       Cuadrado(p16411) * Primo(1ULL << 40) * Primo(3ULL << 39)},
      {"un cuadrado de 14 bits en 65", Cuadrado(p9719) * p316 * 1, p9719, p316},
      {"p²q de 52 bits sin factores pequeños", Cuadrado(p65537) * p1000003, p65537, p1000003},
      {"un cuadrado de 122 bits", Cuadrado(m61) * 12, m61 * 2, Racional(3)},
      {"un cubo de 93 bits", p30 * p30 * p30 * 5, p30, p30 * 5},
      {"una quinta potencia", Cuadrado(Cuadrado(p16411)) * p16411 * 8, p16411 * p16411 * 2,
       p16411 * 2},
      {"un primo de 64 bits por un cuadrado pequeño", Racional(Entero("18446744073709551557")) * 9,
       Racional(3), Racional(Entero("18446744073709551557"))},
      {"p²q de 45 bits que rho separa", Cuadrado(Racional(262651)) * 16411, Racional(262651),
       Racional(16411)},
      {"dos primos de 40 bits", Primo(1ULL << 40) * Primo(3ULL << 39), Racional(1),
       Primo(1ULL << 40) * Primo(3ULL << 39)},
  };
  for (const auto& k : casos) {
    const Separado s = Separar(k.n);
    EXPECT_EQ(s.c, k.c.Ascii()) << k.nombre;
    EXPECT_EQ(s.libre, k.libre.Ascii()) << k.nombre;
  }
}

TEST(Radicando, PasadaLaCotaElValorSigueExactoYNuncaEsUnCuadrado) {
  // (p·q)²·t with three primes of 60 bits: nothing below 2^14 divides it and
  // it is no perfect power, so it stays as it is, at once.
  const Racional p = Primo(1ULL << 60);
  const Racional q = Primo(3ULL << 59);
  const Racional t = Primo(5ULL << 58);
  const Racional hostil = Cuadrado(p * q) * t * 4;
  const Separado s = Separar(hostil);
  EXPECT_EQ(s.c, "2");
  EXPECT_EQ(s.libre, (Cuadrado(p * q) * t).Ascii());
  // Its square never is left as a radicand.
  const Separado cuadrado = Separar(Cuadrado(hostil));
  EXPECT_EQ(cuadrado.c, hostil.Ascii());
  EXPECT_EQ(cuadrado.libre, "1");
}

// Random surds a + b·raiz(s²·r), written through s²·r and through r.
struct Formas {
  Cuadratico completa;  // a + b·raiz(s²·r)
  Cuadratico reducida;  // a + (b·s)·raiz(r)
};

class Azar {
 public:
  explicit Azar(unsigned semilla) : gen_(semilla) {}
  uint64_t Hasta(uint64_t m) { return std::uniform_int_distribution<uint64_t>(1, m)(gen_); }
  Racional Fraccion() {
    return Racional(static_cast<int64_t>(Hasta(2000)) - 1000, static_cast<int64_t>(Hasta(97)));
  }
  // A product of distinct primes below 2^14, not 1.
  Racional LibrePequeno() {
    Racional r(1);
    uint64_t p = 1;
    for (int i = 0; i < 3; ++i) {
      p = n_nextprime(p + Hasta(5000), 1);
      r *= Racional(static_cast<int64_t>(p));
    }
    return r;
  }
  std::mt19937_64& Gen() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

Formas Construir(const Racional& a, const Racional& b, const Racional& s, const Racional& r) {
  return {Cuadratico(a, b, s * s * r), Cuadratico(a, b * s, r)};
}

void ComprobarFormas(const Formas& f, const std::string& que) {
  EXPECT_EQ(f.completa, f.reducida) << que;
  EXPECT_EQ(AUtf8(f.completa.TextoExacto()), AUtf8(f.reducida.TextoExacto())) << que;
  EXPECT_EQ(Escalar(f.completa), Escalar(f.reducida)) << que;
}

TEST(Radicando, UnMismoValorDeFormasDistintasDaElMismoTexto) {
  Azar azar(25);
  for (int i = 0; i < 60; ++i) {
    // s of up to 62 bits over a radicand of small primes: what is left is a square.
    const Racional s(static_cast<int64_t>(azar.Hasta(uint64_t{1} << 62)));
    const Racional r = azar.LibrePequeno();
    ComprobarFormas(Construir(azar.Fraccion(), azar.Fraccion(), s, r),
                    "s = " + s.Ascii() + ", r = " + r.Ascii());
    // s and r of up to 21 bits each: at most 64 bits are left, factored whole.
    const Racional s2(static_cast<int64_t>(azar.Hasta(uint64_t{1} << 21)));
    const Racional r2(static_cast<int64_t>(n_nextprime(azar.Hasta(uint64_t{1} << 21), 1)));
    ComprobarFormas(Construir(Racional(), azar.Fraccion(), s2, r2),
                    "s = " + s2.Ascii() + ", r = " + r2.Ascii());
  }
}

TEST(Radicando, LaRaizDeUnaFraccionEsLaDeSuFormaCanonica) {
  Azar azar(26);
  for (int i = 0; i < 40; ++i) {
    const Racional s(static_cast<int64_t>(azar.Hasta(uint64_t{1} << 30)));
    const Racional d(static_cast<int64_t>(azar.Hasta(uint64_t{1} << 30)));
    const Racional r = azar.LibrePequeno();
    // raiz(s²·r / d²) = (s/d)·raiz(r), and raiz(x/d) = raiz(x·d)/d.
    const Racional q = s * s * r / (d * d);
    const Cuadratico x = Cuadratico::Raiz(q);
    EXPECT_EQ(x, Cuadratico(Racional(), s / d, r)) << q.Ascii();
    EXPECT_EQ(AUtf8(x.TextoExacto()), AUtf8(Cuadratico(Racional(), s / d, r).TextoExacto()));
    const Racional num(static_cast<int64_t>(azar.Hasta(uint64_t{1} << 40)));
    const Racional den(static_cast<int64_t>(azar.Hasta(uint64_t{1} << 20)));
    const Racional f = num / den;
    // raiz(f)² = f.
    const Cuadratico y = Cuadratico::Raiz(f);
    ASSERT_TRUE(y.Multiplicar(y).has_value());
    EXPECT_EQ(*y.Multiplicar(y), Cuadratico(f)) << f.Ascii();
  }
}

TEST(Radicando, ProductosYCocientesDeSurdsSonExactosYCanonicos) {
  Azar azar(27);
  for (int i = 0; i < 40; ++i) {
    const Racional r = azar.LibrePequeno();
    const Racional s = azar.LibrePequeno();
    const Racional b = azar.Fraccion();
    const Racional d = azar.Fraccion();
    if (b.EsCero() || d.EsCero()) continue;
    const Cuadratico x(Racional(), b, r);
    const Cuadratico y(Racional(), d, s);
    const auto xy = x.Multiplicar(y);
    ASSERT_TRUE(xy.has_value());
    // The product through the gcd of the radicands and through factoring r·s.
    const Cuadratico factorizado(Racional(), b * d, r * s);
    EXPECT_EQ(*xy, factorizado) << r.Ascii() << " " << s.Ascii();
    EXPECT_EQ(AUtf8(xy->TextoExacto()), AUtf8(factorizado.TextoExacto()));
    // (x·y)/y = x, and x/x = 1.
    EXPECT_EQ(*xy->Dividir(y), x);
    EXPECT_EQ(*x.Dividir(x), Cuadratico(Racional(1)));
    // x² is the rational b²·r.
    EXPECT_EQ(*x.Multiplicar(x), Cuadratico(b * b * r));
    // With a rational part: (a + x)·(a − x) = a² − b²·r.
    const Racional a = azar.Fraccion();
    const Cuadratico mas(a, b, r);
    const Cuadratico menos(a, -b, r);
    EXPECT_EQ(*mas.Multiplicar(menos), Cuadratico(a * a - b * b * r));
    EXPECT_EQ(*Cuadratico(Racional(1)).Dividir(mas)->Multiplicar(mas), Cuadratico(Racional(1)));
  }
}

TEST(Radicando, UnSurdQueConservaUnCuadradoSeComparaYOperaPorSuValor) {
  // Past the bound raiz((p·q)²·t) keeps its square; it is still p·q·raiz(t).
  const Racional p = Primo(1ULL << 60);
  const Racional q = Primo(3ULL << 59);
  const Racional t = Primo(5ULL << 58);
  const Cuadratico largo(Racional(1), Racional(1, 3), Cuadrado(p * q) * t);
  const Cuadratico corto(Racional(1), p * q / 3, t);
  EXPECT_EQ(largo.R(), Cuadrado(p * q) * t);
  EXPECT_EQ(corto.R(), t);
  EXPECT_EQ(largo, corto);
  EXPECT_EQ(Escalar(largo), Escalar(corto));
  EXPECT_FALSE(largo == Cuadratico(Racional(1), (p * q + 1) / 3, t));
  EXPECT_FALSE(largo == Cuadratico(Racional(1), -p * q / 3, t));
  EXPECT_FALSE(largo == Cuadratico(Racional(2), p * q / 3, t));
  // Sums and products meet over the smaller radicand, exactly.
  const auto diferencia = largo.Sumar(-corto);
  ASSERT_TRUE(diferencia.has_value());
  EXPECT_TRUE(diferencia->EsCero());
  const auto suma = corto.Sumar(largo);
  ASSERT_TRUE(suma.has_value());
  EXPECT_EQ(suma->R(), t);
  EXPECT_EQ(*suma, Cuadratico(Racional(2), p * q * Racional(2, 3), t));
  const auto producto = largo.Multiplicar(corto);
  ASSERT_TRUE(producto.has_value());
  const Racional b = p * q / 3;
  EXPECT_EQ(*producto, Cuadratico(Racional(1) + b * b * t, b * 2, t));
  EXPECT_EQ(*largo.Dividir(corto), Cuadratico(Racional(1)));
  // Surds of unrelated radicands still do not add.
  EXPECT_FALSE(largo.Sumar(Cuadratico(Racional(), Racional(1), Racional(2))).has_value());
  EXPECT_EQ((Escalar(largo) - Escalar(corto)), Escalar(Racional()));
}

}  // namespace
}  // namespace tessaru
