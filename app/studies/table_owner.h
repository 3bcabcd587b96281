// A critical-area table belongs to the list and category that wrote it. Begin of another list
// or category that would write a file of the same name asks first, so that one study's table
// (and the plot titles the plotter appended to it) is never lost to another's. The table's
// first line tells its category and navaid, and for VOR the scenario of its list; the
// Iteration Processing window remembers which list wrote each table it wrote.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// The study a pass writes its table for: the list's path and the first line of the table.
struct TableStudy {
  std::string list;
  std::string identification;
  bool operator==(const TableStudy&) const = default;
};

// The first line a pass over the list `list_lines` writes into its table under `state`.
std::string ListTableIdentification(const SharedState& state,
                                    const std::vector<std::string>& list_lines,
                                    const std::string& delim);

// The question to ask before a pass of `study` writes `table`; empty when no question is
// needed: there is no such table (`first_line` nothing), the window wrote it for this very
// study (`written_here`), or, when the window did not write it, its name is one the list
// gives its tables and its first line is the one this pass writes. `first_line` is empty for
// a file that cannot be read.
std::string ReplaceTableQuestion(const std::string& table,
                                 const std::optional<std::string>& first_line,
                                 const TableStudy& study,
                                 const std::optional<TableStudy>& written_here,
                                 const std::string& delim);

} // namespace tessaly
