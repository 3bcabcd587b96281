/*
 * Maps the small codes behind the dialog's choice boxes to words, to the code that follows, and to
 * conversion factors or colours. The functions keep no state: a caller steps a code, then asks for
 * the word and numbers of the new one. The Y units differ in that a kind and a unit code belong
 * together, and both StepYUnits and ShowYUnits write back through their references.
 */
#include "plots/plot_params_choices.h"

#include "common/number_text.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

constexpr double kFeetPerMetre = 3.280839895013123;
constexpr double kFeetPerNmi = 6076;
constexpr double kFeetPerKm = 3280.839895013123;

// Red sits in the lowest byte, so Rgb(255, 128, 0) is 0x0080FF.
constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The colour code is the index into this table and the next one, so both must keep the same order
// and the seven entries that ColourWord and ColourValue test for.
constexpr const char* kColourWords[] = {"Red",    "Blue",   "Green",   "Purple",
                                        "Orange", "Yellow", "Lt. Blue"};
constexpr int32_t kColourValues[] = {Rgb(255, 0, 0),   Rgb(0, 0, 255),   Rgb(0, 192, 0),
                                     Rgb(255, 0, 255), Rgb(255, 128, 0), Rgb(255, 255, 0),
                                     Rgb(0, 255, 255)};

} // namespace

std::string ToleranceWord(uint8_t code, bool vor) {
  switch (code) {
  case 1:
    return vor ? "VOR Tol." : "Cat. I";
  case 2:
    return "Cat. II";
  case 3:
    return "Cat. III";
  default:
    return "(none)";
  }
}

// ILS runs 0, 1, 2, 3 and back to 0, VOR only 0 and 1; a code beyond the last also returns to 0.
uint8_t StepTolerance(uint8_t code, bool vor) {
  return static_cast<uint8_t>(code >= (vor ? 1 : 3) ? 0 : code + 1);
}

uint8_t AnalysisCatFromToleranceText(const std::string& text) {
  const std::string word = TrimBlanks(text);
  if (word.empty() || word[0] == '(')
    return 0;
  if (word == "VOR Tol.")
    return 1;
  return static_cast<uint8_t>(word.size() - 5);
}

std::string XUnitWord(uint8_t code) {
  constexpr const char* kWords[] = {"Feet", "Meters", "Nmi", "Deg", "Km"};
  return code < 5 ? kWords[code] : "";
}

uint8_t StepXUnits(uint8_t code, const RunSettings& run) {
  const bool angular_user_flight = run.bytFlightCoordSys != 0 && run.bytFlightRefVar == 1;
  if (run.bytRunType != 1 && (run.bytRunType != 4 || angular_user_flight))
    return 3;
  switch (code) {
  case 0:
    return 1;
  case 1:
    return 2;
  case 2:
    return 4;
  // Km wraps to feet here, and so does a code left at degrees when the flight is now a linear one.
  default:
    return 0;
  }
}

double XUnitFactor(uint8_t code) {
  switch (code) {
  case 1:
    return 1 / kFeetPerMetre;
  case 2:
    return 1 / kFeetPerNmi;
  case 3:
    return 0;
  case 4:
    return 1 / kFeetPerKm;
  default:
    return 1;
  }
}

// Each factor assumes the shown value is in the unit just before `code` in the StepXUnits cycle.
// 6076 feet become about 1852 meters, 1 Nmi, 1.852 Km and then 6076 feet again, so the four
// factors multiply to 1 and must be changed together.
std::optional<double> ShownXStepFactor(uint8_t code) {
  switch (code) {
  case 1:
    return 1 / kFeetPerMetre;
  case 2:
    return kFeetPerMetre / kFeetPerNmi;
  case 3:
    return std::nullopt;
  case 4:
    return (kFeetPerNmi / 1000) / kFeetPerMetre;
  default:
    return kFeetPerKm;
  }
}

std::string ScaleModeWord(uint8_t mode) {
  switch (mode) {
  case 1:
    return "Manual";
  case 2:
    return "Default";
  case 3:
    return "Auto";
  default:
    return "";
  }
}

uint8_t StepScaleMode(uint8_t mode) { return static_cast<uint8_t>(mode >= 3 ? 1 : mode + 1); }

// The unit codes 2 and 3 swap meaning with the navaid: for VOR 2 is dB and 3 is norm, for ILS 2 is
// norm and 3 is dB. A VOR step also moves the kind along with the unit, except for kind 1, which
// stays in degrees.
void StepYUnits(bool vor, uint8_t& kind, uint8_t& units) {
  if (vor) {
    if (kind == 1) {
      units = 0;
    } else if (units == 0 || units == 2) {
      units = 3;
      kind = 3;
    } else {
      units = 2;
      kind = 2;
    }
    return;
  }
  if (kind < 3) {
    units = 0;
    kind = 1;
  } else if (units == 0 || units == 2) {
    units = 3;
  } else {
    units = 2;
  }
}

YUnitShown ShowYUnits(bool vor, uint8_t kind, uint8_t& units) {
  if (vor) {
    if (kind == 1) {
      units = 0;
      return {"Deg", std::nullopt};
    }
    if (kind == 2) {
      units = 2;
      return {"dB", std::array<std::string, 3>{"-110", "-0", "-10"}};
    }
    units = 3;
    return {"norm", std::array<std::string, 3>{"0", "1", "0.1"}};
  }
  if (kind < 2) {
    units = 0;
    return {"uA", std::nullopt};
  }
  if (kind != 3) // a flag axis, or no trace family at all
    return {"", std::nullopt};
  if (units == 3)
    return {"dB", std::array<std::string, 3>{"-110", "0", "-10"}};
  // Any unit code but 3 ends up as norm, so an ILS strength axis arriving with 0 leaves with 2.
  units = 2;
  return {"norm", std::array<std::string, 3>{"0", "1", FormatWithPattern(0.1, "##0.0")}};
}

std::string ColourWord(uint8_t code) {
  if (code < 7)
    return kColourWords[code];
  return "Other";
}

std::optional<int32_t> ColourValue(uint8_t code) {
  if (code < 7)
    return kColourValues[code];
  return std::nullopt;
}

uint8_t StepColour(uint8_t code) { return static_cast<uint8_t>(code >= 6 ? 0 : code + 1); }

std::string StyleWord(uint8_t code) {
  constexpr const char* kWords[] = {"Solid", "Dash", "Dot", "Dash-Dot"};
  return code < 4 ? kWords[code] : "";
}

uint8_t StepStyle(uint8_t code) { return static_cast<uint8_t>(code >= 3 ? 0 : code + 1); }

} // namespace tessaly
