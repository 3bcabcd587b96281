// Dividing one plate or wire row of the scatterer editor into a chain of shorter rows laid
// along the line from its point 1 to its point 2: reading the row, the division points and
// the three ways of laying the segments, and the rows that replace the divided one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// A grid row as texts by column: index 0 is the grid's hidden column, data from index 1.
using RowTexts = std::vector<std::string>;

// The rows a division can read and write; the editor's other modes have no second end
// point in the plate columns (a cylinder) or no division of their own (an ILS wire).
enum class DivisionKind { IlsPlate, VorPlate, VorWire };

// The kind of the editor mode (1 ILS plate, 3 VOR plate, 5 VOR wire); nothing for a mode
// that cannot be divided.
std::optional<DivisionKind> DivisionKindOfMode(uint8_t editor_mode);
// Why a mode cannot be divided, for the message on opening.
std::string DivisionRefusalText(uint8_t editor_mode);

// The data columns of the kind: ILS plate 11, VOR plate 12, VOR wire 9.
int DivisionColumnCount(DivisionKind kind);

// The divided row as read: its texts (trimmed where the row is rewritten from them) and
// its end points and height as numbers.
struct DividedRow {
  DivisionKind kind = DivisionKind::IlsPlate;
  RowTexts cells; // index = column, 0 to the kind's column count
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double height = 0;
};

inline constexpr const char* kDivisionReadError = "Error reading the scatterer line";
inline constexpr const char* kDivisionZeroLength = "The Scatterer Is Of Zero Length";

// Reads the row's cells in column order. Every cell of the kind is required except the
// ground plane and the comment; a required cell that is empty, or a number cell that holds
// no number in the user's locale, gives nothing.
std::optional<DividedRow> ReadDividedRow(DivisionKind kind, const RowTexts& row);

// What the window shows of the line: its length and its bearing from point 1 to point 2
// in degrees clockwise from +Y, 0 to 360.
double LineLength(const DividedRow& row);
double LineBearingDeg(const DividedRow& row);

struct DivisionSegment {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

enum class DivisionType { JustDivide = 0, BackAndForth = 1, SawTooth = 2 };

struct DivisionRequest {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double start = 0;      // S, along the line from point 1
  double seg_length = 0; // L
  long num_segs = 1;     // N, already whole and not negative
  DivisionType type = DivisionType::JustDivide;
  bool reverse = false;        // offsets toward the left of the line instead of the right
  double offset_illum = 5;     // I
  double offset_non_illum = 5; // J
  bool add_remainders = true;
};

struct DivisionResult {
  long num_segs = 0; // N, lowered when the chain reached point 2 early
  std::vector<DivisionSegment> segments;
};

// The chain: N segments from S in steps of L, cut where it passes point 2, laid by type,
// then the uncovered remainders at the start and the end when asked for.
DivisionResult DivideLine(const DivisionRequest& request);

// Number of Segs as the division takes it: the nearest whole number, a half going to the
// even neighbour.
long RoundSegmentCount(double value);

// Lock shows Length of Segs as the line's length / N with two decimals.
inline constexpr const char* kLockedLengthPattern = "#####0.00";
// The segment length a refresh divides with while Lock is ticked and Length of Segs is not
// being filled in: a box value that Lock's rounding of length / N gives (within half a
// hundredth) stands for that share exactly, or N shown-length segments would fall short of
// point 2 and the shortfall would become a plate of its own. Any other value is the user's.
double LockedSegmentLength(double box_value, double line_length, long num_segs);

// One row per segment: the divided row's texts trimmed, the comment unchanged, the segment's
// end points with "#####0.0000" and the other numbers with "#####0.00".
std::vector<RowTexts> SegmentRows(const DividedRow& row,
                                  const std::vector<DivisionSegment>& segments);

// The editor's list after the division. `list` holds grid rows 1 to 100 (index 0 is grid
// row 1); the divided row is removed by closing the list up over it (columns 1 to
// `columns`), and the segment rows follow the last row of the list. When they do not fit
// into the rows left, nothing changes and `fits` is false with the number of free rows.
struct ListAfterDivision {
  bool fits = false;
  int free_rows = 0;
  std::vector<RowTexts> rows;
};
ListAfterDivision ReplaceDividedRow(const std::vector<RowTexts>& list, int divided_row, int columns,
                                    const std::vector<RowTexts>& segment_rows);

// The message when the segments do not fit.
std::string SegmentsDoNotFitText(std::size_t segments, int free_rows);

} // namespace tessaly
