// The game program: command line, paths, and the table window.
#include <QApplication>
#include <QWidget>

#include "core/texts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8(ratoba::texts::WindowCaption.data(),
                                          static_cast<int>(ratoba::texts::WindowCaption.size())));
  window.setFixedSize(634, 436);
  window.show();
  return app.exec();
}
