#include "image_canvas.h"

#include "cell_font.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr QRgb kOpaque = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
// Larger discs are rare enough to draw directly rather than keep as sprites.
constexpr int kLargestSprite = 1024;

QPen outlinePen()
{
    // Width 0 is one screen pixel whatever the scale.
    return QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap);
}

} // namespace

ImageCanvas::ImageCanvas(QWidget* parent)
    : QWidget(parent)
    , font_name_(QStringLiteral("MS Sans Serif"))
    , font_height_(13)
{
    // The bitmap covers the whole widget, so nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A frame of the field draws a few hundred discs.
    steps_.reserve(1024);
}

// ---- Scale ----------------------------------------------------------------

// Rounds half up, so that a box keeps its size in screen pixels wherever it
// lies whenever its logical size times the ratio is whole.
int ImageCanvas::toDevice(int logical) const
{
    if (ratio_ == 1)
        return logical;
    return static_cast<int>(std::floor(logical * ratio_ + 0.5));
}

QRect ImageCanvas::deviceBox(const QRect& box) const
{
    if (ratio_ == 1)
        return box;
    const int left = toDevice(box.left());
    const int top = toDevice(box.top());
    return QRect(left, top, toDevice(box.left() + box.width()) - left, toDevice(box.top() + box.height()) - top);
}

