/*
 * Checks the command loop from outside by the listing, state and progress that an input produces.
 * The fragments below are joined into inputs that are correct up to one chosen point, and a table
 * pairs each input with the complete listing it must give. Those cases and the case-insensitivity
 * test go through the run helpers of the test support code. The last two tests build a RunContext
 * by hand and call ils_calc_thread directly, which lets them look at the card count and raise the
 * stop flag before the start.
 */
#include "command_loop.h"

#include <memory>

#include <gtest/gtest.h>

#include "field_file.h"
#include "point_workers.h"
#include "progress.h"
#include "run_listing.h"
#include "test_support.h"
#include "text_input.h"
#include "work_stores.h"

namespace lanvik {
namespace {

using test::crlf;

// The constants in this group are built from one another and used by the table further down.
// Objects in one source file are initialized in the order of their definitions, so a fragment has
// to stand above everything that uses it.
const std::string SY = "SY\nLOC SINGLE AUTO GROUND\n110.1\n";
const std::string CO = "CO\n1 F M D\n0 0 8 0\nE1    0 0 0 1 0 1 0\nD 0\n";
// The third line gives start, stop and step first. The table shows their limits: a step of 0 is
// refused, equal start and stop give a single point, and a start of 0 lies at an infinite
// distance.
const std::string FP = "FP\nB F F F\n0 0 0\n2 3 2000 0 1000\n180\n";
// Ends just before the pattern line, so a case can add its own. A count of 3 there is followed by
// three values, while -3 is followed by three angles and then three values. The sign is dropped in
// messages: -400 is reported as 400 points.
const std::string CO_HEAD = "CO\n1 F M D\n0 0 8 0\nE1    0 0 0 1 0 1 0\n";
const std::string FP_HEAD = SY + CO + "FP\n";

// Gives a complete CO record, pattern included, so the element count is the only thing wrong with
// it when it is too large.
std::string many_elements(int count) {
  std::string text = "CO\n" + std::to_string(count) + " F M D\n0 0 8 0\n";
  for (int i = 0; i < count; ++i)
    text += "E     0 " + std::to_string(i) + " 0 1 0 1 0\n";
  return text + "D 0\n";
}

struct ErrorCase {
  std::string input;        // "{folder}" stands for the run's folder
  // An echoed input line brings its own line end. The case whose input stops at "MHz" without a
  // newline therefore expects a listing without one, too.
  std::string listing;      // the whole listing, LF line ends
  // The default lets cases without a profile file give just two values. In the others the count on
  // the first line decides how many points must follow: "3 points" with two data lines runs into
  // the end of the file.
  std::string profile = ""; // written as {folder}/profile.flt when not empty
};

// Every case ends the run in state 3 with exactly this listing.
const ErrorCase ERROR_CASES[] = {
    // order of the records
    {CO, "ERROR! SY command must be input before CO command.\n"},
    {"cl\n", "ERROR! SY command must be input before CL command.\n"},
    {"FP\n", "ERROR! SY command must be input before FP command.\n"},
    {"SG   1\n", "ERROR! SY command must be input before SG command.\n"},
    {"SP\n", "ERROR! SY command must be input before SP command.\n"},
    {"SW\n", "ERROR! SY command must be input before SW command.\n"},
    {"EN\n", "ERROR! SY command must be input before EN command.\n"},
    {SY + "CL\n", "ERROR! CL command encountered in self-clearing array.\n"},
    {SY + "FP\n", "ERROR! CO or CL command must be input before FP command.\n"},
    {SY + "SG\n", "ERROR! CO or CL command must be input before SG command.\n"},
    {SY + "SP\n", "ERROR! CO or CL command must be input before SP command.\n"},
    {SY + "SW\n", "ERROR! CO or CL command must be input before SW command.\n"},
    {SY + "EN\n", "ERROR! CO or CL command must be input before EN command.\n"},
    {SY + CO + "SG\n", "ERROR! FP command must be input before SG command.\n"},
    {SY + CO + "SP\n", "ERROR! FP command must be input before SP command.\n"},
    {SY + CO + "SW\n", "ERROR! FP command must be input before SW command.\n"},
    {SY + CO + "EN\n", "ERROR! FP command must be input before EN command.\n"},
    {SY + "\n", "ERROR! Unknown instruction code: .\n"},
    {SY + "XYZ rest\n", "ERROR! Unknown instruction code: XY.\n"},
    {SY + CO + FP, "ERROR! The input file ends before its EN command.\n"},
    // SY
    {"SY\nLOC SINGLE AUTO\n",
     "ERROR! SY command requires 4 inputs on line 1.\nLast line read:\n\tLOC SINGLE AUTO\n"},
    {"SY\nVOR SINGLE AUTO GROUND\n", "ERROR! Unknown system type: VOR\n"},
    {"SY\nLOC DUAL AUTO GROUND\n", "ERROR! Unknown ILS frequency type: DUAL.\n"},
    {"SY\nLOC S X G\n", "ERROR! Unknown far-field code: X.\n"},
    {"SY\nLOC S A W\n", "ERROR! Unknown ground plane code: W.\n"},
    {"SY\nLOC C A G\n110\n",
     "ERROR! SY command requires 2 inputs on line 2.\nLast line read:\n\t110\n"},
    {"SY\nLOC S A G\nMHz",
     "ERROR! SY command requires 1 inputs on line 2.\nLast line read:\n\tMHz"},
    // CO and CL
    {SY + "co\n3 F M\n",
     "ERROR! co command requires 4 inputs on line 1.\nLast line read:\n\t3 F M\n"},
    {SY + many_elements(80), "ERROR! 80 is too many array elements.  Limit: 80\n"},
    {SY + "CO\n0 F M D\n0 0 8 0\nD 0\n", "ERROR! 0 is too few array elements.  Minimum: 1\n"},
    {SY + "CO\n1 X M D\n", "ERROR! Unknown antenna spacing units code: X.\n"},
    {SY + "CO\n1 F Q D\n", "ERROR! Unknown antenna amplitude units code: Q\n"},
    {SY + "CO\n1 F M Z\n", "ERROR! Unknown antenna phase units code: Z\n"},
    {SY + "CO\n1 F M D\n0 0 8\n",
     "ERROR! CO command requires 4 inputs on line 2.\nLast line read:\n\t0 0 8\n"},
    {SY + "CO\n1 F M D\n0 0 8 0 2\n", "ERROR! Invalid random DU error flag: 2\n"},
    {SY + "CO\n1 F M D\n0 0 8 0\nE1    0 0 0 1 0 1\n",
     "ERROR! CO command requires 7 inputs on line 3.\nLast line read:\n\tE1    0 0 0 1 0 1\n"},
    {SY + "CO\n1 F M D\n0 0 8 0\nE1\n",
     "ERROR! CO command requires 7 inputs on line 3.\nLast line read:\n\tE1\n"},
    {SY + CO_HEAD + "X 0\n", "ERROR! Unrecognized antenna code: X\n"},
    {SY + CO_HEAD + "F\n",
     "ERROR! CO command requires 2 inputs on line 4.\nLast line read:\n\tF\n"},
    {SY + CO_HEAD + "3 0\n",
     "ERROR! CO command requires 3 inputs on line 4.\nLast line read:\n\t3 0\n"},
    {SY + CO_HEAD + "3 0 Q\n", "ERROR! Unknown radiation pattern units code: Q\n"},
    {SY + CO_HEAD + "0 0 M\n", "ERROR! Number of radiation pattern points is 0.\n"},
    {SY + CO_HEAD + "-400 0 M\n", "ERROR! 400 is too many radiation pattern points. Limit: 361\n"},
    {SY + CO_HEAD + "3 0 M\n1 0.5\nFP\n",
     "ERROR! Radiation pattern table ends after 2 of its 3 values.\n"},
    {SY + CO_HEAD + "-3 0 M\n0 10\n",
     "ERROR! Radiation pattern table ends after 2 of its 3 angles.\n"},
    {SY + CO_HEAD + "-3 0 M\n0 10 10\n1 1 1\n",
     "ERROR! Radiation pattern angle 10 degrees is given twice.\n"},
    // FP
    {FP_HEAD + "A F F\n",
     "ERROR! FP command requires 4 inputs on line 1.\nLast line read:\n\tA F F\n"},
    {FP_HEAD + "A X F F\n", "ERROR! Unrecognized flight pattern distance units: X.\n"},
    {FP_HEAD + "A F Q F\n", "ERROR! Unrecognized flight pattern velocity units: Q.\n"},
    {FP_HEAD + "A F F S\n", "ERROR! Invalid value for backcourse flag: S\n"},
    {FP_HEAD + "A F F F\n0 0\n",
     "ERROR! FP command requires 3 inputs on line 2.\nLast line read:\n\t0 0\n"},
    {FP_HEAD + "Zigzag F F F\n0 0 0\n1 2 3\n", "ERROR! Unrecognized flight pattern code: Zigzag\n"},
    {FP_HEAD + "A F F F\n0 0 0\n1 2 3 4 5 6\n",
     "ERROR! FP command requires 7 inputs on line 3.\nLast line read:\n\t1 2 3 4 5 6\n"},
    {FP_HEAD + "B F F F\n0 0 0\n1 2 3 4\n",
     "ERROR! FP command requires 5 inputs on line 3.\nLast line read:\n\t1 2 3 4\n"},
    {FP_HEAD + "C F F F\n0 0 0\n0 360 1\n",
     "ERROR! FP command requires 5 inputs on line 3.\nLast line read:\n\t0 360 1\n"},
    {FP_HEAD + "B F F F\n0 0 0\n2 3 2000 0 1000\nfast\n",
     "ERROR! FP command requires 1 inputs on line 4.\nLast line read:\n\tfast\n"},
    {FP_HEAD + "U F F F\n0 0 0\n   \n",
     "ERROR! FP command requires 1 inputs on line 3.\nLast line read:\n\t   \n"},
    {FP_HEAD + "U F F F\n0 0 0\n {folder}/missing.flt\n",
     "ERROR! Could not open file {folder}/missing.flt\n"},
    {FP_HEAD + "B F F F\n0 0 0\n2 3 0 0 1000\n180\n",
     "ERROR! Flight path step is 0; give a step other than 0.\n"},
    {FP_HEAD + "C F F F\n0 0 0\n0 90 1 5000 1000\n0\n",
     "ERROR! Flight speed 0 is not above 0; give a positive speed.\n"},
    {FP_HEAD + "B F F F\n0 0 0\n2 2 100 0 1000\n180\n",
     "ERROR! Flight path has 1 point(s); it needs at least 2.\n"},
    {FP_HEAD + "B F F F\n0 0 0\n0 3 100 0 1000\n180\n",
     "ERROR! Flight path start or stop lies at an infinite distance; check the start and stop "
     "values.\n"},
    {FP_HEAD + "U F F F\n0 0 0\n{folder}/profile.flt\n",
     "ERROR! Unexpected end of file while reading user-defined flight profile.\n",
     "3 points\n0 0 100 10 0 0\n100 0 100 10 0 0\n"},
    {FP_HEAD + "U F F F\n0 0 0\n{folder}/profile.flt\n",
     "ERROR! FP User command requires 1 inputs on line 4.\nLast line read:\n\tpoints\n",
     "points\n"},
    {FP_HEAD + "U F F F\n0 0 0\n{folder}/profile.flt\n",
     "ERROR! Flight path has 1 point(s); it needs at least 2.\n", "1\n0 0 100 10 0 0\n"},
    {FP_HEAD + "U F F F\n0 0 0\n{folder}/profile.flt\n",
     "ERROR! Point 2 of the user-defined flight profile has speed 0.\n",
     "2\n0 0 100 10 0 0\n100 0 100 0 0 0\n"},
};

TEST(CommandLoop, ErrorsEndTheRunWithTheirListingLine) {
  for (const ErrorCase& c : ERROR_CASES) {
    // Prints the input of the failing case, since the checks below are the same for the whole
    // table.
    SCOPED_TRACE(c.input);
    // A new folder for each case keeps the listing and field file of one case from being mistaken
    // for those of the next.
    test::TempFolder folder;
    const test::RunOutcome run = test::run_case(folder, c.input, c.profile);
    // Starting succeeds even for a faulty input; the error shows afterwards in the state.
    EXPECT_EQ(run.start_result, 0);
    EXPECT_EQ(run.state, 3);
    EXPECT_EQ(run.percent, 0);
    // The folder is filled in first, then the LF line ends are turned into the CRLF of the listing
    // file. Comparing the whole text also catches a second message after the first error.
    EXPECT_EQ(run.listing, crlf(test::with_folder(c.listing, folder.path().string())));
    // file_size throws when the file is missing, so this also requires that the field file was
    // created.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "scratch" / "case.fld"), 0u)
        << "an unfinished run leaves an empty field file";
  }
}

TEST(CommandLoop, CommandsAreCaseInsensitiveAndTheRestAfterEnIsNeverRead) {
  test::TempFolder folder;
  // Only the first two letters of a command count, so "System" is read as SY. The lines after "en"
  // would be unknown commands and would end the run with an error if the loop went on to them.
  const test::RunOutcome run =
      test::run_input(folder, "case",
                      "System\nloc s a g\n110.1\nco\n1 f m d\n0 0 8 0\nE1    0 0 0 1 0 1 0\nd 0\n"
                      "Fp\nb f f f\n0 0 0\n2 3 2000 0 1000\n180\nen\nSD\n\nnonsense\n");
  // A completed run ends in state 2, where the error cases end in 3.
  EXPECT_EQ(run.state, 2) << run.listing;
}

TEST(CommandLoop, PreScanCountsTheCardsBeforeEnAndTheFlightTakesHalfAShare) {
  // Declared first and so destroyed last, after the objects that hold files open in the folder.
  test::TempFolder folder;
  test::write_file(folder.path() / "cards.dat", test::read_fixture("five_cards.dat"));
  TextLineReader input;
  ASSERT_TRUE(input.open(folder.path() / "cards.dat"));
  RunListing listing;
  ASSERT_TRUE(listing.create(folder.path() / "cards.out"));
  FieldFileWriter field_file;
  ASSERT_TRUE(field_file.create(folder.path() / "cards.fld"));
  // The model holds both arrays with their 722-point pattern tables, so it is put on the heap and
  // not on the test's stack.
  auto model = std::make_unique<LibraryModel>();
  WorkStores stores;
  // The work files of this complete run go into the test's own folder.
  stores.scratch_dir = folder.path();
  // The tracker writes its figure into this variable, which therefore has to exist before it and
  // outlive it.
  std::atomic<int> percent{0};
  ProgressTracker progress(percent);
  std::atomic<bool> stop{false};
  PointWorkers workers(1);
  // The members are filled by position, so this list must follow their order in RunContext. The
  // two empty braces leave the last ones at their defaults.
  RunContext run{input, listing, field_file, *model, stores, progress, stop, workers, {}, {}};

  EXPECT_EQ(ils_calc_thread(run), 0);
  EXPECT_EQ(progress.card_count(), 5);
  // The loop has returned 0 after EN and the figure still stands at 91. Bringing it to 100 is not
  // the loop's task.
  EXPECT_EQ(percent.load(), 91) << "half a share for the flight, a whole one per card";
  stores.release();
}

TEST(CommandLoop, AStopBeforeTheNextCommandInterrupts) {
  test::TempFolder folder;
  test::write_file(folder.path() / "run.dat", test::read_fixture("localizer_direct.dat"));
  TextLineReader input;
  ASSERT_TRUE(input.open(folder.path() / "run.dat"));
  RunListing listing;
  ASSERT_TRUE(listing.create(folder.path() / "run.out"));
  // Neither the field file nor a scratch folder is set up, because the run stops before any
  // command could use them.
  FieldFileWriter field_file;
  auto model = std::make_unique<LibraryModel>();
  WorkStores stores;
  std::atomic<int> percent{0};
  ProgressTracker progress(percent);
  // Set before the start. The scan for cards still runs to its end, as it does not look at the
  // flag, and the loop then returns at its first check.
  std::atomic<bool> stop{true};
  PointWorkers workers(1);
  RunContext run{input, listing, field_file, *model, stores, progress, stop, workers, {}, {}};
  EXPECT_EQ(ils_calc_thread(run), -1);
  listing.close();
  // The interruption text stands alone: the SY record was not even reached, and nothing is written
  // before the first command.
  EXPECT_EQ(test::read_file(folder.path() / "run.out"), "Calculation interrupted.\r\n");
}

} // namespace
} // namespace lanvik
