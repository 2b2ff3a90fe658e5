/*
 * Draws fills, discs, lines and text cells into a bitmap and keeps them as commands in logical
 * coordinates, so that they can be replayed when the size or pixel ratio changes. A drawing call
 * goes through record, which stores the command and runs it at once; running it also notes the
 * device area it may have changed. A fill of the whole picture uses those areas to repaint as
 * little as it can, then forgets the commands. Fills and sprite discs write to the bitmap's memory
 * through cached row pointers, while lines, texts and larger discs use QPainter.
 */
#include "recorded_drawing.h"

#include "device_pixels.h"

#include <QFontMetrics>
#include <QPainter>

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

RecordedDrawing::RecordedDrawing()
{
    // A frame of the field draws a few hundred discs.
    commands_.reserve(1024);
}

// ---- Scale ----------------------------------------------------------------

int RecordedDrawing::toDevice(int logical) const
{
    return kondrela::to_device_pixels(logical, ratio_);
}

QRect RecordedDrawing::deviceBox(const QRect& box) const
{
    if (ratio_ == 1)
        return box;
    // Both edges are converted and the size is their difference, so two boxes that share a logical
    // edge share it on the screen too, with no gap or overlap from rounding.
    const int left = toDevice(box.left());
    const int top = toDevice(box.top());
    return QRect(left, top, toDevice(box.left() + box.width()) - left, toDevice(box.top() + box.height()) - top);
}

void RecordedDrawing::setDevice(const QSize& device_size, qreal ratio)
{
    if (!bitmap_.isNull() && ratio == ratio_ && bitmap_.size() == device_size)
        return;
    ratio_ = ratio;
    bitmap_ = QImage(device_size, QImage::Format_RGB32);
    bitmap_.setDevicePixelRatio(ratio_);
    // The new image has other memory, and the redraw writes through the cached pointers, so they
    // must be dropped first.
    pixel_rows_valid_ = false;
    redraw();
}

// Replays the commands oldest first over the base colour, so that later ones cover earlier ones as
// they did when first drawn.
void RecordedDrawing::redraw()
{
    bitmap_.fill(base_color_);
    sprites_.clear();
    for (Command& command : commands_)
        run(command);
}

const PixelRows& RecordedDrawing::pixelRows()
{
    // bits() gives the bitmap memory of its own if a copy shares it, so the pointers hold until
    // the bitmap is replaced or handed out.
    if (!pixel_rows_valid_) {
        pixel_rows_ = {bitmap_.bits(), bitmap_.bytesPerLine(), bitmap_.width(), bitmap_.height()};
        pixel_rows_valid_ = true;
    }
    return pixel_rows_;
}

const QImage& RecordedDrawing::image()
{
    pixel_rows_valid_ = false;  // the caller may keep a copy
    return bitmap_;
}

void RecordedDrawing::record(const Command& command)
{
    commands_.push_back(command);
    // Runs the stored element, not the argument: the touched area has to land in the list, where
    // fillWhole reads it.
    run(commands_.back());
}

void RecordedDrawing::run(Command& command)
{
    command.touched = touchedArea(command);
    switch (command.kind) {
    case Command::Kind::Fill:
        fillDevice(deviceBox(command.box), command.color);
        break;
    case Command::Kind::Disc:
        paintDisc(command.box, command.color);
        break;
    case Command::Kind::Line:
        paintLine(command.box);
        break;
    case Command::Kind::Text:
        paintText(command);
        break;
    }
}

// The screen pixels a command may have changed.
QRect RecordedDrawing::touchedArea(const Command& command) const
{
    switch (command.kind) {
    case Command::Kind::Fill:
    case Command::Kind::Disc:
        return deviceBox(command.box).intersected(bitmap_.rect());
    case Command::Kind::Line: {
        // The ends are put in order for lines that run left or up; the two pixels around them
        // leave room for rounding and the pen's width.
        const QRect ends = QRect(QPoint(toDevice(command.box.left()), toDevice(command.box.top())),
                                 QPoint(toDevice(command.box.right()), toDevice(command.box.bottom())))
                               .normalized();
        return ends.adjusted(-2, -2, 2, 2).intersected(bitmap_.rect());
    }
    case Command::Kind::Text:
        break;
    }
    // Text is not clipped to its cell, so the whole bitmap counts as touched.
    return bitmap_.rect();
}

