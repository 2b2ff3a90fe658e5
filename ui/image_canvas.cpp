#include "image_canvas.h"

#include "cell_font.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

namespace {

constexpr QRgb kOpaque = 0xff000000;

} // namespace

ImageCanvas::ImageCanvas(QWidget* parent)
    : QWidget(parent)
    , font_name_(QStringLiteral("MS Sans Serif"))
    , font_height_(13)
{
    // The bitmap covers the whole widget, so nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Makes the bitmap match the widget's size and device pixel ratio.
void ImageCanvas::prepareBitmap()
{
    const qreal ratio = devicePixelRatio();
    drawing_.setDevice(QSize(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio))),
                       ratio);
}

void ImageCanvas::beforeDrawing()
{
    // The ratio changes only between events; once a drawing run has begun,
    // the repaint that ends it looks again.
    if (!repaint_requested_)
        prepareBitmap();
}

void ImageCanvas::requestRepaint()
{
    if (!repaint_requested_) {
        repaint_requested_ = true;
        update();
    }
}

const QImage& ImageCanvas::image()
{
    prepareBitmap();
    return drawing_.image();
}

void ImageCanvas::setBrushColor(const QColor& color)
{
    brush_color_ = color.rgb() | kOpaque;
}

void ImageCanvas::fillRect(const QRect& rect)
{
    beforeDrawing();
    if (rect.contains(this->rect()))
        drawing_.fillWhole(brush_color_);
    else
        drawing_.fill(rect, brush_color_);
    requestRepaint();
}

void ImageCanvas::drawDisc(const QRect& boundingBox)
{
    if (boundingBox.isEmpty())
        return;
    beforeDrawing();
    drawing_.drawDisc(boundingBox, brush_color_);
    requestRepaint();
}

void ImageCanvas::moveTo(int x, int y)
{
    pen_position_ = QPoint(x, y);
}

void ImageCanvas::lineTo(int x, int y)
{
    const QPoint end(x, y);
    beforeDrawing();
    drawing_.drawLine(pen_position_, end);
    requestRepaint();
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
    font_color_ = color.rgb() | kOpaque;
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

void ImageCanvas::drawTextCell(const QPoint& topLeft, const QString& text)
{
    chooseFont();
    const QFontMetrics metrics(font_);
    const int cell_height = font_height_ > 0 ? font_height_ : metrics.height();
    beforeDrawing();
    drawing_.drawTextCell(QRect(topLeft, QSize(metrics.horizontalAdvance(text), cell_height)), brush_color_, text, font_,
                          font_color_);
    requestRepaint();
}

void ImageCanvas::showEvent(QShowEvent* event)
{
    // A window moved to a screen of another density repaints, and the
    // repaint draws the picture anew at the new ratio.
    QWindow* window = this->window()->windowHandle();
    if (!watching_screen_ && window != nullptr) {
        connect(window, &QWindow::screenChanged, this, [this] { update(); });
        watching_screen_ = true;
    }
    QWidget::showEvent(event);
}

void ImageCanvas::paintEvent(QPaintEvent* event)
{
    repaint_requested_ = false;
    prepareBitmap();
    const QImage& bitmap = drawing_.image();
    QPainter screen(this);
    if (drawing_.ratio() == 1)
        screen.drawImage(event->rect(), bitmap, event->rect());
    else
        screen.drawImage(QPoint(0, 0), bitmap);  // clipped to the region to paint
}
