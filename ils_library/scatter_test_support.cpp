/*
 * Sets up a complete run in a temporary folder, with the card text in run.dat and the listing in
 * run.out, and ties the parts together in one RunContext. A test sets the system, adds elements
 * and sets the flight, then hands the context to the code under test. Results come back through
 * the field block store and the listing file.
 */
#include "scatter_test_support.h"

#include "constants.h"

namespace lanvik::test {

ScatterRun::ScatterRun(const std::string& input, int cards, bool force_file_stores, int threads)
    : model_(std::make_unique<LibraryModel>()), workers_(threads) {
  // The text has to be on disk before input_ opens the file.
  write_file(folder_.path() / "run.dat", input);
  input_.open(folder_.path() / "run.dat");
  listing_.create(folder_.path() / "run.out");
  stores_.scratch_dir = folder_.path();
  stores_.options.force_file_form = force_file_stores;
  progress_.start(cards);
  context_ = std::make_unique<RunContext>(RunContext{
      input_, listing_, field_file_, *model_, stores_, progress_, stop_, workers_, {}, {}});
  // A default system gives tests that just read cards a wavelength for the unit W, about 8.94
  // feet.
  set_system('L', 'A', FREQUENCY_110_MHZ);
}

// Releases the stores while the scratch folder still exists: folder_ is the first member, so it is
// destroyed last.
ScatterRun::~ScatterRun() { stores_.release(); }

void ScatterRun::set_system(char system_letter, char far_field_code, double frequency_hz) {
  SystemRecord& system = model_->system;
  system.system_letter = system_letter;
  system.two_frequency = 0;
  system.far_field_code = far_field_code;
  system.ground_code = 'G';
  system.centre_wavelength = C_FT_PER_S / frequency_hz;
  array(0).wavelength = system.centre_wavelength;
  array(0).wave_number = TWO_PI / array(0).wavelength;
}

void ScatterRun::set_two_frequency(double frequency_hz, double separation_hz) {
  // Has to come first, because it clears two_frequency and gives array 0 the centre wavelength;
  // both are overwritten below. At 110 MHz with 10 kHz separation, array 0 gets 110.005 MHz and
  // array 1 gets 109.995 MHz.
  set_system('L', 'A', frequency_hz);
  model_->system.two_frequency = 1;
  model_->system.clearance_weight = 1.0;
  array(0).wavelength = C_FT_PER_S / (frequency_hz + separation_hz / 2.0);
  array(1).wavelength = C_FT_PER_S / (frequency_hz - separation_hz / 2.0);
  for (int a = 0; a < 2; ++a)
    array(a).wave_number = TWO_PI / array(a).wavelength;
}

void ScatterRun::add_element(int array_index, const Vec3& position, Complex csb, Complex sbo) {
  ArrayRecord& record = array(array_index);
  const std::size_t e = static_cast<std::size_t>(record.element_count++);
  record.element_position[e] = position;
  record.csb_current[e] = csb;
  record.sbo_current[e] = sbo;
  // The count already includes the new element, so this is a running mean: heights 10 and then 20
  // give (10 * 1 + 20) / 2 = 15.
  const double n = record.element_count;
  record.centroid_x = (record.centroid_x * (n - 1) + position.x) / n;
  record.centroid_y = (record.centroid_y * (n - 1) + position.y) / n;
  record.centroid_z = (record.centroid_z * (n - 1) + position.z) / n;
  ElementPattern& pattern = model_->arrays.pattern[static_cast<std::size_t>(array_index)];
  pattern.code = 'I';
  pattern.point_count = 2;
  pattern.angle[0] = -180.0;
  pattern.angle[1] = 180.0;
  pattern.value[0] = pattern.value[1] = 1.0;
}

void ScatterRun::set_flight(const std::vector<FlightPoint>& points, double sample_time_s) {
  // The storage is sized for the flight before the points are written, and the count in the
  // context must match what was put.
  stores_.alloc_work_storage(points.size());
  stores_.flight_points.begin_writing();
  for (const FlightPoint& point : points)
    stores_.flight_points.put(point);
  stores_.flight_points.finish_writing();
  context_->flight.flight_point_count = static_cast<int>(points.size());
  context_->flight.flight_sample_time = sample_time_s;
}

std::vector<FieldBlock> ScatterRun::blocks() const {
  std::vector<FieldBlock> out(stores_.field_blocks.size());
  FieldBlockStore::Reader reader(stores_.field_blocks);
  reader.read(out);
  return out;
}

std::string ScatterRun::listing() {
  // Closing flushes the buffered text, without which the file could be read back incomplete.
  listing_.close();
  return read_file(folder_.path() / "run.out");
}

std::vector<FlightPoint> straight_flight(const Vec3& from, const Vec3& step, int count,
                                         const Vec3& velocity) {
  std::vector<FlightPoint> points;
  // Multiplying from the start avoids summing up rounding errors. The velocity is stored as given
  // and need not agree with the step.
  for (int i = 0; i < count; ++i)
    points.push_back({from.x + i * step.x, from.y + i * step.y, from.z + i * step.z, velocity.x,
                      velocity.y, velocity.z});
  return points;
}

} // namespace lanvik::test
