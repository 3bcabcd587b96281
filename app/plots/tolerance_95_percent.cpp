/*
 * Scales localizer deviations to percent of their zone tolerance and decides from them whether the
 * course passes. EvaluateIlsZones turns the samples into feet, has PercentOfTolerance judge each
 * one and keeps a flag per point; BuildWindows then walks those flags, and WindowsPass walks the
 * same points again through the finished windows. Both walks rely on x falling from sample to
 * sample. The category is held by reference in the shared state, so a switch made while judging
 * one point holds for the later points and for the caller.
 */
#include "plots/tolerance_95_percent.h"

#include <cmath>
#include <optional>
#include <utility>

#include "plots/zone_geometry.h"

namespace tessaly {
namespace {

constexpr double kWindowFt = 7089;
constexpr double kHalfWindowFt = kWindowFt / 2;
// 5 % of the 7089 ft window is 354.45 ft, so about 95 % of a passing window is left.
constexpr double kAllowedSpanFt = 354;
constexpr double kRestrictStartFt = -20000;
constexpr uint8_t kPlotXUnit = 255;

// Degrees (code 3) are no distance along the approach.
double FeetPerUnit(uint8_t unit) { return unit == 3 ? 0 : FeetPerXDataUnit(unit); }

// The judged range ends at point C, D or E for category 1, 2 or 3, but no lower than
// dblRestrictLow; another category starts from 0.
double EndOfRange(const IlsZoneGeometry& g, uint8_t category) {
  double end = 0;
  switch (category) {
  case 1:
    end = g.dblPtC;
    break;
  case 2:
    end = g.dblPtD;
    break;
  case 3:
    end = g.dblPtE;
    break;
  default:
    break;
  }
  return end <= g.dblRestrictLow ? g.dblRestrictLow : end;
}

// Percent of the zone tolerance of a localizer point; 0 where the category judges nothing.
double PercentOfTolerance(const IlsZoneGeometry& g, double x, double y,
                          const AnalysisResult& result, uint8_t& category) {
  const int zone = LocalizerZoneOf(g, x);
  if (zone == 2 && g.bytOffsetMode != kOffsetModeNone)
    category = 1;
  double reference = result.sngAlignment;
  double tolerance = 0;
  switch (zone) {
  case 2: {
    // f runs from 0 at point B to 1 at point A. At 10000 ft it is 6500 / 20804 = 0.312, which
    // gives a tolerance of 19.7 in category 1 and 12.8 in categories 2 and 3.
    const double f = (x - kIlsPointBFt) / (kIlsPointAFt - kIlsPointBFt);
    if (category == 1)
      tolerance = 15 + 15 * f;
    else if (category == 2 || category == 3)
      tolerance = 5 + 25 * f;
    break;
  }
  case 3:
    tolerance = category == 1 ? 15 : (category == 2 || category == 3) ? 5 : 0;
    break;
  case 4:
    reference = result.sngZone4Mean;
    tolerance = category == 2 || category == 3 ? 5 : 0;
    break;
  case 5:
    reference = result.sngZone5Mean;
    if (category == 3)
      tolerance = 5 + 5 * std::fabs(x - g.dblPtD) / std::fabs(g.dblPtE - g.dblPtD);
    break;
  default:
    break;
  }
  return tolerance > 0 ? std::fabs(reference - y) / tolerance * 100 : 0;
}

// Lays the windows around the runs of out-of-tolerance points, walking in flight order.
std::optional<std::vector<ToleranceWindow>> BuildWindows(const std::vector<double>& x,
                                                         const std::vector<bool>& out,
                                                         double point_a, double x_end) {
  std::vector<ToleranceWindow> windows;
  const auto count = static_cast<int64_t>(x.size());
  // Every window but the last ends a run that began at a point of its own, so a walk that
  // lays more windows than there are points has gone wrong.
  const std::size_t most_windows = x.size() + 1;
  bool run_open = false;
  std::optional<double> first, last;
  int64_t i = 0;
  while (i < count) {
    if (windows.size() > most_windows)
      return std::nullopt;
    if (run_open) {
      // A run closes at the first sample more than 7089 ft past its first point, or at the
      // second-to-last sample if it is still open there.
      if (std::fabs(x[i] - *first) > kWindowFt || i == count - 2) {
        // A lone point gets a window that starts at the point itself: for 10000 ft last becomes
        // 2911, mid 6455.5 and the window 2911 to 10000 ft.
        if (!last)
          last = *first - kWindowFt;
        const double mid = (*first + *last) / 2;
        ToleranceWindow w{mid - kHalfWindowFt, mid + kHalfWindowFt};
        bool final_window = false;
        if (w.dblXhi > point_a) {
          w = {point_a - kWindowFt, point_a};
        } else if (w.dblXhi >= x_end) {
          // A window overlapping an earlier one is moved down to end where that one begins, and is
          // cut short if this carries it past x_end.
          for (const ToleranceWindow& earlier : windows) {
            if (w.dblXhi > earlier.dblXlo) {
              w.dblXhi = earlier.dblXlo;
              w.dblXlo = w.dblXhi - kWindowFt;
              if (w.dblXlo < x_end) {
                w.dblXlo = x_end;
                break;
              }
            }
          }
        } else {
          w = {x_end, x_end + kWindowFt};
          final_window = true;
        }
        windows.push_back(w);
        if (final_window)
          break;
        first.reset();
        last.reset();
        run_open = false;
        bool found = false;
        for (int64_t j = 0; j < count && !found; ++j) {
          // Resumes at the first sample below the new window. That sample may itself open the next
          // run, so the continue skips the increment.
          if (x[j] < w.dblXlo) {
            i = j;
            found = true;
          }
        }
        if (found)
          continue;
      } else if (x[i] <= x_end) {
        // The range ended inside an open run, so the last window is set against x_end. With x_end
        // at -3000 ft it is -3000 to 4089 ft before trimming.
        ToleranceWindow w{x_end, x_end + kWindowFt};
        for (const ToleranceWindow& earlier : windows) {
          if (w.dblXhi > earlier.dblXlo) {
            w.dblXhi = earlier.dblXlo;
            break;
          }
        }
        if (w.dblXhi > point_a)
          w.dblXhi = point_a;
        windows.push_back(w);
        break;
      } else if (out[i]) {
        last = x[i];
      }
    } else if (out[i]) {
      run_open = true;
      first = x[i];
    }
    ++i;
  }
  return windows;
}

// Each window passes while its out-of-tolerance points span no more than 354 ft; a window
// that the trace does not leave is not judged.
bool WindowsPass(const std::vector<double>& x, const std::vector<bool>& out,
                 const std::vector<ToleranceWindow>& windows) {
  // windows must not be empty, and must lie in flight order because w only moves forward.
  std::size_t w = 0;
  std::optional<double> first, last;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] > windows[w].dblXhi)
      continue;
    if (x[i] < windows[w].dblXlo) {
      if (first && std::fabs(*first - *last) > kAllowedSpanFt)
        return false;
      first.reset();
      last.reset();
      if (++w == windows.size())
        return true;
      if (x[i] > windows[w].dblXhi || x[i] < windows[w].dblXlo)
        continue;
    }
    if (out[i]) {
      if (!first)
        first = x[i];
      last = x[i];
    }
  }
  return true;
}

} // namespace

