// libFuzzer target: the iteration set-up beside a scenario (.itp) read into the iteration
// settings, written as a save writes it and read again. Besides the sanitizers' findings it
// aborts when the settings read back otherwise than the file holds them (the ranges to the
// file's 15 significant digits) or a second write changes the file. The first byte chooses
// the decimal comma.
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/locale_seam.h"
#include "fuzz/fuzz_support.h"
#include "studies/it_params_file.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

// A value to the 15 significant digits the file holds; a negative zero is a zero.
std::string Digits(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value + 0.0);
  return text;
}

// The settings the file holds, as a save writes them: the mask, the option word without the
// bits it never keeps, the ranges, and the facility types when they are iterated.
std::string Held(const IterSettings& s) {
  std::string text =
      std::to_string(s.bytItParamMask) + " " + std::to_string(s.intItOptions & kItParamsOptionMask);
  for (const double value :
       {s.dblItFacXStart,   s.dblItFacXStop,   s.dblItFacXInc,        s.dblItFacYStart,
        s.dblItFacYStop,    s.dblItFacYInc,    s.dblItFacRotStart,    s.dblItFacRotStop,
        s.dblItFacRotInc,   s.dblItScatXStart, s.dblItScatXStop,      s.dblItScatXInc,
        s.dblItScatYStart,  s.dblItScatYStop,  s.dblItScatYInc,       s.dblItScatZStart,
        s.dblItScatZStop,   s.dblItScatZInc,   s.dblItScatAngleStart, s.dblItScatAngleStop,
        s.dblItScatAngleInc})
    text += " " + Digits(value);
  if (s.bytItParamMask & 8)
    for (int i = 0; i <= s.intItFacTypes[0]; ++i)
      text += " " + std::to_string(s.intItFacTypes[i]);
  return text;
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] & 1 ? ScopedNumericLocale::Comma()
                                         : ScopedNumericLocale::Point());
  IterSettings first;
  ResetItParams(first);
  const auto read = ReadItParamsBytes(fuzzing::AsText(data + 1, size - 1), first);
  if (!read)
    return 0;
  const std::optional<std::string> saved = ItParamsBytes(first, "case", {});
  if (!saved)
    Finding("it_params", "settings just read cannot be written");
  IterSettings second;
  ResetItParams(second);
  const auto again = ReadItParamsBytes(*saved, second);
  if (!again)
    Finding("it_params", "the written file does not read", *saved);
  if (again->scatterer_iterated != read->scatterer_iterated)
    Finding("it_params", "the scatterer quantities read back otherwise", *saved);
  const std::optional<std::string> resaved = ItParamsBytes(second, "case", {});
  if (!resaved || *resaved != *saved)
    Finding("it_params", "writing the settings again changes the file",
            *saved + "----\n" + resaved.value_or("<nothing>"));
  if (Held(second) != Held(first))
    Finding("it_params", "the settings read back otherwise: " + Held(first) + " / " + Held(second),
            *saved);
  return 0;
}
