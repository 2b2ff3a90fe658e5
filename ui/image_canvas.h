#pragma once
// An image control: a widget that owns a bitmap of its own size and shows it.
// The bitmap starts white and keeps whatever is drawn on it until something is
// drawn over it. Drawing only marks the widget for repainting; the screen is
// brought up to date from the bitmap once the running handler has returned,
// so it never shows a picture half drawn.
//
// Positions and sizes are logical pixels, as everywhere in a widget; the
// bitmap has the screen's own pixels (the widget's device pixel ratio), so on
// a high-density screen discs, lines and text are drawn sharp rather than
// enlarged. The canvas remembers what has been drawn since the bitmap was
// last filled whole, and draws it again when the ratio changes, for instance
// when the window moves to another screen.

#include "disc_sprite.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class ImageCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ImageCanvas(QWidget* parent = nullptr);

    // Right and bottom bounds are exclusive throughout: (0, 0, 10, 10) covers
    // the pixels 0 to 9 on each axis. Colours are opaque: their alpha is
    // not used.
    void setBrushColor(const QColor& color);
    void fillRect(int left, int top, int right, int bottom);
    void fillRect(const QRect& rect);
    // A disc filled with the brush inside the box, outlined with the pen:
    // black, one screen pixel wide, never changed. A box without area draws
    // nothing.
    void ellipse(int left, int top, int right, int bottom);
    void moveTo(int x, int y);
    // A line from the pen position to (x, y), which is not drawn itself and
    // becomes the new pen position.
    void lineTo(int x, int y);

    void setFontName(const QString& name);
    // A positive height is the height of the whole character cell, ascent
    // and descent together.
    void setFontHeight(int height);
    void setFontColor(const QColor& color);
    void setFontBold(bool bold);
    // Puts the text cell's top-left corner at (x, y) and fills the cell with
    // the brush colour behind the text.
    void textOut(int x, int y, const QString& text);

    QRect clientRect() const;

    // The bitmap as drawn so far, in screen pixels: at a device pixel ratio
    // of 1 the same size as the widget.
    const QImage& image();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One drawing call, kept so that the picture can be drawn again. Boxes
    // are logical, right and bottom exclusive; a line runs from the box's
    // top-left to its bottom-right corner.
    struct Step {
        enum class Kind : unsigned char { Fill, Ellipse, Line, Text };
        Kind kind;
        QRgb color;
        QRect box;
        int text;  // index into texts_ for Text
        QRect touched = {};  // the screen pixels it changed, once drawn
    };
    struct TextStep {
        QString text;
        QFont font;
        QRgb color;
    };

    void prepareBitmap();
    void redraw();
    void record(const Step& step);
    void run(Step& step);
    void requestRepaint();

    const PixelRows& pixelRows();
    void fillDevice(const QRect& device_box, QRgb color);
    void fillWhole(QRgb color);
    void drawDisc(const QRect& box, QRgb color);
    void drawLine(const QRect& ends);
    void drawText(const Step& step);
    const DiscSprite& sprite(QRgb fill, int width, int height);

    int toDevice(int logical) const;
    QRect deviceBox(const QRect& box) const;
    QRect touchedArea(const Step& step) const;
    void chooseFont();

    QImage bitmap_;
    // The bitmap's pixels as last taken; taken again after the bitmap may
    // have been shared, so that drawing never changes a copy handed out.
    PixelRows pixel_rows_;
    bool pixel_rows_valid_ = false;
    qreal ratio_ = 1;
    bool repaint_requested_ = false;
    bool watching_screen_ = false;

    // Everything drawn since the bitmap was last filled whole with
    // base_color_ (or since it was made white).
    std::vector<Step> steps_;
    std::vector<TextStep> texts_;
    QRgb base_color_ = 0xffffffff;

    std::array<DiscSprite, 8> sprites_;
    std::size_t next_sprite_ = 0;
    const DiscSprite* last_sprite_ = nullptr;

    QRgb brush_color_ = 0xffffffff;
    QPoint pen_position_{0, 0};

    QString font_name_;
    int font_height_ = 0;
    bool font_bold_ = false;
    QRgb font_color_ = 0xff000000;
    QFont font_;
    bool font_chosen_ = false;
};
