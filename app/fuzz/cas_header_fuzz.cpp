// libFuzzer target: a critical-area table (.cas) or composite (.cmb) as the plotter's
// header scan reads it, scanned twice into one header as the plotter does when the table
// is chosen again. The table is only read, so besides the sanitizers' findings it aborts
// only when a name count leaves its list or a scan of a table that was read reports none.
// The first byte chooses the navaid, the delimiter and the decimal comma.
#include <cstdint>
#include <memory>
#include <string>

#include "common/locale_seam.h"
#include "critical_area/cas_header.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  using fuzzing::Finding;
  if (size < 1 || size > 64 * 1024)
    return 0;
  const int navaid = data[0] % 2 == 0 ? 0 : 2;
  const char* const delimiters[] = {",", ";", "\t", " "};
  const std::string delimiter = delimiters[data[0] / 2 % 4];
  ScopedNumericLocale locale(data[0] / 8 % 2 == 0 ? ScopedNumericLocale::Point()
                                                  : ScopedNumericLocale::Comma());
  const std::string path = (fuzzing::WorkFolder("cas_header") / "table.cas").string();
  fuzzing::WriteBytes(path, fuzzing::AsText(data + 1, size - 1));
  const auto table = ReadCASTable(path);
  if (!table)
    Finding("cas_header", "the table just written cannot be read");
  auto header = std::make_unique<CASHeader>();
  for (int scan = 1; scan <= 2; ++scan) {
    ReadCASHeader(table, navaid, delimiter, *header);
    if (header->intArrayNameCount < 0 || header->intArrayNameCount > 50 ||
        header->intScatNameCount < 0 || header->intScatNameCount > 100 ||
        header->intAntPairNameCount < 0 || header->intAntPairNameCount > 50)
      Finding("cas_header", "a name count leaves its list");
    if (!header->bytTableRead)
      Finding("cas_header", "a table that was read counts as missing");
  }
  return 0;
}
