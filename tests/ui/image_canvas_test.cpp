/*
 * Draws on an ImageCanvas and reads its bitmap back pixel by pixel. The fixture gives each of its
 * tests a new 100 x 80 canvas; the test sets the brush, pen position or font, draws, and compares
 * single pixels or the bounding rectangle of what changed with the expected values. Logical
 * coordinates are used directly as bitmap coordinates, so the expected numbers hold at a device
 * pixel ratio of 1. The last test needs no canvas and measures the font from cellFont instead.
 */
#include "image_canvas.h"

#include "cell_font.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace {

constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kBlue = 0x0000ff;

QRgb rgb(const QImage& image, int x, int y)
{
    // For an opaque pixel pixel() returns 0xff in the top byte, so without the mask white would be
    // 0xffffffff and never equal kWhite.
    return image.pixel(x, y) & 0xffffff;
}

// The smallest rectangle holding every pixel that is not white.
QRect drawn_area(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores: the first pixel found becomes the area
    // itself, and an image with no such pixel returns null, as the blank canvas test expects.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rgb(image, x, y) != kWhite)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The smallest rectangle holding every pixel of one colour.
QRect area_of(const QImage& image, QRgb color)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rgb(image, x, y) == color)
                area |= QRect(x, y, 1, 1);
    return area;
}

class ImageCanvasTest : public ::testing::Test {
protected:
    ImageCanvasTest() { canvas.resize(100, 80); }
    ImageCanvas canvas;
};

TEST_F(ImageCanvasTest, StartsWhiteAtItsOwnSize)
{
    const QImage& image = canvas.image();
    EXPECT_EQ(image.size(), QSize(100, 80));
    EXPECT_TRUE(drawn_area(image).isNull());
    EXPECT_EQ(canvas.rect(), QRect(0, 0, 100, 80));
}

TEST_F(ImageCanvasTest, DiscStaysInsideItsBoundingBox)
{
    canvas.setBrushColor(QColor(0, 0, 255));
    // The box covers columns 10 to 29 and rows 20 to 39, so row 30 crosses the disc near its
    // middle and column 29, not 30, holds the right outline.
    canvas.drawDisc(QRect(10, 20, 20, 20));
    const QImage& image = canvas.image();
    EXPECT_EQ(drawn_area(image), QRect(10, 20, 20, 20));
    EXPECT_EQ(rgb(image, 20, 30), kBlue) << "filled with the brush";
    EXPECT_EQ(rgb(image, 10, 30), kBlack) << "outlined in black at the left";
    EXPECT_EQ(rgb(image, 29, 30), kBlack) << "and at the right";
    EXPECT_EQ(rgb(image, 10, 20), kWhite) << "a disc, not a square";
}

TEST_F(ImageCanvasTest, DrawingIsClippedToTheBitmap)
{
    canvas.setBrushColor(QColor(255, 0, 0));
    canvas.drawDisc(QRect(-11, 34, 12, 12));  // an electron at x = -5
    // This box runs over two edges at once: of columns 94 to 105 and rows -6 to 5, only columns 94
    // to 99 and rows 0 to 5 lie in the bitmap.
    canvas.drawDisc(QRect(94, -6, 12, 12));
    const QImage& image = canvas.image();
    EXPECT_EQ(image.size(), QSize(100, 80));
    const QRect left_part(0, 34, 1, 12);
    const QRect top_part(94, 0, 6, 6);
    EXPECT_TRUE((left_part | top_part).contains(drawn_area(image)));
    EXPECT_EQ(rgb(image, 0, 40), kBlack) << "only the outline's last column shows";
    EXPECT_NE(rgb(image, 97, 2), kWhite) << "the lower part of the disc at the top shows";
}

TEST_F(ImageCanvasTest, FillCoversTheRectangle)
{
    canvas.setBrushColor(QColor(0, 0, 255));
    canvas.fillRect(QRect(5, 6, 10, 20));
    EXPECT_EQ(area_of(canvas.image(), kBlue), QRect(5, 6, 10, 20));
    EXPECT_EQ(drawn_area(canvas.image()), QRect(5, 6, 10, 20));
}

