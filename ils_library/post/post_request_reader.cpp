/*
 * Reads a request strictly from top to bottom: three name lines, the ILS type, two flight lines,
 * then four trace blocks. RequestParser holds references to the line reader, the log and the
 * request; a step consumes its lines, checks them, and on a problem logs it and returns -1, which
 * parse passes on at once. The ILS type must be known before the blocks, because output scales and
 * nominal depths depend on it. In a block the codes are checked first, since they decide whether a
 * linear reference line follows and which array lines are parsed.
 */
#include "post_request_reader.h"

#include <array>
#include <cmath>
#include <string>

#include "constants.h"
#include "line_scan.h"
#include "output_scale.h"

namespace lanvik {
namespace {

// Lines 1-3 hold a folder and file names, read whole whatever their length; the others
// hold numbers, read in pieces of 255 characters (the line end counts as one) as the
// request format always has.
constexpr std::size_t NUMBER_LINE_CHARS = 255;

// Depth of one tone, so half the nominal depth sum in output_scale.cpp: 0.2 + 0.2 = 0.4 and 0.4 +
// 0.4 = 0.8. The two sets of constants must change together.
constexpr double NOMINAL_DEPTH_LOCALIZER = 0.2;
constexpr double NOMINAL_DEPTH_GLIDE_SLOPE = 0.4;

double distance_factor_for(int distance_units) {
  switch (distance_units) {
  case DISTANCE_METERS:
    return 0.3048;
  case DISTANCE_NMI:
    return 1.0 / 6076.115;
  case DISTANCE_DEGREES:
    // The degree unit starts from radians, not feet, so this factor must not be applied to a
    // length.
    return 1.0 / DEG_TO_RAD;
  default:
    return 1.0;
  }
}

// Three groups of three codes: 12 passes, while 3 and 13 fall in the gaps and are refused.
bool valid_ref_variable(int code) {
  return (code >= 0 && code <= 2) || (code >= 10 && code <= 12) || (code >= 20 && code <= 22);
}

class RequestParser {
public:
  RequestParser(RequestLineReader& lines, PostLog& log, PostRequest& request)
      : lines_(lines), log_(log), request_(request) {}

  // After -1 the request may be partly filled, because header values are stored as they are read.
  int parse() {
    if (read_names() != 0 || read_ils_type() != 0 || read_flight() != 0)
      return -1;
    request_.traces.clear();
    int trace_line = 0;
    for (const char* label : {"P1", "P2", "P3", "P4"}) {
      if (read_trace_block(label, trace_line) != 0)
        return -1;
    }
    return 0;
  }

private:
  int read_names() {
    std::string* targets[] = {&request_.output_dir, &request_.fld_name, &request_.pts_name};
    for (int line = 1; line <= 3; ++line) {
      // Trimming takes off the line end too, so a line of blanks counts as an empty name and is
      // refused.
      const std::string text = trim(lines_.read_whole_line());
      if (text.empty()) {
        post_input_error(log_, "SY", line, 1, text);
        return -1;
      }
      if (refuse_unsafe_name(text, line) != 0)
        return -1;
      *targets[line - 1] = text;
    }
    return 0;
  }

  // A NUL byte would cut the path short where the operating system reads it, and a file
  // name with a folder part would put the field file or the plot file outside its folder.
  int refuse_unsafe_name(const std::string& text, int line) {
    if (text.find('\0') != std::string::npos) {
      log_.printf("ERROR! Line %d of the request holds a NUL character.\n", line);
      return -1;
    }
    if (line > 1 && text.find_first_of("/\\") != std::string::npos) {
      log_.printf("ERROR! File name %s on line %d of the request has a folder part; give a bare "
                  "name.\n",
                  text.c_str(), line);
      return -1;
    }
    return 0;
  }

  int read_ils_type() {
    const std::string text = lines_.read_line(NUMBER_LINE_CHARS);
    int type = 0;
    // Only the first number is used; more text on the line, as in "0             84", does no
    // harm.
    if (scan_items(text, type) < 1) {
      post_input_error(log_, "SY", 4, 1, text);
      return -1;
    }
    if (type != ILS_LOCALIZER && type != ILS_GLIDE_SLOPE) {
      log_.printf("ERROR! Invalid input for ILS type: %d\n", type);
      return -1;
    }
    request_.ILS_type = type;
    return 0;
  }

  int read_flight() {
    std::string text = lines_.read_line(NUMBER_LINE_CHARS);
    if (scan_items(text, request_.runway_length, request_.ref_x, request_.ref_y) < 3) {
      post_input_error(log_, "FP", 1, 3, text);
      return -1;
    }

    text = lines_.read_line(NUMBER_LINE_CHARS);
    std::array<int, 3> codes{};
    if (scan_items(text, codes[0], codes[1], codes[2]) < 3) {
      post_input_error(log_, "FP", 2, 3, text);
      return -1;
    }
    // Stored before the checks below, so a refused code can still be found in the request.
    request_.backcourse = codes[0];
    request_.ref_variable = codes[1];
    request_.distance_units = codes[2];
    if (codes[0] != 0 && codes[0] != 1) {
      log_.printf("ERROR! Invalid backcourse code: %d.\n", codes[0]);
      return -1;
    }
    if (!valid_ref_variable(codes[1])) {
      log_.printf("ERROR! Invalid reference variable code: %d.\n", codes[1]);
      return -1;
    }
    if (codes[2] < DISTANCE_FEET || codes[2] > DISTANCE_DEGREES) {
      log_.printf("ERROR! Invalid distance units code: %d.\n", codes[2]);
      return -1;
    }
    // Must follow the range check: distance_factor_for returns 1.0 for an unknown code, which
    // would pass silently as feet.
    request_.distance_factor = distance_factor_for(codes[2]);
    return 0;
  }

