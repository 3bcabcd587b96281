// The records of a flight-inspection recording as the outside converter writes them
// (comma-separated, the record type in field 1), and the rules that turn a recording's
// columns into Other-trace points: run types, units, orientation and file names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/number_text.h"

namespace tessaly {

// Run types of a recording: 1 ILS I, 2 ILS II, 3 ILS III, 4 VOR radial, 5 VOR orbit.
inline constexpr uint8_t kInspectionIls1 = 1, kInspectionIls2 = 2, kInspectionIls3 = 3;
inline constexpr uint8_t kInspectionVorRadial = 4, kInspectionVorOrbit = 5;
inline constexpr uint8_t kInspectionUnknown = 99;
// The factor DistanceUnitFactor gives for a unit name it does not know.
inline constexpr float kUnknownUnitFactor = 99999;

// Field `index` (1-based) of a record, split at runs of commas, without enclosing quotes.
std::string RecordField(const std::string& line, int index);
// The record type of a line (its first field, without quotes).
std::string RecordType(const std::string& line);
// The 1-based position of the first field whose text without enclosing quotes equals
// `name`; 0 when there is none.
int FindField(const std::string& name, const std::string& line);

// The converter's output and the cache write their numbers with a point whatever the
// locale: ReadPointNumber and FormatPointPattern (common/number_text.h).

// The single-precision factor from a recording's unit into the X-axis unit (`bytXUnits`
// 0 Feet, 1 Meters, 2 Nmi, 3 Deg, 4 Km); kUnknownUnitFactor for any other name.
float DistanceUnitFactor(const std::string& unit_name, uint8_t bytXUnits);

// +1 or -1: ILS deviations are negated unless "Don't Flip" is set, VOR ones the reverse.
float InspectionYSign(uint8_t run_type, uint8_t bytOtherNoFlip);

// The "ID" fields holding X and Y, and the "IU" field naming the X unit; 0 when the run
// type has none.
struct InspectionColumns {
  int x = 0, y = 0;
};
InspectionColumns InspectionDataColumns(uint8_t run_type, uint8_t navaid_type);

// The selection script of a run type ("" for none).
std::string SelectionScriptName(uint8_t run_type);

// Whether the recording's run type does not suit the scenario.
bool InspectionRunTypeMismatch(uint8_t run_type, uint8_t navaid_type, uint8_t bytRunType,
                               uint8_t bytVorFlightType);
// The three lines that tell the user a recording does not suit the scenario.
std::array<std::string, 3> RunTypeMismatchLines(uint8_t run_type);

// `<folder>/<file name with every "." as "_">.ORX` beside the recording.
std::string InspectionCachePath(const std::string& recording);
// `<folder>/<file name without its dots>.csv` beside the recording.
std::string ConversionOutputPath(const std::string& recording);
// Whether the name ends in ".ORX" (a cache is read as it stands).
bool IsInspectionCacheName(const std::string& path);
// Whether a first line begins with the recording signature: the bytes 1, 1, 65, 32.
bool HasRecordingSignature(const std::string& first_line);

} // namespace tessaly
