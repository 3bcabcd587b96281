// The shipped examples as a new user first sees them on the plan: each opened through
// File > Open in a program folder filled as an installation fills it. Every scatterer of
// the example's table is found where its computation input puts it, in the 2-D views "Scat"
// and "Full" and in the 3-D view the switch opens; the 3-D camera moves with every joystick
// step and never shows the ground above the horizon.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <unistd.h>

#include "common/platform_hooks.h"
#include "common/process_locale_test_support.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "render/matrix4.h"
#include "scatterers/frmPlateScatCreate.h"
#include "services/window_test_support.h"
#include "shell/first_run.h"
#include "shell/main_window_test_support.h"
#include "shell/program_windows.h"
#include "views/outline_drawing.h"
#include "views/plan_3d_toggle.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// One point of a scatterer's outline, where the example's computation input puts it: plan
// x and y (feet: x along the runway or east, y across it or north) and a height on the
// scatterer, with the colour of its material in the 3-D view.
struct OutlinePoint {
  const char* what;
  double x, y, z;
  int grey; // the material's grey level (concrete 0xAA, steel 0xBB)
};

struct Example {
  const char* name;
  const char* file;
  std::vector<OutlinePoint> points;
};

void PrintTo(const Example& example, std::ostream* out) { *out << example.name; }

// From the examples' computation inputs (the SP/SW cards of the localizer and glide slope,
// the range-azimuth records of the VOR).
const Example kExamples[] = {
    {"localizer",
     "localizer_hangar.dat",
     {{"hangar west door", -9000, 400, 27.5, 0xAA},
      {"hangar north wall", -8850, 309.3, 27.5, 0xAA},
      {"aircraft fuselage", -5940, -450, 5, 0xAA}}},
    {"glideslope",
     "glideslope_powerline.dat",
     {{"power line, south half", 3000, -400, 50, 0xBB},
      {"power line, north half", 3000, 400, 50, 0xBB}}},
    {"vor",
     "vor_turbine.dat",
     {{"turbine tower", 2598.08, 1500, 130, 0xBB},
      {"building north wall", -2350, -80, 20, 0xAA},
      {"building east wall", -2200, -170, 20, 0xAA}}},
};

constexpr int kPictureWidth = 480;
constexpr int kPictureHeight = 360;

int Red(QRgb c) { return qRed(c); }
int Green(QRgb c) { return qGreen(c); }
int Blue(QRgb c) { return qBlue(c); }

// A scatterer of grey `grey` in the 3-D view: its faces and wires under the scene's full
// ambient light show the grey itself, brighter where the sun falls on them; a face a few
// pixels across shows mostly its black outline. Neither is the sky, the ground nor the grey
// of the site's axes.
bool ScattererColour(QRgb c, int grey) {
  const int r = Red(c), g = Green(c), b = Blue(c);
  const int spread = std::max({r, g, b}) - std::min({r, g, b});
  const bool lit = spread <= 8 && r >= grey - 8;
  const bool outline = std::max({r, g, b}) <= 24;
  return lit || outline;
}

// The plan's colours of a scatterer's outline: white for a used row, pink for the current
// row.
bool OutlineColour(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF || (c & 0xFFFFFF) == 0xFF8080; }

