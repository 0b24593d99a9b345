// The systems window's file reader (menu "&Abrir") on any bytes as a file.
//
// The bytes are written to a temporary file, the open dialog is answered
// with it and AbrirClick runs on fresh windows. When a system was loaded it
// is reduced to row echelon form, so that the loaded texts also go through
// validation and the reduction, and then «Regla de Cramer» is pressed.
//
// Promises: no crash and no hang; either an error box was shown (or the
// general error report was raised) or a system was loaded (a file that
// ends early is loaded and says so in a box); a refused file
// changes neither the table, the counts, the size edits nor the decimals; a
// loaded system has 1 to 10 equations and 1 to 1000 columns, at least as
// many columns as variables, and a table of exactly that size; Entrada is
// empty afterwards; the system's values are finite; a reduction that shows
// an error (a bad cell, an overflow) leaves the table as it was; Cramer
// shows a box or its result on the reading line.

#include "../Objetivo.h"

#include <string>

#include "../ArchivoTemporal.h"
#include "../Comprobar.h"
#include "../Estado.h"
#include "controls/Errores.h"
#include "controls/PlataformaFalsa.h"
#include "systems/VentanasSistemas.h"

namespace tessaru::fuzz {

namespace {

struct EstadoSistema {
  EstadoTabla tabla;
  std::vector<Texto> ediciones;
  int32_t ecuaciones = 0, variables = 0, columnas = 0, decimales = 0;
  bool operator==(const EstadoSistema&) const = default;
};

EstadoSistema Tomar(const TSistemaForm& s) {
  return {fuzz::Tomar(s.StringGrid1),
          {s.MFilas.Text(), s.MVariables.Text(), s.MColumnas.Text()},
          s.NEcuaciones,
          s.NVariables,
          s.NColumnas,
          s.Decimal.Value()};
}

std::string Cajas(const PlataformaFalsa& p) {
  std::string texto;
  for (const Caja& c : p.Cajas()) texto += "caja: " + AUtf8(c.texto) + "\n";
  return texto;
}

std::string Cuentas(const TSistemaForm& s) {
  return "ecuaciones " + std::to_string(s.NEcuaciones) + ", variables " +
         std::to_string(s.NVariables) + ", columnas " + std::to_string(s.NColumnas) + ", tabla " +
         std::to_string(s.StringGrid1.RowCount()) + " x " +
         std::to_string(s.StringGrid1.ColCount());
}

void ComprobarCargado(const TSistemaForm& s) {
  const bool cuentas = s.NEcuaciones >= 1 && s.NEcuaciones <= TSistemaForm::kMaxEcuaciones &&
                       s.NVariables >= 1 && s.NVariables <= s.NColumnas &&
                       s.NColumnas <= TSistemaForm::kMaxColumnas;
  if (!cuentas) Fallo("cuentas del sistema fuera de los limites", Cuentas(s));
  if (s.StringGrid1.RowCount() != s.NEcuaciones + 1 ||
      s.StringGrid1.ColCount() != s.NColumnas + 1) {
    Fallo("la tabla no tiene el tamano del sistema", Cuentas(s));
  }
}

}  // namespace

int ProbarEntrada(const uint8_t* datos, size_t tamano) {
  const ArchivoTemporal archivo(datos, tamano);
  PlataformaFalsa p;
  VentanasSistemas v{p};
  TSistemaForm& s = v.Sistema;
  const EstadoSistema antes = Tomar(s);

  p.ElegirArchivo(archivo.Ruta());
  bool informe = false;
  try {
    s.AbrirClick();
  } catch (const ErrorInesperado&) {
    informe = true;
  }
  if (!s.Entrada.Vacia()) Fallo("Entrada no quedo vacia", Cajas(p));
  // A file that ends early is loaded as far as it goes, with the one box
  // that says so.
  const bool corto =
      p.Errores().size() == 1 && p.Errores()[0].find(u"termina antes de tiempo") != Texto::npos;
  const bool cargado = (p.Errores().empty() || corto) && !informe;
  if (!cargado) {
    if (!(Tomar(s) == antes)) Fallo("un archivo rechazado cambio la ventana", Cajas(p));
    return 0;
  }
  ComprobarCargado(s);

  const EstadoSistema leido = Tomar(s);
  p.OlvidarRegistro();
  try {
    s.MatrizEscalonadaClick();
  } catch (const ErrorInesperado&) {
  }
  ComprobarCargado(s);
  if (!p.Errores().empty() && !(Tomar(s) == leido)) {
    Fallo("una reduccion que mostro un error cambio la tabla", Cajas(p));
  }
  if (!TodoFinito(s.A)) Fallo("el sistema reducido guarda un valor no finito", Cajas(p));

  // «Regla de Cramer» on what the reduction left: a box, or a result on the
  // reading line.
  p.OlvidarRegistro();
  try {
    s.CramerClick();
  } catch (const ErrorInesperado&) {
    return 0;
  }
  if (p.Errores().empty() &&
      (s.CramerActual() == nullptr || !s.Lectura.Text().starts_with(u"Regla de Cramer: "))) {
    Fallo("Cramer sin caja ni resultado en la linea", Cajas(p));
  }
  return 0;
}

}  // namespace tessaru::fuzz
