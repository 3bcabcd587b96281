/*
 * Turns a computed trace table into a fixed-width text report and puts it on disk. The report is
 * built whole in memory: a heading with the settings of the traces, two column heading lines, then
 * one row per flight point. Titles and number formats are looked up together from the unit codes,
 * so a column's title agrees with the numbers under it. Writing converts the line ends last and
 * judges success only after the stream is closed.
 */
#include "pts_writer.h"

#include <fstream>
#include <system_error>

#include "text_output.h"

namespace lanvik {
namespace {

struct ColumnStyle {
  const char* title;
  const char* row_format;
};

const char* trace_kind(int output_type) {
  switch (output_type) {
  case OUTPUT_FLAG:
    return "FLG";
  case OUTPUT_CSB_LEVEL:
    return "CSB";
  case OUTPUT_SBO_LEVEL:
    return "SBO";
  default:
    return "CDI";
  }
}

// Every row format is a space and 11 characters, the same width as the " %11s" used for the
// titles, so a change of width has to be made in both. An unlisted code is shown as feet.
ColumnStyle position_style(int distance_units) {
  switch (distance_units) {
  case DISTANCE_METERS:
    return {"(meters)", " %11.2f"};
  case DISTANCE_NMI:
    return {"(nmi)", " %11.4f"};
  case DISTANCE_DEGREES:
    return {"(degrees)", " %11.2f"};
  default:
    return {"(feet)", " %11.1f"};
  }
}

ColumnStyle trace_style(const PostTrace& trace) {
  switch (trace.units) {
  case UNITS_DDM:
    return {trace.output_type == OUTPUT_FLAG ? "(% mod)" : "(ddm)", " %11.4f"};
  case UNITS_RELATIVE_AMPLITUDE:
    return {"(rel amp)", " %11.3e"};
  case UNITS_DB:
    return {"(dB)", " %11.2f"};
  case UNITS_PHASE_DEGREES:
    return {"(degrees)", " %11.4f"};
  default:
    return {"(uA)", " %11.3f"};
  }
}

} // namespace

std::string format_pts(const PostRequest& request, const TraceTable& table) {
  const auto& traces = request.traces;
  const int trace_count = static_cast<int>(traces.size());
  std::string text;
  text += format_text("   Data File:  %-8s      Output File:  %-8s\n", request.fld_name.c_str(),
                      request.pts_name.c_str());
  text += format_text("   Flight Points:  %3d       Traces:  %1d\n\n",
                      static_cast<int>(table.position.size()), trace_count);
  text += format_text("%62s\n", "Crs Wid  Mod Bal  SBO Phs  Clr/Crs  Cpt Ang");
  for (int k = 0; k < trace_count; ++k) {
    const PostTrace& trace = traces[static_cast<std::size_t>(k)];
    const char* kind = trace_kind(trace.output_type);
    // ARRAY_BOTH passes this test and the next, so such a trace gets two lines. Index 0 of the
    // settings is the course, index 1 the clearance.
    if (trace.array_select != ARRAY_CLEARANCE)
      text += format_text("   Tr %1d %s CRS: %8.2f %8.3f %8.1f\n", k + 1, kind, trace.width[0],
                          trace.mod_balance[0], trace.sbo_phase[0]);
    if (trace.array_select != ARRAY_COURSE)
      text += format_text("   Tr %1d %s CLR: %8.2f %8.3f %8.1f %8.2f %8.2f\n", k + 1, kind,
                          trace.width[1], trace.mod_balance[1], trace.sbo_phase[1],
                          trace.clr_crs_separation, trace.capture_angle);
  }

  // The space comes after the label here but before the titles and numbers, so X and Y end one
  // character to the left of them.
  text += format_text("\n%11s ", "X");
  for (int k = 0; k < trace_count; ++k)
    text += format_text("%10s%1d ", "Y", k + 1);
  text += "\n";
  const ColumnStyle x_style = position_style(request.distance_units);
  text += format_text(" %11s", x_style.title);
  for (const PostTrace& trace : traces)
    text += format_text(" %11s", trace_style(trace).title);
  text += "\n\n";

  // The values are stored by trace first, then by point, so every trace needs at least as many
  // values as there are positions.
  for (std::size_t i = 0; i < table.position.size(); ++i) {
    text += format_text(x_style.row_format, table.position[i]);
    for (std::size_t k = 0; k < traces.size(); ++k)
      text += format_text(trace_style(traces[k]).row_format, table.out_data[k][i]);
    text += "\n";
  }
  return text;
}

int write_pts(const std::filesystem::path& path, const PostRequest& request,
              const TraceTable& table, PostLog& log) {
  const std::string bytes = to_crlf(format_pts(request, table));
  const std::string name = path.string();
  // Binary mode keeps the stream from translating the CR LF ends made above a second time on
  // Windows.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) {
    log.printf("ERROR! Cannot create plot file %s. Check that the folder exists and is "
               "writable.\n",
               name.c_str());
    return 1;
  }
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // Closing flushes the buffered bytes, so a full disk may show only now; a check before the close
  // could miss it.
  if (file.fail()) {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, so the log message and the return
    // value still follow.
    std::filesystem::remove(path, ignored);
    log.printf("ERROR! Writing plot file %s failed (disk full?).\n", name.c_str());
    return 1;
  }
  return 0;
}

} // namespace lanvik
