// libFuzzer target: a delimited plate list imported into card files (.PSC) in a folder of
// its own. Besides the sanitizers' findings it aborts when a finished import leaves other
// files than it counts, a file without its CM header, another number of SP cards than the
// rows it took, or anything outside its folder. The first byte chooses the delimiter, the
// combine and shorten boxes, the length unit and the decimal comma.
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/locale_seam.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "tools/import/scat_list_import.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using fuzzing::Finding;

// The lines of a written card file: the writer ends each with CR LF, so a lone CR or LF
// inside a comment stays inside its line.
int CardLinesStarting(const std::string& bytes, const std::string& prefix, bool& header) {
  int count = 0;
  std::size_t start = 0;
  header = bytes.rfind("CM  ", 0) == 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    const std::size_t stop = end == std::string::npos ? bytes.size() : end;
    if (bytes.compare(start, prefix.size(), prefix) == 0)
      ++count;
    start = stop + 2;
  }
  return count;
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 16 * 1024)
    return 0;
  ScatListImportOptions options;
  options.delimiter_code = static_cast<int16_t>(data[0] % 3 + 1);
  options.combine = data[0] / 3 % 2 == 0;
  options.shorten = data[0] / 6 % 2 == 0;
  options.dist_units = static_cast<uint8_t>(data[0] / 12 % 2);
  ScopedNumericLocale locale(data[0] / 24 % 2 == 0 ? ScopedNumericLocale::Point()
                                                   : ScopedNumericLocale::Comma());
  const fs::path& work = fuzzing::WorkFolder("scat_list");
  fs::remove_all(work);
  const fs::path folder = work / "plates";
  fs::create_directories(folder);
  const std::string text = fuzzing::AsText(data + 1, size - 1);
  fuzzing::WriteBytes(work / "list.txt", text);

  const ScatListImportResult result = ImportScatList(work / "list.txt", folder, options);
  for (const auto& entry : fs::directory_iterator(work))
    if (entry.path() != folder && entry.path() != work / "list.txt")
      Finding("scat_list", "the import wrote outside its folder", entry.path().string());
  if (!result.refusal.empty() && !result.written.empty())
    Finding("scat_list", "a refused list wrote files");
  if (result.status.rfind("Found and created ", 0) != 0)
    return 0;
  int lines = 0;
  for (const std::string& line : SplitTextLines(text))
    lines += TrimBlanks(line).empty() ? 0 : 1;
  int files = 0;
  int cards = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    ++files;
    bool header = false;
    cards += CardLinesStarting(fuzzing::ReadBytes(entry.path()), "SP  ", header);
    if (!header)
      Finding("scat_list", "a created file has no CM header", entry.path().string());
  }
  if (files != result.created)
    Finding("scat_list", "the folder holds " + std::to_string(files) + " files, the import says " +
                             std::to_string(result.created));
  // An import that went through took every line that is not empty.
  if (cards != lines)
    Finding("scat_list", std::to_string(cards) + " SP cards for " + std::to_string(lines) +
                             " lines of the list");
  return 0;
}
