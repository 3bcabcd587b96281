// The critical-area table (`.cas`) that an evaluated iteration study delivers to the
// critical-area plotter, and its excess list (`.ca2`) of the approach cases beyond the
// threshold. Readers take the columns by position, so titles and column order stay as
// they have always been written; numbers carry a point in every locale, so a row never
// splits at a decimal comma whatever delimiter the user chose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// The layout of a table's title line and of a row: ILS run kinds 1 (orbit), 2 (level run)
// and 3/4 (approach), and VOR.
enum class CritAreaKind { Orbit, LevelRun, Approach, Vor };

// Line 1: "Cat<category><d>Localizer<d>" or "...Glideslope<d>" for ILS; for VOR the list's
// flight-type title, "VOR" and the list's scenario in double quotes.
std::string CritAreaIdentificationLine(const SharedState& state, const std::string& list_type_title,
                                       const std::string& list_scenario, const std::string& delim);

// Line 2: the column titles of the kind, distance titles in the display unit
// (`bytDistUnits` 0 feet, 1 metres, 2 nautical miles, 4 kilometres).
std::string CritAreaTitlesLine(CritAreaKind kind, uint8_t bytDistUnits, const std::string& delim);

// The texts a row copies as the evaluation found them.
struct CritAreaRowTexts {
  std::string position1, position2; // approach rows: already formatted numbers
  std::string height_change, rotation;
  std::string array_name, scatterer_name;
  std::string array_x, array_y, array_height, array_rotation;
  std::string du_name, du_amplitude, du_phase, du_antenna_x;
  std::string max_range; // VOR
};

// The zone of the largest percentage, 1 to 5: zone 2 wins a tie with zone 1, a later zone
// must exceed the maximum so far, and zone 4 is passed over under ICAO tolerances.
int MaxToleranceZone(const AnalysisResult& result, bool icao);

// A row of 29 fields. Zone distances go from the plot's X unit (`feet_per_x_unit`) through
// feet into the display unit (`dblFeetPerUnit` feet each).
std::string CritAreaApproachRow(const CritAreaRowTexts& texts, const AnalysisResult& result,
                                int max_zone, double feet_per_x_unit, double dblFeetPerUnit,
                                const std::string& delim);
// 21 fields.
std::string CritAreaOrbitRow(const CritAreaRowTexts& texts, const AnalysisResult& result,
                             const std::string& delim);
// 18 fields.
std::string CritAreaLevelRunRow(const CritAreaRowTexts& texts, const AnalysisResult& result,
                                const std::string& delim);
// 14 fields; the percentages are of 2.5, 3.0 and 3.5 degrees and keep their sign.
std::string CritAreaVorRow(const CritAreaRowTexts& texts, const AnalysisResult& result,
                           const std::string& delim);

// The row of a case whose field was not computed in full: the kind's row with every result
// field (zone distances, uA, %, maximum zone, angle, 95 %; the orbit, level-run and VOR
// figures) holding kNotComputedField, while positions, names and the facility stay; the
// columns keep their positions.
std::string CritAreaNotComputedRow(CritAreaKind kind, const CritAreaRowTexts& texts,
                                   const std::string& delim);
// Whether a table field carries that mark, which a reader must not take for 0.
bool CritAreaFieldNotComputed(const std::string& field);

// A number copied as text from a case's files, with a point as every number of the table has
// ("-11000,00" in a comma locale gives "-11000.00"); a text that is no number stays as it is.
std::string CritAreaPointText(const std::string& text);

// VOR tolerances in degrees: alignment, roughness/scalloping, bends.
constexpr double kVorAlignTolerance = 2.5;
constexpr double kVorRoughnessTolerance = 3.0;
constexpr double kVorBendTolerance = 3.5;

// The three header lines of the excess list: identification ("BRG<d>VOR<d>" for VOR), the
// threshold as a whole number, the titles.
std::vector<std::string> CritAreaExcessHeader(const SharedState& state, float threshold,
                                              const std::string& delim);

// The excess list beside a table: the table's folder, its name cut at the first dot,
// ".ca2" ("D/a.b.cas" gives "D/a.ca2").
std::string CritAreaExcessPath(const std::string& table_path);

} // namespace tessaly
