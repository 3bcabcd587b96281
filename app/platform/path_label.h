// Labels that show a path: the program folder and the current scenario file in the main
// window's header, the scatterer folder above its table.
#pragma once

#include <QLabel>
#include <QString>

namespace platform {

// A path too wide for the room it has gives way in its middle ("/home/…/runway.dat"), so the
// start of the folder and the file's name stay readable and the label never asks the window
// for more width than one short word. text() keeps the whole path, and the tool tip shows it
// whether the path came through SetPath or setText.
class PathLabel : public QLabel {
public:
  explicit PathLabel(QWidget* parent);

  void SetPath(const QString& path);
  // The text as it is drawn at the label's present width.
  QString ShownText() const;

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
