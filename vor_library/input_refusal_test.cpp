// Whole runs on hostile inputs: what can only give nonsense is refused with result 3 and
// an "ERROR! " line naming the cause; extreme values that a run can compute give a listing
// and a summary of finite numbers only.
#include <atomic>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "name_tables.h"
#include "run_worker.h"
#include "test_support.h"

namespace orvest {
namespace {

using orvest_test::first_non_finite_number;

// Each text piece is made of whole lines with their line ends, so the cases build an input by
// joining them in the order site, flight path, scatterers.
const std::string kSite = "113 1 4 26 12 0 0 100 2\r\n";
// The first line is the segment count; the segment itself runs from range 1 to range 3 in steps of
// 0.5.
const std::string kOneRadial = "1\r\n2 45 1 2000 45 3 2500 0.5\r\n";
const std::string kPlate = "1 1 building\r\n1 1 3\r\n500 45 100 0 60 30 10 0\r\n";

struct RunOutcome {
  int result;
  std::string listing;
  std::string summary;
};

// Runs the whole model on the text, stored as case.dat in a scratch folder, and reads the results
// into strings before that folder goes out of scope. The stop flag stays false, so no run ends
// early by request.
RunOutcome run_input(const std::string& input) {
  orvest_test::ScratchFolder folder;
  orvest_test::write_bytes(folder.path() / "case.dat", input);
  std::atomic<bool> stop{false};
  std::atomic<int> progress{0};
  const int result = run_vor_model(folder.folder_argument(), "case", {stop, progress});
  // A run may end without a summary; the missing file then counts as an empty text.
  const auto summary_path = folder.path() / "case.TXT";
  return {result, orvest_test::read_bytes(folder.path() / "case.prn"),
          std::filesystem::exists(summary_path) ? orvest_test::read_bytes(summary_path) : ""};
}

// Checks the helper on which the last test rests: it must return the offending item itself, sign
// included and in either letter case, and must find nothing in plain words or finite numbers.
TEST(InputRefusal, NonFiniteNumbersAreFoundInAResultFile) {
  struct Case {
    const char* text;
    std::optional<std::string> found;
  };
  const Case kCases[] = {
      {"1.00000E+000;          NAN\r\n", "NAN"},
      {"1.00000E+000;         -INF; 2.00000E+000\r\n", "-INF"},
      {"     Frequency (MHz)       =      inf", "inf"},
      {"     Ground is Sea Water\r\n\"  VOR Freq\"; 1.13000E+002", std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(first_non_finite_number(c.text), c.found);
  }
}

TEST(InputRefusal, HostileInputsEndWithTheirErrorLine) {
  struct Case {
    const char* name;
    std::string input;
    int result;
    const char* error_line;
  };
  // Two refusals rest on arithmetic. At one point or more each, 20000000 segments exceed the limit
  // of 10000000, and this is reported although only one segment line follows. The orbit from
  // radial 0 to radial 0 counts as a full circle: 360 / 3.6e-7 is 1000000000 steps, hence
  // 1000000001 points.
  const Case kCases[] = {
      {"infinite frequency", "inf 1 4 26 12 0 0 100 2\r\n" + kOneRadial, RESULT_INVALID_DATA,
       "ERROR! The frequency of inf MHz is not a positive number.\r\n"},
      {"negative frequency", "-113 1 4 26 12 0 0 100 2\r\n" + kOneRadial, RESULT_INVALID_DATA,
       "ERROR! The frequency of -113 MHz is not a positive number.\r\n"},
      {"NaN ground elevation", "113 1 4 26 12 0 0 nan 2\r\n" + kOneRadial, RESULT_INVALID_DATA,
       "ERROR! The ground elevation of nan ft is not a finite number.\r\n"},
      {"twenty million segments with one line", kSite + "20000000\r\n2 45 1 2000 45 3 2500 0.5\r\n",
       RESULT_INVALID_DATA,
       "ERROR! The flight path has 20000000 segments; a run computes at most 10000000 "
       "observation points, one or more per segment.\r\n"},
      {"a segment of a billion points", kSite + "1\r\n1 0 5 3000 0 5 3000 3.6e-7\r\n",
       RESULT_INVALID_DATA,
       "ERROR! Flight segment 1 would have 1000000001 observation points; a run computes at "
       "most 10000000. Use a larger step.\r\n"},
      {"NaN in the unused sector of a plate",
       kSite + kOneRadial + "1 1\r\n1 1 3\r\n500 45 100 0 60 30 10 0 0 nan\r\n",
       RESULT_INVALID_DATA,
       "ERROR! The sector end of scatterer 1 (nan) is not a finite number.\r\n"},
      {"lowest int as a material",
       kSite + kOneRadial + "1 1\r\n1 1 -2147483648\r\n500 45 100 0 60 30 10 0\r\n",
       RESULT_INVALID_DATA, "ERROR! The material of scatterer 1 is not one of 1 to 11.\r\n"},
      {"negative plate width", kSite + kOneRadial + "1 1\r\n1 1 3\r\n500 45 100 0 -60 30 10 0\r\n",
       RESULT_INVALID_DATA,
       "ERROR! The length or diameter of scatterer 1 (-60 ft) is not a positive length.\r\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const RunOutcome outcome = run_input(c.input);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_NE(outcome.listing.find(c.error_line), std::string::npos) << outcome.listing;
    // The quoted table heading must be absent: a refusal has to come before any results are
    // listed.
    EXPECT_EQ(outcome.listing.find("\"   Segment\""), std::string::npos);
  }
}

TEST(InputRefusal, FinishedRunsOfExtremeButValidInputsHoldOnlyFiniteNumbers) {
  struct Case {
    const char* name;
    std::string input;
  };
  // The radial through the VOR takes the ranges -1, -0.5, 0, 0.5 and 1, so it meets range zero.
  // The extreme sizes strain double arithmetic: 1e300 squared overflows to infinity and 1e-300
  // squared underflows to zero, yet neither may reach the output as a non-finite number.
  const Case kCases[] = {
      {"plate beside a radial", kSite + kOneRadial + kPlate},
      {"tiny frequency", "1e-300 1 4 26 12 0 0 100 2\r\n" + kOneRadial + kPlate},
      {"huge frequency", "1e300 1 4 26 12 0 0 100 2\r\n" + kOneRadial + kPlate},
      {"site far from its origin", "113 3 4 26 12 1e12 -1e12 1e9 7\r\n" + kOneRadial + kPlate},
      {"radial through the VOR", kSite + "1\r\n2 0 -1 116 0 1 116 0.5\r\n" + kPlate},
      {"scatterers of every kind, huge and tiny",
       kSite + kOneRadial +
           "4 1\r\n1 1 1\r\n1e-300 0 0 0 1e-300 1e-300 0 0\r\n3 1 2\r\n800 120 100 0 1e6 40 0 "
           "0 30 90\r\n6 1\r\n300 200 1e300 25 1e300 1e-300 45 0\r\n4 0 11\r\n0 0 0 0 1e300 "
           "1e300 1e300 1e300 -1e300 1e300\r\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const RunOutcome outcome = run_input(c.input);
    // The assertion ends the test at the first case that does not finish, since the number checks
    // below are meant for completed runs.
    ASSERT_EQ(outcome.result, RESULT_DONE) << outcome.listing;
    EXPECT_EQ(first_non_finite_number(outcome.listing), std::nullopt) << outcome.listing;
    EXPECT_EQ(first_non_finite_number(outcome.summary), std::nullopt) << outcome.summary;
  }
}

} // namespace
} // namespace orvest