  // One block: the code line, the course line and the clearance line. `line` counts the
  // lines of all four blocks, disabled ones included.
  int read_trace_block(const std::string& label, int& line) {
    const std::string code_text = lines_.read_line(NUMBER_LINE_CHARS);
    ++line;
    std::array<int, 7> codes{};
    // All seven codes are needed even for a disabled block, because the first is only looked at
    // after the count.
    if (scan_items(code_text, codes[0], codes[1], codes[2], codes[3], codes[4], codes[5],
                   codes[6]) < 7) {
      post_input_error(log_, label, line, 7, code_text);
      return -1;
    }
    // Any nonzero first code enables the block. A disabled block takes exactly three lines
    // whatever its other codes say, so a linear reference line inside it would shift all lines
    // after it.
    if (codes[0] == 0) {
      lines_.read_line(NUMBER_LINE_CHARS);
      lines_.read_line(NUMBER_LINE_CHARS);
      line += 2;
      return 0;
    }
    // Built locally and added to the request only when the whole block has passed, so traces never
    // holds a half-read entry.
    PostTrace trace;
    trace.output_type = codes[1];
    trace.array_select = codes[2];
    trace.field_type = codes[3];
    trace.cdi_filter = codes[4];
    trace.flight_corrections = codes[5];
    trace.units = codes[6];
    if (check_codes(trace) != 0)
      return -1;
    // Relies on check_codes having cleared the correction code of flag and level traces; otherwise
    // their course line would be consumed here as reference values.
    if (trace.flight_corrections == 2 && read_linear_reference(trace, label, line) != 0)
      return -1;

    // Both array lines are read in every case to keep the reader in step, but a line is parsed
    // only if its array is selected. Numbers on the other line are ignored and the fields of that
    // array stay zero.
    const std::string course_text = lines_.read_line(NUMBER_LINE_CHARS);
    ++line;
    if (trace.array_select != ARRAY_CLEARANCE && read_course(trace, label, line, course_text) != 0)
      return -1;
    const std::string clearance_text = lines_.read_line(NUMBER_LINE_CHARS);
    ++line;
    if (trace.array_select != ARRAY_COURSE &&
        read_clearance(trace, label, line, clearance_text) != 0)
      return -1;
    request_.traces.push_back(trace);
    return 0;
  }

  int invalid_array_select(int code) {
    log_.printf("ERROR! Invalid array select code: %d\n", code);
    return -1;
  }

  // Checks only the codes that matter for the output type and overwrites those that do not, so
  // later code need not repeat the distinction. It also sets the output scale of CDI and flag
  // traces, which is why the ILS type must already be in the request.
  int check_codes(PostTrace& trace) {
    const int type = trace.output_type;
    if (type < OUTPUT_CDI_DIGITAL || type > OUTPUT_SBO_LEVEL) {
      log_.printf("ERROR! Invalid output type code: %d\n", type);
      return -1;
    }
    if (type == OUTPUT_CSB_LEVEL || type == OUTPUT_SBO_LEVEL) {
      if (trace.field_type < FIELD_INCIDENT || trace.field_type > FIELD_TOTAL) {
        log_.printf("ERROR! Invalid field type code: %d\n", trace.field_type);
        return -1;
      }
      // A level trace shows one array, so ARRAY_BOTH is refused here although receiver traces
      // accept it.
      if (trace.array_select != ARRAY_COURSE && trace.array_select != ARRAY_CLEARANCE)
        return invalid_array_select(trace.array_select);
      if (trace.units < UNITS_RELATIVE_AMPLITUDE || trace.units > UNITS_PHASE_DEGREES) {
        log_.printf("ERROR! Invalid units for field output: %d\n", trace.units);
        return -1;
      }
      // Filter and correction codes are dropped unchecked, so odd values in them are no error. The
      // output scale keeps its default of 1.0.
      trace.cdi_filter = 0;
      trace.flight_corrections = 0;
      return 0;
    }
    // A receiver trace reads the course line, the clearance line or both; any other
    // selection would combine the arrays without the clearance ratio.
    if (trace.array_select < ARRAY_COURSE || trace.array_select > ARRAY_BOTH)
      return invalid_array_select(trace.array_select);
    if (type == OUTPUT_FLAG) {
      if (trace.units != UNITS_MICROAMPERES && trace.units != UNITS_DDM) {
        log_.printf("ERROR! Invalid units for flag output: %d\n", trace.units);
        return -1;
      }
      trace.output_scale = output_scale_for(type, trace.units, request_.ILS_type);
      trace.cdi_filter = 0;
      trace.flight_corrections = 0;
      // The field type from the file is replaced without a check: flag and CDI traces use the
      // total field.
      trace.field_type = FIELD_TOTAL;
      return 0;
    }
    if (trace.units != UNITS_MICROAMPERES && trace.units != UNITS_DDM) {
      log_.printf("ERROR! Invalid units for CDI output: %d\n", trace.units);
      return -1;
    }
    trace.output_scale = output_scale_for(type, trace.units, request_.ILS_type);
    if (trace.cdi_filter != 0 && trace.cdi_filter != 1) {
      log_.printf("ERROR! Invalid CDI filter code: %d\n", trace.cdi_filter);
      return -1;
    }
    if (trace.flight_corrections < 0 || trace.flight_corrections > 2) {
      log_.printf("ERROR! Invalid flight corrections code: %d\n", trace.flight_corrections);
      return -1;
    }
    trace.field_type = FIELD_TOTAL;
    return 0;
  }

