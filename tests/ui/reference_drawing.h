#pragma once
// The image controls' drawing done the plain way, every call straight through
// QPainter on a 1:1 bitmap: fills, aliased ellipses and lines with a cosmetic
// black pen, and text on a filled cell. The canvas must give exactly these
// pixels at a device pixel ratio of 1, however it gets them.

#include "cell_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

class ReferenceDrawing {
public:
    explicit ReferenceDrawing(QSize size)
        : image_(size, QImage::Format_RGB32)
    {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        painter_.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
    }

    void setBrushColor(const QColor& color)
    {
        brush_ = color;
        painter_.setBrush(color);
    }
    void fillRect(const QRect& rect) { painter_.fillRect(rect, brush_); }
    // QPainter's ellipse of a box reaches one pixel beyond it on the right and
    // at the bottom.
    void drawDisc(const QRect& boundingBox) { painter_.drawEllipse(boundingBox.adjusted(0, 0, -1, -1)); }
    void line(QPoint from, QPoint to) { painter_.drawLine(from, to); }
    void drawTextCell(const QPoint& topLeft, const QString& text, const QFont& font, int cell_height,
                      const QColor& color)
    {
        const QFontMetrics metrics(font);
        painter_.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), cell_height)), brush_);
        painter_.setFont(font);
        painter_.setPen(color);
        painter_.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
        painter_.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
    }

    const QImage& image()
    {
        painter_.end();
        return image_;
    }

private:
    QImage image_;
    QPainter painter_;
    QColor brush_{Qt::white};
};
