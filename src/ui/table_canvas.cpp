/*
 * Paints the table from the game's model and finds what a mouse press hits. VisibleItems lists the
 * shown pictures and cards from back to front. Painting walks that list forward and a press walks
 * it backward, so the item drawn on top is also the one that takes the press. The canvas holds no
 * copy of the model, so a change in the game shows only at the next repaint. What it does keep is
 * the three fonts, the callbacks and a cache of marked cards.
 */
#include "ui/table_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <bit>

#include "core/texts.h"
#include "table/layout.h"
#include "ui/card_art.h"
#include "ui/widget_text.h"

namespace ratoba {

namespace {

const QColor LabelText = ColourOf(LabelYellow);
const QColor MarkRed(128, 0, 0);  // the revolution mark's panel
const QColor MarkEdge(255, 0, 0);
constexpr int RulesLineShrink = 2;  // px the rules line may lose to stay whole
constexpr int SuitPitch = 11;       // px from one suit of the lock mark to the next
constexpr int SuitHeight = 11;

// A mark's panel: the revolution mark's dark red, and for the effect panel a bright edge.
void PaintMarkPanel(QPainter& painter, const QRect& place, bool edged) {
  painter.fillRect(place, MarkRed);
  if (!edged) return;
  painter.setPen(MarkEdge);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(place.adjusted(0, 0, -1, -1));
}

// Yellow text centred in the rectangle.
void PaintCentred(QPainter& painter, const QRectF& place, const QFont& font, const QString& text) {
  painter.setFont(font);
  painter.setPen(LabelText);
  painter.drawText(place, Qt::AlignCenter, text);
}

// VisibleItems lists only sprites that pass this test, so painting never looks up a card picture
// for a code below 0 or above JokerCode.
bool ValidCard(int picture) { return picture >= 0 && picture <= JokerCode; }

}  // namespace

TableCanvas::TableCanvas(const Game& game, const PictureSet& pictures, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures) {
  setFixedSize(ClientWidth, ClientHeight);
  // Qt no longer clears the background before a paint, so paintEvent has to fill the whole widget
  // itself before it draws any item.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableCanvas::SetFonts(const QFont& label, const QFont& labelBold, const QFont& panel) {
  labelFont_ = label;
  labelBoldFont_ = labelBold;
  panelFont_ = panel;
}

std::vector<TableCanvas::Item> TableCanvas::VisibleItems() const {
  std::vector<Item> items;
  const TableModel& model = game_.model();
  for (int p = 0; p < PictureCount; ++p)
    if (model.pictures[p].visible) items.push_back({model.pictures[p].z, p, -1, p});
  // Sprite 0 is never listed, so it is neither painted nor pressed.
  for (int s = 1; s < SpriteCount; ++s) {
    const Sprite& sprite = model.sprites[s];
    if (sprite.exists && sprite.visible && ValidCard(sprite.picture))
      items.push_back({sprite.z, PictureCount + s, s, -1});
  }
  // The order values are unique, which makes the result fully determined. If a picture and sprite
  // 3 both have z 5, their orders are p and PictureCount + 3, so the card comes later and lies on
  // top.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.z != b.z ? a.z < b.z : a.order < b.order; });
  return items;
}

// The area used for hit testing. A card's place is read from the model because cards move, while a
// named picture's place comes from the layout.
QRect TableCanvas::ItemRect(const Item& item) const {
  if (item.sprite >= 0) {
    const Sprite& s = game_.model().sprites[item.sprite];
    return QRect(s.left, s.top, CardWidth, CardImageHeight);
  }
  const Rect& r = game_.layout().pictures[item.picture];
  return QRect(r.left, r.top, r.width, r.height);
}

void TableCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ColourOf(TableGreen));
  for (const Item& item : VisibleItems()) {
    if (item.sprite >= 0)
      PaintSprite(painter, game_.model().sprites[item.sprite]);
    else
      PaintPicture(painter, item.picture);
  }
}

// A null pixmap in the cache means the code has not been asked for yet. Entries are never renewed,
// so the card pictures must stay the same for the life of the canvas. The returned reference
// points into the array and stays valid with it.
const QPixmap& TableCanvas::MarkedCard(int code) const {
  QPixmap& marked = marked_[code];
  if (marked.isNull()) {
    QImage image = pictures_.Card(code).toImage();
    ApplyCursorMark(image);
    marked = QPixmap::fromImage(image);
  }
  return marked;
}

void TableCanvas::PaintSprite(QPainter& painter, const Sprite& sprite) const {
  const QPixmap& picture = sprite.cursorMarked ? MarkedCard(sprite.picture) : pictures_.Card(sprite.picture);
  painter.drawPixmap(sprite.left, sprite.top, picture);
}

