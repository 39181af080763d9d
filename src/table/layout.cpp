#include "table/layout.h"

#include <cmath>
#include <cstdlib>

namespace ratoba {

SeatLayoutTable SeatLayout{};

void InitSeatLayout() {
  SeatLayout[0] = {161, 330, 20, 0};
  SeatLayout[1] = {20, 80, 0, 15};
  SeatLayout[2] = {401, 10, -20, 0};
  SeatLayout[3] = {543, 260, 0, -15};
  // Seats 4 and 5 share the side columns until the table has places of its own for them.
  SeatLayout[4] = SeatLayout[3];
  SeatLayout[5] = SeatLayout[1];
}

int CardX(int seat, int n) { return SeatLayout[seat].x0 + (n - 1) * SeatLayout[seat].dx; }
int CardY(int seat, int n) { return SeatLayout[seat].y0 + (n - 1) * SeatLayout[seat].dy; }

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

TableLayout LayoutTable(int dpi) {
  InitSeatLayout();
  TableLayout layout;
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

  constexpr int w = LabelWidth, h = LabelHeight;
  const Rect layer[4] = {{CardX(0, 1) - 10 - w, CardY(0, 1) + CardHeight - h, w, h},
                         {CardX(1, 1), CardY(1, 1) - 7 - h, w, h},
                         {CardX(2, 1) + CardWidth + 10, CardY(2, 1), w, h},
                         {CardX(3, 1) + CardWidth - w, CardY(3, 1) + CardHeight + 7, w, h}};
  for (int seat = 0; seat < 4; ++seat) {
    pics[PicTitleLabel(seat)] = layer[seat];
    const int scoreTop = seat < 2 ? layer[seat].top - h : layer[seat].top + h;
    pics[PicScoreLabel(seat)] = {layer[seat].left, scoreTop, w, h};
    const Rect& cover = seat < 2 ? pics[PicScoreLabel(seat)] : layer[seat];
    pics[PicPassMark(seat)] = {cover.left, cover.top, w, PassHeight};
  }
  return layout;
}

}  // namespace ratoba
