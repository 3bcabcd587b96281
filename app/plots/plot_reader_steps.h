// Steps that the ILS and the VOR plot-point readers share: legends, the Y window of every
// trace and the titles and view of a freshly read file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_state.h"
#include "plots/plot_trace_model.h"

namespace tessaly {

// Reading a plot file stops: it ended early, or holds no number where one belongs.
struct PlotFileStop {};

// The lines of a plot file, taken one after the other; nothing past the last.
class LineCursor {
public:
  explicit LineCursor(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::optional<std::string> Next() {
    if (next_ >= lines_.size())
      return std::nullopt;
    return lines_[next_++];
  }
  // The next line, which the file must have.
  std::string Required() {
    std::optional<std::string> line = Next();
    if (!line)
      throw PlotFileStop{};
    return *line;
  }

private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// A field in the user's number form (the writers follow the user's locale).
double NumberOrStop(const std::string& field);
float SingleOrStop(const std::string& field);

// Field `index` of a copy of the text (GetField trims its argument in place).
std::string FieldOf(std::string text, int index, std::string_view delimiter = " ");

// The legend of trace `trace`: the stored one trimmed, or, when it is empty or begins with a
// blank or "_", "Trace" + number + " " + `unit_text`.
std::string TraceLegend(const PlotSettings& plot, int trace, std::string_view unit_text);

// Fills the Y window of traces 1 to bytTraceCount from their axis: the settings' bounds
// (dblYTop at the lower edge), or, for an axis in automatic mode, the range read of the
// first trace on that axis (trace 1 for axis 1). Returns true when either axis is automatic.
bool SetTraceYWindows(PlotTraceModel& model, const PlotSettings& plot);

// Restarts the zoom history and names the file in the two title lines.
void NameShownFile(PlotTraceModel& model, const std::string& strName);

// Puts the window on trace 1 and redraws.
void ShowReadTraces(PlotTraceModel& model);

// Sizes the shared X array and the Y arrays of slots 1 to `traces` to points 0 to `points`
// (keeping what they hold) and starts their running ranges anew.
void SizeReadTraces(PlotTraceModel& model, int32_t points, int traces);

} // namespace tessaly
