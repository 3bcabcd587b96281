// Measurements become scatterer rows: the editor grid's first free row, the cells a pulled
// plate or wire fills by the editor's layout, and the heights typed after a measurement.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::scaler {

// The part of the scatterer editor's grid the pull uses; row 0 is the header row.
class PullGrid {
public:
  virtual ~PullGrid() = default;
  virtual int Rows() const = 0;
  virtual std::string TextMatrix(int row, int col) const = 0;
  virtual void SetTextMatrix(int row, int col, std::string_view text) = 0;
  virtual void SetRedraw(bool on) = 0;
};

struct PullCell {
  int column = 0;
  std::string text;
};

// The cells of one pulled row for the pull target (1 ILS plate, 2 ILS wire, 3 VOR plate,
// 4 VOR wire) from A to B in drawing units; nothing for any other target.
std::vector<PullCell> PullRowCells(std::uint8_t pullTarget, std::uint8_t bytDistUnits, float ax,
                                   float ay, float bx, float by);

// The first row from 1 to Rows - 1 whose columns 1 to 4 are all empty, searched with the
// grid's repaint off; nothing when every row holds something.
std::optional<int> FirstFreePullRow(PullGrid& grid);

// Writes the pulled row into the first free row and answers that row; a full grid is left
// as it is (nothing).
std::optional<int> WritePullRow(PullGrid& grid, std::uint8_t pullTarget, std::uint8_t bytDistUnits,
                                float ax, float ay, float bx, float by);

// The height cells of the coordinate box's text "x,y,h..." for the pull target: three to
// five fields, heights copied as typed; nothing for any other count or target.
std::vector<PullCell> HeightCells(std::uint8_t pullTarget, std::string text);

void WriteCells(PullGrid& grid, int row, const std::vector<PullCell>& cells);

// The drawing point typed as "x,y" in the coordinate box: exactly two fields, both numbers
// in the locale's form.
std::optional<std::pair<float, float>> TypedCoordinate(std::string text);

// The coordinate box's Left at a press: to the left of the press when it would reach the
// picture box's right edge.
float CoordinateBoxLeft(float sngLastPickX, float boxWidth, float scaleWidth);

} // namespace tessaly::scaler
