// The table's fonts: the requested gothic family resolved to an installed Japanese font.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace ratoba {

// The family every control of the table asks for.
QString TableFontFamily();

// The installed families that can stand in for the table's family, best first: the known
// Japanese gothic fonts that are installed, then any other family that writes Japanese.
QStringList GothicSubstitutes();

// The same choice from the installed families and those of them that write Japanese.
QStringList ChooseGothics(const QStringList& installed, const QStringList& writingJapanese);

// Makes "ＭＳ ゴシック" and "MS Gothic" resolve to GothicSubstitutes(). Needs a QGuiApplication;
// calling it again does nothing.
void RegisterFontSubstitutes();

// The table's font at the given point size; registers the substitutes first if need be.
QFont TableFont(int points, bool bold);

// The same font at a size in pixels, for text drawn into pictures of a fixed pixel size.
QFont TableFontPixels(int pixels, bool bold);

}  // namespace ratoba
