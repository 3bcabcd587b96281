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
#include "scenario/run/not_computed_note.h"

namespace tessaly {
namespace {

constexpr const char* kWarningStart = "WARNING!";
constexpr const char* kNotCalculated = "not calculated";

std::string NoteName(const std::string& path) { return FileNameFromPath(path, 0) + ".ncw"; }

// What a not-facing warning says: the plate's number as the library counts plates, and
// whether the whole plate was turned away (100 % in the listing's one decimal). The static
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
  // The library prints the share with the locale's separator: "100.0" or "100,0".
  const std::optional<double> share = ReadPointOrLocaleNumber(percent);
  return NotFacingWarning{*plate, share && *share >= 100};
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
    const std::optional<double> sign_code = ReadPointOrLocaleNumber(card.SignCode());
    if (sign_code && *sign_code == 2)
      continue; // omitted: the library gives it no number
    std::optional<PlateFace>& face = plates.emplace_back();
    if (!sign_code || card.values.size() < 7)
      continue;
    PlateFace read{UpperChar1252(card.Units()[0]), static_cast<int>(*sign_code), {}};
    bool numbers = true;
    for (std::size_t k = 0; k < read.values.size() && numbers; ++k) {
      const std::optional<double> value = ReadPointOrLocaleNumber(card.values[k]);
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

// The not-facing warnings of one run over the plates of its scenario.
class WarnedFaces {
public:
  WarnedFaces(const std::vector<std::string>& warnings,
              const std::vector<std::string>& scenario_lines)
      : plates_(NumberedPlates(scenario_lines)) {
    for (const std::string& warning : warnings)
      if (const std::optional<NotFacingWarning> read = ReadNotFacingWarning(warning))
        warned_.push_back(*read);
  }

  // A face turned wholly away lost nothing when its other face faced the system throughout.
  bool Covered(const NotFacingWarning& warning) const {
    return warning.whole && HasOtherFace(warning.plate, [&](int other) { return !Warned(other); });
  }

  // Both faces of one plate turned wholly away: the plate stands edge-on to the system.
  bool EdgeOn(const NotFacingWarning& warning) const {
    return warning.whole &&
           HasOtherFace(warning.plate, [&](int other) { return WarnedWhole(other); });
  }

private:
  bool Warned(int plate) const {
    return std::any_of(warned_.begin(), warned_.end(),
                       [&](const NotFacingWarning& w) { return w.plate == plate; });
  }
  bool WarnedWhole(int plate) const {
    return std::any_of(warned_.begin(), warned_.end(),
                       [&](const NotFacingWarning& w) { return w.plate == plate && w.whole; });
  }
  template <class Test> bool HasOtherFace(int plate, Test test) const {
    if (plate < 1 || static_cast<std::size_t>(plate) > plates_.size())
      return false;
    const std::optional<PlateFace>& face = plates_[static_cast<std::size_t>(plate - 1)];
    if (!face)
      return false;
    for (std::size_t k = 0; k < plates_.size(); ++k) {
      const int other = static_cast<int>(k) + 1;
      if (other != plate && plates_[k] && IsOtherFace(*face, *plates_[k]) && test(other))
        return true;
    }
    return false;
  }

  std::vector<std::optional<PlateFace>> plates_;
  std::vector<NotFacingWarning> warned_;
};

// The navaid of the scenario's system block, as the user names it.
std::string NavaidName(const std::vector<std::string>& lines) {
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const std::vector<std::string> items = CardItems(lines[k]);
    if (!items.empty() && items[0] == "SY") {
      const std::vector<std::string> system = CardItems(lines[k + 1]);
      return !system.empty() && LowerCase1252(system[0]) == "gs" ? "glide slope" : "localizer";
    }
  }
  return "system";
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
  const WarnedFaces faces(warnings, scenario_lines);
  std::vector<std::string> left;
  for (const std::string& warning : warnings) {
    const std::optional<NotFacingWarning> read = ReadNotFacingWarning(warning);
    if (!read || !faces.Covered(*read))
      left.push_back(warning);
  }
  return left;
}

std::string NotComputedAdvice(const std::vector<std::string>& warnings,
                              const std::vector<std::string>& scenario_lines) {
  const WarnedFaces faces(warnings, scenario_lines);
  const bool edge_on =
      !warnings.empty() && std::all_of(warnings.begin(), warnings.end(), [&](const auto& text) {
        const std::optional<NotFacingWarning> read = ReadNotFacingWarning(text);
        return read && faces.EdgeOn(*read);
      });
  if (!edge_on)
    return "Turn the plate to face the system, or model its other face as a plate of its own, "
           "and run again.";
  const std::string navaid = NavaidName(scenario_lines);
  return "The plate stands edge-on to the " + navaid +
         ": both of its faces are modelled and neither faces the " + navaid +
         ", so the model computes no field of the plate there. The results at that place do "
         "not show that it is clear.";
}

std::string NotComputedAdviceFor(const std::string& scenario_or_plot,
                                 const std::vector<std::string>& warnings) {
  const std::string folder = FolderFromPath(scenario_or_plot);
  const std::string name = FileNameFromPath(scenario_or_plot, 0) + ".dat";
  const std::optional<std::vector<std::string>> scenario =
      ReadTextLines(ResolveCaseInsensitive(folder.empty() ? name : folder + "/" + name));
  return NotComputedAdvice(warnings, scenario.value_or(std::vector<std::string>{}));
}

std::string NotComputedNotePath(const std::string& scenario_or_plot) {
  const std::string folder = FolderFromPath(scenario_or_plot);
  return folder.empty() ? NoteName(scenario_or_plot) : folder + "/" + NoteName(scenario_or_plot);
}

std::filesystem::path IlsListingPath(const std::string& strAppPath, const std::string& scenario) {
  return ResolveInFolder(ResolveInFolder(strAppPath, "scratch"),
                         FileNameFromPath(scenario, 0) + ".out");
}

std::vector<std::string> RecordFieldWarnings(const std::string& strAppPath,
                                             const std::string& scenario, std::string& error) {
  error.clear();
  const std::optional<std::vector<std::string>> listing =
      ReadTextLines(IlsListingPath(strAppPath, scenario));
  const std::optional<std::vector<std::string>> input =
      ReadTextLines(ResolveCaseInsensitive(scenario));
  const std::vector<std::string> warnings =
      listing ? WarningsNotCoveredByOtherFaces(NotCalculatedWarnings(*listing),
                                               input.value_or(std::vector<std::string>{}))
              : std::vector<std::string>{};
  error = KeepNotComputedNote(scenario, warnings);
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
          "not show that the scatterer is harmless. " +
          NotComputedAdviceFor(scenario, warnings);
  return text;
}

} // namespace tessaly
