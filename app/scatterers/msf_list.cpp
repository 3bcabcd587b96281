#include "scatterers/msf_list.h"

#include <algorithm>

#include "common/number_helpers.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "scatterers/scatterer_row.h"

namespace tessaly {
namespace {

constexpr int kMsfFields = 8;
constexpr int kDescriptionField = 4;
constexpr std::string_view kCommaLocaleDelimiter = "/\\";
// GetField counts character positions in one byte: a longer line reads as empty fields.
constexpr std::size_t kMsfLineLimit = 254;

std::string LocaleZero(std::string_view decimals) {
  std::string zero = "0";
  zero += DecimalSymbol();
  zero += decimals;
  return zero;
}

std::string NumberOrZero(const std::string& cell, std::string_view zero_decimals) {
  const std::string trimmed = TrimBlanks(cell);
  return trimmed.empty() ? LocaleZero(zero_decimals) : trimmed;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string MsfLine(const ScattererRow& scatterer, std::string_view delimiter) {
  const std::string kind = TrimBlanks(scatterer.kind);
  const std::string description = TrimBlanks(scatterer.description);
  const std::string fields[kMsfFields] = {
      UpperCase1252(TrimBlanks(scatterer.use_flag)) == "X" ? "X" : "_",
      kind.empty() ? "_" : kind,
      TrimBlanks(scatterer.name),
      description.empty() ? "_" : Quoted(description),
      NumberOrZero(scatterer.first_offset, "0"),
      NumberOrZero(scatterer.second_offset, "0"),
      NumberOrZero(scatterer.z_offset, "0"),
      NumberOrZero(scatterer.angle, "00")};
  std::string line = fields[0];
  for (int i = 1; i < kMsfFields; ++i) {
    line += delimiter;
    line += fields[i];
  }
  return line;
}

bool IsQuoteOpen(const std::string& field) {
  return !field.empty() && field.front() == '"' && (field.size() < 2 || field.back() != '"');
}

// The eight fields of a line. A description whose text holds the delimiter arrives in
// pieces; they are joined again up to the piece that closes the quote.
std::vector<std::string> MsfFields(const std::string& line) {
  const std::string delimiter(line.find(kCommaLocaleDelimiter) != std::string::npos
                                  ? kCommaLocaleDelimiter
                                  : std::string_view(","));
  std::string text = line;
  const int count = CountFields(text, delimiter);
  std::vector<std::string> fields;
  // A line without a delimiter is its one field everywhere, as GetField gives it; in a
  // line with delimiters, the fields it lacks are empty (GetField would give earlier ones).
  for (int i = 1; i <= std::max(count, kMsfFields); ++i)
    fields.push_back(count == 1 || i <= count ? GetField(text, i, delimiter) : std::string());
  auto description = fields.begin() + (kDescriptionField - 1);
  if (IsQuoteOpen(*description)) {
    for (int extra = count - kMsfFields; extra > 0; --extra) {
      const std::string piece = *(description + 1);
      *description += delimiter;
      *description += piece;
      fields.erase(description + 1);
      if (!piece.empty() && piece.back() == '"')
        break;
    }
  }
  fields.resize(kMsfFields);
  return fields;
}

std::string LoadedNumber(std::string field, std::string_view zero_decimals) {
  if (field.empty())
    return LocaleZero(zero_decimals);
  NormalizeDecimal(field);
  // NormalizeDecimal turns the first separator of the other locale; a cell that holds more
  // (no number, but kept as the file gives it) would change again on each load.
  const char local = DecimalSymbol().front();
  std::replace(field.begin(), field.end(), local == '.' ? ',' : '.', local);
  return field;
}

std::string LoadedDescription(const std::string& field) {
  if (field.empty() || field == "_")
    return "(none)";
  return field.size() >= 2 ? field.substr(1, field.size() - 2) : std::string();
}

} // namespace

std::vector<std::string> ComposeMsfLines(const GridCellAccess& cells, int rows,
                                         std::string_view strListDelimiter) {
  std::vector<std::string> lines;
  for (int row = 1; row < rows; ++row) {
    const ScattererRow scatterer = ReadScattererRow(cells, row);
    if (TrimBlanks(scatterer.name).empty())
      break;
    lines.push_back(MsfLine(scatterer, strListDelimiter));
  }
  return lines;
}

std::optional<std::string> MsfUnwritableCell(const GridCellAccess& cells, int rows,
                                             std::string_view strListDelimiter) {
  for (int row = 1; row < rows; ++row) {
    if (TrimBlanks(cells.read(row, kScatColName)).empty())
      break;
    for (int col = kScatColUse; col <= kScatColAngle; ++col) {
      const std::string text = TrimBlanks(cells.read(row, col));
      // A line holding "/\" is split there, whichever delimiter wrote it.
      const bool other_split = strListDelimiter != kCommaLocaleDelimiter &&
                               text.find(kCommaLocaleDelimiter) != std::string::npos;
      if (!other_split) {
        if (text.find(strListDelimiter) == std::string::npos)
          continue;
        // A quoted description is read whole up to its closing quote.
        if (col == kScatColDescription && text.find('"') == std::string::npos)
          continue;
      }
      return "Row " + std::to_string(row) + ", column " + std::to_string(col) + " holds \"" + text +
             "\", which would split at a delimiter when read.";
    }
    const std::size_t length = MsfLine(ReadScattererRow(cells, row), strListDelimiter).size();
    if (length > kMsfLineLimit)
      return "Row " + std::to_string(row) + " makes a list line of " + std::to_string(length) +
             " characters, and a list line holds at most " + std::to_string(kMsfLineLimit) + ".";
  }
  return std::nullopt;
}

void FillRowsFromMsf(const std::vector<std::string>& lines, const GridCellAccess& cells, int rows) {
  for (int row = 1; row < rows && row <= static_cast<int>(lines.size()); ++row) {
    const std::vector<std::string> field = MsfFields(lines[static_cast<std::size_t>(row - 1)]);
    const ScattererRow scatterer{std::string(UpperCase1252(field[0]) == "X" ? "X" : " "),
                                 field[1].empty() ? cells.read(row, kScatColKind) : field[1],
                                 field[2].empty() ? std::string("(none)") : field[2],
                                 LoadedDescription(field[3]),
                                 LoadedNumber(field[4], "0"),
                                 LoadedNumber(field[5], "0"),
                                 LoadedNumber(field[6], "0"),
                                 LoadedNumber(field[7], "00")};
    WriteScattererRow(cells, row, scatterer);
  }
}

} // namespace tessaly
