// Small pieces every window of the program uses: the engine's UTF-8 texts as QString, and
// centring a window on its screen.
#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace ratoba {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Centres the window, frame included, on its screen: left = (screen width - window width) / 2.
void CentreOnScreen(QWidget& window);

// For a window just shown: centres it now and again once the window manager has framed and placed it
// (within a second of showing; a move after that is the player's and is kept).
void CentreOnScreenWithFrame(QWidget& window);

}  // namespace ratoba
