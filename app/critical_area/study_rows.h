// Reading the rows of a study table (.cas, .cmb): their fields, their numbers and the value
// that a study parameter takes in a row. The marker plot and the contour read rows through
// these, so both place a row at the same point.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "critical_area/cas_header.h"

namespace tessaly {

// A row or header that the plot cannot read: the plot stops there and names the place.
class PlotDataFault : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A number field read with a point (as the study writer puts it in every locale) or with the
// locale's separator; nothing when the field is no number.
std::optional<double> ReadTableNumber(std::string field);

// The fields of a row, split at every delimiter (an empty field stays a field, so the
// columns after it keep their numbers); the line is trimmed of blanks first.
std::vector<std::string> SplitRow(const std::string& line, const std::string& strDelimiter);

// Field `column` (1-based) of a split row, "" beyond its end.
std::string RowField(const std::vector<std::string>& fields, int column);

// The number in field `column`; PlotDataFault when it is missing or no number.
double RowNumber(const std::vector<std::string>& fields, int column);

// What the placing of a row needs beyond the row.
struct StudyRowContext {
  bool vor = false;
  double dblFeetPerUnit = 1;
  const CASHeader* header = nullptr; // name lists
  // Parameter 9 (facility rotation) gives the reference angle of the angle plot: this base
  // (path angle of a glide slope, course rotation otherwise) plus the row's rotation.
  double dblRefAngleBase = 0;
};

// Sets `coord` to the value of study parameter `param` in the row; a parameter the table
// does not carry leaves it as it is. `y_axis` with `x_param` decides the VOR Y value of a
// curve against bearing error (parameter 0 with X 13 or 14). Parameter 9 also sets
// dblRefAngle. Throws PlotDataFault on a field that is no number.
void StudyCoordinate(int param, bool y_axis, int x_param, const std::vector<std::string>& fields,
                     const StudyRowContext& context, double& coord, double& dblRefAngle);

// 1-based position of `strName` in name list 1 (scatterers), 2 (arrays) or 3 (antennas or
// pairs): each entry compared without its quotes and blanks, case counting; the last equal
// entry wins; 0 when none is equal or the list number is another.
int GetNameIndex(const CASHeader& header, const std::string& strName, int bytList);

// A row of a case whose field was not computed: one of its fields holds the study's
// not-computed mark in place of a number. Quoted fields are names, never the mark.
bool RowNotComputed(const std::vector<std::string>& fields);

// Whether any row of the table (from its third line up to "END") is such a row.
bool TableHasNotComputedRows(const std::vector<std::string>& lines,
                             const std::string& strDelimiter);

// A table of results as the studies write it (its second line, the header, begins "Sca"),
// as against a composite of two tables.
bool IsStudyResultTable(const std::vector<std::string>& lines);

// The length unit of a table from field 3 of its header ("Z2ft", "Z2m", "Z2nmi"): feet per
// unit (1, 3.28083989501, 6076); nothing for another header.
std::optional<double> TableFeetPerUnit(const std::string& header_line,
                                       const std::string& strDelimiter);

} // namespace tessaly
