/*
 * Paints the icon afresh for each of six sizes, so that small ones get their own antialiased
 * drawing instead of a shrunken large one. Later shapes cover earlier ones, which makes the order
 * of the drawing steps matter.
 */
#include "application_icon.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Drawn on a 64 x 64 grid and scaled to the size asked for.
QPixmap iconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The division must be in floating point: 16 pixels give a scale of 0.25, where whole numbers
    // would give 0.
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(3, 3, 58, 58), 6, 6);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 240, 225));
    painter.drawRect(QRectF(4, 8, 10, 48));
    painter.drawRect(QRectF(50, 8, 10, 48));

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0, 0, 255));
    for (const QPointF centre : {QPointF(24, 20), QPointF(40, 26), QPointF(24, 40), QPointF(40, 46)})
        painter.drawEllipse(centre, 6, 6);
    painter.setBrush(QColor(255, 0, 0));
    for (const QPointF centre : {QPointF(33, 14), QPointF(18, 30), QPointF(32, 36), QPointF(46, 37)})
        painter.drawEllipse(centre, 3.5, 3.5);

    // Flat caps end the strokes exactly at their coordinates; Qt's default square cap would add
    // 1.5 at each end.
    painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(5, 32), QPointF(13, 32));
    painter.drawLine(QPointF(9, 28), QPointF(9, 36));
    painter.drawLine(QPointF(51, 32), QPointF(59, 32));
    return pixmap;
}

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(iconPixmap(size));
    return icon;
}
