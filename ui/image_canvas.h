#pragma once
// An image control: a widget that owns a bitmap of its own size and shows it.
// The bitmap starts white and keeps whatever is drawn on it until something is
// drawn over it. Drawing only marks the widget for repainting; the screen is
// brought up to date from the bitmap once the running handler has returned,
// so it never shows a picture half drawn.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class ImageCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ImageCanvas(QWidget* parent = nullptr);

    // Right and bottom bounds are exclusive throughout: (0, 0, 10, 10) covers
    // the pixels 0 to 9 on each axis.
    void setBrushColor(const QColor& color);
    void fillRect(int left, int top, int right, int bottom);
    void fillRect(const QRect& rect);
    // A disc filled with the brush inside the box, outlined with the pen:
    // black, one pixel wide, never changed.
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

    // The bitmap as drawn so far.
    const QImage& image();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainter& painter();
    void finishDrawing();
    void chooseFont();

    QImage bitmap_;
    // Stays open across a whole handler's drawing and is closed when the
    // widget repaints: opening a painter per disc would cost more than the disc.
    QPainter painter_;
    QColor brush_color_{Qt::white};
    QPoint pen_position_{0, 0};

    QString font_name_;
    int font_height_ = 0;
    bool font_bold_ = false;
    QColor font_color_{Qt::black};
    QFont font_;
    bool font_chosen_ = false;
};
