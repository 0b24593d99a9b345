#include "controls/ValorCelda.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "eval/Evaluador.h"
#include "eval/Motivo.h"
#include "eval/Preparar.h"
#include "eval/Reglas.h"
#include "exact/Celda.h"
#include "numeric/Aritmetica.h"
#include "numeric/NumeroTexto.h"

namespace tessaru {

Texto ValorCelda::Motivo() const { return MotivoDeError(codigo); }

bool ValorCelda::operator==(const ValorCelda& otro) const {
  // Compared as the value's bits, so that a kept copy equals its cell even
  // when it holds a not-a-number (the padding of the 80-bit format is left out).
  constexpr size_t kBytes = 10;
  return error == otro.error && codigo == otro.codigo &&
         std::memcmp(&valor, &otro.valor, kBytes) == 0 && exacto == otro.exacto;
}

namespace {

// Longer numerals take the evaluator's own road; this one is for the texts
// the windows write into result cells.
constexpr size_t kNumeralCorto = 40;

// Whether the text is a plain decimal numeral, as a result cell shows one:
// an optional "-", digits, and optionally "." and more digits.
bool EsNumeralSimple(std::u16string_view t) {
  if (t.size() > kNumeralCorto) return false;
  if (!t.empty() && t.front() == u'-') t.remove_prefix(1);
  const auto digitos = [](std::u16string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  };
  const size_t punto = t.find(u'.');
  if (punto == std::u16string_view::npos) return digitos(t);
  return digitos(t.substr(0, punto)) && digitos(t.substr(punto + 1));
}

// What the evaluator gives for a plain numeral, without preparing it: the
// numeral's value, and for "-x" the difference 0 - x that preparation makes
// of it, with the evaluator's rule for a difference. A numeral beyond the
// largest Extended abandons the evaluation (code 0), as it does there.
ValorCelda ValorDeNumeral(std::u16string_view t) {
  ValorCelda v;
  const bool negativo = t.front() == u'-';
  if (negativo) t.remove_prefix(1);
  try {
    if (t == kPiEscrito) return EvaluarCompleta(Texto(negativo ? u"-" : u"") + Texto(t));
    v.valor = LeerNumeral(t);
  } catch (const FalloNumerico&) {
    v.valor = 0.0L;
    v.error = true;
    return v;
  }
  if (negativo) {
    Extended diferencia = 0.0L;
    RestarSegunEvaluador(diferencia, v.valor);  // never overflows: x is finite
    v.valor = diferencia;
  }
  // The numeral's own digits are its exact value ("0.25" is 1/4).
  Racional q = Racional::DeTexto(AUtf8(t));
  v.exacto = negativo ? -q : std::move(q);
  return v;
}

}  // namespace

ValorCelda EvaluarCelda(const Texto& texto) {
  // Blanked cells and the numbers commands write are most of what tables
  // hold; both are known without the evaluator's full road.
  if (texto == u" ") return ValorDeCeldaEnBlanco();
  if (EsNumeralSimple(texto)) return ValorDeNumeral(texto);
  return EvaluarCompleta(texto);
}

ValorCelda EvaluarCompleta(const Texto& texto) {
  CeldaExacta e = EvaluarCeldaExacta(texto);
  ValorCelda v;
  v.valor = e.Valor;
  v.error = e.Error;
  v.codigo = e.Codigo;
  if (e.EsRacional()) v.exacto = std::move(e.Exacto);
  return v;
}

const ValorCelda& ValorDeCeldaEnBlanco() {
  static const ValorCelda kBlanco = EvaluarCompleta(u" ");
  return kBlanco;
}

const ValorCelda& ValorDeCeldaVacia() {
  static const ValorCelda kVacia = EvaluarCompleta(Texto());
  return kVacia;
}

}  // namespace tessaru
