#include "check/ReglasRedondeadas.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "exact/Algebra.h"
#include "exact/Descomposiciones.h"
#include "exact/Metodo.h"
#include "exact/Raices.h"

namespace tessaru {

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

// Half a unit of the last digit a cell was written with: every number that
// rounds to what the student wrote is within it. 0 for a text that is not a
// decimal numeral (an integer, a fraction, an expression), taken as exact.
Racional Mitad(const ValorRespuesta& c) {
  if (c.decimales < 0) return Racional();
  return Racional(1, 2) / Racional(10).Potencia(c.decimales);
}

Extended MitadExtended(const ValorRespuesta& c) {
  return c.decimales < 0 ? 0.0L : 0.5L * std::pow(10.0L, -c.decimales);
}

Veredicto BienRedondeado(Texto aceptado, int32_t decimales) {
  Veredicto v;
  v.correcto = true;
  v.aceptado = std::move(aceptado);
  v.redondeo = decimales;
  return v;
}

// The nonzero rows of M: for a reduced form, a basis of its row space.
MatrizRacional FilasNoNulas(const MatrizRacional& M) {
  std::vector<int32_t> filas;
  for (int32_t i = 0; i < M.Filas(); ++i) {
    for (int32_t j = 0; j < M.Columnas(); ++j) {
      if (!M.En(i, j).EsCero()) {
        filas.push_back(i);
        break;
      }
    }
  }
  MatrizRacional W(static_cast<int32_t>(filas.size()), M.Columnas());
  for (size_t k = 0; k < filas.size(); ++k) {
    for (int32_t j = 0; j < M.Columnas(); ++j)
      W.Poner(static_cast<int32_t>(k), j, M.En(filas[k], j));
  }
  return W;
}

// The orthogonal projection onto the row space of W (independent rows), as
// W and the inverse of its Gram matrix.
struct Proyeccion {
  MatrizRacional W;
  MatrizRacional inversaGram;
};

std::optional<Proyeccion> ProyeccionSobre(const MatrizRacional& W) {
  if (W.Filas() == 0) return Proyeccion{W, MatrizRacional()};
  auto G = InversaExacta(W * W.Traspuesta());
  if (!G) return std::nullopt;
  return Proyeccion{W, std::move(*G)};
}

// The squared length of the residual of r (a column) once projected on
// the space: the shortest distance from r to it.
Racional Residuo2(const Proyeccion& p, const MatrizRacional& r) {
  MatrizRacional residuo = r;
  if (p.W.Filas() > 0) residuo = r - p.W.Traspuesta() * (p.inversaGram * (p.W * r));
  Racional norma2;
  for (int32_t i = 0; i < residuo.Filas(); ++i) norma2 += residuo.En(i, 0) * residuo.En(i, 0);
  return norma2;
}

// Whether vector k of the answer (row k, or column k when porColumnas) can
// be within the rounding of its cells of the row space of W. Each
// coordinate is measured in units of its own half-unit h_j: a vector w of
// the space with |r_j − w_j| <= h_j is then within sqrt(cells rounded) of
// r, so a larger residual rules every such w out, whatever the decimals of
// each cell. An exact cell gets a weight far above every rounded one, so
// that it must be met (almost) as written.
bool VectorCerca(const MatrizRacional& W, const MatrizRacional& R, const MatrizRespuesta& r,
                 bool porColumnas, int32_t k) {
  const int32_t n = porColumnas ? R.Filas() : R.Columnas();
  const auto celda = [&](int32_t i) -> const ValorRespuesta& {
    return porColumnas ? r[U(i)][U(k)] : r[U(k)][U(i)];
  };
  Racional menor;
  int32_t redondeadas = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Racional h = Mitad(celda(i));
    if (h.EsCero()) continue;
    ++redondeadas;
    if (menor.EsCero() || h < menor) menor = h;
  }
  const Racional exacta = menor.EsCero() ? Racional(1) : menor / Racional(1000000);
  MatrizRacional Ws = W;
  MatrizRacional v(n, 1);
  for (int32_t i = 0; i < n; ++i) {
    const Racional h = Mitad(celda(i));
    const Racional peso = Racional(1) / (h.EsCero() ? exacta : h);
    v.Poner(i, 0, (porColumnas ? R.En(i, k) : R.En(k, i)) * peso);
    for (int32_t f = 0; f < W.Filas(); ++f) Ws.Poner(f, i, W.En(f, i) * peso);
  }
  const auto p = ProyeccionSobre(Ws);
  if (!p || Residuo2(*p, v) > Racional(redondeadas)) return false;
  // Each y orthogonal to the space has y·w = 0, so |y·r| <= Σ |y_j|·h_j;
  // with the space a hyperplane this alone is exact, and with a basis of its
  // complement it sharpens the ball above in every direction it names.
  const MatrizRacional complemento =
      W.Filas() == 0 ? MatrizRacional::Identidad(n) : NucleoExacto(W);
  for (int32_t c = 0; c < complemento.Columnas(); ++c) {
    Racional producto;
    Racional cota;
    for (int32_t i = 0; i < n; ++i) {
      const Racional y = complemento.En(i, c);
      producto += y * (porColumnas ? R.En(i, k) : R.En(k, i));
      cota += y.Abs() * Mitad(celda(i));
    }
    if (producto.Abs() > cota) return false;
  }
  return true;
}