class PlanExamplesTest : public testing::WindowTest, public ::testing::WithParamInterface<Example> {
protected:
  PlanExamplesTest() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder_ =
        fs::temp_directory_path() / ("plan_examples_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder_);
    EXPECT_TRUE(FillProgramFolder(folder_, TESSALY_INSTALL_FOLDER).empty());
    EXPECT_TRUE(CopyFileSet(folder_, kParameterSet, "para", true).failed.empty());
    EXPECT_TRUE(CopyFileSet(folder_, kExampleSet, kExampleSet, true, TESSALY_INSTALL_FOLDER)
                    .failed.empty());
    // An installed program folder: no unit question, the change notice already seen.
    std::ofstream(folder_ / "Veltrane.ini", std::ios::binary) << "0\r\n\"\"\r\n0\r\n2\r\n";
    std::ofstream(folder_ / "RecentUpdates.tmp", std::ios::binary) << "062310a\r\n";
    platform::InstallPlatformHooks();
    InstallProgramWindows();
    main_ = testing::MakeMainWindow(folder_);
    PlanFrame().Plotter->setFixedSize(kPictureWidth, kPictureHeight);
    main_->show();
    Settle();
  }
  ~PlanExamplesTest() override {
    ReleasePlanOpenGL();
    main_.reset();
    Platform() = PlatformHooks();
    fs::remove_all(folder_);
  }
  void TearDown() override {
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  static void Settle() {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }

  void Open(const char* file) { OpenPath(folder_ / "Examples" / file); }
  void OpenPath(const fs::path& path) {
    responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "OK"});
    // The glide slope's capture-effect array: the user keeps the antennas where they are.
    if (path.filename().string().starts_with("glideslope_"))
      responder_->Then({"frmMessage", "25", {}, "cmdCancel"});
    testing::MainMenuEntry(*main_, {"File", "Open"})->trigger();
    Settle();
  }

  void ChooseAutoZoom(int option) {
    if (!PlanFrame().chkAutoZoom->isChecked())
      PlanFrame().chkAutoZoom->click();
    PlanFrame().optAutoZoom[static_cast<std::size_t>(option)]->click();
    Settle();
  }
  void ClickSwitch() {
    main_->findChild<QToolButton*>("Image4")->click();
    Settle();
  }
  void ClickJoystick(double x, double y) {
    QLabel* joystick = main_->findChild<QLabel*>("Image5");
    ASSERT_NE(joystick, nullptr);
    const QPointF at(x, y);
    QMouseEvent release(QEvent::MouseButtonRelease, at, joystick->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(joystick, &release);
    Settle();
  }

  static QImage Picture() { return PlanFrame().Plotter->grab().toImage(); }
  // The plan as the screen shows it: what its window last flushed, cut to the picture.
  static QImage PictureOnScreen() {
    const QWidget& plotter = *PlanFrame().Plotter;
    const QWidget& window = *plotter.window();
    const QImage shown =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return shown.copy(QRect(plotter.mapTo(&window, QPoint(0, 0)), plotter.size()));
  }
  static void Keep(const QImage& image, const std::string& name) {
    const fs::path folder = PLAN_SCREENSHOT_FOLDER;
    fs::create_directories(folder);
    image.save(QString::fromStdString((folder / (name + ".png")).string()), "PNG");
  }

  // Whether a pixel within `reach` of (x, y) passes the test.
  template <typename Test>
  static bool Around(const QImage& image, double x, double y, int reach, Test test) {
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        const int px = static_cast<int>(std::lround(x)) + dx;
        const int py = static_cast<int>(std::lround(y)) + dy;
        if (image.valid(px, py) && test(image.pixel(px, py)))
          return true;
      }
    return false;
  }

  // Every outline point inside the 2-D picture, in an outline colour.
  void ExpectOutlinesIn2D(const Example& example, const std::string& view) {
    const QImage image = Picture();
    Keep(image, std::string(example.name) + "_" + view);
    const platform::PictureBox& plotter = *PlanFrame().Plotter;
    for (const OutlinePoint& point : example.points) {
      SCOPED_TRACE(view + ": " + point.what);
      const double x = plotter.DeviceX(point.x);
      const double y = plotter.DeviceY(point.y);
      EXPECT_TRUE(x >= 2 && x < image.width() - 2 && y >= 2 && y < image.height() - 2)
          << "outside the picture at (" << x << ", " << y << ")";
      EXPECT_TRUE(Around(image, x, y, 1, OutlineColour)) << "at (" << x << ", " << y << ")";
    }
  }

  // Where the 3-D view's camera puts a scene point, in the picture's pixels from the top.
  static Point3d Projected(double x, double y, double z) {
    const PlanViewState& view = PlanFrame().udtPlanView;
    const udtVector& eye = view.udtEye;
    const udtVector& at = view.udtLookAt;
    const Matrix4 camera = LookAtMatrix({eye.x, eye.y, eye.z}, {at.x, at.y, at.z}, {0, 0, 1});
    const Matrix4 projection =
        PerspectiveMatrix(35, static_cast<double>(kPictureWidth) / kPictureHeight, 10, 60500);
    const std::optional<Point3d> window =
        ProjectPoint({x, y, z}, camera, projection, {0, 0, kPictureWidth, kPictureHeight});
    if (!window)
      return {-1, -1, -1};
    return {window->x, kPictureHeight - window->y, window->z};
  }

  // Pixels of the plate arrows' colour along the line from (x, y) on the plan, `from` to `to`
  // of the arrow's length, in the direction (dx, dy).
  static int ArrowPixels(const QImage& image, double x, double y, double dx, double dy, double from,
                         double to) {
    const platform::PictureBox& plotter = *PlanFrame().Plotter;
    const PlanPalette palette = PlanPaletteFor(Shared().udtPlotSettings.bytDarkOnWhite);
    const QRgb accent =
        qRgb(palette.accent & 0xFF, (palette.accent >> 8) & 0xFF, (palette.accent >> 16) & 0xFF);
    const double length = 0.04 * plotter.ScaleWidth() / 1.2 * Shared().udtPlotSettings.sngArrowSize;
    int found = 0;
    for (double share = from; share <= to; share += 0.05) {
      const double px = plotter.DeviceX(x + dx * share * length);
      const double py = plotter.DeviceY(y + dy * share * length);
      found +=
          Around(image, px, py, 1, [&](QRgb c) { return (c & 0xFFFFFF) == (accent & 0xFFFFFF); });
    }
    return found;
  }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
};

