// The history by snapshots, on a state that is one text: what makes a step,
// undo and redo, joined typing, and the bound.

#include <gtest/gtest.h>

#include <string>

#include "controls/Historial.h"

namespace tessaru {
namespace {

using Tipo = HistorialBase::Tipo;

class HistorialTest : public ::testing::Test {
 protected:
  HistorialTest() { h.Asentar(); }

  // One event that sets the state to `nuevo`.
  void Evento(const Texto& nombre, const Texto& nuevo, Tipo tipo = Tipo::Paso) {
    const HistorialBase::Evento ev(h, tipo, nombre);
    estado = nuevo;
  }

  Texto estado = u"0";
  int restauraciones = 0;
  Historial<Texto> h{[this] { return estado; },
                     [this](const Texto& e) {
                       ++restauraciones;
                       estado = e;
                       // What the window's own handlers would raise while a
                       // snapshot is put back records nothing.
                       Evento(u"eco", u"?");
                       estado = e;
                     },
                     5};
};

TEST_F(HistorialTest, DeshacerYRehacerDanLosEstadosExactos) {
  Evento(u"uno", u"1");
  Evento(u"dos", u"2");
  EXPECT_EQ(h.NombreDeshacer(), u"dos");
  EXPECT_FALSE(h.PuedeRehacer());
  h.Deshacer();
  EXPECT_EQ(estado, u"1");
  EXPECT_EQ(h.NombreDeshacer(), u"uno");
  EXPECT_EQ(h.NombreRehacer(), u"dos");
  h.Deshacer();
  EXPECT_EQ(estado, u"0");
  EXPECT_FALSE(h.PuedeDeshacer());
  h.Deshacer();  // nothing left: nothing happens
  EXPECT_EQ(estado, u"0");
  h.Rehacer();
  h.Rehacer();
  EXPECT_EQ(estado, u"2");
  EXPECT_FALSE(h.PuedeRehacer());
  EXPECT_EQ(h.Pasos(), 2u);
}

TEST_F(HistorialTest, UnPasoNuevoTrasDeshacerDescartaLoDeshecho) {
  Evento(u"uno", u"1");
  Evento(u"dos", u"2");
  h.Deshacer();
  Evento(u"tres", u"3");
  EXPECT_FALSE(h.PuedeRehacer());
  EXPECT_EQ(h.NombreRehacer(), Texto());
  h.Deshacer();
  EXPECT_EQ(estado, u"1");
}

TEST_F(HistorialTest, SoloCuentaElEventoExteriorYSoloSiCambioAlgo) {
  {
    const HistorialBase::Evento fuera(h, Tipo::Paso, [this] { return u"fuera " + estado; });
    Evento(u"dentro", u"1");
    estado = u"2";
  }
  EXPECT_EQ(h.Pasos(), 1u);
  // The name is asked for at the end, and may say what the event did.
  EXPECT_EQ(h.NombreDeshacer(), u"fuera 2");
  Evento(u"nada", u"2");
  EXPECT_EQ(h.Pasos(), 1u);
  // An event that ends where the history already stood is no step either.
  {
    const HistorialBase::Evento ev(h, Tipo::Paso, Texto(u"ida y vuelta"));
    estado = u"9";
    estado = u"2";
  }
  EXPECT_EQ(h.Pasos(), 1u);
}

TEST_F(HistorialTest, UnCambioFueraDeEventoSeUneAlPasoSiguiente) {
  estado = u"tecleado";  // a size edit being typed: no event yet
  Evento(u"sin cambio", u"tecleado");
  EXPECT_EQ(h.Pasos(), 0u);  // that event itself changed nothing
  Evento(u"aplicar", u"aplicado");
  h.Deshacer();
  EXPECT_EQ(estado, u"0");
}

TEST_F(HistorialTest, SinPasoAsientaElCambioSinRegistrarlo) {
  Evento(u"uno", u"1");
  Evento(u"decimales", u"1.0", Tipo::SinPaso);
  EXPECT_EQ(h.NombreDeshacer(), u"uno");
  Evento(u"dos", u"2");
  h.Deshacer();
  EXPECT_EQ(estado, u"1.0");
}

TEST_F(HistorialTest, LaEscrituraSeguidaEnUnaCeldaEsUnPaso) {
  Evento(u"edici\u00F3n de A[1,1]", u"1", Tipo::Fusionable);
  Evento(u"edici\u00F3n de A[1,1]", u"12", Tipo::Fusionable);
  Evento(u"edici\u00F3n de A[1,1]", u"123", Tipo::Fusionable);
  EXPECT_EQ(h.Pasos(), 1u);
  // Another cell, or leaving the cell and coming back, starts a new step.
  Evento(u"edici\u00F3n de A[2,1]", u"1234", Tipo::Fusionable);
  h.CortarFusion();
  Evento(u"edici\u00F3n de A[2,1]", u"12345", Tipo::Fusionable);
  EXPECT_EQ(h.Pasos(), 3u);
  // A step that is not typing ends the run too.
  Evento(u"Inversa(A)", u"I");
  Evento(u"Inversa(A)", u"II");
  EXPECT_EQ(h.Pasos(), 5u);
  h.Deshacer();
  h.Deshacer();
  h.Deshacer();
  h.Deshacer();
  EXPECT_EQ(estado, u"123");
  h.Deshacer();
  EXPECT_EQ(estado, u"0");
}

TEST_F(HistorialTest, DeshacerCortaLaEscrituraSeguida) {
  Evento(u"edici\u00F3n de A[1,1]", u"1", Tipo::Fusionable);
  h.Deshacer();
  h.Rehacer();
  Evento(u"edici\u00F3n de A[1,1]", u"12", Tipo::Fusionable);
  EXPECT_EQ(h.Pasos(), 2u);
}

TEST_F(HistorialTest, GuardaComoMuchoElLimiteYOlvidaLosMasViejos) {
  for (int i = 1; i <= 8; ++i) Evento(u"paso", Texto(1, static_cast<char16_t>(u'0' + i)));
  EXPECT_EQ(h.Pasos(), 5u);
  int deshechos = 0;
  while (h.PuedeDeshacer()) {
    h.Deshacer();
    ++deshechos;
  }
  EXPECT_EQ(deshechos, 5);
  EXPECT_EQ(estado, u"3");  // the state before the oldest step kept
  EXPECT_EQ(restauraciones, 5);
}

TEST_F(HistorialTest, AvisaCadaCambioDeLosPasos) {
  int avisos = 0;
  h.OnCambio = [&] { ++avisos; };
  Evento(u"uno", u"1");
  Evento(u"nada", u"1");
  h.Deshacer();
  h.Rehacer();
  EXPECT_EQ(avisos, 3);
}

}  // namespace
}  // namespace tessaru
