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
    void fillRect(int left, int top, int right, int bottom)
    {
        painter_.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brush_);
    }
    void ellipse(int left, int top, int right, int bottom)
    {
        painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    }
    void line(QPoint from, QPoint to) { painter_.drawLine(from, to); }
    void textOut(int x, int y, const QString& text, const QFont& font, int cell_height, const QColor& color)
    {
        const QFontMetrics metrics(font);
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), cell_height), brush_);
        painter_.setFont(font);
        painter_.setPen(color);
        painter_.drawText(QPoint(x, y + metrics.ascent()), text);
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
