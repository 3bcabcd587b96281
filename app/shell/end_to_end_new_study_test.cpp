// A study a user makes from nothing through the real main window: File > New for the navaid,
// a scatterer file typed into the table, each trace output the panel offers picked from its
// list with each filtering it allows, and F4. Every combination runs to plot points that are
// all finite numbers, of the quantity chosen, and to a plot window with the trace drawn.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "shell/end_to_end_test_support.h"

namespace tessaly::end_to_end {
namespace {

// One pick of the panel's trace lists: the output, the filtering (null where the panel
// leaves none to pick) and what the plot points then say of it.
struct TraceChoice {
  const char* output;
  const char* filtering;
  const char* header_mark; // a text the plot points' header holds for this output
};

struct NewStudy {
  const char* name;
  const char* menu_entry; // under File > New
  const char* scatterer_source;
  const char* scatterer_name; // as typed into the table's Scatterer column
  QStringList placement;      // the two offsets, the height and the angle, as typed
  Box output_box;
  std::vector<TraceChoice> choices;
  // Whether the run computes its whole field; the new VOR scenario's flight passes behind the
  // building's walls for part of the way, which the run says after each F4.
  FieldComputed field = FieldComputed::InFull;
};

void PrintTo(const NewStudy& study, std::ostream* out) { *out << study.name; }

// The header of a plot-point file (up to its units line) and the values below it, as text.
// A row holds numbers only; a VOR segment's row holds its number and point count.
struct PlotPoints {
  std::string header;
  std::vector<std::string> values;
  std::size_t rows = 0;
};

PlotPoints ReadPlotPoints(const std::string& bytes) {
  PlotPoints points;
  std::istringstream lines(bytes);
  std::string line;
  bool below_units = false;
  while (std::getline(lines, line)) {
    if (!below_units) {
      points.header += line + "\n";
      below_units =
          line.find("(feet)") != std::string::npos || line.find("(deg)") != std::string::npos;
      continue;
    }
    if (line.starts_with("[")) // the VOR points end with their plot parameters
      break;
    std::istringstream fields(line);
    std::string field;
    bool any = false;
    while (fields >> field) {
      points.values.push_back(field);
      any = true;
    }
    points.rows += any ? 1 : 0;
  }
  return points;
}

// A whole token that reads as a finite number: "nan", "inf", "-1.#IND" or "*****" do not.
bool IsFiniteNumber(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && errno == 0 && std::isfinite(value);
}

// How many pixels of the plot picture, as the user sees it, have the colour (&HBBGGRR).
int PixelsOfColour(QWidget& picture, int32_t colour) {
  const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  const QImage image = picture.grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += (image.pixel(x, y) & 0xFFFFFFu) == (wanted & 0xFFFFFFu) ? 1 : 0;
  return count;
}

class NewStudyJob : public EndToEndTest, public ::testing::WithParamInterface<NewStudy> {};

TEST_P(NewStudyJob, EveryTraceChoiceRunsToFinitePointsAndAPlot) {
  const NewStudy& study = GetParam();
  // A fresh program's scatterer folder is its para folder: the user keeps the file there.
  const fs::path source = fs::path(study.scatterer_source);
  fs::copy_file(source.is_absolute() ? source : folder_ / source,
                folder_ / "para" / source.filename());
  const fs::path scenario = folder_ / "Data" / (std::string("new_") + study.name + ".dat");
  const fs::path points_file = fs::path(scenario).replace_extension(".PTS");

  StartProgram();
  NewScenario(study.menu_entry);
  TypeScattererRow(1, study.scatterer_name, study.placement);
  const platform::FlexGrid& table = *TheScatterTable().Frame().grdSelect;
  ASSERT_EQ(table.TextMatrix(1, kScatColName),
            QString(study.scatterer_name).toUpper().toStdString());
  ASSERT_EQ(table.TextMatrix(1, kScatColUse), "X");

  // The points of each output without and with filtering: the filter must reach the run.
  std::map<std::string, std::map<std::string, std::string>> filtered;
  for (const TraceChoice& choice : study.choices) {
    SCOPED_TRACE(std::string(choice.output) + " / " +
                 (choice.filtering != nullptr ? choice.filtering : "no filtering"));
    if (frmOutput* plot = PlotWindow())
      plot->close();
    fs::remove(points_file);

    ASSERT_TRUE(ChooseInPanel(study.output_box, choice.output));
    QLineEdit* filtering = testing::PanelBox(*main_, Box::Filtering);
    if (choice.filtering != nullptr) {
      ASSERT_TRUE(ChooseInPanel(Box::Filtering, choice.filtering));
    } else if (filtering->isVisibleTo(main_.get())) {
      // A signal strength is of one frequency and never filtered.
      EXPECT_FALSE(ChooseInPanel(Box::Filtering, "Low Pass"));
      EXPECT_EQ(filtering->text(), "None");
    }

    AnswerSaveAs(scenario);
    if (study.field == FieldComputed::NotInFull)
      AnswerFieldNotComputedInFull();
    PressKeyOnMainWindow(Qt::Key_F4);
    EXPECT_EQ(responder_->Pending(), 0u) << "the run did not ask to save the scenario";
    EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);

    const std::string bytes = Bytes(points_file);
    ASSERT_EQ(bytes.rfind("<no file", 0), std::string::npos) << bytes;
    const PlotPoints points = ReadPlotPoints(bytes);
    EXPECT_NE(points.header.find(choice.header_mark), std::string::npos) << points.header;
    EXPECT_GT(points.rows, 100u) << points.header;
    for (const std::string& value : points.values)
      ASSERT_TRUE(IsFiniteNumber(value)) << "'" << value << "' in " << points_file;
    if (choice.filtering != nullptr)
      filtered[choice.output].try_emplace(choice.filtering, bytes);

    frmOutput* plot = PlotWindow();
    ASSERT_NE(plot, nullptr) << "no plot after the run";
    ASSERT_GE(plot->model.bytPlotTraces, 1);
    QApplication::processEvents();
    EXPECT_GT(PixelsOfColour(*plot->picPlot, plot->model.udtTraces[1].lngLineColor), 50)
        << "the trace is not drawn";
  }
  SaveScreenshot(*main_, std::string("new_study_") + study.name + "_main");
  if (frmOutput* plot = PlotWindow())
    SaveScreenshot(*plot, std::string("new_study_") + study.name + "_plot");
  // The library smooths a CDI trace only; a flag is never filtered.
  for (const auto& [output, by_filter] : filtered) {
    if (std::string(output).starts_with("CDI") && by_filter.size() == 2) {
      EXPECT_TRUE(by_filter.at("None") != by_filter.at("Low Pass"))
          << output << ": the filtering chosen did not reach the run";
    }
  }
}

const std::vector<TraceChoice> kIlsChoices = {
    {"CDI Digital", "None", "CDI"},
    {"CDI Digital", "Low Pass", "CDI"},
    {"CDI Analog", "None", "CDI"},
    {"CDI Analog", "Low Pass", "CDI"},
    {"Flag", "None", "FLG"},
    {"Flag", "Low Pass", "FLG"},
    {"CSB Sig Str", nullptr, "CSB"},
    {"SBO Sig Str", nullptr, "SBO"},
    {"CDI Digital", "Low Pass", "CDI"}, // back from a signal strength, filtering again
};

const NewStudy kStudies[] = {
    {"localizer",
     "Localizer",
     SHELL_TESTDATA "/cases/plate_localizer/hangar2.PSC",
     "hangar2",
     {"0", "0", "0", "0"},
     Box::TraceParameter,
     kIlsChoices},
    {"glideslope",
     "GlideSlope",
     SHELL_TESTDATA "/cases/plate_localizer/hangar2.PSC",
     "hangar2",
     {"0", "0", "0", "0"},
     Box::TraceParameter,
     kIlsChoices},
    // The VOR panel has no filtering to pick; each of its outputs is plotted.
    {"vor",
     "VOR",
     "Examples/building.psc",
     "building",
     {"-2000", "1200", "0", "0"},
     Box::TraceOutput1,
     // The column takes the legend the output gives the trace.
     {{"Brg Error", nullptr, "Brg Error"},
      {"Direct SS", nullptr, "Dir Field"},
      {"Reflected SS", nullptr, "Sct Field"},
      {"Total SS", nullptr, "Tot Field"}},
     FieldComputed::NotInFull},
};

INSTANTIATE_TEST_SUITE_P(NewStudies, NewStudyJob, ::testing::ValuesIn(kStudies),
                         [](const ::testing::TestParamInfo<NewStudy>& info) {
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace tessaly::end_to_end
