#include "kernels/Raices.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "kernels/Comprobaciones.h"

namespace tessaru {

namespace {

using detail::EsFinito;

constexpr Extended kX0Inicial = 0.00500101L;
constexpr Extended kY0Inicial = 0.01000101L;
constexpr int32_t kIntentos = 5;
constexpr int32_t kIteraciones = 500;
constexpr Extended kConvergencia = 1e-7L;  // on |dx| + |dy| of the last step
constexpr Extended kRaizReal = 1e-4L;      // on |y / x| of an accepted root

using TCoeficientes = std::array<Extended, GradoMaximoRaices + 1>;

struct TComplejo {
  Extended x = 0.0L;
  Extended y = 0.0L;
};

bool EsFinito(const TComplejo& z) { return EsFinito(z.x) && EsFinito(z.y); }

struct TRaices {
  std::array<Extended, GradoMaximoRaices> re{};
  std::array<Extended, GradoMaximoRaices> im{};
  int32_t cuantas = 0;

  void Agregar(Extended x, Extended y) {
    // Each root lowers the working degree by one, so n roots never overflow.
    if (cuantas >= GradoMaximoRaices) throw std::logic_error("RaicesPolinomio: demasiadas raices");
    re[cuantas] = x;
    im[cuantas] = y;
    ++cuantas;
  }
};

// Raised when an overflow or invalid operation shows up on the way.
struct TFalloAritmetico {};

void Exigir(bool finito) {
  if (!finito) throw TFalloAritmetico{};
}

// The P of a success: n rows of (real part, imaginary part).
void Escribir(TMatrices& P, const TRaices& raices) {
  for (int32_t i = 0; i < raices.cuantas; ++i) {
    Exigir(EsFinito(raices.re[i]) && EsFinito(raices.im[i]));
  }
  Redimensionar(P, raices.cuantas, 2);
  for (int32_t i = 0; i < raices.cuantas; ++i) {
    P[i][0] = raices.re[i];
    P[i][1] = raices.im[i];
  }
}

// a(i) is the coefficient of x^i.
TRaices Grado1(const TCoeficientes& a) {
  TRaices r;
  r.Agregar(-a[0] / a[1], 0.0L);
  return r;
}

TRaices Grado2(const TCoeficientes& a) {
  const Extended D = a[1] * a[1] - (a[2] * 4.0L) * a[0];
  const Extended dos_a = a[2] * 2.0L;
  Exigir(EsFinito(D) && EsFinito(dos_a));
  TRaices r;
  if (D >= 0.0L) {
    const Extended raiz = std::sqrt(D);
    r.Agregar((raiz - a[1]) / dos_a, 0.0L);
    r.Agregar((-a[1] - raiz) / dos_a, 0.0L);
  } else {
    // For x^2 + 1 the real part is -0 / 2, a negative zero.
    const Extended x = -a[1] / dos_a;
    const Extended v = std::sqrt(-D) / dos_a;
    r.Agregar(x, v);
    r.Agregar(x, -v);
  }
  return r;
}

// Newton's iteration with polishing and deflation, degrees 3 to 20. The
// working polynomial b and the polishing polynomial (the input, less the zero
// roots removed) are both stored highest power first.
class TNewton {
 public:
  explicit TNewton(const TCoeficientes& a, int32_t n) : m_(n), mp_(n) {
    for (int32_t k = 0; k <= n; ++k) b_[k] = a[n - k];
    pulido_ = b_;
  }

  // RaicesEncontradas or RaicesNoLocalizada; throws TFalloAritmetico.
  int32_t Resolver() {
    while (m_ > 0) {
      TComplejo z;
      switch (BuscarRaiz(z)) {
        case TBusqueda::Cero:
          QuitarRaizCero();
          break;
        case TBusqueda::Aceptada:
          Aceptar(z);
          break;
        case TBusqueda::NoLocalizada:
          return RaicesNoLocalizada;
      }
    }
    return RaicesEncontradas;
  }

  const TRaices& Raices() const { return raices_; }

 private:
  enum class TBusqueda { Aceptada, Cero, NoLocalizada };
  enum class TPaso { Convergio, Sigue, DerivadaNula, Cero };

  const TCoeficientes& Actual() const { return puliendo_ ? pulido_ : b_; }
  int32_t GradoActual() const { return puliendo_ ? mp_ : m_; }

  TBusqueda BuscarRaiz(TComplejo& raiz) {
    Extended X0 = kX0Inicial;
    Extended Y0 = kY0Inicial;
    int32_t intentos = 0;
    for (;;) {
      const Extended nuevoX = -10.0L * Y0;
      Y0 = -10.0L * X0;
      X0 = nuevoX;
      ++intentos;
      // Along the zero-derivative path the starts grow tenfold without limit.
      Exigir(EsFinito(X0) && EsFinito(Y0));
      TComplejo z{X0, Y0};
      const auto fin = Intento(z, raiz);
      if (fin) {
        if (*fin != TBusqueda::NoLocalizada || intentos >= kIntentos) return *fin;
      }
    }
  }

