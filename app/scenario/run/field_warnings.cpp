#include "scenario/run/field_warnings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "scenario/files/scat_cards.h"

namespace tessaly {
namespace {

constexpr const char* kWarningStart = "WARNING!";
constexpr const char* kNotCalculated = "not calculated";

std::string NoteName(const std::string& path) { return FileNameFromPath(path, 0) + ".ncw"; }

// What a not-facing warning says: the plate's number as the library counts plates, and
// whether the whole plate was turned away ("100.0" in the listing's one decimal). The static
// model says "<pct> % of reflective plate <n>", a moving group "plate <n> ... <pct> % of the
// time".
struct NotFacingWarning {
  int plate = 0;
  bool whole = false;
};

// The words of `items` from `from` on are `words`.
bool SaysAt(const std::vector<std::string>& items, std::size_t from,
            std::initializer_list<std::string_view> words) {
  if (items.size() < from + words.size())
    return false;
  return std::equal(words.begin(), words.end(), items.begin() + static_cast<std::ptrdiff_t>(from));
}

std::optional<int> PlateNumber(const std::string& text) {
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(text);
}

std::optional<NotFacingWarning> ReadNotFacingWarning(const std::string& warning) {
  const std::vector<std::string> items = CardItems(warning);
  std::optional<int> plate;
  std::string percent;
  if (SaysAt(items, 0, {"WARNING!"}) && SaysAt(items, 2, {"%", "of", "reflective", "plate"}) &&
      SaysAt(items, 7, {"is", "not", "facing"})) {
    plate = PlateNumber(items[6]);
    percent = items[1];
  } else if (SaysAt(items, 0, {"WARNING!", "Reflective", "plate"}) &&
             SaysAt(items, 4, {"is", "not", "facing", "the", "system"}) &&
             SaysAt(items, 10, {"%"})) {
    plate = PlateNumber(items[3]);
    percent = items[9];
  }
  if (!plate)
    return std::nullopt;
  return NotFacingWarning{*plate, percent == "100.0"};
}

// One plate card as the library reads it: the units letter, the sign code and the seven
// values x1, y1, x2, y2, base, height (card units) and tilt (degrees).
struct PlateFace {
  char units = 'F';
  int sign_code = 0;
  std::array<double, 7> values{};
};

// The plates the library numbers, in its order; a card whose values do not read as numbers
// keeps its number with no face, so it is nobody's twin.
std::vector<std::optional<PlateFace>> NumberedPlates(const std::vector<std::string>& lines) {
  const auto end = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    const std::vector<std::string> items = CardItems(line);
    return !items.empty() && items[0] == "EN";
  });
  std::vector<std::optional<PlateFace>> plates;
  for (const ScatCard& card : ReadScatCards({lines.begin(), end}).cards) {
    if (card.wire)
      continue;
    const std::optional<double> sign_code = ReadPointNumber(card.SignCode());
    if (sign_code && *sign_code == 2)
      continue; // omitted: the library gives it no number
    std::optional<PlateFace>& face = plates.emplace_back();
    if (!sign_code || card.values.size() < 7)
      continue;
    PlateFace read{UpperChar1252(card.Units()[0]), static_cast<int>(*sign_code), {}};
    bool numbers = true;
    for (std::size_t k = 0; k < read.values.size() && numbers; ++k) {
      const std::optional<double> value = ReadPointNumber(card.values[k]);
      numbers = value.has_value();
      read.values[k] = value.value_or(0);
    }
    if (numbers)
      face = read;
  }
  return plates;
}

// `back` is the other face of `front`: the same bottom edge run the other way, the same base
// and height, and the same lean, which reads as the opposite tilt from the other side. The
// scenario writes two decimals after moving and turning each card, so the twin's numbers may
// differ from the mirror of the first's by one unit of the last decimal.
bool IsOtherFace(const PlateFace& front, const PlateFace& back) {
  constexpr double kLastDecimal = 0.011; // card units, degrees for the tilt
  const auto same = [](double a, double b) { return std::fabs(a - b) <= kLastDecimal; };
  const std::array<double, 7>& f = front.values;
  const std::array<double, 7>& b = back.values;
  return front.units == back.units && front.sign_code == back.sign_code && same(f[0], b[2]) &&
         same(f[1], b[3]) && same(f[2], b[0]) && same(f[3], b[1]) && same(f[4], b[4]) &&
         same(f[5], b[5]) && same(f[6], -b[6]);
}

} // namespace

