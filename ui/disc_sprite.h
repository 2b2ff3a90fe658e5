#pragma once
// A disc with its one-pixel black rim, rendered once by QPainter and then
// copied row by row wherever it is wanted. The copy has exactly the pixels
// that drawing the aliased ellipse at that place gives, because QPainter
// rasterises an ellipse in a whole-pixel box the same way wherever the box
// lies and only clips the result; a copy costs a fraction of a drawing.

#include <QImage>
#include <QRgb>

#include <vector>

class DiscSprite {
public:
    DiscSprite() = default;
    // The disc QPainter draws as an aliased ellipse filling a box of
    // width x height pixels, filled with an opaque colour and outlined with a
    // cosmetic solid black pen. Both sizes are at least 1.
    DiscSprite(QRgb fill, int width, int height);

    bool isFor(QRgb fill, int width, int height) const
    {
        return fill == fill_ && width == pixels_.width() && height == pixels_.height();
    }

    // Copies the disc onto a 32-bit opaque image with its box's top-left
    // corner at (left, top), clipped to the image. Pixels outside the disc
    // are left as they are.
    void drawOn(QImage& target, int left, int top) const;

private:
    // The pixels of a row the disc covers, from begin to end exclusive. A
    // solid row covers every pixel in between and is copied in one piece.
    struct Row {
        int begin = 0;
        int end = 0;
        bool solid = true;
    };

    QRgb fill_ = 0;
    QImage pixels_;  // premultiplied; transparent where the disc is not
    std::vector<Row> rows_;
};