  // One attempt from z. Empty when a new attempt must start without counting
  // against the limit (zero derivative at the start of the iteration).
  std::optional<TBusqueda> Intento(TComplejo z, TComplejo& raiz) {
    TComplejo recordada;
    int32_t k = 0;
    for (;;) {
      const TPaso paso = PasoNewton(z);
      if (paso == TPaso::Cero) {
        puliendo_ = false;
        return TBusqueda::Cero;
      }
      if (paso == TPaso::DerivadaNula) {
        if (!puliendo_) return std::nullopt;
        return FallaPulido(recordada, raiz);
      }
      if (paso == TPaso::Convergio) {
        if (!puliendo_) {
          puliendo_ = true;
          recordada = z;
          continue;
        }
        puliendo_ = false;
        raiz = z;
        return TBusqueda::Aceptada;
      }
      if (++k < kIteraciones) continue;
      if (puliendo_) return FallaPulido(recordada, raiz);
      return TBusqueda::NoLocalizada;
    }
  }

  TBusqueda FallaPulido(const TComplejo& recordada, TComplejo& raiz) {
    puliendo_ = false;
    raiz = recordada;
    return TBusqueda::Aceptada;
  }

  // One Newton step on the current polynomial, moving z.
  TPaso PasoNewton(TComplejo& z) const {
    const TCoeficientes& c = Actual();
    const int32_t g = GradoActual();
    if (c[g] == 0.0L) return TPaso::Cero;
    // c[g - p] is the coefficient of z^p; powers of z by repeated products.
    TComplejo potencia{1.0L, 0.0L};
    TComplejo f{c[g], 0.0L};
    TComplejo d;
    for (int32_t p = 1; p <= g; ++p) {
      const Extended t = static_cast<Extended>(p) * c[g - p];
      d.x = d.x + t * potencia.x;
      d.y = d.y + t * potencia.y;
      potencia =
          TComplejo{potencia.x * z.x - potencia.y * z.y, potencia.x * z.y + potencia.y * z.x};
      f.x = f.x + c[g - p] * potencia.x;
      f.y = f.y + c[g - p] * potencia.y;
    }
    Exigir(EsFinito(f) && EsFinito(d));
    const Extended q = d.x * d.x + d.y * d.y;
    Exigir(EsFinito(q));
    if (q == 0.0L) return TPaso::DerivadaNula;
    // dz = -f * conj(f') / q
    const Extended dx = (-f.x * d.x - f.y * d.y) / q;
    const Extended dy = (f.x * d.y - f.y * d.x) / q;
    z.x = z.x + dx;
    z.y = z.y + dy;
    Exigir(EsFinito(z));
    return std::fabs(dx) + std::fabs(dy) < kConvergencia ? TPaso::Convergio : TPaso::Sigue;
  }

  // A root whose real part is exactly 0 is real only when it is 0 itself. A
  // linear working polynomial has only a real root left, whatever the polish
  // reached, so a pair is never removed from it.
  bool EsReal(const TComplejo& z) const {
    if (m_ < 2) return true;
    if (z.x == 0.0L) return z.y == 0.0L;
    return std::fabs(z.y / z.x) < kRaizReal;
  }

  void Aceptar(TComplejo z) {
    const bool real = EsReal(z);
    Extended r;
    Extended s;
    if (real) {
      z.y = 0.0L;
      r = z.x;
      s = 0.0L;
      m_ -= 1;
    } else {
      r = 2.0L * z.x;
      s = z.x * z.x + z.y * z.y;
      m_ -= 2;
    }
    Exigir(EsFinito(r) && EsFinito(s));
    Deflactar(r, s);
    raices_.Agregar(z.x, z.y);
    if (!real) raices_.Agregar(z.x, -z.y);
  }

  // Divides the working polynomial by x^2 - r x + s (by x - r when s is 0),
  // m_ already lowered to the quotient's degree.
  void Deflactar(Extended r, Extended s) {
    if (m_ >= 1) b_[1] = r * b_[0] + b_[1];
    for (int32_t k = 2; k <= m_; ++k) b_[k] = r * b_[k - 1] + b_[k] - s * b_[k - 2];
    for (int32_t k = 0; k <= m_; ++k) Exigir(EsFinito(b_[k]));
  }

  // Dropping the constant term divides both polynomials by x.
  void QuitarRaizCero() {
    m_ -= 1;
    mp_ -= 1;
    raices_.Agregar(0.0L, 0.0L);
  }

  TCoeficientes b_{};
  TCoeficientes pulido_{};
  int32_t m_;
  int32_t mp_;
  bool puliendo_ = false;
  TRaices raices_;
};

}  // namespace

int32_t RaicesPolinomio(TMatrices& P, int32_t n) {
  if (n < 1 || n > GradoMaximoRaices) return RaicesGradoInvalido;
  detail::RequiereTamano(P, n + 1, 1, "RaicesPolinomio");
  if (P[0][0] == 0.0L) return RaicesErrorCoeficientes;
  TCoeficientes a{};
  for (int32_t i = 0; i <= n; ++i) {
    a[i] = P[n - i][0];
    if (!EsFinito(a[i])) return RaicesErrorCoeficientes;
  }
  try {
    if (n == 1) {
      Escribir(P, Grado1(a));
    } else if (n == 2) {
      Escribir(P, Grado2(a));
    } else {
      TNewton newton(a, n);
      const int32_t codigo = newton.Resolver();
      if (codigo != RaicesEncontradas) return codigo;
      Escribir(P, newton.Raices());
    }
  } catch (const TFalloAritmetico&) {
    return RaicesErrorCoeficientes;
  }
  return RaicesEncontradas;
}

}  // namespace tessaru
