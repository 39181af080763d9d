#include "table/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "table/table_model.h"

namespace ratoba {
namespace {

TEST(Layout, SeatRowsAndTheTableRow) {
  EXPECT_EQ(TableRowY(), 165);
  EXPECT_EQ(TableX(1, 1), 282);
  EXPECT_EQ(TableX(1, 2), 272);
  EXPECT_EQ(TableX(2, 2), 292);
  EXPECT_EQ(TableX(1, 4), 252);
  for (int n = 1; n <= 14; ++n)
    for (int i = 1; i <= n; ++i) EXPECT_EQ(TableX(i, n), 282 - 10 * (n - 1) + 20 * (i - 1));
  // Slot 16 of every row stays inside the client area.
  EXPECT_EQ(CardX(0, 16), 461);
  EXPECT_EQ(CardY(1, 16), 305);
  EXPECT_EQ(CardX(2, 16), 101);
  EXPECT_EQ(CardY(3, 16), 35);
  EXPECT_EQ(CardX(0, 1), 161);
  EXPECT_EQ(CardY(0, 1), 330);
}

TEST(Layout, ButtonsPicturesAndFonts) {
  const TableLayout at96 = LayoutTable(96);
  EXPECT_EQ(at96.labelFontSize, 11);
  EXPECT_EQ(at96.buttonFontSize, 14);
  const TableLayout at120 = LayoutTable(120);
  // Font sizes shrink as the DPI grows: 11 * 96 / 120 = 8.8 gives 9, and 14 * 96 / 120 = 11.2
  // gives 11.
  EXPECT_EQ(at120.labelFontSize, 9);
  EXPECT_EQ(at120.buttonFontSize, 11);

  const auto& b = at96.buttons;
  EXPECT_EQ(b[CmdStart].left, 272);
  // Start and Swap share one place, as do Okay and Next, and Pass and Quit, so showing both of a
  // pair would make them overlap.
  EXPECT_EQ(b[CmdSwap].left, 272);
  EXPECT_EQ(b[CmdRetry].left, 381);
  EXPECT_EQ(b[CmdOkay].left, 184);
  EXPECT_EQ(b[CmdNext].left, 184);
  EXPECT_EQ(b[CmdPass].left, 362);
  EXPECT_EQ(b[CmdQuit].left, 362);
  for (const ButtonPlace& place : b) EXPECT_EQ(place.top, 280);

  const auto& p = at96.pictures;
  EXPECT_EQ(p[PicGameTitle].left, 197);
  EXPECT_EQ(p[PicGameTitle].top, 142);
  EXPECT_EQ(p[PicRevolutionMark].top, 280);
  EXPECT_EQ(p[PicResultPanel].left, 197);
  const int layer[4][2] = {{96, 400}, {20, 48}, {482, 10}, {559, 362}};
  const int score[4][2] = {{96, 375}, {20, 23}, {482, 35}, {559, 387}};
  // The pass mark starts at the upper of the seat's two labels. These lie 25 px apart, so its
  // height of 50 spans both: seat 0 has them at 375 and 400.
  const int pass[4][2] = {{96, 375}, {20, 23}, {482, 10}, {559, 362}};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(p[PicTitleLabel(s)].left, layer[s][0]);
    EXPECT_EQ(p[PicTitleLabel(s)].top, layer[s][1]);
    EXPECT_EQ(p[PicScoreLabel(s)].left, score[s][0]);
    EXPECT_EQ(p[PicScoreLabel(s)].top, score[s][1]);
    EXPECT_EQ(p[PicPassMark(s)].left, pass[s][0]);
    EXPECT_EQ(p[PicPassMark(s)].top, pass[s][1]);
    EXPECT_EQ(p[PicPassMark(s)].height, 50);
  }
}

TEST(Layout, SpriteIndexPlan) {
  EXPECT_EQ(ExchangeSprite(0, 1), 80);
  // Two sprites per seat follow one another from 80: 80 + 2 * 3 + 1 = 87.
  EXPECT_EQ(ExchangeSprite(3, 2), 87);
  EXPECT_EQ(TableSprite(1), 90);
  EXPECT_EQ(TableSprite(14), 103);
  // These indices lie in the gaps between the groups, so code that walks the sprites by number
  // must ask SpriteExists first.
  EXPECT_FALSE(SpriteExists(0));
  EXPECT_FALSE(SpriteExists(54));
  EXPECT_FALSE(SpriteExists(79));
  EXPECT_FALSE(SpriteExists(88));
  EXPECT_TRUE(SpriteExists(53));
}

// The places of one seat's things at a table of `seats`: its row at rest with every slot filled, the
// slots of its largest deal nudged toward the table (the human's raised), and its labels.
struct SeatRects {
  Rect rest, moved;
  std::vector<Rect> labels;
};

Rect RowSpan(int seats, int seat, int slots, Offset shift) {
  const int left = std::min(CardX(seats, seat, 1), CardX(seats, seat, slots)) + shift.dx;
  const int top = std::min(CardY(seats, seat, 1), CardY(seats, seat, slots)) + shift.dy;
  const int right = std::max(CardX(seats, seat, 1), CardX(seats, seat, slots)) + CardWidth + shift.dx;
  const int bottom = std::max(CardY(seats, seat, 1), CardY(seats, seat, slots)) + CardImageHeight + shift.dy;
  return {left, top, right - left, bottom - top};
}

SeatRects RectsOf(int seats, int seat) {
  const SeatLabelPlaces labels = SeatLabelsAt(seats, seat);
  const int largestDeal = RowSlotsAt(seats) - 2;
  return {RowSpan(seats, seat, RowSlotsAt(seats), {0, 0}),
          RowSpan(seats, seat, largestDeal, TowardTable(seats, seat)),
          {labels.title, labels.score, labels.pass}};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height) + ")";
}

