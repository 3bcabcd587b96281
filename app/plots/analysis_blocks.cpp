#include "plots/analysis_blocks.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "common/platform_hooks.h"
#include "platform/drawing_surface.h"
#include "platform/text_1252.h"
#include "render/line_primitives.h"

namespace tessaly {

namespace {

constexpr uint32_t kBlockFill = 0xEEEEEE;
constexpr uint32_t kBlack = 0x000000;

float Sign(double value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

// The plot's axes as the block geometry needs them.
struct BlockFrame {
  float dx, dy, sx, sy;
  float left, top;
};

BlockFrame FrameOf(const PlotSettings& plot) {
  const auto dx = static_cast<float>(plot.dblXRight - plot.dblXLeft);
  const auto dy = static_cast<float>(plot.dblYBottom[1] - plot.dblYTop[1]);
  return {dx,
          dy,
          Sign(dx),
          Sign(dy),
          static_cast<float>(plot.dblXLeft),
          static_cast<float>(plot.dblYTop[1])};
}

// Text sizes in world units, signed like the target's scale.
float WidthOf(platform::DrawingSurface& target, const std::string& text) {
  return static_cast<float>(std::fabs(target.TextWidth(platform::FromWindows1252(text))) *
                            Sign(target.ScaleWidth()));
}
float HeightOf(platform::DrawingSurface& target, const std::string& text) {
  return static_cast<float>(std::fabs(target.TextHeight(platform::FromWindows1252(text))) *
                            Sign(target.ScaleHeight()));
}

void PrintAt(platform::DrawingSurface& target, float x, float y, const std::string& text) {
  target.CurrentX(x);
  target.CurrentY(y);
  target.Print(platform::FromWindows1252(text));
}

// A column of texts; its first row sits at row_offset line heights below the box top.
struct BlockColumn {
  std::vector<std::string> texts;
  float row_offset = 0.05f;
  // When set, the next column starts 1.2 widths of this text further, not 1.2 column widths.
  std::string advance_text;
};

BlockColumn Column(std::vector<std::string> texts) {
  BlockColumn column;
  column.texts = std::move(texts);
  return column;
}

float ColumnWidth(platform::DrawingSurface& target, const BlockColumn& column, float sx) {
  if (column.texts.size() == 1)
    return WidthOf(target, column.texts.front());
  float widths[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < column.texts.size() && i < 4; ++i)
    widths[i] = WidthOf(target, column.texts[i]);
  return LargestMagnitude(widths[0], widths[1], widths[2], widths[3]) * sx;
}

// Draws the filled box and its columns centred on (x, y); rows are height_rows lines tall.
void DrawColumnsBlock(platform::DrawingSurface& target, const BlockFrame& frame, float x, float y,
                      const std::vector<BlockColumn>& columns, float height_rows,
                      float line_factor = 1) {
  const uint32_t fore = target.ForeColor(), fill = target.FillColor();
  const QFont font = target.Font();
  std::vector<float> widths;
  float total = 0;
  for (const BlockColumn& column : columns) {
    widths.push_back(column.texts.empty() ? 0 : ColumnWidth(target, column, frame.sx));
    total += widths.back();
  }
  const float line = line_factor * HeightOf(target, "Zone") * frame.sy;
  const float width = 1.2f * total, height = height_rows * line;
  const float left = x - width / 2, top = y + height / 2;
  target.ForeColor(kBlack);
  target.FillColor(kBlockFill);
  graphics::PlotBox(&target, left, top, x + width / 2, y - height / 2, 1);
  float column_x = left + 0.01f * frame.dx;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    for (std::size_t row = 0; row < columns[c].texts.size(); ++row)
      PrintAt(target, column_x, top - (static_cast<float>(row) + columns[c].row_offset) * line,
              columns[c].texts[row]);
    column_x += 1.2f * (columns[c].advance_text.empty() ? widths[c]
                                                        : WidthOf(target, columns[c].advance_text));
  }
  target.ForeColor(fore);
  target.FillColor(fill);
  target.Font(font);
}

// The zone's figures as the panel shows them; a zone the panel judged not applicable reads
// "n/a" here too.
std::string ZoneBlockText(const AnalysisResult& result, int zone, const PanelLabels* panel) {
  const std::string head = "Zone " + std::to_string(zone) + "=";
  if (panel != nullptr && panel->Caption("lblZone" + std::to_string(zone)) == "n/a")
    return head + "n/a";
  const float* fields[6][3] = {{nullptr, nullptr, nullptr},
                               {&result.sngZone1Dev, &result.sngZone1Pct, &result.sngZone1Pos},
                               {&result.sngZone2Dev, &result.sngZone2Pct, &result.sngZone2Pos},
                               {&result.sngZone3Dev, &result.sngZone3Pct, &result.sngZone3Pos},
                               {&result.sngZone4Dev, &result.sngZone4Pct, &result.sngZone4Pos},
                               {&result.sngZone5Dev, &result.sngZone5Pct, &result.sngZone5Pos}};
  const auto& f = fields[zone];
  const ZoneFigureTexts figures = ZoneFigures(*f[0], *f[1], *f[2]);
  return head + figures.dev + "uA(" + figures.pct + "%)@" + figures.pos;
}

std::string Degrees(float value, const char* pattern) {
  return FormatWithPattern(value, pattern) + "\xB0";
}

void LevelRunBlock(platform::DrawingSurface& plot, const BlockFrame& frame, float x, float y,
                   const AnalysisResult& r) {
  BlockColumn column = Column({"Angle=" + Degrees(r.sngAvgPathAngle, "##0.00"),
                               "Width=" + Degrees(r.sngWidth, "##0.00"),
                               "Symmetry=" + FormatWithPattern(r.sngSymmetry, "###0.0") + "%",
                               "BP Struct=" + Degrees(r.sngStructure, "##0.00")});
  DrawColumnsBlock(plot, frame, x, y, {column}, 4.2f);
}

void LocalizerOrbitBlock(platform::DrawingSurface& plot, const BlockFrame& frame, float x, float y,
                         const AnalysisResult& r) {
  const std::string width = "Width=" + Degrees(r.sngWidth, "##0.00");
  BlockColumn sector = Column({"Angle=" + Degrees(r.sngAvgPathAngle, "##0.00"), width,
                               "Symm.=" + Degrees(r.sngSymmetry, "##0.00")});
  sector.advance_text = width;
  BlockColumn clearances = Column(
      {"90Hz=" + FormatWithPattern(r.sngClr90, "##0.0") + "uA@" + Degrees(r.sngClr90At, "##0.0"),
       "150Hz=" + FormatWithPattern(r.sngClr150, "##0.0") + "uA@" +
           Degrees(r.sngClr150At, "##0.0")});
  DrawColumnsBlock(plot, frame, x, y, {sector, clearances}, 3.2f);
}

// The VOR texts under a legend row of the alignment (blue) and bend (green) samples.
void VorBlock(platform::DrawingSurface& plot, const BlockFrame& frame, float x, float y,
              const PanelLabels& panel, bool radial) {
  constexpr uint32_t kAlignmentSample = 0xFF0000, kBendSample = 0x88EE44;
  constexpr double kVorFontPoints = 10;
  const QFont original = plot.Font();
  QFont font = original;
  font.setPointSizeF(kVorFontPoints);
  plot.Font(font);
  const std::string roughness =
      "Roughness/Scalloping=" + panel.Caption(radial ? "lblRadialStruct" : "lblOrbitRS");
  const std::string alignment =
      "Alignment Error=" + panel.Caption(radial ? "lblRadialAlign" : "lblOrbitAlign");
  const std::string bend =
      "Maximum Bend=" + panel.Caption(radial ? "lblRadialBend" : "lblOrbitBend");
  const float line_factor = radial ? 1.05f : 1.0f;
  BlockColumn column = Column({"", bend, alignment, roughness});
  const float column_width =
      LargestMagnitude(WidthOf(plot, roughness), WidthOf(plot, alignment), WidthOf(plot, bend), 0) *
      frame.sx;
  const float width = 1.2f * column_width;
  const float line = line_factor * HeightOf(plot, "Zone") * frame.sy;
  const float top = y + 3.2f * line / 2;
  DrawColumnsBlock(plot, frame, x, y, {column}, 3.2f, line_factor);
  const uint32_t fore = plot.ForeColor();
  const int draw_width = plot.DrawWidth();
  const float legend_y = top + 0.1f * line * frame.sy;
  const float sample_y = top + 0.6f * line * frame.sy;
  const auto legend = [&](const std::string& text, float left, uint32_t colour) {
    plot.ForeColor(kBlack);
    PrintAt(plot, left, legend_y, text);
    const float x1 = left + 1.03f * WidthOf(plot, text) * frame.sx;
    plot.DrawWidth(1);
    plot.ForeColor(colour);
    graphics::PlotLine(&plot, x1, sample_y, x1 + 0.08f * width * frame.sx, sample_y);
  };
  legend("Alignment", x - (width / 4 + WidthOf(plot, "Alignment") / 2) * frame.sx,
         kAlignmentSample);
  legend("Bend", x + (width / 4 - WidthOf(plot, "Bend")) * frame.sx, kBendSample);
  plot.ForeColor(fore);
  plot.DrawWidth(draw_width);
  plot.Font(original);
}

} // namespace

void DrawToleranceHeading(platform::DrawingSurface& objTarget, uint8_t bytOrbitMode,
                          const SharedState& state, PlotTraceModel& model) {
  std::string text;
  const uint8_t category = state.udtRunSettings.bytAnalysisCat;
  if (state.udtScenario.NavaidType != 2 && category >= 1 && category <= 3)
    text = "Category " +
           std::string(category == 1   ? "I"
                       : category == 2 ? "II"
                                       : "III") +
           " Tolerances";
  QFont font = objTarget.Font();
  const QFont saved = font;
  font.setBold(true);
  if (model.udtTitle1.fntLabel.sngSize > 0)
    font.setPointSizeF(model.udtTitle1.fntLabel.sngSize);
  objTarget.Font(font);
  const auto text_width = static_cast<float>(objTarget.TextWidth(platform::FromWindows1252(text)));
  const auto left = static_cast<float>(objTarget.ScaleLeft());
  const auto width = static_cast<float>(objTarget.ScaleWidth());
  float& x = model.udtTitle1.sngX;
  switch (state.udtRunSettings.bytRunType) {
  case 1:
    x = left + width / 2 - text_width / 2;
    break;
  case 2:
    x = left + width / 4 - text_width / 2;
    break;
  case 3:
    x = bytOrbitMode == 1 ? left + width / 1.35f - text_width / 2
                          : left + width / 4 - text_width / 2;
    break;
  default:
    break;
  }
  model.udtTitle1.sngY = static_cast<float>(objTarget.ScaleTop() + objTarget.ScaleHeight() / 10);
  PrintAt(objTarget, x, model.udtTitle1.sngY, text);
  objTarget.Font(saved);
}

void DrawILSAnalysis(platform::DrawingSurface& objPlot, float& sngX, float& sngY,
                     uint8_t bytPlaceDefault, const AnalysisResult& udtResult,
                     const SharedState& state, const AnalysisBlockSources& sources) {
  const uint8_t navaid = state.udtScenario.NavaidType;
  const uint8_t run = state.udtRunSettings.bytRunType;
  const PlotSettings& plot = state.udtPlotSettings;
  const BlockFrame frame = FrameOf(plot);
  const bool localizer = navaid == 0 || navaid == 4;
  const auto place = [&](float x_share, float y_share) {
    if (bytPlaceDefault == 1) {
      sngX = frame.left + frame.dx / x_share;
      sngY = frame.top + frame.dy / y_share;
    }
  };
  if (navaid == 2) {
    const bool orbit = sources.bytFirstSegmentType == 1;
    if ((!orbit && sources.bytFirstSegmentType != 2) || sources.panel == nullptr)
      return;
    place(2, 7);
    VorBlock(objPlot, frame, sngX, sngY, *sources.panel, !orbit);
    return;
  }
  if (navaid == 1 && run == 2) {
    place(4.7f, 4.5f);
    LevelRunBlock(objPlot, frame, sngX, sngY, udtResult);
    return;
  }
  if (localizer && run != 1 && run != 4) {
    place(5, 12);
    LocalizerOrbitBlock(objPlot, frame, sngX, sngY, udtResult);
    return;
  }
  const bool glide_slope = navaid == 1 && run == 1;
  if (!glide_slope && !localizer)
    return;
  place(2, 4.5f);
  const std::vector<std::vector<std::string>> texts =
      ApproachBlockTexts(udtResult, state, sources.panel);
  std::vector<BlockColumn> columns;
  for (const std::vector<std::string>& column_texts : texts)
    columns.push_back(Column(column_texts));
  columns.front().row_offset = 1;
  DrawColumnsBlock(objPlot, frame, sngX, sngY, columns, 3.2f);
}

std::vector<std::vector<std::string>> ApproachBlockTexts(const AnalysisResult& udtResult,
                                                         const SharedState& state,
                                                         const PanelLabels* panel) {
  const uint8_t navaid = state.udtScenario.NavaidType;
  const PlotSettings& plot = state.udtPlotSettings;
  const bool localizer = navaid == 0 || navaid == 4;
  std::vector<std::string> first;
  if (localizer)
    first.push_back("Align=" + FormatWithPattern(udtResult.sngAlignment, "##0.0") + "uA");
  else
    first.push_back(
        "Angle=" +
        Degrees(static_cast<float>(udtResult.sngAlignment / 150.0f * plot.dblTraceCrsWidth[1] + 3),
                "##0.00"));
  std::vector<std::string> zones;
  for (int zone = 1; zone <= 3; ++zone)
    zones.push_back(ZoneBlockText(udtResult, zone, panel));
  std::vector<std::vector<std::string>> columns{first, zones};
  const uint8_t category = state.udtRunSettings.bytAnalysisCat;
  if (localizer && category >= 2 && !(category == 2 && IcaoTolerances(state))) {
    std::vector<std::string> far_zones;
    const bool offset = navaid == 4;
    far_zones.push_back(offset ? std::string() : ZoneBlockText(udtResult, 4, panel));
    if (category == 3)
      far_zones.push_back(offset ? std::string() : ZoneBlockText(udtResult, 5, panel));
    columns.push_back(far_zones);
  }
  return columns;
}

void DrawSumStatistics(platform::DrawingSurface& objPlot, float& sngX, float& sngY,
                       uint8_t bytPlaceDefault, const SumStatistics& statistics,
                       const SharedState& state) {
  const uint8_t navaid = state.udtScenario.NavaidType;
  const uint8_t run = state.udtRunSettings.bytRunType;
  if (!((navaid == 0 || navaid == 4) && (run == 1 || run == 4)))
    return;
  WritePlatformClipboardText(SumStatisticsClipboardText(statistics));
  const BlockFrame frame = FrameOf(state.udtPlotSettings);
  if (bytPlaceDefault == 1) {
    sngX = frame.left + frame.dx / 2;
    sngY = frame.top + frame.dy / 4.5f;
  }
  const std::string mean = "Mean=" + FormatWithPattern(statistics.sngMean, "##0.000") + "uA";
  const std::string max = "Max=" + FormatWithPattern(statistics.sngMax, "##0.000") + "uA";
  const std::string sd = "SD=" + FormatWithPattern(statistics.sngSD, "##0.00000") + "uA";
  float widest = 0;
  for (const std::string* text : {&mean, &max, &sd})
    if (WidthOf(objPlot, *text) > widest)
      widest = WidthOf(objPlot, *text);
  const uint32_t fore = objPlot.ForeColor(), fill = objPlot.FillColor();
  const float width = 1.2f * widest;
  const float line = HeightOf(objPlot, sd) * frame.sy;
  const float height = 3.2f * line;
  const float left = sngX - width / 2, top = sngY + height / 2;
  objPlot.ForeColor(kBlack);
  objPlot.FillColor(kBlockFill);
  graphics::PlotBox(&objPlot, left, top, sngX + width / 2, sngY - height / 2, 1);
  const float text_left = left + 0.05f * WidthOf(objPlot, mean);
  PrintAt(objPlot, text_left, top - 0.05f * line, mean);
  PrintAt(objPlot, text_left, top - 1.05f * line, max);
  PrintAt(objPlot, text_left, top - 2.05f * line, sd);
  objPlot.ForeColor(fore);
  objPlot.FillColor(fill);
}

} // namespace tessaly
