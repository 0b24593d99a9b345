/*
 * Reads table cells as polynomials in a parameter, runs a discussion on them and words the result
 * for a window. DiscutirTabla joins the first two stages: it takes the parametric table from
 * LeerTablaParaDiscutir, stops with a box if that cannot be discussed, and otherwise passes it to
 * the caller's function. The remaining public functions only read the finished TDiscusion, so they
 * can be called in any order. The wording of a case depends on the layout and phrasing of its
 * Lineas, which must change together with this code.
 */
#include "systems/TextoDiscusion.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "controls/Entero.h"
#include "exact/Parametro.h"

namespace tessaru {

namespace {

Texto Rangos(const TCasoDiscusion& c) {
  return u"rango " + EnteroATexto(c.Rango) + u", rango de la ampliada " +
         EnteroATexto(c.RangoAumentada);
}

// The solution lines of a case ("x1 = ...", "x2 libre"), after its
// classification and its ranks.
Texto Solucion(const TCasoDiscusion& c) {
  Texto t;
  for (size_t i = 2; i < c.Lineas.size(); ++i) t += (i > 2 ? u", " : u"") + c.Lineas[i];
  return t;
}

// Counts free unknowns by the text suffix, so "x2 libre" and "x3 libre" give 2. Other wording in
// Lineas would silently lower the count.
size_t Libres(const TCasoDiscusion& c) {
  size_t n = 0;
  for (const Texto& l : c.Lineas) n += l.ends_with(u" libre") ? 1 : 0;
  return n;
}

Texto Reemplazado(Texto t, std::u16string_view de, std::u16string_view por) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty.
  for (size_t i = t.find(de); i != Texto::npos; i = t.find(de, i + por.size())) {
    t.replace(i, de.size(), por);
  }
  return t;
}

Texto Unidas(const std::vector<Texto>& lineas) {
  Texto t;
  for (const Texto& l : lineas) t += (t.empty() ? Texto() : Texto(u"\n")) + l;
  return t;
}

}  // namespace

TablaParametrica LeerTablaParaDiscutir(const TablaCeldas& T, int32_t filas, int32_t columnas) {
  // A negative count would become a huge size_t in the cast, hence the clamp to zero; the loop
  // below then does not run either.
  std::vector<std::vector<Texto>> celdas(static_cast<size_t>(std::max(filas, 0)));
  for (int32_t r = 1; r <= filas; ++r) {
    for (int32_t c = 1; c <= columnas; ++c) {
      const ValorCelda& v = T.Valor(c, r);
      // Table cells count from 1 and the vectors from 0: cell (c, r) = (2, 3) lands in
      // celdas[2][1].
      celdas[static_cast<size_t>(r - 1)].push_back(
          v.Valido() && v.EsRacional() ? v.exacto->TextoFraccion() : T.Cells(c, r));
    }
  }
  return LeerTablaParametrica(celdas);
}

std::shared_ptr<const TDiscusion> DiscutirTabla(
    Plataforma& plataforma, TablaCeldas& T, int32_t filas, int32_t columnas, const Texto& tabla,
    const std::function<TDiscusion(const TablaParametrica&)>& discutir) {
  const TablaParametrica leida = LeerTablaParaDiscutir(T, filas, columnas);
  // Validity is tested before the letter, so a bad cell is reported even when no parameter was
  // found.
  if (!leida.Valida) {
    plataforma.MostrarError(u"Error en dato " + tabla + u"[" + EnteroATexto(leida.Fila) + u"," +
                            EnteroATexto(leida.Columna) + u"]\n" + leida.Motivo);
    T.SetCol(leida.Columna);
    T.SetRow(leida.Fila);
    return nullptr;
  }
  if (leida.Letra == 0) {
    plataforma.MostrarInformacion(kSinParametro);
    return nullptr;
  }
  // Only ErrorDiscusion becomes a box; other exceptions reach the caller.
  try {
    return std::make_shared<const TDiscusion>(discutir(leida));
  } catch (const ErrorDiscusion& e) {
    plataforma.MostrarError(e.Mensaje);
    return nullptr;
  }
}

