/*
 * Renders the SVG text from ScalableIcon onto a clear 256-pixel image with Qt's SVG renderer and
 * compares it pixel by pixel with what DrawIconImage paints at that size. The comparison allows
 * slight differences in colour, and a small share of pixels that differ more.
 */
#include "app/offscreen/scalable_icon.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

#include "ui/pictures.h"

namespace ratoba {
namespace {

// The scalable icon, drawn at 256 pixels, is the 256-pixel icon: the same motif by the same code.
TEST(ScalableIcon, RendersAsThePictureOfTheLargeIcon) {
  int argc = 1;
  char name[] = "test_app";
  char* argv[] = {name, nullptr};
  const QGuiApplication app(argc, argv);
  const QByteArray svg = ScalableIcon();
  ASSERT_TRUE(svg.contains("<svg"));
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, ScalableIconUnits, ScalableIconUnits));

  constexpr int size = 256;
  QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so it is cleared before the drawing.
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  renderer.render(&painter);
  painter.end();
  const QImage expected = DrawIconImage(size);
  int differing = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
      const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
      // A pixel counts when its worst channel is off by more than 24 of 255; fewer than 65536 /
      // 200 = 327 such pixels may occur.
      if (most > 24) ++differing;
    }
  }
  EXPECT_LT(differing, size * size / 200) << differing << " of " << size * size << " pixels differ";
}

}  // namespace
}  // namespace ratoba
