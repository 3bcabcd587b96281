// The main window's scatterer table (grdSelect) set up and read as a whole: its header
// for the navaid kind, its clearing, the use flags and the count of filled rows, and the
// label of the scatterer reference point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/grid_calculator.h"

class QLabel;

namespace platform {
class FlexGrid;
}

namespace tessaly {

// The grid's cells as the Qt-free table routines read and write them.
GridCellAccess CellsOf(platform::FlexGrid& grid);

// Header for the kind, 151 rows, row 1 column 1 current; the cells stay. The offset
// localizer (kind 4) takes the localizer header, so a scenario of more than 100
// scatterers keeps all its rows when read; other kinds leave the table as it is.
void SetScatGridHeader(platform::FlexGrid& grid, uint8_t navaid_type);
// Every cell emptied, header and font reset for the kind, rows numbered; the row count stays.
void ClearScatGrid(platform::FlexGrid& grid, uint8_t navaid_type);
// The row numbers in the fixed first column, 1 to the last row.
void NumberScatGridRows(platform::FlexGrid& grid);
// Per row from 1 (index 0 unused, size Rows): 1 when column 1 in capitals is "X", for the
// rows down to the first empty Scatterer cell; 0 for all others.
std::vector<uint8_t> GetScatUseFlags(platform::FlexGrid& grid);
// Consecutive rows from row 1 whose kind and Scatterer cells are both filled. The current
// cell stays and the selection shrinks to it.
uint8_t CountGridScatterers(platform::FlexGrid& grid);

// Shows the reference point that intScatRefBits names.
void SetRefPointLabel(QLabel& label, int16_t intScatRefBits);

} // namespace tessaly
