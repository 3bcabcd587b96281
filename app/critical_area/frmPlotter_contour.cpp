// The contour view of a critical-area study: the tested positions of the table as a shaded
// surface of tolerance bands, rendered off screen and laid under the plot frame.
#include <GL/gl.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include <cmath>

#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "critical_area/contour_logic.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/plot_frame.h"
#include "critical_area/plot_markers.h"
#include "critical_area/plot_params.h"
#include "critical_area/study_rows.h"
#include "platform/picture_box.h"
#include "render/gl_primitives.h"
#include "render/scene_colours.h"
#include "render/transparent_blit.h"

namespace tessaly {
namespace {

constexpr int kVOR = 2;
// Caps points_ only. Rows past the limit are still parsed and counted for the note on outside
// cases, and a bad field in them still ends the reading.
constexpr std::size_t kMaxContourPoints = 10000;

bool IsTableEnd(const std::string& line) { return UpperCase1252(line.substr(0, 3)) == "END"; }

// A whole number field that must fit a Byte.
int ByteField(const std::vector<std::string>& fields, int column) {
  // Rounds before the range test, so with the default rounding mode 255.4 passes as 255, 255.5
  // becomes 256 and is refused, and 2.5 becomes 2.
  const double value = std::nearbyint(RowNumber(fields, column));
  if (value < 0 || value > 255) {
    throw PlotDataFault("column " + std::to_string(column) + " does not fit a byte");
  }
  return static_cast<int>(value);
}

// Carries a parsing fault out of the row loop together with the 1-based line number that the user
// is shown.
struct ContourRowFault {
  std::size_t line;
  std::string why;
};

// The surface is lit from above with a colour that tracks the corners' ambient colour.
void SetUpContourScene(int w, int h, const PlotSettings& plot) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_DITHER);
  glDepthFunc(GL_LESS);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // OpenGL counts y from the bottom. On a 1000 by 1000 canvas the viewport starts at 100, 405 and
  // is 862 wide and 507 high, which leaves 88 pixels above it and 38 to its right.
  glViewport(static_cast<GLint>(std::lround(0.1 * w)), static_cast<GLint>(std::lround(0.405 * h)),
             static_cast<GLsizei>(std::lround(0.97 * w - 0.108 * w)),
             static_cast<GLsizei>(std::lround(0.6 * h - 0.093 * h)));
  // The projection takes the axis limits themselves, so the corners can be given in study units
  // without scaling. Their z of 0 lies inside the depth range of -1 to 1.
  glOrtho(plot.dblCritXLeft, plot.dblCritXRight, plot.dblCritYBottom, plot.dblCritYTop, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // White must stay the same colour as the key of the blit that ends RenderContour, or the empty
  // background would cover the canvas.
  glClearColor(1, 1, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
  glLineWidth(1);
  // The tracked property is chosen before tracking is enabled. In the other order the current
  // colour would first be copied into the default ambient and diffuse material.
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat ambient[] = {0.8f, 0.8f, 0.8f, 1};
  const GLfloat diffuse[] = {0.5f, 0.5f, 0.5f, 0.5f};
  const GLfloat specular[] = {0.5f, 0.5f, 0.5f, 0.5f};
  // The fourth component of 0 makes this a direction and not a place, so the light falls at the
  // same angle on the whole surface.
  const GLfloat position[] = {300, 300, 1500, 0};
  const GLfloat down[] = {0, 0, -1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, down);
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 90);
}

} // namespace

