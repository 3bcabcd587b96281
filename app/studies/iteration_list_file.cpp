/*
 * Builds the lines of an iteration list and takes them apart again. The writers turn an
 * IterationListCase into text segment by segment as the option bits ask, in the column order of
 * the names line, and IterationListBytes joins finished lines into the file's content. Readers
 * first split a line with IterationListFields and then fetch a text or a number by its position
 * from 1. Those positions agree with the column names when the segments before them were written,
 * so writers and names must change together. Numbers are written with a point and read that way
 * first.
 */
#include "studies/iteration_list_file.h"

#include <array>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "scenario/iteration/iteration_list.h"

namespace tessaly {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Hundredths(double value) { return FormatPointPattern(value, "#####0.00"); }

// Halves go away from zero: -2.5 is written as -3 and -7.5 as -8, while 1.25 becomes 1.
std::string Whole(double value) { return FormatPointPattern(value, "#####0"); }

// Option bits outside the four column bits do not count, so a value holding none but those still
// means no columns.
bool HasColumnBits(int16_t options) { return (options & kListColumnBits) != 0; }

// The array of a list line in double quotes; one that carries them already keeps them.
std::string QuotedArray(const std::string& name) {
  // The first character decides. Quoting such a name again would put a doubled quote at each end
  // and upset the split on reading.
  return !name.empty() && name.front() == '"' ? name : Quoted(name);
}

} // namespace

std::string IterationListPathLine(const std::string& scenario_path) {
  return Quoted(TrimBlanks(scenario_path));
}

std::string IterationListNamesLine(IterationListForm form, const std::string& delimiter) {
  static const std::vector<std::string> kIls = {
      "Filename",  "ILS_Cat",       "Fac_dX(ft)",  "Fac_dY(ft)",  "Fac_dT(ft)",
      "Array",     "Scat_Name",     "Scat_dX(ft)", "Scat_dY(ft)", "Scat_dZ(ft)",
      "Scat_dRot", "DU_PairOrElem", "DU_Amp(dB)",  "DU_Phs(Deg)", "DU_AntX(ft)"};
  static const std::vector<std::string> kVor = {"Filename", "FlightType", "Scat_Name", "Scat_dX",
                                                "Scat_dY",  "Scat_dZ",    "Scat_dRot", "Max_Range"};
  static const std::vector<std::string> kDialog = {"Filename", "ILS_Cat", "Fac_dX",    "Fac_dY",
                                                   "Fac_dT",   "Array",   "Scat_Name", "Scat_dX",
                                                   "Scat_dY",  "Scat_dZ", "Scat_dRot"};
  const std::vector<std::string>& names = form == IterationListForm::SetIls   ? kIls
                                          : form == IterationListForm::SetVor ? kVor
                                                                              : kDialog;
  std::string line;
  // The delimiter goes before each name but the first, so a names line does not end in one.
  for (std::size_t k = 0; k < names.size(); ++k)
    line += (k == 0 ? "" : delimiter) + names[k];
  return line;
}

int IterationListFieldCount(IterationListForm form) {
  // The ILS set and the dialog forms have 15 and 11 names, and their data lines end in a delimiter
  // that adds an empty field: 16 and 12. The VOR line has no such ending and keeps 8.
  return form == IterationListForm::SetIls ? 16 : form == IterationListForm::SetVor ? 8 : 12;
}

std::string IterationRunTypeWord(bool vor_kind, uint8_t bytRunType) {
  // The run-type code is the index, and slot 0 stands for no word. The two tables differ in
  // length, so code 4 is "ILS4" for one and empty for the other.
  static const std::array<const char*, 5> kIls = {"", "ILS3", "ILS2", "ILS1", "ILS4"};
  static const std::array<const char*, 4> kVor = {"", "Orbital", "Radial", "RNAV"};
  if (vor_kind)
    return bytRunType < kVor.size() ? kVor[bytRunType] : "";
  return bytRunType < kIls.size() ? kIls[bytRunType] : "";
}

