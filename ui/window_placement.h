#pragma once
// Where a second window opens so that it hides as little as possible of the
// window it belongs to: to its right, else below it, on the same screen;
// where neither fits, the place within the screen that overlaps it least.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a frame of `frame` size beside `main` (a frame),
// within `available` (the screen less its panels).
QPoint placeBeside(const QRect& main, const QSize& frame, const QRect& available);