IlsZonesVerdict EvaluateIlsZones(const std::vector<float>& X, const std::vector<float>& Y,
                                 int32_t lngCount, AnalysisResult& udtResult, uint8_t& bytXUnit,
                                 uint8_t bytFirst, SharedState& state) {
  IlsZonesVerdict verdict;
  if (bytXUnit == kPlotXUnit)
    bytXUnit = state.udtPlotSettings.bytXUnits;
  const IlsZoneGeometry g = ComputeIlsZoneGeometry(state, OffsetLabelVisible(), kRestrictStartFt);
  uint8_t& category = state.udtRunSettings.bytAnalysisCat;
  const double x_end = EndOfRange(g, category);
  const double feet_per_unit = FeetPerUnit(bytXUnit);
  const int64_t end = static_cast<int64_t>(lngCount) + bytFirst;
  // The sum is taken in 64 bits so a large lngCount cannot overflow and slip past the size checks.
  // A stop here leaves dblFeetToXUnit at 0.
  if (feet_per_unit == 0 || lngCount < 0 || end > static_cast<int64_t>(X.size()) ||
      end > static_cast<int64_t>(Y.size()))
    return verdict;
  verdict.dblFeetToXUnit = 1 / feet_per_unit;

  const uint8_t navaid = state.udtScenario.NavaidType;
  const bool localizer = navaid == 0 || navaid == 4;
  std::vector<double> x(static_cast<std::size_t>(lngCount));
  std::vector<bool> out(x.size());
  verdict.sngPercent.resize(x.size());
  for (int32_t i = 0; i < lngCount; ++i) {
    x[i] = X[i + bytFirst] * feet_per_unit;
    const double percent =
        localizer ? PercentOfTolerance(g, x[i], Y[i + bytFirst], udtResult, category) : 0;
    verdict.sngPercent[i] = static_cast<float>(percent);
    out[i] = percent >= 100;
    if (out[i])
      verdict.dblOutOfToleranceX.push_back(x[i]);
  }
  verdict.blnCompleted = true;
  // Another navaid type gets 0 percent throughout and so passes here, as does an empty trace.
  if (verdict.dblOutOfToleranceX.empty()) {
    udtResult.bytPass95 = 1;
    return verdict;
  }
  std::optional<std::vector<ToleranceWindow>> windows = BuildWindows(x, out, g.dblPtA, x_end);
  if (!windows) {
    verdict.blnCompleted = false;
    return verdict;
  }
  verdict.udtWindows = std::move(*windows);
  // WindowsPass reads windows[0] at the first sample, so the empty list has to be settled first.
  udtResult.bytPass95 = verdict.udtWindows.empty() || WindowsPass(x, out, verdict.udtWindows);
  return verdict;
}

} // namespace tessaly
