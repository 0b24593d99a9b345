// The eigen commands of the main window on any small square A.
//
// Input: byte 0 gives the order of A (1 + b % 5), byte 1 the decimals
// (b % 17) and, in its top bit, the fraction view; the bytes after them are
// A's cell texts, UTF-8, one per line, row by row (missing cells stay
// empty). Shorter inputs are skipped.
//
// «ValoresPropios(A)», «VectoresPropios(A)» and the characteristic
// polynomial run one after another, and C is written again at other
// decimals after each.
//
// Promises: no crash and no hang; Resultado holds finite values only; no
// cell of C reads "-0" or a non-finite word; when «VectoresPropios(A)»
// showed no box, every cell of C reads back through the evaluator (a
// vector's entries are plain numbers) and C's caption names its columns.

#include "../Objetivo.h"

#include <string>

#include "../Comprobar.h"
#include "../Estado.h"
#include "../Textos.h"
#include "controls/Errores.h"
#include "controls/PlataformaFalsa.h"
#include "eval/Evaluador.h"
#include "workbench/Catalogo.h"
#include "workbench/MatricialForm.h"

namespace tessaru::fuzz {

namespace {

constexpr size_t kCabecera = 2;

void PonerA(TMatricialForm& f, int32_t n, const std::vector<Texto>& celdas) {
  const Texto orden = DesdeAscii(std::to_string(n));
  f.AFilas.SetText(orden);
  f.AColumnas.SetText(orden);
  f.AFilasExit();
  size_t i = 0;
  for (int32_t r = 1; r <= n; ++r) {
    for (int32_t c = 1; c <= n; ++c, ++i) f.A.SetCells(c, r, i < celdas.size() ? celdas[i] : u"");
  }
}

std::string Cajas(const PlataformaFalsa& p) {
  std::string texto;
  for (const Caja& c : p.Cajas()) texto += "caja: " + AUtf8(c.texto) + "\n";
  return texto;
}

// Whether the command showed no box.
bool Aplicar(TMatricialForm& f, const PlataformaFalsa& p, const Texto& operacion) {
  const size_t antes = p.Cajas().size();
  f.ComboBox3.SetText(operacion);
  try {
    f.btnAplicarClick();
  } catch (const ErrorInesperado&) {
    return false;
  }
  return p.Cajas().size() == antes;
}

void ComprobarC(const TMatricialForm& f, const PlataformaFalsa& p, const Texto& operacion) {
  const std::string que = AUtf8(operacion) + "\n" + Cajas(p);
  if (!TodoFinito(f.Resultado)) Fallo("Resultado guarda un valor no finito", que);
  for (int32_t r = 1; r < f.C.RowCount(); ++r) {
    for (int32_t c = 1; c < f.C.ColCount(); ++c) {
      const Texto& celda = f.C.Cells(c, r);
      if (EsMenosCero(celda)) Fallo("una celda de C muestra -0", que);
      if (MuestraNoFinito(celda)) Fallo("una celda de C muestra un no finito", que);
    }
  }
}

void ComprobarVectores(const TMatricialForm& f) {
  // The label names each vector with its eigenvalue, the first as "v1: λ = 3".
  if (!f.RotuloC.Text().starts_with(u"v1"))
    Fallo("los vectores propios sin rotulo", AUtf8(f.RotuloC.Text()));
  for (int32_t r = 1; r < f.C.RowCount(); ++r) {
    for (int32_t c = 1; c < f.C.ColCount(); ++c) {
      const Texto& celda = f.C.Cells(c, r);
      if (celda.find(u"*10^(4932)") != Texto::npos) continue;  // beyond the evaluator's powers
      bool error = false;
      uint8_t codigo = 0;
      EvaluarExpresion(celda, error, codigo);
      if (error) Fallo("una entrada de un vector propio no se vuelve a leer", AUtf8(celda));
    }
  }
}

}  // namespace

int ProbarEntrada(const uint8_t* datos, size_t tamano) {
  if (tamano < kCabecera) return 0;
  const int32_t n = 1 + datos[0] % 5;
  const int32_t decimales = (datos[1] & 0x7Fu) % 17;
  const bool fracciones = (datos[1] & 0x80u) != 0;

  PlataformaFalsa p;
  TMatricialForm f{p};
  PonerA(f, n, LineasDe(datos, tamano, kCabecera));
  f.Decimal.SetValue(decimales);
  f.Fracciones.SetChecked(fracciones);
  const Texto operaciones[] = {u"ValoresPropios(A)", u"VectoresPropios(A)", Texto(kPolinomioA)};
  for (const Texto& operacion : operaciones) {
    const bool bien = Aplicar(f, p, operacion);
    ComprobarC(f, p, operacion);
    if (bien && operacion == u"VectoresPropios(A)") ComprobarVectores(f);
    f.Decimal.SetValue((decimales + 7) % 17);
    ComprobarC(f, p, operacion);
    f.Decimal.SetValue(decimales);
  }
  return 0;
}

}  // namespace tessaru::fuzz
