/*
 * Paints each picture into a QImage and turns it into a pixmap at the end. Canvas gives the panels
 * and labels an image in device pixels that is painted in logical units; the icon functions work
 * in plain pixels, without the ratio. The PictureSet constructor does the drawing once and keeps
 * the results, so its getters only hand out references. ApplyCursorMark stands apart: it changes
 * the bits of the caller's image and keeps no state.
 */
#include "ui/pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/texts.h"
#include "ui/card_art.h"
#include "ui/fonts.h"
#include "ui/widget_text.h"

namespace ratoba {
namespace {

const QColor Cloth = ColourOf(TableGreen);
const QColor BrightGreen(0, 255, 0);
const QColor DarkRed(128, 0, 0);
const QColor BrightRed(255, 0, 0);
const QColor Yellow = ColourOf(LabelYellow);

// The size is rounded up so that a fractional ratio cuts nothing off: 55 x 25 at 1.25 gives 69 x
// 32 pixels, not 68 x 31. The ratio is set before a painter opens the image, which lets the
// painter take logical coordinates.
QImage Canvas(int width, int height, double ratio, const QColor& fill) {
  QImage image(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
  return image;
}

// Prints text with its top-left corner where it is centred in a box of the given logical size.
void DrawCentredText(QPainter& painter, const QSizeF& box, const QString& text) {
  const QFontMetricsF metrics(painter.font());
  const double x = box.width() / 2 - metrics.horizontalAdvance(text) / 2;
  const double y = box.height() / 2 - metrics.height() / 2;
  // drawText takes the baseline, not the top edge, so the ascent is added to the top of the line.
  painter.drawText(QPointF(x, y + metrics.ascent()), text);
}

QImage DrawTitle(double ratio) {
  QImage image = Canvas(PanelWidth, TitleHeight, ratio, Cloth);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(TableFontPixels(68, true));
  const QString word = FromUtf8(texts::WindowCaption);
  painter.setPen(QColor(0, 70, 0));
  // The dark copy goes first, 3 units right and down, so that the yellow word lies over its
  // shadow.
  painter.translate(3, 3);
  DrawCentredText(painter, QSizeF(PanelWidth, TitleHeight), word);
  painter.translate(-3, -3);
  painter.setPen(Yellow);
  DrawCentredText(painter, QSizeF(PanelWidth, TitleHeight), word);
  return image;
}

QImage DrawRevolutionMark(double ratio, int points, int dpi) {
  QImage image = Canvas(LabelWidth, LabelHeight, ratio, DarkRed);
  // A dpi outside 48..480 counts as 96. QImage keeps its resolution in dots per metre: 96 / 0.0254
  // is 3779.5, rounded to 3780. It is set before the painter gets its font, whose point size
  // depends on it.
  const int dotsPerMeter = static_cast<int>(std::lround((dpi >= 48 && dpi <= 480 ? dpi : 96) / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);  // points become pixels as on the screen
  image.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(TableFont(points, true));
  painter.setPen(Yellow);
  DrawCentredText(painter, QSizeF(LabelWidth, LabelHeight), FromUtf8(texts::RevolutionMark));
  return image;
}

// A field with a one-pixel sunken edge: dark along the top row and the left column, bright along
// the bottom row and the right column (the dark edge takes the two corners they share).
QImage DrawBackdrop(double ratio, const QColor& field, const QColor& bright) {
  QImage image = Canvas(LabelWidth, LabelHeight, ratio, field);
  QPainter painter(&image);
  painter.fillRect(QRect(0, LabelHeight - 1, LabelWidth, 1), bright);
  painter.fillRect(QRect(LabelWidth - 1, 0, 1, LabelHeight), bright);
  // The dark fills come after the bright ones, which gives them the bottom-left and top-right
  // corners.
  painter.fillRect(QRect(0, 0, LabelWidth, 1), Qt::black);
  painter.fillRect(QRect(0, 0, 1, LabelHeight), Qt::black);
  return image;
}

QImage DrawPassMark(double ratio) {
  QImage image = Canvas(LabelWidth, PassHeight, ratio, Cloth);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(200, 150, 0), 1.0));
  painter.setBrush(Yellow);
  painter.drawEllipse(QPointF(LabelWidth / 2.0, PassHeight / 2.0), 23, 23);
  painter.setFont(TableFontPixels(19, true));
  painter.setPen(BrightRed);
  DrawCentredText(painter, QSizeF(LabelWidth, PassHeight), FromUtf8(texts::PassMark));
  return image;
}

const QColor IconBack(25, 55, 160);
const QColor IconBackFrame(210, 40, 50);
const QColor IconFaceEdge(96, 96, 96);
constexpr int SmallIconLimit = 32;  // this size and below stand upright on whole pixels

}  // namespace

// Works in a 64-unit square that the scale fits to size. The card rectangle is centred on the
// origin, so each rotate turns a card about its own middle, where translate has put it. The inner
// save and restore drop the first card's placement before the second is placed; the outer pair
// gives the caller's painter back as it was.
void PaintFannedIcon(QPainter& painter, int size) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  const QRectF card(-15, -22, 30, 44);
  painter.save();
  painter.translate(24, 33);
  painter.rotate(-14);
  painter.setPen(QPen(Qt::white, 3));
  painter.setBrush(IconBack);
  painter.drawRoundedRect(card, 4, 4);
  painter.setPen(QPen(IconBackFrame, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(card.adjusted(5, 5, -5, -5), 2, 2);
  painter.restore();
  painter.translate(40, 31);
  painter.rotate(10);
  painter.setPen(QPen(IconFaceEdge, 1.5));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(card, 4, 4);
  FillSuitPip(painter, 1, QPointF(0, 0), 24, SuitColour(1));
  painter.restore();
}

namespace {

QImage DrawFannedIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintFannedIcon(painter, size);
  return image;
}

// The same motif for small sizes, on a 16-unit square: the two cards upright, their edges on whole
// pixels so that they stay sharp, only the heart smoothed.
QImage DrawUprightIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const double unit = size / 16.0;
  // Rounds position and size separately: at size 24 a unit is 1.5 pixels, so the back card (1, 1,
  // 9, 12) becomes (2, 2, 14, 18).
  const auto onPixels = [unit](double left, double top, double width, double height) {
    return QRect(static_cast<int>(std::lround(left * unit)), static_cast<int>(std::lround(top * unit)),
                 static_cast<int>(std::lround(width * unit)), static_cast<int>(std::lround(height * unit)));
  };
  // At least one pixel: at size 8 the quotient is 0.33, which would round to 0 and leave the cards
  // without an edge.
  const int edge = std::max(1, static_cast<int>(std::lround(unit / 1.5)));
  const QRect back = onPixels(1, 1, 9, 12);
  painter.fillRect(back, Qt::white);
  painter.fillRect(back.adjusted(edge, edge, -edge, -edge), IconBack);
  const QRect face = onPixels(6, 3, 9, 12);
  painter.fillRect(face, IconFaceEdge);
  painter.fillRect(face.adjusted(edge, edge, -edge, -edge), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  FillSuitPip(painter, 1, QRectF(face).center(), 6.5 * unit, SuitColour(1));
  return image;
}

}  // namespace

QImage DrawIconImage(int size) {
  return size <= SmallIconLimit ? DrawUprightIcon(size) : DrawFannedIcon(size);
}

namespace {

QIcon DrawIcon() {
  QIcon icon;
  for (int size : IconSizes) icon.addPixmap(QPixmap::fromImage(DrawIconImage(size)));
  return icon;
}

// Flips the cyan bits of one logical pixel of the cursor pattern, in device pixels.
void FlipDot(QImage& image, int column, int row, double ratio, bool premultiplied) {
  // Both edges are rounded from the logical grid, so neighbouring cells meet without gap or
  // overlap: at ratio 1.5 column 2 covers pixels 3 and 4, and column 3 covers pixel 5. The minimum
  // stops the loops at the border of an image smaller than the card.
  const int left = static_cast<int>(std::lround(column * ratio));
  const int right = std::min(image.width(), static_cast<int>(std::lround((column + 1) * ratio)));
  const int top = static_cast<int>(std::lround(row * ratio));
  const int bottom = std::min(image.height(), static_cast<int>(std::lround((row + 1) * ratio)));
  for (int y = top; y < bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = left; x < right; ++x) {
      if (premultiplied && qAlpha(line[x]) != 255) continue;
      // The mask leaves alpha as it is, so a second call skips the same pixels as the first.
      // Opaque white FFFFFFFF turns to red FFFF0000 and back.
      line[x] ^= 0x0000FFFFu;  // cyan: red 0, green 255, blue 255
    }
  }
}

}  // namespace