TEST_F(ImageCanvasTest, LineLeavesOutItsEndPointWhichBecomesThePenPosition)
{
    canvas.moveTo(3, 0);
    canvas.lineTo(3, 80);
    EXPECT_EQ(drawn_area(canvas.image()), QRect(3, 0, 1, 80));

    // The vertical line is still on the canvas, so single pixels are checked here instead of the
    // drawn area. The first line stops at x = 19; (20, 10) turns black only because the second
    // starts from the pen position it left.
    canvas.moveTo(10, 10);
    canvas.lineTo(20, 10);
    canvas.lineTo(20, 15);
    const QImage& image = canvas.image();
    EXPECT_EQ(rgb(image, 10, 10), kBlack);
    EXPECT_EQ(rgb(image, 20, 10), kBlack) << "drawn by the second line";
    EXPECT_EQ(rgb(image, 20, 14), kBlack);
    EXPECT_EQ(rgb(image, 20, 15), kWhite) << "the last end point stays out";
}

// Text out on black: the cell shows as the brush colour, exactly as tall as
// the font height, and the glyph in the font colour lies inside it.
TEST_F(ImageCanvasTest, TextCellIsAsTallAsThePositiveFontHeight)
{
    struct Case {
        const char* face;
        int height;
        bool bold;
    };
    for (const Case c : {Case{"times", 33, true}, Case{"times", 36, true}, Case{"times", 69, true},
                         Case{"MS Sans Serif", 11, false}, Case{"MS Sans Serif", 16, true}}) {
        SCOPED_TRACE(testing::Message() << c.face << " " << c.height);
        // One canvas serves all the cases, so the black fill must come first to wipe the previous
        // cell. The brush then turns white for the cell's background. The tallest cell, 69 from y
        // = 4, ends at row 72 and still fits the 80 rows.
        canvas.setBrushColor(QColor(0, 0, 0));
        canvas.fillRect(canvas.rect());
        canvas.setBrushColor(QColor(255, 255, 255));
        canvas.setFontName(QString::fromLatin1(c.face));
        canvas.setFontHeight(c.height);
        canvas.setFontColor(QColor(0, 128, 0));
        canvas.setFontBold(c.bold);
        canvas.drawTextCell(QPoint(7, 4), QStringLiteral("+"));

        const QImage& image = canvas.image();
        QRect light;  // everything not black: the cell with its glyph
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (rgb(image, x, y) != kBlack)
                    light |= QRect(x, y, 1, 1);
        EXPECT_EQ(light.topLeft(), QPoint(7, 4));
        EXPECT_EQ(light.height(), c.height);
        EXPECT_EQ(light.width(), QFontMetrics(cellFont(QString::fromLatin1(c.face), c.height, c.bold))
                                     .horizontalAdvance(QStringLiteral("+")));
        QRect glyph;  // green, solid or blended into the white cell
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (rgb(image, x, y) != kBlack && rgb(image, x, y) != kWhite)
                    glyph |= QRect(x, y, 1, 1);
        EXPECT_FALSE(glyph.isNull());
        EXPECT_TRUE(light.contains(glyph));
    }
}

TEST(CellFont, IsTheLargestWhoseCellFitsTheHeight)
{
    for (const int height : {11, 13, 16, 33, 36, 57, 69}) {
        SCOPED_TRACE(height);
        const QFont font = cellFont(QStringLiteral("times"), height, true);
        EXPECT_LE(QFontMetrics(font).height(), height);
        QFont larger = font;
        // Fitting is not enough: one pixel more must overflow the height, which rules out a font
        // that is merely small. The step needs a font sized in pixels, since pixelSize() gives -1
        // for one sized in points.
        larger.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).height(), height);
        EXPECT_EQ(font.family(), QStringLiteral("times")) << "the name goes to the lookup as given";
    }
}

} // namespace
