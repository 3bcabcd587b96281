#include "tools/digitizer/record_chain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "common/atomic_file.h"
#include "tools/digitizer/record_line.h"

namespace tessaly {
namespace {

constexpr double kPi = 3.14159265358979;
// The calibration table holds rows 1 to 150; row 0 stays empty.
constexpr int kMaxChartPoints = 150;

std::string FilePath(const std::string& folder, const std::string& name, const char* extension) {
  return folder + name + extension;
}

// The lines of a record file that hold anything, each as its reader takes it; false when the
// file cannot be read (the status line then says so).
bool ReadRecordFile(RecordChainHost& host, const std::string& path,
                    std::vector<RecordLineItems>& lines) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) {
    host.ShowStatus("Cannot read the record file " + path);
    return false;
  }
  std::string text;
  while (std::getline(in, text)) {
    RecordLineItems items = ReadRecordLine(text);
    if (!items.numbers.empty())
      lines.push_back(std::move(items));
  }
  return true;
}

// Lines gathered whole and written at once, so a failed write keeps the file of the last
// run as it was.
class RecordOutput {
public:
  explicit RecordOutput(std::string path) : path_(std::move(path)) {}
  void Line(const std::string& text) {
    bytes_ += text;
    bytes_ += "\r\n";
  }
  bool Save(RecordChainHost& host) {
    std::string error;
    if (WriteFileAtomically(std::filesystem::path(path_), bytes_, error))
      return true;
    host.ShowStatus("The record cannot be written: " + error);
    return false;
  }

private:
  std::string path_;
  std::string bytes_;
};

double NumberAt(const RecordLineItems& line, std::size_t index) {
  return index < line.numbers.size() ? line.numbers[index] : 0.0;
}

std::string Zoned(std::initializer_list<std::string> items) {
  PrintedLine line;
  bool first = true;
  for (const std::string& item : items) {
    if (first)
      line.Then(item);
    else
      line.Zone(item);
    first = false;
  }
  return line.Text();
}

// The untilting turns every point about the pivot P by the bottom edge's slant θ. Every point
// is taken as lying above P, on the side where the recording lies.
struct Pivot {
  double x = 0;
  double y = 0;
  double theta = 0;
  bool mirrored = false;

  void Turn(double& px, double& py) const {
    const double d = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
    const double alpha = px == x ? kPi / 2 : std::atan(std::fabs((py - y) / (px - x)));
    px = mirrored ? x - d * std::cos(alpha - theta) : x + d * std::cos(alpha - theta);
    py = y + d * std::sin(alpha - theta);
  }
};

} // namespace

