// The main window's file reader (menu "&Abrir") on any bytes as a file.
//
// The bytes are written to a temporary file, the open dialog is answered
// with it and Abrir1Click runs on a fresh window. When a table was loaded
// and it is A or B, its determinant and inverse are asked for, so that the
// loaded texts also go through validation and the kernels.
//
// Promises: no crash and no hang; either a box was shown (or the general
// error report was raised) or a table was loaded; a refused file changes no
// table, size edit nor the decimals; no table grows beyond 11 x 11 data
// cells; Entrada is empty afterwards; Resultado holds finite values only.

#include "../Objetivo.h"

#include <string>

#include "../ArchivoTemporal.h"
#include "../Comprobar.h"
#include "../Estado.h"
#include "controls/Errores.h"
#include "controls/PlataformaFalsa.h"
#include "workbench/MatricialForm.h"

namespace tessaru::fuzz {

namespace {

constexpr int32_t kMaximoDatos = 11;
const Texto kAbre = u"Abre(Un Archivo)";

struct EstadoVentana {
  EstadoTabla a, b, c;
  std::vector<Texto> ediciones;
  int32_t decimales = 0;
  bool operator==(const EstadoVentana&) const = default;
};

EstadoVentana Tomar(const TMatricialForm& f) {
  return {fuzz::Tomar(f.A),
          fuzz::Tomar(f.B),
          fuzz::Tomar(f.C),
          {f.AFilas.Text(), f.AColumnas.Text(), f.BFilas.Text(), f.BColumnas.Text(),
           f.CFilas.Text(), f.CColumnas.Text()},
          f.Decimal.Value()};
}

bool DentroDeLimites(const TablaCeldas& T) {
  return T.RowCount() >= 1 && T.RowCount() <= kMaximoDatos + 1 && T.ColCount() >= 1 &&
         T.ColCount() <= kMaximoDatos + 1;
}

std::string Cajas(const PlataformaFalsa& p) {
  std::string texto;
  for (const Caja& c : p.Cajas()) texto += "caja: " + AUtf8(c.texto) + "\n";
  return texto;
}

// Runs one command of the operation box as "&Aplicar" does; an unexpected
// failure is the general error report, not a crash.
void Aplicar(TMatricialForm& f, const Texto& operacion) {
  f.ComboBox3.SetText(operacion);
  try {
    f.btnAplicarClick();
  } catch (const ErrorInesperado&) {
  }
}

void ComprobarVentana(const TMatricialForm& f, const PlataformaFalsa& p) {
  if (!f.Entrada.Vacia()) Fallo("Entrada no quedo vacia", Cajas(p));
  if (!DentroDeLimites(f.A) || !DentroDeLimites(f.B) || !DentroDeLimites(f.C)) {
    Fallo("una tabla supera 11 x 11", Cajas(p));
  }
  if (!TodoFinito(f.Resultado)) Fallo("Resultado guarda un valor no finito", Cajas(p));
}

}  // namespace

int ProbarEntrada(const uint8_t* datos, size_t tamano) {
  const ArchivoTemporal archivo(datos, tamano);
  PlataformaFalsa p;
  TMatricialForm f{p};
  const EstadoVentana antes = Tomar(f);

  p.ElegirArchivo(archivo.Ruta());
  bool informe = false;
  try {
    f.Abrir1Click();
  } catch (const ErrorInesperado&) {
    informe = true;
  }
  ComprobarVentana(f, p);
  const bool cargado = f.ComboBox3.Text() == kAbre;
  if (!cargado && p.Cajas().empty() && !informe) Fallo("ni caja ni tabla cargada");
  if (!cargado && !(Tomar(f) == antes)) Fallo("un archivo rechazado cambio la ventana", Cajas(p));
  if (!cargado) return 0;

  const bool cambioA = !(fuzz::Tomar(f.A) == antes.a);
  const bool cambioB = !(fuzz::Tomar(f.B) == antes.b);
  if (cambioA || cambioB) {
    const Texto tabla = cambioA ? u"A" : u"B";
    Aplicar(f, u"Determinante(" + tabla + u")");
    ComprobarVentana(f, p);
    Aplicar(f, u"Inversa(" + tabla + u")");
    ComprobarVentana(f, p);
  }
  return 0;
}

}  // namespace tessaru::fuzz
