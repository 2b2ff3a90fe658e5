/*
 * Reads single pixels of an image as 24-bit colours, then finds the box around, or the number of,
 * those a predicate accepts. Both scans clip the asked area to the image first, so no pixel
 * outside it is read.
 */
#pragma once
// Looking at drawn pictures pixel by pixel.

#include <QImage>
#include <QRect>

namespace pixels {

constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kBlue = 0x0000ff;
constexpr QRgb kRed = 0xff0000;
constexpr QRgb kGreen = 0x008000;

inline QRgb rgb(const QImage& image, int x, int y)
{
    // QImage::pixel carries alpha in the top byte; masked off, 0xffff0000 equals kRed.
    return image.pixel(x, y) & 0xffffff;
}

template <class Predicate>
QRect area_where(const QImage& image, const QRect& within, Predicate wanted)
{
    // Starts null, and stays so without a match; uniting a null rectangle with a pixel gives that
    // pixel alone.
    QRect area;
    const QRect bounds = within.intersected(image.rect());
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            if (wanted(rgb(image, x, y)))
                area |= QRect(x, y, 1, 1);
    return area;
}

template <class Predicate>
int count_where(const QImage& image, const QRect& within, Predicate wanted)
{
    int count = 0;
    const QRect bounds = within.intersected(image.rect());
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            if (wanted(rgb(image, x, y)))
                ++count;
    return count;
}

inline int count_of(const QImage& image, QRgb color)
{
    return count_where(image, image.rect(), [color](QRgb c) { return c == color; });
}

} // namespace pixels
