// A slider's scale: a label whose blank-separated words stand centred under the slider's ticks.
#pragma once

#include <QLabel>

class QSlider;

namespace tessaly {

// The scale's text keeps its blanks as written, but a blank-padded text lines up with the
// ticks only in the font it was padded for; on this screen's font the last word fell off
// the label's end. So the words are placed, the first under the slider's minimum, the last
// under its maximum and the rest evenly between.
class SliderScaleLabel : public QLabel {
public:
  SliderScaleLabel(const QString& text, const QSlider* slider, QWidget* parent);

  // Where the centre of word `index` of `count` stands, in this label's pixels.
  int WordCentre(int index, int count) const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  const QSlider* slider_;
};

} // namespace tessaly
