// How the game paces what the player sees: the window's pauses and the pace timer, in ms.
#pragma once

namespace ratoba {

// Holds the table still long enough to see what just happened: the deal and its sorting, a pass,
// a computer's play shown in its row, the swapped cards, the table before it clears, a hand's end.
inline constexpr int LookPauseMs = 500;
inline constexpr int RevolutionFlashes = 5;         // the revolution mark blinks this many times,
inline constexpr int RevolutionFlashPauseMs = 400;  // held this long each time
inline constexpr int SlideStepPixels = 16;   // a sliding card moves about this far along its longer axis
inline constexpr int SlideStepPauseMs = 10;  // between two steps of a sliding card
inline constexpr int ComputerTurnMs = 300;   // the pace timer: one computer turn a tick
// A house rule's effect panel stays this long (a computer seat's discards show face up with it).
inline constexpr int EffectShowMs = 700;
// Once the human is out nobody waits for him to see the moves: the computers play the hand out
// at the timer's shortest period.
inline constexpr int PlayOutTurnMs = 1;

}  // namespace ratoba
