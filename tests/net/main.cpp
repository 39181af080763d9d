// The network tests' entry: the application object lives on main's stack, so it is gone before the
// program's static objects are destroyed (a static one outlived parts of Qt and crashed at exit).
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