// Whether every vector of the answer is within its rounding of the space
// spanned by the rows of W.
bool TodosCerca(const MatrizRacional& W, const MatrizRacional& R, const MatrizRespuesta& r,
                bool porColumnas) {
  const int32_t vectores = porColumnas ? R.Columnas() : R.Filas();
  for (int32_t k = 0; k < vectores; ++k) {
    if (!VectorCerca(W, R, r, porColumnas, k)) return false;
  }
  return true;
}

// An invertible P·A has one L and one U: the answer is right when each of
// its cells is theirs rounded.
std::optional<Veredicto> LUUnicaRedondeada(const MatrizRacional& PA, const MatrizRespuesta& Lr,
                                           const MatrizRespuesta& Ur) {
  const TMetodoExacto lu = LUExacta(PA);
  if (!lu.Bien() || lu.Matrices.size() != 3) return std::nullopt;
  const auto P = TablaRacional(lu.Matrices[0].Valores);
  const auto L = TablaRacional(lu.Matrices[1].Valores);
  const auto Uu = TablaRacional(lu.Matrices[2].Valores);
  if (!P || !L || !Uu || *P != MatrizRacional::Identidad(PA.Filas())) return std::nullopt;
  const Veredicto v = CompararUnica({EsperadaDe(*L), EsperadaDe(*Uu)}, {Lr, Ur});
  if (!v.correcto || v.redondeo < 0) return std::nullopt;
  return BienRedondeado(u"otra factorización válida", v.redondeo);
}

}  // namespace

bool CercaDelEspacio(const MatrizRacional& espacio, const MatrizRespuesta& respuesta,
                     bool porColumnas, int32_t k) {
  const auto R = RacionalDe(respuesta);
  return R && VectorCerca(espacio, *R, respuesta, porColumnas, k);
}

int32_t DecimalesMinimos(const std::vector<MatrizRespuesta>& respuestas) {
  int32_t minimo = -1;
  for (const MatrizRespuesta& r : respuestas) {
    for (const auto& fila : r) {
      for (const ValorRespuesta& c : fila) {
        if (c.decimales >= 0) minimo = minimo < 0 ? c.decimales : std::min(minimo, c.decimales);
      }
    }
  }
  return minimo;
}

std::optional<Veredicto> EscalonadaRedondeada(const MatrizRacional& A, int32_t columnasPivote,
                                              const MatrizRespuesta& respuesta) {
  const int32_t decimales = DecimalesMinimos({respuesta});
  const auto R = RacionalDe(respuesta);
  if (decimales < 0 || !R || R->Filas() != A.Filas() || R->Columnas() != A.Columnas()) {
    return std::nullopt;
  }
  // An echelon form's rows are independent: as many nonzero rows as A's rank.
  if (!EsFormaEscalonada(*R, columnasPivote) || RangoExacto(*R) != RangoExacto(A)) {
    return std::nullopt;
  }
  if (!TodosCerca(FilasNoNulas(ReducidaExacta(A)), *R, respuesta, false)) return std::nullopt;
  return BienRedondeado(u"otra forma escalonada válida", decimales);
}

std::optional<Veredicto> BaseRedondeada(const MatrizRacional& base, bool porColumnas,
                                        const MatrizRespuesta& respuesta) {
  const int32_t decimales = DecimalesMinimos({respuesta});
  const auto R = RacionalDe(respuesta);
  if (decimales < 0 || !R || R->Filas() != base.Filas() || R->Columnas() != base.Columnas()) {
    return std::nullopt;
  }
  const MatrizRacional W = porColumnas ? base.Traspuesta() : base;
  if (RangoExacto(*R) != RangoExacto(W)) return std::nullopt;
  if (!TodosCerca(W, *R, respuesta, porColumnas)) return std::nullopt;
  return BienRedondeado(u"otra base del mismo espacio", decimales);
}

