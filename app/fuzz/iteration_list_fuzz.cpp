// libFuzzer target: an iteration list (.itl) as the run loops read it: its case lines and
// each case's scenario path. Besides the sanitizers' findings it aborts when the count of
// cases and the cases read disagree, or when a case path read, written into a list line and
// read again comes back changed. The first byte chooses the delimiter and the decimal comma.
#include <cstdint>
#include <string>

#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "fuzz/fuzz_support.h"
#include "scenario/iteration/iteration_list.h"
#include "studies/iteration_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] % 2 == 0 ? ScopedNumericLocale::Point()
                                              : ScopedNumericLocale::Comma());
  const std::string path = (fuzzing::WorkFolder("iteration_list") / "case.itl").string();
  fuzzing::WriteBytes(path, fuzzing::AsText(data + 1, size - 1));
  IterSettings settings;
  const char* const delimiters[] = {"", ",", ";", "\t"};
  settings.strPrimaryDelimiter = delimiters[data[0] / 2 % 4];
  const std::string delimiter = PrepareIterationDelimiter(settings);
  const auto cases = ReadIterationCases(path);
  if (!cases)
    fuzzing::Finding("iteration_list", "the list just written cannot be read");
  if (static_cast<std::size_t>(CountIterationCases(path)) != cases->size())
    fuzzing::Finding("iteration_list", "the count of cases and the cases read disagree");
  for (const std::string& line : *cases) {
    const std::string path = IterationCasePath(line, delimiter);
    if (line.starts_with("ILSCALC ") || delimiter.empty() || path.find('"') != std::string::npos ||
        path.find_first_of("\r\n") != std::string::npos)
      continue;
    IterationListCase entry;
    entry.case_path = path;
    const std::string again = IlsSetCaseLines(entry, 15, delimiter).front();
    if (IterationCasePath(again, delimiter) != path)
      fuzzing::Finding("iteration_list", "a case path read, written and read again changed");
  }
  return 0;
}
