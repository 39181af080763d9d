// ratoba-icons DIR: writes the program's icon, drawn by the program's own code, as
// DIR/<N>x<N>/apps/ratoba.png for every size of the icon theme and as DIR/scalable/apps/ratoba.svg
// (the layout of an icon theme such as hicolor).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "app/offscreen/scalable_icon.h"
#include "ui/pictures.h"

namespace {

bool WriteScalableIcon(const QString& path) {
  const QByteArray svg = ratoba::ScalableIcon();
  QFile file(path);
  return !svg.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size();
}

bool Fail(const QString& path) {
  std::fprintf(stderr, "ratoba-icons: cannot write %s\n", qPrintable(path));
  return false;
}

bool WriteIcons(const QString& root) {
  for (int size : ratoba::ThemeIconSizes) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(folder) || !ratoba::DrawIconImage(size).save(folder + "/ratoba.png", "PNG"))
      return Fail(folder + "/ratoba.png");
  }
  const QString folder = root + QStringLiteral("/scalable/apps");
  if (!QDir().mkpath(folder) || !WriteScalableIcon(folder + "/ratoba.svg"))
    return Fail(folder + "/ratoba.svg");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: ratoba-icons DIR\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return WriteIcons(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