void TableCanvas::PaintPicture(QPainter& painter, int picture) const {
  const Rect& r = game_.layout().pictures[picture];
  const QRect place(r.left, r.top, r.width, r.height);
  // The order of these tests matters. The range tests are open at the top, so the title, the
  // revolution mark and the result panel are picked out first, then the rule pictures, then the
  // pass marks. Whatever is left from PicScoreLabel0 up is a score label, and anything lower is a
  // title label; both index their array by the distance from the first of their kind.
  if (picture == PicGameTitle) {
    painter.drawPixmap(place.topLeft(), pictures_.Title());
  } else if (picture == PicRevolutionMark) {
    painter.drawPixmap(place.topLeft(), pictures_.RevolutionMark());
  } else if (picture == PicResultPanel) {
    PaintResult(painter, place);
  } else if (picture >= PicRulesLine) {
    PaintRulePicture(painter, place, picture);
  } else if (IsPassMark(picture)) {
    painter.drawPixmap(place.topLeft(), pictures_.PassMark());
  } else if (picture >= PicScoreLabel0) {
    PaintLabel(painter, place, game_.model().scoreLabels[picture - PicScoreLabel0], true);
  } else {
    PaintLabel(painter, place, game_.model().titleLabels[picture - PicTitleLabel0], false);
  }
}

// A title label is centred both ways; a score label ends 4 px inside the right edge.
void TableCanvas::PaintLabel(QPainter& painter, const QRect& place, const SeatLabel& label,
                             bool score) const {
  // Only a title label ever gets the highlighted backdrop; the flag is ignored for a score.
  painter.drawPixmap(place.topLeft(), pictures_.LabelBackdrop(label.highlighted && !score));
  const QFont& font = score ? labelBoldFont_ : labelFont_;
  const QFontMetrics metrics(font);
  const QString text = QString::fromStdString(label.text);
  const int w = metrics.horizontalAdvance(text), h = metrics.height();
  // In a label 80 px wide, a text of 30 px starts at 46 as a score (80 - 4 - 30) and at 25 as a
  // title (40 - 15). A text wider than the label gives a negative x and begins left of it.
  const double x = score ? place.width() - 4 - w : place.width() / 2.0 - w / 2.0;
  const double y = place.height() / 2.0 - h / 2.0;
  painter.setFont(font);
  painter.setPen(LabelText);
  painter.drawText(QRectF(place.left() + x, place.top() + y, w, h), Qt::AlignLeft | Qt::AlignTop, text);
}

// The two lines of the result, centred across the panel at a quarter and three quarters of its height.
void TableCanvas::PaintResult(QPainter& painter, const QRect& place) const {
  painter.drawPixmap(place.topLeft(), pictures_.ResultPanel());
  painter.setFont(panelFont_);
  painter.setPen(LabelText);
  const QFontMetrics metrics(panelFont_);
  for (int line = 0; line < 2; ++line) {
    const QString text = QString::fromStdString(game_.model().resultLines[line]);
    // With a panel 80 px high and a font 16 px high, the first line is centred on 20 and fills 12
    // to 28, the second is centred on 60 and fills 52 to 68.
    const double middle = place.top() + place.height() * (line == 0 ? 0.25 : 0.75);
    const QRectF band(place.left(), middle - metrics.height() / 2.0, place.width(), metrics.height());
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop, text);
  }
}

void TableCanvas::PaintRulePicture(QPainter& painter, const QRect& place, int picture) const {
  // The helpers below change the pen, the brush and the antialiasing. One painter serves the whole
  // paint event, so without the restore the items drawn later would inherit those settings.
  painter.save();
  switch (picture) {
    case PicRulesLine:
      PaintRulesLine(painter, place);
      break;
    case PicLockMark:
      PaintLockMark(painter, place);
      break;
    case PicJackBackMark:
      PaintMarkPanel(painter, place, false);
      PaintCentred(painter, place, labelBoldFont_, FromUtf8(texts::JackBackMark));
      break;
    case PicDirectionMark:
      PaintDirectionMark(painter, place);
      break;
    case PicRuleRefusal:
      PaintCentred(painter, place, labelFont_, FromUtf8(game_.model().refusalText));
      break;
    default:
      PaintMarkPanel(painter, place, true);
      PaintCentred(painter, place, panelFont_, FromUtf8(game_.model().effectText));
      break;
  }
  painter.restore();
}