std::vector<std::string> NotCalculatedWarnings(const std::vector<std::string>& listing_lines) {
  std::vector<std::string> warnings;
  std::string warning;
  bool open = false;
  const auto close = [&] {
    if (open && warning.find(kNotCalculated) != std::string::npos)
      warnings.push_back(warning);
    warning.clear();
    open = false;
  };
  for (const std::string& raw : listing_lines) {
    const std::string line = TrimBlanks(raw);
    if (line.starts_with(kWarningStart)) {
      close();
      warning = line;
      open = true;
    } else if (open && !line.empty()) {
      warning += " " + line;
    } else {
      close();
    }
    // The warning ends with the sentence that says what was not calculated.
    if (open && line.find(kNotCalculated) != std::string::npos)
      close();
  }
  close();
  return warnings;
}

std::vector<std::string>
WarningsNotCoveredByOtherFaces(const std::vector<std::string>& warnings,
                               const std::vector<std::string>& scenario_lines) {
  std::vector<int> warned;
  for (const std::string& warning : warnings)
    if (const std::optional<NotFacingWarning> read = ReadNotFacingWarning(warning))
      warned.push_back(read->plate);
  const auto has_warning = [&](int plate) {
    return std::find(warned.begin(), warned.end(), plate) != warned.end();
  };
  const std::vector<std::optional<PlateFace>> plates = NumberedPlates(scenario_lines);
  const auto face_of = [&](int plate) -> const std::optional<PlateFace>& {
    static const std::optional<PlateFace> kNone;
    return plate >= 1 && static_cast<std::size_t>(plate) <= plates.size()
               ? plates[static_cast<std::size_t>(plate - 1)]
               : kNone;
  };
  // A face turned wholly away lost nothing when its other face faced the system throughout.
  const auto covered = [&](const NotFacingWarning& warning) {
    const std::optional<PlateFace>& face = face_of(warning.plate);
    if (!warning.whole || !face)
      return false;
    for (std::size_t k = 0; k < plates.size(); ++k) {
      const int other = static_cast<int>(k) + 1;
      if (other != warning.plate && plates[k] && !has_warning(other) &&
          IsOtherFace(*face, *plates[k]))
        return true;
    }
    return false;
  };
  std::vector<std::string> left;
  for (const std::string& warning : warnings) {
    const std::optional<NotFacingWarning> read = ReadNotFacingWarning(warning);
    if (!read || !covered(*read))
      left.push_back(warning);
  }
  return left;
}

std::string NotComputedNotePath(const std::string& scenario_or_plot) {
  const std::string folder = FolderFromPath(scenario_or_plot);
  return folder.empty() ? NoteName(scenario_or_plot) : folder + "/" + NoteName(scenario_or_plot);
}

std::vector<std::string> RecordFieldWarnings(const std::string& strAppPath,
                                             const std::string& scenario, std::string& error) {
  error.clear();
  const std::filesystem::path scratch = ResolveInFolder(strAppPath, "scratch");
  const std::optional<std::vector<std::string>> listing =
      ReadTextLines(ResolveInFolder(scratch, FileNameFromPath(scenario, 0) + ".out"));
  const std::optional<std::vector<std::string>> input =
      ReadTextLines(ResolveCaseInsensitive(scenario));
  const std::vector<std::string> warnings =
      listing ? WarningsNotCoveredByOtherFaces(NotCalculatedWarnings(*listing),
                                               input.value_or(std::vector<std::string>{}))
              : std::vector<std::string>{};
  const std::string note = NotComputedNotePath(scenario);
  if (warnings.empty()) {
    std::error_code ignored;
    std::filesystem::remove(ResolveCaseInsensitive(note), ignored);
    return warnings;
  }
  const std::string failure = WriteTextLines(note, warnings);
  if (!failure.empty())
    error = note + ": " + failure;
  return warnings;
}

std::vector<std::string> ReadNotComputedNote(const std::string& scenario_or_plot) {
  const std::optional<std::vector<std::string>> lines =
      ReadTextLines(ResolveCaseInsensitive(NotComputedNotePath(scenario_or_plot)));
  std::vector<std::string> warnings;
  if (lines)
    for (const std::string& line : *lines)
      if (!TrimBlanks(line).empty())
        warnings.push_back(TrimBlanks(line));
  return warnings;
}

std::string FieldWarningsMessage(const std::string& scenario,
                                 const std::vector<std::string>& warnings) {
  std::string text = FileNameFromPath(scenario, 1) + ": the field was not computed in full.\n\n";
  for (const std::string& warning : warnings)
    text += warning + "\n";
  text += "\nThe traces and their tolerance figures leave out what was not calculated; they do "
          "not show that the scatterer is harmless. Turn the plate to face the system, or model "
          "its other face as a plate of its own, and run again.";
  return text;
}

} // namespace tessaly
