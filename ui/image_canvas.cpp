#include "image_canvas.h"

#include "cell_font.h"

#include <QPaintEvent>

ImageCanvas::ImageCanvas(QWidget* parent)
    : QWidget(parent)
    , font_name_(QStringLiteral("MS Sans Serif"))
    , font_height_(13)
{
    // The bitmap covers the whole widget, so nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPainter& ImageCanvas::painter()
{
    if (!painter_.isActive()) {
        if (bitmap_.size() != size()) {
            QImage fresh(size(), QImage::Format_RGB32);
            fresh.fill(Qt::white);
            if (!bitmap_.isNull()) {
                QPainter copy(&fresh);
                copy.drawImage(0, 0, bitmap_);
            }
            bitmap_ = fresh;
        }
        painter_.begin(&bitmap_);
        painter_.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
        painter_.setBrush(brush_color_);
        // The painter stays open until the next repaint, which shows
        // everything drawn in the meantime.
        update();
    }
    return painter_;
}

void ImageCanvas::finishDrawing()
{
    if (painter_.isActive())
        painter_.end();
}

const QImage& ImageCanvas::image()
{
    painter();
    finishDrawing();
    return bitmap_;
}

void ImageCanvas::setBrushColor(const QColor& color)
{
    brush_color_ = color;
    if (painter_.isActive())
        painter_.setBrush(color);
}

void ImageCanvas::fillRect(int left, int top, int right, int bottom)
{
    fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void ImageCanvas::fillRect(const QRect& rect)
{
    painter().fillRect(rect, brush_color_);
}

void ImageCanvas::ellipse(int left, int top, int right, int bottom)
{
    // An aliased outline of a w x h rectangle covers w + 1 x h + 1 pixels.
    painter().drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void ImageCanvas::moveTo(int x, int y)
{
    pen_position_ = QPoint(x, y);
}

void ImageCanvas::lineTo(int x, int y)
{
    const QPoint end(x, y);
    // A flat cap leaves the end point out.
    painter().drawLine(pen_position_, end);
    pen_position_ = end;
}

void ImageCanvas::setFontName(const QString& name)
{
    font_name_ = name;
    font_chosen_ = false;
}

void ImageCanvas::setFontHeight(int height)
{
    font_height_ = height;
    font_chosen_ = false;
}

void ImageCanvas::setFontColor(const QColor& color)
{
    font_color_ = color;
}

void ImageCanvas::setFontBold(bool bold)
{
    font_bold_ = bold;
    font_chosen_ = false;
}

void ImageCanvas::chooseFont()
{
    if (font_chosen_)
        return;
    font_ = cellFont(font_name_, font_height_, font_bold_);
    font_chosen_ = true;
}

void ImageCanvas::textOut(int x, int y, const QString& text)
{
    chooseFont();
    const QFontMetrics metrics(font_);
    const int cell_height = font_height_ > 0 ? font_height_ : metrics.height();
    QPainter& p = painter();
    p.fillRect(QRect(x, y, metrics.horizontalAdvance(text), cell_height), brush_color_);
    p.setFont(font_);
    p.setPen(font_color_);
    p.drawText(QPoint(x, y + metrics.ascent()), text);
    p.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
}

QRect ImageCanvas::clientRect() const
{
    return QRect(0, 0, width(), height());
}

void ImageCanvas::paintEvent(QPaintEvent* event)
{
    finishDrawing();
    QPainter screen(this);
    if (bitmap_.isNull())
        screen.fillRect(event->rect(), Qt::white);
    else
        screen.drawImage(event->rect(), bitmap_, event->rect());
}
