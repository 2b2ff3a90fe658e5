// Writes the field's discs as the desktop's DiscSprite rasterises them, for
// every box the page can draw one in, so that the page copies the very same
// pixels at any scale:
//
//   {"atom": {"rgb": 255, "radius": 10}, "electron": {...}, "largestScale": 4,
//    "shapes": {"20x20": [begin, fillBegin, fillEnd, end, ...], ...}}
//
// At a scale s the desktop turns a disc's box into the screen pixels between
// its edges rounded, so a disc 2r across becomes floor(2rs) or ceil(2rs)
// pixels wide and as many high, by where it lies (ui/recorded_drawing.cpp):
// the shapes cover every width and height up to the atom's at largestScale
// that differ by at most one. A shape gives each row of its box, top to
// bottom: the disc covers [begin, end), its fill colour [fillBegin, fillEnd)
// and its black rim the rest of that span; the row is empty where
// begin == end. The sprites are aliased, so their shapes do not depend on the
// fill colour; the tool checks that, and the rows' form, before writing.
//
// The sizes and colours are those of ui/field_drawing.cpp: a disc of radius r
// centred on (x, y) fills the box from (x - r, y - r) to (x + r, y + r),
// right and bottom exclusive.

#include "disc_sprite.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr QRgb kAtomBlue = qRgb(0, 0, 255);
constexpr QRgb kElectronRed = qRgb(255, 0, 0);
constexpr int kAtomRadius = 10;
constexpr int kElectronRadius = 6;
// 3840 device pixels across a 1014-pixel face is a scale of 3.8.
constexpr int kLargestScale = 4;

using Row = std::array<int, 4>;

// The rows of the sprite of that fill, or nothing when a row is not a rim,
// a fill and a rim in that order.
std::optional<std::vector<Row>> rowsOf(QRgb fill, int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const DiscSprite sprite(fill, width, height);
    sprite.drawOn({picture.bits(), picture.bytesPerLine(), picture.width(), picture.height()}, 0, 0);
    std::vector<Row> rows;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto is = [&](int x, QRgb colour) { return qAlpha(line[x]) != 0 && (line[x] & 0xffffffu) == (colour & 0xffffffu); };
        auto skip = [&](int x, auto&& in) { while (x < width && in(x)) ++x; return x; };
        const int begin = skip(0, [&](int x) { return qAlpha(line[x]) == 0; });
        if (begin == width) {
            rows.push_back({0, 0, 0, 0});
            continue;
        }
        const int fill_begin = skip(begin, [&](int x) { return is(x, qRgb(0, 0, 0)); });
        const int fill_end = skip(fill_begin, [&](int x) { return is(x, fill); });
        const int end = skip(fill_end, [&](int x) { return is(x, qRgb(0, 0, 0)); });
        if (skip(end, [&](int x) { return qAlpha(line[x]) == 0; }) != width)
            return std::nullopt;
        rows.push_back({begin, fill_begin, fill_end, end});
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kondrela-disc-masks OUTPUT.json\n");
        return 2;
    }
    QString json = QStringLiteral("{\"atom\": {\"rgb\": %1, \"radius\": %2},\n \"electron\": {\"rgb\": %3, \"radius\": %4},\n"
                                  " \"largestScale\": %5,\n \"shapes\": {")
                       .arg(kAtomBlue & 0xffffffu)
                       .arg(kAtomRadius)
                       .arg(kElectronRed & 0xffffffu)
                       .arg(kElectronRadius)
                       .arg(kLargestScale);
    const int largest = 2 * kAtomRadius * kLargestScale;
    bool first = true;
    for (int width = 1; width <= largest; ++width)
        for (int height = std::max(1, width - 1); height <= std::min(largest, width + 1); ++height) {
            const auto blue = rowsOf(kAtomBlue, width, height);
            const auto red = rowsOf(kElectronRed, width, height);
            if (!blue || !red || *blue != *red) {
                std::fprintf(stderr, "kondrela-disc-masks: the %d x %d disc is not a rim around a fill of one colour\n",
                             width, height);
                return 1;
            }
            json += QStringLiteral("%1\n  \"%2x%3\": [").arg(first ? "" : ",").arg(width).arg(height);
            first = false;
            bool first_number = true;
            for (const Row& row : *blue)
                for (int number : row) {
                    json += (first_number ? QString() : QStringLiteral(",")) + QString::number(number);
                    first_number = false;
                }
            json += QLatin1Char(']');
        }
    json += QStringLiteral("}}\n");

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "kondrela-disc-masks: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << json;
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
