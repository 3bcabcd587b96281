// The flexible grid of the program's tables on a QTableWidget: cells addressed by row and
// column from 0 with fixed header rows and columns inside the grid (row 0 the header, which
// stays in view while the rows scroll), a current cell (Row, Col) and the far corner of the
// selection (RowSel, ColSel).
#pragma once

#include <string>
#include <string_view>

#include <QTableWidget>

namespace platform {

class FlexGrid : public QTableWidget {
  Q_OBJECT

public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const { return rowCount(); }
  void SetRows(int rows);
  int Cols() const { return columnCount(); }
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int rows);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int cols);

  // Cell texts in Windows-1252; an empty text for a cell outside the grid.
  std::string TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string_view text);
  // A text shown in a cell in place of its own, which the cell keeps: TextMatrix still
  // gives the cell's own text (so nothing that saves the table stores the stand-in), and
  // writing the cell or ending the stand-in shows its own text again.
  void ShowStandIn(int row, int col, std::string_view text);
  void EndStandIn(int row, int col);
  bool HasStandIn(int row, int col) const;
  // The text the cell shows.
  std::string ShownText(int row, int col) const;

  int Row() const { return currentRow(); }
  int Col() const { return currentColumn(); }
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  // Makes a cell current and the selection that one cell.
  void SetCurrentCell(int row, int col);
  // The first scrollable row shown at the top, and scrolling a row up to the top.
  int TopRow() const;
  void SetTopRow(int row);
  // Extends the selection from the current cell to this corner.
  void SetSelectionCorner(int row_sel, int col_sel);

  // A format string: columns opened by "|", an alignment mark ("<", ">", "^") in front of a
  // title; the title, trailing blanks included, sets the column's width. Sets the number of
  // columns and the titles of row 0.
  void ApplyFormatString(const std::string& format);

  // Repainting switched off while a procedure rewrites many cells, on again after.
  bool Redraw() const { return updatesEnabled(); }
  void SetRedraw(bool on);

  // The font of every cell.
  void SetCellFont(std::string_view name, int points, bool bold);

  // The height the header row takes on the screen.
  int HeaderRowHeight() const;

  // Sets column `col` to `width_px`, or wider where its heading needs more in the screen's
  // font: widths chosen for another font cut headings and the units they name. Returns the
  // width set.
  int SetColumnWidthFittingHeading(int col, int width_px);
  // The width that shows every column whole: the columns and the frame, and the vertical
  // scroll bar beside them when `with_scroll_bar`.
  int WidthShowingAllColumns(bool with_scroll_bar) const;

  // The current cell's rectangle in pixels of the grid's viewport.
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const;
  int CellHeight() const;

private:
  // One fixed row stays in view as the grid's column header while the rows scroll: row 0
  // keeps its texts and is shown in the header instead of among the rows.
  bool HeaderRowFrozen() const;
  void FreezeHeaderRow();
  void ShowHeaderText(int col);
  void StyleCell(int row, int col);
  void RestyleAll();
  void TrackSelection();

  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int rowSel_ = -1;
  int colSel_ = -1;
};

} // namespace platform
