/*
 * Checks the dialog texts by calling the text functions directly, with no window and no
 * computation started. One table takes captions through the start and a single percentage, a
 * second takes each library's end states to their lines and failure flag, and the last test
 * compares a refused start with and without a reason.
 */
#include "scenario/run/run_model_progress.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "sarovan/navaid_exports.h"

namespace tessaly {
namespace {

TEST(RunModelProgress, CaptionAndLineFollowThePercentage) {
  // A named object lives until the test ends, so it covers each percentage formatted in the loop.
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    const char* caption;
    int percent;
    const char* start; // the caption the run starts from
    const char* shown; // the caption at the percentage
    const char* line;
  };
  // At 100 three digits take the place of two characters, so the caption grows by one.
  constexpr Case kCases[] = {
      {"00% Complete", 57, "00% Complete", "57% Complete", "57% Complete"},
      {"Message", 7, "00% Complete", "07% Complete", "07% Complete"},
      {"00% Complete", 100, "00% Complete", "100% Complete", "100% Complete"},
      // an iteration loop's caption keeps its tail behind the first two characters
      {"00% (Case 3 of 12 - 17%)", 42, "00% (Case 3 of 12 - 17%)", "42% (Case 3 of 12 - 17%)",
       "42% Complete"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(RunStartCaption(c.caption), c.start);
    // The two calls are chained as in a run: "Message" first becomes "00% Complete" and then "07%
    // Complete". Given to ProgressCaption directly, it would come out as "07ssage".
    EXPECT_EQ(ProgressCaption(RunStartCaption(c.caption), c.percent), c.shown);
    EXPECT_EQ(ProgressLine(c.percent), c.line);
  }
}

TEST(RunModelProgress, EveryEndStateHasItsTextsAndFlag) {
  struct Case {
    RunLibrary library;
    int state;
    const char* line1; // nullptr: the line stays
    const char* line2;
    bool failed;
  };
  // Apart from the library's word, the two differ only at a plain finish, where ILS leaves both
  // lines alone and VOR announces completion.
  const Case kCases[] = {
      {RunLibrary::Ils, RUN_STATE_FINISHED, nullptr, nullptr, false},
      {RunLibrary::Ils, RUN_STATE_FINISHED_WITH_ERROR,
       "An error occurred while running the ILS model.", "Please see output file for details.",
       true},
      {RunLibrary::Ils, RUN_STATE_INTERRUPTED, "ILS model calculations interrupted", nullptr, true},
      {RunLibrary::Vor, RUN_STATE_FINISHED, "VOR model calculations complete", nullptr, false},
      {RunLibrary::Vor, RUN_STATE_FINISHED_WITH_ERROR,
       "An error occurred while running the VOR model.", "Please see output file for details.",
       true},
      {RunLibrary::Vor, RUN_STATE_INTERRUPTED, "VOR model calculations interrupted", nullptr, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.state);
    const RunEndTexts texts = RunEndState(c.library, c.state);
    EXPECT_EQ(texts.changes_line1, c.line1 != nullptr);
    // For a line that stays, the text must be empty too, not merely flagged as unchanged.
    EXPECT_EQ(texts.line1, c.line1 != nullptr ? c.line1 : "");
    EXPECT_EQ(texts.changes_line2, c.line2 != nullptr);
    EXPECT_EQ(texts.line2, c.line2 != nullptr ? c.line2 : "");
    EXPECT_EQ(texts.failed, c.failed);
  }
}

TEST(RunModelProgress, RefusedStartIsAFailureThatSaysWhy) {
  // Without a reason the second line stays as it was, but the start still counts as a failure.
  const RunEndTexts refused = RunStartRefused(RunLibrary::Ils, "");
  EXPECT_EQ(refused.line1, "Unable to start ILS model calculations.");
  EXPECT_FALSE(refused.changes_line2);
  EXPECT_TRUE(refused.failed);
  // The reason is a plain literal here, so no library is loaded; it must arrive in line2
  // unaltered.
  const RunEndTexts missing = RunStartRefused(RunLibrary::Vor, "Cannot load libOrvest.so: gone");
  EXPECT_EQ(missing.line1, "Unable to start VOR model calculations.");
  EXPECT_TRUE(missing.changes_line2);
  EXPECT_EQ(missing.line2, "Cannot load libOrvest.so: gone");
  EXPECT_TRUE(missing.failed);
}

} // namespace
} // namespace tessaly
