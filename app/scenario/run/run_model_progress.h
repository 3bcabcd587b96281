// What the progress dialog of a computation run shows: the percentage in its caption and
// second line while the library computes, and the texts each way a run ends leaves behind.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// The caption a run starts from: "00% Complete", unless an iteration loop's caption (it ends
// in "%)") stands, which the run only updates.
std::string RunStartCaption(std::string_view caption);

// The percentage as the dialog writes it: at least two digits ("07", "57", "100").
std::string PercentText(int percent);

// The caption after a new percentage: its first two characters give way to the percentage,
// so "00% Complete" shows "57% Complete" and an iteration caption keeps its tail.
std::string ProgressCaption(std::string_view caption, int percent);

// The second line of the dialog at a percentage: "57% Complete".
std::string ProgressLine(int percent);

enum class RunLibrary { Ils, Vor };

// How a run ended, as the dialog tells it and the run chain sees it.
struct RunEndTexts {
  bool changes_line1 = false;
  std::string line1;
  bool changes_line2 = false;
  std::string line2;
  bool failed = false; // the run error flag is set
};

// The texts of a run that ended in the library state `state` (2 finished, 3 error,
// 4 interrupted; any other state is taken as an error).
RunEndTexts RunEndState(RunLibrary library, int state);

// What a run of a TACAN scenario ends with before it starts: no library reads the TACAN
// command form, so no TACAN computation is made.
RunEndTexts TacanRunRefused();

// Why the library refused a start, by the start's result: "another computation is still
// running", ... (ILS codes 1 to 4, VOR codes 1 and 3).
std::string StartRefusalReason(RunLibrary library, int result);

// The texts of a run whose start the library refused or that could not load the library;
// `reason` (the loader's explanation) becomes the third line when it is not empty.
RunEndTexts RunStartRefused(RunLibrary library, std::string_view reason);

} // namespace tessaly
