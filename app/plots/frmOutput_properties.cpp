// The plot window's "P&roperties..." command: the window's texts and trace settings into
// the display properties, the dialog, and the result back into the window.
#include <exception>

#include "platform/modal.h"
#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "plots/frmOutputProperties.h"

namespace tessaly {

void frmOutput::mnuPlotProperties_Click() {
  try {
    OutputProperties& properties = OutputPropertiesOfProgram();
    PlotLabel* const labels[] = {&model.udtXLabel, &model.udtY1Label, &model.udtY2Label,
                                 &model.udtTitle1, &model.udtTitle2};
    std::string* const texts[] = {&properties.strXLabel, &properties.strY1Label,
                                  &properties.strY2Label, &properties.strTitle1,
                                  &properties.strTitle2};
    for (int i = 0; i < 5; ++i)
      *texts[i] = labels[i]->strText;
    properties.bytTraces = model.bytPlotTraces;
    for (int trace = 1; trace <= model.bytPlotTraces; ++trace) {
      const PlotTrace& shown = model.udtTraces[trace];
      properties.setTraceOn(trace, shown.blnTraceOn);
      properties.setTagOn(trace, shown.blnTagOn);
      properties.setLegend(trace, shown.strTraceLegend);
      properties.setTraceColor(trace, shown.lngLineColor);
    }

    platform::ShowModal(*PlotPropertiesDialog);

    for (int i = 0; i < 5; ++i)
      labels[i]->strText = *texts[i];
    PlotSettings& settings = state_.udtPlotSettings;
    for (int trace = 1; trace <= model.bytPlotTraces; ++trace) {
      PlotTrace& shown = model.udtTraces[trace];
      shown.blnTraceOn = properties.isTraceOn(trace);
      shown.blnTagOn = properties.isTagOn(trace);
      shown.strTraceLegend = properties.getLegend(trace);
      shown.lngLineColor = properties.getTraceColor(trace);
      // Every redraw takes the line colours from the settings: the chosen one goes there too.
      settings.lngTraceColor[trace] = shown.lngLineColor;
    }
    plot.ApplyPlotWindow();
    plot.plotImage(picPlot);
  } catch (const std::exception&) {
    // The command ends quietly.
  }
  picPlot->Refresh();
}

} // namespace tessaly