// What stands on the table whatever the seats: the play of up to 14 cards, the title picture and the
// rules line, the buttons and the marks beside them, the effect panel and the direction mark.
std::vector<Rect> MiddleOfTheTable(const TableLayout& layout) {
  std::vector<Rect> middle{{TableX(1, 14), TableRowY(), TableX(14, 14) + CardWidth - TableX(1, 14),
                            CardImageHeight}};
  for (const ButtonPlace& b : layout.buttons) middle.push_back({b.left, b.top, ButtonWidth, ButtonHeight});
  for (Picture p : {PicGameTitle, PicRulesLine, PicRevolutionMark, PicLockMark, PicJackBackMark,
                    PicDirectionMark, PicEffectPanel})
    middle.push_back(layout.pictures[p]);
  return middle;
}

TEST(Layout, NoSeatMeetsAnotherOrTheMiddleAtAnyNumberOfSeats) {
  for (int seats = 3; seats <= 6; ++seats) {
    const TableLayout layout = LayoutTable(96, seats);
    const std::vector<Rect> middle = MiddleOfTheTable(layout);
    std::vector<SeatRects> rects;
    for (int seat = 0; seat < seats; ++seat) rects.push_back(RectsOf(seats, seat));
    for (int seat = 0; seat < seats; ++seat) {
      const std::string at = std::to_string(seats) + " seats, seat " + std::to_string(seat) + " ";
      const SeatRects& mine = rects[seat];
      // What stays: the row at rest and the labels meet nothing of another seat's and nothing in the
      // middle. What moves for a moment, a card nudged or raised, still meets no label and nothing in
      // the middle.
      std::vector<Rect> staying = mine.labels;
      staying.push_back(mine.rest);
      for (const Rect& r : staying) {
        for (int other = 0; other < seats; ++other) {
          if (other == seat) continue;
          EXPECT_FALSE(Overlap(r, rects[other].rest)) << at << Describe(r) << " meets seat " << other;
          for (const Rect& o : rects[other].labels)
            EXPECT_FALSE(Overlap(r, o)) << at << Describe(r) << " meets seat " << other << "'s labels";
        }
      }
      for (const Rect& r : {mine.rest, mine.moved}) {
        for (const Rect& label : mine.labels) EXPECT_FALSE(Overlap(r, label)) << at << Describe(r) << " covers its label";
        for (int other = 0; other < seats; ++other)
          for (const Rect& o : rects[other].labels)
            EXPECT_FALSE(Overlap(r, o)) << at << Describe(r) << " meets seat " << other << "'s labels";
      }
      staying.push_back(mine.moved);
      for (const Rect& r : staying) {
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= ClientWidth &&
                    r.top + r.height <= ClientHeight)
            << at << Describe(r) << " leaves the window";
        for (const Rect& m : middle) EXPECT_FALSE(Overlap(r, m)) << at << Describe(r) << " meets " << Describe(m);
      }
      // The labels of a seat reach the picture array at every number of seats.
      if (seat < PicScoreLabel0 - PicTitleLabel0) {
        EXPECT_EQ(layout.pictures[PicTitleLabel(seat)].left, mine.labels[0].left) << at;
        EXPECT_EQ(layout.pictures[PicPassMark(seat)].top, mine.labels[2].top) << at;
      }
    }
  }
}

