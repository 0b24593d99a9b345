// «Discutir» of the systems window and Discutir(A) of the main window on any
// cell texts.
//
// Byte 0 gives the shape: rows 1 to 4 (bits 0-1), columns 1 to 5 (bits 2-4,
// taken modulo 5), and whether the last column is the right-hand side (bit
// 5); the rest, cut at each line end, are the cells row by row (missing ones
// are "0").
//
// Promises: no crash and no hang; the table keeps every text; either one
// box was shown and no discussion is held, or no box and a discussion whose
// cases are one generic case and then its critical values, each header
// "Si ...:" or "Para todo x:", each rank within the table's size, and a
// generic case named by every critical value; a matrix discussion of the
// same cells gives the same critical values and the same ranks.

#include "../Objetivo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../Comprobar.h"
#include "../Estado.h"
#include "../Textos.h"
#include "controls/Entero.h"
#include "controls/Errores.h"
#include "controls/PlataformaFalsa.h"
#include "exact/Discusion.h"
#include "systems/VentanasSistemas.h"

namespace tessaru::fuzz {

namespace {

std::string Cajas(const PlataformaFalsa& p) {
  std::string texto;
  for (const Caja& c : p.Cajas()) texto += "caja: " + AUtf8(c.texto) + "\n";
  return texto;
}

void ComprobarCasos(const TDiscusion& d, int32_t filas, int32_t columnas) {
  if (d.Casos.empty()) Fallo("una discusion sin casos");
  if (d.Casos.size() != d.Criticos.size() + 1) Fallo("un caso por valor critico y el general");
  const Texto& general = d.Casos.front().Cabecera;
  const Texto todo = Texto(u"Para todo ") + d.Letra + u":";
  if (d.Criticos.empty() ? general != todo : !general.starts_with(u"Si ")) {
    Fallo("la cabecera del caso general", AUtf8(general));
  }
  for (const TValorCritico& v : d.Criticos) {
    if (general.find(v.Valor) == Texto::npos) Fallo("un valor critico falta en la cabecera");
  }
  for (const TCasoDiscusion& c : d.Casos) {
    if (!c.Cabecera.ends_with(u":")) Fallo("una cabecera sin dos puntos", AUtf8(c.Cabecera));
    if (c.Rango < 0 || c.Rango > std::min(filas, columnas) || c.RangoAumentada < c.Rango ||
        c.RangoAumentada > c.Rango + 1) {
      Fallo("un rango fuera de la tabla", AUtf8(c.Cabecera));
    }
  }
}

}  // namespace

int ProbarEntrada(const uint8_t* datos, size_t tamano) {
  if (tamano == 0) return 0;
  const int32_t filas = (datos[0] & 3) + 1;
  const int32_t columnas = ((datos[0] >> 2) & 7) % 5 + 1;
  const bool conB = (datos[0] & 32) != 0 && columnas > 1;
  const int32_t variables = conB ? columnas - 1 : columnas;
  std::vector<Texto> lineas = LineasDe(datos, tamano, 1);
  lineas.resize(static_cast<size_t>(filas * columnas), u"0");

  PlataformaFalsa p;
  VentanasSistemas v{p};
  TSistemaForm& s = v.Sistema;
  s.MFilas.SetText(EnteroATexto(filas));
  s.MVariables.SetText(EnteroATexto(variables));
  s.MColumnas.SetText(EnteroATexto(columnas));
  s.MFilasExit();
  for (int32_t r = 1; r <= filas; ++r) {
    for (int32_t c = 1; c <= columnas; ++c) {
      s.StringGrid1.SetCells(c, r, lineas[static_cast<size_t>((r - 1) * columnas + c - 1)]);
    }
  }
  const EstadoTabla antes = Tomar(s.StringGrid1);
  p.OlvidarRegistro();
  try {
    s.btnDiscutirClick();
  } catch (const ErrorInesperado&) {
    Fallo("Discutir lanzo una excepcion");
  }
  if (!(Tomar(s.StringGrid1) == antes)) Fallo("Discutir cambio la tabla", Cajas(p));
  const TDiscusion* d = s.DiscusionActual();
  if (p.Cajas().size() > 1) Fallo("mas de una caja", Cajas(p));
  if (p.Cajas().size() == 1 && d != nullptr) Fallo("una caja y una discusion", Cajas(p));
  if (p.Cajas().empty() && d == nullptr) Fallo("ni caja ni discusion");
  if (d == nullptr) return 0;
  ComprobarCasos(*d, filas, variables);

  // The coefficient block as a matrix: the same ranks where the cases are
  // the same values.
  MatrizPolinomios A = d->Inicial;
  for (auto& fila : A) fila.resize(static_cast<size_t>(variables));
  const TDiscusion m = DiscutirMatriz(A, d->Letra);
  ComprobarCasos(m, filas, variables);
  for (const TCasoDiscusion& c : m.Casos) {
    for (const TCasoDiscusion& o : d->Casos) {
      if (o.Cabecera == c.Cabecera && o.Rango != c.Rango) {
        Fallo("el rango de la matriz difiere del del sistema", AUtf8(c.Cabecera));
      }
    }
  }
  return 0;
}

}  // namespace tessaru::fuzz
