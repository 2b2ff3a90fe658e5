#pragma once
// A disc with its one-pixel black rim, rendered once by QPainter and then
// copied row by row wherever it is wanted. The copy has exactly the pixels
// that drawing the aliased ellipse at that place gives, because QPainter
// rasterises an ellipse in a whole-pixel box the same way wherever the box
// lies and only clips the result; a copy costs a fraction of a drawing.

#include <QImage>
#include <QRgb>

#include <vector>

// The pixels of a 32-bit opaque bitmap, taken once for many discs.
struct PixelRows {
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;
};

class DiscSprite {
public:
    DiscSprite() = default;
    // The disc QPainter draws as an aliased ellipse filling a box of
    // width x height pixels, filled with an opaque colour and outlined with a
    // cosmetic solid black pen. Both sizes are at least 1.
    DiscSprite(QRgb fill, int width, int height);

    bool isFor(QRgb fill, int width, int height) const
    {
        return fill == fill_ && width == width_ && height == height_;
    }

    // Copies the disc onto a 32-bit opaque bitmap with its box's top-left
    // corner at (left, top), clipped to the bitmap. Pixels outside the disc
    // are left as they are.
    void drawOn(const PixelRows& target, int left, int top) const;

private:
    // The pixels of a row the disc covers, from begin to end exclusive. A
    // solid row covers every pixel in between and is copied in one piece.
    struct Row {
        int begin = 0;
        int end = 0;
        bool solid = true;
    };

    QRgb fill_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<QRgb> pixels_;  // row after row; alpha 0 where the disc is not
    std::vector<Row> rows_;
};
