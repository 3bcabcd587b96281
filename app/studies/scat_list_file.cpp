/*
 * Writes the scatterer list as text and reads single lines of it back. ScatListBytes joins the
 * lines of ScatListLine, and ReadScatListLine takes one such line apart again. The same delimiter
 * must be given for both directions, since the file does not name it.
 */
#include "studies/scat_list_file.h"

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "studies/iteration_list_file.h"

namespace tessaly {
namespace {

constexpr std::size_t kScatListFields = 5;

// Every number of the step-through form passes through single precision first.
std::string Hundredths(double value) {
  // Two decimals are kept, so 32.808399 is written as 32.81 and 0.004 as 0.00.
  return FormatPointPattern(static_cast<double>(static_cast<float>(value)), "#####0.00");
}

} // namespace

std::string ScatListLine(const ScatListEntry& entry, ScatListForm form,
                         const std::string& delimiter) {
  std::string line = "\"" + entry.name + "\"";
  for (const double value :
       {static_cast<double>(entry.dx), static_cast<double>(entry.dy), entry.dz, entry.rot})
    line += delimiter + (form == ScatListForm::Single ? std::string("0") : Hundredths(value));
  return line;
}

std::string ScatListBytes(const std::vector<ScatListEntry>& entries, ScatListForm form,
                          const std::string& delimiter) {
  std::string bytes;
  for (const ScatListEntry& entry : entries)
    bytes += ScatListLine(entry, form, delimiter) + "\r\n";
  return bytes;
}

std::optional<ScatListEntry> ReadScatListLine(const std::string& line,
                                              const std::string& delimiter) {
  // A line of any other shape split a number at the delimiter: its fields cannot be told.
  const std::vector<std::string> fields = IterationListFields(line, delimiter);
  if (fields.size() != kScatListFields)
    return std::nullopt;
  // The locale's separator may be accepted here because the count above has already shown that no
  // number was split.
  const bool locale_form = true;
  ScatListEntry entry;
  entry.name = IterationListText(fields, 1);
  double values[4] = {};
  for (std::size_t k = 0; k < 4; ++k) {
    // Fields count from 1 and the name is the first, so the four numbers are fields 2 to 5. One
    // bad number drops the whole entry.
    const std::optional<double> value = IterationListNumber(fields, k + 2, locale_form);
    if (!value)
      return std::nullopt;
    values[k] = *value;
  }
  entry.dx = static_cast<float>(values[0]);
  entry.dy = static_cast<float>(values[1]);
  entry.dz = values[2];
  entry.rot = values[3];
  return entry;
}

std::filesystem::path ScatListPath(const std::string& app_path) {
  return ResolveCaseInsensitive(app_path + "/SCRATCH/ScatList.tmp");
}

} // namespace tessaly
