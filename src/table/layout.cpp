#include "table/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ratoba {

namespace {

// The index of the tables below for a number of seats: 3..6 as it is, any other four.
int TableOf(int seats) { return SeatsInRange(seats) - MinSeats; }

// The places round the table in turn order, for 3..6 seats.
constexpr SeatPlace Places[4][6] = {
    {SeatPlace::Bottom, SeatPlace::Left, SeatPlace::Right},
    {SeatPlace::Bottom, SeatPlace::Left, SeatPlace::Top, SeatPlace::Right},
    {SeatPlace::Bottom, SeatPlace::Left, SeatPlace::UpperLeft, SeatPlace::UpperRight, SeatPlace::Right},
    {SeatPlace::Bottom, SeatPlace::Left, SeatPlace::UpperLeft, SeatPlace::Top, SeatPlace::UpperRight,
     SeatPlace::Right}};

// The rows, for 3..6 seats. Three seats hold 20 cards a row: the human's closes up to stay clear of the
// right column, the side columns to stay inside the window. From five seats on the top of the table
// holds two or three rows, each with its labels beside it, and the side columns start below them, the
// left one with its labels below it as the right one has.
constexpr SeatGeometry Rows[4][6] = {
    {{161, 330, 16, 0}, {20, 80, 0, 11}, {543, 260, 0, -11}},
    {{161, 330, 20, 0}, {20, 80, 0, 15}, {401, 10, -20, 0}, {543, 260, 0, -15}},
    {{161, 330, 20, 0}, {20, 110, 0, 13}, {240, 10, -12, 0}, {478, 10, -12, 0}, {543, 282, 0, -13}},
    {{161, 330, 20, 0}, {20, 110, 0, 15}, {146, 10, -5, 0}, {282, 10, -5, 0}, {478, 10, -5, 0}, {543, 280, 0, -15}}};

constexpr int LabelGap = 10;   // between a row and the labels beside it
constexpr int ColumnGap = 7;   // between a side column and the labels above or below it

}  // namespace

SeatPlace PlaceOf(int seats, int seat) { return Places[TableOf(seats)][seat]; }

int RowSlotsAt(int seats) { return RowSlotsOf(TableOf(seats) + MinSeats); }

SeatGeometry SeatRow(int seats, int seat) { return Rows[TableOf(seats)][seat]; }

bool RowRunsAcross(int seats, int seat) { return SeatRow(seats, seat).dy == 0; }

int CardX(int seats, int seat, int n) {
  const SeatGeometry row = SeatRow(seats, seat);
  return row.x0 + (n - 1) * row.dx;
}
int CardY(int seats, int seat, int n) {
  const SeatGeometry row = SeatRow(seats, seat);
  return row.y0 + (n - 1) * row.dy;
}
int CardX(int seat, int n) { return CardX(DefaultSeats, seat, n); }
int CardY(int seat, int n) { return CardY(DefaultSeats, seat, n); }

Offset TowardTable(int seats, int seat) {
  switch (PlaceOf(seats, seat)) {
    case SeatPlace::Bottom:
      return {0, -15};
    case SeatPlace::Left:
      return {20, 0};
    case SeatPlace::Right:
      return {-20, 0};
    default:
      return {0, 15};
  }
}

SeatLabelPlaces SeatLabelsAt(int seats, int seat) {
  constexpr int w = LabelWidth, h = LabelHeight;
  const SeatGeometry row = SeatRow(seats, seat);
  const int lastLeft = CardX(seats, seat, RowSlotsAt(seats));
  const int lastTop = CardY(seats, seat, RowSlotsAt(seats));
  SeatLabelPlaces labels{};
  switch (PlaceOf(seats, seat)) {
    case SeatPlace::Bottom:  // left of the row, bottom-aligned with it; the score above
      labels.title = {row.x0 - LabelGap - w, row.y0 + CardHeight - h, w, h};
      labels.score = {labels.title.left, labels.title.top - h, w, h};
      labels.pass = {labels.score.left, labels.score.top, w, PassHeight};
      return labels;
    case SeatPlace::Left:
      if (PlaceOf(seats, 2) == SeatPlace::UpperLeft) {  // below the column, as on the right
        labels.title = {row.x0, lastTop + CardHeight + ColumnGap, w, h};
        break;
      }
      // Above the column; the score above the title.
      labels.title = {row.x0, row.y0 - ColumnGap - h, w, h};
      labels.score = {row.x0, labels.title.top - h, w, h};
      labels.pass = {labels.score.left, labels.score.top, w, PassHeight};
      return labels;
    case SeatPlace::UpperLeft:  // left of the row, at its top
      labels.title = {lastLeft - LabelGap - w, row.y0, w, h};
      break;
    case SeatPlace::Top:
    case SeatPlace::UpperRight:  // right of the row, at its top
      labels.title = {row.x0 + CardWidth + LabelGap, row.y0, w, h};
      break;
    case SeatPlace::Right:  // below the column, right-aligned with it
      labels.title = {row.x0 + CardWidth - w, row.y0 + CardHeight + ColumnGap, w, h};
      break;
  }
  labels.score = {labels.title.left, labels.title.top + h, w, h};
  labels.pass = {labels.title.left, labels.title.top, w, PassHeight};
  return labels;
}

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

