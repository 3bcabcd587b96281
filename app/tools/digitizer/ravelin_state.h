// The recording digitizer's state record: one per showing of its window, every field at its
// load value until the window's load steps fill the measured and scanned ones.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessaly {

// Event arrays count from 1 as the procedure does; the extra last entry takes the mark one
// beyond the 50th that the event adjustment looks at.
constexpr int kMaxEvents = 50;
using EventArray = std::array<double, kMaxEvents + 2>;
// Traces count from 1; entry 0 is unused.
using TraceArray = std::array<double, 4>;

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kPlotBackDefault = 0xFFFFC0;

struct RavelinState {
  EventArray dblEventValue{};
  EventArray dblEventX{};
  EventArray dblEventY{};
  TraceArray dblScaleTop{};
  TraceArray dblScaleBottom{};
  TraceArray dblTraceOffset{};
  uint8_t bytRecordType = 0; // 1 regular, 2 calibration
  std::string strCalName;
  std::string strRunName;
  uint8_t bytEventCount = 0;
  uint8_t bytUsedTraces = 0;
  uint8_t bytXAxisKind = 0; // 1 edges, 2 discrete events
  uint8_t bytUnitChoice = 0;
  uint8_t bytTabletReady = 0;
  uint8_t bytDataWaiting = 1;
  uint8_t bytCommPort = 0;
  uint8_t bytInputMode = 1; // 1 tablet, 0 mouse
  uint8_t bytParamError = 0;
  uint16_t lngPortMask = 0;
  uint32_t lngTracePenColor = kRed;
  uint32_t lngPlotBackColor = kPlotBackDefault;
  int32_t lngCursorKind = 1;
  float sngPicOffsetX = 0;
  float sngPicOffsetY = 0;
  float sngPicZoom = 0;
  float sngLowLeftX = 0;
  float sngLowLeftY = 0;
  float sngUpLeftX = 0;
  float sngUpLeftY = 0;
  float sngLowRightX = 0;
  float sngLowRightY = 0;
  float sngUpRightX = 0;
  float sngUpRightY = 0;
  float sngLastTraceX = 0;
  uint8_t bytMouseStep = 0;
  uint8_t bytEventIndex = 0;
  std::string strBaseDir;
  std::string strRecordDir; // always ends with the path separator
  float sngLastX = 0;
  float sngLastY = 0;
  int32_t lngPlotWidthPx = 0;
  int32_t lngPlotHeightPx = 0;
  double dblTopCornerX = 0;
  double dblTopCornerY = 0;
};

} // namespace tessaly
