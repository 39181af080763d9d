// ratoba-icons DIR: writes the program's icon, drawn by the program's own code, as
// DIR/<N>x<N>/apps/ratoba.png for every size of the icon theme and as DIR/scalable/apps/ratoba.svg
// (the layout of an icon theme such as hicolor).
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/pictures.h"

namespace {

constexpr int ScalableSize = 64;  // the motif's own units

bool WriteScalableIcon(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(ScalableSize, ScalableSize));
  svg.setViewBox(QRect(0, 0, ScalableSize, ScalableSize));
  svg.setResolution(96);  // CSS pixels: the picture is ScalableSize pixels wide at its natural size
  svg.setTitle(QStringLiteral("Ratoba"));
  svg.setDescription(QStringLiteral("The icon of Ratoba, a card game"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  ratoba::PaintFannedIcon(painter, ScalableSize);
  return painter.end();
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
