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
// enlarged. The picture is kept as a recorded drawing and drawn again when
// the ratio changes, for instance when the window moves to another screen.

#include "recorded_drawing.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>

class ImageCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ImageCanvas(QWidget* parent = nullptr);

    // Colours are opaque: their alpha is not used.
    void setBrushColor(const QColor& color);
    void fillRect(const QRect& rect);
    // A disc filled with the brush inside its bounding box, outlined with the
    // pen: black, one screen pixel wide, never changed. A box without area
    // draws nothing.
    void drawDisc(const QRect& boundingBox);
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
    // Puts the text cell's top-left corner at topLeft and fills the cell with
    // the brush colour behind the text.
    void drawTextCell(const QPoint& topLeft, const QString& text);

    // The bitmap as drawn so far, in screen pixels: at a device pixel ratio
    // of 1 the same size as the widget.
    const QImage& image();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void prepareBitmap();
    void beforeDrawing();
    void requestRepaint();
    void chooseFont();

    RecordedDrawing drawing_;
    bool repaint_requested_ = false;
    bool watching_screen_ = false;

    QRgb brush_color_ = 0xffffffff;
    QPoint pen_position_{0, 0};

    QString font_name_;
    int font_height_ = 0;
    bool font_bold_ = false;
    QRgb font_color_ = 0xff000000;
    QFont font_;
    bool font_chosen_ = false;
};
