/*
 * Decides whether writing a critical-area table over an existing file needs the user's consent,
 * and words the question when it does. ListTableIdentification builds the first line a pass would
 * write, the line by which a TableStudy is told from others of its list. ReplaceTableQuestion
 * compares that study with what the caller knows of the existing table: its first line and, if
 * there is one, the record of who wrote it. An empty result means that no question is needed.
 */
#include "studies/table_owner.h"

#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "studies/crit_area_table.h"
#include "studies/get_tolerance_logic.h"
#include "studies/iteration_list_file.h"
#include "studies/table_combine.h"

namespace tessaly {
namespace {

// The names Begin gives the tables of a list: its base name alone (conditions off), or the
// base name, "-" and the conditional or cycled part.
bool NameFollowsList(const std::string& table, const std::string& list) {
  const std::string stem = FileNameFromPath(table, 0);
  const std::string base = ListBaseName(list);
  // The dash keeps longer names apart: for the list fac.itl, "fac-50" follows the list but
  // "factory" does not.
  return stem == base || stem.starts_with(base + "-");
}

// "Cat II LLZ", "VOR": the kind of table a first line names; empty when it names none.
std::string TableKindText(const std::string& first_line, const std::string& delim) {
  const std::string line = TrimBlanks(first_line);
  if (line.empty())
    return "";
  std::string copy = line;
  // Tested before "Cat" because a VOR line opens with a field name taken from the list, which
  // could itself begin with "Cat"; its second field is what marks it.
  if (GetField(copy, 2, delim) == "VOR")
    return "VOR";
  if (!line.starts_with("Cat"))
    return "";
  return TrimBlanks(TableTypeText(line, delim));
}

std::string WithKind(const std::string& what, const std::string& kind) {
  return kind.empty() ? what : what + " (" + kind + ")";
}

} // namespace

std::string ListTableIdentification(const SharedState& state,
                                    const std::vector<std::string>& list_lines,
                                    const std::string& delim) {
  std::string scenario, names;
  if (!list_lines.empty()) {
    std::string first = list_lines[0];
    // A leading quote marks the scenario line, which moves the field names to the second line.
    // Without it the scenario stays empty.
    if (!first.empty() && first[0] == '"') {
      scenario = StripQuotes(first);
      names = list_lines.size() > 1 ? list_lines[1] : std::string();
    } else {
      names = first;
    }
  }
  return CritAreaIdentificationLine(state, IterationListText(IterationListFields(names, delim), 2),
                                    scenario, delim);
}

std::string ReplaceTableQuestion(const std::string& table,
                                 const std::optional<std::string>& first_line,
                                 const TableStudy& study,
                                 const std::optional<TableStudy>& written_here,
                                 const std::string& delim) {
  if (!first_line)
    return "";
  // A record of the writer decides alone, whatever the file is called. Without one, name and line
  // must both match, since two localizer lists of one category write the same "Cat1,Localizer,".
  const bool same_study = written_here
                              ? *written_here == study
                              : NameFollowsList(table, study.list) &&
                                    TrimBlanks(*first_line) == TrimBlanks(study.identification);
  if (same_study)
    return "";
  // A first line tells the kind of table but not its list, so without a record the owner is only
  // "another study".
  const std::string owner = written_here
                                ? WithKind("the list " + FileNameFromPath(written_here->list, 1),
                                           TableKindText(written_here->identification, delim))
                                : WithKind("another study", TableKindText(*first_line, delim));
  return table + " holds the critical-area table of " + owner + ".\n\nBegin would replace it " +
         "with the table of " +
         WithKind("the list " + FileNameFromPath(study.list, 1),
                  TableKindText(study.identification, delim)) +
         ". Replace it?\n\nNo keeps that table as it is and skips this evaluation. To keep "
         "both tables, tick \"Iteration Conditions\", type another name into \"Conditional "
         "Filename\" and press Begin again.";
}

} // namespace tessaly
