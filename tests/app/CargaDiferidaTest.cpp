// The stubs of deferred loading (cmake/CargaDiferida.cmake), in a test
// program linked the way the desktop program is: FLINT, Arb, MPFR and GMP are
// not among its libraries, and are loaded by the first call into them. Each
// case that calls runs in a process of its own (a death test's child), so
// that its call is the first one.

#include <gtest/gtest.h>
#include <link.h>

#include <array>
#include <cstdlib>
#include <latch>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "diferida/Llamadas.h"

namespace tessaru::prueba {
namespace {

bool Cargada(std::string_view nombre) {
  struct Busqueda {
    std::string_view nombre;
    bool hallada = false;
  } busqueda{nombre};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* dato) {
        auto* b = static_cast<Busqueda*>(dato);
        if (info->dlpi_name != nullptr &&
            std::string_view(info->dlpi_name).find(b->nombre) != std::string_view::npos) {
          b->hallada = true;
        }
        return 0;
      },
      &busqueda);
  return busqueda.hallada;
}

// n! by schoolbook multiplication of its decimal digits, lowest first.
std::string FactorialEsperado(unsigned n) {
  std::vector<unsigned> cifras{1};
  for (unsigned i = 2; i <= n; ++i) {
    unsigned llevada = 0;
    for (unsigned& c : cifras) {
      const unsigned v = c * i + llevada;
      c = v % 10;
      llevada = v / 10;
    }
    for (; llevada != 0; llevada /= 10) cifras.push_back(llevada % 10);
  }
  std::string texto;
  for (auto c = cifras.rbegin(); c != cifras.rend(); ++c)
    texto.push_back(static_cast<char>('0' + *c));
  return texto;
}

// Runs the checks in a child process and passes when it ends with 0; a failed
// check prints what it saw on stderr and ends with 1.
template <typename F>
void EnProcesoNuevo(F comprobaciones) {
  EXPECT_EXIT(
      {
        comprobaciones();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

void Exigir(bool bien, const std::string& que) {
  if (!bien) {
    std::fprintf(stderr, "falló: %s\n", que.c_str());
    std::exit(1);
  }
}

TEST(CargaDiferida, NingunaBibliotecaSeCargaAntesDeSuPrimeraLlamada) {
  EXPECT_FALSE(Cargada("libflint.so"));
  EXPECT_FALSE(Cargada("libflint-arb.so"));
  EXPECT_FALSE(Cargada("libgmp.so"));
  EXPECT_FALSE(Cargada("libmpfr.so"));
}

TEST(CargaDiferida, LaPrimeraLlamadaCargaSoloLaBibliotecaQueLaDefine) {
  EnProcesoNuevo([] {
    const std::string texto = ConFormato(2.5, -7, 12);
    Exigir(texto == "2.500 -7 144", "gmp_snprintf dio «" + texto + "»");
    Exigir(Cargada("libgmp.so"), "GMP no está cargada");
    Exigir(!Cargada("libflint.so"), "FLINT se cargó sin que se la llamara");
  });
}

TEST(CargaDiferida, CadaClaseDeArgumentoLlegaIntacta) {
  EnProcesoNuevo([] {
    Exigir(Factorial(25) == FactorialEsperado(25), "25! dio " + Factorial(25));
    Exigir(MitadComoArf(3.0) == 1.5, "la mitad de 3 no es 1.5");
    Exigir(MitadComoArf(-1e300) == -5e299, "la mitad de -1e300 no es -5e299");
    Exigir(SumaDePolinomios() == "3 4 / 6", "(1 + 2x)/3 + 1/6 dio " + SumaDePolinomios());
    Exigir(InversaExacta() == "1 -1;-1 2;", "la inversa dio " + InversaExacta());
    Exigir(ConFormato(-0.125, 1L << 40, 1UL << 31) == "-0.125 1099511627776 4611686018427387904",
           "gmp_snprintf dio " + ConFormato(-0.125, 1L << 40, 1UL << 31));
    Exigir(Cargada("libflint.so") && Cargada("libflint-arb.so"), "FLINT o Arb no están cargadas");
  });
}

TEST(CargaDiferida, HilosQueLlamanALaVezEsperanUnaSolaCarga) {
  EnProcesoNuevo([] {
    constexpr unsigned kHilos = 8;
    std::latch salida(kHilos);
    std::array<std::string, kHilos> resultados;
    std::vector<std::thread> hilos;
    for (unsigned i = 0; i < kHilos; ++i) {
      hilos.emplace_back([&, i] {
        salida.arrive_and_wait();
        resultados[i] = i % 2 == 0 ? Factorial(20 + i) : InversaExacta();
      });
    }
    for (auto& h : hilos) h.join();
    for (unsigned i = 0; i < kHilos; ++i) {
      const std::string esperado = i % 2 == 0 ? FactorialEsperado(20 + i) : "1 -1;-1 2;";
      Exigir(resultados[i] == esperado, "el hilo " + std::to_string(i) + " dio " + resultados[i]);
    }
  });
}

}  // namespace
}  // namespace tessaru::prueba
