// ratoba-icons DIR: writes the program's icon, drawn by the program's own code, as
// DIR/<N>x<N>/apps/ratoba.png for every icon size (the layout of an icon theme such as hicolor).
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ui/pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: ratoba-icons DIR\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int size : ratoba::IconSizes) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(folder) || !ratoba::DrawIconImage(size).save(folder + "/ratoba.png", "PNG")) {
      std::fprintf(stderr, "ratoba-icons: cannot write %s\n", qPrintable(folder + "/ratoba.png"));
      return 1;
    }
  }
  return 0;
}
