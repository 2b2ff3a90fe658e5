#include "scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ScrollBar::ScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
}

QString ScrollBar::unit() const
{
    return unit_;
}

void ScrollBar::setUnit(const QString& unit)
{
    unit_ = unit;
}

QString ScrollBar::valueText() const
{
    QString text = QString::number(value());
    if (!unit_.isEmpty())
        text += QLatin1Char(' ') + unit_;
    return text;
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

// The style's own bar, and with the focus the style's focus frame around the
// thumb, where the keys act. Without the focus nothing is added, so the bar
// looks exactly as the style draws it.
//
// Styles draw the frame only once the keyboard has moved the focus; the bar
// shows it whenever it has the focus, because the focus starts on a bar and
// its arrow keys act at once.
void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;

    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = palette().color(QPalette::Button);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