std::optional<Veredicto> LURedondeada(const MatrizRacional& PA, const MatrizRespuesta& Lr,
                                      const MatrizRespuesta& Ur) {
  const int32_t decimales = DecimalesMinimos({Lr, Ur});
  const auto Lq = RacionalDe(Lr);
  const auto Uq = RacionalDe(Ur);
  if (decimales < 0 || !Lq || !Uq) return std::nullopt;
  if (PA.EsCuadrada() && !DeterminanteExacto(PA).EsCero()) return LUUnicaRedondeada(PA, Lr, Ur);
  const MatrizRacional producto = *Lq * *Uq;
  // |l·u − l'·u'| <= h_l·|u'| + |l'|·h_u + h_l·h_u for l, u within h of the
  // written l', u'.
  for (int32_t i = 0; i < PA.Filas(); ++i) {
    for (int32_t j = 0; j < PA.Columnas(); ++j) {
      Racional cota;
      for (int32_t k = 0; k < Lq->Columnas(); ++k) {
        const Racional hl = Mitad(Lr[U(i)][U(k)]);
        const Racional hu = Mitad(Ur[U(k)][U(j)]);
        cota += hl * Uq->En(k, j).Abs() + Lq->En(i, k).Abs() * hu + hl * hu;
      }
      if ((producto.En(i, j) - PA.En(i, j)).Abs() > cota) return std::nullopt;
    }
  }
  return BienRedondeado(u"otra factorización válida", decimales);
}

std::optional<Veredicto> DiagonalizacionRedondeada(const MatrizRacional& A, const MatrizRacional& D,
                                                   const std::vector<MatrizRespuesta>& respuesta) {
  const int32_t decimales = DecimalesMinimos(respuesta);
  if (respuesta.size() != 2 || decimales < 0) return std::nullopt;
  const auto P = RacionalDe(respuesta[0]);
  const auto Dr = RacionalDe(respuesta[1]);
  const int32_t n = A.Filas();
  if (!P || !Dr || P->Filas() != n || P->Columnas() != n || Dr->Filas() != n ||
      Dr->Columnas() != n || DeterminanteExacto(*P).EsCero()) {
    return std::nullopt;
  }
  std::vector<bool> usado(static_cast<size_t>(n), false);
  for (int32_t j = 0; j < n; ++j) {
    // The eigenvalue d_jj stands for, each of the program's taken once.
    const Racional h = Mitad(respuesta[1][U(j)][U(j)]);
    int32_t k = 0;
    while (k < n && (usado[U(k)] || (Dr->En(j, j) - D.En(k, k)).Abs() > h)) ++k;
    if (k == n) return std::nullopt;
    usado[U(k)] = true;
    const MatrizRacional N = VectoresPropiosExactos(A, D.En(k, k)).Traspuesta();
    if (!CercaDelEspacio(N, respuesta[0], true, j)) return std::nullopt;
  }
  return BienRedondeado(u"otra base de vectores propios válida", decimales);
}

// --- SVD ---

