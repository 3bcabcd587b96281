// The information block that replaces the traces for a VOR fix flight, and the calls the
// window makes into the Other-trace import and the VOR flight reader.
#include <algorithm>
#include <cmath>

#include <QListWidget>

#include "common/number_text.h"
#include "panel/panel_link.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "plots/frmOutput.h"
#include "plots/tolerance_vor_flight_info.h"

namespace tessaly {

namespace {

// Bearing errors are kept for the first five fix segments only.
constexpr int kBearingErrorSegments = 5;

// The text of the n-th selected entry (from 1) of the flight segment list; "" past the last.
std::string SelectedSegmentText(QWidget* main, int n) {
  if (main == nullptr || !ThePanel.Installed())
    return {};
  const std::vector<std::string> texts = ThePanel().SelectedSegmentTexts();
  return n >= 1 && n <= static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(n - 1)]
                                                       : std::string();
}

void WriteCentred(ApproachPlot& plot, platform::DrawingSurface& target, const std::string& text,
                  double y) {
  const QString shown = platform::FromWindows1252(text);
  target.CurrentX(target.ScaleLeft() + target.ScaleWidth() / 2 - target.TextWidth(shown) / 2);
  target.CurrentY(y);
  plot.DrawTextBox(&target, text, 0);
}

} // namespace

void frmOutput::DrawVorFlightInfo(platform::DrawingSurface* target) {
  auto* picture = dynamic_cast<platform::PictureBox*>(target);
  if (target == nullptr)
    return;
  if (picture != nullptr)
    picture->AutoRedraw(true);
  QFont font = target->Font();
  const double saved_size = font.pointSizeF();
  const uint32_t saved_colour = target->ForeColor();
  ReadVORFlightInfo("");
  target->Cls();
  font.setPointSizeF(14);
  target->Font(font);
  target->ForeColor(0);
  const double h = std::round(picPlot->TextHeight("Fix: "));
  const int segments = std::min<int>(state_.udtPlotSettings.bytVorSegments, kBearingErrorSegments);
  for (int j = 1; j <= segments; ++j) {
    const double y = target->ScaleTop() + target->ScaleHeight() / 2 -
                     (std::floor(h / 2) + 1) * 2.2 + h * j * 2.2;
    WriteCentred(plot, *target, SelectedSegmentText(main_, j), y);
    WriteCentred(plot, *target,
                 "Bearing Error = " +
                     FormatWithPattern(state_.udtAnalysisResult.sngBearingError[j], "#####0.00#"),
                 y + 1.1 * h);
  }
  font.setPointSizeF(saved_size);
  target->Font(font);
  target->ForeColor(saved_colour);
  if (picture != nullptr) {
    picture->AutoRedraw(false);
    picture->Refresh();
  }
}

void frmOutput::ReadVORFlightInfo(const std::string& strFile) {
  tessaly::ReadVORFlightInfo(state_, strFile);
}

} // namespace tessaly