TEST_P(PlanExamplesTest, EveryScattererIsDrawnWhereTheRunPutsItIn2DAnd3D) {
  const Example& example = GetParam();
  Open(example.file);
  ASSERT_EQ(Shared().strCurrentDatFile, (folder_ / "Examples" / example.file).string());
  Keep(main_->grab().toImage(), std::string(example.name) + "_main");

  ChooseAutoZoom(0);
  ExpectOutlinesIn2D(example, "scat");
  const std::string scat_scale = PlanFrame().lblPlotScale->text().toStdString();
  ChooseAutoZoom(1);
  ExpectOutlinesIn2D(example, "full");

  ClickSwitch();
  ASSERT_EQ(PlanFrame().udtPlanView.bytView3D, 1);
  const QImage image = Picture();
  Keep(image, std::string(example.name) + "_3d");
  for (const OutlinePoint& point : example.points) {
    SCOPED_TRACE(std::string("3-D: ") + point.what);
    const Point3d at = Projected(point.x, point.y, point.z);
    EXPECT_TRUE(at.x >= 2 && at.x < kPictureWidth - 2 && at.y >= 2 && at.y < kPictureHeight - 2 &&
                at.z > 0 && at.z < 1)
        << "outside the picture at (" << at.x << ", " << at.y << ")";
    EXPECT_TRUE(
        Around(image, at.x, at.y, 1, [&](QRgb c) { return ScattererColour(c, point.grey); }))
        << "at (" << at.x << ", " << at.y << ")";
  }
  (void)scat_scale;
}

// The share of pixels that differ by more than a little between two pictures.
double ChangedShare(const QImage& a, const QImage& b) {
  int changed = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      changed +=
          std::abs(Red(p) - Red(q)) + std::abs(Green(p) - Green(q)) + std::abs(Blue(p) - Blue(q)) >
          24;
    }
  return static_cast<double>(changed) / (a.width() * a.height());
}

