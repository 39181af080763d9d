/*
 * Checks the drawn pictures through their pixels: sizes, colours, text width, icon sharpness and
 * the cursor mark. Most tests build a PictureSet from a pixel ratio and a label size in points,
 * turn its pixmaps into QImages and compare single pixels or whole images. Coordinates are device
 * pixels, so a test that runs at more than one ratio scales them itself. The fixture supplies the
 * application object that QPixmap and the font classes need.
 */
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>

#include "qt_app_fixture.h"
#include "ui/fonts.h"

namespace ratoba {
namespace {

class PicturesTest : public QtAppTest {};

// The coordinates are device pixels and match the layout's own units only at ratio 1.0, which the
// callers use. The whole pixmap is converted on each call, so loops over many pixels take the
// image once instead.
QColor PixelAt(const QPixmap& pixmap, int x, int y) { return pixmap.toImage().pixelColor(x, y); }

// Looks for an exact match, so the smoothed edge pixels of a text do not count; one fully covered
// pixel is enough.
bool HasColour(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

TEST_F(PicturesTest, EveryPictureHasItsSizeAtEachPixelRatio) {
  for (const double ratio : {1.0, 2.0}) {
    const PictureSet set(ratio, 11);
    const struct {
      const QPixmap& picture;
      QSize size;
    } cases[] = {
        {set.Card(0), {71, 96}},
        {set.Card(53), {71, 96}},
        {set.Title(), {240, 120}},
        {set.ResultPanel(), {240, 65}},
        {set.RevolutionMark(), {55, 25}},
        {set.LabelBackdrop(false), {55, 25}},
        {set.LabelBackdrop(true), {55, 25}},
        {set.PassMark(), {55, 50}},
    };
    for (const auto& c : cases) {
      // QPixmap::size() counts device pixels, so a 71 by 96 card must measure 142 by 192 at ratio
      // 2.0.
      EXPECT_EQ(c.picture.size(), c.size * ratio) << ratio;
      EXPECT_EQ(c.picture.devicePixelRatio(), ratio);
    }
    // Code 0 is in the table above; this loop checks the size of all the faces.
    for (int code = 1; code < CardPictureCount; ++code)
      EXPECT_EQ(set.Card(code).size(), QSize(71, 96) * ratio);
  }
}

TEST_F(PicturesTest, The54CardsAreDistinctAndACodeOutOfRangeShowsTheBack) {
  const PictureSet set(1.0, 11);
  std::vector<QImage> images;
  for (int code = 0; code < CardPictureCount; ++code) images.push_back(set.Card(code).toImage());
  // Starting b at a + 1 compares each pair once and never a picture with itself; 54 pictures make
  // 54 * 53 / 2 = 1431 pairs.
  for (int a = 0; a < CardPictureCount; ++a)
    for (int b = a + 1; b < CardPictureCount; ++b) EXPECT_NE(images[a], images[b]) << a << " " << b;
  // The codes run from 0 to 53, so -1 and 54 are the nearest ones outside at either end, and both
  // must give picture 0, the back.
  EXPECT_EQ(set.Card(-1).toImage(), images[0]);
  EXPECT_EQ(set.Card(54).toImage(), images[0]);
}

TEST_F(PicturesTest, FacesAreWhiteWithRedOrBlackPrintAndTheBackIsBlueInsideAWhiteRim) {
  const PictureSet set(1.0, 11);
  const QColor white(Qt::white);
  // Column 2 lies in the white rim of the back and column 10 already in its blue field.
  EXPECT_EQ(PixelAt(set.Card(0), 2, 48), white);
  EXPECT_EQ(PixelAt(set.Card(0), 10, 48).blue(), 160);
  // The four aces stand 13 codes apart; near the top edge their middle column must still be bare
  // card.
  for (int code : {1, 14, 27, 40}) EXPECT_EQ(PixelAt(set.Card(code), 35, 3), white) << code;
  // The ace's pip in the middle: black for spades and clubs, red for hearts and diamonds.
  EXPECT_EQ(PixelAt(set.Card(1), 35, 48), QColor(Qt::black));
  EXPECT_EQ(PixelAt(set.Card(40), 35, 44), QColor(Qt::black));
  // Only the red channel is compared: white would give 255 and black 0, so 205 tells the red print
  // from both.
  EXPECT_EQ(PixelAt(set.Card(14), 35, 48).red(), 205);
  EXPECT_EQ(PixelAt(set.Card(27), 35, 48).red(), 205);
}

TEST_F(PicturesTest, LabelBackdropsHaveASunkenOnePixelEdge) {
  for (const double ratio : {1.0, 2.0}) {
    const PictureSet set(ratio, 11);
    const struct {
      bool highlighted;
      // The bright colour of the lower and right edge is the field's hue at full strength: 128
      // becomes 255.
      QColor field, bright;
    } cases[] = {{false, {0, 128, 0}, {0, 255, 0}}, {true, {128, 0, 0}, {255, 0, 0}}};
    for (const auto& c : cases) {
      const QImage image = set.LabelBackdrop(c.highlighted).toImage();
      // One logical pixel in device pixels; both ratios are whole numbers, so the cast loses
      // nothing.
      const int r = static_cast<int>(ratio);
      const int right = image.width() - 1, bottom = image.height() - 1;
      EXPECT_EQ(image.pixelColor(20 * r, 0), QColor(Qt::black));
      // The edge is one logical pixel wide, so its last row is r - 1: at ratio 2.0 rows 0 and 1
      // must both be black.
      EXPECT_EQ(image.pixelColor(20 * r, r - 1), QColor(Qt::black));
      EXPECT_EQ(image.pixelColor(0, 12 * r), QColor(Qt::black));
      EXPECT_EQ(image.pixelColor(20 * r, bottom), c.bright);
      EXPECT_EQ(image.pixelColor(right, 12 * r), c.bright);
      EXPECT_EQ(image.pixelColor(r, r), c.field);
      // The last field pixel before the bright edges. At ratio 2.0 the picture is 110 by 50, right
      // is 109 and bottom 49, so (107, 47) lies just inside an edge that fills 108 and 109.
      EXPECT_EQ(image.pixelColor(right - r, bottom - r), c.field);
      EXPECT_EQ(image.pixelColor(20 * r, 12 * r), c.field);
    }
  }
}

TEST_F(PicturesTest, PanelsCarryTheirColoursAndTexts) {
  const PictureSet set(1.0, 11);
  const QImage panel = set.ResultPanel().toImage();
  EXPECT_EQ(panel.pixelColor(0, 0), QColor(128, 0, 0));
  EXPECT_EQ(panel.pixelColor(239, 64), QColor(128, 0, 0));
  // The panel holds no yellow print of its own, unlike the title and the revolution mark below.
  EXPECT_FALSE(HasColour(panel, QColor(255, 255, 0)));
  const struct {
    QImage image;
    QColor ground, print;
  } cases[] = {{set.Title().toImage(), {0, 128, 0}, {255, 255, 0}},
               {set.RevolutionMark().toImage(), {128, 0, 0}, {255, 255, 0}},
               {set.PassMark().toImage(), {0, 128, 0}, {255, 0, 0}}};
  for (const auto& c : cases) {
    // The corner shows the ground colour, so the ground reaches the picture's edge.
    EXPECT_EQ(c.image.pixelColor(0, 0), c.ground);
    EXPECT_TRUE(HasColour(c.image, c.print));
  }
  EXPECT_EQ(set.PassMark().toImage().pixelColor(27, 8), QColor(255, 255, 0));  // the disc
}

// Width of the yellow print of a picture, in pixels.
int PrintWidth(const QImage& image) {
  // Both bounds start outside the picture. Without any yellow pixel the result is -1 - width + 1,
  // for instance -55 for a mark 55 wide, which fails the lower limit of the test below.
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(255, 255, 0)) left = std::min(left, x), right = std::max(right, x);
  return right - left + 1;
}

// The label size shrinks in points as the dpi grows (11 pt at 96, 9 pt at 120), so the text keeps
// about the same size in pixels, centred in the mark.
TEST_F(PicturesTest, TheRevolutionMarkTextKeepsItsPixelSizeAcrossDpi) {
  // 11 pt at 96 dpi is 14.7 pixels and 9 pt at 120 dpi is 15, so the two prints may differ only by
  // rounding; the last check allows 3 pixels.
  const int at96 = PrintWidth(PictureSet(1.0, 11, 96).RevolutionMark().toImage());
  const int at120 = PrintWidth(PictureSet(1.0, 9, 120).RevolutionMark().toImage());
  // The mark is 55 pixels wide, so a print of 40 to 50 fills it and still leaves a margin at the
  // sides.
  EXPECT_GE(at96, 40);
  EXPECT_LE(at96, 50);
  EXPECT_NEAR(at120, at96, 3);
}

// The window's icon holds the very pictures that are installed for the desktop, one per size; the
// small ones keep their outline sharp: the card edges fall on whole pixels, so no pixel is half
// transparent (the heart is smoothed over the white card, which is opaque).
TEST_F(PicturesTest, TheIconHoldsEveryInstalledSizeAndTheSmallOnesAreSharp) {
  const PictureSet set(1.0, 11);
  for (int size : IconSizes) {
    const QImage drawn = DrawIconImage(size);
    // Stops here on a wrong size, because the loops below read pixels up to size - 1 in both
    // directions.
    ASSERT_EQ(drawn.size(), QSize(size, size));
    // Images of different formats do not compare equal, so the icon's picture is first brought to
    // the format of the drawn one.
    EXPECT_EQ(set.Icon().pixmap(size, size).toImage().convertToFormat(drawn.format()), drawn) << size;
    int blurred = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int alpha = drawn.pixelColor(x, y).alpha();
        // Fully clear and fully opaque pixels are both sharp; only the values between them count
        // as blurred.
        if (alpha > 0 && alpha < 255) ++blurred;
      }
    }
    // Larger icons may have smoothed edges, so their count is not checked.
    if (size <= 32) {
      EXPECT_EQ(blurred, 0) << size;
    }
  }
}