namespace {
constexpr int OkayButtonTop = 280;
constexpr int MarkGap = 2;  // between a rule mark and the button beside it

// The rules line fills the band between the title picture and the button row, as the line of a
// refusal does in play. The lock mark stands
// left of ＯＫ and the jack back's right of パス, in the button row beside the revolution mark; the
// direction's and the effect panel in the band between the top seat's row, nudged, and the table
// row. None of them reaches a card at rest.
void LayOutRulePictures(TableLayout& layout, int titleBottom, int buttonTop, int pairLeft) {
  auto& pics = layout.pictures;
  pics[PicLockMark] = {pairLeft - MarkGap - RuleMarkWidth, buttonTop, RuleMarkWidth, LabelHeight};
  const int sides = pics[PicLockMark].left;  // clear of the side seats' columns
  pics[PicRulesLine] = {sides, titleBottom + 1, ClientWidth - 2 * sides, buttonTop - titleBottom - 2};
  pics[PicRuleRefusal] = pics[PicRulesLine];  // the title screen's line is never shown in play
  pics[PicJackBackMark] = {pairLeft + 3 * ButtonWidth + MarkGap, buttonTop, RuleMarkWidth, LabelHeight};
  const int bandTop = CardY(2, 1) + CardHeight + TowardTable(2).dy;
  const int bandHeight = TableRowY() - bandTop;
  pics[PicDirectionMark] = {pics[PicLockMark].left, bandTop + (bandHeight - LabelHeight) / 2, RuleMarkWidth,
                            LabelHeight};
  pics[PicEffectPanel] = {(ClientWidth - EffectPanelWidth) / 2,
                          bandTop + (bandHeight - EffectPanelHeight) / 2, EffectPanelWidth,
                          EffectPanelHeight};
}
}  // namespace

int TableRowY() {
  const int bottomOfTopRow = CardY(2, 1) + CardHeight;
  return RoundHalfEven(bottomOfTopRow + 0.75 * (OkayButtonTop - bottomOfTopRow - CardHeight));
}

int TableX(int i, int n) {
  return RoundHalfEven((ClientWidth - CardWidth - 20.0 * (n - 1)) / 2.0) + 20 * (i - 1);
}

int LabelFontSize(int dpi) { return static_cast<int>(std::floor(11.0 * 96 / dpi + 0.5)); }
int ButtonFontSize(int dpi) { return static_cast<int>(std::floor(14.0 * 96 / dpi)); }

TableLayout LayoutTable(int dpi, int seats) {
  TableLayout layout;
  layout.seats = TableOf(seats) + MinSeats;
  layout.labelFontSize = LabelFontSize(dpi);
  layout.buttonFontSize = ButtonFontSize(dpi);

  const int buttonTop = CardY(0, 1) - 50;
  const int middle = RoundHalfEven((ClientWidth - ButtonWidth) / 2.0);
  const int pairLeft = RoundHalfEven((ClientWidth - 3 * ButtonWidth) / 2.0);
  layout.buttons[CmdStart] = {middle, buttonTop};
  layout.buttons[CmdSwap] = {middle, buttonTop};
  layout.buttons[CmdRetry] = {middle + 109, buttonTop};
  layout.buttons[CmdOkay] = {pairLeft, buttonTop};
  layout.buttons[CmdNext] = {pairLeft, buttonTop};
  layout.buttons[CmdPass] = {pairLeft + 2 * ButtonWidth, buttonTop};
  layout.buttons[CmdQuit] = {pairLeft + 2 * ButtonWidth, buttonTop};

  // Half pixels (289.5, 185.5) are brought to the nearest even pixel, like every other rounding here.
  auto& pics = layout.pictures;
  pics[PicRevolutionMark] = {RoundHalfEven((ClientWidth - LabelWidth) / 2.0), CardY(0, 1) - 2 * LabelHeight,
                             LabelWidth, LabelHeight};
  pics[PicResultPanel] = {(ClientWidth - PanelWidth) / 2, RoundHalfEven((ClientHeight - ResultHeight) / 2.0),
                          PanelWidth, ResultHeight};
  const int bottomOfTopRow = RoundHalfEven(CardY(2, 1) + CardHeight);
  const int titleTop = RoundHalfEven(bottomOfTopRow + (buttonTop - bottomOfTopRow - TitleHeight) / 2.0 + 10);
  pics[PicGameTitle] = {(ClientWidth - PanelWidth) / 2, titleTop, PanelWidth, TitleHeight};

  LayOutRulePictures(layout, titleTop + TitleHeight, buttonTop, pairLeft);

  constexpr int labelledSeats = PicScoreLabel0 - PicTitleLabel0;
  for (int seat = 0; seat < std::min(TableOf(seats) + MinSeats, labelledSeats); ++seat) {
    const SeatLabelPlaces labels = SeatLabelsAt(seats, seat);
    pics[PicTitleLabel(seat)] = labels.title;
    pics[PicScoreLabel(seat)] = labels.score;
    pics[PicPassMark(seat)] = labels.pass;
  }
  return layout;
}

}  // namespace ratoba
