/*
 * Renders a disc once into an image, keeps its pixels and, for each row, the span the disc covers,
 * then draws it by copying those spans. Drawing clips the spans to the target and writes straight
 * into its memory, so the target's bits, stride and size must describe a live 32-bit bitmap.
 */
#include "disc_sprite.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

DiscSprite::DiscSprite(QRgb fill, int width, int height)
    : fill_(fill)
    , width_(width)
    , height_(height)
    , pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    , rows_(static_cast<std::size_t>(height))
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage is uninitialised; alpha 0 is what later marks a pixel as outside the disc.
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(QColor(fill));
        // An aliased outline of a w x h rectangle covers w + 1 x h + 1 pixels.
        painter.drawEllipse(QRect(0, 0, width - 1, height - 1));
    }
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Rows are copied one by one, which packs them without relying on the image's stride.
        std::copy(line, line + width, pixels_.begin() + std::ptrdiff_t(y) * width);
        Row& row = rows_[static_cast<std::size_t>(y)];
        int first = 0;
        while (first < width && qAlpha(line[first]) == 0)
            ++first;
        int last = width;
        while (last > first && qAlpha(line[last - 1]) == 0)
            --last;
        row.begin = first;
        row.end = last;
        // A row with no covered pixels also counts as solid, but its empty span is skipped when
        // drawing.
        row.solid = std::all_of(line + first, line + last, [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
}

void DiscSprite::drawOn(const PixelRows& target, int left, int top) const
{
    if (left >= target.width || top >= target.height || left <= -width_ || top <= -height_)
        return;
    // Rows and columns here are the sprite's own: at top -3 drawing starts with row 3, and a disc
    // at left 95 on a target 100 wide keeps columns 0 to 4.
    const int first_row = std::max(0, -top);
    const int end_row = std::min(height_, target.height - top);
    const int clip_begin = -left;
    const int clip_end = target.width - left;
    for (int y = first_row; y < end_row; ++y) {
        const Row& row = rows_[static_cast<std::size_t>(y)];
        const int begin = std::max(row.begin, clip_begin);
        const int end = std::min(row.end, clip_end);
        if (begin >= end)
            continue;
        const QRgb* source = pixels_.data() + std::ptrdiff_t(y) * width_ + begin;
        auto* destination = reinterpret_cast<QRgb*>(target.bits + (top + y) * target.stride) + (left + begin);
        const int count = end - begin;
        if (row.solid) {
            std::memcpy(destination, source, static_cast<std::size_t>(count) * sizeof(QRgb));
        } else {
            // Gaps inside the span keep what the target already shows.
            for (int x = 0; x < count; ++x)
                if (qAlpha(source[x]) != 0)
                    destination[x] = source[x];
        }
    }
}
