// Drawing of the 54 card pictures (the back, 52 faces and the joker) and of the suit pips.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

namespace ratoba {

// Fills a suit pip (suit 0 spades, 1 hearts, 2 diamonds, 3 clubs) of the given height, centred on
// centre, with colour; the painter's pen and brush are left as they were.
void FillSuitPip(QPainter& painter, int suit, QPointF centre, double size, const QColor& colour,
                 bool upsideDown = false);

// The colour cards of the suit are printed in: red for hearts and diamonds, black otherwise.
QColor SuitColour(int suit);

// The picture of card code 0..53 (0 the back, 53 the joker) at 71 x 96 logical pixels, drawn at
// the device pixel ratio given; a code out of range gives the back.
QImage DrawCardImage(int code, double devicePixelRatio);

}  // namespace ratoba
