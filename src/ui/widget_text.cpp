#include "ui/widget_text.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace ratoba {
namespace {

// How long after showing a window the window manager may still be framing and placing it, how often
// the window is looked at meanwhile, and how many times at most it is centred again.
constexpr int FramingMs = 1500;
constexpr int LookEveryMs = 50;
constexpr int MostRecentrings = 3;

std::optional<QPoint> CentredFramePosition(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  const QRect area = screen->geometry();
  const QSize outer = window.frameGeometry().size();
  return QPoint(area.left() + (area.width() - outer.width()) / 2,
                area.top() + (area.height() - outer.height()) / 2);
}

// A window is shown before the window manager has framed it, so it was centred without its frame. The
// frame arrives shortly after, often with no event to tell (the client area stays where it was), so the
// window is looked at for a while and centred again whenever its frame stands off centre.
class CentringWhileFramed final : public QObject {
 public:
  explicit CentringWhileFramed(QWidget& window) : QObject(&window), window_(window) {
    connect(&look_, &QTimer::timeout, this, [this] { Recentre(); });
    look_.start(LookEveryMs);
    QTimer::singleShot(FramingMs, this, [this] { deleteLater(); });
  }

 private:
  void Recentre() {
    const auto centred = CentredFramePosition(window_);
    if (!centred || window_.frameGeometry().topLeft() == *centred || recentrings_ == MostRecentrings) return;
    ++recentrings_;
    window_.move(*centred);
  }

  QWidget& window_;
  QTimer look_;
  int recentrings_ = 0;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
  if (const auto centred = CentredFramePosition(window)) window.move(*centred);
}

void CentreOnScreenWithFrame(QWidget& window) {
  CentreOnScreen(window);
  new CentringWhileFramed(window);
}

}  // namespace ratoba