bool UntiltRecord(RecordChainHost& host, const std::string& folder, const std::string& run,
                  int record_type, EventArray& event_x, EventArray& event_y, int event_count,
                  RecordCorners& corners, double& top_corner_x, double& top_corner_y) {
  const bool calibration = record_type == 2;
  std::vector<RecordLineItems> raw;
  if (!ReadRecordFile(host, FilePath(folder, run, ".dat"), raw))
    return false;
  host.ShowStatus("Untilting record... Please Wait...");
  // Bottom corners one above the other leave the slant undefined: nothing is written rather
  // than a record of undefined numbers.
  if (corners.lrx == corners.llx) {
    host.ShowStatus("The lower corners have the same x: the record cannot be untilted");
    return false;
  }
  Pivot pivot;
  pivot.theta = std::atan(std::fabs((corners.lry - corners.lly) / (corners.lrx - corners.llx)));
  double top_x = 0, top_y = 0;
  if (corners.lry < corners.lly) {
    pivot.mirrored = true;
    pivot.x = corners.urx;
    pivot.y = corners.lry - (corners.urx - corners.lrx) * std::tan(pivot.theta);
    corners.lrx = corners.urx;
    top_x = corners.ulx;
    top_y = corners.uly;
  } else {
    pivot.x = corners.ulx;
    pivot.y = corners.lly - (corners.llx - corners.ulx) * std::tan(pivot.theta);
    corners.llx = corners.ulx;
    top_x = corners.urx;
    top_y = corners.ury;
  }
  corners.lly = pivot.y;
  corners.lry = pivot.y;

  RecordOutput out(FilePath(folder, run, calibration ? ".cal" : ".out"));
  if (calibration)
    out.Line(PrintedDouble(pivot.y));
  for (int i = 1; i <= event_count; ++i)
    pivot.Turn(event_x[static_cast<std::size_t>(i)], event_y[static_cast<std::size_t>(i)]);
  // The top corner keeps its x; only its height is the untilted one.
  top_corner_x = top_x;
  pivot.Turn(top_x, top_y);
  top_corner_y = top_y;

  const std::size_t first = calibration ? 0 : 4;
  const std::string end = PrintedDouble(kEndMark);
  for (std::size_t i = first; i < raw.size(); ++i) {
    const RecordLineItems& line = raw[i];
    if (IsEndLine(line)) {
      out.Line(calibration ? Zoned({end, end, end}) : Zoned({end, end}));
      continue;
    }
    const std::size_t at = calibration ? 1 : 0;
    double x = NumberAt(line, at);
    double y = NumberAt(line, at + 1);
    pivot.Turn(x, y);
    if (calibration)
      out.Line(Zoned({PrintedDouble(NumberAt(line, 0)), PrintedDouble(x), PrintedDouble(y)}));
    else
      out.Line(Zoned({PrintedDouble(x), PrintedDouble(y)}));
  }
  if (!out.Save(host))
    return false;
  if (calibration)
    host.ShowStatus("Cal chart saved as:" + folder + run + ".CAL");
  return true;
}

bool ApplyCalibration(RecordChainHost& host, const std::string& folder, const std::string& run,
                      double& baseline, bool& calibrated, const std::string& cal_name) {
  std::vector<RecordLineItems> chart, record;
  if (!ReadRecordFile(host, FilePath(folder, cal_name, ".cal"), chart) ||
      !ReadRecordFile(host, FilePath(folder, run, ".out"), record))
    return false;
  host.ShowStatus("Applying calibration to trace");
  // A height is placed between two neighbouring chart points; a chart needs two of them, and
  // the table takes no more than its 150 rows.
  const std::size_t points = chart.empty() ? 0 : chart.size() - 1;
  if (points < 2 || points > static_cast<std::size_t>(kMaxChartPoints)) {
    host.ShowStatus("The calibration chart " + FilePath(folder, cal_name, ".cal") +
                    " needs 2 to 150 points");
    return false;
  }
  const auto v = static_cast<float>(NumberAt(chart[0], 0));
  std::array<float, kMaxChartPoints + 1> value{}, height{}, chart_y{};
  const int last = static_cast<int>(points);
  for (int k = 1; k <= last; ++k) {
    const RecordLineItems& row = chart[static_cast<std::size_t>(k)];
    value[static_cast<std::size_t>(k)] = static_cast<float>(NumberAt(row, 0));
    chart_y[static_cast<std::size_t>(k)] = static_cast<float>(NumberAt(row, 2));
    height[static_cast<std::size_t>(k)] = chart_y[static_cast<std::size_t>(k)] - v;
  }

  RecordOutput out(FilePath(folder, run, ".tmp"));
  const auto base = static_cast<float>(baseline);
  for (const RecordLineItems& line : record) {
    if (IsEndLine(line))
      continue;
    const auto x = static_cast<float>(NumberAt(line, 0));
    const float t = static_cast<float>(NumberAt(line, 1)) - base;
    // Heights above the first point or below the last go on along the outermost pair.
    int k = 2;
    while (k < last && height[static_cast<std::size_t>(k)] > t)
      ++k;
    const auto row = static_cast<std::size_t>(k);
    const float result = value[row] + (t - height[row]) / (chart_y[row - 1] - chart_y[row]);
    out.Line(Zoned({PrintedSingle(x), PrintedSingle(result)}));
  }
  out.Line(Zoned({PrintedDouble(kEndMark), PrintedDouble(kEndMark)}));
  if (!out.Save(host))
    return false;
  calibrated = true;
  return true;
}

