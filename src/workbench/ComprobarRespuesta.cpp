/*
 * Judges a user's answer to a matrix operation by a rule looked up from the operation's text.
 * ComprobarEnFormulario reads the operand exactly and sends it to ComprobarMetodo when the rule's
 * row has an exact method; otherwise it runs the command in the form and passes what C holds to
 * ComprobarResultado. Both collect the expected matrices before giving a verdict, so the solution
 * is there to show even when the answer does not match. An operation without a row gets the cell
 * by cell rule, and a refusal comes back as text in fallo with no veredicto.
 */
#include "workbench/ComprobarRespuesta.h"

#include <algorithm>

#include "check/ReglasRedondeadas.h"
#include "controls/Entero.h"
#include "controls/LecturaTabla.h"
#include "exact/Algebra.h"
#include "exact/Cofactores.h"
#include "exact/Descomposiciones.h"
#include "exact/Espectral.h"
#include "exact/Subespacios.h"
#include "workbench/Catalogo.h"
#include "workbench/Exacta.h"
#include "workbench/MatricialForm.h"
#include "workbench/Registro.h"

namespace tessaru {

namespace {

using R = ReglaRespuesta;

// Every operation whose answer is not judged cell by cell against the
// window's result. Rows of the methods carry their exact function.
const ReglaDeOperacion kReglas[] = {
    {u"ValoresPropios", R::FilasEnCualquierOrden},
    {u"VectoresPropios", R::VectoresPropios},
    {kPolinomioA, R::Polinomio},
    {kPolinomioB, R::Polinomio},
    {kRaicesA, R::FilasEnCualquierOrden},
    {kRaicesB, R::FilasEnCualquierOrden},
    {u"LU", R::LU, &LUExacta},
    {u"Cholesky", R::Unica, &CholeskyExacta},
    {u"LDL", R::Unica, &LDLExacta},
    {u"QR", R::Unica, &QRExacta},
    {u"Diagonalizar", R::Diagonalizacion, &DiagonalizarExacta},
    {u"Jordan", R::Jordan, &JordanExacta},
    {u"Adjuntos", R::Unica, &AdjuntosExacta},
    {u"BaseNucleo", R::BaseColumnas, &BaseNucleoExacta},
    {u"BaseColumnas", R::BaseColumnas, &BaseColumnasExacta},
    {u"BaseFilas", R::BaseFilas, &BaseFilasExacta},
    {u"SVD", R::SVD},
};

// The path is chosen once for the whole matrix: an empty exactos gives every expected cell a
// decimal and no exact value.
MatrizEsperada EsperadaDeResultado(const MatrizNombrada& m) {
  MatrizEsperada e;
  if (m.exactos.empty()) {
    // Computed in 80 bits (a cell was not rational): compared as decimals.
    for (const auto& fila : m.valores) {
      auto& f = e.emplace_back();
      for (Extended x : fila) f.push_back({std::nullopt, x, {}});
    }
    return e;
  }
  for (const auto& fila : m.exactos) {
    auto& f = e.emplace_back();
    for (const CeldaDeResultado& c : fila) f.push_back(EsperadoDe(c.valor, c.imaginaria));
  }
  return e;
}

// All or nothing, in the order of m.Matrices: one entry such as √2 empties the whole list, which
// PorMetodo takes as "no rational solution".
std::vector<MatrizRacional> Racionales(const TMetodoExacto& m) {
  std::vector<MatrizRacional> r;
  for (const auto& M : m.Matrices) {
    auto q = TablaRacional(M.Valores);
    if (!q) return {};
    r.push_back(std::move(*q));
  }
  return r;
}

ComprobacionRespuesta Fallo(Texto fallo) {
  ComprobacionRespuesta c;
  c.fallo = std::move(fallo);
  return c;
}

const Texto kNecesitaRacionales =
    u"Para comprobar esta respuesta, cada celda que lee la operación debe ser un número racional";

// Expects a method that succeeded and as many answers as solution matrices; ComprobarMetodo checks
// both first.
Veredicto PorMetodo(ReglaRespuesta regla, const MatrizRacional& A, const TMetodoExacto& m,
                    const std::vector<MatrizEsperada>& solucion,
                    const std::vector<MatrizRespuesta>& respuestas) {
  const std::vector<MatrizRacional> programa = Racionales(m);
  // The structural rules take rational matrices. Diagonalizar on [[0, 2], [1, 0]] has eigenvalues
  // ±√2, so its answer is compared with the computed solution instead.
  if (programa.empty()) return CompararUnica(solucion, respuestas);
  switch (regla) {
    case R::LU:
      return CompararLU(A, programa, respuestas);
    case R::Diagonalizacion:
      return CompararDiagonalizacion(A, programa, respuestas);
    case R::Jordan:
      return CompararJordan(A, programa, respuestas);
    case R::BaseColumnas:
    case R::BaseFilas:
      if (respuestas.size() != 1) return CompararUnica(solucion, respuestas);
      return CompararBase(programa[0], regla == R::BaseColumnas, respuestas[0]);
    default:
      return CompararUnica(solucion, respuestas);
  }
}

}  // namespace

std::span<const ReglaDeOperacion> ReglasDeOperaciones() { return kReglas; }

// Matches the whole text first, for rows that are menu texts, or else the command name, so "LU(B)"
// finds "LU". An empty name is kept out of the second match. The pointer is into the static table
// and stays valid.
const ReglaDeOperacion* ReglaDe(const Texto& operacion) {
  const Texto nombre = NombreDeOperacion(operacion);
  for (const ReglaDeOperacion& r : kReglas) {
    if (r.nombre == operacion || (!nombre.empty() && r.nombre == nombre)) return &r;
  }
  return nullptr;
}

// A row with its own method needs no entry in the catalogue. Rows without one, such as SVD, still
// depend on the catalogue having a calculation for them.
bool SePuedeComprobar(const Texto& operacion) {
  if (const ReglaDeOperacion* r = ReglaDe(operacion); r != nullptr && r->metodo != nullptr) {
    return true;
  }
  const Operacion* op = BuscarOperacion(operacion);
  if (op == nullptr) return false;
  // A row with a function of its values computes a result; the transpose
  // copies texts, and C's texts are its result.
  return op->calcular != nullptr || CalculoExactoDe(*op) != nullptr ||
         NombreDeOperacion(operacion) == u"Traspuesta";
}

char16_t OperandoDe(const Texto& operacion) {
  if (const Operacion* op = BuscarOperacion(operacion); op != nullptr && !op->operandos.empty()) {
    return op->operandos[0];
  }
  // Fallback for texts the catalogue gives no operand for: a single character between parentheses.
  // In "LU(A)" the parenthesis is at 2, so 'A' is at 3 and ')' at 4; a longer argument such as
  // "(A=C)" fails the test and gives 0.
  const size_t p = operacion.find(u'(');
  if (p != Texto::npos && p + 2 < operacion.size() && operacion[p + 2] == u')') {
    return operacion[p + 1];
  }
  return 0;
}

ComprobacionRespuesta ComprobarMetodo(const Texto& operacion, const MatrizRacional& operando,
                                      const std::vector<MatrizRespuesta>& respuestas) {
  const ReglaDeOperacion* regla = ReglaDe(operacion);
  if (regla == nullptr || regla->metodo == nullptr) return Fallo(u"Operación desconocida");
  const TMetodoExacto m = regla->metodo(operando);
  // The method's own failure text becomes the message, so an operand that has no such
  // decomposition is reported and not judged.
  if (!m.Bien()) return Fallo(m.Fallo);
  ComprobacionRespuesta c;
  for (const auto& M : m.Matrices) {
    c.nombres.push_back(M.Nombre);
    c.solucion.push_back(EsperadaDe(M.Valores));
  }
  // A wrong count is a verdict with a reason, not a fallo, and the solution goes with it. LU gives
  // P, L and U, so two answers are told that 3 matrices were expected. Stopping here also keeps
  // PorMetodo's count precondition.
  if (respuestas.size() != c.solucion.size()) {
    Veredicto v;
    v.motivo =
        u"se esperaban " + EnteroATexto(static_cast<int64_t>(c.solucion.size())) + u" matrices";
    c.veredicto = v;
    return c;
  }
  c.veredicto = PorMetodo(regla->regla, operando, m, c.solucion, respuestas);
  return c;
}

ComprobacionRespuesta ComprobarResultado(const Texto& operacion, const ResultadoOrden& resultado,
                                         const std::optional<MatrizRacional>& operando,
                                         const std::vector<MatrizRespuesta>& respuestas) {
  ComprobacionRespuesta c;
  for (const MatrizNombrada& m : resultado.matrices) {
    c.nombres.push_back(m.nombre);
    c.solucion.push_back(EsperadaDeResultado(m));
  }
  const ReglaDeOperacion* regla = ReglaDe(operacion);
  const ReglaRespuesta r = regla != nullptr ? regla->regla : R::Unica;
  // Tested before the count of answers, because an SVD answer has several matrices and the next
  // test would send it to the unique rule.
  if (r == R::SVD) {
    c.veredicto = CompararSVD(c.solucion, respuestas);
    return c;
  }
  // The rules below read only respuestas[0] and c.solucion[0], so any other number of answers goes
  // to CompararUnica. The result itself must hold a matrix by then.
  if (r == R::Unica || respuestas.size() != 1) {
    c.veredicto = CompararUnica(c.solucion, respuestas);
    return c;
  }
  if (r == R::FilasEnCualquierOrden) {
    c.veredicto = CompararFilasEnCualquierOrden(c.solucion[0], respuestas[0]);
    return c;
  }
  // The remaining rules work from the operand and not just from C. Eigenvalues and roots were
  // settled above and do not need it rational.
  if (!operando) return Fallo(kNecesitaRacionales);
  if (r == R::Polinomio) {
    // The coefficients are recomputed from the operand, highest degree first: [[2, 1], [0, 3]]
    // gives 1, -5, 6.
    c.veredicto =
        CompararPolinomio(CaracteristicoExacto(*operando).CoeficientesDesdeMayor(), respuestas[0]);
    return c;
  }
  // An eigenvector is free up to scale, so the comparison needs the matrix and its eigenvalues.
  // When they cannot be had exactly, the window's result is the reference.
  const auto vectores = VectoresPropiosDe(*operando);
  if (!vectores) {
    c.veredicto = CompararUnica(c.solucion, respuestas);
    return c;
  }
  c.veredicto = CompararVectoresPropios(*operando, c.solucion[0], vectores->valores, respuestas[0]);
  return c;
}

namespace {

// The size comes from the form's row and column boxes; text that is not an integer counts as 0.
std::vector<std::vector<Texto>> TextosDeC(const TMatricialForm& form) {
  return TextosDeTabla(form.C, TextoAEntero(form.CFilas.Text()).value_or(0),
                       TextoAEntero(form.CColumnas.Text()).value_or(0));
}

// C's texts as a result, for a command that copies texts (the transpose).
ResultadoOrden ResultadoDeTextos(const TMatricialForm& form) {
  const LecturaRespuesta c = LeerRespuesta(TextosDeC(form));
  ResultadoOrden resultado;
  MatrizNombrada m{u"C", {}, {}, {}};
  for (const auto& fila : c.matriz) {
    auto& f = m.valores.emplace_back();
    auto& e = m.exactos.emplace_back();
    for (const ValorRespuesta& v : fila) {
      f.push_back(v.aproximado);
      CeldaDeResultado celda;
      // Each cell gets an entry in exactos, rational or not, so EsperadaDeResultado takes its
      // exact path; a cell without a rational value wraps its decimal.
      if (v.exacto) {
        celda.valor = Escalar(*v.exacto);
      } else {
        celda.valor = Escalar(v.aproximado);
      }
      e.push_back(std::move(celda));
    }
  }
  resultado.matrices.push_back(std::move(m));
  return resultado;
}

}  // namespace

std::optional<ComprobacionRespuesta> ComprobarEnFormulario(
    TMatricialForm& form, const Texto& operacion, const std::vector<MatrizRespuesta>& respuestas,
    const std::function<bool()>& huboCaja) {
  const char16_t letra = OperandoDe(operacion);
  Texto noRacional;
  std::optional<MatrizRacional> A;
  // Read before the command runs, so the rules see the operand as it was even if the command
  // changes a table. For another letter A stays empty.
  if (letra == u'A' || letra == u'B') {
    A = ValoresExactosDe(letra == u'A' ? form.A : form.B, letra, noRacional);
  }
  const ReglaDeOperacion* regla = ReglaDe(operacion);
  // Methods return from here without touching the form; noRacional, filled by the failed read,
  // names the culprit in the message.
  if (regla != nullptr && regla->metodo != nullptr) {
    if (!A) {
      return Fallo(u"Para comprobar " + operacion + u", " + noRacional +
                   u" debe ser un número racional");
    }
    return ComprobarMetodo(operacion, *A, respuestas);
  }
  // The flags and the operation text must be in place before the click that uses them. They are
  // not restored afterwards.
  form.CalculoExacto = true;
  form.AvisoEnCaja = false;
  form.ComboBox3.UsuarioEdita(operacion, static_cast<int32_t>(operacion.size()));
  form.btnAplicarClick();
  // Asked only after the click, since it is the click that may show a box; the caller then gets
  // nothing to add to it.
  if (huboCaja()) return std::nullopt;
  if (const auto& resultado = form.ResultadoC()) {
    return ComprobarResultado(operacion, *resultado, A, respuestas);
  }
  // A command that only copies texts leaves no numeric result, so C's texts are read back as one.
  return ComprobarResultado(operacion, ResultadoDeTextos(form), A, respuestas);
}

}  // namespace tessaru
