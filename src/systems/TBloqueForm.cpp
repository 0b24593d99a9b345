/*
 * Writes a range of columns of the systems window's table to a text file, a header line first and
 * then one cell per line. The table, its counts and the output buffer all belong to the systems
 * window, which must have linked itself before the dialog is activated or applied. Cancelling and
 * finishing share one path that zeroes the range, closes the dialog and shows the systems window;
 * a failed write leaves the dialog open.
 */
#include "systems/TBloqueForm.h"

#include <algorithm>
#include <utility>

#include "controls/Entero.h"
#include "controls/Errores.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

TBloqueForm::TBloqueForm(Plataforma& plataforma) : Ventana(plataforma, u"Guardar Bloque") {
  for (Edicion* e : {&Inicio, &Termina}) e->SetSoloDigitos(true);
  Inicio.OnClick = [this] { InicioClick(); };
  Termina.OnClick = [this] { TerminaClick(); };
  Inicio.OnExit = [this] { InicioExit(); };
  Termina.OnExit = [this] { TerminaExit(); };
  FormCreate();
}

TSistemaForm& TBloqueForm::Sistema() {
  if (sistema_ == nullptr) throw ErrorInesperado(u"El diálogo Guardar Bloque no tiene sistema");
  return *sistema_;
}

void TBloqueForm::FormCreate() {
  Inicio.SetText(u"1");
  Termina.SetText(u"1");
}

void TBloqueForm::FormActivate() {
  const Geometria& s = Sistema().Rect;
  // A systems window with top 100 and height 400 puts the dialog at top 320.
  Rect.top = s.top + s.height / 2 + 20;
  Rect.left = s.left + s.width / 2 - 20;
  // The system may have lost columns since the edits were filled, so both are limited again.
  BajarAColumnas(Termina);
  BajarAColumnas(Inicio);
}

void TBloqueForm::FormDeactivate() { Cerrar(); }

void TBloqueForm::InicioClick() {
  Inicio.SelectAll();
  FocoVentana().Enfocar(Inicio);
}

void TBloqueForm::TerminaClick() {
  Termina.SelectAll();
  FocoVentana().Enfocar(Termina);
}

void TBloqueForm::InicioExit() { BajarAColumnas(Inicio); }

void TBloqueForm::TerminaExit() { BajarAColumnas(Termina); }

void TBloqueForm::BajarAColumnas(Edicion& edicion) {
  const int32_t columnas = Sistema().NColumnas;
  // Only the upper end is limited: with 5 columns, 9 becomes 5, while 0 stays for btnAplicarClick
  // to treat as no block.
  if (EnteroDe(edicion.Text()) > columnas) edicion.SetText(EnteroATexto(columnas));
}

void TBloqueForm::btnCancelarClick() {
  Inicial = 0;
  Final = 0;
  Cerrar();
  Sistema().Mostrar();
}

void TBloqueForm::btnAplicarClick() {
  TSistemaForm& sistema = Sistema();
  int32_t desde = EnteroDe(Inicio.Text());
  int32_t hasta = EnteroDe(Termina.Text());
  // "&Aplicar" pressed by its key does not leave the edit, so the rule of
  // leaving it is applied here too: no block reaches past the last column.
  desde = std::min(desde, sistema.NColumnas);
  hasta = std::min(hasta, sistema.NColumnas);
  // A range given backwards is accepted: 5 to 2 becomes 2 to 5.
  if (hasta < desde) std::swap(desde, hasta);
  Inicial = desde;
  Final = hasta;
  // Column 0 means no block; a negative start can only have been pasted.
  if (Inicial <= 0) {
    btnCancelarClick();
    return;
  }
  Inicio.SetText(EnteroATexto(Inicial));
  Termina.SetText(EnteroATexto(Final));
  const auto ruta = Plat().ElegirArchivoGuardar({TSistemaForm::kFiltroGuardar, Texto()});
  // Dismissing the file dialog or declining to replace a file skips the write and still closes
  // this dialog; only a failed write returns here.
  if (ruta && PuedeReemplazar(Plat(), *ruta) && !EscribirBloque(*ruta)) return;
  btnCancelarClick();
}

bool TBloqueForm::EscribirBloque(const RutaArchivo& ruta) {
  TSistemaForm& sistema = Sistema();
  ListaLineas& salida = sistema.Salida;
  // Both ends count: columns 2 to 4 of 3 equations with 16 decimals give "C;3;3;16;*Alma**".
  salida.Add(u"C;" + EnteroATexto(sistema.NEcuaciones) + u";" + EnteroATexto(Final - Inicial + 1) +
             u";" + EnteroATexto(sistema.Decimal.Value()) + u";*Alma**");
  for (int32_t r = 1; r <= sistema.NEcuaciones; ++r) {
    // Row by row, from 1, because row 0 and column 0 of the table hold labels.
    for (int32_t c = Inicial; c <= Final; ++c) salida.Add(sistema.StringGrid1.Cells(c, r));
  }
  try {
    salida.GuardarEnArchivo(ruta);
  } catch (const ErrorArchivo& e) {
    salida.Clear();
    Plat().MostrarError(e.Mensaje());
    return false;
  }
  salida.Clear();
  Plat().AnotarReciente(ruta);
  return true;
}

}  // namespace tessaru
