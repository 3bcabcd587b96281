#include "total_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "array_fields.h"
#include "field_file.h"
#include "field_pass.h"
#include "point_workers.h"
#include "run_listing.h"
#include "system_record.h"
#include "work_stores.h"

namespace lanvik {
namespace {

bool all_finite(const FieldBlock& block) {
  for (const double value : field_block_values(block))
    if (!std::isfinite(value))
      return false;
  return true;
}

// The listing's magnitudes of one point: |CSB| and |SBO| of each array's total field.
struct TotalMagnitudes {
  double value[4] = {};
};

// The incident block of one point, and the listing's magnitudes of the total fields (the
// scattered field as the receiver weights it plus the incident field) for each array.
FieldBlock incident_block(const SystemRecord& system, const ArraySet& arrays, int array_count,
                          const FlightPoint& point, const FieldBlock& scattered,
                          double total_magnitudes[4]) {
  static constexpr ReceiverWeights INCIDENT_WEIGHTS{0.0, 0.0, 0.0, 1.0};
  const Vec3 position{point.x, point.y, point.z};
  FieldBlock incident;
  for (int a = 0; a < array_count; ++a) {
    const Complex sum = a == 0 ? scattered.crs_sum : scattered.clr_sum;
    const Complex difference = a == 0 ? scattered.crs_diff : scattered.clr_diff;
    const Complex scattered_csb = (sum + difference) / 2.0;
    const Complex scattered_sbo = (sum - difference) / 2.0;
    Complex csb[2], sbo[2];
    direct_fields(arrays.record[static_cast<std::size_t>(a)],
                  arrays.pattern[static_cast<std::size_t>(a)], system.ground_code, position, csb,
                  sbo);
    Complex direct_csb = csb[0] + csb[1];
    Complex direct_sbo = sbo[0] + sbo[1];
    add_to_field_block(a, direct_csb, direct_sbo, INCIDENT_WEIGHTS, system.clearance_weight,
                       incident);
    total_magnitudes[2 * a] = magnitude(scattered_csb + direct_csb);
    total_magnitudes[2 * a + 1] = magnitude(scattered_sbo + direct_sbo);
  }
  return incident;
}

// Whether the point is an element of a used array or that element's ground image, where
// the field of a point source has no value.
bool on_element_or_image(const FlightPoint& point, const ArraySet& arrays, int array_count) {
  for (int a = 0; a < array_count; ++a) {
    const ArrayRecord& array = arrays.record[static_cast<std::size_t>(a)];
    for (int e = 0; e < array.element_count; ++e) {
      const Vec3& element = array.element_position[static_cast<std::size_t>(e)];
      if (point.x == element.x && point.y == element.y &&
          (point.z == element.z || point.z == -element.z))
        return true;
    }
  }
  return false;
}

// The cause the user can mend: the flight path through an antenna, the scatterer cards, or
// array values so large that the field overflows.
void report_non_finite_field(RunListing& listing, std::size_t index, const FlightPoint& point,
                             const ArraySet& arrays, int array_count, bool scattered) {
  listing.print("ERROR! The %s field at flight point %zu (%.2f, %.2f, %.2f) is not finite: ",
                scattered ? "scattered" : "direct", index + 1, point.x, point.y, point.z);
  if (scattered)
    listing.write("check the positions and dimensions of the SP and SW cards.\n");
  else if (on_element_or_image(point, arrays, array_count))
    listing.write("the point lies on an antenna element or its image.\n");
  else
    listing.write("check the element positions and amplitudes of the CO and CL records.\n");
}

// Points per chunk of the table: the threads wait for one another and the run's thread
// writes once per chunk. Small enough that the two chunks of output held at a time (about
// 0.8 MB) cost little to fault in on a run's first use.
constexpr std::size_t TABLE_CHUNK_POINTS = 1024;

// The widest row of finite values in a one-byte decimal separator: three "%10.2f" of up
// to 309 integer digits and four " %10.4e", with the line end. A wider one (a locale
// with a longer separator) is formatted again at its own length.
constexpr std::size_t ROW_BUFFER_CHARS = 1024;

// Appends the point's table row: its position, then |CSB| and |SBO| of each array.
void append_table_row(std::string& rows, const FlightPoint& point, const TotalMagnitudes& total,
                      int array_count) {
  const double* m = total.value;
  auto format = [&](char* out, std::size_t size) {
    return array_count == 1
               ? std::snprintf(out, size, "%10.2f %10.2f %10.2f %10.4e %10.4e\r\n", point.x,
                               point.y, point.z, m[0], m[1])
               : std::snprintf(out, size, "%10.2f %10.2f %10.2f %10.4e %10.4e %10.4e %10.4e\r\n",
                               point.x, point.y, point.z, m[0], m[1], m[2], m[3]);
  };
  char row[ROW_BUFFER_CHARS];
  const int length = format(row, sizeof row);
  if (length < 0)
    return;
  const std::size_t chars = static_cast<std::size_t>(length);
  if (chars < sizeof row) {
    rows.append(row, chars);
    return;
  }
  const std::size_t at = rows.size();
  rows.resize(at + chars + 1);
  format(rows.data() + at, chars + 1);
  rows.resize(at + chars);
}

// What one slice of a chunk leaves for the run's thread to write: the rows of its points
// up to the first whose field is not finite, whose records are then in the chunk's
// record buffer.
struct SliceOutput {
  std::string rows;         // the listing's CR LF line ends
  std::size_t good_end = 0; // chunk index of the slice's first non-finite point, or its end
};

// One chunk of the table: formatted by the threads, then written by the run's thread
// while the threads format the next chunk. Reused chunk after chunk, so the output held
// never grows with the flight path and the rows' strings keep their room.
struct TableChunk {
  std::vector<unsigned char> records =
      std::vector<unsigned char>(TABLE_CHUNK_POINTS * FIELD_FILE_POINT_BYTES);
  std::vector<SliceOutput> slices =
      std::vector<SliceOutput>((TABLE_CHUNK_POINTS + PASS_SLICE_POINTS - 1) / PASS_SLICE_POINTS);
  std::size_t first_index = 0; // of its first point in the flight path
  std::size_t count = 0;
  std::size_t good_end = 0;   // its first point whose field is not finite, or count
  FlightPoint bad_point;      // that point
  bool bad_scattered = false; // whether its scattered field (else its direct one) is at fault
};

// Finds the chunk's first point whose field is not finite from its slices.
void find_good_end(TableChunk& chunk, std::span<const FlightPoint> points,
                   std::span<const FieldBlock> blocks) {
  chunk.good_end = chunk.count;
  for (std::size_t s = 0; s * PASS_SLICE_POINTS < chunk.count; ++s) {
    if (chunk.slices[s].good_end < std::min(chunk.count, (s + 1) * PASS_SLICE_POINTS)) {
      chunk.good_end = chunk.slices[s].good_end;
      chunk.bad_point = points[chunk.good_end];
      chunk.bad_scattered = !all_finite(blocks[chunk.good_end]);
      return;
    }
  }
}

// Writes the chunk's records and rows in point order, and then the error line of a point
// whose field is not finite, which ends the run.
void write_chunk(const TableChunk& chunk, FieldFileWriter& field_file, RunListing& listing,
                 const ArraySet& arrays, int array_count) {
  field_file.write_points(std::span(chunk.records).first(chunk.good_end * FIELD_FILE_POINT_BYTES));
  for (std::size_t s = 0; s * PASS_SLICE_POINTS < chunk.good_end; ++s)
    listing.write_crlf(chunk.slices[s].rows);
  if (chunk.good_end < chunk.count)
    report_non_finite_field(listing, chunk.first_index + chunk.good_end, chunk.bad_point, arrays,
                            array_count, chunk.bad_scattered);
}

// The flight points and their scattered-field blocks chunk by chunk, in point order: in
// place, piece by piece, when both stores are in memory (no copies, no buffers to fault
// in), read from their scratch files otherwise.
class PointChunks {
public:
  explicit PointChunks(const WorkStores& stores)
      : in_memory_(!stores.flight_points.is_file() && !stores.field_blocks.is_file()),
        stores_(stores) {
    if (in_memory_)
      return;
    point_reader_.emplace(stores.flight_points);
    block_reader_.emplace(stores.field_blocks);
    point_buffer_.resize(TABLE_CHUNK_POINTS);
    block_buffer_.resize(TABLE_CHUNK_POINTS);
  }

