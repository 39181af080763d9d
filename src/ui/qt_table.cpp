/*
 * Carries out the table's pauses, messages and windows on Qt, handing much of the work to
 * callbacks that may be unset. Pause and ShowFrame repaint, then block in Wait, whose nested event
 * loop keeps events flowing. Once EndProgram has set ended_, repaints, new pauses, messages and
 * windows are turned away.
 */
#include "ui/qt_table.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/texts.h"

namespace ratoba {

void QtTable::Repaint() {
  if (repaint && !ended_) repaint();
}

namespace {

// One frame of the screen the table is shown on, in ms.
int FrameMs() {
  // At 60 Hz a frame is 1000 / 60 = 16.67, rounded to 17 ms; without a screen or a usable rate 60
  // Hz is assumed.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
  return std::clamp(static_cast<int>(std::lround(1000.0 / rate)), 4, 42);
}

}  // namespace

void QtTable::Pause(int ms) {
  if (ended_) return;
  Repaint();
  Wait(static_cast<int>(ms * pauseScale));
}

void QtTable::ShowFrame() {
  if (ended_) return;
  Repaint();
  Wait(static_cast<int>(FrameMs() * pauseScale));
}

void QtTable::Wait(int ms) {
  QEventLoop loop;
  bool over = false;
  const std::function<void()> end = [&] {
    // When time runs out under an open menu the loop goes on; resume_ holds this same check, so
    // calling it after the menu has closed ends the wait.
    if (over && !(menuOpen && menuOpen())) loop.quit();
  };
  // WakeAt never calls back from inside itself, so quit cannot come before exec, where it would be
  // lost, even for 0 ms.
  clock_.WakeAt(clock_.Now() + ms, &loop, [&] {
    over = true;
    end();
  });
  // Waits may nest: the inner one takes over resume_ and puts the outer one's back when it ends.
  std::function<void()> outer = std::exchange(resume_, end);
  ++pauses_;
  loop.exec();
  --pauses_;
  resume_ = std::move(outer);
}

void QtTable::Beep() { QApplication::beep(); }

void QtTable::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
  if (ended_) return;
  QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void QtTable::ReportInternalError(int number) {
  ShowMessage(texts::InternalErrorMessage(number), std::string(texts::InternalErrorCaption),
              MessageIcon::None);
}

std::optional<WriteResult> QtTable::OpenScoreWindow(int candidateScore, int candidateHands,
                                                    int candidateReserved, ScoreBoard board) {
  if (!openScoreWindow || ended_) return std::nullopt;
  return openScoreWindow(candidateScore, candidateHands, candidateReserved, board);
}

void QtTable::ShowNotice(const std::string& line) {
  if (showNotice && !ended_) showNotice(line);
}

bool QtTable::QuitHelp() { return quitHelp ? quitHelp() : true; }

void QtTable::EndProgram() {
  ended_ = true;
  if (endProgram) endProgram();
}

bool QtTable::ShowPlan(int seat, int leafLevel, const Plan& plan, const HandRow& hand) {
  if (!showPlan || ended_) return false;
  return showPlan(seat, leafLevel, plan, hand);
}

}  // namespace ratoba