Texto CasoEnVentana(const TCasoDiscusion& c) {
  switch (c.Tipo) {
    case TipoSistema::SinColumnaB:
      return u"rango " + EnteroATexto(c.Rango);
    case TipoSistema::Determinado:
      return u"sistema compatible determinado (" + Rangos(c) + u"): " + Solucion(c);
    case TipoSistema::Indeterminado: {
      const size_t p = Libres(c);
      return u"sistema compatible indeterminado con " + EnteroATexto(static_cast<int64_t>(p)) +
             (p == 1 ? u" par\u00E1metro (" : u" par\u00E1metros (") + Rangos(c) + u"): " +
             Solucion(c);
    }
    // Leaves the switch for the return at the end, which also serves a value matching no case.
    case TipoSistema::Incompatible:
      break;
  }
  // The plain reading's last line is "fila I".
  const Texto fila = c.Lineas.size() > 2 ? c.Lineas[2].substr(5) : Texto();
  // Dropping the five characters of "fila " turns "fila 3" into "3". With no third line the number
  // stays empty; a third line shorter than five characters would make substr throw.
  return u"sistema incompatible (" + Rangos(c) + u"): la ecuaci\u00F3n " + fila +
         u" se lee 0 = c, con c \u2260 0";
}

Texto DiscusionEnVentana(const TDiscusion& d) {
  std::vector<Texto> lineas;
  for (const TCasoDiscusion& c : d.Casos) lineas.push_back(c.Cabecera + u" " + CasoEnVentana(c));
  return Unidas(lineas);
}

Texto DiscusionMatrizEnVentana(const TDiscusion& d) {
  std::vector<Texto> lineas;
  // The determinant line appears only when the discussion holds one.
  if (d.Determinante) lineas.push_back(u"det = " + TextoFactorizado(*d.Determinante, d.Letra));
  for (const TCasoDiscusion& c : d.Casos) {
    lineas.push_back(c.Cabecera + u" rango " + EnteroATexto(c.Rango));
  }
  lineas.push_back(TextoInvertible(d));
  return Unidas(lineas);
}

std::vector<Texto> PasosDiscusionPlanos(const TDiscusion& d) {
  std::vector<Texto> lineas;
  lineas.reserve(d.Pasos.size());
  for (const TPasoParametrico& p : d.Pasos) lineas.push_back(PasoParametricoPlano(p, d.Letra));
  return lineas;
}

std::vector<TPasoVista> VistaDeDiscusion(const TDiscusion& d) {
  const auto celdas = [&d](const MatrizPolinomios& M) {
    std::vector<std::vector<Texto>> t;
    for (const auto& fila : M) {
      t.emplace_back();
      for (const PolinomioRacional& p : fila) t.back().push_back(TextoPolinomio(p, d.Letra));
    }
    return t;
  };
  std::vector<TPasoVista> vista;
  vista.push_back(
      {u"Matriz inicial", celdas(d.Inicial), std::vector<bool>(d.Inicial.size(), false)});
  int64_t n = 0;
  for (const TPasoParametrico& p : d.Pasos) {
    std::vector<bool> cambiadas(p.Matriz.size(), false);
    // Fila indexes the matrix from 0 and is not checked here. Otra is read only for an exchange,
    // where both rows changed.
    cambiadas[static_cast<size_t>(p.Fila)] = true;
    if (p.Tipo == TipoPasoParametrico::Intercambio) cambiadas[static_cast<size_t>(p.Otra)] = true;
    Texto linea = Reemplazado(PasoParametricoPlano(p, d.Letra), u" <-> ", u" \u2194 ");
    linea = Reemplazado(std::move(linea), u" <- ", u" \u2190 ");
    // The initial matrix has no number, so the first step is "1. " and step n sits at index n of
    // the result.
    vista.push_back({EnteroATexto(++n) + u". " + linea, celdas(p.Matriz), std::move(cambiadas)});
  }
  return vista;
}

}  // namespace tessaru
