// OverlayLine: a straight line laid over another control (a picture box's pointer
// cross-hairs, axis lines and scale bars) without drawing into it, so moving or hiding the
// line never spoils the picture. Ends are in pixels of the host. In exclusive-or mode the
// line inverts the colours under it, which keeps it visible on any picture.
#pragma once

#include <cstdint>

#include <QPointF>
#include <QWidget>

namespace platform {

class OverlayLine : public QWidget {
  Q_OBJECT

public:
  explicit OverlayLine(QWidget* host);

  void SetEnds(QPointF from, QPointF to);
  QPointF From() const { return from_; }
  QPointF To() const { return to_; }
  // Colour value 0x00BBGGRR or a system colour.
  void BorderColor(std::uint32_t colour);
  void BorderWidth(int width);
  void ExclusiveOr(bool on);
  bool ExclusiveOr() const { return exclusive_or_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  QPointF from_;
  QPointF to_;
  std::uint32_t colour_ = 0x000000;
  int width_ = 1;
  bool exclusive_or_ = false;
};

} // namespace platform
