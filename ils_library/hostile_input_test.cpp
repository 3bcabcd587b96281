// Inputs a hostile or careless user could give: each ends the run with state 3 and a line
// that names what to mend, and a run that does finish writes finite numbers only.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "field_file.h"
#include "line_scan.h"
#include "test_support.h"

namespace lanvik {
namespace {

// SY, CO and FP are whole records with their line ends, so a case can join them or replace just
// the one it spoils. They are defined before HEAD and the case table because both are built from
// them at start-up, in order of definition.
const std::string SY = "SY\nLOC SINGLE AUTO GROUND\n110.1\n";
const std::string CO = "CO\n2 F M D\n0 0 0 0\nE1    0 -5 8 1 0 1 0\nE2    0 5 8 1 0 1 0\nD 0\n";
// An orbit in feet: angles 0 to 90 in steps of 10, radius 5000, height 1000, speed 140. Its first
// point is therefore (5000, 0, 1000), the point that the direct-field messages below quote and
// where one case places an antenna element.
const std::string FP = "FP\nC F F F\n0 0 0\n0 90 10 5000 1000\n140\n";
const std::string HEAD = SY + CO + FP;

struct HostileCase {
  const char* what;
  std::string input;
  std::string last_line;    // the listing's last line, without its line end
  // Given only for the case with pattern U. Its first line announces 2000000000 points but just
  // two follow, so the expected message depends on the announced count.
  std::string profile = {}; // written as profile.flt beside the input when given
};

const HostileCase HOSTILE_CASES[] = {
    {"no frequency", "SY\nLOC SINGLE AUTO GROUND\n0\n" + CO + FP + "EN\n",
     "ERROR! SY carrier frequency 0 MHz is not usable: a carrier must lie above 0 MHz and have "
     "a finite wavelength. Check the frequency and the separation."},
    {"negative frequency", "SY\nLOC SINGLE AUTO GROUND\n-110.1\n" + CO + FP + "EN\n",
     "ERROR! SY carrier frequency -110.1 MHz is not usable: a carrier must lie above 0 MHz and "
     "have a finite wavelength. Check the frequency and the separation."},
    // An infinite frequency used to pass until a wire card blamed an antenna element.
    {"infinite frequency before a wire",
     "SY\nLOC SINGLE AUTO GROUND\n1e303\n" + CO + FP +
         "SW\nF 0 0\n1000 -100 1000 100 10 10 0.1\nEN\n",
     "ERROR! SY carrier frequency inf MHz is not usable: a carrier must lie above 0 MHz and have "
     "a finite wavelength. Check the frequency and the separation."},
    {"infinite wavelength", "SY\nLOC SINGLE AUTO GROUND\n1e-310\n" + CO + FP + "EN\n",
     "ERROR! SY carrier frequency 1e-310 MHz is not usable: a carrier must lie above 0 MHz and "
     "have a finite wavelength. Check the frequency and the separation."},
    {"clearance carrier below 0", "SY\nLOC CE AUTO GROUND\n110.1 300000\n" + CO + FP + "EN\n",
     "ERROR! SY carrier frequency -39.9 MHz is not usable: a carrier must lie above 0 MHz and "
     "have a finite wavelength. Check the frequency and the separation."},
    {"element amplitude of 7000 dB",
     SY + "CO\n1 F D D\n0 0 0 0\nE1    0 0 8 7000 0 0 0\nD 0\n" + FP + "EN\n",
     "ERROR! Element 1 of the CO array has a position or current that is not a finite number; "
     "check its coordinates, amplitudes and units."},
    {"element amplitude of 1e308",
     SY + "CO\n1 F M D\n0 0 0 0\nE1    0 0 8 1e308 0 1 0\nD 0\n" + FP + "EN\n",
     "ERROR! The direct field at flight point 1 (5000.00, 0.00, 1000.00) is not finite: check "
     "the element positions and amplitudes of the CO and CL records."},
    {"pattern value of 7000 dB",
     SY + "CO\n1 F M D\n0 0 0 0\nE1    0 0 8 1 0 1 0\n3 0 D\n0 7000 0\n" + FP + "EN\n",
     "ERROR! Radiation pattern value 2 is too large to compute; check the table's values and "
     "units."},
    {"element so far away that its field overflows",
     SY + "CO\n1 F M D\n0 0 0 0\nE1    1e200 0 8 1 0 1 0\nD 0\n" + FP + "EN\n",
     "ERROR! The direct field at flight point 1 (5000.00, 0.00, 1000.00) is not finite: check "
     "the element positions and amplitudes of the CO and CL records."},
    {"flight path through an element",
     SY + "CO\n1 F M D\n0 0 0 0\nE1    5000 0 1000 1 0 1 0\nD 0\n" + FP + "EN\n",
     "ERROR! The direct field at flight point 1 (5000.00, 0.00, 1000.00) is not finite: the "
     "point lies on an antenna element or its image."},
    {"negative speed", SY + CO + "FP\nC F F F\n0 0 0\n0 90 10 5000 1000\n-140\nEN\n",
     "ERROR! Flight speed -140 is not above 0; give a positive speed."},
    {"speed beyond feet per second", SY + CO + "FP\nC F M F\n0 0 0\n0 90 10 5000 1000\n1e308\nEN\n",
     "ERROR! Flight speed 1e+308 is too large to compute in feet per second."},
    {"speed so small the time constant is infinite",
     SY + CO + "FP\nC F F F\n0 0 0\n0 90 10 5000 1000\n1e-320\nEN\n",
     "ERROR! The flight path gives inf s between points and a receiver time constant of inf s; "
     "both must be finite and above 0. Check the speed and the spacing of the points."},
    {"orbit of radius 0", SY + CO + "FP\nC F F F\n0 0 0\n0 90 10 0 1000\n140\nEN\n",
     "ERROR! The flight path gives 0 s between points and a receiver time constant of 0.602786 "
     "s; both must be finite and above 0. Check the speed and the spacing of the points."},
    {"orbit radius beyond feet", SY + CO + "FP\nC N F F\n0 0 0\n0 90 10 1e308 1000\n140\nEN\n",
     "ERROR! Flight point 1 has a position or velocity that is not a finite number; check the "
     "FP record's distances, angles and units."},
    {"36 million points", SY + CO + "FP\nC F F F\n0 0 0\n0 360 0.00001 5000 1000\n140\nEN\n",
     "ERROR! Flight path has 36000001 points; a run takes at most 10000000. Give a larger step "
     "or fewer profile points."},
    {"profile announcing two billion points",
     SY + CO + "FP\nU F F F\n0 0 0\n{folder}/profile.flt\nEN\n",
     "ERROR! Flight path has 2000000000 points; a run takes at most 10000000. Give a larger "
     "step or fewer profile points.",
     "2000000000\n0 0 100 10 0 0\n100 0 100 10 0 0\n"},
    {"plate of negative height", HEAD + "SP\nF 0 0 0\n1000 -100 1000 100 0 -20 0\nEN\n",
     "ERROR! SP command gives a plate height of -20 feet; the height must not be negative."},
    {"plate taller than any patch count", HEAD + "SP\nF 0 0 0\n1000 -100 1000 100 0 1e300 0\nEN\n",
     "ERROR! Reflective plate 1, 200 feet long and 1e+300 feet high, would need more than 1e+08 "
     "Fresnel-zone patches. Make the plate smaller or split it into several cards."},
    {"wire longer than any segment count",
     HEAD + "SW\nF 0 0\n1000 -1e150 1000 1e150 10 10 0.1\nEN\n",
     "ERROR! Wire 1, 2e+150 feet long, would need more than 1e+08 Fresnel-zone segments. Make "
     "the wire shorter or split it into several cards."},
    {"nan in a plate's geometry", HEAD + "SP\nF 0 0 0\n1000 -100 1000 100 0 nan 0\nEN\n",
     "ERROR! SP command has the value nan on line 2, which is not a finite number."},
    {"infinity in an omitted card", HEAD + "SP\nF 2 0 0\n1000 -100 inf 100 0 20 0\nEN\n",
     "ERROR! SP command has the value inf on line 2, which is not a finite number."},
    {"nan in the material item a wire does not use",
     HEAD + "SW\nF 0 0 NaN\n1000 -100 1000 100 10 10 0.1\nEN\n",
     "ERROR! SW command has the value NaN on line 1, which is not a finite number."},
    {"overflowing number in a wire", HEAD + "SW\nF 0 0\n1e999 -100 1000 100 10 10 0.1\nEN\n",
     "ERROR! SW command has the value 1e999 on line 2, which is not a finite number."},
    {"plate beyond feet after its unit", HEAD + "SP\nM 0 0 0\n1e308 -100 1000 100 0 20 0\nEN\n",
     "ERROR! SP command gives a dimension too large to compute in feet; check the coordinates "
     "and the units of the card."},
    {"most negative material code", HEAD + "SP\nF 0 0 -2147483648\n1000 -100 1000 100 0 20 0\nEN\n",
     "ERROR! Invalid scatterer material code: -2147483648."},
};

// Drops one closing line end, then returns what follows the last one left: "a\r\nb\r\n" gives "b".
// Text without a line end comes back whole, and empty text stays empty.
std::string last_line(const std::string& listing) {
  std::string text = listing;
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
    text.resize(text.size() - 2);
  const std::size_t start = text.rfind("\r\n");
  return start == std::string::npos ? text : text.substr(start + 2);
}

TEST(HostileInput, EndsTheRunWithStateThreeAndALineNamingTheCause) {
  for (const HostileCase& c : HOSTILE_CASES) {
    // The checks below are non-fatal, so one failing case does not hide the later ones; the trace
    // tells which case failed.
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const test::RunOutcome run = test::run_case(folder, c.input, c.profile);
    // The start itself must succeed: the bad input is reported through the state and the listing
    // of the run, not by the start call.
    EXPECT_EQ(run.start_result, 0);
    EXPECT_EQ(run.state, 3);
    EXPECT_EQ(last_line(run.listing), c.last_line);
    // The table rows before the error line hold finite numbers only.
    const std::size_t table = std::min(run.listing.find("Total Fields"), run.listing.size());
    // Stops short of the error line, which may rightly contain "inf", as in "gives inf s between
    // points". When the run ended before any table, the start was clamped to the listing's size,
    // so the rows are empty and the loop below finds nothing.
    const std::string rows = run.listing.substr(table, run.listing.rfind(c.last_line) - table);
    // The leading space ties the match to the start of a word, so letters inside a longer word do
    // not count.
    for (const char* word : {" inf", " nan", " -inf", " -nan"})
      EXPECT_EQ(rows.find(word), std::string::npos) << rows;
    // The field file must exist but hold no bytes; file_size throws when there is no such file.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "scratch" / "case.fld"), 0u);
  }
}

// Every fixture that runs to its end, in the memory and the file form of the work stores.
TEST(HostileInput, FinishedRunsWriteOnlyFiniteNumbers) {
  int finished = 0;
  // The path is relative, so the test has to run from the folder that contains testdata.
  for (const auto& entry : std::filesystem::directory_iterator("testdata")) {
    if (entry.path().extension() != ".dat")
      continue;
    for (const bool file_form : {false, true}) {
      SCOPED_TRACE(entry.path().filename().string() + (file_form ? ", file form" : ""));
      test::TempFolder folder;
      // The fixture folder is put in as an absolute path, so the track and profile names in an
      // input do not depend on the working folder.
      const std::string input = test::with_folder(test::read_file(entry.path()),
                                                  std::filesystem::absolute("testdata").string());
      RunOptions options;
      options.force_file_work_stores = file_form;
      const test::RunOutcome run = test::run_input(folder, "case", input, options);
      // Some fixtures may end in another state on purpose; they are passed over here, not counted
      // as failures.
      if (run.state != 2)
        continue;
      ++finished;
      // Comparing with "" instead of testing for emptiness makes a failure print the offending
      // number.
      EXPECT_EQ(first_non_finite_number(run.listing), "");
      EXPECT_TRUE(
          field_file_values_finite(test::read_file(folder.path() / "scratch" / "case.fld")));
    }
  }
  // Guards against a pass in which nothing was checked. It counts runs, so a fixture that finishes
  // in both forms adds 2.
  EXPECT_GT(finished, 0);
}

} // namespace
} // namespace lanvik
