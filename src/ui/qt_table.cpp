#include "ui/qt_table.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "core/texts.h"

namespace ratoba {

void QtTable::Repaint() {
  if (repaint && !ended_) repaint();
}

void QtTable::Pause(int ms) {
  if (ended_) return;
  Repaint();
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(ms * pauseScale), &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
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

void QtTable::OpenScoreWindow(int candidateScore, int candidateHands, int candidateReserved,
                              ScoreBoard board) {
  if (openScoreWindow && !ended_) openScoreWindow(candidateScore, candidateHands, candidateReserved, board);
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
