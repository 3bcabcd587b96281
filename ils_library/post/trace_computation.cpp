#include "trace_computation.h"

#include <cmath>
#include <complex>
#include <new>

#include "cdi_filter.h"
#include "constants.h"
#include "field_file_reader.h"
#include "output_scale.h"
#include "receiver.h"

namespace lanvik {
namespace {

// Levels below this relative amplitude are written as the dB floor.
constexpr double DB_FLOOR_AMPLITUDE = 0.0000001;
constexpr double DB_FLOOR = -140.0;

// Normalisation class of a trace: 1 course CSB, 2 clearance CSB, 3 course SBO, 4 clearance
// SBO for levels in amplitude units; 0 for every other trace.
int level_class(const PostTrace& trace) {
  const bool level = trace.output_type == OUTPUT_CSB_LEVEL || trace.output_type == OUTPUT_SBO_LEVEL;
  const bool amplitude = trace.units == UNITS_RELATIVE_AMPLITUDE || trace.units == UNITS_DB;
  if (!level || !amplitude)
    return 0;
  return (trace.output_type == OUTPUT_SBO_LEVEL ? 3 : 1) + trace.array_select;
}

// CSB or SBO of one array straight from the summed blocks: relative amplitude or phase.
double level_value(const PostTrace& trace, const SignalBlock& signal) {
  const int a = trace.array_select;
  const std::complex<double> diff = signal.c[2 + 2 * a];
  const std::complex<double> sum = signal.c[3 + 2 * a];
  std::complex<double> level =
      trace.output_type == OUTPUT_CSB_LEVEL ? sum + diff : (sum - diff) * trace.sbo_adjustment[a];
  if (a == ARRAY_CLEARANCE)
    level *= trace.clearance_ratio;
  if (trace.units == UNITS_PHASE_DEGREES)
    return std::atan2(level.imag(), level.real()) / DEG_TO_RAD;
  return std::abs(level);
}

// A linear reference puts 0.175 DDM at one angular sensitivity off the reference angle.
constexpr double LINEAR_REFERENCE_DDM = 0.175;

// The linear reference's DDM at a point, in the trace's units: the angle from the
// reference point (azimuth for a localizer, elevation for a glide slope) off the reference
// angle, at 0.175 DDM per angular sensitivity.
double linear_reference_value(const PostTrace& trace, int ils_type,
                              const std::array<double, 3>& position_ft) {
  const LinearReference& reference = trace.linear_reference;
  const double dx = position_ft[0] - reference.x_ft;
  const double dy = position_ft[1] - reference.y_ft;
  const double angle_deg =
      ils_type == ILS_LOCALIZER
          ? std::atan2(dy, dx) / DEG_TO_RAD
          : std::atan2(position_ft[2] - reference.z_ft, std::sqrt(dx * dx + dy * dy)) / DEG_TO_RAD;
  const double ddm =
      LINEAR_REFERENCE_DDM / reference.sensitivity_deg * (angle_deg - reference.angle_deg);
  return ddm * ddm_to_trace_units(trace.output_type, trace.units, ils_type);
}

void sum_blocks(const PostTrace& trace, const FieldPointRecord& record, SignalBlock& signal) {
  clear_signal(signal);
  if (trace.field_type != FIELD_INCIDENT)
    add_block_to_signal(signal, record.scattered);
  if (trace.field_type != FIELD_SCATTERED)
    add_block_to_signal(signal, record.incident);
}

// Trace value at one point; `capture_factor` is the trace's own, kept between points.
int trace_value(const PostTrace& trace, int ils_type, const FieldPointRecord& record,
                int point_index, double& capture_factor, double& value, PostLog& log) {
  SignalBlock signal;
  sum_blocks(trace, record, signal);
  if (trace.output_type == OUTPUT_CSB_LEVEL || trace.output_type == OUTPUT_SBO_LEVEL) {
    value = level_value(trace, signal);
    return 0;
  }
  prepare_signal(trace, signal, capture_factor);
  if (const int result = receiver(trace, signal, capture_factor, value, log); result != 0) {
    log.printf("ERROR! at observation point %d.\n", point_index);
    return result;
  }
  if (trace.flight_corrections == 1) {
    // Subtract what the receiver shows from the direct signal alone, leaving the
    // scatterers' contribution.
    clear_signal(signal);
    add_block_to_signal(signal, record.incident);
    prepare_signal(trace, signal, capture_factor, false);
    double incident_value = 0.0;
    if (const int result = receiver(trace, signal, capture_factor, incident_value, log);
        result != 0)
      return result;
    value -= incident_value;
  } else if (trace.flight_corrections == 2) {
    value -= linear_reference_value(trace, ils_type, record.position_ft);
  }
  return 0;
}

// A finite field file can still give an infinite X value (a reference point far away) or
// trace value (an extreme SBO amplitude factor); the plot file takes finite numbers only.
int check_table_finite(const TraceTable& table, PostLog& log) {
  for (std::size_t i = 0; i < table.position.size(); ++i) {
    if (!std::isfinite(table.position[i])) {
      log.printf("ERROR! The X value of observation point %zu is not finite; check the "
                 "reference point and the distance units of the request.\n",
                 i + 1);
      return 1;
    }
    for (std::size_t k = 0; k < table.out_data.size(); ++k) {
      if (!std::isfinite(table.out_data[k][i])) {
        log.printf("ERROR! Trace %zu is not finite at observation point %zu; check the "
                   "trace's parameters in the request.\n",
                   k + 1, i + 1);
        return 1;
      }
    }
  }
  return 0;
}

} // namespace

double reference_value(const PostRequest& request, double x_ft, double y_ft, double z_ft) {
  const double f = request.distance_factor;
  const bool back_course = request.backcourse == 1;
  double x = x_ft;
  double y = y_ft;
  if (request.ref_variable >= 10) {
    x -= request.ref_x;
    y -= request.ref_y;
  }
  switch (request.ref_variable) {
  case 0:
    return back_course ? -(x + request.runway_length) * f : x * f;
  case 1:
    return y * f;
  case 2:
  case 22:
    return z_ft * f;
  case 10:
    return std::sqrt(x * x + y * y + z_ft * z_ft) * f;
  case 11:
    return std::atan2(z_ft, std::sqrt(x * x + y * y)) * f;
  case 12:
  case 21: {
    // Azimuth in degrees from the reference point, kept in -90 .. 270 so that a flight
    // around the runway end does not jump by 360.
    double azimuth = (x == 0.0 && y == 0.0) ? 0.0 : std::atan2(y, x) * f;
    if (back_course)
      azimuth += 180.0;
    if (azimuth < -90.0)
      azimuth += 360.0;
    else if (azimuth > 270.0)
      azimuth -= 360.0;
    return azimuth;
  }
  case 20:
    return std::sqrt(x * x + y * y) * f;
  default:
    return 0.0;
  }
}

void normalize_levels(const PostRequest& request, TraceTable& table) {
  double reference = 0.0;
  for (int level = 1; level <= 4 && reference <= 0.0; ++level) {
    for (std::size_t k = 0; k < request.traces.size(); ++k) {
      if (level_class(request.traces[k]) != level)
        continue;
      for (const double value : table.out_data[k])
        if (value > reference)
          reference = value;
    }
  }
  if (reference <= 0.0)
    return;
  for (std::size_t k = 0; k < request.traces.size(); ++k) {
    const PostTrace& trace = request.traces[k];
    if (level_class(trace) == 0)
      continue;
    for (double& value : table.out_data[k]) {
      value /= reference;
      if (trace.units == UNITS_DB)
        value = value > DB_FLOOR_AMPLITUDE ? 20.0 * std::log10(value) : DB_FLOOR;
    }
  }
}

int process_fields(const PostRequest& request, const std::filesystem::path& field_path,
                   PostLog& log, TraceTable& table) {
  FieldFileReader reader;
  if (reader.open(field_path, log) != 0)
    return 1;
  const int n = reader.header().point_count;
  const std::size_t points = static_cast<std::size_t>(n);
  try {
    table.position.assign(points, 0.0);
  } catch (const std::bad_alloc&) {
    log.write("ERROR! Not enough memory to create array position\n");
    return 1;
  }
  table.out_data.clear();
  for (std::size_t k = 0; k < request.traces.size(); ++k) {
    try {
      table.out_data.emplace_back(points, 0.0);
    } catch (const std::bad_alloc&) {
      log.printf("ERROR! Not enough memory to create array out_data[%d]\n", static_cast<int>(k));
      return 1;
    }
  }

  std::vector<double> capture_factor(request.traces.size(), 1.0);
  FieldPointRecord record;
  for (int i = 0; i < n; ++i) {
    if (reader.read_point(i, record, log) != 0)
      return 1;
    const auto& p = record.position_ft;
    table.position[static_cast<std::size_t>(i)] = reference_value(request, p[0], p[1], p[2]);
    for (std::size_t k = 0; k < request.traces.size(); ++k) {
      double& value = table.out_data[k][static_cast<std::size_t>(i)];
      if (const int result = trace_value(request.traces[k], request.ILS_type, record, i,
                                         capture_factor[k], value, log);
          result != 0)
        return result;
    }
  }

  for (std::size_t k = 0; k < request.traces.size(); ++k) {
    if (request.traces[k].cdi_filter != 1)
      continue;
    if (const int result = cdi_filter(reader.header().sample_time, reader.header().time_constant,
                                      table.out_data[k], log);
        result != 0)
      return result;
  }
  normalize_levels(request, table);
  return check_table_finite(table, log);
}

} // namespace lanvik