namespace {

using Tabla80 = std::vector<std::vector<Extended>>;

// The values of an answer and half a unit of each cell (0 when `redondeo`
// is off: the answer taken as written).
struct Aproximada {
  Tabla80 x;
  Tabla80 h;
};

Aproximada DeRespuesta(const MatrizRespuesta& r, bool redondeo) {
  Aproximada a;
  for (const auto& fila : r) {
    auto& x = a.x.emplace_back();
    auto& h = a.h.emplace_back();
    for (const ValorRespuesta& c : fila) {
      x.push_back(c.exacto ? c.exacto->AExtended() : c.aproximado);
      h.push_back(redondeo ? MitadExtended(c) : 0.0L);
    }
  }
  return a;
}

Tabla80 DeEsperada(const MatrizEsperada& e) {
  Tabla80 t;
  for (const auto& fila : e) {
    auto& f = t.emplace_back();
    for (const ValorEsperado& c : fila) f.push_back(c.aproximado);
  }
  return t;
}

// The 80-bit rounding of the program's factors and of the student's
// expressions, far below any decimal a student writes.
constexpr Extended kHolgura = 1e-12L;

// Whether the columns of X are orthonormal to its rounding: each entry of
// XᵀX − I within the error the rounding of X allows.
bool Ortonormal(const Aproximada& X) {
  const size_t filas = X.x.size();
  const size_t columnas = filas == 0 ? 0 : X.x[0].size();
  for (size_t a = 0; a < columnas; ++a) {
    for (size_t b = 0; b < columnas; ++b) {
      Extended g = a == b ? -1.0L : 0.0L;
      Extended cota = kHolgura;
      for (size_t i = 0; i < filas; ++i) {
        g += X.x[i][a] * X.x[i][b];
        cota += X.h[i][a] * std::fabs(X.x[i][b]) + std::fabs(X.x[i][a]) * X.h[i][b] +
                X.h[i][a] * X.h[i][b];
      }
      if (std::fabs(g) > cota) return false;
    }
  }
  return true;
}

// Whether U·S·Vᵀ is A to the rounding of the three factors.
bool ReconstruyeA(const Tabla80& A, const Aproximada& Uu, const Aproximada& S, const Aproximada& V,
                  Extended escala) {
  for (size_t i = 0; i < A.size(); ++i) {
    for (size_t j = 0; j < A[i].size(); ++j) {
      Extended p = 0.0L;
      Extended cota = kHolgura * escala;
      for (size_t k = 0; k < S.x.size(); ++k) {
        for (size_t l = 0; l < S.x[k].size(); ++l) {
          const Extended u = std::fabs(Uu.x[i][k]);
          const Extended s = std::fabs(S.x[k][l]);
          const Extended v = std::fabs(V.x[j][l]);
          p += Uu.x[i][k] * S.x[k][l] * V.x[j][l];
          cota += (u + Uu.h[i][k]) * (s + S.h[k][l]) * (v + V.h[j][l]) - u * s * v;
        }
      }
      if (std::fabs(p - A[i][j]) > cota) return false;
    }
  }
  return true;
}

Tabla80 Reconstruida(const Tabla80& Uu, const Tabla80& S, const Tabla80& V) {
  Tabla80 A(Uu.size(), std::vector<Extended>(V.size(), 0.0L));
  for (size_t i = 0; i < Uu.size(); ++i) {
    for (size_t j = 0; j < V.size(); ++j) {
      for (size_t k = 0; k < S.size(); ++k) {
        for (size_t l = 0; l < S[k].size(); ++l) A[i][j] += Uu[i][k] * S[k][l] * V[j][l];
      }
    }
  }
  return A;
}

Extended MaximoAbsoluto(const Tabla80& T) {
  Extended m = 1.0L;
  for (const auto& f : T) {
    for (Extended x : f) m = std::max(m, std::fabs(x));
  }
  return m;
}

bool Cerca(Extended x, Extended esperado, Extended h, Extended escala) {
  return std::fabs(x - esperado) <= h + kHolgura * escala;
}

// The cells of S that are not the program's (the singular values are
// unique, and S holds them in decreasing order).
std::vector<CeldaMal> CeldasDeS(const Aproximada& S, const MatrizEsperada& programa,
                                Extended escala) {
  std::vector<CeldaMal> mal;
  for (size_t i = 0; i < S.x.size(); ++i) {
    for (size_t j = 0; j < S.x[i].size(); ++j) {
      if (!Cerca(S.x[i][j], programa[i][j].aproximado, S.h[i][j], escala)) {
        mal.push_back({1, static_cast<int32_t>(i), static_cast<int32_t>(j), programa[i][j].texto});
      }
    }
  }
  return mal;
}

// The sign that best matches column k of X with the program's column.
Extended SignoDeColumna(const Tabla80& X, const Tabla80& P, size_t k) {
  Extended producto = 0.0L;
  for (size_t i = 0; i < X.size(); ++i) producto += X[i][k] * P[i][k];
  return producto < 0.0L ? -1.0L : 1.0L;
}

// The cells of columns `columnas` of X (the matriz-th answer) that differ
// from the program's column, with the sign `signos` gives each.
std::vector<CeldaMal> CeldasDeColumnas(const Aproximada& X, const MatrizEsperada& programa,
                                       int32_t matriz, const std::vector<Extended>& signos) {
  const Tabla80 P = DeEsperada(programa);
  std::vector<CeldaMal> mal;
  for (size_t i = 0; i < X.x.size(); ++i) {
    for (size_t k = 0; k < X.x[i].size() && k < signos.size(); ++k) {
      if (!Cerca(X.x[i][k], signos[k] * P[i][k], X.h[i][k], 1.0L)) {
        mal.push_back({matriz, static_cast<int32_t>(i), static_cast<int32_t>(k), {}});
      }
    }
  }
  std::sort(mal.begin(), mal.end(), [](const CeldaMal& a, const CeldaMal& b) {
    return std::tie(a.fila, a.columna) < std::tie(b.fila, b.columna);
  });
  return mal;
}

std::vector<Extended> Signos(const Tabla80& X, const Tabla80& P) {
  std::vector<Extended> s;
  const size_t columnas = X.empty() ? 0 : X[0].size();
  for (size_t k = 0; k < columnas; ++k) s.push_back(SignoDeColumna(X, P, k));
  return s;
}

// What is wrong with the answer taken at the rounding `redondeo` allows;
// nothing when it is a right SVD.
std::optional<Veredicto> FalloSVD(const std::vector<MatrizEsperada>& programa,
                                  const std::vector<MatrizRespuesta>& respuesta, bool redondeo) {
  const Aproximada Uu = DeRespuesta(respuesta[0], redondeo);
  const Aproximada S = DeRespuesta(respuesta[1], redondeo);
  const Aproximada V = DeRespuesta(respuesta[2], redondeo);
  const Tabla80 Up = DeEsperada(programa[0]);
  const Tabla80 Vp = DeEsperada(programa[2]);
  const Tabla80 A = Reconstruida(Up, DeEsperada(programa[1]), Vp);
  const Extended escala = MaximoAbsoluto(A);
  Veredicto v;
  v.celdas = CeldasDeS(S, programa[1], escala);
  if (!v.celdas.empty()) {
    v.motivo = u"S no tiene los valores singulares de A, de mayor a menor";
    return v;
  }
  const std::vector<Extended> signosU = Signos(Uu.x, Up);
  if (!Ortonormal(Uu)) {
    v.celdas = CeldasDeColumnas(Uu, programa[0], 0, signosU);
    v.motivo = u"las columnas de U no son ortonormales";
    return v;
  }
  if (!Ortonormal(V)) {
    v.celdas = CeldasDeColumnas(V, programa[2], 2, Signos(V.x, Vp));
    v.motivo = u"las columnas de V no son ortonormales";
    return v;
  }
  if (ReconstruyeA(A, Uu, S, V, escala)) return std::nullopt;
  // A column of V goes with the column of U of its singular value: both
  // change sign together.
  v.celdas = CeldasDeColumnas(Uu, programa[0], 0, signosU);
  std::vector<Extended> signosV = Signos(V.x, Vp);
  for (size_t k = 0; k < signosU.size() && k < signosV.size(); ++k) signosV[k] = signosU[k];
  const auto enV = CeldasDeColumnas(V, programa[2], 2, signosV);
  v.celdas.insert(v.celdas.end(), enV.begin(), enV.end());
  v.motivo = u"U·S·Vᵀ no es igual a A";
  return v;
}

bool ComoElDelPrograma(const std::vector<MatrizEsperada>& programa,
                       const std::vector<MatrizRespuesta>& respuesta) {
  for (size_t m = 0; m < programa.size(); ++m) {
    const Aproximada X = DeRespuesta(respuesta[m], true);
    for (size_t i = 0; i < X.x.size(); ++i) {
      for (size_t j = 0; j < X.x[i].size(); ++j) {
        const Extended e = programa[m][i][j].aproximado;
        if (!Cerca(X.x[i][j], e, X.h[i][j], std::max<Extended>(1.0L, std::fabs(e)))) return false;
      }
    }
  }
  return true;
}

}  // namespace

