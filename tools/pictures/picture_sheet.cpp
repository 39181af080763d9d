// picture-sheet FILE.png: draws every picture of the table on one sheet, to look them over. Writes
// FILE.png at the screen's size, FILE@2x.png at twice it, and FILE-cards@4x.png with a few cards at
// four times their size for the details. Runs without a display with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "ui/pictures.h"

namespace {

using ratoba::PictureSet;

QImage PictureSheet(double ratio) {
  const PictureSet set(ratio, 11);
  QImage sheet(QSize(9 * 75 + 5, 6 * 100 + 200) * ratio, QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(ratio);
  sheet.fill(QColor(0, 128, 0));
  QPainter painter(&sheet);
  for (int code = 0; code < ratoba::CardPictureCount; ++code)
    painter.drawPixmap(5 + code % 9 * 75, 5 + code / 9 * 100, set.Card(code));
  QImage marked = set.Card(12).toImage();
  ratoba::ApplyCursorMark(marked);
  painter.drawImage(5, 610, marked);
  painter.drawPixmap(85, 610, set.Title());
  painter.drawPixmap(330, 610, set.ResultPanel());
  painter.drawPixmap(330, 680, set.RevolutionMark());
  painter.drawPixmap(390, 680, set.LabelBackdrop(false));
  painter.drawPixmap(450, 680, set.LabelBackdrop(true));
  painter.drawPixmap(575, 610, set.PassMark());
  int x = 330;
  for (int size : {16, 32, 48, 64}) {
    painter.drawPixmap(x, 720, set.Icon().pixmap(size));
    x += size + 6;
  }
  return sheet;
}

// A few cards at four times their size, to judge the details.
QImage CardCloseUp() {
  const PictureSet set(4.0, 11);
  const int codes[] = {11, 25, 39, 53, 0, 8, 10, 40};
  QImage sheet(QSize(4 * 75 + 5, 2 * 100 + 5) * 4, QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(4.0);
  sheet.fill(QColor(0, 128, 0));
  QPainter painter(&sheet);
  for (int i = 0; i < 8; ++i) painter.drawPixmap(5 + i % 4 * 75, 5 + i / 4 * 100, set.Card(codes[i]));
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !QString::fromLocal8Bit(argv[1]).endsWith(QStringLiteral(".png"))) {
    std::fputs("usage: picture-sheet FILE.png\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const QString name = QString::fromLocal8Bit(argv[1]);
  const QString stem = name.chopped(4);
  const QString twice = stem + QStringLiteral("@2x.png");
  const QString cards = stem + QStringLiteral("-cards@4x.png");
  if (!PictureSheet(1.0).save(name) || !PictureSheet(2.0).save(twice) || !CardCloseUp().save(cards)) {
    std::fprintf(stderr, "picture-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
