#pragma once
// A scroll bar whose arrow keys move the thumb the way they point.
//
// Qt 6 reads the left and right keys through the inverted controls that a
// scroll bar keeps for its wheel and its up and down keys, so on a horizontal
// bar the right arrow would lower the value.

#include <QScrollBar>

class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
