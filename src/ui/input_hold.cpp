#include "ui/input_hold.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <utility>

namespace ratoba {

InputHold::InputHold(QMainWindow& window) : window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
}

void InputHold::Defer(const std::function<void()>& command) {
  held_.push_back(command);
  Deliver();
}

void InputHold::Deliver() {
  if (posted_ || held_.empty()) return;
  posted_ = true;
  QTimer::singleShot(0, this, [this] { DeliverNow(); });
}

// One at a time: what a given-back event or command pauses for holds the input that comes meanwhile
// behind the rest.
void InputHold::DeliverNow() {
  posted_ = false;
  if (delivering_) return;
  delivering_ = true;
  bool gaveBack = false;
  while (!held_.empty() && mayDeliver && mayDeliver()) {
    const std::function<void()> next = std::move(held_.front());
    held_.pop_front();
    next();
    gaveBack = true;
  }
  delivering_ = false;
  if (gaveBack && held_.empty() && delivered) delivered();
}

// Held while a pause is under way, and after it for as long as earlier input still waits, so that
// nothing overtakes it. An open menu takes all input itself.
bool InputHold::Holds() const {
  return ((pausing && pausing()) || !held_.empty()) && QApplication::activePopupWidget() == nullptr;
}

bool InputHold::OnMenuBar(QPointF at) const {
  const QWidget* bar = window_.menuBar();
  const QWidget* under = window_.childAt(at.toPoint());
  return under != nullptr && (under == bar || bar->isAncestorOf(under));
}

// The pointer's events reach the window before it picks the widget they go to: they are held there,
// so that a held click finds, when it is given back, what is under it then. A press, with what follows
// it until the buttons are up, goes to the menu bar when it began on it.
bool InputHold::HoldsPointer(const QEvent& event) {
  const auto& pointer = static_cast<const QSinglePointEvent&>(event);
  bool onMenuBar = pointerOnMenuBar_;
  if (event.type() == QEvent::Wheel || (event.type() == QEvent::MouseMove && pointer.buttons() == Qt::NoButton))
    onMenuBar = OnMenuBar(pointer.position());
  else if (event.type() == QEvent::MouseButtonPress && pointer.buttons() == pointer.button())
    onMenuBar = pointerOnMenuBar_ = OnMenuBar(pointer.position());
  return !onMenuBar && Holds();
}

// Keys are held at the widget that has the focus; the menu bar's and the Alt key, which gives the
// keyboard to the menu bar, go through. A key pressed while its shortcut was off reaches the widget;
// given back (sent, not from the window system), it meets the shortcuts as they stand then, since Qt
// tries them first for such a key.
bool InputHold::HoldsKey(const QObject& receiver, const QEvent& event) const {
  const auto* widget = qobject_cast<const QWidget*>(&receiver);
  if (widget == nullptr || widget->window() != &window_) return false;
  const QWidget* bar = window_.menuBar();
  if (widget == bar || bar->isAncestorOf(widget)) return false;
  const int key = static_cast<const QKeyEvent&>(event).key();
  if (key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta) return false;
  return Holds();
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
  if (event == replaying_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
      if (watched != window_.windowHandle() || !HoldsPointer(*event)) return false;
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (!HoldsKey(*watched, *event)) return false;
      break;
    default:
      return false;
  }
  Hold(watched, *event);
  return true;
}

void InputHold::Hold(QObject* receiver, const QEvent& event) {
  Defer([this, receiver = QPointer<QObject>(receiver), copy = std::shared_ptr<QEvent>(event.clone())] {
    if (!receiver) return;
    const QEvent* outer = std::exchange(replaying_, copy.get());
    QCoreApplication::sendEvent(receiver, copy.get());
    replaying_ = outer;
  });
}

}  // namespace ratoba