bool NormalizeRecord(RecordChainHost& host, const std::string& folder, const std::string& run,
                     uint8_t& unit_choice) {
  std::vector<RecordLineItems> db;
  if (!ReadRecordFile(host, FilePath(folder, run, ".db"), db))
    return false;
  unit_choice = 0;
  host.ShowStatus(" Please choose scale: 1)Volts    2)mVolts    3)uVolts");
  host.FocusUnitBox();
  while (unit_choice == 0) {
    host.LetEventsRun();
    if (host.Cancelled())
      return false;
    if (unit_choice == 0)
      host.Pause(10);
  }
  const float m = unit_choice == 2 ? 1000.0f : unit_choice == 3 ? 1000000.0f : 1.0f;

  host.ShowStatus("Normalizing record");
  struct Point {
    float a;
    float b;
  };
  std::vector<Point> linear;
  float minimum = 1000000.0f;
  std::size_t i_min = 0;
  RecordOutput nn(FilePath(folder, run, ".nn"));
  for (const RecordLineItems& line : db) {
    const float angle = 3.14159f / 180.0f * static_cast<float>(NumberAt(line, 0));
    const float db_value = static_cast<float>(NumberAt(line, 1));
    const float amplitude = m * std::sqrt(std::pow(10.0f, db_value / 10.0f) * 0.05f);
    linear.push_back({angle, amplitude});
    if (amplitude < minimum) {
      minimum = amplitude;
      i_min = linear.size();
    }
    nn.Line(Zoned({PrintedSingle(angle), PrintedSingle(amplitude)}));
  }

  float maximum = 0;
  std::size_t i_max = 0;
  RecordOutput ou2(FilePath(folder, run, ".ou2"));
  for (std::size_t i = 1; i <= linear.size(); ++i) {
    Point& point = linear[i - 1];
    point.b = i == i_min || point.b < minimum ? 0.0f : point.b - minimum;
    if (point.b > maximum) {
      maximum = point.b;
      i_max = i;
    }
    ou2.Line(Zoned({PrintedSingle(point.a), PrintedSingle(point.b)}));
  }

  RecordOutput nor(FilePath(folder, run, ".nor"));
  for (int blank = 0; blank < 9; ++blank)
    nor.Line(std::string(11, ' '));
  // A flat record has no largest amplitude to divide by: its points all stay at 0.
  for (std::size_t i = 1; i <= linear.size(); ++i) {
    const Point& point = linear[i - 1];
    float e = 0;
    if (maximum > 0)
      e = i == i_max || point.b > maximum ? 1.0f : point.b * (1.0f / maximum);
    nor.Line(Zoned({PrintedSingle(point.a), PrintedSingle(e)}));
  }
  if (!nn.Save(host) || !ou2.Save(host) || !nor.Save(host))
    return false;
  host.ShowStatus("Complete.. *.NOR = normalized, *.NN = not normalized, *.DB = dB");
  return true;
}