// The ground's greens: as the scene shows it, and the clear colour behind everything.
bool GroundColour(QRgb c) {
  const auto near = [c](int r, int g, int b) {
    return std::abs(Red(c) - r) + std::abs(Green(c) - g) + std::abs(Blue(c) - b) <= 30;
  };
  return near(0x2E, 0x69, 0x2E) || near(51, 102, 51);
}

TEST_P(PlanExamplesTest, EveryJoystickStepMovesTheCameraWithTheSkyAboveTheHorizon) {
  const Example& example = GetParam();
  Open(example.file);
  // In the window the joystick's frame takes room below the picture once the switch shows
  // it: the picture is drawn at its new size, with no band of the old one.
  PlanFrame().Plotter->setFixedSize(kPictureWidth, kPictureHeight + 60);
  ClickSwitch();
  ASSERT_EQ(PlanFrame().udtPlanView.bytView3D, 1);
  PlanFrame().Plotter->setFixedSize(kPictureWidth, kPictureHeight);
  Settle();
  struct Step {
    const char* what;
    double x, y; // on the joystick picture
  };
  constexpr Step kSteps[] = {
      {"closer", 10, 10}, {"closer again", 10, 10}, {"orbit left", 10, 40}, {"orbit right", 85, 40},
      {"up", 46, 30},     {"down", 46, 50},         {"down again", 46, 50}, {"farther", 80, 10},
  };
  QImage before = Picture();
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.what);
    ClickJoystick(step.x, step.y);
    const QImage after = Picture();
    Keep(after, std::string(example.name) + "_joystick_" + step.what);
    // Sky and ground are plain: what moves is the site, a small part of the picture.
    EXPECT_GT(ChangedShare(before, after), 0.002) << "the picture hardly changed";
    // Level sight lines meet the picture at the horizon: everything above it is sky or what
    // stands up into it, never the ground.
    const PlanViewState& view = PlanFrame().udtPlanView;
    const udtVector far_ahead =
        VecAdd(view.udtEye, VecScale(VecSub(view.udtLookAt, view.udtEye), 1000));
    const double horizon = Projected(far_ahead.x, far_ahead.y, view.udtEye.z).y;
    int ground_above = 0;
    for (int y = 0; y < std::min<double>(horizon - 2, after.height()); ++y)
      for (int x = 0; x < after.width(); ++x)
        ground_above += GroundColour(after.pixel(x, y));
    EXPECT_EQ(ground_above, 0) << "horizon at row " << horizon;
    before = after;
  }
}