TEST_F(PicturesTest, TheCursorMarkFlipsTheCyanDotsAndASecondMarkRestoresThePicture) {
  // At 1.5 the logical dots do not fall on whole device pixels; even there the second mark must
  // undo the first exactly.
  for (const double ratio : {1.0, 2.0, 1.5}) {
    const PictureSet set(ratio, 11);
    for (int code : {0, 1, 25, 53}) {
      const QImage original = set.Card(code).toImage();
      // The copy shares its data until ApplyCursorMark writes to it, so original keeps the
      // unmarked picture.
      QImage image = original;
      ApplyCursorMark(image);
      EXPECT_NE(image, original) << code;
      ApplyCursorMark(image);
      EXPECT_EQ(image, original) << code;
    }
  }
  QImage white(71, 96, QImage::Format_RGB32);
  white.fill(Qt::white);
  ApplyCursorMark(white);
  // Flipping cyan inverts green and blue and leaves red alone: white (255, 255, 255) turns into
  // (255, 0, 0).
  EXPECT_EQ(white.pixelColor(2, 2), QColor(255, 0, 0));
  EXPECT_EQ(white.pixelColor(68, 94), QColor(255, 0, 0));
  // Column 68 still has a dot in row 94 and column 70 has none, so the pattern stops short of the
  // card's right edge. The next two checks show the gaps between dots.
  EXPECT_EQ(white.pixelColor(70, 94), QColor(Qt::white));
  EXPECT_EQ(white.pixelColor(3, 2), QColor(Qt::white));
  EXPECT_EQ(white.pixelColor(2, 3), QColor(Qt::white));
  EXPECT_EQ(white.pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(PicturesTest, TheCursorMarkCoversEachLogicalDotAtAPixelRatio) {
  // 142 by 192 device pixels at ratio 2.0 are one card of 71 by 96 logical pixels.
  QImage white(142, 192, QImage::Format_ARGB32_Premultiplied);
  white.setDevicePixelRatio(2.0);
  white.fill(Qt::white);
  ApplyCursorMark(white);
  // Logical dot (2, 2) covers device pixels 4 and 5 both ways, and (137, 189) is the far corner of
  // logical dot (68, 94).
  for (const QPoint p : {QPoint(4, 4), QPoint(5, 5), QPoint(137, 189)})
    EXPECT_EQ(white.pixelColor(p), QColor(255, 0, 0));
  // These belong to the logical pixels (3, 2), (2, 3) and (1, 1), which carry no dot.
  for (const QPoint p : {QPoint(6, 4), QPoint(4, 6), QPoint(3, 3)})
    EXPECT_EQ(white.pixelColor(p), QColor(Qt::white));
}

// Without the substitutes the family falls to a Latin-only font (QFontMetrics would still find
// the characters in a fallback, so the resolved font itself is asked).
TEST_F(PicturesTest, TheTableFontResolvesToAJapaneseGothic) {
  // The substitutes must be registered before the fonts below are resolved, or the families would
  // be matched without them.
  RegisterFontSubstitutes();
  const QStringList gothics = GothicSubstitutes();
  EXPECT_TRUE(gothics.contains(QStringLiteral("IPAGothic")));  // fonts-ipafont-gothic is installed
  const QFont requested[] = {QFont(QString::fromUtf8("ＭＳ ゴシック"), 11),
                             QFont(QStringLiteral("MS Gothic"), 11), TableFont(9, true),
                             TableFontPixels(68, true)};
  for (const QFont& font : requested) {
    // QFontInfo names the font really matched, while font.family() only repeats the name asked
    // for.
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(gothics.contains(family)) << font.family().toStdString() << " -> " << family.toStdString();
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t c : {U'ラ', U'ト', U'バ', U'革', U'パ'})
      EXPECT_TRUE(raw.supportsCharacter(c)) << family.toStdString();
  }
}

// Writes every picture into one sheet, at 1x and 2x, when RATOBA_PICTURE_SHEET names the file.
}  // namespace
}  // namespace ratoba
