#include "studies/crit_area_table.h"

#include <initializer_list>

#include "common/number_text.h"

namespace tessaly {

namespace {

std::string Join(std::initializer_list<std::string> fields, const std::string& delim) {
  std::string line;
  bool first = true;
  for (const std::string& field : fields) {
    if (!first)
      line += delim;
    line += field;
    first = false;
  }
  return line;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Num(double value, const char* pattern) { return FormatPointPattern(value, pattern); }

// The unit ending of the distance titles.
std::string UnitSuffix(uint8_t bytDistUnits) {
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

std::string IlsIdentification(const SharedState& state, const std::string& delim) {
  return "Cat" + std::to_string(state.udtRunSettings.bytAnalysisCat) + delim +
         (IsLocalizer(state.udtScenario.NavaidType) ? "Localizer" : "Glideslope") + delim;
}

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
  return Join({Quoted(t.array_name), Quoted(t.scatterer_name), t.array_x, t.array_y, t.array_height,
               t.array_rotation, Quoted(t.du_name), t.du_amplitude, t.du_phase, t.du_antenna_x},
              delim);
}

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
  default:
    return {r.sngZone5Dev, r.sngZone5Pos, r.sngZone5Pct};
  }
}

} // namespace

std::string CritAreaIdentificationLine(const SharedState& state, const std::string& list_type_title,
                                       const std::string& list_scenario, const std::string& delim) {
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
  case CritAreaKind::Approach:
    break;
  }
  return "ScatSB" + delim + "ScatOS" + ZoneTitles(u, delim) + delim +
         Join({"MaxZone", "Angle(uA)", "ScatdHT" + u, "ScatRT", "ScatName", "FacName", "FacSB",
               "FacOS", "FacHt", "FacRt", "Ant/Pair", "Magntd", "Phase", "AntX(ft)", "95%"},
              delim);
}

int MaxToleranceZone(const AnalysisResult& r, bool icao) {
  int zone = r.sngZone1Pct > r.sngZone2Pct ? 1 : 2;
  float max = zone == 1 ? r.sngZone1Pct : r.sngZone2Pct;
  if (r.sngZone3Pct > max) {
    zone = 3;
    max = r.sngZone3Pct;
  }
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
  const double feet_per_unit = dblFeetPerUnit == 0 ? 1 : dblFeetPerUnit;
  std::string line = t.position1 + delim + t.position2;
  for (int zone = 2; zone <= 5; ++zone) {
    const ZoneFields z = Zone(r, zone);
    line += delim + Join({Num(z.pos * feet_per_x_unit / feet_per_unit, "####0.0"),
                          Num(z.dev, "###0.00"), Num(z.pct, "###0.0")},
                         delim);
  }
  return line + delim +
         Join({std::to_string(max_zone), Num(r.sngAlignment, "###0.00"),
               t.height_change.empty() ? "0" : t.height_change,
               t.rotation.empty() ? "0" : t.rotation, IlsTail(t, delim), Num(r.bytPass95, "0")},
              delim);
}

std::string CritAreaOrbitRow(const CritAreaRowTexts& t, const AnalysisResult& r,
                             const std::string& delim) {
  return Join({t.position1, t.position2, Num(r.sngAngle, "##0.00"), Num(r.sngWidth, "##0.00"),
               Num(r.sngSymmetry, "###0.00"), Num(r.sngClr90At, "####0.0"),
               Num(r.sngClr90, "####0.0"), Num(r.sngClr150At, "####0.0"),
               Num(r.sngClr150, "####0.0"), t.height_change, t.rotation, IlsTail(t, delim)},
              delim);
}

std::string CritAreaLevelRunRow(const CritAreaRowTexts& t, const AnalysisResult& r,
                                const std::string& delim) {
  return Join({t.position1, t.position2, Num(r.sngAngle, "##0.00"), Num(r.sngWidth, "##0.00"),
               Num(r.sngSymmetry, "###0.00"), Num(r.sngStructure, "###0.00"), t.height_change,
               t.rotation, IlsTail(t, delim)},
              delim);
}

std::string CritAreaVorRow(const CritAreaRowTexts& t, const AnalysisResult& r,
                           const std::string& delim) {
  return Join({t.position1, t.position2, t.height_change, t.rotation, t.max_range,
               Num(r.sngVorAlign, "#0.00"), Num(r.sngVorAlign / kVorAlignTolerance * 100, "#0.00"),
               Num(r.sngVorOrbitRS, "#0.00"),
               Num(r.sngVorOrbitRS / kVorRoughnessTolerance * 100, "#0.00"),
               Num(r.sngVorOrbitRSAt, "##0.0"), Num(r.sngVorBend, "#0.00"),
               Num(r.sngVorBend / kVorBendTolerance * 100, "#0.00"), Num(r.sngVorBendAt, "##0.0"),
               t.scatterer_name},
              delim);
}

std::vector<std::string> CritAreaExcessHeader(const SharedState& state, float threshold,
                                              const std::string& delim) {
  const uint8_t units = state.udtRunSettings.bytDistUnits;
  const std::string u = UnitSuffix(units);
  const bool vor = state.udtScenario.NavaidType == 2;
  std::vector<std::string> lines;
  lines.push_back(vor ? "BRG" + delim + "VOR" + delim : IlsIdentification(state, delim));
  lines.push_back(Num(threshold, "##0"));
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
  const std::size_t slash = table_path.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "" : table_path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? table_path : table_path.substr(slash + 1);
  return folder + name.substr(0, name.find('.')) + ".ca2";
}

} // namespace tessaly
