#pragma once
// The width a label needs for its text, as its size hint gives it.

class QLabel;

// label.sizeHint().width(). For a label of one line of plain text without
// margin, indent, frame or minimum width (such as the readouts, which change
// many times a second) it is found with one text layout; QLabel's size hint
// makes three.
int captionWidth(const QLabel& label);
