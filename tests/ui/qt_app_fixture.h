// A QApplication for the tests of one suite: made in SetUpTestSuite when none exists yet and
// destroyed after the suite, so suites that make their own application can run in the same
// program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace ratoba {

class QtAppTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  static void TearDownTestSuite() { application_.reset(); }

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "test_ui";
  static inline char* argv_[] = {name_, nullptr};
  static inline std::unique_ptr<QApplication> application_;
};

}  // namespace ratoba
