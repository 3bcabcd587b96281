// The preset generator as the user sees it in each of its layouts: every caption whole, no
// control drawn over another, the divider lines between the rows, the sketches' labels whole.
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "scatterers/frmEllipseScat.h"
#include "scatterers/preset_window_test_support.h"

namespace tessaly {
namespace {

// What a control covers on the window: the words a label paints (its blanks leave room for
// the boxes of its line), the whole rectangle of any other control.
struct Footprint {
  QWidget* control;
  QRect rect;
};

// The runs of columns a label paints, the blanks between its words left out.
std::vector<QRect> PaintedWords(QLabel& label) {
  const QImage image = label.grab().toImage();
  const QRgb background = image.pixel(0, 0);
  std::vector<QRect> words;
  int blank_run = 0;
  for (int x = 0; x < image.width(); ++x) {
    bool painted = false;
    for (int y = 0; y < image.height() && !painted; ++y)
      painted = image.pixel(x, y) != background;
    if (!painted) {
      ++blank_run;
      continue;
    }
    if (words.empty() || blank_run > 2)
      words.emplace_back(label.x() + x, label.y(), 1, label.height());
    else
      words.back().setRight(label.x() + x);
    blank_run = 0;
  }
  return words;
}

std::vector<Footprint> VisibleFootprints(QWidget& window) {
  std::vector<Footprint> footprints;
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisible())
      continue;
    if (auto* label = qobject_cast<QLabel*>(control)) {
      for (const QRect& word : PaintedWords(*label))
        footprints.push_back({control, word});
    } else {
      footprints.push_back({control, control->geometry()});
    }
  }
  return footprints;
}

std::string Name(const QWidget* control) { return control->objectName().toStdString(); }

void ExpectCaptionsWhole(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisible())
      continue;
    const bool captioned =
        qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control);
    if (captioned) {
      EXPECT_GE(control->width(), control->sizeHint().width())
          << Name(control) << " cuts its caption";
    }
  }
}

void ExpectNothingDrawnOverAnother(QWidget& window) {
  const std::vector<Footprint> footprints = VisibleFootprints(window);
  for (std::size_t i = 0; i < footprints.size(); ++i) {
    const Footprint& one = footprints[i];
    EXPECT_TRUE(window.rect().contains(one.rect)) << Name(one.control) << " leaves the window";
    for (std::size_t j = i + 1; j < footprints.size(); ++j) {
      const Footprint& other = footprints[j];
      if (one.control != other.control && one.rect.intersects(other.rect))
        ADD_FAILURE() << Name(one.control) << " and " << Name(other.control) << " overlap";
    }
  }
}

// The rows of boxes follow one another: a row the layout hides leaves no empty band, at most
// a gap a box high where a divider line runs.
void ExpectNoEmptyBandBetweenRows(QWidget& window) {
  std::set<std::pair<int, int>> rows; // top and bottom of each shown row of boxes
  for (QLineEdit* box : window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (box->isVisible())
      rows.emplace(box->geometry().top(), box->geometry().bottom());
  for (auto row = rows.begin(); row != rows.end() && std::next(row) != rows.end(); ++row) {
    const int gap = std::next(row)->first - row->second - 1;
    EXPECT_LE(gap, row->second - row->first + 1)
        << "an empty band below the row at y = " << row->first;
  }
}

// A label cut at a sketch's edge leaves its letters in the sketch's outermost pixels.
void ExpectSketchEdgesClear(QWidget& sketch) {
  const QImage image = sketch.grab().toImage();
  const QRgb background = image.pixel(0, 0);
  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  for (int y = 0; y <= bottom; ++y)
    if (image.pixel(0, y) != background || image.pixel(right, y) != background) {
      ADD_FAILURE() << Name(&sketch) << " draws on its side edge at y = " << y;
      return;
    }
  for (int x = 0; x <= right; ++x)
    if (image.pixel(x, 0) != background || image.pixel(x, bottom) != background) {
      ADD_FAILURE() << Name(&sketch) << " draws on its top or bottom edge at x = " << x;
      return;
    }
}

class EllipseScatLayoutTest : public testing::PresetWindowFixture {
protected:
  EllipseScatLayoutTest() : PresetWindowFixture("ellipse_scat_layout_") {}
};

TEST_F(EllipseScatLayoutTest, EveryLayoutShowsWholeCaptionsAndNothingOverAnother) {
  enum class Clicks { None, Windmill, Cylinder, WindmillThenEllipse };
  struct Case {
    const char* what;
    std::uint8_t navaid;
    std::uint8_t units;
    Clicks clicks;
  };
  const Case cases[] = {
      {"localizer, feet: ellipse", 0, 0, Clicks::None},
      {"localizer, feet: horizontal cylinder", 0, 0, Clicks::Cylinder},
      {"localizer, feet: wind turbine", 0, 0, Clicks::Windmill},
      {"localizer, feet: wind turbine, then ellipse", 0, 0, Clicks::WindmillThenEllipse},
      {"glide slope, metres: ellipse", 1, 1, Clicks::None},
      {"glide slope, metres: wind turbine", 1, 1, Clicks::Windmill},
      {"offset localizer, nmi: ellipse", 4, 2, Clicks::None},
      {"offset localizer, nmi: wind turbine", 4, 2, Clicks::Windmill},
      {"VOR, feet", 2, 0, Clicks::None},
      {"VOR, metres", 2, 1, Clicks::None},
      {"TACAN, nmi", 3, 2, Clicks::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shared().udtScenario.NavaidType = c.navaid;
    shared().udtRunSettings.bytDistUnits = c.units;
    frmEllipseScat& window = EllipseScatWindow();
    window.show();
    QApplication::processEvents();
    if (c.clicks == Clicks::Windmill || c.clicks == Clicks::WindmillThenEllipse)
      window.optWindmill->click();
    if (c.clicks == Clicks::WindmillThenEllipse)
      window.optEllipse->click();
    if (c.clicks == Clicks::Cylinder)
      window.Check1->click();
    QApplication::processEvents();

    ExpectCaptionsWhole(window);
    ExpectNothingDrawnOverAnother(window);
    ExpectNoEmptyBandBetweenRows(window);
    for (QWidget* sketch : {window.imgEllipse, window.Picture1})
      if (sketch->isVisible())
        ExpectSketchEdgesClear(*sketch);
    UnloadEllipseScat();
    QApplication::processEvents();
  }
}

} // namespace
} // namespace tessaly
