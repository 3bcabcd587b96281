// The iteration list (`.itl`): the quoted path of the scenario a set was made from (set
// form only), the column names, then one line per case with the changes that case applies.
// Two writers make it: the set writer of the main window (set form, ILS or VOR kinds) and
// the Scatterer Iteration dialog (dialog form). The option bits 1 Filename, 2 Run Type,
// 4 Fac.Move and 8 Scat.Move choose the segments of a data line; with none of them an ILS
// list holds the batch lines that run each case instead. The names line is always whole.
// Lines end in CR LF; numbers carry a point whatever the locale, so a list travels between
// machines with different decimal separators.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

enum class IterationListForm { SetIls, SetVor, Dialog };

// Bits of intItOptions that choose the segments of a data line.
inline constexpr int16_t kListFilename = 1, kListRunType = 2, kListFacilityMove = 4,
                         kListScattererMove = 8;
inline constexpr int16_t kListColumnBits =
    kListFilename | kListRunType | kListFacilityMove | kListScattererMove;

// Line 1 of the set form: the trimmed scenario path in double quotes.
std::string IterationListPathLine(const std::string& scenario_path);
// The column names of the form joined by the delimiter.
std::string IterationListNamesLine(IterationListForm form, const std::string& delimiter);
// The number of fields of a data line with every segment: 16, 8 and 12.
int IterationListFieldCount(IterationListForm form);

// The run-type word of a case: ILS kinds "ILS3" approach, "ILS2" level run, "ILS1" orbit,
// "ILS4" user-defined flight; VOR kinds "Orbital", "Radial", "RNAV"; "" otherwise.
std::string IterationRunTypeWord(bool vor_kind, uint8_t bytRunType);

// The changes one case applies, as a list line names them.
struct IterationListCase {
  std::string case_path;
  std::string run_type;   // the word, without quotes
  std::string array_name; // set form as it stands (a name in quotes stays as it is)
  std::string scatterer;  // without quotes; "" when none
  double fac_dx = 0, fac_dy = 0, fac_dt = 0;
  double scat_dx = 0, scat_dy = 0, scat_dz = 0, scat_drot = 0;
  std::string du_name; // without quotes
  double du_amp = 0, du_phs = 0, du_antx = 0;
  double max_range = 0; // VOR kinds
};

// The lines of one case in the set form of the ILS kinds: one data line, or the two batch
// lines when none of the column bits is set.
std::vector<std::string> IlsSetCaseLines(const IterationListCase& entry, int16_t options,
                                         const std::string& delimiter);
// The set form of the VOR kinds: one data line, none when no column bit is set.
std::vector<std::string> VorSetCaseLines(const IterationListCase& entry, int16_t options,
                                         const std::string& delimiter);
// The dialog form: one data line, its numbers whole.
std::string DialogCaseLine(const IterationListCase& entry, int16_t options,
                           const std::string& delimiter);
// "ILSCALC <path> <path ending in out>" and "ILSPOST SCRATCH\ILSPOST.TMP".
std::vector<std::string> IterationBatchLines(const std::string& case_path);

// The lines joined, each ended by CR LF.
std::string IterationListBytes(const std::vector<std::string>& lines);

// The fields of a line by position, trimmed; a quoted field (a path, a name) runs to its
// closing quote, so a delimiter inside it splits nothing; a trailing delimiter gives an empty
// last field.
std::vector<std::string> IterationListFields(const std::string& line, const std::string& delimiter);
// Field n (from 1) without its quotes; "" beyond the last.
std::string IterationListText(const std::vector<std::string>& fields, std::size_t n);
// Field n as a number: with a point always; with the locale's separator only when
// `locale_form` (the line has as many fields as its names line, as older lists do).
// Nothing when the field is missing or holds no number.
std::optional<double> IterationListNumber(const std::vector<std::string>& fields, std::size_t n,
                                          bool locale_form);

} // namespace tessaly