  // The next chunk of at most TABLE_CHUNK_POINTS points, never across two pieces; none
  // after the last. Failures to read a scratch file throw RunError.
  std::size_t next(std::span<const FlightPoint>& points, std::span<const FieldBlock>& blocks) {
    if (in_memory_) {
      const FlightPointStore& point_store = stores_.flight_points;
      while (piece_ < point_store.memory_piece_count() &&
             next_in_piece_ == point_store.memory_piece(piece_).size()) {
        ++piece_;
        next_in_piece_ = 0;
      }
      if (piece_ == point_store.memory_piece_count())
        return 0;
      const std::span<const FlightPoint> piece_points = point_store.memory_piece(piece_);
      const std::size_t count = std::min(TABLE_CHUNK_POINTS, piece_points.size() - next_in_piece_);
      points = piece_points.subspan(next_in_piece_, count);
      blocks = stores_.field_blocks.memory_piece(piece_).subspan(next_in_piece_, count);
      next_in_piece_ += count;
      return count;
    }
    const std::size_t count = point_reader_->read(point_buffer_);
    block_reader_->read(std::span(block_buffer_).first(count));
    points = std::span(point_buffer_).first(count);
    blocks = std::span(block_buffer_).first(count);
    return count;
  }

private:
  bool in_memory_;
  const WorkStores& stores_;
  std::size_t piece_ = 0;
  std::size_t next_in_piece_ = 0;
  std::optional<FlightPointStore::Reader> point_reader_;
  std::optional<FieldBlockStore::Reader> block_reader_;
  std::vector<FlightPoint> point_buffer_;
  std::vector<FieldBlock> block_buffer_;
};

} // namespace

int total_fields(const SystemRecord& system, const ArraySet& arrays, const FlightResults& flight,
                 WorkStores& stores, FieldFileWriter& field_file, RunListing& listing,
                 PointWorkers& workers, const std::atomic<bool>& stop_requested) {
  const bool two_frequency = system.two_frequency == 1;
  const int array_count = two_frequency ? 2 : 1;
  field_file.write_header(flight.flight_point_count, flight.flight_sample_time,
                          flight.flight_time_constant);
  listing.write("\nTotal Fields\n");
  listing.write("   Feet       Feet       Feet   ");
  listing.write("  Magnitude  Magnitude");
  listing.write(two_frequency ? "  Magnitude  Magnitude\n" : "\n");

  PointChunks source(stores);
  std::span<const FlightPoint> points;
  std::span<const FieldBlock> blocks;
  TableChunk chunks[2];
  TableChunk* unwritten = nullptr; // formatted, not yet written
  auto interrupted = [&] {
    if (unwritten)
      write_chunk(*unwritten, field_file, listing, arrays, array_count);
    return report_interrupted(listing);
  };
  std::size_t index = 0;
  for (int next = 0;; next = 1 - next) {
    // A long table stops promptly: the stop is tested before every chunk and work unit.
    if (stop_requested.load())
      return interrupted();
    const std::size_t count = source.next(points, blocks);
    if (count == 0)
      break;
    TableChunk& chunk = chunks[next];
    chunk.first_index = index;
    chunk.count = count;
    // The threads compute the incident fields and format the rows and records of their
    // slices; the run's thread meanwhile writes the chunk before, so that the files are
    // written in point order.
    const bool finished = workers.for_each_slice(
        count, PASS_SLICE_POINTS, stop_requested,
        [&](int, std::size_t begin, std::size_t end) {
          SliceOutput& out = chunk.slices[begin / PASS_SLICE_POINTS];
          out.rows.clear();
          out.good_end = end;
          for (std::size_t i = begin; i < end; ++i) {
            TotalMagnitudes total;
            const FieldBlock incident =
                incident_block(system, arrays, array_count, points[i], blocks[i], total.value);
            // A field of finite parts can still have a magnitude beyond a double (an
            // element current near 1e308): that too ends the run instead of listing "inf".
            const bool magnitudes_finite =
                std::all_of(total.value, total.value + 2 * array_count,
                            [](double value) { return std::isfinite(value); });
            if (!all_finite(incident) || !all_finite(blocks[i]) || !magnitudes_finite) {
              out.good_end = i;
              return;
            }
            encode_field_file_point(points[i], blocks[i], incident,
                                    chunk.records.data() + i * FIELD_FILE_POINT_BYTES);
            append_table_row(out.rows, points[i], total, array_count);
          }
        },
        [&] {
          if (unwritten)
            write_chunk(*unwritten, field_file, listing, arrays, array_count);
          unwritten = nullptr;
        });
    if (!finished)
      return interrupted();
    find_good_end(chunk, points, blocks);
    if (chunk.good_end < count) {
      write_chunk(chunk, field_file, listing, arrays, array_count);
      return -1;
    }
    unwritten = &chunk;
    index += count;
  }
  if (unwritten)
    write_chunk(*unwritten, field_file, listing, arrays, array_count);
  field_file.finish();
  listing.write("End of Run.\n");
  return 0;
}

} // namespace lanvik