bool EventAdjustRecord(RecordChainHost& host, const std::string& folder, const std::string& run,
                       const EventAdjustment& adjustment, bool& calibrated) {
  const bool calibrated_mode = calibrated;
  calibrated = false;
  std::vector<RecordLineItems> input;
  if (!ReadRecordFile(host, FilePath(folder, run, calibrated_mode ? ".tmp" : ".out"), input))
    return false;
  const int n = adjustment.event_count;
  if (n < 2 || n > kMaxEvents) {
    host.ShowStatus("Event adjustment needs 2 to 50 event marks");
    return false;
  }
  // The marks in the order of their x, wherever on the recording each was entered: a point
  // takes its value from the two marks that enclose it, and beyond the outermost ones from
  // the line through the two nearest.
  std::vector<std::pair<double, double>> marks;
  for (int i = 1; i <= n; ++i)
    marks.emplace_back(adjustment.event_x[static_cast<std::size_t>(i)],
                       adjustment.event_value[static_cast<std::size_t>(i)]);
  std::sort(marks.begin(), marks.end());
  // Every trace is taken toward increasing values: a point that goes back repeats the last
  // value, so the trace stays one curve over the x axis.
  const double start = -99999;

  host.ShowStatus("Event adjusting record... Please Wait...");
  const double h = adjustment.top_y - adjustment.bottom_y;
  RecordOutput out(FilePath(folder, run, calibrated_mode ? ".db" : ".plt"));
  // A failure keeps the lines adjusted so far, and says why.
  const auto stop = [&](const std::string& why) {
    out.Save(host);
    host.ShowStatus("Event adjustment stopped: " + why);
    return false;
  };
  for (std::size_t i = 0; i + 1 < marks.size(); ++i)
    if (marks[i].first == marks[i + 1].first)
      return stop("two event marks at the same x");
  if (!calibrated_mode && h == 0)
    return stop("the recording has no height");

  int trace = 1;
  double p = start;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const RecordLineItems& line = input[i];
    if (IsEndLine(line)) {
      if (i + 1 < input.size()) {
        out.Line("    ");
        ++trace;
        p = start;
      }
      continue;
    }
    const double x = NumberAt(line, 0);
    const double y = NumberAt(line, 1);
    std::size_t lo = 0;
    while (lo + 2 < marks.size() && x > marks[lo + 1].first)
      ++lo;
    const auto [x1, v1] = marks[lo];
    const auto [x2, v2] = marks[lo + 1];
    double u = v1 + (v2 - v1) * (x - x1) / (x2 - x1);
    // The record keeps x to fifteen digits, the marks to full precision: a point on a mark
    // takes the mark's value, not one a rounding off it (3.7E-15 for 0).
    const double noise = 1e-9 * std::abs(v2 - v1);
    if (std::abs(u - v1) <= noise)
      u = v1;
    else if (std::abs(u - v2) <= noise)
      u = v2;
    if (calibrated_mode) {
      out.Line(PrintedLine(PrintedDouble(u)).Then(",").Then(PrintedDouble(y)).Text());
      continue;
    }
    if (trace > 3)
      return stop("a fourth trace has no scale");
    const double top = adjustment.scale_top[static_cast<std::size_t>(trace)];
    const double bottom = adjustment.scale_bottom[static_cast<std::size_t>(trace)];
    const double w = bottom + (top - bottom) * (y - adjustment.bottom_y) / h;
    if (u < p)
      u = p;
    p = u;
    out.Line(PrintedLine(PrintedDouble(u)).Then(",").Then(PrintedDouble(w)).Text());
  }
  return out.Save(host);
}

bool RunPostProcessingChain(RecordChainHost& host, RavelinState& state, RecordCorners& corners,
                            bool calibration_record, bool apply_calibration) {
  const std::string& folder = state.strRecordDir;
  const std::string& run = state.strRunName;
  if (!UntiltRecord(host, folder, run, calibration_record ? 2 : 1, state.dblEventX, state.dblEventY,
                    state.bytEventCount, corners, state.dblTopCornerX, state.dblTopCornerY))
    return false;
  if (calibration_record)
    return true;
  const EventAdjustment adjustment{state.dblEventX,    state.dblEventValue,  state.bytEventCount,
                                   state.dblScaleTop,  state.dblScaleBottom, corners.lly,
                                   state.dblTopCornerY};
  bool calibrated = false;
  if (apply_calibration) {
    double baseline = corners.lly;
    if (!ApplyCalibration(host, folder, run, baseline, calibrated, state.strCalName) ||
        !EventAdjustRecord(host, folder, run, adjustment, calibrated) ||
        !NormalizeRecord(host, folder, run, state.bytUnitChoice))
      return false;
  }
  return EventAdjustRecord(host, folder, run, adjustment, calibrated);
}

} // namespace tessaly
