// Row reading of study tables.
#include "critical_area/study_rows.h"

#include <cmath>

#include "common/case_not_computed.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"

namespace tessaly {
namespace {

// Takes its argument by value, so the row's own field stays as it was whatever StripQuotes does to
// the string it is given.
std::string Unquoted(std::string field) { return StripQuotes(field); }

} // namespace

// Only RunTimeError is turned into "no number"; an exception of another type passes on to the
// caller.
std::optional<double> ReadTableNumber(std::string field) {
  try {
    // Bringing the decimal sign into the locale's form must come first: under a comma locale both
    // "-12.5" and "-12,5" then read as -12.5.
    std::string normal = NormalizeDecimal(field);
    return ReadLocaleNumber(normal);
  } catch (const RunTimeError&) {
    ErrorOccurred(); // the mismatch is answered here; leave no error state behind
    return std::nullopt;
  }
}

std::vector<std::string> SplitRow(const std::string& line, const std::string& strDelimiter) {
  std::vector<std::string> fields;
  const std::string text = TrimBlanks(line);
  // Searching for an empty delimiter would match at `start` each time and never advance, so the
  // loop below would not end.
  if (strDelimiter.empty()) {
    fields.push_back(text);
    return fields;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(strDelimiter, start);
    // The rest of the line is the last field, even when nothing is left: "a," gives "a" and "". A
    // row with n delimiters thus has n + 1 fields.
    if (at == std::string::npos) {
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, at - start));
    start = at + strDelimiter.size();
  }
}

std::string RowField(const std::vector<std::string>& fields, int column) {
  // The test for less than 1 has to come before the cast, which would turn a negative column into
  // a huge unsigned number.
  if (column < 1 || static_cast<std::size_t>(column) > fields.size()) {
    return {};
  }
  return fields[static_cast<std::size_t>(column - 1)];
}

double RowNumber(const std::vector<std::string>& fields, int column) {
  const std::string field = TrimBlanks(RowField(fields, column));
  // A blank field is sorted out before the number reader sees it, so a missing value is a fault
  // and never a 0.
  const std::optional<double> value = field.empty() ? std::nullopt : ReadTableNumber(field);
  if (!value) {
    throw PlotDataFault("column " + std::to_string(column) + " is no number");
  }
  return *value;
}

// Lengths are divided by the table's feet per unit; angles, levels and name positions are taken as
// they are. The caller must give `coord` a value first, since several parameters leave it alone.
void StudyCoordinate(int param, bool y_axis, int x_param, const std::vector<std::string>& fields,
                     const StudyRowContext& context, double& coord, double& dblRefAngle) {
  // A factor of 0 counts as 1, which keeps the divisions below defined.
  const double unit = context.dblFeetPerUnit == 0 ? 1 : context.dblFeetPerUnit;
  auto name_index = [&](int column, int list) {
    // Without a header a name gives 0, the same as a name that is in no list.
    return context.header == nullptr
               ? 0
               : GetNameIndex(*context.header, Unquoted(RowField(fields, column)), list);
  };
  if (context.vor) {
    switch (param) {
    // VOR rows hold north in column 1 and east in column 2, so parameters 1 and 2 read them
    // crosswise.
    case 1:
      coord = RowNumber(fields, 2) / unit;
      break;
    case 2:
      coord = RowNumber(fields, 1) / unit;
      break;
    case 3:
      coord = RowNumber(fields, 3) / unit;
      break;
    case 4:
      coord = RowNumber(fields, 4);
      break;
    case 5:
      coord = name_index(14, 1);
      break;
    case 13:
      if (!y_axis) {
        coord = RowNumber(fields, 4);
      }
      break;
    case 14:
      if (!y_axis) {
        // Ranges can be written negative; -50 is placed at 50.
        coord = std::fabs(RowNumber(fields, 5));
      }
      break;
    case 0:
      if (y_axis && (x_param == 13 || x_param == 14)) {
        coord = RowNumber(fields, 9);
      }
      break;
    default:
      break;
    }
    return;
  }
  switch (param) {
  case 1:
  case 2:
    coord = RowNumber(fields, param) / unit;
    break;
  case 3:
    coord = RowNumber(fields, 17) / unit;
    break;
  case 4:
    coord = RowNumber(fields, 18);
    break;
  case 5:
    coord = name_index(20, 1);
    break;
  case 6:
    coord = name_index(19, 2);
    break;
  case 7:
  case 8:
    // Parameters 7 and 8 are columns 21 and 22.
    coord = RowNumber(fields, param + 14) / unit;
    break;
  case 9:
    // Facility rotation is the column the header names "FacRt".
    coord = RowNumber(fields, 24);
    // The one place that writes dblRefAngle: a rotation of 240 on a base of 3 gives 243.
    dblRefAngle = coord + context.dblRefAngleBase;
    break;
  case 10:
    coord = name_index(25, 3);
    break;
  case 11:
  case 12:
    // Parameters 11 and 12 are columns 26 and 27. Parameter 15 does not follow this offset and
    // reads column 28.
    coord = RowNumber(fields, param + 15);
    break;
  case 15:
    coord = RowNumber(fields, 28);
    break;
  default:
    break;
  }
}

// Only the list entries are stripped here, so `strName` must arrive without quotes, as
// StudyCoordinate passes it.
int GetNameIndex(const CASHeader& header, const std::string& strName, int bytList) {
  auto search = [&](const auto& list, int count) {
    int found = 0;
    // The search runs on after a match, which is what lets the last equal entry win.
    for (int k = 1; k <= count; ++k) {
      std::string entry = list[k];
      if (StripQuotes(entry) == strName) {
        found = k;
      }
    }
    return found;
  };
  switch (bytList) {
  case 1:
    return search(header.strScatNames, header.intScatNameCount);
  case 2:
    return search(header.strArrayNames, header.intArrayNameCount);
  case 3:
    return search(header.strAntPairNames, header.intAntPairNameCount);
  default:
    return 0;
  }
}

bool RowNotComputed(const std::vector<std::string>& fields) {
  for (const std::string& field : fields) {
    // Blanks are trimmed but quotes are kept, so a quoted name that spells the mark does not match
    // it.
    if (TrimBlanks(field) == kNotComputedField) {
      return true;
    }
  }
  return false;
}

bool TableHasNotComputedRows(const std::vector<std::string>& lines,
                             const std::string& strDelimiter) {
  for (std::size_t k = 2; k < lines.size(); ++k) {
    // Compared in upper case and on three characters only, so "end" stops the scan too. It must
    // precede the row test, or rows after the end would count.
    if (UpperCase1252(lines[k].substr(0, 3)) == "END") {
      return false;
    }
    if (RowNotComputed(SplitRow(lines[k], strDelimiter))) {
      return true;
    }
  }
  return false;
}

bool IsStudyResultTable(const std::vector<std::string>& lines) {
  // The size test guards lines[1]; rfind from position 0 can match only at the start of the line.
  return lines.size() > 1 && lines[1].rfind("Sca", 0) == 0;
}

std::optional<double> TableFeetPerUnit(const std::string& header_line,
                                       const std::string& strDelimiter) {
  // Trimmed because SplitRow removes blanks only at the ends of the whole line, not around inner
  // fields.
  const std::string field = TrimBlanks(RowField(SplitRow(header_line, strDelimiter), 3));
  if (field == "Z2ft") {
    return 1;
  }
  if (field == "Z2m") {
    return 3.28083989501;
  }
  if (field == "Z2nmi") {
    return 6076;
  }
  return std::nullopt;
}

} // namespace tessaly
