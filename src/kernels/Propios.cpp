/*
 * Finds eigenvalues with Eigen, merges the close ones, and derives eigenvectors from null spaces.
 * Both public functions copy the input through AEigen and pass it to Calcular, which checks for
 * finite values, solves and groups. VectoresPropiosDe then takes each grouped value to VectoresDe,
 * which gets a basis from Nucleo, scales it and tests the residual. Tolerances are multiples of
 * the norm of A, so they follow the scale of the matrix. Outputs are assigned only on success.
 */
#include "kernels/Propios.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace tessaru {

namespace {

using MatrizR = Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic>;
using MatrizC = Eigen::Matrix<Complejo, Eigen::Dynamic, Eigen::Dynamic>;
using VectorC = Eigen::Matrix<Complejo, Eigen::Dynamic, 1>;

MatrizR AEigen(const TMatrices& M, int32_t n) {
  if (n < 1 || n > kOrdenMaximoPropios || M.size() < static_cast<size_t>(n)) {
    throw std::invalid_argument("ValoresPropios: orden fuera de 1..11");
  }
  MatrizR A(n, n);
  for (int32_t i = 0; i < n; ++i) {
    const auto& fila = M[static_cast<size_t>(i)];
    if (fila.size() < static_cast<size_t>(n)) {
      throw std::invalid_argument("ValoresPropios: fila corta");
    }
    for (int32_t j = 0; j < n; ++j) A(i, j) = fila[static_cast<size_t>(j)];
  }
  return A;
}

bool Finito(const Complejo& z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// Besides clearing rounding noise, the exact 0 matters later: tests of imag() == 0 choose between
// real and complex treatment. The comparison includes equality, so a norm of 0 still works.
Extended SinRuido(Extended x, Extended norma) { return std::fabs(x) <= kRuido * norma ? 0.0L : x; }

// Descending by real part, then by imaginary part.
bool Antes(const Complejo& a, const Complejo& b) {
  if (a.real() != b.real()) return a.real() > b.real();
  return a.imag() > b.imag();
}

// Joins the computed eigenvalues that lie within `radio` of each other,
// through chains of neighbours, and gives each group's mean and size.
std::vector<ValorPropio> Agrupar(const std::vector<Complejo>& z, Extended radio, Extended norma) {
  const size_t n = z.size();
  // Disjoint sets: grupo[i] is the parent of i, and a root is its own parent.
  std::vector<size_t> grupo(n);
  std::iota(grupo.begin(), grupo.end(), size_t{0});
  auto raiz = [&](size_t i) {
    while (grupo[i] != i) i = grupo[i];
    return i;
  };
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      // Linking roots, not elements, is what makes chains join. With radio 1e-6, the values 0,
      // 0.8e-6 and 1.6e-6 form one group of 3 with mean 0.8e-6, although the ends are further
      // apart than radio.
      if (std::abs(z[i] - z[j]) <= radio) grupo[raiz(j)] = raiz(i);
    }
  }
  std::vector<ValorPropio> valores;
  for (size_t i = 0; i < n; ++i) {
    if (raiz(i) != i) continue;
    Complejo suma = 0.0L;
    int32_t cuenta = 0;
    for (size_t j = 0; j < n; ++j) {
      if (raiz(j) != i) continue;
      suma += z[j];
      ++cuenta;
    }
    const Complejo media = suma / static_cast<Extended>(cuenta);
    // Noise is removed from the mean, not from the members, so the imaginary parts of a conjugate
    // pair in one group cancel first.
    valores.push_back(
        {Complejo(SinRuido(media.real(), norma), SinRuido(media.imag(), norma)), cuenta});
  }
  std::sort(valores.begin(), valores.end(),
            [](const ValorPropio& a, const ValorPropio& b) { return Antes(a.valor, b.valor); });
  return valores;
}

EstadoPropios Calcular(const MatrizR& A, std::vector<ValorPropio>& valores) {
  if (!A.allFinite()) return EstadoPropios::Desbordamiento;
  const Extended norma = A.norm();
  if (!std::isfinite(norma)) return EstadoPropios::Desbordamiento;
  std::vector<Complejo> z;
  // The zero matrix skips the solver. Its n zeros still merge under a radius of 0, because the
  // grouping test accepts equality, giving the value 0 with multiplicity n.
  if (norma == 0.0L) {
    z.assign(static_cast<size_t>(A.rows()), Complejo(0.0L));
  } else {
    // The false asks for eigenvalues alone; the vectors are computed separately from the grouped
    // values.
    Eigen::EigenSolver<MatrizR> solver(A, false);
    if (solver.info() != Eigen::Success) return EstadoPropios::NoConverge;
    for (Eigen::Index i = 0; i < A.rows(); ++i) {
      z.push_back(solver.eigenvalues()(i));
      if (!Finito(z.back())) return EstadoPropios::Desbordamiento;
    }
  }
  valores = Agrupar(z, kAgrupar * norma, norma);
  return EstadoPropios::Bien;
}