// Settings and axes are prepared first, because the row reader tests each point against the plot
// window. The drawing order then matters: RenderContour clears Canvas, so the frame, the symbols,
// the note and the end steps must all follow it.
void frmPlotter::ShowContourPlot() {
  SharedState& shared = Shared();
  SetupPlotterForm(FormSwitch, shared.udtRunSettings, shared.udtPlotSettings);
  SetupForm();
  SetDefaultTitlesValues();
  ReadCAParamsFromCASFile();
  bytPlotBusy_ = 1;
  points_.clear();
  outside_ = {};
  // With no file name the missing table is not reported, and an empty plot with its frame is still
  // drawn.
  const std::optional<std::vector<std::string>> table = ReadCASTable(strCRTFile);
  if (!table) {
    if (!strCRTFile.empty()) {
      ReportUnreadable("The table " + strCRTFile + " could not be opened.");
    }
  } else {
    try {
      ReadContourRows(*table);
    } catch (const ContourRowFault& fault) {
      // What was read stays out of the picture: a part of a grid is no surface of the study.
      points_.clear();
      ReportUnreadable("Line " + std::to_string(fault.line) + " of " + strCRTFile +
                       " could not be read (" + fault.why + ").");
    }
  }
  RenderContour();
  try {
    const CritLegendInput legend = FrameLegend();
    area_ = DrawCAPlotFrame(*Canvas, true, {FormSwitch, axis_, &header_, &legend, OverlayInput()},
                            shared);
  } catch (const PlotDataFault&) {
    // An axis that no grid can be drawn for: what was drawn stays.
  }
  // The cases without a value stand out of the surface with their own symbol: a gap in the
  // surface alone would read as a clear area.
  const PlotSettings& plot = shared.udtPlotSettings;
  // Points outside the window can be stored too, depending on the tolerance option, so the window
  // is tested again here.
  for (const StoredPoint& point : points_) {
    if (!point.notComputed || !InPlotWindow(plot, point.sngPtX, point.sngPtY)) {
      continue;
    }
    float px = 0, py = 0;
    PlotToArea(plot, area_, point.sngPtX, point.sngPtY, px, py, false);
    if (px != kOutsideArea) {
      PutNotComputedMarker(*Canvas, CritMarkerContext{shared, area_, dblRefAngle_}, px, py);
    }
  }
  ShowOutsideCasesNote();
  // The facility and the object stand over the surface as over the markers.
  EndSteps();
  bytPlotBusy_ = 0;
}

// Fills points_ in table order, counts the cases and takes the header fields. The caller has
// already emptied points_ and outside_, so an early return means an empty surface.
void frmPlotter::ReadContourRows(const std::vector<std::string>& lines) {
  SharedState& shared = Shared();
  const PlotSettings& plot = shared.udtPlotSettings;
  if (shared.udtScenario.NavaidType == kVOR) {
    return;
  }
  auto line_at = [&](std::size_t k) { return k < lines.size() ? lines[k] : std::string(); };
  const std::vector<std::string> first = SplitRow(line_at(0), strDelimiter_);
  // A composite's two names and its threshold stand in its second line, where the marker
  // plot reads them for the legend (the first line's third field is the table's empty one).
  const std::vector<std::string> second = SplitRow(line_at(1), strDelimiter_);
  strHeaderField1_ = RowField(second, 1);
  strHeaderField2_ = RowField(second, 2);
  // The threshold is taken only from a second line of exactly three fields; any other length gives
  // "0".
  strHeaderField3_ = second.size() == 3 ? RowField(second, 3) : "0";
  const std::string category = UpperCase1252(RowField(first, 1));
  if (category == "CAT1" || category == "CAT2" || category == "CAT3") {
    strCategory_ = category == "CAT1" ? "I" : category == "CAT2" ? "II" : "III";
  }
  notComputedInTable_ = false;
  if (FormSwitch != 0 && FormSwitch != 1) {
    return;
  }
  const std::string header = line_at(1);
  const bool scatterer_study =
      UpperCase1252(RowField(SplitRow(header, strDelimiter_), 17)).rfind("SCA", 0) == 0;
  // The second line must begin with "Sca" in exactly this case. When bytAllowErrYParam is not 0,
  // its field 17 must also begin with SCA, there in any case.
  if ((plot.bytAllowErrYParam != 0 && !scatterer_study) || header.rfind("Sca", 0) != 0) {
    return;
  }
  StudyRowContext context;
  context.dblFeetPerUnit = shared.udtRunSettings.dblFeetPerUnit;
  context.header = &header_;
  context.dblRefAngleBase = shared.udtScenario.NavaidType == 1
                                ? shared.udtRunSettings.dblFlightElevation
                                : shared.udtScenario.CourseArrayRotationDeg;
  const bool angle = optPlotMode[1]->isChecked();
  const int cat = shared.udtRunSettings.bytAnalysisCat;
  const double tolerance = cat == 1 ? 15 : cat == 2 ? 11 : 9;
  const bool store_all = optTolMode[3]->isChecked();
  notComputedInTable_ = TableHasNotComputedRows(lines, strDelimiter_);
  // The field count of the first data row decides for the whole table whether column 29 is read.
  std::size_t first_count = 0;
  double x = 0, y = 0;
  for (std::size_t k = 2; k < lines.size() && !IsTableEnd(lines[k]); ++k) {
    try {
      const std::vector<std::string> f = SplitRow(lines[k], strDelimiter_);
      if (first_count == 0) {
        first_count = f.size();
      }
      // Both calls are handed dblRefAngle_, which the angle value below is measured from, so they
      // have to come before it.
      StudyCoordinate(axis_[1], false, axis_[1], f, context, x, dblRefAngle_);
      StudyCoordinate(axis_[2], true, axis_[1], f, context, y, dblRefAngle_);
      const bool inside = InPlotWindow(plot, x, y);
      ++outside_.total;
      if (!inside) {
        ++outside_.outside;
      }
      // Such a row is stored with value 0 and its flag set, before its result columns are read, so
      // that it keeps its place in the sequence the grid is detected from.
      if (RowNotComputed(f)) {
        if ((store_all || inside) && points_.size() < kMaxContourPoints) {
          points_.push_back({static_cast<float>(x), static_cast<float>(y), 0, 0, true});
        }
        continue;
      }
      double value = 0;
      if (angle) {
        // The deviation as a percentage of the tolerance: in category 1, 3 degrees off the
        // reference gives 3 / 15 * 100 = 20.
        value = std::fabs(dblRefAngle_ - RowNumber(f, 16)) / tolerance * 100;
      } else {
        const int zone = ByteField(f, 15);
        if (zone == 0 || zone > 85) {
          throw PlotDataFault("the zone " + RowField(f, 15) + " is not a zone");
        }
        // Each zone takes three columns: zone 1 reads column 2, zone 2 column 5 and zone 85 column
        // 254.
        value = RowNumber(f, 3 * zone - 1);
      }
      const int rule95 = first_count == 29 ? ByteField(f, 29) : 1;
      if ((store_all || inside) && points_.size() < kMaxContourPoints) {
        points_.push_back(
            {static_cast<float>(x), static_cast<float>(y), static_cast<float>(value), rule95});
      }
    } catch (const PlotDataFault& fault) {
      throw ContourRowFault{k + 1, fault.what()};
    }
  }
}

