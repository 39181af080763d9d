// A QApplication for each test (made only when none exists yet), and a driver that acts on the modal
// window an exec() opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace ratoba::testing {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  inline static int argc_ = 1;
  inline static char name_[] = "test_ui";
  inline static char* argv_[] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

// Calls act with the modal window as soon as the event loop of the coming exec() runs. A window that
// act leaves open is closed after a few seconds and the test fails, so a fault never hangs the run.
inline void WhenModalOpens(std::function<void(QWidget& window)> act) {
  QTimer::singleShot(0, qApp, [act = std::move(act)] {
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_NE(window, nullptr) << "no modal window opened";
    QTimer::singleShot(5000, window, [window] {
      if (!window->isVisible()) return;
      ADD_FAILURE() << "the modal window stayed open";
      window->close();
    });
    act(*window);
  });
}

// The help viewer's window while it is open on the screen, else null.
inline QTextBrowser* OpenHelpWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* browser = qobject_cast<QTextBrowser*>(window);
    if (browser != nullptr && browser->isVisible()) return browser;
  }
  return nullptr;
}

// Whether the window, frame included, stands in the middle of its screen.
inline bool IsCentredOnScreen(const QWidget& window) {
  const QRect screen = window.screen()->geometry();
  const QRect outer = window.frameGeometry();
  return outer.left() - screen.left() == (screen.width() - outer.width()) / 2 &&
         outer.top() - screen.top() == (screen.height() - outer.height()) / 2;
}

// The child of that name, with a test failure when there is none.
template <typename T>
T* Child(const QWidget& window, const char* name) {
  T* child = window.findChild<T*>(QString::fromLatin1(name));
  if (!child) ADD_FAILURE() << "no child named " << name;
  return child;
}

}  // namespace ratoba::testing
