/*
 * Turns percentages and library results into the texts of the progress dialog, without touching
 * the dialog or keeping any state between calls. RunStartCaption settles the caption before the
 * first poll, and ProgressCaption then rewrites the front of whatever caption it is handed. A
 * run's end or refusal becomes a RunEndTexts, whose change flags tell the caller which lines to
 * replace.
 */
#include "scenario/run/run_model_progress.h"

#include "common/number_text.h"
#include "sarovan/navaid_exports.h"

namespace tessaly {
namespace {

constexpr std::string_view kIterationCaptionEnd = "%)";

const char* LibraryWord(RunLibrary library) { return library == RunLibrary::Ils ? "ILS" : "VOR"; }

RunEndTexts ErrorTexts(RunLibrary library) {
  return {true,
          std::string("An error occurred while running the ") + LibraryWord(library) + " model.",
          true, "Please see output file for details.", true};
}

} // namespace

std::string RunStartCaption(std::string_view caption) {
  // "00% (Case 3 of 12 - 17%)" passes this test, while "57% Complete" left by an earlier run does
  // not and starts again from zero.
  if (caption.ends_with(kIterationCaptionEnd))
    return std::string(caption);
  return "00% Complete";
}

std::string PercentText(int percent) { return FormatWithPattern(percent, "#00"); }

std::string ProgressCaption(std::string_view caption, int percent) {
  // Exactly two characters are dropped, so the caption must begin with a two-digit percentage. The
  // length check keeps substr from throwing on a caption shorter than that.
  const std::string_view tail = caption.size() > 2 ? caption.substr(2) : std::string_view();
  return PercentText(percent) + std::string(tail);
}

std::string ProgressLine(int percent) { return PercentText(percent) + "% Complete"; }

RunEndTexts RunEndState(RunLibrary library, int state) {
  const std::string word = LibraryWord(library);
  switch (state) {
  case RUN_STATE_FINISHED:
    // The default result has both change flags off, so the dialog keeps what it shows.
    if (library == RunLibrary::Ils)
      return {};
    return {true, "VOR model calculations complete", false, "", false};
  case RUN_STATE_INTERRUPTED:
    return {true, word + " model calculations interrupted", false, "", true};
  // RUN_STATE_FINISHED_WITH_ERROR has no case of its own and lands here with the unknown states.
  default:
    return ErrorTexts(library);
  }
}

RunEndTexts TacanRunRefused() {
  return {true, "No TACAN computation is made.", true,
          "A TACAN scenario can be built, saved and its flight previewed, but the VOR library "
          "reads VOR scenarios only, not the TACAN command form.",
          true};
}

std::string StartRefusalReason(RunLibrary library, int result) {
  const std::string other =
      "The library refused the start (result " + std::to_string(result) + ").";
  // Each library has its own refusal codes, so the result is read against one set only; an
  // unlisted 9 yields "(result 9)".
  if (library == RunLibrary::Vor) {
    switch (result) {
    case VOR_START_ALREADY_RUNNING:
      return "Another computation is still running.";
    case VOR_START_THREAD_FAILED:
      return "The computation's thread could not be started.";
    default:
      return other;
    }
  }
  switch (result) {
  case ILS_START_ALREADY_RUNNING:
    return "Another computation is still running.";
  case ILS_START_NO_INPUT:
    return "The scenario file cannot be read.";
  case ILS_START_CANNOT_CREATE_OUTPUT:
    return "The run listing or field file cannot be created in the scratch folder.";
  case ILS_START_NO_INPUT_FOLDER:
    return "The scenario's folder cannot be found.";
  default:
    return other;
  }
}

RunEndTexts RunStartRefused(RunLibrary library, std::string_view reason) {
  RunEndTexts texts{true,
                    std::string("Unable to start ") + LibraryWord(library) + " model calculations.",
                    false, "", true};
  // The flag must go with the text, since ShowEndTexts skips a line whose flag is off.
  if (!reason.empty()) {
    texts.changes_line2 = true;
    texts.line2 = std::string(reason);
  }
  return texts;
}

} // namespace tessaly
