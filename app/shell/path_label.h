// The labels of the main window's header that show a path: the program folder and the
// current scenario file.
#pragma once

#include <QLabel>
#include <QString>

namespace tessaly {

// A path too wide for the room it has gives way in its middle ("/home/…/runway.dat"), so the
// start of the folder and the file's name stay readable and the label never asks the window
// for more width than one short word. text() and the tool tip keep the whole path.
class PathLabel : public QLabel {
public:
  explicit PathLabel(QWidget* parent);

  void SetPath(const QString& path);
  // The text as it is drawn at the label's present width.
  QString ShownText() const;

protected:
  void paintEvent(QPaintEvent* event) override;
};

} // namespace tessaly