// One line on the cloth between the side seats, in the labels' font or a little smaller; a list of
// rules too long for it gives their number.
void TableCanvas::PaintRulesLine(QPainter& painter, const QRect& place) const {
  const QString names = FromUtf8(game_.model().rulesLine);
  QFont font = labelFont_;
  // QFontInfo gives the size in pixels even for a font set in points, where QFont::pixelSize would
  // return -1. From 14 px the loop tries 14, 13 and 12; if none fits, the short text is drawn at
  // full size with no further width check.
  const int full = QFontInfo(labelFont_).pixelSize();
  for (int pixels = full; pixels >= full - RulesLineShrink; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(names) <= place.width()) {
      PaintCentred(painter, place, font, names);
      return;
    }
  }
  PaintCentred(painter, place, labelFont_, FromUtf8(game_.model().rulesLineShort));
}

// 縛り, then the locked suits in their colours on a white chip; three suits or four leave room for
// the first character only.
void TableCanvas::PaintLockMark(QPainter& painter, const QRect& place) const {
  PaintMarkPanel(painter, place, false);
  const int suits = game_.model().lockedSuits;
  // Only the low four bits count, one for each suit. For suits 0 and 2 the value is 5, so count is
  // 2, the long word is used and the chip is 2 * 11 + 4 = 26 px wide.
  const int count = std::popcount(static_cast<unsigned>(suits & 0xF));
  const QString word = FromUtf8(count > 2 ? texts::LockMarkShort : texts::LockMark);
  const int wordWidth = QFontMetrics(labelBoldFont_).horizontalAdvance(word);
  const int chipWidth = count * SuitPitch + 4;
  // Word, gap of 3 px and chip are centred as one group: in a mark 80 px wide with a word of 30
  // px, (80 - 30 - 3 - 26) / 2 puts the word 10 px from the left.
  const int left = place.left() + (place.width() - wordWidth - 3 - chipWidth) / 2;
  PaintCentred(painter, QRectF(left, place.top(), wordWidth, place.height()), labelBoldFont_, word);
  const QRectF chip(left + wordWidth + 3, place.top() + 5, chipWidth, place.height() - 10);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(chip, 3, 3);
  // The first pip is centred 7.5 px inside the chip and the next 11 px further on, so two pips
  // leave the same 7.5 px at the right end.
  double x = chip.left() + 2 + SuitPitch / 2.0;
  for (int suit = 0; suit < 4; ++suit) {
    // A suit that is not locked does not advance x, so the locked ones stand side by side without
    // gaps.
    if ((suits & (1 << suit)) == 0) continue;
    FillSuitPip(painter, suit, QPointF(x, chip.center().y()), SuitHeight, SuitColour(suit));
    x += SuitPitch;
  }
}

// An arrow turning against the clock (the normal turn goes round with it), then 逆回り.
void TableCanvas::PaintDirectionMark(QPainter& painter, const QRect& place) const {
  PaintMarkPanel(painter, place, false);
  const QRectF ring(place.left() + 5, place.top() + 5, 15, 15);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(LabelText, 2, Qt::SolidLine, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  constexpr int Sixteenths = 16;
  // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock. Starting at
  // 100 degrees and spanning 280 ends at 380, which is 20 degrees above the right end.
  painter.drawArc(ring, 100 * Sixteenths, 280 * Sixteenths);  // from the top round the left to the right
  // The head sits on the ring's right edge, near the end of the arc, and its point is 6 px higher,
  // because a counterclockwise turn moves upwards there.
  const QPointF tip(ring.center().x() + 7.5, ring.center().y() - 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(LabelText);
  painter.drawPolygon(QPolygonF({tip + QPointF(-4, -1), tip + QPointF(4, -1), tip + QPointF(0, -6)}));
  PaintCentred(painter,
               QRectF(ring.right() + 3, place.top(), place.right() - ring.right() - 3, place.height()),
               labelBoldFont_, FromUtf8(texts::DirectionMark));
}

// The button is not looked at, so any mouse button presses a card. The second press of a double
// click arrives here too, through QWidget's default handler. A press on the bare cloth does
// nothing.
void TableCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::vector<Item> items = VisibleItems();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!ItemRect(*item).contains(at)) continue;
    if (item->sprite >= 0 && onCardPressed) onCardPressed(item->sprite);
    return;  // the topmost item takes the press; a picture swallows it
  }
}

}  // namespace ratoba

namespace ratoba {

// An ignored key goes on to the parent widget, as does every key while onKey is unset.
void TableCanvas::keyPressEvent(QKeyEvent* event) {
  if (onKey && onKey(event->key()))
    event->accept();
  else
    event->ignore();
}

}  // namespace ratoba
