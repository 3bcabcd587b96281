// The entry rules of the boxes of the ILS flight dialogs (approach, level run, orbit and the
// approach over a runway profile): which keys a box takes, what a unit letter typed behind
// a number does, how an entry ends and how a box reads when the focus leaves it. The
// dialogs differ only in the data of FlightEntryRules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// What a box holds decides what a unit letter converts it into: lengths into the display
// length unit, heights into feet whatever the display unit, angles not at all, velocities
// into the velocity unit.
enum class FlightBoxKind : uint8_t { Length, Height, Angle, Velocity };

struct FlightEntryRules {
  bool k_letter_acts = true;               // K (kilometres, km/h); a velocity box always takes it
  bool minimum_altitude_rule = false;      // boxes 6 (threshold) and 7 (minimum altitude)
  std::vector<int> azimuth_clamp_boxes;    // orbit azimuths are kept below 270
  const char* focus_out_pattern = nullptr; // numbers rewritten on leaving; none: kept
  bool empty_becomes_zero = true;          // on leaving; otherwise an empty box stays empty
};

constexpr const char* kEndOfEntryPattern = "#####0.0#";
constexpr int kMinimumAltitudeThresholdBox = 6;
constexpr int kMinimumAltitudeBox = 7;

// The typed characters a box keeps: Backspace and the codes 44 to 57 (", - . /" and digits).
bool BoxAcceptsCharacter(int code);

// Whether the letter (upper case F, K, M or N) ends an entry in a box of the kind.
bool UnitLetterActs(char letter, FlightBoxKind kind, const FlightEntryRules& rules);

// The box text with the letter appended and converted for the box kind (see FlightBoxKind);
// a letter that converts nothing leaves the text as it was.
std::string UnitLetterText(const std::string& text, char letter, FlightBoxKind kind,
                           uint8_t dist_units, uint8_t speed_units);

// The number of a box text in the locale's form, an empty (or blank) text counting as 0;
// nothing when the text is no number ("1/2", a lone "-").
std::optional<double> BoxNumber(const std::string& text);

// The text an entry ends with: the number rewritten "#####0.0#" (empty gives "0.0"), an
// orbit azimuth of 270 or more as 269.9 and one below -89.99 as -89.9. A text that is no
// number stays as it stands.
std::string EndOfEntryText(const std::string& text, bool clamp_azimuth);

// The minimum altitude after an entry in box 6 or 7: no higher than the threshold altitude.
std::string MinimumAltitudeText(const std::string& threshold_text, const std::string& minimum_text);

// A separator of the other convention becomes the locale's.
std::string LocaleSeparatorText(std::string text, bool decimal_is_point);

// The text a box keeps when the focus leaves it (after LocaleSeparatorText).
std::string FocusOutText(const std::string& text, const FlightEntryRules& rules);

// The velocity in metres per second under the velocity box, "(60.96 m/sec)"; empty for
// km/h, an empty box and a text that is no number.
std::string VelocityHintText(const std::string& text, uint8_t speed_units);

// What the user is told when boxes hold no number at a store: the boxes' labels.
std::string NotANumberBoxesMessage(const std::vector<std::string>& labels);

} // namespace tessaly
