// The operation box and the routing of "&Aplicar".

#include "numeric/NumeroTexto.h"
#include "workbench/Catalogo.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

// The name of an operation text: what stands before its first "(" (empty
// when there is none).
Texto NombreDeOperacion(const Texto& texto) {
  Texto nombre;
  Texto resto;
  PartirTexto(texto, u'(', nombre, resto);
  return nombre;
}

struct Ruta {
  std::u16string_view nombre;
  bool borraC;  // C is blanked before the command runs
  void (TMatricialForm::*orden)();
};

// Compared in this order, exactly and with case.
constexpr Ruta kRutas[] = {
    {u"Suma", true, &TMatricialForm::bSumar},
    {u"Resta", true, &TMatricialForm::bResta},
    {u"MultiploEscalar", true, &TMatricialForm::bMultiploEscalar},
    {u"Traspuesta", true, &TMatricialForm::bTraspuesta},
    {u"Escalar", true, &TMatricialForm::ProEscalar},
    {u"Producto", true, &TMatricialForm::bProductoMatricial},
    {u"Vectorial", true, &TMatricialForm::Vectorial},
    {u"Determinante", true, &TMatricialForm::bDeterminante},
    {u"Asignar", false, &TMatricialForm::bAsignar},
    {u"Cero", false, &TMatricialForm::bCero},
    {u"Borra", false, &TMatricialForm::bBorra},
    {u"Identidad", false, &TMatricialForm::bIdentidad},
    {u"Inversa", false, &TMatricialForm::bInversa},
    {u"Potencia", false, &TMatricialForm::bPotencia},
    {u"Guarda", false, &TMatricialForm::Guardar1Click},
    {u"Abre", false, &TMatricialForm::Abrir1Click},
};

struct RutaDeMenu {
  std::u16string_view texto;
  void (TMatricialForm::*orden)();
};

// The texts the menu commands write into the box, compared before the
// operation names, in this order, exactly and with case.
constexpr RutaDeMenu kRutasDeMenu[] = {
    {kPolinomioA, &TMatricialForm::PolinomioCaracteristicodeA1Click},
    {kPolinomioB, &TMatricialForm::PolinomioCaracteristicodeB1Click},
    {kRaicesA, &TMatricialForm::RaicesdePolinomioA1Click},
    {kRaicesB, &TMatricialForm::RaicesdePolinomioB1Click},
    {kAjusteA, &TMatricialForm::AjustePolinomialdeA1Click},
    {kAjusteB, &TMatricialForm::AjustePolinomialdeB1Click},
    {kGenerarA, &TMatricialForm::GenerardetA1Click},
    {kGenerarB, &TMatricialForm::GenerarelsistemadetBI01Click},
    {kSistemaAjusteA, &TMatricialForm::SistemaAjustePolinomialdeA1Click},
    {kSistemaAjusteB, &TMatricialForm::SistemaAjustePolinomialdeB1Click},
    {kMinimosA, &TMatricialForm::LneaMnimosCuadradosdeA1Click},
    {kMinimosB, &TMatricialForm::LneaMnimosCuadradosdeB1Click},
};

}  // namespace

// Runs the menu command whose text this is; false when it is none of them.
bool TMatricialForm::EjecutarTextoDeMenu(const Texto& texto) {
  for (const RutaDeMenu& ruta : kRutasDeMenu) {
    if (ruta.texto != texto) continue;
    (this->*ruta.orden)();
    return true;
  }
  return false;
}

void TMatricialForm::btnAplicarClick() {
  const Texto texto = ComboBox3.Text();
  if (EjecutarTextoDeMenu(texto)) return;
  const Texto nombre = NombreDeOperacion(texto);
  for (const Ruta& ruta : kRutas) {
    if (ruta.nombre != nombre) continue;
    if (ruta.borraC) LimpiarTabla(C);
    // The assignment replaces the cells of A or B: the data editor lets go
    // of them first.
    if (ruta.nombre == u"Asignar") Seleccion = 0;
    (this->*ruta.orden)();
    return;
  }
  Plat().MostrarError(u"Debe elegir una operaci\u00F3n de la lista");
}

void TMatricialForm::ComboBox3Change() {
  const auto paso = PasoDeBorrado();
  const Texto& texto = ComboBox3.Text();
  if (EstaEn(kMenuSinBorrarC, texto)) return;
  if (EstaEn(kNombresSinBorrarC, NombreDeOperacion(texto))) return;
  LimpiarTabla(C);
}

void TMatricialForm::ComboBox3Click() { SeleccionarEdicion(ComboBox3); }

// The typed key replaces the whole text, in capitals.
void TMatricialForm::ComboBox3KeyPress(char16_t& Key) {
  if (Key >= u'a' && Key <= u'z') Key = static_cast<char16_t>(Key - (u'a' - u'A'));
  ComboBox3Click();
}

}  // namespace tessaru
