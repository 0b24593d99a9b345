#pragma once
// The cell table: a grid of text cells with one header row (row 0) and one
// header column (column 0). Tables A, B and C of the main window and the
// systems table are cell tables.
//
// Cells are addressed column first: Cells(c, r). RowCount and ColCount count
// the header row and column too, so an m x n matrix needs RowCount = m + 1,
// ColCount = n + 1; data cells are 1..ColCount-1 x 1..RowCount-1.
//
// The store of texts has no upper bound: RowCount/ColCount only set the
// extent in use. Texts outside the extent are kept, so shrinking a table
// hides texts and growing it shows them again. A cell never written reads
// as the empty text. Writing any cell, inside the extent or not, is allowed.
//
// The current cell (Col, Row) is always a data cell. Changing it raises, in
// this order: OnSelectCell (the cell is about to become current; the handler
// may refuse it), the change itself, and OnClick — from code (SetCol,
// SetRow) exactly as from the user (UsuarioSelecciona).
//
// Events (assign the std::function members):
//   OnSelectCell(c, r, permitir)  a cell is about to become current
//   OnSetEditText(c, r, texto)    the user edited a cell in place (at every
//                                 change while typing); the cell already
//                                 holds the new text
//   OnKeyPress(tecla)             a key was typed while the table had focus
//   OnClick, OnDblClick           a click (also after every change of the
//                                 current cell) / a double click
//   OnEnter, OnExit (Control)     the focus came / left (raised by Foco)
// A write from code (SetCells) raises none of them; only observers hear it.
//
// Held values: every data cell (column and row at least 1, inside the extent
// or not) keeps the value of its text (controls/ValorCelda.h), evaluated when
// the text is written by any route (SetCells, UsuarioEdita, PonerTextos) and
// kept until the text changes; writing a cell evaluates that cell only.
// Valor(c, r) reads it without evaluating anything; LeerTabla
// (controls/LecturaTabla.h) reads a whole table for a command. Header cells
// hold texts only.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "controls/Control.h"
#include "controls/ValorCelda.h"

namespace tessaru {

class TablaCeldas : public Control {
 public:
  // A table named `nombre` of RowCount x ColCount (each at least 1; the
  // current cell starts at (1, 1)).
  TablaCeldas(Texto nombre, int32_t rowCount = 5, int32_t colCount = 5);

  // --- Extent ---
  int32_t RowCount() const { return rowCount_; }
  int32_t ColCount() const { return colCount_; }
  // Values below 1 are taken as 1. When the current cell falls outside the
  // new extent it moves, without events, to the nearest data cell.
  void SetRowCount(int32_t n);
  void SetColCount(int32_t n);

  // --- Texts ---
  // The text of column c, row r (0 = header). Negative indices throw
  // ErrorIndice; any non-negative cell may be read or written.
  const Texto& Cells(int32_t c, int32_t r) const;
  void SetCells(int32_t c, int32_t r, Texto texto);
  // The held value of data cell (c, r): that of its text, or of the empty
  // text when it was never written. A header cell (c or r = 0) or a negative
  // index throws ErrorIndice.
  const ValorCelda& Valor(int32_t c, int32_t r) const;
  // Erases every text, visible or hidden, headers included.
  void BorrarTodo();
  // Every text written, visible or hidden, by (column, row): what a snapshot
  // of the table keeps, and what PonerTextos puts back.
  using Textos = std::map<std::pair<int32_t, int32_t>, Texto>;
  const Textos& TodosLosTextos() const { return celdas_; }
  void PonerTextos(Textos textos);
  // Grows with every change of a text: a snapshot taken at the same
  // version holds the same texts, so it can be shared instead of copied.
  uint64_t Version() const { return version_; }

  // --- Current cell ---
  int32_t Col() const { return col_; }
  int32_t Row() const { return row_; }
  // Makes (c, Row) / (Col, r) current as a user's selection does. Nothing
  // happens when it is current already. A column or row that is not a data
  // column/row of the extent throws ErrorIndice.
  void SetCol(int32_t c);
  void SetRow(int32_t r);

  // --- In-place editing ---
  // Whether the user may edit cells in place (A and B yes, C no).
  bool EdicionEnSitio() const { return edicionEnSitio_; }
  void SetEdicionEnSitio(bool permitida);

  // --- Look, for the view only ---
  int32_t AnchoColumna() const { return anchoColumna_; }
  int32_t AltoFila() const { return altoFila_; }
  void SetAnchoColumna(int32_t px) { anchoColumna_ = px; }
  void SetAltoFila(int32_t px) { altoFila_ = px; }

  // --- Events ---
  std::function<void(int32_t c, int32_t r, bool& permitir)> OnSelectCell;
  std::function<void(int32_t c, int32_t r, const Texto& texto)> OnSetEditText;
  std::function<void(char16_t& tecla)> OnKeyPress;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  // --- Entry points for the view ---
  // The user moved to data cell (c, r) (mouse or keyboard). Raises
  // OnSelectCell, the change, then OnClick; a cell outside the data extent
  // is ignored. Moving to the current cell only raises OnClick. Returns
  // whether (c, r) is now current.
  bool UsuarioSelecciona(int32_t c, int32_t r);
  // The user asked for the next cell from the keyboard, as spreadsheets move
  // on Tab (dc = 1), Shift+Tab (dc = -1), Enter (dr = 1) and Shift+Enter
  // (dr = -1): along the row or the column, on to the next row or column at
  // its end, and from the last data cell back to the first. Moves as
  // UsuarioSelecciona does; returns whether the current cell is the new one.
  bool UsuarioAvanza(int32_t dc, int32_t dr);
  // A click that does not move the current cell.
  void UsuarioClick();
  void UsuarioDobleClick();
  // The user changed the text of cell (c, r) in place: the cell takes the
  // text, then OnSetEditText runs. Ignored (returns false) when the table
  // accepts no in-place editing or (c, r) is not a data cell.
  bool UsuarioEdita(int32_t c, int32_t r, Texto texto);
  // A key typed while the table has the focus; returns the key after
  // OnKeyPress (0 when the handler swallowed it).
  char16_t UsuarioTecla(char16_t tecla);

  bool EsCeldaDeDatos(int32_t c, int32_t r) const;

 private:
  bool MoverA(int32_t c, int32_t r);
  void AjustarActual();
  static void ComprobarIndice(int32_t c, int32_t r);
  // Keeps the value of the text now in cell (c, r), when it is a data cell.
  void Evaluar(std::pair<int32_t, int32_t> celda);

  int32_t rowCount_;
  int32_t colCount_;
  int32_t col_ = 1;
  int32_t row_ = 1;
  bool edicionEnSitio_ = true;
  int32_t anchoColumna_ = 48;
  int32_t altoFila_ = 24;
  Textos celdas_;
  uint64_t version_ = 0;
  // The values of the data cells written, by (column, row): the same keys as
  // celdas_ without the headers.
  std::map<std::pair<int32_t, int32_t>, ValorCelda> valores_;
};

}  // namespace tessaru