// The columns of a null-space basis of N, pivots up to `umbral` counting as
// zero. N = 0 gives the unit vectors.
template <typename Matriz>
Matriz Nucleo(const Matriz& N, Extended umbral) {
  const Extended mayor = N.cwiseAbs().maxCoeff();
  if (mayor <= umbral) return Matriz::Identity(N.rows(), N.cols());
  Eigen::FullPivLU<Matriz> lu(N);
  // Eigen's threshold is relative to the largest pivot, and full pivoting starts with the largest
  // entry. Dividing by mayor turns the absolute umbral into that ratio: 4e-12 with a largest entry
  // of 4 gives 1e-12.
  lu.setThreshold(umbral / mayor);
  // For a trivial kernel Eigen returns one column of zeros, which Normalizado would divide by 0;
  // an empty matrix lets the caller detect the case.
  if (lu.dimensionOfKernel() == 0) return Matriz(N.rows(), 0);
  return lu.kernel();
}

// v scaled so that its entry of largest modulus (the first of them) is 1.
VectorC Normalizado(const VectorC& v) {
  Eigen::Index k = 0;
  for (Eigen::Index i = 1; i < v.size(); ++i) {
    // The strict comparison keeps the first of equal moduli: (2, -4, 4) picks -4 and becomes
    // (-0.5, 1, -1).
    if (std::abs(v(i)) > std::abs(v(k))) k = i;
  }
  VectorC w = v / v(k);
  // Set outright, since the division may round to something next to 1.
  w(k) = 1.0L;
  return w;
}

// The eigenvectors of λ, checked; false when one fails its check or none
// was found.
bool VectoresDe(const MatrizR& A, const Complejo& lambda, Extended norma,
                std::vector<VectorPropio>& vectores) {
  const Eigen::Index n = A.rows();
  const MatrizC Ac = A.cast<Complejo>();
  const MatrizC N = Ac - lambda * MatrizC::Identity(n, n);
  MatrizC base;
  // A real eigenvalue is handled in real arithmetic, so its basis has no imaginary parts; the cast
  // only brings it to the type of the shared check below.
  if (lambda.imag() == 0.0L) {
    const MatrizR Nr = A - lambda.real() * MatrizR::Identity(n, n);
    base = Nucleo(Nr, kNucleo * norma).template cast<Complejo>();
  } else {
    base = Nucleo(N, kNucleo * norma);
  }
  if (base.cols() == 0) return false;
  for (Eigen::Index c = 0; c < base.cols(); ++c) {
    const VectorC v = Normalizado(base.col(c));
    if (!v.allFinite()) return false;
    if ((N * v).norm() > kResiduo * norma * v.norm()) return false;
    // Vectors accepted before a later one fails remain in the list, so the caller must discard it
    // on false.
    vectores.push_back({lambda, std::vector<Complejo>(v.data(), v.data() + n)});
  }
  return true;
}

}  // namespace

EstadoPropios ValoresPropiosDe(const TMatrices& M, int32_t n, std::vector<ValorPropio>& valores) {
  return Calcular(AEigen(M, n), valores);
}

EstadoPropios VectoresPropiosDe(const TMatrices& M, int32_t n,
                                std::vector<VectorPropio>& vectores) {
  const MatrizR A = AEigen(M, n);
  std::vector<ValorPropio> valores;
  const EstadoPropios estado = Calcular(A, valores);
  if (estado != EstadoPropios::Bien) return estado;
  const Extended norma = A.norm();
  // Two lists put real eigenvalues first while keeping the sorted order within each. Being local,
  // they also leave vectores untouched if a later eigenvalue fails.
  std::vector<VectorPropio> reales;
  std::vector<VectorPropio> complejos;
  for (const ValorPropio& l : valores) {
    auto& destino = l.valor.imag() == 0.0L ? reales : complejos;
    if (!VectoresDe(A, l.valor, norma, destino)) return EstadoPropios::Impreciso;
  }
  vectores = std::move(reales);
  vectores.insert(vectores.end(), complejos.begin(), complejos.end());
  return EstadoPropios::Bien;
}

}  // namespace tessaru