// Makes the bitmap match the widget's size and device pixel ratio; a new one
// gets the picture drawn so far.
void ImageCanvas::prepareBitmap()
{
    const qreal ratio = devicePixelRatio();
    const QSize device_size(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
    if (!bitmap_.isNull() && ratio == ratio_ && bitmap_.size() == device_size)
        return;
    ratio_ = ratio;
    bitmap_ = QImage(device_size, QImage::Format_RGB32);
    bitmap_.setDevicePixelRatio(ratio_);
    pixel_rows_valid_ = false;
    redraw();
}

void ImageCanvas::redraw()
{
    bitmap_.fill(base_color_);
    last_sprite_ = nullptr;
    for (auto& sprite : sprites_)
        sprite = DiscSprite();
    for (Step& step : steps_)
        run(step);
}

const PixelRows& ImageCanvas::pixelRows()
{
    if (!pixel_rows_valid_) {
        pixel_rows_ = {bitmap_.bits(), bitmap_.bytesPerLine(), bitmap_.width(), bitmap_.height()};
        pixel_rows_valid_ = true;
    }
    return pixel_rows_;
}

void ImageCanvas::requestRepaint()
{
    if (!repaint_requested_) {
        repaint_requested_ = true;
        update();
    }
}

void ImageCanvas::record(const Step& step)
{
    // The ratio changes only between events; once a drawing run has begun,
    // the repaint that ends it looks again.
    if (!repaint_requested_)
        prepareBitmap();
    steps_.push_back(step);
    run(steps_.back());
    requestRepaint();
}

void ImageCanvas::run(Step& step)
{
    step.touched = touchedArea(step);
    switch (step.kind) {
    case Step::Kind::Fill:
        fillDevice(deviceBox(step.box), step.color);
        break;
    case Step::Kind::Ellipse:
        drawDisc(step.box, step.color);
        break;
    case Step::Kind::Line:
        drawLine(step.box);
        break;
    case Step::Kind::Text:
        drawText(step);
        break;
    }
}

const QImage& ImageCanvas::image()
{
    prepareBitmap();
    pixel_rows_valid_ = false;  // the caller may keep a copy
    return bitmap_;
}

// ---- Fills ----------------------------------------------------------------

void ImageCanvas::setBrushColor(const QColor& color)
{
    brush_color_ = color.rgb() | kOpaque;
}

void ImageCanvas::fillRect(int left, int top, int right, int bottom)
{
    fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void ImageCanvas::fillRect(const QRect& rect)
{
    if (rect.contains(clientRect())) {
        if (!repaint_requested_)
            prepareBitmap();
        fillWhole(brush_color_);
        requestRepaint();
    } else {
        record({Step::Kind::Fill, brush_color_, rect, -1});
    }
}

void ImageCanvas::fillDevice(const QRect& device_box, QRgb color)
{
    const QRect box = device_box.intersected(bitmap_.rect());
    if (box.isEmpty())
        return;
    const PixelRows& rows = pixelRows();
    uchar* bits = rows.bits;
    const qsizetype stride = rows.stride;
    const auto bytes = static_cast<std::size_t>(box.width()) * sizeof(QRgb);
    // White has four equal bytes: a byte fill is the fastest.
    const bool byte_fill = color == kWhite;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        uchar* start = bits + y * stride + box.left() * qsizetype(sizeof(QRgb));
        if (byte_fill)
            std::memset(start, int(color & 0xff), bytes);
        else
            std::fill_n(reinterpret_cast<QRgb*>(start), box.width(), color);
    }
}

// The screen pixels a step may have changed.
QRect ImageCanvas::touchedArea(const Step& step) const
{
    switch (step.kind) {
    case Step::Kind::Fill:
    case Step::Kind::Ellipse:
        return deviceBox(step.box).intersected(bitmap_.rect());
    case Step::Kind::Line: {
        const QRect ends = QRect(QPoint(toDevice(step.box.left()), toDevice(step.box.top())),
                                 QPoint(toDevice(step.box.right()), toDevice(step.box.bottom())))
                               .normalized();
        return ends.adjusted(-2, -2, 2, 2).intersected(bitmap_.rect());
    }
    case Step::Kind::Text:
        break;
    }
    return bitmap_.rect();
}

// The field is filled white before every frame. Where the bitmap holds
// nothing but that colour and a few discs, covering the discs is enough and
// touches a fraction of the memory.
void ImageCanvas::fillWhole(QRgb color)
{
    bool partly = color == base_color_ && texts_.empty();
    const qint64 whole = qint64(bitmap_.width()) * bitmap_.height();
    qint64 touched = 0;
    for (std::size_t k = 0; partly && k < steps_.size(); ++k) {
        const QRect& area = steps_[k].touched;
        touched += qint64(area.width()) * area.height();
        partly = touched < whole / 2;
    }
    if (partly) {
        for (const Step& step : steps_)
            fillDevice(step.touched, color);
    } else {
        bitmap_.fill(color);
    }
    steps_.clear();
    texts_.clear();
    base_color_ = color;
}

// ---- Discs ----------------------------------------------------------------

void ImageCanvas::ellipse(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    record({Step::Kind::Ellipse, brush_color_, QRect(left, top, right - left, bottom - top), -1});
}

void ImageCanvas::drawDisc(const QRect& box, QRgb color)
{
    const QRect device = deviceBox(box);
    if (device.width() < 1 || device.height() < 1)
        return;
    if (device.width() <= kLargestSprite && device.height() <= kLargestSprite) {
        sprite(color, device.width(), device.height()).drawOn(pixelRows(), device.left(), device.top());
        return;
    }
    QPainter painter(&bitmap_);
    painter.setPen(outlinePen());
    painter.setBrush(QColor(color));
    painter.drawEllipse(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
}

const DiscSprite& ImageCanvas::sprite(QRgb fill, int width, int height)
{
    if (last_sprite_ != nullptr && last_sprite_->isFor(fill, width, height))
        return *last_sprite_;
    for (const DiscSprite& kept : sprites_) {
        if (kept.isFor(fill, width, height)) {
            last_sprite_ = &kept;
            return kept;
        }
    }
    DiscSprite& fresh = sprites_[next_sprite_];
    next_sprite_ = (next_sprite_ + 1) % sprites_.size();
    fresh = DiscSprite(fill, width, height);
    last_sprite_ = &fresh;
    return fresh;
}

// ---- Lines ----------------------------------------------------------------

void ImageCanvas::moveTo(int x, int y)
{
    pen_position_ = QPoint(x, y);
}

void ImageCanvas::lineTo(int x, int y)
{
    const QPoint end(x, y);
    record({Step::Kind::Line, kOpaque, QRect(pen_position_, end), -1});
    pen_position_ = end;
}

void ImageCanvas::drawLine(const QRect& ends)
{
    QPainter painter(&bitmap_);
    painter.setPen(outlinePen());
    // A flat cap leaves the end point out.
    painter.drawLine(ends.topLeft(), ends.bottomRight());
}

// ---- Text -----------------------------------------------------------------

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

void ImageCanvas::textOut(int x, int y, const QString& text)
{
    chooseFont();
    const QFontMetrics metrics(font_);
    const int cell_height = font_height_ > 0 ? font_height_ : metrics.height();
    const QRect cell(x, y, metrics.horizontalAdvance(text), cell_height);
    texts_.push_back({text, font_, font_color_});
    record({Step::Kind::Text, brush_color_, cell, static_cast<int>(texts_.size() - 1)});
}

void ImageCanvas::drawText(const Step& step)
{
    const TextStep& text = texts_[static_cast<std::size_t>(step.text)];
    fillDevice(deviceBox(step.box), step.color);
    QPainter painter(&bitmap_);
    painter.setFont(text.font);
    painter.setPen(QColor(text.color));
    painter.drawText(QPoint(step.box.left(), step.box.top() + QFontMetrics(text.font).ascent()), text.text);
}

// ---- Showing --------------------------------------------------------------

QRect ImageCanvas::clientRect() const
{
    return QRect(0, 0, width(), height());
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
    QPainter screen(this);
    if (ratio_ == 1)
        screen.drawImage(event->rect(), bitmap_, event->rect());
    else
        screen.drawImage(QPoint(0, 0), bitmap_);  // clipped to the region to paint
}
