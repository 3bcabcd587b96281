/*
 * Paints the label word by word: paintEvent splits the text and WordCentre works out each place
 * afresh from the slider's geometry, so the slider must outlive the last paint.
 */
#include "services/slider_scale_label.h"

#include <algorithm>

#include <QPainter>
#include <QSlider>
#include <QStringList>
#include <QStyle>

namespace tessaly {

SliderScaleLabel::SliderScaleLabel(const QString& text, const QSlider* slider, QWidget* parent)
    : QLabel(text, parent), slider_(slider) {}

int SliderScaleLabel::WordCentre(int index, int count) const {
  const int handle = slider_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider_);
  const int span = slider_->width() - handle;
  // A range of 0 to 10 with four words gives 0, 3, 6 and 10; a lone word takes the minimum,
  // avoiding division by zero.
  const int value = count > 1 ? slider_->minimum() +
                                    (slider_->maximum() - slider_->minimum()) * index / (count - 1)
                              : slider_->minimum();
  const int along = QStyle::sliderPositionFromValue(slider_->minimum(), slider_->maximum(), value,
                                                    span, slider_->invertedAppearance());
  // Both x() are relative to a parent, which slider and label must share.
  return slider_->x() + handle / 2 + along - x();
}

void SliderScaleLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  const QStringList words = text().split(' ', Qt::SkipEmptyParts);
  const QFontMetrics metrics(font());
  for (int i = 0; i < words.size(); ++i) {
    const int word_width = metrics.horizontalAdvance(words[i]);
    // The max keeps the upper bound at 0 or more, as std::clamp requires.
    const int left = std::clamp(WordCentre(i, static_cast<int>(words.size())) - word_width / 2, 0,
                                std::max(0, width() - word_width));
    painter.drawText(QRect(left, 0, word_width, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     words[i]);
  }
}

} // namespace tessaly
