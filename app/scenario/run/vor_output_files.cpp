#include "scenario/run/vor_output_files.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

// Lines between the counts line and the first segment row: the empty line, the column
// titles and the units.
constexpr int kHeaderLinesAfterCounts = 3;

std::string Field(const std::string& line, int index) {
  std::string text = line;
  return GetField(text, index, " ");
}

bool InENotation(const std::string& field) {
  return UpperCase1252(field).find('E') != std::string::npos;
}

// A number of the result file, written with the separator of the user's locale.
double ResultNumber(const std::string& text) {
  if (const std::optional<double> value = ReadPointOrLocaleNumber(text))
    return *value;
  throw std::runtime_error("Type mismatch");
}

// "1.00000E+000" becomes "    1.000000": the mantissa times ten to the exponent.
std::string PlainNumber(const std::string& field) {
  const std::size_t e = UpperCase1252(field).find('E');
  const double value =
      ResultNumber(field.substr(0, e)) * std::pow(10.0, ResultNumber(field.substr(e + 1)));
  return PadToWidth(FormatWithPattern(value, "####0.000000"), 12);
}

std::string PlainRow(const std::string& line) {
  std::string text = line;
  const int count = CountFields(text, ";");
  std::string row;
  for (int index = 1; index <= count; ++index) {
    std::string source = line;
    const std::string field = GetField(source, index, ";");
    if (index > 1)
      row += ";";
    if (!InENotation(field)) {
      row += field;
      continue;
    }
    if (index > 1)
      row += " ";
    row += PlainNumber(field);
  }
  return row;
}

} // namespace

void getSegsFromOutFile(const std::string& strFile, uint8_t& bytNumSegs,
                        std::vector<uint8_t>& bytSegs) {
  bytNumSegs = 0;
  bytSegs.assign(1, 0);
  if (strFile.empty())
    return;
  const auto lines = ReadTextLines(ResolveCaseInsensitive(strFile));
  if (!lines || lines->empty() ||
      UpperCase1252((*lines)[0]).find("OUTPUT FILE") == std::string::npos)
    return;
  try {
    if (lines->size() < 2)
      return;
    const double count = ResultNumber(Field((*lines)[1], 3));
    bytNumSegs = static_cast<uint8_t>(std::nearbyint(count));
    std::size_t next = 2 + kHeaderLinesAfterCounts;
    for (int segment = 1; segment <= bytNumSegs; ++segment) {
      if (next >= lines->size())
        return;
      const std::string& row = (*lines)[next++];
      bytSegs.push_back(static_cast<uint8_t>(std::nearbyint(ResultNumber(Field(row, 1)))));
      next += static_cast<std::size_t>(std::nearbyint(ResultNumber(Field(row, 2))));
    }
  } catch (const std::exception&) {
    // a damaged plot file ends the list with what was read
  }
}

bool ConvertSciNotToStandNot(std::string& strFile,
                             const std::function<void(const std::string&)>& report_error_line,
                             std::string& failure) {
  strFile = strFile.substr(0, strFile.size() >= 3 ? strFile.size() - 3 : 0) + "PRN";
  const std::filesystem::path listing = ResolveCaseInsensitive(strFile);
  std::error_code error;
  if (!std::filesystem::is_regular_file(listing, error))
    return false;
  try {
    const std::optional<std::string> original_bytes = ReadWholeFile(listing);
    const auto lines = ReadTextLines(listing);
    if (!original_bytes || !lines) {
      failure = "cannot read \"" + listing.string() + "\"";
      return false;
    }
    std::string bytes;
    for (const std::string& line : *lines) {
      if (line.starts_with('"')) {
        bytes += line + "\r\n";
      } else if (TrimBlanks(line).starts_with("ERR")) {
        if (report_error_line)
          report_error_line(TrimBlanks(line));
      } else {
        bytes += PlainRow(line) + "\r\n";
      }
    }
    const std::filesystem::path folder = listing.parent_path();
    const std::filesystem::path temporary = folder / "VORCNVRT.TMP";
    const std::filesystem::path original = folder / (FileNameFromPath(strFile, 0) + ".org");
    // The original is copied, not moved, and the rewrite takes the listing's name by one
    // rename: at every moment a complete listing stands under its name. A listing the user
    // marked read-only is refused before its copy is made.
    if (!IsReadOnlyFile(listing) && !WriteFileAtomically(original, *original_bytes, failure))
      return false;
    return WriteFileThrough(listing, temporary, bytes, failure);
  } catch (const std::exception& exception) {
    failure = exception.what();
    return false;
  }
}

} // namespace tessaly