std::vector<std::string> IlsSetCaseLines(const IterationListCase& entry, int16_t options,
                                         const std::string& delimiter) {
  // Without columns the list serves as a batch file, so the case path goes out unquoted in two
  // commands.
  if (!HasColumnBits(options))
    return IterationBatchLines(entry.case_path);
  const std::string& d = delimiter;
  // Once any column bit is set the path is written, even if the Filename bit itself is clear.
  std::string line = Quoted(entry.case_path);
  if ((options & kListRunType) != 0)
    line += d + Quoted(entry.run_type);
  // Leaving out a segment moves later fields to the left: without bits 2 and 4 the scatterer is
  // field 2 instead of 7.
  if ((options & kListFacilityMove) != 0)
    line += d + Hundredths(entry.fac_dx) + d + Hundredths(entry.fac_dy) + d +
            Hundredths(entry.fac_dt) + d + QuotedArray(TrimBlanks(entry.array_name));
  line += d + Quoted(entry.scatterer);
  // Both branches end in a delimiter, which the DU name right after them relies on.
  if ((options & kListScattererMove) != 0)
    line += d + Hundredths(entry.scat_dx) + d + Hundredths(entry.scat_dy) + d +
            Hundredths(entry.scat_dz) + d + Hundredths(entry.scat_drot) + d;
  else
    line += d;
  // The DU columns have no option bit of their own. The antenna offset keeps four decimals, so
  // 0.12345 is written as 0.1235, and the closing delimiter makes the empty sixteenth field.
  line += Quoted(entry.du_name) + d + Hundredths(entry.du_amp) + d + Hundredths(entry.du_phs) + d +
          FormatPointPattern(entry.du_antx, "##0.0000") + d;
  return {line};
}

std::vector<std::string> VorSetCaseLines(const IterationListCase& entry, int16_t options,
                                         const std::string& delimiter) {
  if (!HasColumnBits(options))
    return {};
  const std::string& d = delimiter;
  std::string line = Quoted(entry.case_path);
  if ((options & kListRunType) != 0)
    line += d + Quoted(entry.run_type);
  line += d + Quoted(entry.scatterer);
  // The maximum range belongs to this segment, so with bit 8 clear the line ends at the scatterer
  // name.
  if ((options & kListScattererMove) != 0)
    line += d + Hundredths(entry.scat_dx) + d + Hundredths(entry.scat_dy) + d +
            Hundredths(entry.scat_dz) + d + Hundredths(entry.scat_drot) + d +
            Hundredths(entry.max_range);
  return {line};
}

std::string DialogCaseLine(const IterationListCase& entry, int16_t options,
                           const std::string& delimiter) {
  const std::string& d = delimiter;
  std::string line;
  // Unlike the set form, the path depends on its own bit. Without it the line begins with a
  // delimiter, so the first field is empty and the later ones keep their places.
  if ((options & kListFilename) != 0)
    line += Quoted(entry.case_path);
  if ((options & kListRunType) != 0)
    line += d + Quoted(entry.run_type);
  if ((options & kListFacilityMove) != 0)
    line += d + Whole(entry.fac_dx) + d + Whole(entry.fac_dy) + d + Whole(entry.fac_dt) + d +
            QuotedArray(entry.array_name);
  line += d + Quoted(entry.scatterer);
  // The closing delimiter is part of this segment, so a line without it has no empty last field.
  if ((options & kListScattererMove) != 0)
    line += d + Whole(entry.scat_dx) + d + Whole(entry.scat_dy) + d + Whole(entry.scat_dz) + d +
            Whole(entry.scat_drot) + d;
  return line;
}

std::vector<std::string> IterationBatchLines(const std::string& case_path) {
  // "/d/A_1.dat" becomes "/d/A_1.out": the dot stays and the last three characters change. A path
  // shorter than three characters gives just "out".
  const std::string out =
      case_path.size() >= 3 ? case_path.substr(0, case_path.size() - 3) + "out" : "out";
  return {"ILSCALC " + case_path + " " + out, "ILSPOST SCRATCH\\ILSPOST.TMP"};
}

std::string IterationListBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  // The last line gets its CR LF too, and an empty list gives an empty string.
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

std::vector<std::string> IterationListFields(const std::string& line,
                                             const std::string& delimiter) {
  return SplitIterationListLine(line, delimiter);
}

std::string IterationListText(const std::vector<std::string>& fields, std::size_t n) {
  // Zero is tested by itself because n is unsigned and n - 1 would wrap round to a huge index.
  if (n == 0 || n > fields.size())
    return "";
  // The quotes are taken off a copy, so the caller's fields keep theirs.
  std::string field = fields[n - 1];
  return StripQuotes(field);
}

std::optional<double> IterationListNumber(const std::vector<std::string>& fields, std::size_t n,
                                          bool locale_form) {
  if (n == 0 || n > fields.size())
    return std::nullopt;
  const std::string& field = fields[n - 1];
  // The point form goes first so that "7.25" is the same number under a comma locale.
  if (const std::optional<double> value = ReadPointNumber(field))
    return value;
  // "12,50" stops here unless the line may hold the user's form; an empty field counts as no
  // number in either case.
  if (!locale_form || field.empty())
    return std::nullopt;
  try {
    return ReadLocaleNumber(field);
  } catch (const RunTimeError&) {
    // Text such as "x" ends up here. The shared error state is cleared because the empty result
    // already tells the caller.
    ProgramError().Clear();
    return std::nullopt;
  }
}

} // namespace tessaly
