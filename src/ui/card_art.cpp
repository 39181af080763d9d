/*
 * Paints playing cards with QPainter in logical coordinates 71 wide and 96 high. DrawCardImage
 * makes the image and picks joker, face or back by code; a face is a blank card with two corner
 * indices and then an ace, a pip pattern or a court figure. Pictures that read the same both ways
 * are drawn as one half and repeated through DrawTwice. Suit marks go through FillSuitPip, which
 * scales shapes kept in a unit box, and helpers set the pen and brush they need, because earlier
 * steps leave theirs behind.
 */
#include "ui/card_art.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/cards.h"
#include "table/sizes.h"
#include "ui/fonts.h"

namespace ratoba {
namespace {

const QRectF CardRect(0.5, 0.5, CardWidth - 1.0, CardImageHeight - 1.0);
const QPointF CardCentre(CardWidth / 2.0, CardImageHeight / 2.0);
constexpr double CornerRadius = 4.0;
const QColor Rim(96, 96, 96);
const QColor Cream(255, 247, 224);
const QColor Skin(252, 220, 180);
const QColor Gold(240, 190, 30);
const QColor Ink(30, 30, 30);

// Suit shapes in a unit box centred on the origin, y downward.
QPainterPath HeartPath() {
  QPainterPath path(QPointF(0, 0.5));
  path.cubicTo(-0.18, 0.3, -0.5, 0.12, -0.5, -0.18);
  // Qt counts angles counter-clockwise from three o'clock, so 180 with a sweep of -180 runs from
  // the left over the top to the right. The box's middle is at y -0.19, and arcTo bridges the 0.01
  // from the curve's end with a line.
  path.arcTo(QRectF(-0.5, -0.45, 0.5, 0.52), 180, -180);
  path.arcTo(QRectF(0, -0.45, 0.5, 0.52), 180, -180);
  path.cubicTo(0.5, 0.12, 0.18, 0.3, 0, 0.5);
  path.closeSubpath();
  return path;
}

QPainterPath DiamondPath() {
  QPainterPath path(QPointF(0, -0.5));
  path.quadTo(0.16, -0.22, 0.4, 0);
  path.quadTo(0.16, 0.22, 0, 0.5);
  path.quadTo(-0.16, 0.22, -0.4, 0);
  path.quadTo(-0.16, -0.22, 0, -0.5);
  path.closeSubpath();
  return path;
}

QPainterPath StemPath() {
  QPainterPath path(QPointF(-0.04, 0.05));
  path.lineTo(0.04, 0.05);
  path.quadTo(0.06, 0.38, 0.22, 0.5);
  path.lineTo(-0.22, 0.5);
  path.quadTo(-0.06, 0.38, -0.04, 0.05);
  path.closeSubpath();
  return path;
}

using SuitShape = std::vector<QPainterPath>;  // parts filled one by one, so overlaps stay filled

SuitShape SpadeShape() {
  QPainterPath path(QPointF(0, -0.5));
  path.cubicTo(0.16, -0.3, 0.5, -0.14, 0.5, 0.1);
  // Both arcs run from the right through the bottom to the left, so the lobes hang below y 0.09
  // and meet at x 0, where the stem covers the join.
  path.arcTo(QRectF(0, -0.14, 0.5, 0.46), 0, -180);
  path.arcTo(QRectF(-0.5, -0.14, 0.5, 0.46), 0, -180);
  path.cubicTo(-0.5, -0.14, -0.16, -0.3, 0, -0.5);
  path.closeSubpath();
  return {path, StemPath()};
}

QPainterPath Circle(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

SuitShape ClubShape() {
  constexpr double r = 0.22;
  // The small circle plugs the middle: the lobes' centres lie at least 0.26 from the origin but
  // their radius is 0.22, so without it a hole would show there.
  return {Circle(QPointF(0, -0.26), r), Circle(QPointF(-0.26, 0.08), r), Circle(QPointF(0.26, 0.08), r),
          Circle(QPointF(0, 0), 0.14), StemPath()};
}

const SuitShape& SuitShapeOf(int suit) {
  // Built on the first call and kept, so the returned reference stays valid. A suit outside 0..3
  // gets the spade.
  static const std::array<SuitShape, 4> shapes = {SpadeShape(), SuitShape{HeartPath()},
                                                  SuitShape{DiamondPath()}, ClubShape()};
  return shapes[static_cast<size_t>(suit >= 0 && suit < 4 ? suit : 0)];
}

QString RankText(int rank) {
  static const char* const texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // Rank 10 reads texts[9], which is "10"; a rank outside 1..13 reads as "A" instead of running
  // off the array.
  return QString::fromLatin1(texts[(rank >= 1 && rank <= 13 ? rank : 1) - 1]);
}

// Draws text centred in box, squeezed sideways when it is wider than the box.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text) {
  const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
  painter.save();
  painter.translate(box.center());
  if (width > box.width()) painter.scale(box.width() / width, 1.0);
  // The rectangle takes the text's full width before the scaling. Text 20 wide in a box 13 wide is
  // laid out in 20 and scaled by 0.65, which brings it to 13.
  const QRectF centred(-std::max(width, box.width()) / 2, -box.height() / 2, std::max(width, box.width()),
                       box.height());
  painter.drawText(centred, Qt::AlignCenter, text);
  painter.restore();
}

// Runs draw for the top-left half and again turned half round the card's centre.
template <typename Draw>
void DrawTwice(QPainter& painter, Draw draw) {
  draw();
  painter.save();
  // The painter must be moved back after the turn because draw works in card coordinates. A point
  // (x, y) lands at (71 - x, 96 - y), so the corner pip at (8, 22) appears again at (63, 74).
  painter.translate(CardCentre);
  painter.rotate(180);
  painter.translate(-CardCentre);
  draw();
  painter.restore();
}

void DrawBlankFace(QPainter& painter) {
  painter.setPen(QPen(Rim, 1.0));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(CardRect, CornerRadius, CornerRadius);
}

void DrawCornerIndex(QPainter& painter, int suit, int rank) {
  painter.setPen(SuitColour(suit));
  painter.setFont(TableFontPixels(13, true));
  DrawFittedText(painter, QRectF(1.5, 3, 13, 13), RankText(rank));
  FillSuitPip(painter, suit, QPointF(8, 22), 9, SuitColour(suit));
}

// Pip centres of the ranks 2..10 as (column -1/0/1, row 0..1 down the pip field).
struct PipPlace {
  int column;
  double row;
};

std::vector<PipPlace> PipPlaces(int rank) {
  std::vector<PipPlace> places;
  auto pair = [&](double row) {
    places.push_back({-1, row});
    places.push_back({1, row});
  };
  switch (rank) {
    case 2:
      places = {{0, 0}, {0, 1}};
      break;
    case 3:
      places = {{0, 0}, {0, 0.5}, {0, 1}};
      break;
    case 4:
      pair(0), pair(1);
      break;
    case 5:
      pair(0), pair(1), places.push_back({0, 0.5});
      break;
    case 6:
      pair(0), pair(0.5), pair(1);
      break;
    case 7:
      // The single pip sits midway between the upper two pairs, so the seven is the pattern here,
      // besides the order of colours, that does not look the same after a half turn.
      pair(0), pair(0.5), pair(1), places.push_back({0, 0.25});
      break;
    case 8:
      pair(0), pair(0.5), pair(1), places.push_back({0, 0.25}), places.push_back({0, 0.75});
      break;
    case 9:
      pair(0), pair(1.0 / 3), pair(2.0 / 3), pair(1), places.push_back({0, 0.5});
      break;
    case 10:
      pair(0), pair(1.0 / 3), pair(2.0 / 3), pair(1);
      // One sixth is midway between the rows 0 and 1/3, and five sixths midway between 2/3 and 1.
      places.push_back({0, 1.0 / 6});
      places.push_back({0, 5.0 / 6});
      break;
    default:
      break;
  }
  return places;
}

void DrawPips(QPainter& painter, int suit, int rank) {
  // The field is centred on the card: 23.5 + 47.5 = 71 and 17.5 + 78.5 = 96. Changing one edge
  // alone would push the pattern off centre.
  constexpr double left = 23.5, right = 47.5, top = 17.5, bottom = 78.5;
  for (const PipPlace& place : PipPlaces(rank)) {
    // Column -1 gives 35.5 - 12 = 23.5 and column 1 gives 47.5; row 1/3 gives a y of 17.5 + 61 /
    // 3, about 37.8.
    const double x = CardCentre.x() + place.column * (right - left) / 2;
    const double y = top + place.row * (bottom - top);
    // Pips below the middle stand on their heads; those exactly on the middle row stay upright.
    FillSuitPip(painter, suit, QPointF(x, y), 14, SuitColour(suit), place.row > 0.5);
  }
}

void DrawAce(QPainter& painter, int suit) {
  FillSuitPip(painter, suit, CardCentre, suit == 0 ? 40 : 32, SuitColour(suit));
}

// The queen's hair, behind her face.
void DrawHair(QPainter& painter, double cx, double headY) {
  painter.setPen(QPen(Ink, 0.6));
  painter.setBrush(QColor(150, 90, 40));
  QPainterPath hair(QPointF(cx - 9, headY + 7));
  hair.cubicTo(cx - 11, headY - 12, cx + 11, headY - 12, cx + 9, headY + 7);
  hair.closeSubpath();
  painter.drawPath(hair);
}

// Headgear of a court figure whose head is centred at (cx, headY).
void DrawHeadgear(QPainter& painter, int rank, double cx, double headY, const QColor& robe) {
  painter.setPen(QPen(Ink, 0.6));
  if (rank == 13) {  // a crown with three points
    QPolygonF crown;
    crown << QPointF(cx - 7, headY - 5) << QPointF(cx - 7.5, headY - 13) << QPointF(cx - 3.5, headY - 8.5)
          << QPointF(cx, headY - 14.5) << QPointF(cx + 3.5, headY - 8.5) << QPointF(cx + 7.5, headY - 13)
          << QPointF(cx + 7, headY - 5);
    painter.setBrush(Gold);
    painter.drawPolygon(crown);
  } else if (rank == 12) {  // a small tiara
    painter.setBrush(Gold);
    painter.drawRoundedRect(QRectF(cx - 5.5, headY - 10.5, 11, 4), 2, 2);
    painter.setBrush(robe);
    painter.drawEllipse(QPointF(cx, headY - 8.5), 1.4, 1.4);
  } else {  // a cap with a feather
    painter.setBrush(robe);
    // drawChord takes sixteenths of a degree. The upper half of the ellipse is filled, which
    // leaves a flat brim at headY - 6, the middle of its box.
    painter.drawChord(QRectF(cx - 8, headY - 12.5, 16, 13), 0, 180 * 16);
    painter.setBrush(Gold);
    painter.drawEllipse(QPointF(cx + 6.5, headY - 10), 3, 1.6);
  }
}

void DrawHead(QPainter& painter, int rank, double cx, double headY) {
  painter.setPen(QPen(Ink, 0.6));
  painter.setBrush(Skin);
  painter.drawEllipse(QPointF(cx, headY), 6.5, 7);
  painter.setBrush(Ink);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(cx - 2.4, headY - 1), 0.8, 0.8);
  painter.drawEllipse(QPointF(cx + 2.4, headY - 1), 0.8, 0.8);
  if (rank == 13) {  // a beard
    painter.setBrush(QColor(120, 110, 100));
    // Two curves between the same end points enclose a crescent: at the centre it reaches from
    // headY + 3.25 to headY + 7.25. The king gets no mouth, since the beard lies where it would
    // be.
    QPainterPath beard(QPointF(cx - 6, headY + 1.5));
    beard.quadTo(cx, headY + 13, cx + 6, headY + 1.5);
    beard.quadTo(cx, headY + 5, cx - 6, headY + 1.5);
    painter.drawPath(beard);
  } else {
    painter.setPen(QPen(QColor(180, 40, 40), 0.8));
    // From 200 degrees over 140 more, the arc passes 270, the bottom of the ellipse, and so reads
    // as a smile.
    painter.drawArc(QRectF(cx - 2, headY + 1.5, 4, 2.5), 200 * 16, 140 * 16);
  }
}

void DrawShoulders(QPainter& painter, double cx, double top, double bottom, const QColor& robe) {
  QPainterPath body(QPointF(cx - 15, bottom));
  body.cubicTo(cx - 15, top + 3, cx - 9, top, cx, top);
  body.cubicTo(cx + 9, top, cx + 15, top + 3, cx + 15, bottom);
  body.closeSubpath();
  painter.setPen(QPen(Ink, 0.6));
  painter.setBrush(robe);
  painter.drawPath(body);
  QPolygonF collar;
  collar << QPointF(cx - 6, top + 0.5) << QPointF(cx, top + 7) << QPointF(cx + 6, top + 0.5);
  painter.setBrush(Gold);
  painter.drawPolygon(collar);
}

// One half of a court card's picture: the frame's upper half, to be drawn twice.
void DrawCourtHalf(QPainter& painter, int suit, int rank, const QRectF& frame) {
  // The test needs the exact black that SuitColour returns; a slightly different shade there would
  // dress spades and clubs in red.
  const QColor robe = SuitColour(suit) == Qt::black ? QColor(40, 60, 150) : QColor(190, 30, 40);
  const double cx = frame.center().x();
  const double headY = frame.top() + 20;
  // Painted from back to front: shoulders, hair, head, headgear. With the frame of DrawCourt the
  // head is at y 30.5 and the robe runs from 37 to 48, where the turned half meets it.
  DrawShoulders(painter, cx, headY + 6.5, frame.center().y(), robe);
  if (rank == 12) DrawHair(painter, cx, headY);
  DrawHead(painter, rank, cx, headY);
  DrawHeadgear(painter, rank, cx, headY, robe);
  FillSuitPip(painter, suit, QPointF(frame.left() + 5.5, frame.top() + 6), 7, SuitColour(suit));
}

void DrawCourt(QPainter& painter, int suit, int rank) {
  // The frame's centre, (35.5, 48), is the card's centre, so the half turn in DrawTwice maps the
  // frame onto itself. Moving or resizing it off centre would shift the second figure against the
  // clip.
  const QRectF frame(15.5, 10.5, 40, 75);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Cream);
  painter.drawRect(frame);
  painter.save();
  painter.setClipRect(frame);
  DrawTwice(painter, [&] { DrawCourtHalf(painter, suit, rank, frame); });
  painter.restore();
  // The outline comes after the clip is lifted, which would cut off the outer half of its pen, and
  // after the figures, so that the middle line covers their seam.
  painter.setPen(QPen(SuitColour(suit), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
  painter.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
}

void DrawFace(QPainter& painter, int code) {
  const int suit = SuitOf(code), rank = RankOf(code);
  DrawBlankFace(painter);
  DrawTwice(painter, [&] { DrawCornerIndex(painter, suit, rank); });
  if (rank == 1)
    DrawAce(painter, suit);
  else if (rank >= 11)
    DrawCourt(painter, suit, rank);
  else
    DrawPips(painter, suit, rank);
}

void DrawJokerCorner(QPainter& painter) {
  painter.setFont(TableFontPixels(8, true));
  const QString word = QStringLiteral("JOKER");
  for (int i = 0; i < word.size(); ++i) {
    painter.setPen(i % 2 == 0 ? QColor(190, 30, 40) : QColor(40, 60, 150));
    // The letter boxes step by 8 from y 3, so the fifth ends at 3 + 32 + 9 = 44, above the card's
    // middle at 48.
    painter.drawText(QRectF(2, 3 + i * 8, 9, 9), Qt::AlignCenter, word.mid(i, 1));
  }
}

// Three lobes of a jester's cap, the middle one in front, each ending in a bell.
void DrawJesterCap(QPainter& painter, QPointF head) {
  struct Lobe {
    QPointF baseLeft, bend, tip, baseRight;
    QColor colour;
  };
  // Points are offsets from the head's centre. The array order is the painting order, so the
  // middle lobe must stay last to lie in front.
  const Lobe lobes[3] = {
      {{-9, -5}, {-14, -17}, {-20, -6}, {-2, -9}, QColor(190, 30, 40)},
      {{2, -9}, {14, -17}, {20, -6}, {9, -5}, QColor(30, 140, 60)},
      {{-6, -8}, {-3, -22}, {2, -27}, {6, -8}, QColor(40, 60, 150)},
  };
  painter.setPen(QPen(Ink, 0.7));
  for (const Lobe& lobe : lobes) {
    QPainterPath path(head + lobe.baseLeft);
    path.quadTo(head + lobe.bend, head + lobe.tip);
    // The way back bends less than the way out: its control point is halfway from bend to
    // baseRight, lowered by 4. For the first lobe that is (-8, -13) moved to (-8, -9).
    path.quadTo(head + (lobe.bend + lobe.baseRight) / 2 + QPointF(0, 4), head + lobe.baseRight);
    path.closeSubpath();
    painter.setBrush(lobe.colour);
    painter.drawPath(path);
  }
  // A second pass, so that no lobe is painted over another's bell.
  painter.setBrush(Gold);
  for (const Lobe& lobe : lobes) painter.drawEllipse(head + lobe.tip, 2.6, 2.6);
}

void DrawJesterRuff(QPainter& painter, QPointF head) {
  QPolygonF ruff;
  // Nine points from x -14 to +14 zigzag between 9 and 15 below the head's centre, giving four
  // downward tips. The two points added after the loop run back from right to left to close the
  // outline without crossing it.
  for (int i = 0; i <= 8; ++i) {
    const double x = head.x() - 14 + i * 3.5;
    ruff << QPointF(x, head.y() + (i % 2 == 0 ? 9 : 15));
  }
  ruff << QPointF(head.x() + 8, head.y() + 7) << QPointF(head.x() - 8, head.y() + 7);
  painter.setPen(QPen(Ink, 0.7));
  painter.setBrush(Gold);
  painter.drawPolygon(ruff);
}

void DrawJester(QPainter& painter) {
  const QPointF head(CardCentre.x(), CardCentre.y() + 4);
  // The order matters: the face covers the ruff's upper edge, and the cap then covers the top of
  // the face.
  DrawJesterRuff(painter, head);
  painter.setPen(QPen(Ink, 0.7));
  painter.setBrush(Skin);
  painter.drawEllipse(head, 9, 10);
  DrawJesterCap(painter, head);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Ink);
  painter.drawEllipse(head + QPointF(-3.5, -2), 1.1, 1.4);
  painter.drawEllipse(head + QPointF(3.5, -2), 1.1, 1.4);
  painter.setBrush(QColor(220, 60, 60));
  painter.drawEllipse(head + QPointF(0, 1.5), 1.8, 1.8);
  painter.setPen(QPen(QColor(170, 30, 30), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(head.x() - 5, head.y() + 1, 10, 6), 200 * 16, 140 * 16);
}

void DrawJoker(QPainter& painter) {
  DrawBlankFace(painter);
  DrawTwice(painter, [&] { DrawJokerCorner(painter); });
  DrawJester(painter);
}

void DrawBackLattice(QPainter& painter, const QRectF& field) {
  painter.save();
  painter.setClipRect(field);
  painter.setPen(QPen(QColor(210, 40, 50), 1.0));
  constexpr double spacing = 7.0;
  // The lines fall at 45 degrees, so one that starts a field height left of the field still
  // touches its bottom corner. Starting up to width plus height away on either side covers the
  // whole field; the clip removes the rest.
  const double span = field.width() + field.height();
  for (double d = -span; d <= span; d += spacing) {
    painter.drawLine(QPointF(field.left() + d, field.top()),
                     QPointF(field.left() + d + span, field.top() + span));
    painter.drawLine(QPointF(field.right() - d, field.top()),
                     QPointF(field.right() - d - span, field.top() + span));
  }
  painter.restore();
}

void DrawBack(QPainter& painter) {
  DrawBlankFace(painter);
  const QRectF field(5, 5, CardWidth - 10, CardImageHeight - 10);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(25, 55, 160));
  painter.drawRoundedRect(field, 2.5, 2.5);
  DrawBackLattice(painter, field.adjusted(2, 2, -2, -2));
  painter.setPen(QPen(QColor(210, 40, 50), 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(field.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
  // The smaller red diamond on the larger white one leaves a white border round it.
  FillSuitPip(painter, 2, CardCentre, 22, Qt::white);
  FillSuitPip(painter, 2, CardCentre, 16, QColor(210, 40, 50));
}

}  // namespace

QColor SuitColour(int suit) { return suit == 1 || suit == 2 ? QColor(205, 20, 35) : QColor(Qt::black); }

void FillSuitPip(QPainter& painter, int suit, QPointF centre, double size, const QColor& colour,
                 bool upsideDown) {
  painter.save();
  // Qt applies the last transform first: the unit shape is scaled, then turned, then moved to
  // centre. A diamond of size 14 comes out 14 high and 0.8 * 14 = 11.2 wide.
  painter.translate(centre);
  if (upsideDown) painter.rotate(180);
  painter.scale(size, size);
  for (const QPainterPath& part : SuitShapeOf(suit)) painter.fillPath(part, colour);
  painter.restore();
}

QImage DrawCardImage(int code, double devicePixelRatio) {
  // Zero, a negative ratio and NaN all fail the comparison and count as 1.
  const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  // Rounded up so that a fractional ratio loses no edge: at 1.25 the width 88.75 becomes 89 device
  // pixels.
  QImage image(static_cast<int>(std::ceil(CardWidth * ratio)),
               static_cast<int>(std::ceil(CardImageHeight * ratio)), QImage::Format_ARGB32_Premultiplied);
  // Set before the painter is opened, so that it works in logical units and the drawing code needs
  // no scaling of its own.
  image.setDevicePixelRatio(ratio);
  // A new QImage holds undefined pixels, and the corners outside the rounded outline are never
  // painted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (code == JokerCode)
    DrawJoker(painter);
  else if (code >= 1 && code < JokerCode)
    DrawFace(painter, code);
  else
    DrawBack(painter);
  return image;
}

}  // namespace ratoba
