#include "scroll_bar.h"

#include <QKeyEvent>

ScrollBar::ScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (orientation() != Qt::Horizontal || (key != Qt::Key_Left && key != Qt::Key_Right)) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    const bool towards_the_end = (key == Qt::Key_Right) != isRightToLeft();
    triggerAction(towards_the_end ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
}
