/*
 * Turns the scenario, run settings and plot settings into label and value pairs for the parameter
 * box, writing them back into the same plot settings. A VOR takes its own branch and returns
 * early; other navaids go on to the longer list. Lines that are not written keep their earlier
 * text, so the result can depend on the previous call.
 */
#include "critical_area/plot_default_titles.h"

#include <ctime>

#include "common/number_text.h"
#include "common/paths.h"

namespace tessaly {
namespace {

// A single byte, the degree sign in Latin-1; UTF-8 would need two bytes.
constexpr const char* kDegree = "\xB0";

std::string OrBlank(const std::string& text) { return text.empty() ? " " : text; }

} // namespace

// Uses the local time zone. The ten characters and the terminator fit in the buffer.
std::string TodayForTitles() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

void SetDefaultTitlesValues(SharedState& shared, const std::string& today,
                            const std::string& composite) {
  const ScenarioRecord& s = shared.udtScenario;
  PlotSettings& plot = shared.udtPlotSettings;
  // Only the suffix follows the unit setting; the numbers are printed as stored, without
  // conversion.
  const std::string unit = shared.udtRunSettings.bytDistUnits != 0 ? "m" : "'";
  const std::string file_name =
      FileNameFromPath(composite.empty() ? shared.strCurrentDatFile : composite, 0);
  // The line number is used directly as the index, so element 0 is never written here.
  auto set = [&](int line, const std::string& label, const std::string& value) {
    plot.strCritStdLabel[line] = label;
    plot.strCritUserLabel[line] = value;
  };
  auto length = [&](double value) { return FormatWithPattern(value, "####0") + unit; };

  if (s.NavaidType == kNavaidVor) {
    set(1, "Date: ", today);
    static const char* const kTypes[] = {"Cnvntnl", "Doppler", "Mntn-Top"};
    plot.strCritStdLabel[2] = "VOR Type: ";
    // The codes count from 1 and the table from 0. For a code outside the range only the label is
    // written and the old value stays.
    if (s.ArrayCode >= 1 && s.ArrayCode <= 3) {
      plot.strCritUserLabel[2] = kTypes[s.ArrayCode - 1];
    }
    set(3, "N Ofst: ", length(s.StationNorth));
    set(4, "E Ofst: ", length(s.StationEast));
    set(5, "Ant Ht: ", length(s.AntennaHeight));
    set(6, "Cntrp Ht: ", length(s.CounterpoiseHeight));
    set(7, "Cntrp Rd: ", length(s.CounterpoiseRadius));
    set(8, "Filename: ", file_name);
    static const char* const kGrounds[] = {"Perfect",  "Average",   "Desert",
                                           "Snow-Cov", "Fresh Wtr", "Salt Wtr"};
    plot.strCritStdLabel[9] = "Gnd Plane: ";
    if (s.VorGroundType >= 1 && s.VorGroundType <= 6) {
      plot.strCritUserLabel[9] = kGrounds[s.VorGroundType - 1];
    }
    return;
  }

  // Without capture effect the clearance lines read "(n/a)", except that an empty clearance
  // element name gives a blank in either case.
  const bool capture = s.CaptureEffect != 0;
  // The threshold height below always carries the foot mark, whatever the distance unit.
  // "Filename" is blank if there is neither an array name nor a composite.
  const RunSettings& run = shared.udtRunSettings;
  set(1, "Date: ", today);
  set(2, "Array Type: ", OrBlank(s.ArrayName.substr(0, 11)));
  set(3, "CRS Elem: ", OrBlank(s.CourseElementName));
  set(4, "CRS Width: ", FormatWithPattern(plot.dblTraceCrsWidth[1], "##0.00") + kDegree);
  set(5, "RWY Len: ", length(s.RunwayLength));
  set(6, "TCH: ", FormatWithPattern(run.dblAltAtThreshold, "####0") + "'");
  set(7, "Path Ang: ", FormatWithPattern(run.dblFlightElevation, "#0.00") + kDegree);
  set(8, "Filename: ", s.ArrayName.empty() && composite.empty() ? " " : file_name);
  set(9, "CLR/CRS Sep: ",
      capture ? FormatWithPattern(plot.dblTraceClrCrsSep[1], "###0") + "dB" : "(n/a)");
  set(10, "CLR Elem: ",
      s.ClearanceElementName.empty() ? " " : (capture ? s.ClearanceElementName : "(n/a)"));
  set(11, "CLR Width: ",
      capture ? FormatWithPattern(plot.dblTraceClrWidth[1], "##0.00") + kDegree : "(n/a)");
  // X counts from the threshold and is negative towards the stop end. A localizer at -11000 on a
  // 10000 runway gives 11000 - 10000 = 1000; a glide slope at -1000 gives 1000.
  const double setback =
      IsLocalizerKind(s.NavaidType) ? -s.CourseArrayX - s.RunwayLength : -s.CourseArrayX;
  set(12, "Setback: ", FormatWithPattern(setback, "######0") + unit);
  set(13, "Offset: ", FormatWithPattern(s.CourseArrayY, "######0") + unit);
  set(14, "Filter: ", plot.bytTraceFilter[1] != 0 ? "Low Pass" : "Off");
}

} // namespace tessaly
