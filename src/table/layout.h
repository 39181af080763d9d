// The fixed geometry of the table window: seat rows, the table row, the sprite index plan and
// the places of every button and picture, in pixels of the 634 x 436 client area.
#pragma once

#include <array>

#include "core/cards.h"
#include "table/sizes.h"

namespace ratoba {

inline constexpr int ClientWidth = 634;
inline constexpr int ClientHeight = 436;
inline constexpr int RaiseHeight = 15;

struct Rect {
  int left, top, width, height;
};

// A seat's row: slot 1 stands at (x0, y0), each next slot dx, dy further.
struct SeatGeometry {
  int x0, y0, dx, dy;
};

// Where a seat sits at a table of 3..6 seats. The human sits at the bottom, the others round the table
// in turn order: 3 seats left and right; 4 left, top, right; 5 left, upper left, upper right, right; 6
// left, upper left, top, upper right, right.
enum class SeatPlace { Bottom, Left, UpperLeft, Top, UpperRight, Right };
SeatPlace PlaceOf(int seats, int seat);
// The seat's row at a table of that many seats, room for RowSlotsAt(seats) cards (RowSlotsOf, a number
// outside 3..6 taken as four): the largest deal and the two cards of the exchange. The rows close up as the table fills, so that no two seats, their
// labels and the table's middle ever meet.
int RowSlotsAt(int seats);
SeatGeometry SeatRow(int seats, int seat);
// A row that runs across the table (the human's and those at the top), not down its side.
bool RowRunsAcross(int seats, int seat);

// Left and top of slot n (1..RowSlotsAt(seats)) of a seat's row; without the number of seats, of the
// four-seat table (slots 1..16).
int CardX(int seats, int seat, int n);
int CardY(int seats, int seat, int n);
int CardX(int seat, int n);
int CardY(int seat, int n);
// Left of the i-th of n cards of the play on the table, and the top of the table row.
int TableX(int i, int n);
int TableRowY();

// How a seat's cards move toward the middle of the table when nudged for the exchange or shown
// before a play: the bottom seat up 15 px, the left right 20 px, the top ones down 15 px, the right
// left 20 px.
struct Offset {
  int dx, dy;
};
Offset TowardTable(int seats, int seat);
inline Offset TowardTable(int seat) { return TowardTable(DefaultSeats, seat); }

// A seat's title label, its score label and its pass mark, which covers the two.
struct SeatLabelPlaces {
  Rect title, score, pass;
};
SeatLabelPlaces SeatLabelsAt(int seats, int seat);

// Nearest integer, a tie going to the even one.
int RoundHalfEven(double value);

// Sprite index plan: the cards of the seats' rows (each seat's from its FirstSprite on), two
// carriers per seat for the exchange flights, and the cards of the play on the table. The carriers
// of seats 4 and 5 come after the table's cards, so that the plan of four seats stays as it was.
inline constexpr int SpriteCount = 108;  // indices 0..107
inline constexpr int FirstHandSprite = 1;
inline constexpr int LastHandSprite = 53;
inline constexpr int FirstExchangeSprite = 80;
inline constexpr int LastExchangeSprite = 87;
inline constexpr int FirstTableSprite = 90;
inline constexpr int LastTableSprite = 103;
inline constexpr int FirstLateExchangeSprite = 104;  // seats 4 and 5
inline constexpr int LastLateExchangeSprite = 107;
// The carrier of the i-th card (1 or 2) the seat receives, and the i-th card of the table's play.
constexpr int ExchangeSprite(int seat, int i) {
  return seat < DefaultSeats ? FirstExchangeSprite - 1 + 2 * seat + i
                             : FirstLateExchangeSprite - 1 + 2 * (seat - DefaultSeats) + i;
}
constexpr int TableSprite(int i) { return FirstTableSprite - 1 + i; }
constexpr bool SpriteExists(int index) {
  return (index >= FirstHandSprite && index <= LastHandSprite) ||
         (index >= FirstExchangeSprite && index <= LastExchangeSprite) ||
         (index >= FirstTableSprite && index <= LastTableSprite) ||
         (index >= FirstLateExchangeSprite && index <= LastLateExchangeSprite);
}

enum Button : int { CmdStart, CmdRetry, CmdSwap, CmdOkay, CmdPass, CmdNext, CmdQuit, ButtonCount };

// The named pictures of the table window: the game's name in large letters (title screen and
// stop), the mark shown while a revolution is on, the panel with a hand's result, and per seat
// the label with its title, the label with its points and the mark of its pass. Then the house
// rules' pictures: the title screen's line of the rules in force, the marks of the states that
// last (a lock with its suits, the jack back, the reversed direction of play) and the panel that
// shows an effect as it happens, and the line that says why a house rule refuses the raised cards.
enum Picture : int {
  PicGameTitle,
  PicRevolutionMark,
  PicResultPanel,
  PicTitleLabel0,
  PicScoreLabel0 = PicTitleLabel0 + MaxSeats,
  PicPassMark0 = PicScoreLabel0 + MaxSeats,
  PicRulesLine = PicPassMark0 + MaxSeats,
  PicLockMark,
  PicJackBackMark,
  PicDirectionMark,
  PicEffectPanel,
  PicRuleRefusal,
  PictureCount
};
constexpr Picture PicTitleLabel(int seat) { return static_cast<Picture>(PicTitleLabel0 + seat); }
constexpr Picture PicScoreLabel(int seat) { return static_cast<Picture>(PicScoreLabel0 + seat); }
constexpr Picture PicPassMark(int seat) { return static_cast<Picture>(PicPassMark0 + seat); }
constexpr bool IsPassMark(int picture) { return picture >= PicPassMark0 && picture < PicPassMark0 + MaxSeats; }

struct ButtonPlace {
  int left, top;
};

// Computed once by LayoutTable.
struct TableLayout {
  std::array<ButtonPlace, ButtonCount> buttons{};
  std::array<Rect, PictureCount> pictures{};
  int labelFontSize = 11;   // points
  int buttonFontSize = 14;  // points
  int seats = DefaultSeats;  // the seats whose labels it places
};

int LabelFontSize(int dpi);
int ButtonFontSize(int dpi);
// The layout of a table of that many seats (the labels of seats beyond them stay where they are).
TableLayout LayoutTable(int dpi, int seats = 4);

}  // namespace ratoba
