// The program's icon as an SVG document: the motif of the larger icons painted through Qt's SVG
// generator by the same drawing code, on a 64-unit square that is 64 CSS pixels at its natural size.
#pragma once

#include <QByteArray>

namespace ratoba {

inline constexpr int ScalableIconUnits = 64;

// The SVG document, or an empty array when the generator could not paint.
QByteArray ScalableIcon();

}  // namespace ratoba
