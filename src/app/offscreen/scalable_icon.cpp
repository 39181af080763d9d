/*
 * Paints the icon into an in-memory SVG through Qt's generator and returns its bytes.
 */
#include "app/offscreen/scalable_icon.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "ui/pictures.h"

namespace ratoba {

QByteArray ScalableIcon() {
  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(ScalableIconUnits, ScalableIconUnits));
  svg.setViewBox(QRect(0, 0, ScalableIconUnits, ScalableIconUnits));
  svg.setResolution(96);  // CSS pixels: the size above is the picture's natural size
  svg.setTitle(QStringLiteral("Ratoba"));
  svg.setDescription(QStringLiteral("The icon of Ratoba, a card game"));
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  PaintFannedIcon(painter, ScalableIconUnits);
  // The painter must be ended before the buffer is read, because the generator writes out the
  // document only when painting ends.
  if (!painter.end()) return {};
  return buffer.data();
}

}  // namespace ratoba