Veredicto CompararSVD(const std::vector<MatrizEsperada>& programa,
                      const std::vector<MatrizRespuesta>& respuesta) {
  if (respuesta.size() != programa.size() || programa.size() != 3) {
    Veredicto v;
    v.motivo = u"se esperaban 3 matrices";
    return v;
  }
  for (size_t k = 0; k < programa.size(); ++k) {
    const auto filas = static_cast<int32_t>(programa[k].size());
    const auto columnas = filas == 0 ? 0 : static_cast<int32_t>(programa[k][0].size());
    if (FilasDe(respuesta[k]) != filas || ColumnasDe(respuesta[k]) != columnas) {
      Veredicto v;
      v.tamano = TamanoMal{static_cast<int32_t>(k), FilasDe(respuesta[k]), ColumnasDe(respuesta[k]),
                           filas, columnas};
      return v;
    }
  }
  Veredicto v;
  v.correcto = true;
  if (FalloSVD(programa, respuesta, false)) {
    // Not right as written: right to the decimals written, or wrong.
    if (auto fallo = FalloSVD(programa, respuesta, true)) return *fallo;
    v.redondeo = DecimalesMinimos(respuesta);
  }
  if (!ComoElDelPrograma(programa, respuesta)) v.aceptado = u"otros U y V válidos";
  return v;
}

}  // namespace tessaru
