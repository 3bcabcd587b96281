// Iteration studies run case by case: the loops that work through an iteration list,
// computing each case and post-processing (ILS) or converting (VOR, TACAN) its result, and
// the Run > "Iterative Analysis" commands that start them and open the results window.
#pragma once

#include <cstdint>
#include <string>

#include "scenario/iteration/iteration_link.h"

class QWidget;

namespace tessaly {

// Works through the iteration list of `strPath` (usually strCurrentDatFile itself, which
// then names the list afterwards). bytRunModel 1 computes every case, 0 only post-processes
// (ILS) or keeps the bookkeeping (VOR). bytUseExistingList 0 writes a new iteration set
// first; otherwise the list beside the scenario (ILS) or strPath itself (VOR) is used.
// "DUH" skips the list. A failure, a stop or a list without cases leaves the run error
// flag at 1; the progress dialog keeps the final text. `write_set` writes the new set.
void RunIterationListILS(QWidget& main, std::string& strPath, uint8_t bytRunModel,
                         uint8_t bytUseExistingList,
                         const IterationSetWriter& write_set = WriteIterationSet);
void RunIterationListVOR(QWidget& main, std::string& strPath, uint8_t bytRunModel,
                         uint8_t bytUseExistingList,
                         const IterationSetWriter& write_set = WriteIterationSet);

// Check, save, run the iteration set and open the results window on its list.
void IterateRunGetResults(QWidget& main, const IterationSetWriter& write_set = WriteIterationSet);
// IterateRunGetResults keeping the "ITRUNSTUDYPLOT" request of the mailbox for the results
// window, which then evaluates and plots as it opens.
void ItRunResults(QWidget& main, const IterationSetWriter& write_set = WriteIterationSet);

// The commands of Run > "Iterative Analysis". Each but the last writes a new iteration set
// with `write_set`; their menu entries are greyed while the program has no set writer.
void mnuIterateExecute_Click(QWidget& main,
                             const IterationSetWriter& write_set = WriteIterationSet);
void mnuIterativeFieldsToCDI_Click(QWidget& main,
                                   const IterationSetWriter& write_set = WriteIterationSet);
void mnuItRunFull_Click(QWidget& main, const IterationSetWriter& write_set = WriteIterationSet);
void mnuItRunResults_Click(QWidget& main, const IterationSetWriter& write_set = WriteIterationSet);
void mnuItRunStudyPlot_Click(QWidget& main,
                             const IterationSetWriter& write_set = WriteIterationSet);
void mnuGetItResults_Click(QWidget& main);

} // namespace tessaly
