// Every picture of the table window, drawn once at start-up at its pixel size and at the screen's
// device pixel ratio: the 54 cards, the title, the panels, the label backdrops, the pass mark and
// the window icon; and the exclusive-or cursor mark laid over a card.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <array>

#include "table/sizes.h"

namespace ratoba {

// A colour the table layer names, for painting.
inline QColor ColourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

inline constexpr int CardPictureCount = 54;  // 0 the back, 1..52 the faces, 53 the joker

class PictureSet {
 public:
  // labelFontPoints is the size of the revolution mark's text (the labels' font size), turned
  // into pixels at the screen's logical dpi, as the labels' text is.
  PictureSet(double devicePixelRatio, int labelFontPoints, int logicalDpi = 96);

  // The picture of card code 0..53; any other code shows the back.
  const QPixmap& Card(int code) const;
  const QPixmap& Title() const { return title_; }                // 240 x 120
  const QPixmap& ResultPanel() const { return resultPanel_; }    // 240 x 65, blank
  const QPixmap& RevolutionMark() const { return revolution_; }  // 55 x 25
  // 55 x 25: the plain green backdrop of a label, or the red one of the seat to move.
  const QPixmap& LabelBackdrop(bool highlighted) const { return highlighted ? flash_ : clear_; }
  const QPixmap& PassMark() const { return passMark_; }  // 55 x 50
  const QIcon& Icon() const { return icon_; }

 private:
  double ratio_;
  std::array<QPixmap, CardPictureCount> cards_;
  QPixmap title_, resultPanel_, revolution_, clear_, flash_, passMark_;
  QIcon icon_;
};

// The program's icon at size x size pixels, and the sizes the window icon has; the icon theme has a
// 22-pixel one besides.
inline constexpr std::array<int, 7> IconSizes = {16, 24, 32, 48, 64, 128, 256};
inline constexpr std::array<int, 8> ThemeIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
QImage DrawIconImage(int size);

// The icon's motif for the larger sizes, on a square of size x size from the painter's origin: a card
// back fanned behind a white card with a heart. Paints on any device (the scalable icon, too).
void PaintFannedIcon(QPainter& painter, int size);

// Lays the cursor mark over a card picture, or takes it off again: the pattern (black, with a
// cyan dot at every even column 2..68 of every even row 2..94 of the 71 x 96 card, scaled by the
// image's device pixel ratio) is combined with the picture by exclusive or, so a second call
// restores the picture bit for bit. Works in place on 32-bit images; any other format is first
// converted to ARGB32 premultiplied. In a premultiplied image a pixel that is not fully opaque
// (a card's rounded corner) is left alone: flipping its colour would make an invalid pixel.
void ApplyCursorMark(QImage& cardImage);

}  // namespace ratoba
