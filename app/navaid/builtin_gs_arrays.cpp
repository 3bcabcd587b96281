/*
 * Serves three fixed glide-slope array texts by index, either as lines for a caller or written to
 * disk. A single static table holds the texts with decimal points, and the separator is swapped in
 * whenever lines are requested, so the table itself is never altered. Both writers take their
 * lines in the user's numeric locale, but they differ in intent: one replaces an existing array
 * file, the other only fills in default copies that are absent.
 */
#include "navaid/builtin_gs_arrays.h"

#include <array>

#include "common/file_resolver.h"
#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "navaid/array_file_access.h"

namespace tessaly {
namespace {

// The position of an entry in the table is its public index, so reordering entries changes what
// callers get for 0, 1 and 2.
struct BuiltInGsArray {
  const char* file_name;
  const char* default_copy;
  std::vector<const char*> lines;
};

// The table is built on the first call and shared afterwards, so the `file_name` and
// `default_copy` pointers stay valid for the whole run.
const std::array<BuiltInGsArray, kBuiltInGsArrayCount>& BuiltInArrays() {
  static const std::array<BuiltInGsArray, kBuiltInGsArrayCount> arrays{{
      {"NULL_REF.GDU",
       "NULL_REF_DEFAULT.txt",
       {"CM NULL_REF.GDU", "CO  Null Reference Glide Slope          Course Array",
        "     2    wavelengths    mag    deg",
        " 1 U       0.000     0.169     4.777    1.0000      0.00    0.0000      0.00",
        " 2 U       0.000    -0.169     9.554    0.0000      0.00    1.0000      0.00"}},
      {"SB_REF.GDU",
       "SB_REF_DEFAULT.txt",
       {"CM SB_REF.GDU", "CO  Sideband Reference Glide Slope      Course Array",
        "     2    wavelengths    mag    deg",
        " 1 L       0.000    -0.113     2.388    1.0000      0.00    1.0000    180.00",
        " 2 U       0.000     0.113     7.165    0.0000      0.00    1.0000      0.00"}},
      {"CAPT_EFF.GDU",
       "CAPT_EFF_DEFAULT.txt",
       {"CM CAPT_EFF.GDU", "CO  Capture Effect Glide Slope          Course Array",
        "     3    wavelengths    mag    deg",
        " 1 L       0.000     0.254     4.777    1.0000       0.00    0.5000     180.00",
        " 2 M       0.000     0.000     9.554    0.5000     180.00    1.0000       0.00",
        " 3 U       0.000    -0.423    14.331    0.0000       0.00    0.5000     180.00",
        "CL  Capture Effect Glide Slope          Clearance Array",
        "     2    wavelengths    mag    deg      0.70       1.0",
        " 1 L       0.000     0.254     4.777    0.5000       0.00    0.5000       0.00",
        " 2 U       0.000    -0.423    14.331    0.5000       0.00    0.5000       0.00"}},
  }};
  return arrays;
}

// Must be asked before an index is cast to `std::size_t`: a negative index would turn into a huge
// one and read outside the table.
bool ValidIndex(int index) { return index >= 0 && index < kBuiltInGsArrayCount; }

std::vector<std::string> LocaleLines(int index) {
  return BuiltInGsLines(index, UserNumericLocale().DecimalSeparator);
}

} // namespace

std::string BuiltInGsFileName(int index) {
  return ValidIndex(index) ? BuiltInArrays()[static_cast<std::size_t>(index)].file_name : "";
}

std::vector<std::string> BuiltInGsLines(int index, std::string_view decimal_separator) {
  std::vector<std::string> lines;
  if (!ValidIndex(index))
    return lines;
  for (const char* text : BuiltInArrays()[static_cast<std::size_t>(index)].lines) {
    // Works on a copy of the table's text. With "," the text "0.169" becomes "0,169"; a separator
    // of one character keeps the columns aligned. The search resumes behind the inserted
    // separator, otherwise "." would be found again at the same place forever.
    std::string line = text;
    // Only the comment line holds a dot that is not a decimal separator.
    if (!lines.empty())
      for (std::size_t at = line.find('.'); at != std::string::npos;
           at = line.find('.', at + decimal_separator.size()))
        line.replace(at, 1, decimal_separator);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::filesystem::path WriteBuiltInGsFile(const std::filesystem::path& para_folder, int index,
                                         std::string& error) {
  if (!ValidIndex(index)) {
    error = "There is no built-in glide-slope array " + std::to_string(index) + ".";
    return {};
  }
  const std::filesystem::path path = ResolveInFolder(para_folder, BuiltInGsFileName(index));
  // The read-only state has to go before the write. If it cannot be cleared, nothing is written
  // and the reason is already in `error`.
  if (IsReadOnlyForUser(path) && !ClearReadOnly(path, error))
    return {};
  // This assignment also empties a message left in `error` by an earlier call, so after a success
  // the text is empty.
  error = WriteTextLines(path, LocaleLines(index));
  return error.empty() ? path : std::filesystem::path();
}

std::vector<std::string> WriteDefaultGSArrayFiles(const std::filesystem::path& program_folder) {
  std::vector<std::string> failures;
  const std::filesystem::path para = program_folder / "para";
  for (int index = 0; index < kBuiltInGsArrayCount; ++index) {
    const std::filesystem::path path =
        ResolveInFolder(para, BuiltInArrays()[static_cast<std::size_t>(index)].default_copy);
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored))
      continue;
    // A failed write is noted and the loop goes on, so one blocked file does not keep the other
    // defaults from being written.
    if (std::string failure = WriteTextLines(path, LocaleLines(index)); !failure.empty())
      failures.push_back(std::move(failure));
  }
  return failures;
}

} // namespace tessaly
