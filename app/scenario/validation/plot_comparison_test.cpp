/*
 * Runs ComparePlotFiles on small edits of one stored plot file with four points and two traces,
 * and checks the reason and the differ flag that come back. The fixture loads the stored lines
 * afresh for each test. A case edits a copy that plays the new plot, and Compare writes both
 * versions to disk under the names the comparison looks up. The edits address lines by fixed
 * position, so the stored file and the line constants must change together.
 */
#include "scenario/validation/plot_comparison.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/records_scenario.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// Zero-based indexes into the file's lines. The comparison passes over one line before it reads
// the counts, hence 1.
constexpr std::size_t kCountsLine = 1;
constexpr std::size_t kUnitLine = 8;
// One line lies between the units and the first point; CompareLines steps over it when it is
// empty.
constexpr std::size_t kFirstPoint = 10;

// Replaces the `column`-th blank-separated field of a point line, keeping the widths.
void SetPoint(Lines& lines, int point, const std::string& x, const std::string& y1,
              const std::string& y2) {
  char text[64];
  std::snprintf(text, sizeof text, "%12s%12s%12s", x.c_str(), y1.c_str(), y2.c_str());
  // The whole line is rebuilt, so a caller repeats the values it wants unchanged. Points count
  // from 1: point 3 goes to index 12.
  lines[kFirstPoint + point - 1] = text;
}

class PlotComparisonTest : public ::testing::Test {
protected:
  PlotComparisonTest() {
    // The process id keeps test programs running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("plot_comparison_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // The path is relative, so the tests must run from the directory that holds testdata.
    reference_ = *ReadTextLines("testdata/validation_two_traces.pts");
  }
  ~PlotComparisonTest() override { fs::remove_all(folder_); }

  PlotComparison Compare(const Lines& reference, const Lines& fresh, uint8_t navaid,
                         uint8_t second_trace = 3) {
    // The extension is upper case here while ComparePlotFiles asks for "_DOS.pts", so this also
    // relies on ResolveInFolder finding the name in another case.
    WriteTextLines(folder_ / "01A_DOS.PTS", reference);
    WriteTextLines(folder_ / "01A.pts", fresh);
    TraceBytes outputs;
    // Indexed by trace number from 1, which is the column less one: column 2 takes outputs[1],
    // column 3 outputs[2].
    outputs[1] = 0; // CDI
    outputs[2] = second_trace;
    return ComparePlotFiles(folder_, "01A.dat", navaid, outputs);
  }

  fs::path folder_;
  Lines reference_;
};

