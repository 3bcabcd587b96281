// libFuzzer target: two critical-area tables a user picks (the input cut at its first 0x01
// byte) through the study commands that read them: the table's type and run kind, Combine,
// Append, and the VOR tabulation into results.txt and into one table per scatterer. Besides
// the sanitizers' findings it aborts when a written composite reads back other lines than
// its rows make, the appended table holds other lines than its two tables give, a command
// writes outside the folder it was given, or progress runs backwards or past 100. The first
// byte chooses the category, the navaid, the opposite system, the delimiter and the decimal
// comma.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "studies/cas_tabulation.h"
#include "studies/table_combine.h"

namespace {

namespace fs = std::filesystem;
using tessaly::fuzzing::Finding;

// Every file under `root` must be one of `allowed` or lie under `inside`.
void CheckNothingOutside(const fs::path& root, const std::vector<fs::path>& allowed,
                         const fs::path& inside, const std::string& command) {
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory())
      continue;
    const fs::path path = entry.path();
    const std::string text = path.string();
    if (std::find(allowed.begin(), allowed.end(), path) == allowed.end() &&
        text.rfind(inside.string() + "/", 0) != 0)
      Finding("table_combine", command + " wrote outside its folder", text);
  }
}

tessaly::CasProgress CheckedProgress(int& last) {
  return [&last](int percent) {
    if (percent < last || percent > 100)
      Finding("table_combine",
              "progress went from " + std::to_string(last) + " to " + std::to_string(percent));
    last = percent;
  };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 32 * 1024)
    return 0;
  const std::string delim = data[0] % 2 == 0 ? "," : ";";
  ScopedNumericLocale locale(data[0] / 2 % 2 == 0 ? ScopedNumericLocale::Point()
                                                  : ScopedNumericLocale::Comma());
  const std::string text = fuzzing::AsText(data + 1, size - 1);
  const std::size_t cut = std::min(text.find('\x01'), text.size());
  const std::string text1 = text.substr(0, cut);
  const std::string text2 = cut < text.size() ? text.substr(cut + 1) : std::string();

  const fs::path& work = fuzzing::WorkFolder("table_combine");
  fs::remove_all(work);
  // The outputs lie a few folders down, so a name that climbs out is seen here.
  const fs::path tables = work / "a" / "b" / "c" / "tables";
  const fs::path split = tables / "by_scatterer";
  fs::create_directories(split);
  const fs::path path1 = tables / "first.cas";
  const fs::path path2 = tables / "second.cas";
  fuzzing::WriteBytes(path1, text1);
  fuzzing::WriteBytes(path2, text2);
  const std::vector<fs::path> inputs = {path1, path2};

  const std::vector<std::string> lines1 = SplitTextLines(text1);
  (void)TableTypeText(lines1.empty() ? std::string() : lines1.front(), delim);
  if (GetTableRunKind(path1.string()) > 3)
    Finding("table_combine", "a run kind beyond 3");

  CombineRequest request;
  request.path1 = path1.string();
  request.path2 = path2.string();
  request.label1 = "first";
  request.label2 = "second run";
  request.opposite_system = data[0] / 4 % 2 == 1;
  request.runway_length = 9000;
  request.threshold = data[0] / 8 % 2 == 0 ? 0.0f : 5.0f;
  request.category = static_cast<uint8_t>(data[0] / 16 % 4);
  request.NavaidType = data[0] / 64 % 2 == 0 ? 0 : 2;
  request.delim = delim;
  const TableFileResult combined = CombineTables(request);
  if (!combined.written.empty()) {
    const CompositeRows rows = ReadCompositeRows(request);
    if (!rows.error.empty() || rows.rows.size() > kMaxCompositeRows)
      Finding("table_combine", "a written composite's rows do not read: " + rows.error);
    if (ReadTextLines(combined.written) != CompositeTableLines(request, rows.rows))
      Finding("table_combine", "the composite reads back other lines than its rows make");
  }
  CheckNothingOutside(work, inputs, tables, "Combine");
  fs::remove(CompositeFilePath(request));

  const fs::path appended = tables / "appended.cas";
  const TableFileResult append = AppendTables(path1.string(), path2.string(), appended.string());
  if (!append.written.empty()) {
    const std::vector<std::string> lines2 = SplitTextLines(text2);
    std::size_t rows2 = 0;
    for (std::size_t n = 2; n < lines2.size() && lines2[n].rfind("END", 0) != 0; ++n)
      ++rows2;
    const auto out = ReadTextLines(appended);
    if (!out || out->size() != lines1.size() + rows2)
      Finding("table_combine", "the appended table holds another number of lines");
  }
  fs::remove(appended);

  int last = 0;
  const std::vector<std::string> paths = {path1.string(), path2.string()};
  const fs::path results = tables / "results.txt";
  (void)TabulateCasResults(paths, results.string(), delim, CheckedProgress(last));
  fs::remove(results);
  last = 0;
  (void)CombineCasResults(paths, split.string(), delim, CheckedProgress(last));
  CheckNothingOutside(work, inputs, split, "Combining the results");
  return 0;
}
