// The overlay of the critical-area plot as plain rows: the overlay editor's grid holds them
// while the program runs, and everything that reads, writes or reshapes the whole list
// (overlay files, scatterer plates, the runway outline, flip and shift, the keyboard cycles,
// the in-place editor's commit) works on these rows so it can be checked without a window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Cells 1 to 8 of one grid row: kind, X1, Y1, X2, Y2, style, colour, note.
struct OverlayGridRow {
  std::array<std::string, 8> Cells;
  std::string& Kind() { return Cells[0]; }
  const std::string& Kind() const { return Cells[0]; }
  std::string& X1() { return Cells[1]; }
  const std::string& X1() const { return Cells[1]; }
};

constexpr int kOverlayRowCount = 500;
// Grid column numbers, as the editor's grid counts them (column 0 holds the row number).
constexpr int kOverlayKindColumn = 1;
constexpr int kOverlayStyleColumn = 6;
constexpr int kOverlayColorColumn = 7;
constexpr int kOverlayNoteColumn = 8;

// Rows 1 to 500 (index 0 is row 1), each empty but for "Normal" and "Black".
using OverlayRows = std::vector<OverlayGridRow>;
OverlayRows EmptyOverlayRows();
void ClearOverlayRow(OverlayGridRow& row);

// A cell's number with either decimal sign; nothing when the cell is empty or no number.
std::optional<double> ReadOverlayNumber(std::string_view cell);

// The grid row (1-based) of the last row whose X1 is not empty; 0 when none has one.
int LastOverlayRowWithX1(const OverlayRows& rows);

// The whole overlay file for rows 1..LastOverlayRowWithX1; empty when there is no row to save.
// Check the rows with FirstOverlayCellThatCannotBeWritten first.
std::string WriteOverlayFile(const OverlayRows& rows);

// A cell of the rows to be saved that the file cannot hold so that it reads back in its
// place: a ";" in a cell before the note (it would split the line there) or a line break in
// any cell. Row from 1, the column's header word and the cell's text.
struct UnwritableOverlayCell {
  int Row = 0;
  std::string Column;
  std::string Text;
};
std::optional<UnwritableOverlayCell> FirstOverlayCellThatCannotBeWritten(const OverlayRows& rows);

enum class OverlayLoadStatus {
  Loaded,
  Corrupted, // first field empty: "Data File is Corrupted"
  NoData,    // count 0: "No Data Points in File"
  ReadError, // a count that is no number or a missing line; rows filled so far stay
};

struct OverlayLoadResult {
  OverlayLoadStatus Status = OverlayLoadStatus::Loaded;
  // The grid row after the last one filled (500 when the grid is full); the start row when
  // nothing was filled.
  int NextRow = 1;
  // Items of the file that would lie past row 500 and were not read.
  int ItemsLeftOut = 0;
};

// Reads an overlay file into rows from `startRow` on. Every ";" splits, so empty cells keep
// their columns, and the note is the rest of the line after the seventh ";"; each cell is
// taken trimmed, as the writer writes it. Rows that would lie past row 500 are dropped and
// counted.
OverlayLoadResult ReadOverlayFile(std::string_view text, OverlayRows& rows, int startRow);

// Reads the plates of a scatterer file as black lines after row `lastRow`, each named
// `baseName` "_" and its number in file order (1, 2, 3 ...). The files are in feet: the values
// are divided by `feetPerUnit`. A plate whose skipped line or values line is missing ends the
// import, keeping the plates before it; plates past row 500 are dropped and counted.
OverlayLoadResult ReadScattererPlates(std::string_view text, std::string_view baseName,
                                      double feetPerUnit, OverlayRows& rows, int lastRow);

struct OverlayWindow {
  double XLeft = 0;
  double XRight = 0;
  double YBottom = 0;
  double YTop = 0;
};

// Writes the runway edges (and the fill point when `fill`) from `currentRow` on, clipped to
// the plot window; returns the row after the last one written. Rows past 500 are dropped.
int AddRunwayRows(OverlayRows& rows, int currentRow, double length, float width,
                  const OverlayWindow& window, bool fill);

// Mirrors every row with an X1 through (-length/2, 0). A row whose coordinates are not all
// numbers is left as it is.
void FlipOverlayRows(OverlayRows& rows, double length);

// Moves every row with a kind by (dx, dy); stops at the first row with a coordinate that is
// empty or no number (rows before it are moved). Returns that row, or 0 when all moved.
int TranslateOverlayRows(OverlayRows& rows, double dx, double dy);

// The text Space leaves in a kind, style or colour cell; the cell unchanged in other columns.
std::string NextOverlayCellValue(int column, std::string_view cell);

// The text the in-place editor writes into a cell of `column`: upper case, the other decimal
// sign replaced, a sum, difference or product evaluated (`shown` then receives it), and,
// except in the note column, a unit letter converted to `distUnits`.
std::string CommitOverlayEditorText(std::string_view typed, int column, int distUnits,
                                    std::string* shown);

// Insert and Delete on the grid's current row (1-based), within rows 1..500: the block of
// used rows below it moves down or up by one. On a full block Insert drops row 500.
void InsertOverlayRow(OverlayRows& rows, int currentRow);
void DeleteOverlayRow(OverlayRows& rows, int currentRow);

// Pastes tab- and CR LF-separated text at (row, column); in continuous mode consecutive points
// become a chain of lines. Characters for cells outside rows 1..500 and columns 1..8 are
// dropped.
void PasteOverlayText(OverlayRows& rows, std::string_view text, int row, int column,
                      bool continuous);

} // namespace tessaly
