// Header scan of critical-area tables.
#include "critical_area/cas_header.h"

#include <cmath>
#include <utility>

#include "common/case_not_computed.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "critical_area/study_rows.h"

namespace tessaly {
namespace {

constexpr int kVOR = 2;

// Column of study parameter `i` in a case line of an ILS table of `fields` header fields.
int ILSColumn(int i, int fields) {
  if (fields == 3 || i <= 2) {
    return i;
  }
  // Parameters 3 to 8 stand in columns 17 to 22. Column 23 is passed over, so parameter 9 stands
  // in column 24 and parameter 10 in column 25.
  if (i <= 8) {
    return i + 14;
  }
  if (i == 13) {
    return 28;
  }
  return i + 15;
}

// Parameters count from 1, so entry 0 only fills the place; `i` must stay within 1 to 5.
int VORColumn(int i) {
  constexpr int kColumns[] = {0, 1, 2, 12, 13, 14};
  return kColumns[i];
}

bool EndsInDigit(const std::string& text) {
  return !text.empty() && text.back() >= '0' && text.back() <= '9';
}

// Appends `name` to its list unless it is there; false when the list is full.
template <int N>
bool AddName(IndexedTable<std::string, 1, N>& list, int& count, const std::string& name,
             bool& added) {
  added = false;
  for (int k = 1; k <= count; ++k) {
    if (list[k] == name) {
      return true;
    }
  }
  // The search comes first, so a full list still accepts a name it already holds and refuses only
  // a new one.
  if (count >= N) {
    return false;
  }
  ++count;
  list[count] = name;
  added = true;
  return true;
}

// Picks an axis step that is never 0. Up to 30 values are taken as evenly spaced, so 3 values over
// 200 give 200 / 2 = 100; beyond that a round step is chosen by the span alone.
double StepFor(double range, int count) {
  if (count <= 1) {
    return 1;
  }
  if (count <= 30) {
    double step = std::fabs(range / (count - 1));
    return step == 0 ? 1 : step;
  }
  constexpr std::pair<double, double> kThresholds[] = {
      {200000, 50000}, {100000, 10000}, {30000, 5000}, {10000, 2000}, {4000, 1000}, {2000, 500},
      {1000, 200},     {500, 100},      {100, 20},     {50, 10},      {10, 5}};
  // The thresholds run from large to small and the first match wins: a span of 2000 gives 500, and
  // one below 10 falls through to 1.
  for (const auto& [at_least, step] : kThresholds) {
    if (range >= at_least) {
      return step;
    }
  }
  return 1;
}

} // namespace

std::optional<std::vector<std::string>> ReadCASTable(const std::string& strPath) {
  if (strPath.empty()) {
    return std::nullopt;
  }
  return ReadTextLines(strPath);
}

void ReadCASHeader(const std::optional<std::vector<std::string>>& table, int NavaidType,
                   const std::string& strDelimiter, CASHeader& header) {
  const bool vor = NavaidType == kVOR;
  // The start values are inverted so that the first number read replaces both ends of the range.
  header.dblStatMin.Fill(999999);
  header.dblStatMax.Fill(-999999);
  header.dblStatInc.Fill(0);
  header.bytTableRead = table.has_value();
  if (vor) {
    header.dblStatMin[5] = header.dblStatMax[5] = 0;
    header.intScatNameCount = 0;
  } else {
    // Entries 5 and 6 serve as running name counts during the scan and therefore start at 0.
    for (int i : {5, 6, 11}) {
      header.dblStatMin[i] = header.dblStatMax[i] = 0;
    }
    header.intArrayNameCount = header.intScatNameCount = header.intAntPairNameCount = 0;
  }

  // Without a table n stays 0, so no steps are formed and the start values survive.
  int n = 0;
  int fields = 0;
  IndexedTable<int, 1, 15> counts;
  if (table) {
    const std::vector<std::string>& lines = *table;
    std::string line1 = lines.empty() ? std::string() : lines[0];
    std::string line2 = lines.size() < 2 ? std::string() : lines[1];
    if (vor) {
      n = 5;
    } else {
      // An ILS table's header names the category in its first field ("Cat3"): anything
      // else is not a table of this kind, and the scan stops before giving it steps.
      if (!EndsInDigit(GetField(line1, 1, strDelimiter))) {
        return;
      }
      fields = CountFields(line2, strDelimiter);
      // The field count of the second line decides how many parameters a row is scanned for: 3
      // fields give 5, 27 give 12, 28 give 13, and any other count gives 10.
      n = fields == 3 ? 5 : fields == 27 ? 12 : fields == 28 ? 13 : 10;
    }
    for (std::size_t row = 2; row < lines.size() && lines[row] != "END"; ++row) {
      for (int i = 1; i <= n; ++i) {
        std::string line = lines[row];
        const int column = vor ? VORColumn(i) : ILSColumn(i, fields);
        std::string field = GetField(line, column, strDelimiter);
        const bool name = vor ? i == 5 : fields != 3 && (i == 5 || i == 6 || i == 10);
        if (name) {
          bool added = false;
          bool fits = true;
          const std::string text = StripQuotes(field);
          if (vor || i == 6) {
            fits = AddName(header.strScatNames, header.intScatNameCount, text, added);
          } else if (i == 5) {
            fits = AddName(header.strArrayNames, header.intArrayNameCount, text, added);
          } else {
            fits = AddName(header.strAntPairNames, header.intAntPairNameCount, text, added);
          }
          // Leaving here skips the closing loop, so the steps stay 0 and entries 5 and 6 are not
          // exchanged.
          if (!fits) {
            return;
          }
          if (added) {
            // The minimum holds the number of distinct names so far. Entry 10 still has its start
            // value of 999999, so its first name sets 1 instead of adding to it.
            header.dblStatMin[i] =
                i == 10 && header.intAntPairNameCount == 1 ? 1 : header.dblStatMin[i] + 1;
            ++counts[i];
          }
          continue;
        }
        // A case that was not computed has no value to widen a range with.
        if (TrimBlanks(field) == kNotComputedField) {
          continue;
        }
        std::optional<double> value = ReadTableNumber(field);
        if (!value) {
          if (vor) {
            return;
          }
          // An unreadable number in an ILS row counts as 0 and takes part in the range, while in a
          // VOR table it ends the scan.
          value = 0;
        }
        ++counts[i];
        // Two separate tests are needed, because the first value of a parameter must set both its
        // maximum and its minimum.
        if (*value > header.dblStatMax[i]) {
          header.dblStatMax[i] = *value;
        }
        if (*value < header.dblStatMin[i]) {
          header.dblStatMin[i] = *value;
        }
      }
    }
  }

  for (int i = 1; i <= n; ++i) {
    header.dblStatInc[i] = StepFor(header.dblStatMax[i] - header.dblStatMin[i], counts[i]);
    // For ILS name parameters the running count becomes the maximum, so three names give an axis
    // from 1 to 3 in steps of 1.
    if (!vor && (i == 5 || i == 6 || i == 10)) {
      header.dblStatMax[i] = header.dblStatMin[i];
      header.dblStatMin[i] = 1;
      header.dblStatInc[i] = 1;
    }
  }
  // Rows carry the array name as parameter 5 and the scatterer as 6. After this exchange entry 5
  // describes scatterers and entry 6 arrays, so it must follow the loop above, which still uses
  // the row order.
  std::swap(header.dblStatMin[5], header.dblStatMin[6]);
  std::swap(header.dblStatMax[5], header.dblStatMax[6]);
  std::swap(header.dblStatInc[5], header.dblStatInc[6]);
}

} // namespace tessaly
