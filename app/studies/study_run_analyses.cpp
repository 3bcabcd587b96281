/*
 * Reduces computed plot files to summary figures in an AnalysisResult: course width, symmetry and
 * clearance for an orbit run, glide angle and level positions for a level run, and mean, roughness
 * and bends for a VOR orbit. The two ILS analyses walk the rows once, comparing each sample with
 * the one before to find level crossings, and fill the result after the last row. The VOR analysis
 * chains its steps: read the points, average them, recover the raw values, resample to a fixed
 * rate, filter, and resample back. Failures return false with a text in reason.
 */
#include "studies/study_run_analyses.h"

#include <cmath>
#include <vector>

#include "common/file_resolver.h"
#include "common/text_lines.h"
#include "plots/tolerance_trace_filters.h"
#include "plots/tolerance_vor_flight_info.h"
#include "plots/zone_statistics.h"
#include "studies/iteration_case_files.h"

namespace tessaly {

namespace {

// One data row of an ILS plot file: position and first trace. False for a row that lacks
// either item; `reason` is set when an item is no number.
bool DataRow(const std::string& line, float& x, float& y, std::string& reason) {
  const std::string item1 = PlotItem(line, 1), item2 = PlotItem(line, 2);
  if (item1.empty() || item2.empty())
    return false;
  // A row with a missing item leaves reason untouched while a malformed number sets it; callers
  // tell a skipped row from a failed file by that, so reason must be empty on entry.
  if (!ReadPlotNumber(item1, x) || !ReadPlotNumber(item2, y)) {
    reason = "no number in \"" + line + "\"";
    return false;
  }
  return true;
}

// Rising and falling traces both count, ends included, so 5 to 0 and 0 to -5 each pass level 0.
// Callers that want the first crossing need their own flag.
bool Passes(float from, float to, float level) {
  return (from <= level && to >= level) || (from >= level && to <= level);
}

constexpr double kPi = 3.14159265358979;
// kBendCutoff has the same 8 written out; the two must change together, or the cutoff no longer
// means a 36.5 s period.
constexpr double kResampledRate = 8; // points per second of flight
// A period of 36.5 s at 8 points a second: the bends the flight inspection judges.
constexpr double kBendCutoff = 1.0 / (8 * 36.5);
constexpr int32_t kBendPoles = 4;
constexpr double kBendRipple = 0.05;
constexpr int kVorHeaderLines = 6;

// The raw values at the positions that ZoneTraceStatistics kept, walking the trace in the
// same order: a kept position is a trace point or lies between two neighbours.
std::vector<float> KeptRawValues(const std::vector<float>& X, const std::vector<float>& Y,
                                 int32_t count, const std::vector<float>& kept_x,
                                 int32_t kept_count) {
  std::vector<float> raw(static_cast<std::size_t>(kept_count), 0);
  // The index is not reset between kept positions, so several may fall in one interval, but they
  // must follow the trace's order. A position that is not found runs the index to the end and
  // leaves its value and the later ones 0.
  std::size_t i = 0;
  const auto size = static_cast<std::size_t>(count);
  for (std::size_t j = 0; j < raw.size(); ++j) {
    const float x = kept_x[j];
    while (i < size) {
      if (X[i] == x) {
        raw[j] = Y[i];
        break;
      }
      // A match with the next point is left to the next pass, which copies its value exactly. This
      // also keeps the divisor below from being 0. Between points (10, 4) and (12, 8), a kept
      // position of 11 gives 4 + 4 * 1 / 2 = 6.
      if (i + 1 < size && X[i + 1] != x && Passes(X[i], X[i + 1], x)) {
        raw[j] = Y[i] + (Y[i + 1] - Y[i]) * (x - X[i]) / (X[i + 1] - X[i]);
        break;
      }
      ++i;
    }
  }
  return raw;
}

} // namespace

bool AnalyzeOrbitRunFile(const std::string& path, AnalysisResult& result, std::string& reason) {
  PlotFileBody body;
  if (!ReadPlotFileBody(path, body, reason))
    return false;
  float y0 = kRunAnalysisStartValue, x0 = 0;
  float min90 = kRunAnalysisStartValue, min90_at = 0;
  float min150 = kRunAnalysisStartValue, min150_at = 0;
  float c0 = 0, c_plus = 0, c_minus = 0;
  bool found0 = false, found_plus = false, found_minus = false;
  float w = 0, s = 0;
  for (const std::string& line : body.data_lines) {
    float x = 0, y = 0;
    if (!DataRow(line, x, y, reason)) {
      if (!reason.empty())
        return false;
      continue;
    }
    if (x > 10 && x < 35) {
      // On equal magnitudes the later row wins, because the test is "less or equal".
      if (std::fabs(y) <= min90) {
        min90 = std::fabs(y);
        min90_at = x;
      }
    } else if (x >= -35 && x <= -10) {
      if (std::fabs(y) <= min150) {
        min150 = std::fabs(y);
        min150_at = x;
      }
    } else if (x > -10 && x < 10) {
      if (!found0 && Passes(y0, y, 0)) {
        float f = 0;
        if (y0 == y)
          f = 500;
        else if (static_cast<float>(y - y0) != 0)
          f = -y0 / (y - y0);
        // Linear interpolation to zero: from (-1, 30) to (1, -10), f is 0.75 and c0 is -1 + 2 *
        // 0.75 = 0.5. The 150 crossings below take the row's position without interpolating.
        c0 = x0 + (x - x0) * f;
        found0 = true;
      }
      if (x > -4 && x < 4) {
        if (!found_plus && Passes(y0, y, 150)) {
          c_plus = x;
          found_plus = true;
        } else if (!found_minus && Passes(y0, y, -150)) {
          c_minus = x;
          found_minus = true;
        }
      }
    }
    // Recomputed on every data row, so the values after the last row are the ones reported. With
    // c_plus -2, c_minus 2 and c0 0.1, the width is 4 and the symmetry 1.9 / 4 * 100 = 47.5; a
    // centred zero gives 50.
    w = c_minus - c_plus;
    if (w != 0)
      s = (c_minus - c0) / w * 100;
    // Updated for rows outside the centre sector too, so the first row inside it is compared with
    // its true neighbour.
    y0 = y;
    x0 = x;
  }
  result.sngWidth = std::fabs(w);
  result.sngSymmetry = std::fabs(s);
  result.sngAngle = c0;
  result.sngClr90 = min90;
  result.sngClr90At = min90_at;
  result.sngClr150 = min150;
  result.sngClr150At = min150_at;
  return true;
}

bool AnalyzeLevelRunFile(const std::string& path, AnalysisResult& result, std::string& reason) {
  PlotFileBody body;
  if (!ReadPlotFileBody(path, body, reason))
    return false;
  float y0 = kRunAnalysisStartValue;
  float c190 = 0, c0 = 0, c75 = 0, c_minus75 = 0;
  bool found190 = false, found0 = false, found75 = false, found_minus75 = false;
  for (const std::string& line : body.data_lines) {
    float x = 0, y = 0;
    if (!DataRow(line, x, y, reason)) {
      if (!reason.empty())
        return false;
      continue;
    }
    // Only falling crossings are looked for here, and the position recorded is that of the row
    // that reached the level, not an interpolated one.
    if (y <= 190 && y0 >= 190) {
      // The start value stands for no sample: the first row cannot cross the level.
      if (!found190 && y0 != kRunAnalysisStartValue) {
        c190 = x;
        found190 = true;
      }
    } else if (y <= 0 && y0 >= 0 && !found0) {
      c0 = x;
      found0 = true;
    } else if (y <= 75 && y0 >= 75 && !found75) {
      c75 = x;
      found75 = true;
    } else if (y <= -75 && y0 >= -75 && !found_minus75) {
      c_minus75 = x;
      found_minus75 = true;
    }
    y0 = y;
  }
  // Crossings of 75 at 2.5, 0 at 3 and -75 at 3.5 give a width of 1 and a symmetry of 50.
  const float w = c_minus75 - c75;
  const float s = w != 0 ? (c_minus75 - c0) / w * 100 : 0;
  result.sngWidth = std::fabs(w);
  result.sngSymmetry = std::fabs(s);
  result.sngAngle = c0;
  result.sngStructure = c190;
  return true;
}

bool AnalyzeVorOrbitFile(const std::string& path, AnalysisResult& result, SharedState& state,
                         const std::string& list_scenario, std::string& reason) {
  const auto lines = ReadTextLines(ResolveCaseInsensitive(path));
  if (!lines) {
    reason = "plot file " + path + " not found";
    return false;
  }
  if (lines->size() < static_cast<std::size_t>(kVorHeaderLines)) {
    reason = "no segment line in " + path;
    return false;
  }
  float declared = 0;
  // The sixth line carries the point count as its second item; a fraction is dropped later, so
  // anything below 1 would ask for no rows.
  if (!ReadPlotNumber(PlotItem((*lines)[kVorHeaderLines - 1], 2), declared) || declared < 1) {
    reason = "no point count in line 6 of " + path;
    return false;
  }
  // The rows of the first segment only; a file that ends early gives fewer.
  const auto wanted = static_cast<std::size_t>(std::trunc(declared));
  std::vector<float> X, Y;
  for (std::size_t i = kVorHeaderLines; i < lines->size() && X.size() < wanted; ++i) {
    const std::string& line = (*lines)[i];
    if (line.empty())
      break;
    float x = 0, y = 0;
    if (!ReadPlotNumber(PlotItem(line, 1), x) || !ReadPlotNumber(PlotItem(line, 2), y)) {
      reason = "no number in \"" + line + "\" of " + path;
      return false;
    }
    X.push_back(x);
    Y.push_back(y);
  }
  int32_t N = static_cast<int32_t>(X.size());
  if (N < 1) {
    reason = "no point rows in " + path;
    return false;
  }

  // Must come before the range, step and speed are used, since run refers to the settings inside
  // state.
  ReadVORFlightInfo(state, list_scenario);
  const RunSettings& run = state.udtRunSettings;
  // Arc flown between two points: the circumference times step / 360. A range of 36000 ft and a
  // step of 1 degree give about 628.3 ft, so 200 ft/s yields a rate of about 0.318 points per
  // second.
  const auto arc_per_point =
      static_cast<float>(2 * run.dblVorStartRange * kPi * run.dblVorStep / 360);
  if (arc_per_point == 0) {
    reason = "the orbit's range or step is 0";
    return false;
  }
  const auto rate = static_cast<float>(run.sngVelocity * run.dblSpeedToFtPerSec / arc_per_point);

  float from = 0, to = 360;
  const IterSettings& it = state.udtIterSettings;
  // Without this option bit the whole circle from 0 to 360 is analysed.
  if ((it.bytAnalysisOptions & 32) != 0) {
    from = static_cast<float>(it.dblRestrictNear);
    to = static_cast<float>(it.dblRestrictFar);
  }

  float sum = 0;
  for (int32_t i = 0; i < N; ++i)
    sum += Y[static_cast<std::size_t>(i)];
  // Taken over all points read, even those outside a restricted range, and used again below as the
  // reference for bends. It is stored before the later steps, so a failed call can leave it in the
  // result.
  const float mean = sum / static_cast<float>(N);
  result.sngVorMean = mean;
  result.sngVorAlign = mean;

  // The moving average of the points inside the range; roughness, resampling and bends
  // then work on those points and their own positions.
  std::vector<float> A(X.size()), B(X.size());
  // ZoneTraceStatistics replaces n with the number of points it kept; N stays the full count,
  // which KeptRawValues needs to walk the original trace.
  int32_t n = N;
  int16_t first = 0;
  float upper = std::nearbyint(to), lower = std::nearbyint(from);
  if (!ZoneTraceStatistics(X, Y, n, first, A, B, upper, lower, 0) || n == 0) {
    reason = "no point inside the analysis range";
    return false;
  }
  const std::vector<float> raw = KeptRawValues(X, Y, N, A, n);

  float m = 0, p = 0;
  for (int32_t j = 0; j < n; ++j) {
    // Roughness is the largest distance between the moving average and the raw value at the same
    // position; the first of equal maxima is reported.
    const float d = std::fabs(B[static_cast<std::size_t>(j)] - raw[static_cast<std::size_t>(j)]);
    if (d > m) {
      m = d;
      p = A[static_cast<std::size_t>(j)];
    }
  }
  result.sngVorOrbitRS = m;
  result.sngVorOrbitRSAt = p;

  std::vector<float> RA, RB;
  int32_t resampled = 0;
  // The filters work at a fixed 8 points per second, so the raw trace is brought from its own rate
  // to that one first.
  ResampleTrace(A, raw, n, RA, RB, resampled, rate, static_cast<float>(kResampledRate));
  if (state.bytUseAlphaBeta != 0) {
    if (!AlphaBetaFilterTrace(RB, resampled, static_cast<float>(kResampledRate), 0)) {
      reason = "fewer than 30 resampled points for the alpha-beta filter";
      return false;
    }
  } else if (!SmoothTrace(RB, resampled, RB, kBendCutoff, kBendPoles, kBendRipple, false)) {
    reason = "the low-pass filter failed";
    return false;
  }
  std::vector<float> E, D;
  int32_t back = 0;
  // Back to the original rate, so the bend search and its reported position use the flight's own
  // point spacing.
  ResampleTrace(RA, RB, resampled, E, D, back, static_cast<float>(kResampledRate), rate);

  m = 0;
  for (int32_t k = 0; k < back; ++k) {
    // Bends are measured from the mean of the whole orbit, unlike roughness, which is measured
    // from the moving average.
    const float d = std::fabs(D[static_cast<std::size_t>(k)] - mean);
    if (d > m) {
      m = d;
      p = E[static_cast<std::size_t>(k)];
    }
  }
  result.sngVorBend = m;
  result.sngVorBendAt = p;
  return true;
}

} // namespace tessaly