// A ratio of zero or less counts as 1. Pixmaps need the application object, so a set can be made
// only once that exists.
PictureSet::PictureSet(double devicePixelRatio, int labelFontPoints, int logicalDpi)
    : ratio_(devicePixelRatio > 0 ? devicePixelRatio : 1.0) {
  for (int code = 0; code < CardPictureCount; ++code)
    cards_[code] = QPixmap::fromImage(DrawCardImage(code, ratio_));
  title_ = QPixmap::fromImage(DrawTitle(ratio_));
  resultPanel_ = QPixmap::fromImage(Canvas(PanelWidth, ResultHeight, ratio_, DarkRed));
  revolution_ = QPixmap::fromImage(DrawRevolutionMark(ratio_, labelFontPoints, logicalDpi));
  clear_ = QPixmap::fromImage(DrawBackdrop(ratio_, Cloth, BrightGreen));
  flash_ = QPixmap::fromImage(DrawBackdrop(ratio_, DarkRed, BrightRed));
  passMark_ = QPixmap::fromImage(DrawPassMark(ratio_));
  icon_ = DrawIcon();
}

// The reference points into this set and is good only while the set lives.
const QPixmap& PictureSet::Card(int code) const {
  return cards_[static_cast<size_t>(code >= 0 && code < CardPictureCount ? code : 0)];
}

// A conversion is needed on the first call at most; the second finds a 32-bit format and gives
// back the converted picture.
void ApplyCursorMark(QImage& cardImage) {
  if (cardImage.isNull()) return;
  const QImage::Format format = cardImage.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    cardImage.convertTo(QImage::Format_ARGB32_Premultiplied);
  const bool premultiplied = cardImage.format() == QImage::Format_ARGB32_Premultiplied;
  const double ratio = cardImage.devicePixelRatio() > 0 ? cardImage.devicePixelRatio() : 1.0;
  for (int row = 2; row <= 94; row += 2) {
    for (int column = 2; column <= 68; column += 2) FlipDot(cardImage, column, row, ratio, premultiplied);
  }
}

}  // namespace ratoba
