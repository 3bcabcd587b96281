/*
 * Builds the text lines of critical-area tables: the identification line, the titles and one row
 * per scatterer position for approach, orbit, level run and VOR studies, and also the header and
 * path of the excess table. Inputs typed by the user arrive as texts and are brought to a decimal
 * point, while computed results are formatted by fixed patterns. Titles, rows and the column
 * ranges for cases without a result are kept separately, so a column added or moved in one has to
 * be followed in the others.
 */
#include "studies/crit_area_table.h"

#include <initializer_list>

#include "common/case_not_computed.h"
#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "studies/iteration_list_file.h"

namespace tessaly {

namespace {

std::string Join(std::initializer_list<std::string> fields, const std::string& delim) {
  std::string line;
  bool first = true;
  for (const std::string& field : fields) {
    // The delimiter depends on the position and not on the text, so an empty field still holds its
    // column.
    if (!first)
      line += delim;
    line += field;
    first = false;
  }
  return line;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty search text would be found at each position without end; it can come from a locale
  // that has no group separator.
  if (from.empty() || from == to)
    return;
  // Continues behind the inserted text, so a replacement that contains the searched text is not
  // replaced again.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

// Texts that pass through unchanged (names, "error") keep their form; numbers become P().
std::string P(const std::string& text) { return CritAreaPointText(text); }

std::string Num(double value, const char* pattern) { return FormatPointPattern(value, pattern); }

// The unit ending of the distance titles.
std::string UnitSuffix(uint8_t bytDistUnits) {
  // Any code besides 1, 2 and 4 counts as feet.
  switch (bytDistUnits) {
  case 1:
    return "m";
  case 2:
    return "nmi";
  case 4:
    return "km";
  default:
    return "ft";
  }
}

bool IsLocalizer(uint8_t navaid) { return navaid == 0 || navaid == 4; }

// Ends with a delimiter, as in "Cat1,Localizer,". Types other than 0 and 4 come out as Glideslope;
// the callers deal with VOR, type 2, before they get here.
std::string IlsIdentification(const SharedState& state, const std::string& delim) {
  return "Cat" + std::to_string(state.udtRunSettings.bytAnalysisCat) + delim +
         (IsLocalizer(state.udtScenario.NavaidType) ? "Localizer" : "Glideslope") + delim;
}

// Each title brings its delimiter in front, so the result is appended straight to "ScatOS". For
// feet it starts ",Z2ft,Z2uA,Z2%", and the four zones fill columns 3 to 14 of an approach table.
std::string ZoneTitles(const std::string& unit, const std::string& delim) {
  std::string titles;
  for (int zone = 2; zone <= 5; ++zone) {
    std::string z = "Z";
    z += std::to_string(zone);
    titles += delim + z + unit + delim + z + "uA" + delim + z + "%";
  }
  return titles;
}

// Columns 19 to 28 of an approach row, the tail of every ILS row.
std::string IlsTail(const CritAreaRowTexts& t, const std::string& delim) {
  return Join({Quoted(t.array_name), Quoted(t.scatterer_name), P(t.array_x), P(t.array_y),
               P(t.array_height), P(t.array_rotation), Quoted(t.du_name), P(t.du_amplitude),
               P(t.du_phase), P(t.du_antenna_x)},
              delim);
}

// Filled by position in Zone(), so the order of the members matters. The row writes them in
// another order: position, deviation, percentage.
struct ZoneFields {
  float dev, pos, pct;
};

ZoneFields Zone(const AnalysisResult& r, int zone) {
  switch (zone) {
  case 2:
    return {r.sngZone2Dev, r.sngZone2Pos, r.sngZone2Pct};
  case 3:
    return {r.sngZone3Dev, r.sngZone3Pos, r.sngZone3Pct};
  case 4:
    return {r.sngZone4Dev, r.sngZone4Pos, r.sngZone4Pct};
  // Stands for zone 5, as the row loop asks for zones 2 to 5.
  default:
    return {r.sngZone5Dev, r.sngZone5Pos, r.sngZone5Pct};
  }
}

} // namespace

std::string CritAreaIdentificationLine(const SharedState& state, const std::string& list_type_title,
                                       const std::string& list_scenario, const std::string& delim) {
  // The word "VOR" in this line is what the tabulation of results recognises a VOR table by. The
  // list title and scenario are used for VOR alone.
  if (state.udtScenario.NavaidType == 2)
    return list_type_title + delim + "VOR" + delim + Quoted(list_scenario);
  return IlsIdentification(state, delim);
}

std::string CritAreaTitlesLine(CritAreaKind kind, uint8_t bytDistUnits, const std::string& delim) {
  const std::string u = UnitSuffix(bytDistUnits);
  switch (kind) {
  case CritAreaKind::Orbit:
    return Join({"ScatSB", "ScatOS", "Angle", "Width", "Symmetry", "90HzMinClrLoc", "90HzMinClrVal",
                 "150HzMinClrLoc", "150HzMinClrVal", "ScatdHTft", "ScatRT"},
                delim);
  case CritAreaKind::LevelRun:
    return Join(
        {"ScatSB", "ScatOS", "Angle", "Width", "Symmetry", "StructureAngle", "ScatdHTft", "ScatRT"},
        delim);
  case CritAreaKind::Vor:
    return Join({"ScatN" + u, "ScatE" + u, "ScatZ" + u, "ScatRt" + u, "ScatMaxRange" + u, "AlignUA",
                 "Align%", "R/SuA", "R/S%", "R/Sloc", "BendUA", "Bend%", "BendLoc", "ScatName"},
                delim);
  // Leaves the switch for the longer title line below: 2 position columns, 12 zone columns and 15
  // more make 29.
  case CritAreaKind::Approach:
    break;
  }
  return "ScatSB" + delim + "ScatOS" + ZoneTitles(u, delim) + delim +
         Join({"MaxZone", "Angle(uA)", "ScatdHT" + u, "ScatRT", "ScatName", "FacName", "FacSB",
               "FacOS", "FacHt", "FacRt", "Ant/Pair", "Magntd", "Phase", "AntX(ft)", "95%"},
              delim);
}

int MaxToleranceZone(const AnalysisResult& r, bool icao) {
  // A tie between zones 1 and 2 goes to zone 2, so a result of all zeros gives 2. Later zones must
  // be strictly greater, so there a tie keeps the lower zone.
  int zone = r.sngZone1Pct > r.sngZone2Pct ? 1 : 2;
  float max = zone == 1 ? r.sngZone1Pct : r.sngZone2Pct;
  if (r.sngZone3Pct > max) {
    zone = 3;
    max = r.sngZone3Pct;
  }
  // For ICAO zone 4 is passed over and the maximum stays as it was. With 30, 30, 50, 80 and 60
  // percent in zones 1 to 5 the answer is 4, but for ICAO it is 5, as 60 is then compared with 50.
  if (r.sngZone4Pct > max && !icao) {
    zone = 4;
    max = r.sngZone4Pct;
  }
  if (r.sngZone5Pct > max)
    zone = 5;
  return zone;
}

std::string CritAreaApproachRow(const CritAreaRowTexts& t, const AnalysisResult& r, int max_zone,
                                double feet_per_x_unit, double dblFeetPerUnit,
                                const std::string& delim) {
  // Avoids a division by zero; an unset unit counts as feet.
  const double feet_per_unit = dblFeetPerUnit == 0 ? 1 : dblFeetPerUnit;
  std::string line = P(t.position1) + delim + P(t.position2);
  for (int zone = 2; zone <= 5; ++zone) {
    const ZoneFields z = Zone(r, zone);
    // Positions go through feet into the table's unit: 1.5 with 1000 feet per x unit and 1 foot
    // per unit is written as 1500.0.
    line += delim + Join({Num(z.pos * feet_per_x_unit / feet_per_unit, "####0.0"),
                          Num(z.dev, "###0.00"), Num(z.pct, "###0.0")},
                         delim);
  }
  // An empty height change or rotation is written as 0 here, whereas the other kinds of row leave
  // the field empty.
  return line + delim +
         Join({std::to_string(max_zone), Num(r.sngAlignment, "###0.00"),
               t.height_change.empty() ? "0" : P(t.height_change),
               t.rotation.empty() ? "0" : P(t.rotation), IlsTail(t, delim), Num(r.bytPass95, "0")},
              delim);
}

std::string CritAreaOrbitRow(const CritAreaRowTexts& t, const AnalysisResult& r,
                             const std::string& delim) {
  // Columns 3 to 9 hold the results; CritAreaNotComputedRow overwrites them by these numbers.
  return Join({P(t.position1), P(t.position2), Num(r.sngAngle, "##0.00"), Num(r.sngWidth, "##0.00"),
               Num(r.sngSymmetry, "###0.00"), Num(r.sngClr90At, "####0.0"),
               Num(r.sngClr90, "####0.0"), Num(r.sngClr150At, "####0.0"),
               Num(r.sngClr150, "####0.0"), P(t.height_change), P(t.rotation), IlsTail(t, delim)},
              delim);
}

std::string CritAreaLevelRunRow(const CritAreaRowTexts& t, const AnalysisResult& r,
                                const std::string& delim) {
  // The results are columns 3 to 6, with the structure value where an orbit row begins its
  // clearance columns.
  return Join({P(t.position1), P(t.position2), Num(r.sngAngle, "##0.00"), Num(r.sngWidth, "##0.00"),
               Num(r.sngSymmetry, "###0.00"), Num(r.sngStructure, "###0.00"), P(t.height_change),
               P(t.rotation), IlsTail(t, delim)},
              delim);
}

std::string CritAreaVorRow(const CritAreaRowTexts& t, const AnalysisResult& r,
                           const std::string& delim) {
  // The maximum range is field 5 and the name is unquoted, the 14-field layout the tabulation
  // reads. Each percentage is its value over the tolerance times 100 with the sign kept, so
  // readers that want magnitudes have to drop it themselves.
  return Join({P(t.position1), P(t.position2), P(t.height_change), P(t.rotation), P(t.max_range),
               Num(r.sngVorAlign, "#0.00"), Num(r.sngVorAlign / kVorAlignTolerance * 100, "#0.00"),
               Num(r.sngVorOrbitRS, "#0.00"),
               Num(r.sngVorOrbitRS / kVorRoughnessTolerance * 100, "#0.00"),
               Num(r.sngVorOrbitRSAt, "##0.0"), Num(r.sngVorBend, "#0.00"),
               Num(r.sngVorBend / kVorBendTolerance * 100, "#0.00"), Num(r.sngVorBendAt, "##0.0"),
               t.scatterer_name},
              delim);
}

std::string CritAreaPointText(const std::string& text) {
  // Tried before the locale, so "1.234" stays as it is even where the point groups thousands.
  if (text.empty() || ReadPointNumber(text))
    return text;
  try {
    (void)ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    // A text that is no number is expected here, so the recorded error is cleared and does not
    // linger for later code to find.
    ProgramError().Clear();
    return text;
  }
  const NumericLocale locale = UserNumericLocale();
  std::string point = text;
  // Group separators have to go first. With point and comma as separators "1.234,5" becomes
  // "1234,5" and then "1234.5"; the other way round the decimal point would be removed as well.
  ReplaceAll(point, locale.GroupSeparator, "");
  ReplaceAll(point, locale.DecimalSeparator, ".");
  return point;
}

std::string CritAreaNotComputedRow(CritAreaKind kind, const CritAreaRowTexts& texts,
                                   const std::string& delim) {
  // Lets the ordinary row functions lay out the columns. The result fields they write are
  // placeholders, replaced below.
  const AnalysisResult none;
  std::string row;
  std::vector<std::pair<std::size_t, std::size_t>> results; // 1-based, inclusive
  switch (kind) {
  case CritAreaKind::Approach:
    row = CritAreaApproachRow(texts, none, 0, 1, 1, delim);
    // Columns 3 to 14 are the zones, 15 the zone of the maximum, 16 the angle and 29 the 95% mark.
    // Positions and scatterer data between them stay readable.
    results = {{3, 16}, {29, 29}};
    break;
  case CritAreaKind::Orbit:
    row = CritAreaOrbitRow(texts, none, delim);
    results = {{3, 9}};
    break;
  case CritAreaKind::LevelRun:
    row = CritAreaLevelRunRow(texts, none, delim);
    results = {{3, 6}};
    break;
  case CritAreaKind::Vor:
    row = CritAreaVorRow(texts, none, delim);
    results = {{6, 13}};
    break;
  }
  std::vector<std::string> fields = IterationListFields(row, delim);
  for (const auto& [first, last] : results)
    for (std::size_t n = first; n <= last && n <= fields.size(); ++n)
      fields[n - 1] = kNotComputedField;
  std::string marked;
  for (std::size_t n = 0; n < fields.size(); ++n)
    marked += (n == 0 ? "" : delim) + fields[n];
  return marked;
}

// Compares the whole field, so extra blanks or quotes around the mark make it an ordinary value.
bool CritAreaFieldNotComputed(const std::string& field) { return field == kNotComputedField; }

std::vector<std::string> CritAreaExcessHeader(const SharedState& state, float threshold,
                                              const std::string& delim) {
  const uint8_t units = state.udtRunSettings.bytDistUnits;
  const std::string u = UnitSuffix(units);
  const bool vor = state.udtScenario.NavaidType == 2;
  std::vector<std::string> lines;
  // The excess file opens with three lines: identification, threshold as a whole number, and
  // titles.
  lines.push_back(vor ? "BRG" + delim + "VOR" + delim : IlsIdentification(state, delim));
  lines.push_back(Num(threshold, "##0"));
  // These are 12 titles, without the maximum range and scatterer name of the full VOR table.
  // Height and rotation keep the ending "ft" whatever the unit, unlike N and E.
  if (vor)
    lines.push_back(Join({"ScatN" + u, "ScatE" + u, "ScatZft", "ScatRtft", "AlignUA", "Align%",
                          "R/SuA", "R/S%", "R/Sloc", "BendUA", "Bend%", "BendLoc"},
                         delim));
  else
    lines.push_back("ScatSB" + u + delim + "ScatOS" + u + ZoneTitles(u, delim) + delim +
                    Join({"MaxZone", "Angle(uA)", "ScatdHT" + u, "ScatRT", "95%"}, delim));
  return lines;
}

std::string CritAreaExcessPath(const std::string& table_path) {
  // The folder is split off first, so a point in a folder name does not cut the path.
  const std::size_t slash = table_path.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "" : table_path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? table_path : table_path.substr(slash + 1);
  // Cuts at the first point of the name: "run.v2.cas" gives "run.ca2". A name without a point is
  // kept whole.
  return folder + name.substr(0, name.find('.')) + ".ca2";
}

} // namespace tessaly