void frmPlotter::RenderContour() {
  Canvas->Cls();
  const int w = Canvas->PixelWidth();
  const int h = Canvas->PixelHeight();
  if (w <= 0 || h <= 0) {
    return;
  }
  // The off-screen target is kept between drawings and made again only when the canvas size
  // changes or the last attempt failed.
  if (!gl_ready_ || gl_.width_px != w || gl_.height_px != h) {
    gl_ready_ = EnableOpenGL(gl_, w, h);
  }
  if (!gl_ready_ || !MakeOpenGLCurrent(gl_)) {
    return;
  }
  SetUpContourScene(w, h, Shared().udtPlotSettings);
  std::vector<float> xs;
  xs.reserve(points_.size());
  // xs and not_computed must run parallel to points_, since the cell indices are used directly on
  // points_.
  for (const StoredPoint& point : points_) {
    xs.push_back(point.sngPtX);
  }
  std::vector<bool> not_computed;
  not_computed.reserve(points_.size());
  for (const StoredPoint& point : points_) {
    not_computed.push_back(point.notComputed);
  }
  const ContourGrid grid = DetectContourGrid(xs);
  const float base = Shared().udtPlotSettings.sngCritBasePct;
  for (const auto& cell : ContourCells(grid, static_cast<int>(points_.size()), not_computed)) {
    std::array<udtVector, 4> corners;
    std::array<udtVector, 4> colours;
    for (std::size_t k = 0; k < 4; ++k) {
      const StoredPoint& point = points_[static_cast<std::size_t>(cell[k])];
      corners[k] = {point.sngPtX, point.sngPtY, 0};
      colours[k] = LevelColor(PercentOnFixedBands(point.sngPtPct, base),
                              static_cast<uint8_t>(point.bytPt95));
    }
    DrawContourCellGL(corners[0], corners[1], corners[2], corners[3], colours[0], colours[1],
                      colours[2], colours[3], 0);
  }
  glFlush();
  // Without pixels to read, the canvas stays cleared and the caller still draws the frame on it.
  if (ReadTargetPixels(gl_) == nullptr) {
    return;
  }
  QImage surface(w, h, QImage::Format_RGB32);
  for (int row = 0; row < h; ++row) {
    auto* pixels = reinterpret_cast<QRgb*>(surface.scanLine(row));
    for (int column = 0; column < w; ++column) {
      pixels[column] = 0xFF000000u | static_cast<QRgb>(TargetPixelRgb(gl_, column, row));
    }
  }
  graphics::TransparentBlit(Canvas->hDC(), 0, 0, w, h, surface, 0, 0, 0xFFFFFF);
}

} // namespace tessaly