// ---- Fills ----------------------------------------------------------------

void RecordedDrawing::fill(const QRect& box, QRgb color)
{
    record({Command::Kind::Fill, color | kOpaque, box, -1});
}

void RecordedDrawing::fillDevice(const QRect& device_box, QRgb color)
{
    // Clipping keeps the direct writes below inside the bitmap's memory.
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

// The field is filled white before every frame. Where the bitmap holds
// nothing but that colour and a few discs, covering the discs is enough and
// touches a fraction of the memory.
void RecordedDrawing::fillWhole(QRgb color)
{
    // Recorded colours and the base colour carry full alpha, so a plain comparison works whatever
    // alpha the caller passed.
    color |= kOpaque;
    bool partly = color == base_color_ && texts_.empty();
    const qint64 whole = qint64(bitmap_.width()) * bitmap_.height();
    qint64 touched = 0;
    for (std::size_t k = 0; partly && k < commands_.size(); ++k) {
        const QRect& area = commands_[k].touched;
        // Overlapping areas count twice, so the sum can only be too high. In a bitmap of 400 by
        // 300 the limit is 60000 pixels: 200 areas of 10 by 10 make 20000 and are covered one by
        // one, 700 make 70000 and the whole bitmap is filled.
        touched += qint64(area.width()) * area.height();
        partly = touched < whole / 2;
    }
    if (partly) {
        for (const Command& command : commands_)
            fillDevice(command.touched, color);
    } else {
        bitmap_.fill(color);
    }
    // Nothing drawn earlier shows any more, so a replay starts from this fill. Commands refer to
    // texts by index, so both lists are emptied together.
    commands_.clear();
    texts_.clear();
    base_color_ = color;
}

// ---- Discs ----------------------------------------------------------------

void RecordedDrawing::drawDisc(const QRect& box, QRgb color)
{
    record({Command::Kind::Disc, color | kOpaque, box, -1});
}

void RecordedDrawing::paintDisc(const QRect& box, QRgb color)
{
    const QRect device = deviceBox(box);
    if (device.width() < 1 || device.height() < 1)
        return;
    if (device.width() <= kLargestSprite && device.height() <= kLargestSprite) {
        sprites_.sprite(color, device.width(), device.height()).drawOn(pixelRows(), device.left(), device.top());
        return;
    }
    QPainter painter(&bitmap_);
    painter.setPen(outlinePen());
    painter.setBrush(QColor(color));
    // The painter scales by the bitmap's ratio, so it gets the logical box. One is taken off
    // because the outline reaches a pixel past the rectangle at the right and bottom.
    painter.drawEllipse(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
}

// ---- Lines ----------------------------------------------------------------

void RecordedDrawing::drawLine(const QPoint& from, const QPoint& to)
{
    // The rectangle only carries the two ends, in the order given; its top left and bottom right
    // corners return them even when the line runs backwards.
    record({Command::Kind::Line, kOpaque, QRect(from, to), -1});
}

void RecordedDrawing::paintLine(const QRect& ends)
{
    QPainter painter(&bitmap_);
    painter.setPen(outlinePen());
    // A flat cap leaves the end point out.
    painter.drawLine(ends.topLeft(), ends.bottomRight());
}

// ---- Text -----------------------------------------------------------------

void RecordedDrawing::drawTextCell(const QRect& cell, QRgb background, const QString& text, const QFont& font,
                                   QRgb color)
{
    // The text must be in the list before record, which paints at once and looks it up by index;
    // the third text since the last whole fill gets index 2.
    texts_.push_back({text, font, color | kOpaque});
    record({Command::Kind::Text, background | kOpaque, cell, static_cast<int>(texts_.size() - 1)});
}

void RecordedDrawing::paintText(const Command& command)
{
    const TextCommand& text = texts_[static_cast<std::size_t>(command.text)];
    fillDevice(deviceBox(command.box), command.color);
    QPainter painter(&bitmap_);
    painter.setFont(text.font);
    painter.setPen(QColor(text.color));
    // drawText takes the baseline, so the ascent is added to the cell's top: a top of 20 and an
    // ascent of 12 put it at 32.
    painter.drawText(QPoint(command.box.left(), command.box.top() + QFontMetrics(text.font).ascent()), text.text);
}
