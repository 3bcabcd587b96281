// The iteration set-up kept beside a scenario file, `<folder>/<base name>.itp`: the option
// word, the facility and scatterer ranges with the flags of the iterated quantities, the
// facility types and the chosen scatterers. One item per line, numbers in the print form
// with the locale's separator; readers split at runs of blanks, so only the order counts.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/records_settings.h"

namespace tessaly {

// Bits 2048, 4096 and 8192 of the option word (DU pair to pair, DU amplitude and phase)
// describe a DU study, which this file does not hold.
constexpr int32_t kItParamsOptionMask = 51199;
// The option word of a scenario without a set-up: the four list columns, erase scratch
// files, show the iteration steps.
constexpr int16_t kItParamsDefaultOptions = 159;

// The file beside `dat_file`: its folder, its name up to the first dot, ".itp".
std::filesystem::path ItParamsPath(const std::string& dat_file);

// The whole file, every line ended by CR LF. `scat_list_lines` are the lines of
// ScatList.tmp; the first `bytItScatCount` of them are copied when the study moves the
// chosen rows as a group (bit 1024 clear). Nothing when ScatList.tmp holds fewer lines
// than that count.
std::optional<std::string> ItParamsBytes(const IterSettings& settings, const std::string& base_name,
                                         const std::vector<std::string>& scat_list_lines);

// What a file gives back: the flags of the four scatterer quantities (X, Y, Z, angle),
// which decide the panel's check boxes.
struct ItParamsRead {
  std::array<bool, 4> scatterer_iterated{};
};

// Reads the file's bytes into `settings`. A damaged file (a line missing, a field that is
// no number, an option word beyond 16 bits, more than 50 facility types) changes nothing
// and gives nothing. The chosen scatterers and their count are not read.
std::optional<ItParamsRead> ReadItParamsBytes(const std::string& bytes, IterSettings& settings);

// The set-up of a scenario that has no file: nothing iterated, every range 0, the start-up
// option word.
void ResetItParams(IterSettings& settings);

} // namespace tessaly
