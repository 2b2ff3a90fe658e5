// The image controls on a high-density screen: run with QT_SCALE_FACTOR set
// (2 and 1.5 by the build). The controls keep their logical size while their
// bitmaps have the screen's pixels, and discs, lines and signs are drawn in
// those pixels rather than enlarged from a 1:1 picture.

#include "main_window.h"
#include "main_window_controls.h"
#include "pixels.h"
#include "reference_drawing.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include <cmath>

namespace {

using namespace pixels;

// A logical coordinate in screen pixels, rounded half up as the canvas does.
int device(int logical, qreal ratio)
{
    return static_cast<int>(std::floor(logical * ratio + 0.5));
}

// Whether the area looks like a picture enlarged twice: every aligned 2 x 2
// block of one colour.
bool enlarged_twice(const QImage& image, const QRect& area)
{
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb c = rgb(image, x, y);
            if (rgb(image, x + 1, y) != c || rgb(image, x, y + 1) != c || rgb(image, x + 1, y + 1) != c)
                return false;
        }
    return true;
}

class HighDensityTest : public ::testing::Test {
protected:
    HighDensityTest()
    {
        canvas.resize(100, 80);
        ratio = canvas.devicePixelRatio();
    }

    ImageCanvas canvas;
    qreal ratio = 1;
};

TEST_F(HighDensityTest, TheBitmapHasTheScreensPixels)
{
    ASSERT_GT(ratio, 1) << "run with QT_SCALE_FACTOR above 1";
    const QImage& image = canvas.image();
    EXPECT_EQ(image.size(), QSize(static_cast<int>(std::ceil(100 * ratio)), static_cast<int>(std::ceil(80 * ratio))));
    EXPECT_EQ(image.devicePixelRatio(), ratio);
    EXPECT_EQ(canvas.rect(), QRect(0, 0, 100, 80)) << "drawing stays in logical pixels";
}

// A disc is the painter's ellipse in its box scaled to screen pixels, so its
// rim is one screen pixel thin, also where the field's edges clip it.
TEST_F(HighDensityTest, DiscsAreDrawnInScreenPixels)
{
    struct Disc {
        int x;
        int y;
        int radius;
    };
    const Disc discs[] = {{50, 40, 10}, {33, 21, 6}, {-3, 40, 6}, {97, 77, 10}, {50, 52, 6}};
    ReferenceDrawing plain(canvas.image().size());
    for (const Disc& d : discs) {
        canvas.setBrushColor(QColor(0, 0, 255));
        canvas.drawDisc(QRect(d.x - d.radius, d.y - d.radius, 2 * d.radius, 2 * d.radius));
        plain.setBrushColor(QColor(0, 0, 255));
        const QPoint top_left(device(d.x - d.radius, ratio), device(d.y - d.radius, ratio));
        const QPoint bottom_right(device(d.x + d.radius, ratio), device(d.y + d.radius, ratio));
        plain.drawDisc(QRect(top_left, bottom_right - QPoint(1, 1)));
    }
    const QImage& image = canvas.image();
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == plain.image());

    // Across the middle of the first disc: one black screen pixel, then blue.
    const int left = device(50 - 10, ratio);
    const int middle = device(40, ratio);
    EXPECT_EQ(rgb(image, left - 1, middle), kWhite);
    EXPECT_EQ(rgb(image, left, middle), kBlack);
    EXPECT_EQ(rgb(image, left + 1, middle), kBlue);
    EXPECT_EQ(rgb(image, device(50 + 10, ratio) - 1, middle), kBlack);
    EXPECT_EQ(rgb(image, device(50 + 10, ratio) - 2, middle), kBlue);
    if (ratio == 2) {
        EXPECT_FALSE(enlarged_twice(image, QRect(device(40, 2), device(30, 2), 40, 40)));
    }
}

TEST_F(HighDensityTest, LinesAreOneScreenPixelWide)
{
    canvas.moveTo(48, 0);
    canvas.lineTo(48, 80);
    const QImage& image = canvas.image();
    const int column = device(48, ratio);
    for (int y = 0; y < image.height(); ++y) {
        ASSERT_EQ(rgb(image, column, y), kBlack) << "row " << y;
        ASSERT_EQ(rgb(image, column + 1, y), kWhite) << "row " << y;
    }
    EXPECT_EQ(count_of(image, kBlack), image.height());
}

// The window as a whole: the field before the first frame shows the atoms,
// and the signs of the electrodes are set in the screen's pixels.
TEST(HighDensityWindow, FieldAndSignsAreDrawnInScreenPixels)
{
    MainWindow mainWindow;
    const MainWindowControls controls(mainWindow);
    ImageCanvas* field = controls.field;
    const qreal ratio = field->devicePixelRatio();
    ASSERT_GT(ratio, 1) << "run with QT_SCALE_FACTOR above 1";
    EXPECT_EQ(field->geometry(), QRect(48, 40, 921, 521)) << "logical geometry kept";

    const QImage lattice = field->image();
    EXPECT_EQ(lattice.width(), static_cast<int>(std::ceil(921 * ratio)));
    const kondrela::World& world = mainWindow.world();
    for (int column = 0; column < kondrela::kColumns; ++column)
        for (int row = 0; row < kondrela::kRows; ++row) {
            const int x = world.atom_x[column][row];
            const int y = world.atom_y[column][row];
            SCOPED_TRACE(testing::Message() << "atom at " << x << ", " << y);
            const int left = device(x - 10, ratio);
            if (left > 0) {
                EXPECT_EQ(rgb(lattice, left - 1, device(y, ratio)), kWhite);
            }
            EXPECT_EQ(rgb(lattice, left, device(y, ratio)), kBlack);
            EXPECT_EQ(rgb(lattice, left + 1, device(y, ratio)), kBlue);
        }
    EXPECT_EQ(count_of(lattice, kRed), 0) << "no electrons before the first frame";

    controls.voltageBar->setValue(100);
    for (ImageCanvas* electrode : {controls.negativeElectrode, controls.positiveElectrode}) {
        SCOPED_TRACE(nameOf(electrode));
        const QImage panel = electrode->image();
        const QRect ink = area_where(panel, panel.rect(), [](QRgb c) { return c != kWhite && c != kBlack; });
        ASSERT_FALSE(ink.isNull());
        // The signs at 100 V: cells from y = 2 to 511, so no ink outside them.
        EXPECT_GE(ink.top(), device(2, ratio));
        EXPECT_LE(ink.bottom(), device(511, ratio));
        EXPECT_GT(count_of(panel, kGreen), 0);
        if (ratio == 2) {
            EXPECT_FALSE(enlarged_twice(panel, ink));
        }
    }
}

} // namespace
