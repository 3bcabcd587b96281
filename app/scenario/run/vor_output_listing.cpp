/*
 * Walks a result listing forward, one line at a time. The calls must follow the listing's layout:
 * skip to the first segment, then for each segment begin it, read exactly as many rows as it
 * announced, and end it. A missed row would make the next segment start on the wrong line.
 */
#include "scenario/run/vor_output_listing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "common/text_fields.h"

namespace tessaly {
namespace {

constexpr std::string_view kSegmentTitle = "\"   Segment\"";

// The listing's fields are separated by ";" and a blank; the number routines take the
// blanks around a number.
double FieldNumber(const std::string& line, int index) {
  std::string text = line;
  const std::string field = GetField(text, index, ";");
  if (const std::optional<double> value = ReadPointOrLocaleNumber(field))
    return *value;
  throw VorListingError("Type mismatch");
}

} // namespace

const std::string& VorListingReader::Next() {
  if (next_ >= lines_.size())
    throw VorListingError("Input past end of file");
  return lines_[next_++];
}

// Stops just past an empty line or a segment title, so the next line read holds the segment's
// values. If neither is found the reader is at the end, and the next read throws.
void VorListingReader::SkipToFirstSegment() {
  while (next_ < lines_.size()) {
    const std::string& line = lines_[next_++];
    if (line.empty() || line.starts_with(kSegmentTitle))
      return;
  }
}

int VorListingReader::BeginSegment() {
  const std::string& values = Next();
  test_type_ = static_cast<int>(std::nearbyint(FieldNumber(values, 2)));
  const double points = FieldNumber(values, 3);
  // Halves go to even, so 2.5 points count as 2; a negative count becomes 0.
  Next(); // column titles
  // Whole numbers in the listing are written as floating values; halves go to even.
  return static_cast<int>(std::max(0.0, std::nearbyint(points)));
}

std::vector<double> VorListingReader::PointRow() {
  const std::string& line = Next();
  std::string text = line;
  const int count = CountFields(text, ";");
  std::vector<double> values;
  for (int field = 1; field <= count; ++field)
    values.push_back(FieldNumber(line, field));
  return values;
}

// The last segment may lack a closing line, so the end of the listing is no error here.
void VorListingReader::EndSegment() {
  if (next_ < lines_.size())
    ++next_;
}

double FindMaxFieldStrength(const std::vector<std::string>& listing, int bytSegCount,
                            uint8_t bytMask, const TraceBytes& bytTraceOutput) {
  VorListingReader reader(listing);
  reader.SkipToFirstSegment();
  // Starting from 0 means the result is never negative, and it stays 0 when no trace is on.
  double maximum = 0;
  for (int segment = 1; segment <= bytSegCount; ++segment) {
    const int points = reader.BeginSegment();
    for (int point = 0; point < points; ++point) {
      const std::vector<double> row = reader.PointRow();
      for (int trace = 1; trace <= 4; ++trace) {
        // Bit 0 stands for trace 1: a mask of 5 takes traces 1 and 3.
        if ((bytMask & (1 << (trace - 1))) == 0)
          continue;
        const auto column = static_cast<std::size_t>(ListingColumn(bytTraceOutput[trace]));
        // Listing columns count from 1; a row too short for the column is passed over.
        if (column <= row.size())
          maximum = std::max(maximum, row[column - 1]);
      }
    }
    reader.EndSegment();
  }
  return maximum;
}

} // namespace tessaly
