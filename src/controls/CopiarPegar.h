#pragma once
// Copying a range of cells to the clipboard and pasting a block of text into
// a table, in the form spreadsheets exchange: one line per row, cells
// separated by tabs (or, when the text holds no tab, by ";").
//
// Toolkit-free: the table views and the windows call these with the
// clipboard's text.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/TablaCeldas.h"
#include "numeric/Texto.h"

namespace tessaru {

// The texts of columns c1..c2 and rows r1..r2 (inclusive, any order), tabs
// between cells and "\n" between rows, no line end after the last row.
Texto TextoDeRango(const TablaCeldas& tabla, int32_t c1, int32_t r1, int32_t c2, int32_t r2);

// The rows and cells of a pasted text. Lines end at CR LF, LF or CR; one
// empty last line (the text ended with a line end) is not a row. At most
// maxFilas rows and maxCeldas cells per row are split off (a table takes no
// more); the rest of the text is not looked at.
std::vector<std::vector<Texto>> PartirPegado(const Texto& texto, size_t maxFilas = SIZE_MAX,
                                             size_t maxCeldas = SIZE_MAX);

// Whether a pasted text holds more than one cell (a range to paste into
// the table) rather than one value (to paste into an edit as text).
bool EsRango(const Texto& texto);

// The cell without the spaces and tabs around it (a view into `celda`).
std::u16string_view SinBlancos(const Texto& celda);

// Whether a cell reads as a number written with a decimal comma, as a
// spreadsheet in a Spanish locale copies it: an optional sign, digits (in
// groups of three after '.' thousands separators, or plain), one comma,
// digits ("-1.234,5", "0,25"). Blanks around it are allowed.
bool EsNumeroConComa(const Texto& celda);

// The hint added to the error of a cell typed with a decimal comma ("0,5"):
// a new line saying that the decimal separator is the point, with the
// cell's own number written both ways. Empty for any other cell.
Texto PistaComaDecimal(const Texto& celda);

// A range from a spreadsheet with decimal commas: when every non-empty cell
// is a number with a decimal comma or a whole number (thousands separated by
// '.' or not), and at least one has a comma, the cells are given back with a
// decimal point and no thousands separators ("1.234,5" -> "1234.5"). Any
// other range is left as it is (a range with a decimal point, or with text).
void CambiarComasDecimales(std::vector<std::vector<Texto>>& filas);

// The rows and columns a pasted range spans (its longest row).
std::pair<int32_t, int32_t> TamanoDeRango(const std::vector<std::vector<Texto>>& filas);

// Writes the rows into the table from cell (col, row) rightwards and
// downwards, each cell as the user's in-place edit; cells beyond the data
// extent are dropped. Returns the number of cells written.
int32_t EscribirRango(TablaCeldas& tabla, int32_t col, int32_t row,
                      const std::vector<std::vector<Texto>>& filas);

// Pastes the text into the table from its current cell rightwards and
// downwards, decimal commas changed as CambiarComasDecimales does. Cells
// beyond the table's data extent are dropped. Each cell is
// written as an in-place edit (UsuarioEdita), so the window hears of it as
// of a user's typing; a table that takes no in-place edits changes nothing.
// Returns the number of cells written.
int32_t PegarEnTabla(TablaCeldas& tabla, const Texto& texto);

}  // namespace tessaru
