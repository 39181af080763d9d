#include "ui/table_window.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace ratoba {
namespace {

TEST(TableWindow, HasTheCaptionAndTheFixedClientArea) {
  int argc = 1;
  char name[] = "test_ui";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  TableWindow window;
  window.show();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ラトバ"));
  EXPECT_EQ(window.size(), QSize(634, 436));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

}  // namespace
}  // namespace ratoba
