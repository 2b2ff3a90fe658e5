#pragma once
// A picture in a bitmap of screen pixels together with the commands that drew
// it since the bitmap was last filled whole, so that it can be drawn again on
// a new bitmap when the device pixel ratio changes.
//
// Commands take logical pixels, right and bottom bounds exclusive; the bitmap
// has ratio screen pixels to each. A logical box becomes the screen pixels
// between its rounded edges, so a disc keeps its size wherever it lies.

#include "disc_sprite.h"
#include "disc_sprite_cache.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <vector>

class RecordedDrawing {
public:
    RecordedDrawing();

    // Makes the bitmap that size and ratio; a new bitmap gets the picture
    // drawn so far.
    void setDevice(const QSize& device_size, qreal ratio);
    qreal ratio() const { return ratio_; }

    // Forgets every command: the picture is this colour alone from now on.
    void fillWhole(QRgb color);
    void fill(const QRect& box, QRgb color);
    // The disc inside the box with a black rim one screen pixel wide.
    void drawDisc(const QRect& box, QRgb color);
    // Black, one screen pixel wide, the end point left out.
    void drawLine(const QPoint& from, const QPoint& to);
    // The cell filled with the background, the text on it with its baseline
    // the font's ascent below the cell's top.
    void drawTextCell(const QRect& cell, QRgb background, const QString& text, const QFont& font, QRgb color);

    // The bitmap as drawn so far. The caller may keep a copy: the next
    // command draws on a bitmap of its own.
    const QImage& image();

private:
    // Boxes are logical; a line runs from the box's top-left to its
    // bottom-right corner.
    struct Command {
        enum class Kind : unsigned char { Fill, Disc, Line, Text };
        Kind kind;
        QRgb color;
        QRect box;
        int text;            // index into texts_ for Text
        QRect touched = {};  // the screen pixels it changed, once drawn
    };
    struct TextCommand {
        QString text;
        QFont font;
        QRgb color;
    };

    void record(const Command& command);
    void run(Command& command);
    void redraw();

    const PixelRows& pixelRows();
    void fillDevice(const QRect& device_box, QRgb color);
    void paintDisc(const QRect& box, QRgb color);
    void paintLine(const QRect& ends);
    void paintText(const Command& command);

    int toDevice(int logical) const;
    QRect deviceBox(const QRect& box) const;
    QRect touchedArea(const Command& command) const;

    QImage bitmap_;
    qreal ratio_ = 1;
    // The bitmap's pixels as last taken; taken again after the bitmap may
    // have been shared, so that drawing never changes a copy handed out.
    PixelRows pixel_rows_;
    bool pixel_rows_valid_ = false;
    DiscSpriteCache sprites_;

    std::vector<Command> commands_;
    std::vector<TextCommand> texts_;
    QRgb base_color_ = 0xffffffff;
};