  // The five values of a linear reference stand on a line of their own directly after the
  // code line of the trace that asks for them.
  int read_linear_reference(PostTrace& trace, const std::string& label, int& line) {
    // Counted as a line of the block, so errors on the course and clearance lines after it are
    // reported one number higher.
    const std::string text = lines_.read_line(NUMBER_LINE_CHARS);
    ++line;
    LinearReference& reference = trace.linear_reference;
    if (scan_items(text, reference.x_ft, reference.y_ft, reference.z_ft, reference.angle_deg,
                   reference.sensitivity_deg) < 5) {
      post_input_error(log_, label, line, 5, text);
      return -1;
    }
    // The correction divides by the sensitivity: zero would write a trace of no numbers.
    if (reference.sensitivity_deg == 0.0 || !std::isfinite(reference.sensitivity_deg)) {
      log_.printf("ERROR! Invalid angular sensitivity of the linear reference: %g. Give the "
                  "degrees off the reference angle that make 0.175 DDM.\n",
                  reference.sensitivity_deg);
      return -1;
    }
    return 0;
  }

  double nominal_depth() const {
    return request_.ILS_type == ILS_LOCALIZER ? NOMINAL_DEPTH_LOCALIZER : NOMINAL_DEPTH_GLIDE_SLOPE;
  }

  // Depths of the two tones around the nominal depth, and the SBO as amplitude and phase.
  void set_array_terms(PostTrace& trace, int a, double sbo_amplitude) const {
    // The balance is split evenly, so the depth difference equals it and the sum stays nominal. A
    // localizer with balance 0.04 gets 0.2 - 0.02 = 0.18 and 0.2 + 0.02 = 0.22, still 0.4
    // together.
    trace.modulation_depth[a][0] = nominal_depth() - trace.mod_balance[a] / 2.0;
    trace.modulation_depth[a][1] = nominal_depth() + trace.mod_balance[a] / 2.0;
    const double phase_rad = trace.sbo_phase[a] * DEG_TO_RAD;
    // An amplitude of 0.5 at 10 degrees becomes about 0.492 + 0.087i.
    trace.sbo_adjustment[a] = {sbo_amplitude * std::cos(phase_rad),
                               sbo_amplitude * std::sin(phase_rad)};
  }

  int read_course(PostTrace& trace, const std::string& label, int line, const std::string& text) {
    std::array<double, 4> items{};
    if (scan_items(text, items[0], items[1], items[2], items[3]) < 4) {
      post_input_error(log_, label, line, 4, text);
      return -1;
    }
    trace.width[0] = items[0];
    trace.mod_balance[0] = items[1];
    trace.sbo_phase[0] = items[2];
    // Must come after the balance and phase are stored, since it reads them back from the trace.
    // The fourth item, the SBO amplitude, is kept only within the complex adjustment.
    set_array_terms(trace, 0, items[3]);
    return 0;
  }

  int read_clearance(PostTrace& trace, const std::string& label, int line,
                     const std::string& text) {
    std::array<double, 7> items{};
    if (scan_items(text, items[0], items[1], items[2], items[3], items[4], items[5], items[6]) <
        7) {
      post_input_error(log_, label, line, 7, text);
      return -1;
    }
    trace.width[1] = items[0];
    trace.mod_balance[1] = items[1];
    trace.sbo_phase[1] = items[2];
    trace.clr_crs_separation = items[3];
    trace.capture_angle = items[4];
    // The last two items are easily swapped: the sixth is the SBO amplitude, passed on below, and
    // the seventh is the clearance ratio.
    trace.clearance_ratio = items[6];
    set_array_terms(trace, 1, items[5]);
    return 0;
  }

  RequestLineReader& lines_;
  PostLog& log_;
  PostRequest& request_;
};

} // namespace

// The parser lives only for this call and owns nothing; results stay in the caller's request and
// log.
int read_post_request(RequestLineReader& lines, PostLog& log, PostRequest& request) {
  return RequestParser(lines, log, request).parse();
}

} // namespace lanvik