TEST_F(PlotComparisonTest, ToleranceByColumnKindAndNavaid) {
  struct Case {
    const char* what;
    uint8_t navaid;
    uint8_t second_trace; // the quantity of trace 2
    const char* second_unit;
    std::function<void(Lines&)> change;
    const char* reason;
  };
  const auto units = [](const char* second) {
    return std::string("      (feet)        (uA)") + second;
  };
  // With two traces, two unit differences are forgiven and the third fails, whichever points they
  // fall on. A trace column gets no such allowance: CSB 1.1 against 0.6 fails at once under the
  // localizer's 0.001 but passes under the glide slope's 2.0.
  const Case cases[] = {
      {"identical", kNavaidLocalizer, 3, "   (rel amp)", [](Lines&) {}, ""},
      {"flight variable off by 0.5 on as many lines as traces", kNavaidLocalizer, 3, "   (rel amp)",
       [](Lines& l) {
         SetPoint(l, 1, "1000.5", "0.000", "0.5000");
         SetPoint(l, 3, "3000.5", "2.000", "0.7000");
       },
       ""},
      {"one unit difference more", kNavaidLocalizer, 3, "   (rel amp)",
       [](Lines& l) {
         SetPoint(l, 1, "1000.5", "0.000", "0.5000");
         SetPoint(l, 2, "2000.5", "1.000", "0.6000");
         SetPoint(l, 4, "4000.5", "3.000", "0.8000");
       },
       "Err: Traces differ"},
      {"flight variable within 0.1 ft", kNavaidLocalizer, 3, "   (rel amp)",
       [](Lines& l) { SetPoint(l, 2, "2000.1", "1.000", "0.6000"); }, ""},
      {"CSB off by 0.5 on a localizer", kNavaidLocalizer, 3, "   (rel amp)",
       [](Lines& l) { SetPoint(l, 2, "2000.0", "1.000", "1.1000"); }, "Err: Results differ"},
      {"CSB off by 0.5 on a glide slope", kNavaidGlideSlope, 3, "   (rel amp)",
       [](Lines& l) { SetPoint(l, 2, "2000.0", "1.000", "1.1000"); }, ""},
      {"SBO off by 0.0005 on a localizer", kNavaidLocalizer, 4, "   (rel amp)",
       [](Lines& l) { SetPoint(l, 2, "2000.0", "1.000", "0.6005"); }, ""},
      {"CDI within 0.01", kNavaidLocalizer, 3, "   (rel amp)",
       [](Lines& l) { SetPoint(l, 4, "4000.0", "3.005", "0.8000"); }, ""},
      {"CDI off by 0.02", kNavaidLocalizer, 3, "   (rel amp)",
       [](Lines& l) { SetPoint(l, 4, "4000.0", "3.020", "0.8000"); }, "Err: Results differ"},
      {"flag within 0.1", kNavaidLocalizer, 2, "   (rel amp)",
       [](Lines& l) { SetPoint(l, 1, "1000.0", "0.000", "0.5900"); }, ""},
      {"a quantity outside 0 to 4 must match exactly", kNavaidGlideSlope, 7, "   (rel amp)",
       [](Lines& l) { SetPoint(l, 1, "1000.0", "0.000", "0.5001"); }, "Err: Results differ"},
      {"a degrees column takes the unit tolerance", kNavaidLocalizer, 7, "   (degrees)",
       [](Lines& l) { SetPoint(l, 1, "1000.0", "0.000", "0.5050"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lines reference = reference_;
    reference[kUnitLine] = units(c.second_unit);
    // Copied after the unit line is set, so both files carry the same headings and only the case's
    // change can differ.
    Lines fresh = reference;
    c.change(fresh);
    const PlotComparison result = Compare(reference, fresh, c.navaid, c.second_trace);
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_EQ(result.differ, std::string(c.reason) != "");
  }
}

// "(% mod)" is two fields of the unit line: the degrees heading after it is read one
// column late, so the column under it is a trace column that must match exactly.
TEST_F(PlotComparisonTest, AHeadingWithABlankShiftsTheKindsAfterIt) {
  // With "(% mod)" the fields are "(feet)", "(%", "mod)", "(degrees)". Column 3 then meets "mod)",
  // which is no unit, and quantity 7 allows no difference, so 0.505 against 0.5 fails; under
  // "(degrees)" it is within 0.01.
  for (const char* units : {"        (uA)   (degrees)", "     (% mod)   (degrees)"}) {
    SCOPED_TRACE(units);
    Lines reference = reference_;
    reference[kUnitLine] = std::string("      (feet)") + units;
    Lines fresh = reference;
    SetPoint(fresh, 1, "1000.0", "0.000", "0.5050");
    const bool shifted = std::string(units).find('%') != std::string::npos;
    // Column 2 is then the heading "(%", a trace of quantity 0, whose 0.005 still passes.
    EXPECT_EQ(Compare(reference, fresh, kNavaidLocalizer, 7).reason,
              shifted ? "Err: Results differ" : "");
  }
}

TEST_F(PlotComparisonTest, CountsAndMissingOrShortFilesNeverPass) {
  struct Case {
    const char* what;
    std::function<void(Lines&)> change;
    const char* reason;
  };
  // The counts are fields 3 and 5 of their line. Cutting to 7 lines keeps the counts but loses the
  // units; cutting to 12 leaves two of the four points.
  const Case cases[] = {
      {"point count", [](Lines& l) { l[kCountsLine] = "   Flight Points:    5       Traces:  2"; },
       "Err: # of points is different"},
      {"trace count", [](Lines& l) { l[kCountsLine] = "   Flight Points:    4       Traces:  3"; },
       "Err: # of traces is different"},
      {"ends before the unit line", [](Lines& l) { l.resize(kUnitLine - 1); },
       "Err: Plot file ends early"},
      {"ends before the last point", [](Lines& l) { l.resize(kFirstPoint + 2); },
       "Err: Plot file ends early"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lines fresh = reference_;
    c.change(fresh);
    const PlotComparison result = Compare(reference_, fresh, kNavaidLocalizer);
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_TRUE(result.differ);
  }
  // The new plot file from the last case is still there, so only the reference is missing.
  fs::remove(folder_ / "01A_DOS.PTS");
  const PlotComparison missing = ComparePlotFiles(folder_, "01A.dat", 0, TraceBytes{});
  EXPECT_EQ(missing.reason, "Err: Reference file missing");
  EXPECT_TRUE(missing.differ);
  // A name without a dot, or starting with one, names no case: nothing is compared.
  EXPECT_FALSE(ComparePlotFiles(folder_, "01A", 0, TraceBytes{}).differ);
  // With the reference gone, a comparison would report a difference; false shows that the name
  // alone ended the call.
  EXPECT_FALSE(ComparePlotFiles(folder_, ".dat", 0, TraceBytes{}).differ);
}

} // namespace
} // namespace tessaly
