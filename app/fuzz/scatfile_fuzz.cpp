// libFuzzer target: one scatterer file, card or VOR form, loaded into the editor's table,
// saved and loaded again. Besides the sanitizers' findings it aborts when a saved file does
// not load, when a second save changes the header or the table by more than the rounding of
// its fields (the first save may name, turn and round once), or when a VOR file saved, loaded
// and saved again changes its bytes. The first byte chooses the editor mode, the table's unit
// and the decimal comma.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_file_reader.h"
#include "scatterers/scat_file_writer.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

struct Choice {
  uint8_t mode;
  uint8_t dist_units;
};

ScatFileReadResult Load(const Choice& choice, std::vector<std::string> lines) {
  ScatFileReadRequest request;
  request.mode = request.opened_mode = choice.mode;
  request.navaid_type = choice.mode >= kEditorVorPlate ? 2 : 0;
  request.navaid_frequency_mhz = 110.1f;
  request.dist_units = choice.dist_units;
  request.free_rows = kScatEditorMaxScatterers;
  request.file_name = "case";
  request.lines = std::move(lines);
  return ReadScatFile(request);
}

ScatFileWriteResult Save(const Choice& choice, const ScatFileReadResult& loaded) {
  return ComposeScatFile({choice.mode, loaded.header->name, loaded.header->description,
                          choice.dist_units, loaded.rows, loaded.as_read});
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

std::optional<double> NumberOf(const std::string& text) {
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
}

// Whether two loads of the table agree: texts exactly, numbers within the table's rounding
// plus the file's bearing precision (0.0001 degree) across the row's largest coordinate. An
// angle may come back a whole turn apart (359.999 rounds to 360.00, its twin to 0.00).
bool SameRows(const ScatTableRow& a, const ScatTableRow& b) {
  if (a.size() != b.size())
    return false;
  double largest = 0;
  for (const std::string& cell : a)
    if (const std::optional<double> value = NumberOf(cell))
      largest = std::max(largest, std::fabs(*value));
  const double tolerance = 0.011 + 4e-6 * largest;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::optional<double> x = NumberOf(a[i]);
    const std::optional<double> y = NumberOf(b[i]);
    if (x && y) {
      const double difference = std::fabs(*x - *y);
      if (difference > tolerance && std::fabs(difference - 360) > tolerance)
        return false;
    } else if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  const Choice choice{static_cast<uint8_t>(kEditorIlsPlate + data[0] % 5),
                      static_cast<uint8_t>(data[0] / 5 % 2)};
  ScopedNumericLocale locale(data[0] / 10 % 2 == 0 ? ScopedNumericLocale::Point()
                                                   : ScopedNumericLocale::Comma());
  const ScatFileReadResult first =
      Load(choice, SplitTextLines(fuzzing::AsText(data + 1, size - 1)));
  if (!first.finished || !first.error.empty() || !first.header)
    return 0;
  // A table the file cannot hold is refused with the cell that says why.
  const ScatFileWriteResult saved = Save(choice, first);
  if (!saved.error.empty())
    return 0;
  // The first save may turn sectors and round; from then on the table stays.
  std::vector<std::string> lines = saved.lines;
  std::vector<ScatTableRow> rows;
  ScatFileHeader header;
  for (int pass = 1; pass <= 2; ++pass) {
    const ScatFileReadResult again = Load(choice, lines);
    if (!again.finished || !again.error.empty() || !again.header)
      Finding("scatfile", "the saved file does not load: " + again.error, Joined(lines));
    if (pass == 2 &&
        (again.header->name != header.name || again.header->description != header.description))
      Finding("scatfile", "saving the file again changes its header",
              header.name + "|" + header.description + "\n" + Joined(lines));
    if (again.rows.size() != first.rows.size())
      Finding("scatfile", "the saved file loads another number of rows", Joined(lines));
    const ScatFileWriteResult resaved = Save(choice, again);
    if (!resaved.error.empty())
      Finding("scatfile", "the loaded file cannot be saved again: " + resaved.error, Joined(lines));
    if (pass == 2)
      for (std::size_t r = 0; r < rows.size(); ++r)
        if (!SameRows(rows[r], again.rows[r]))
          Finding("scatfile", "saving the file again changes row " + std::to_string(r + 1),
                  Joined(lines) + "----\n" + Joined(resaved.lines));
    // A VOR file keeps the values its loads read, so saving it again writes the same records;
    // the header line is held to its name and description above.
    if (choice.mode >= kEditorVorPlate &&
        (resaved.lines.size() != lines.size() ||
         !std::equal(lines.begin() + 1, lines.end(), resaved.lines.begin() + 1)))
      Finding("scatfile", "saving the loaded VOR file again changes its bytes",
              Joined(lines) + "----\n" + Joined(resaved.lines));
    rows = again.rows;
    header = *again.header;
    lines = resaved.lines;
  }
  return 0;
}
