/*
 * Takes records apart field by field and applies the fixed rules that depend on run type, navaid
 * type or unit. Type and name lookups both go through RecordField, so quotes count the same way in
 * each. The functions share no state, and a run type or unit outside the tables gives a marker
 * value instead of an index past their end.
 */
#include "plots/recording_fields.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"

namespace tessaly {

std::string RecordField(const std::string& line, int index) {
  std::string text = line;
  std::string field = GetField(text, index, ",");
  return StripQuotes(field);
}

std::string RecordType(const std::string& line) { return RecordField(line, 1); }

int FindField(const std::string& name, const std::string& line) {
  std::string text = line;
  const int count = CountFields(text, ",");
  for (int k = 1; k <= count; ++k)
    if (RecordField(line, k) == name)
      return k;
  return 0;
}

float DistanceUnitFactor(const std::string& unit_name, uint8_t bytXUnits) {
  constexpr float kFeetToMeters = 0.3048f;
  constexpr float kFeetPerNmi = 6076;
  // Columns by bytXUnits: Feet, Meters, Nmi, Deg, Km.
  static const float kFeet[5] = {1, kFeetToMeters, 1 / kFeetPerNmi, 1, kFeetToMeters / 1000};
  // Nautical miles reach meters through feet, so 1 nmi gives 6076 * 0.3048 = 1851.96484375 in
  // single precision, not 1852.
  static const float kNmi[5] = {kFeetPerNmi, kFeetPerNmi * kFeetToMeters, 1, 1,
                                kFeetPerNmi * kFeetToMeters / 1000};
  // Tested before the range check, because these units need no table and give 1 whatever the
  // X-axis unit is.
  if (unit_name == "DEG" || unit_name.starts_with("Micro"))
    return 1;
  if (bytXUnits > 4)
    return kUnknownUnitFactor;
  if (unit_name == "FEET")
    return kFeet[bytXUnits];
  if (unit_name == "Nautical Miles")
    return kNmi[bytXUnits];
  return kUnknownUnitFactor;
}

float InspectionYSign(uint8_t run_type, uint8_t bytOtherNoFlip) {
  const bool ils = run_type >= kInspectionIls1 && run_type <= kInspectionIls3;
  // A flag other than 0 or 1 negates neither kind.
  const bool negate = ils ? bytOtherNoFlip == 0 : bytOtherNoFlip == 1;
  return negate ? -1.0f : 1.0f;
}

InspectionColumns InspectionDataColumns(uint8_t run_type, uint8_t navaid_type) {
  switch (run_type) {
  case kInspectionIls1:
  case kInspectionVorRadial:
  case kInspectionVorOrbit:
    return {2, 3};
  case kInspectionIls2:
    return {3, 2};
  case kInspectionIls3:
    // The Y column of an ILS III recording depends on the navaid: field 2 for type 0, field 3 for
    // the others.
    return {4, navaid_type == 0 ? 2 : 3};
  default:
    return {};
  }
}

std::string SelectionScriptName(uint8_t run_type) {
  static const char* const kScripts[] = {"ILS_I.sel", "ILS_II.sel", "ILS_III.sel", "VOR_Rad.sel",
                                         "VOR_Orb.sel"};
  return run_type >= 1 && run_type <= 5 ? kScripts[run_type - 1] : "";
}

bool InspectionRunTypeMismatch(uint8_t run_type, uint8_t navaid_type, uint8_t bytRunType,
                               uint8_t bytVorFlightType) {
  const auto approach_kind = [&](uint8_t wrong_ils) {
    return run_type > 3 || run_type == wrong_ils || 4 - run_type != bytRunType;
  };
  switch (navaid_type) {
  case 0:
    return approach_kind(kInspectionIls2);
  case 1:
    return approach_kind(kInspectionIls1);
  case 2:
    // A radial gives |4 - 5| = 1 and an orbit |5 - 5| = 0, the flight types they must equal.
    return run_type < 4 || std::abs(run_type - 5) != bytVorFlightType;
  default:
    return run_type == kInspectionUnknown;
  }
}

std::array<std::string, 3> RunTypeMismatchLines(uint8_t run_type) {
  static const char* const kNames[] = {"ILS I", "ILS II", "ILS III", "VOR RAD", "VOR ORB"};
  std::string last_line = "Orlix run type = ";
  last_line += run_type >= 1 && run_type <= 5 ? kNames[run_type - 1] : "UNKNOWN";
  return {"This Orlix file is not the", "correct run type", last_line};
}

namespace {

std::string BesideRecording(const std::string& recording, const std::string& name) {
  const std::filesystem::path path(recording);
  return (path.parent_path() / name).string();
}

std::string RecordingFileName(const std::string& recording) {
  return std::filesystem::path(recording).filename().string();
}

} // namespace

std::string InspectionCachePath(const std::string& recording) {
  std::string name = RecordingFileName(recording);
  // Only the file name is changed; dots in the folder stay, or the path would lead elsewhere.
  for (char& c : name)
    if (c == '.')
      c = '_';
  name += ".ORX";
  return BesideRecording(recording, name);
}

std::string ConversionOutputPath(const std::string& recording) {
  std::string name = RecordingFileName(recording);
  std::erase(name, '.');
  name += ".csv";
  return BesideRecording(recording, name);
}

bool IsInspectionCacheName(const std::string& path) { return path.ends_with(".ORX"); }

bool HasRecordingSignature(const std::string& first_line) {
  // The literal is in two pieces because a hex escape takes in every hex digit after it, and "A"
  // is one.
  return first_line.size() >= 4 && first_line.compare(0, 4,
                                                      "\x01\x01"
                                                      "A ") == 0;
}

} // namespace tessaly
