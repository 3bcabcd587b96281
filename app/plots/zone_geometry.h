// The zone points of an ILS approach (threshold T, points A to E, the alignment window and
// the lower bound of a restricted analysis) from the scenario and the analysis options.
// Every routine that judges or unbiases an approach places them with these same rules.
#pragma once

#include <cstdint>
#include <functional>

#include "common/shared_state.h"
#include "common/units.h"

namespace tessaly {

// Points B and A of an approach in their usual places, ft from the threshold.
constexpr double kIlsPointBFt = 3500;
constexpr double kIlsPointAFt = 4 * kFeetPerNauticalMile;

// Offset-course modes: none, LDA (turned by more than 3 degrees), offset (OFS).
constexpr uint8_t kOffsetModeNone = 0;
constexpr uint8_t kOffsetModeLda = 1;
constexpr uint8_t kOffsetModeOfs = 2;

// The offset bit of NavaidType, set once an offset course was recognised.
constexpr uint8_t kNavaidOffsetBit = 4;

// Bits of bytAnalysisOptions.
constexpr uint8_t kOptionResampledZoneCourse = 1;
constexpr uint8_t kOptionAlignmentFromPointB = 16;
constexpr uint8_t kOptionRestrictAnalysis = 32;
constexpr uint8_t kOptionZeroAlignmentReference = 64;
constexpr uint8_t kOptionIcaoTolerances = 128;

// The lower bound of an unrestricted analysis: below any point in any unit.
constexpr double kNoLowerBound = -100000;

// Distances from the threshold, positive out along the approach.
struct IlsZoneGeometry {
  double dblOuterLimit = 0;       // 18 nmi, zone 1's far end
  double dblOffsetOuterLimit = 0; // offset course: 18 nmi from the course array
  double dblPtA = 0, dblPtB = 0, dblPtC = 0, dblPtT = 0, dblPtD = 0, dblPtE = 0;
  double dblAlignNear = 0, dblAlignFar = 0; // the alignment window: near < x <= far
  uint8_t bytOffsetMode = kOffsetModeNone;
  double dblXc = 0;                      // where the offset course crosses the extended centre line
  double dblRestrictLow = kNoLowerBound; // R: every zone needs x > R
  bool blnRestricted = false;            // R is a distance rather than kNoLowerBound
  double dblXUnitFactor = 0;             // X data unit to nautical miles

  // The same geometry with every distance in nautical miles (R stays "below any point"
  // when the analysis is not restricted).
  IlsZoneGeometry InNauticalMiles() const;
};

// The structure zone 2 to 5 of a localizer point (the first whose bounds hold, each also
// above R), 0 outside them. Zone 1 is not classified here: it overlaps zone 2 at point A.
int LocalizerZoneOf(const IlsZoneGeometry& g, double x);
// A glide-slope zone-2 point: B < x <= A above R.
bool InGlidePathZone2(const IlsZoneGeometry& g, double x);
// The localizer alignment window above R.
bool InAlignmentWindow(const IlsZoneGeometry& g, double x);
// The alignment window of an offset course of another navaid type: C to C + 1 nmi for an
// LDA, 0 to 1 nmi for an offset course, above R; none outside offset mode. `nmi` is one
// nautical mile in the geometry's unit.
bool InOffsetAlignmentWindow(const IlsZoneGeometry& g, double x, double nmi);

// Feet per unit of a sweep-variable code (0 feet, 1 metres, 2 nmi, 3 degrees, 4 km): 0 for
// an unknown code. Degrees count as nautical miles, as the approach analyses read them.
double FeetPerXDataUnit(uint8_t bytXDataUnits);

// Places the zones in feet. The lower bound R starts at `restrict_start_ft` (it keeps that
// value when a restricted analysis does not reach beyond point A). An offset course sets
// the offset bit of NavaidType, where it stays.
IlsZoneGeometry ComputeIlsZoneGeometry(SharedState& state, bool lda_label_visible,
                                       double restrict_start_ft);

// The main window's offset label (lblLDA) as the evaluation sees it; the window layer
// installs the link, until then no label is visible.
std::function<bool()>& OffsetLabelLink();
bool OffsetLabelVisible();

} // namespace tessaly