TEST(Layout, RowsForEachNumberOfSeats) {
  struct Case {
    int seats, slots;
    SeatPlace places[6];
  };
  using P = SeatPlace;
  const Case cases[] = {{3, 20, {P::Bottom, P::Left, P::Right}},
                        {4, 16, {P::Bottom, P::Left, P::Top, P::Right}},
                        {5, 13, {P::Bottom, P::Left, P::UpperLeft, P::UpperRight, P::Right}},
                        {6, 11, {P::Bottom, P::Left, P::UpperLeft, P::Top, P::UpperRight, P::Right}}};
  for (const Case& c : cases) {
    EXPECT_EQ(RowSlotsAt(c.seats), c.slots);
    for (int seat = 0; seat < c.seats; ++seat) {
      EXPECT_EQ(PlaceOf(c.seats, seat), c.places[seat]) << c.seats << " seats, seat " << seat;
      const bool across = c.places[seat] != P::Left && c.places[seat] != P::Right;
      EXPECT_EQ(RowRunsAcross(c.seats, seat), across) << c.seats << " seats, seat " << seat;
      // A row grows clockwise as it is dealt; the top rows from the right, the right column upward.
      const SeatGeometry row = SeatRow(c.seats, seat);
      EXPECT_EQ(across ? row.dy : row.dx, 0);
      EXPECT_EQ(row.dx < 0 || row.dy < 0, seat > 1) << c.seats << " seats, seat " << seat;
    }
    // The human's row: a raised card stands whole in the window, clear of the buttons above it, and
    // each card shows at least 16 px of the one under it.
    const TableLayout layout = LayoutTable(96, c.seats);
    const SeatGeometry human = SeatRow(c.seats, 0);
    EXPECT_GE(human.y0 - RaiseHeight, layout.buttons[CmdOkay].top + ButtonHeight);
    EXPECT_GE(human.dx, 16);
  }
  // Unknown numbers of seats are laid out as four; the four-seat forms are the table of four.
  EXPECT_EQ(CardX(7, 2, 3), CardX(4, 2, 3));
  EXPECT_EQ(CardX(2, 16), CardX(4, 2, 16));
  EXPECT_EQ(TowardTable(3).dx, -20);
  EXPECT_EQ(TowardTable(6, 4).dy, 15);
}

TEST(SetButton, RolesMoveBetweenButtonsAndDropWhenDisabledOrHidden) {
  TableModel model;
  model.SetButton(CmdNext, true, true, RoleDefault);
  model.SetButton(CmdQuit, true, true, RoleCancel);
  EXPECT_TRUE(model.isDefault(CmdNext));
  EXPECT_TRUE(model.isCancel(CmdQuit));
  // Giving the default role to another button takes it from the first.
  model.SetButton(CmdStart, true, true, RoleDefault);
  EXPECT_TRUE(model.isDefault(CmdStart));
  EXPECT_FALSE(model.isDefault(CmdNext));
  // A button that takes the cancel role loses the default role, and the reverse.
  model.SetButton(CmdStart, true, true, RoleCancel);
  // The default role does not return to CmdNext, which held it earlier; it stays vacant until a
  // button is given it.
  EXPECT_EQ(model.defaultButton, -1);
  EXPECT_TRUE(model.isCancel(CmdStart));
  EXPECT_FALSE(model.isCancel(CmdQuit));
  // An unknown role leaves the roles as they were; role 0 clears both of the button's.
  model.SetButton(CmdStart, true, true, 7);
  EXPECT_TRUE(model.isCancel(CmdStart));
  model.SetButton(CmdStart, true, true, RoleNone);
  EXPECT_EQ(model.cancelButton, -1);
  // Disabled or hidden: no role, and hidden also disables.
  model.SetButton(CmdOkay, true, true, RoleDefault);
  // The arguments after the button are visible, enabled and role. Passing RoleDefault does not
  // help a disabled button: it loses the role it had.
  model.SetButton(CmdOkay, true, false, RoleDefault);
  EXPECT_EQ(model.defaultButton, -1);
  EXPECT_TRUE(model.buttons[CmdOkay].visible);
  model.SetButton(CmdPass, true, true, RoleCancel);
  model.SetButton(CmdPass, false, true, RoleCancel);
  EXPECT_FALSE(model.buttons[CmdPass].enabled);
  EXPECT_EQ(model.cancelButton, -1);
}

}  // namespace
}  // namespace ratoba
