#pragma once
// The fixture of the main window's tests: a window on a recording platform
// and helpers to fill and read its tables as a user would leave them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Entero.h"
#include "controls/PlataformaFalsa.h"
#include "eval/Evaluador.h"
#include "systems/VentanasSistemas.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

using Filas = std::vector<std::vector<Texto>>;

// Messages and operands more than one command's tests meet.
inline const Texto kExcede = u"El resultado excede el rango num\u00E9rico";
inline const Texto kMaximoEcuaciones = u"El m\u00E1ximo n\u00FAmero de ecuaciones es: 10";
// Near the top of Extended's range: twice this overflows.
inline const Texto kEnorme = u"9*10^(4931)";

// An operation applied to A and B, and the data cells of C it writes.
struct CasoOperacion {
  const char* nombre;
  Texto operacion;
  Filas a;
  Filas b;
  Filas c;
};
// The case's own words name the test, not the bytes of the struct.
inline void PrintTo(const CasoOperacion& caso, std::ostream* os) { *os << caso.nombre; }

class Banco : public ::testing::Test {
 protected:
  PlataformaFalsa p;
  TMatricialForm f{p};

  // Gives A (or B) the size of `filas` through its size edits, as leaving
  // them does, and writes the texts into its cells.
  void PonerA(const Filas& filas) { Poner(f.A, f.AFilas, f.AColumnas, filas, true); }
  void PonerB(const Filas& filas) { Poner(f.B, f.BFilas, f.BColumnas, filas, false); }

  void Poner(TablaCeldas& T, Edicion& ef, Edicion& ec, const Filas& filas, bool esA) {
    ef.SetText(EnteroATexto(static_cast<int64_t>(filas.size())));
    ec.SetText(EnteroATexto(static_cast<int64_t>(filas.at(0).size())));
    if (esA) {
      f.AFilasExit();
    } else {
      f.BFilasExit();
    }
    for (size_t r = 0; r < filas.size(); ++r) {
      for (size_t c = 0; c < filas[r].size(); ++c) {
        T.SetCells(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1), filas[r][c]);
      }
    }
  }

  // The data cells of T, row by row.
  static Filas Datos(const TablaCeldas& T) {
    Filas filas;
    for (int32_t r = 1; r < T.RowCount(); ++r) {
      filas.emplace_back();
      for (int32_t c = 1; c < T.ColCount(); ++c) filas.back().push_back(T.Cells(c, r));
    }
    return filas;
  }

  static Filas Blanca(int32_t m, int32_t n) {
    return Filas(static_cast<size_t>(m), std::vector<Texto>(static_cast<size_t>(n), u" "));
  }

  // Chooses the operation and presses "&Aplicar".
  void Aplicar(const Texto& operacion) {
    f.ComboBox3.SetText(operacion);
    f.btnAplicarClick();
  }

  // Applies the operation as the window does (one step, C labelled).
  void Orden(const Texto& operacion) {
    f.ComboBox3.SetText(operacion);
    f.Orden(&TMatricialForm::btnAplicarClick);
  }

  std::vector<Texto> Errores() const { return p.Errores(); }
};

// The main window with the systems window beside it, linked as the desktop
// program links them.
class BancoConSistemas : public Banco {
 protected:
  BancoConSistemas() { f.SetVentanaSistemas(&s); }

  VentanasSistemas ventanas{p};
  TSistemaForm& s = ventanas.Sistema;
};

}  // namespace tessaru
