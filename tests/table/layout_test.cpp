/*
 * Checks the fixed geometry of the card table, the numbering of its sprites and the rules for
 * button roles. InitSeatLayout runs before card positions are asked for, while LayoutTable returns
 * the places of buttons and pictures, and the font sizes, for a given DPI. TableModel keeps the
 * default and cancel roles as one button index each, with -1 for none, so a role can have only one
 * holder.
 */
#include "table/layout.h"

#include <gtest/gtest.h>

#include "table/table_model.h"

namespace ratoba {
namespace {

TEST(Layout, SeatRowsAndTheTableRow) {
  InitSeatLayout();
  EXPECT_EQ(TableRowY(), 165);
  EXPECT_EQ(TableX(1, 1), 282);
  EXPECT_EQ(TableX(1, 2), 272);
  EXPECT_EQ(TableX(2, 2), 292);
  EXPECT_EQ(TableX(1, 4), 252);
  // Cards are 1-based and 20 px apart, and each extra card moves the row 10 px left to keep it
  // centred: with n = 4 it starts at 282 - 30 = 252.
  for (int n = 1; n <= 14; ++n)
    for (int i = 1; i <= n; ++i) EXPECT_EQ(TableX(i, n), 282 - 10 * (n - 1) + 20 * (i - 1));
  // Slot 16 of every row stays inside the client area.
  EXPECT_EQ(CardX(0, 16), 461);
  EXPECT_EQ(CardY(1, 16), 305);
  EXPECT_EQ(CardX(2, 16), 101);
  EXPECT_EQ(CardY(3, 16), 35);
  // From slot 1 at 161 to slot 16 at 461 there are 15 steps of 20 px.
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
