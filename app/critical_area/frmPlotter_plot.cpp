// The drawing of the critical-area plot window: the redraw, the marker plot of every table
// kind and the symbols drawn over it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "critical_area/frmDrawOverlayCA.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/plot_frame.h"
#include "critical_area/plot_markers.h"
#include "critical_area/study_rows.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "render/line_primitives.h"

namespace tessaly {
namespace {

constexpr int kVOR = 2;
// Rows past this limit are still counted as cases but are not stored in points_.
constexpr std::size_t kMaxStoredPoints = 10000;

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The length is tested first; without it the unsigned subtraction would wrap for a text shorter
  // than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Only the first three characters count, in either case, so a line such as "End of data" also
// closes the table. A shorter line simply fails to match.
bool IsEnd(const std::string& line) { return UpperCase1252(line.substr(0, 3)) == "END"; }

// A row that stops the plot, with its line number for the user.
struct RowFault {
  // Counted from 1, as a text editor shows it.
  std::size_t line;
  std::string why;
};

} // namespace

// Draws the table onto Canvas and copies the result to the plotter. A call that arrives during a
// drawing, for example while a message is open, does not nest; it sets redraw_pending_ and the
// running call goes round again. Several such calls merge into one further pass.
void frmPlotter::ShowCRTFile() {
  if (drawing_) {
    redraw_pending_ = true;
    return;
  }
  drawing_ = true;
  do {
    // Cleared before the pass, not after it, so that a request made during the pass is not lost.
    redraw_pending_ = false;
    KindFromTable(ReadCASTable(strCRTFile));
    Canvas->Cls();
    // Only an empty box is filled, so a name the user typed survives a redraw.
    if (txtInData8->text().isEmpty() && !strCRTFile.empty()) {
      try {
        txtInData8->setText(QString::fromStdString(FolderFromPath(strCRTFile) + "/" +
                                                   FileNameFromPath(strCRTFile, 0) + ".gif"));
      } catch (const RunTimeError&) {
        ErrorOccurred(); // a path too long for a GIF name leaves the box for the user
      }
    }
    if (Shared().udtPlotSettings.bytCritContour != 0) {
      ShowContourPlot();
    } else {
      PlotCASFile();
    }
    QPainter& painter = Plotter->hDC();
    // The whole canvas image replaces what was on the plotter, including marks drawn there alone,
    // such as a zoom box or a cross hair.
    painter.drawImage(0, 0, Canvas->Image());
    Plotter->Refresh();
  } while (redraw_pending_);
  drawing_ = false;
}

// Prepares the form, reads the table and draws it, turning faults into messages. The defaults are
// set before the parameters are read from the file, so values the file supplies come last and win.
void frmPlotter::PlotCASFile() {
  points_.clear();
  SetupForm();
  SetDefaultTitlesValues();
  ReadCAParamsFromCASFile();
  // Stays 1 until the messages below are closed, so that mouse handlers can tell that the plot is
  // unfinished while the user is still reading.
  bytPlotBusy_ = 1;
  const std::optional<std::vector<std::string>> table = ReadCASTable(strCRTFile);
  if (!table) {
    // The frame still shows the axes the user set; the user learns why nothing is on them.
    try {
      // No legend is passed, since no rows were read that it could describe.
      area_ = DrawCAPlotFrame(*Canvas, false,
                              {FormSwitch, axis_, &header_, nullptr, OverlayInput()}, Shared());
    } catch (const PlotDataFault&) {
    }
    // An empty name means that no table was chosen, which is no error and gets no message.
    if (!strCRTFile.empty()) {
      ReportUnreadable("The table " + strCRTFile + " could not be opened.");
    }
    bytPlotBusy_ = 0;
    return;
  }
  // Reset for each table that is read, so the note counts the cases of this drawing alone.
  outside_ = {};
  try {
    PlotRows(*table);
  } catch (const RowFault& fault) {
    ReportUnreadable("Line " + std::to_string(fault.line) + " of " + strCRTFile +
                     " could not be read (" + fault.why + ").");
  } catch (const PlotDataFault&) {
    // An axis that no grid can be drawn for: what was drawn stays.
  }
  // Also reached after a fault, so the note covers the cases placed before the row that stopped
  // the plot.
  ShowOutsideCasesNote();
  bytPlotBusy_ = 0;
}

// More than a getter: it refreshes bytTolDisplay_, which the markers use later as their code. The
// frame therefore has to be drawn before the first marker.
CritLegendInput frmPlotter::FrameLegend() {
  bytTolDisplay_ = TolDisplayCode(optPlotMode[0]->isChecked(), FirstTolOption(), bytTolDisplay_);
  return {FormSwitch,       axis_[1],         bytTolDisplay_, strCategory_,       strHeaderField1_,
          strHeaderField2_, strHeaderField3_, dblRefAngle_,   notComputedInTable_};
}

// The result points into the window's own members, so it is meant for immediate use: a later call
// refills overlay_rows_ under an older result.
OverlayDrawingInput frmPlotter::OverlayInput() {
  OverlayDrawingInput input;
  input.plotterHeightPx = Plotter->height();
  input.colourUnderMouse = lngColorUnderMouse_;
  if (bytOverlayFileFlag != 0) {
    input.backgroundPicture = &OverPic->Image();
    input.lngPicSrcX = lngPicSrcX;
    input.lngPicSrcY = lngPicSrcY;
    input.lngPicSrcW = lngPicSrcW;
    input.lngPicSrcH = lngPicSrcH;
  }
  if (OverlayEditorShown()) {
    // Kept in a member because input holds only a pointer; a local copy would be gone when the
    // function returns.
    overlay_rows_ = overlay_->Rows();
    input.rows = &overlay_rows_;
    input.currentRow = overlay_->grdSelect->Row();
  }
  return input;
}

void frmPlotter::PlotRows(const std::vector<std::string>& lines) {
  SharedState& shared = Shared();
  const PlotSettings& plot = shared.udtPlotSettings;
  const bool vor = shared.udtScenario.NavaidType == kVOR;
  const bool structure = optPlotMode[0]->isChecked();
  // A line past the end reads as empty, so a table of one line fails the header checks instead of
  // being indexed out of range.
  auto line_at = [&](std::size_t k) { return k < lines.size() ? lines[k] : std::string(); };
  const std::string header = line_at(1);
  // Must be known before the frame is drawn, because the legend takes it from this member.
  notComputedInTable_ = TableHasNotComputedRows(lines, strDelimiter_);
  // Sets area_, which every later conversion from plot to canvas coordinates depends on, so each
  // branch calls it before its rows.
  auto frame = [&] {
    const CritLegendInput legend = FrameLegend();
    area_ = DrawCAPlotFrame(*Canvas, false, {FormSwitch, axis_, &header_, &legend, OverlayInput()},
                            shared);
  };
  StudyRowContext context;
  context.vor = vor;
  context.dblFeetPerUnit = shared.udtRunSettings.dblFeetPerUnit;
  context.header = &header_;
  context.dblRefAngleBase = shared.udtScenario.NavaidType == 1
                                ? shared.udtRunSettings.dblFlightElevation
                                : shared.udtScenario.CourseArrayRotationDeg;
  auto marker_at = [&](float x, float y, float value, int digit, int code, int rule) {
    CritMarkerContext c{shared, area_, dblRefAngle_};
    PutMarker(*Canvas, c, x, y, value, digit, code, rule);
  };
  // Rows from line 3 on, until "END" or the end of the table.
  auto for_rows = [&](auto&& each) {
    for (std::size_t k = 2; k < lines.size() && !IsEnd(lines[k]); ++k) {
      try {
        each(k, SplitRow(lines[k], strDelimiter_));
      } catch (const PlotDataFault& fault) {
        throw RowFault{k + 1, fault.what()};
      }
    }
  };
  auto place = [&](const std::vector<std::string>& f, double& x, double& y) {
    StudyCoordinate(axis_[1], false, axis_[1], f, context, x, dblRefAngle_);
    StudyCoordinate(axis_[2], true, axis_[1], f, context, y, dblRefAngle_);
  };
  auto in_window = [&](double x, double y) { return InPlotWindow(plot, x, y); };
  // Every case placed on the plane counts; those off the axes are told of above the plot, or
  // a map whose worst cases lie beyond its edges would look clear.
  auto count_case = [&](double at_x, double at_y) {
    ++outside_.total;
    if (!in_window(at_x, at_y)) {
      ++outside_.outside;
    }
  };
  // A case without a value gets its own symbol where it lies, never a marker of a value.
  auto not_computed_at = [&](double at_x, double at_y) {
    if (!in_window(at_x, at_y)) {
      return;
    }
    float px = 0, py = 0;
    // PlotToArea reports a point it cannot place by setting px to kOutsideArea, so testing px
    // alone is enough here and in the branches below.
    PlotToArea(plot, area_, static_cast<float>(at_x), static_cast<float>(at_y), px, py, false);
    if (px != kOutsideArea) {
      PutNotComputedMarker(*Canvas, CritMarkerContext{shared, area_, dblRefAngle_}, px, py);
    }
  };
  // Shared by the row handlers: place overwrites both for each row before they are used.
  double x = 0, y = 0;

  if (!vor) {
    std::string first = line_at(0);
    // For a first line "Cat3,Localizer," this gives CAT3 and the category "III". Any other word
    // leaves strCategory_ as it was.
    const std::string category = UpperCase1252(RowField(SplitRow(first, strDelimiter_), 1));
    if (category == "CAT1" || category == "CAT2" || category == "CAT3") {
      strCategory_ = category == "CAT1" ? "I" : category == "CAT2" ? "II" : "III";
    }
  }
  const int form = FormSwitch;
  if ((form == 0 || form == 1) && structure && !vor) {
    frame();
    const std::string field17 = UpperCase1252(RowField(SplitRow(header, strDelimiter_), 17));
    // The header's field 17 matters only when bytAllowErrYParam is not 0; with 0 the form is
    // accepted without it.
    const bool height_form = plot.bytAllowErrYParam == 0 || StartsWith(field17, "SCA");
    if (!height_form || !StartsWith(header, "Sca")) {
      EndSteps();
      return;
    }
    std::size_t first_count = 0;
    for_rows([&](std::size_t, const std::vector<std::string>& f) {
      // The first row settles the column count, even when it has no value. With 29 fields column
      // 29 supplies the marker rule; with any other count the rule is 1.
      if (first_count == 0) {
        first_count = f.size();
      }
      place(f, x, y);
      count_case(x, y);
      if (RowNotComputed(f)) {
        // With the fourth tolerance option the rows are collected in points_ instead of being
        // drawn. A case without a value is stored with 0 and a true flag, so that the 0 is not
        // taken for a result.
        if (optTolMode[3]->isChecked()) {
          if (points_.size() < kMaxStoredPoints) {
            points_.push_back({static_cast<float>(x), static_cast<float>(y), 0, 0, true});
          }
        } else {
          not_computed_at(x, y);
        }
        return;
      }
      std::string zone_text = RowField(f, 15);
      zone_text = StripQuotes(zone_text);
      // Used when column 15 is empty.
      int zone = 2;
      if (!zone_text.empty()) {
        const std::optional<double> z = ReadTableNumber(zone_text);
        // Rounded before the range test, so 0.6 passes as zone 1 and 85.4 as zone 85, while 85.6
        // becomes 86 and stops the plot.
        if (!z || std::nearbyint(*z) < 1 || std::nearbyint(*z) > 85) {
          throw PlotDataFault("the zone " + zone_text + " is not a zone");
        }
        zone = static_cast<int>(std::nearbyint(*z));
      }
      // Zones take three columns each: zone 2 reads column 5 and zone 3 column 8, the same columns
      // form 2 draws its curves from.
      const auto value = static_cast<float>(RowNumber(f, 3 * zone - 1));
      const int rule95 = first_count == 29 ? static_cast<int>(std::nearbyint(RowNumber(f, 29))) : 1;
      if (optTolMode[3]->isChecked()) {
        if (points_.size() < kMaxStoredPoints) {
          points_.push_back({static_cast<float>(x), static_cast<float>(y), value, rule95});
        }
        return;
      }
      if (in_window(x, y)) {
        float px = 0, py = 0;
        PlotToArea(plot, area_, static_cast<float>(x), static_cast<float>(y), px, py, false);
        if (px != kOutsideArea) {
          marker_at(px, py, value, zone, bytTolDisplay_, rule95);
        }
      }
    });
  } else if ((form == 0 || form == 1) && !vor) {
    frame();
    const std::string upper = UpperCase1252(header);
    // "ANGLE(" has six characters, so at + 6 is the first letter of the unit: "Angle(uA)" gives U,
    // and only a D selects degrees. The length check covers a header that ends at the bracket.
    const std::size_t at = upper.find("ANGLE(");
    // Without "Angle(" its sixth character decides, as the header of an angle table has it.
    const char unit = at != std::string::npos && at + 6 < upper.size() ? upper[at + 6]
                      : upper.size() > 5                               ? upper[5]
                                                                       : ' ';
    const bool degrees = unit == 'D';
    if (!StartsWith(header, "Sca") || !EndsWith(header, "95%")) {
      EndSteps();
      return;
    }
    for_rows([&](std::size_t, const std::vector<std::string>& f) {
      place(f, x, y);
      count_case(x, y);
      if (RowNotComputed(f)) {
        not_computed_at(x, y);
        return;
      }
      double value = RowNumber(f, 16);
      if (degrees) {
        // Turns an angle into a deviation on the marker scale. With a course width of 5, an angle
        // 0.5 off the reference gives 0.5 / 5 * 150 = 15 for navaid type 1 and 30 for the others.
        // The sign is dropped, so both sides of the course look alike.
        value = std::fabs(value - dblRefAngle_) / plot.dblTraceCrsWidth[1] *
                (shared.udtScenario.NavaidType == 1 ? 150 : 300);
      }
      float px = 0, py = 0;
      PlotToArea(plot, area_, static_cast<float>(x), static_cast<float>(y), px, py, false);
      if (px != kOutsideArea) {
        marker_at(px, py, static_cast<float>(value), 0, bytTolDisplay_, 0);
      }
    });
  } else if (form == 2) {
    frame();
    const QString chosen = cmbOSSB->currentText();
    // Without a choice there is no curve to pick, so the bare frame stays and EndSteps is not run.
    if (chosen.trimmed().isEmpty()) {
      return;
    }
    const std::optional<double> selected = ReadTableNumber(chosen.toStdString());
    if (!selected || !StartsWith(header, "Sca") || !EndsWith(header, "uA)")) {
      EndSteps();
      return;
    }
    // Narrowed to float because the row values are floats too; the exact comparison below would
    // otherwise miss a value such as 0.1.
    const auto choice = static_cast<float>(*selected);
    const bool by_offset = optPlotMode[0]->isChecked();
    bool first = true;
    float prev_x = 0, prev_z2 = 0, prev_z3 = 0;
    // A factor of 0 counts as 1, which keeps the divisions below defined.
    const double unit = context.dblFeetPerUnit == 0 ? 1 : context.dblFeetPerUnit;
    for_rows([&](std::size_t, const std::vector<std::string>& f) {
      auto fx = static_cast<float>(RowNumber(f, 1) / unit);
      const auto fy = static_cast<float>(RowNumber(f, 2) / unit);
      if ((by_offset ? fy : fx) != choice) {
        return;
      }
      if (RowNotComputed(f)) {
        // No value: the curve breaks here rather than run through it.
        first = true;
        return;
      }
      // When rows are picked by their first column, the second one becomes the X axis of the
      // curve.
      if (!by_offset) {
        fx = fy;
      }
      // Capped at 100, so a worse case runs along the 100 % line instead of leaving the plot.
      const float z2 = std::min(static_cast<float>(RowNumber(f, 5)), 100.0F);
      const float z3 = std::min(static_cast<float>(RowNumber(f, 8)), 100.0F);
      if (first) {
        first = false;
        prev_x = fx;
        // Starting from the point itself makes the first segment a line of no length, so the curve
        // does not come in from somewhere else.
        if (by_offset) {
          prev_z2 = z2;
          prev_z3 = z3;
        }
      }
      auto segment = [&](float a, float b, std::int32_t colour, int style) {
        float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
        PlotToArea(plot, area_, fx, a, p1x, p1y, false);
        PlotToArea(plot, area_, prev_x, b, p2x, p2y, false);
        // A segment with either end off the area is left out whole, not clipped at the edge.
        if (p1x != kOutsideArea && p2x != kOutsideArea) {
          graphics::PenLine(Canvas, p1x, p1y, p2x, p2y, colour, 2, style);
        }
      };
      // Blue and solid for zone 2, red with line style 1 for zone 3. The hold-line reading looks
      // for curves in these two colours, so a change here affects it.
      segment(z2, prev_z2, 0xFF0000, 0);
      segment(z3, prev_z3, 0xFF, 1);
      prev_x = fx;
      prev_z2 = z2;
      prev_z3 = z3;
    });
  } else if (form == 3 || form == 4) {
    // The legend names the two tables, so their names are read before the frame.
    std::string second = header;
    const std::vector<std::string> names = SplitRow(second, strDelimiter_);
    strHeaderField1_ = RowField(names, 1);
    strHeaderField2_ = RowField(names, 2);
    // Two names, or any count other than three, give "0" as the third field.
    strHeaderField3_ = names.size() == 3 ? RowField(names, 3) : "0";
    frame();
    // Has to follow the frame, since building the legend sets this member from the option buttons.
    bytTolDisplay_ = 1;
    double c = 0;
    const double unit = context.dblFeetPerUnit == 0 ? 1 : context.dblFeetPerUnit;
    for_rows([&](std::size_t, const std::vector<std::string>& f) {
      const auto fx = static_cast<float>(RowNumber(f, 1) / unit);
      const auto fy = static_cast<float>(RowNumber(f, 2) / unit);
      count_case(fx, fy);
      if (RowNotComputed(f)) {
        not_computed_at(fx, fy);
        return;
      }
      const double a = RowNumber(f, 3);
      const double b = RowNumber(f, 4);
      if (!vor && f.size() > 4) {
        c = RowNumber(f, 5);
      }
      float px = 0, py = 0;
      PlotToArea(plot, area_, fx, fy, px, py, false);
      if (px == kOutsideArea) {
        return;
      }
      if (form == 3 || vor) {
        // Table 1 as the legend's 51 % sample, table 2 as its 76 % sample.
        marker_at(px, py, a != 0 ? 57.0F : 0.0F, 99, 1, 0);
        marker_at(px, py, b != 0 ? 77.0F : 0.0F, 99, 1, 0);
      } else {
        marker_at(px, py, static_cast<float>(c), 99, 1, 0);
      }
    });
  } else if (vor && (form == 0 || form == 1) && structure) {
    frame();
    // Unlike the other branches, this one accepts the header's first three letters in any case.
    if (UpperCase1252(header.substr(0, 3)) != "SCA") {
      EndSteps();
      return;
    }
    bool first = true;
    float prev_x = kOutsideArea, prev_v = 0;
    for_rows([&](std::size_t, const std::vector<std::string>& f) {
      place(f, x, y);
      // Below 13 the first axis gives a map with a place for each case. From 13 on the plot is a
      // curve of values over X, so cases are not counted there and no note results.
      if (axis_[1] < 13) {
        count_case(x, y);
      }
      if (RowNotComputed(f)) {
        if (axis_[1] < 13) {
          not_computed_at(x, y);
        } else {
          // The curve of values breaks at a case without one; the case sits on the X axis.
          not_computed_at(x, plot.dblCritYBottom);
          // With first false, the next row does not take itself as its own start; prev_x then
          // still says that there is no previous point, and the curve resumes from that row.
          first = false;
          prev_x = kOutsideArea;
        }
        return;
      }
      auto value = static_cast<float>(RowNumber(f, 9));
      if (first) {
        first = false;
        prev_x = static_cast<float>(x);
        prev_v = value;
      }
      // Only the X range decides here (the curve's values are pressed into the Y range).
      if (!InPlotWindow(plot, x, plot.dblCritYBottom)) {
        // The previous point is left alone, so the next row in range is joined to the last one
        // that was in range.
        return;
      }
      if (axis_[1] < 13) {
        if (in_window(x, y)) {
          float px = 0, py = 0;
          PlotToArea(plot, area_, static_cast<float>(x), static_cast<float>(y), px, py, false);
          if (px != kOutsideArea) {
            marker_at(px, py, value, 0, bytTolDisplay_, 0);
          }
        }
        return;
      }
      // The limits are sorted because an axis may run downwards, and clamp is undefined when its
      // lower bound exceeds its upper one.
      value = std::clamp(value, static_cast<float>(std::min(plot.dblCritYBottom, plot.dblCritYTop)),
                         static_cast<float>(std::max(plot.dblCritYBottom, plot.dblCritYTop)));
      float p1x = 0, p1y = 0, p2x = 0, p2y = 0;
      PlotToArea(plot, area_, static_cast<float>(x), value, p1x, p1y, false);
      PlotToArea(plot, area_, prev_x, prev_v, p2x, p2y, false);
      if (p1x != kOutsideArea && p2x != kOutsideArea) {
        graphics::PenLine(Canvas, p1x, p1y, p2x, p2y, 0xFF0000, 1, 0);
      }
      prev_x = static_cast<float>(x);
      prev_v = value;
    });
  } else if (vor && (form == 0 || form == 1)) {
    frame();
    if (!StartsWith(header, "Sca") || !EndsWith(header, "uA)")) {
      EndSteps();
      return;
    }
    const double unit = context.dblFeetPerUnit == 0 ? 1 : context.dblFeetPerUnit;
    for_rows([&](std::size_t, const std::vector<std::string>& f) {
      const auto fx = static_cast<float>(RowNumber(f, 1) / unit);
      // Folded onto one side: rows at -200 and 200 land on the same spot, and the window test sees
      // the folded value.
      const auto fy = static_cast<float>(std::fabs(RowNumber(f, 2) / unit));
      count_case(fx, fy);
      if (RowNotComputed(f)) {
        not_computed_at(fx, fy);
        return;
      }
      const auto value = static_cast<float>(RowNumber(f, 17));
      float px = 0, py = 0;
      PlotToArea(plot, area_, fx, fy, px, py, false);
      if (px != kOutsideArea) {
        marker_at(px, py, value, 0, bytTolDisplay_, 0);
      }
    });
  }
  EndSteps();
}

void frmPlotter::ShowOutsideCasesNote() {
  // Stored on each pass, even when empty, so that a note from an earlier table does not linger.
  outsideNote_ = OutsideCasesNote(outside_.outside, outside_.total);
  if (!outsideNote_.empty()) {
    DrawOutsideCasesNote(*Canvas, area_, outsideNote_);
  }
}

// Counts from 1, so the fourth option, which collects points, gives 4, and 0 means that none is
// checked.
int frmPlotter::FirstTolOption() const {
  for (std::size_t k = 0; k < 4; ++k) {
    if (optTolMode[k]->isChecked()) {
      return static_cast<int>(k) + 1;
    }
  }
  return 0;
}

// Runs after the markers so that the symbols lie on top of them. It needs area_ from a frame
// already drawn. For a VOR the station symbol is all that is added; the runway, object and file
// label steps are skipped.
void frmPlotter::EndSteps() {
  SharedState& shared = Shared();
  const CritMarkerContext context{shared, area_, dblRefAngle_};
  const ScenarioRecord& scenario = shared.udtScenario;
  if (scenario.NavaidType == kVOR) {
    PutVORSymbol(*Canvas, context, scenario.StationEast, scenario.StationNorth, 0);
    return;
  }
  if (shared.udtPlotSettings.bytShowRunway == 1) {
    const double x =
        scenario.CourseArrayX + (scenario.NavaidType == 1 ? scenario.CourseElemX[0] : 0);
    PutArraySymbol(*Canvas, context, x, scenario.CourseArrayY);
  }
  // Tests one bit only: flags of 12 draw the objects, flags of 7 do not.
  if ((shared.udtPlotSettings.bytPlotFlags & 8) != 0) {
    PutObjectSymbol(*Canvas, context);
  }
  lblFilename->setText(platform::FromWindows1252(ShortenPathToFit(TrimBlanks(strCRTFile), 30)));
}

} // namespace tessaly
