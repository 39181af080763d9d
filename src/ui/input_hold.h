// The table window's user input while one of its handlers is paused. A click, a key or a turn of the
// wheel on the table would act on a table in the middle of a step, so it is held and given back in
// its order once the handler has ended and no menu is open; the window's commands run meanwhile (a
// menu entry, a shortcut, an accessibility action) wait in the same queue. What opens or works a
// menu goes through at once (the menu bar, the open menus, the Alt key), and so do the close box and
// the input of every other window.
#pragma once

#include <QMainWindow>
#include <QObject>
#include <deque>
#include <functional>

namespace ratoba {

class InputHold final : public QObject {
 public:
  // Watches every event of the application for the window's.
  explicit InputHold(QMainWindow& window);

  // True while a pause of a handler is under way.
  std::function<bool()> pausing;
  // True when what is held may be given back now: no handler runs, no menu is open.
  std::function<bool()> mayDeliver;
  // Called once everything held has been given back.
  std::function<void()> delivered;

  // Queues a command of the window behind the input held so far.
  void Defer(const std::function<void()>& command);
  bool IsEmpty() const { return held_.empty(); }
  // True when a command run now would overtake input held before it (what is given back runs at
  // once).
  bool Overtakes() const { return !held_.empty() && !delivering_; }
  // Gives back what is held, in its order, at the next pass of the event loop.
  void Deliver();
  void Drop() { held_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Holds() const;
  bool HoldsPointer(const QEvent& event);
  bool HoldsKey(const QObject& receiver, const QEvent& event) const;
  bool OnMenuBar(QPointF at) const;
  void Hold(QObject* receiver, const QEvent& event);
  void DeliverNow();

  QMainWindow& window_;
  std::deque<std::function<void()>> held_;
  const QEvent* replaying_ = nullptr;  // the held event being given back, which passes
  bool pointerOnMenuBar_ = false;      // the buttons now down were pressed on the menu bar
  bool posted_ = false;
  bool delivering_ = false;
};

}  // namespace ratoba
