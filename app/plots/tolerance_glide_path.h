// Least-squares fits of a glide-slope approach: the path between points B and A gives the
// best-fit straight line, the mean path angle, the threshold adjustments, RDH and TCH; the
// path between point C and 6000 ft gives the achieved RDH (ARDH).
#pragma once

#include <cstdint>
#include <vector>

namespace tessaly {

// Inputs are set by the caller on a zeroed record; the fits write the outputs.
struct GlidePathRecord {
  float sngPtADist = 0, sngPtBDist = 0, sngPtCDist = 0; // ft
  float sngRwyLength = 0;
  float sngSetback = 0;                         // antenna setback from the threshold, ft
  float sngAntOffset = 0;                       // ft
  float sngNomAngle = 0;                        // nominal path angle, degrees
  float sngPathWidth = 0;                       // degrees for 150 uA
  float sngLatOffset = 0;                       // lateral offset in the slant distance, ft
  float sngOriginHeight = 0, sngOriginDist = 0; // ft
  float sngRdhCorr = 0;                         // ft
  int16_t intCategory = 0;
  float sngRDH = 0, sngARDH = 0, sngArdhAngle = 0, sngTCH = 0;
  float sngFitMarker = 0;
  float sngThAdjustHz = 0, sngThAdjustVrt = 0;
  float sngArdhMeanAngle = 0, sngBFSL = 0, sngMeanAngleDev = 0, sngMeanAngle = 0;
  float sngHeightPlus = 0, sngHeightMinus = 0;
};

// The fits use points 1 to intCount - 1 with X x sngXFactor (feet per X unit; 2 stands for
// 6076). A fit that cannot be formed ends without touching the outputs it had not yet
// written.
void FitGlidePath(const std::vector<float>& X, const std::vector<float>& Y, int16_t intCount,
                  GlidePathRecord& udtGp, float sngXFactor);
void FitAchievedRdh(const std::vector<float>& X, const std::vector<float>& Y, int16_t intCount,
                    GlidePathRecord& udtGp, float sngXFactor);

} // namespace tessaly