// The arrow of a plate marks its reflecting face: its tail lies on that face's side, as the
// plan's tool tip says. The user who turns a plate round in the scatterer editor (its ends
// exchanged) sees its arrow turn on the plan as the editor saves the file.
TEST_F(PlanExamplesTest, APlateTurnedRoundInTheEditorTurnsItsArrowOnThePlan) {
  Open("vor_turbine.dat");
  EXPECT_NE(PlanFrame().Plotter->toolTip().indexOf("its tail marks the face that reflects"), -1);
  Shared().udtPlotSettings.bytShowArrows = 1;
  Shared().udtPlotSettings.sngArrowSize = 2;
  ChooseAutoZoom(0);
  // The building's north wall, east -2400 to -2200 ft at north -80 ft, reflects on its north
  // face, towards the station.
  const QImage before = Picture();
  Keep(before, "vor_arrow_before");
  EXPECT_GT(ArrowPixels(before, -2300, -80, 0, 1, 0.3, 1), 8) << "no arrow to the north";
  EXPECT_EQ(ArrowPixels(before, -2300, -80, 0, -1, 0.3, 1), 0) << "an arrow to the south";

  auto* table = main_->findChild<platform::FlexGrid*>("grdSelect");
  ASSERT_NE(table, nullptr);
  int row = 1;
  while (row < table->Rows() && table->TextMatrix(row, 3) != "building")
    ++row;
  ASSERT_LT(row, table->Rows());
  table->SetCurrentCell(row, 3);
  const QModelIndex cell = table->model()->index(row, 3);
  const QPoint at = table->visualRect(cell).center();
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, table->viewport()->mapToGlobal(at),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(table->viewport(), &twice);
  Settle();
  frmPlateScatCreate* editor = OpenScatEditor();
  ASSERT_NE(editor, nullptr) << "the double-click opened no editor";
  if (editor->grdScat->TextMatrix(1, 1).empty())
    editor->Form_Activate(); // the window manager's activation loads the row's file
  ASSERT_EQ(editor->grdScat->TextMatrix(1, 12), "North wall");
  // End 1 and end 2 exchanged.
  for (const int column : {3, 4}) {
    const std::string end1 = editor->grdScat->TextMatrix(1, column);
    editor->grdScat->SetTextMatrix(1, column, editor->grdScat->TextMatrix(1, column + 2));
    editor->grdScat->SetTextMatrix(1, column + 2, end1);
  }
  editor->DataChanged = 1;
  const fs::path file = folder_ / "Examples" / "building.psc";
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "Yes"}); // "building.psc already exists"
  editor->cmdSave->click();
  Settle();
  EXPECT_EQ(editor->FileSaved, 1);
  EXPECT_NE(ReadWholeFile(file).value_or("").find("     270.0000"), std::string::npos)
      << "the wall is not written turned round";

  const QImage after = Picture();
  Keep(after, "vor_arrow_after");
  EXPECT_GT(ArrowPixels(after, -2300, -80, 0, -1, 0.3, 1), 8) << "no arrow to the south";
  EXPECT_EQ(ArrowPixels(after, -2300, -80, 0, 1, 0.3, 1), 0) << "the arrow stays north";
  editor->close();
  Settle();
}

// A localizer scenario written with decimal points, its plate 60 ft long on the centre line
// at the threshold, opened as a user of each locale opens it: the "Scat" view fits the plate
// into the picture and the screen shows the same plan under the comma locale as under the
// point locale.
TEST_F(PlanExamplesTest, TheScatViewShowsTheSamePlanUnderEitherDecimalSeparator) {
  struct Seen {
    QImage picture;
    std::string scale;
  };
  std::vector<Seen> seen;
  for (const auto kind : {ScopedProcessLocale::Kind::Point, ScopedProcessLocale::Kind::Comma}) {
    const bool comma = kind == ScopedProcessLocale::Kind::Comma;
    SCOPED_TRACE(comma ? "comma locale" : "point locale");
    ScopedProcessLocale locale(kind);
    const fs::path study = folder_ / (comma ? "study_comma" : "study_point");
    fs::copy(fs::path(VIEWS_TESTDATA) / "plate_study", study);
    OpenPath(study / "study_plate.dat");
    ASSERT_EQ(Shared().strCurrentDatFile, (study / "study_plate.dat").string());
    ChooseAutoZoom(0);
    const QImage image = PictureOnScreen();
    Keep(image, comma ? "plate_scat_comma" : "plate_scat_point");
    const platform::PictureBox& plotter = *PlanFrame().Plotter;
    for (const double x : {-30.0, 0.0, 30.0}) {
      SCOPED_TRACE("plate at x " + std::to_string(x));
      const double px = plotter.DeviceX(x);
      const double py = plotter.DeviceY(0);
      EXPECT_TRUE(px >= 2 && px < image.width() - 2 && py >= 2 && py < image.height() - 2)
          << "outside the picture at (" << px << ", " << py << ")";
      EXPECT_TRUE(Around(image, px, py, 1, OutlineColour)) << "at (" << px << ", " << py << ")";
    }
    seen.push_back({image, PlanFrame().lblPlotScale->text().toStdString()});
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].scale, seen[0].scale);
  EXPECT_TRUE(seen[1].picture == seen[0].picture)
      << "the comma locale's plan differs from the point locale's";
}

INSTANTIATE_TEST_SUITE_P(Examples, PlanExamplesTest, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) {
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace tessaly
