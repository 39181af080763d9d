// The sizes and colours that the layout of the table and the pictures drawn for it share.
#pragma once

namespace ratoba {

// A card: every layout formula counts it 95 px high; its pictures are a pixel taller.
inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 95;
inline constexpr int CardImageHeight = 96;

// A push button, on the table and in the analysis window.
inline constexpr int ButtonWidth = 89;
inline constexpr int ButtonHeight = 25;

// The game title and the result panel share their width.
inline constexpr int PanelWidth = 240;
inline constexpr int TitleHeight = 120;
inline constexpr int ResultHeight = 65;

// A seat's title and score labels and the revolution mark; a pass mark covers two labels.
inline constexpr int LabelWidth = 55;
inline constexpr int LabelHeight = 25;
inline constexpr int PassHeight = 2 * LabelHeight;

// The house rules' marks of a lasting state, and the panel of an effect.
inline constexpr int RuleMarkWidth = 70;
inline constexpr int EffectPanelWidth = 200;
inline constexpr int EffectPanelHeight = 40;

struct Rgb {
  int red, green, blue;
};
inline constexpr Rgb TableGreen{0, 128, 0};     // the cloth of the table
inline constexpr Rgb LabelYellow{255, 255, 0};  // the labels' text, the title, the pass mark

}  // namespace ratoba
