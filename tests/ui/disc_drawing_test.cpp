// The image control draws discs from pre-rendered sprites and clears only
// what it drew. At a device pixel ratio of 1 every picture must be exactly
// what drawing each call with QPainter gives.

#include "field_drawing.h"
#include "image_canvas.h"
#include "pixels.h"
#include "reference_drawing.h"

#include <world.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using kondrela::World;

constexpr int kWidth = kondrela::kFieldWidth;
constexpr int kHeight = kondrela::kFieldHeight;

struct Disc {
    int x;
    int y;
    int radius;
    QColor color;
};

// The first differing pixel, for a readable failure.
testing::AssertionResult same_pixels(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "size " << actual.width() << " x " << actual.height();
    if (actual.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32))
        return testing::AssertionSuccess();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (pixels::rgb(actual, x, y) != pixels::rgb(expected, x, y))
                return testing::AssertionFailure() << "first difference at " << x << ", " << y << ": " << std::hex
                                                   << pixels::rgb(actual, x, y) << " instead of "
                                                   << pixels::rgb(expected, x, y);
    return testing::AssertionSuccess();
}

class DiscDrawingTest : public ::testing::Test {
protected:
    DiscDrawingTest() { canvas.resize(kWidth, kHeight); }

    void draw(const std::vector<Disc>& discs)
    {
        for (const Disc& d : discs) {
            canvas.setBrushColor(d.color);
            canvas.drawDisc(QRect(d.x - d.radius, d.y - d.radius, 2 * d.radius, 2 * d.radius));
        }
    }

    static QImage reference(const std::vector<Disc>& discs, QSize size = QSize(kWidth, kHeight))
    {
        ReferenceDrawing plain(size);
        for (const Disc& d : discs) {
            plain.setBrushColor(d.color);
            plain.drawDisc(QRect(d.x - d.radius, d.y - d.radius, 2 * d.radius, 2 * d.radius));
        }
        return plain.image();
    }

    ImageCanvas canvas;
};

// Every place a disc can stand relative to the field, for both disc sizes.
TEST_F(DiscDrawingTest, OneDiscAnywhereIsExactlyThePainterEllipse)
{
    struct Place {
        const char* where;
        int x;  // in units of the radius r beyond the given field coordinate
        int rx;
        int y;
        int ry;
    };
    const Place places[] = {
        {"inside", 460, 0, 260, 0},
        {"touching the left edge", 0, 1, 260, 0},
        {"touching the right edge", kWidth, -1, 260, 0},
        {"touching the top edge", 460, 0, 0, 1},
        {"touching the bottom edge", 460, 0, kHeight, -1},
        {"one column in at the left", 1, -1, 260, 0},
        {"one column in at the right", kWidth - 1, 1, 260, 0},
        {"half out at the left", 0, 0, 260, 0},
        {"half out at the right", kWidth, 0, 260, 0},
        {"half out at the top", 460, 0, 0, 0},
        {"half out at the bottom", 460, 0, kHeight, 0},
        {"just outside at the left", 0, -1, 260, 0},
        {"just outside at the right", kWidth, 1, 260, 0},
        {"just outside at the top", 460, 0, 0, -1},
        {"just outside at the bottom", 460, 0, kHeight, 1},
        {"top-left corner", 0, 0, 0, 0},
        {"top-right corner", kWidth, 0, 0, 0},
        {"bottom-left corner", 0, 0, kHeight, 0},
        {"bottom-right corner", kWidth, 0, kHeight, 0},
        {"only the rim's corner in at the top left", 1, -1, 1, -1},
        {"only the rim's corner in at the bottom right", kWidth - 1, 1, kHeight - 1, 1},
        {"far outside at the left", -100000, 0, 260, 0},
        {"far outside at the bottom right", 1000000, 0, 1000000, 0},
    };
    for (const int radius : {10, 6}) {
        for (const Place& place : places) {
            SCOPED_TRACE(testing::Message() << place.where << ", radius " << radius);
            const std::vector<Disc> discs = {
                {place.x + place.rx * radius, place.y + place.ry * radius, radius, QColor(0, 0, 255)}};
            ImageCanvas fresh;
            fresh.resize(kWidth, kHeight);
            fresh.setBrushColor(discs[0].color);
            const Disc& d = discs[0];
            fresh.drawDisc(QRect(d.x - d.radius, d.y - d.radius, 2 * d.radius, 2 * d.radius));
            EXPECT_TRUE(same_pixels(fresh.image(), reference(discs)));
        }
    }
}

// Later discs lie over earlier ones, also where they lie exactly on top of
// each other or overlap beyond the field's edge.
TEST_F(DiscDrawingTest, OverlappingDiscsLieInTheOrderDrawn)
{
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    const std::vector<Disc> discs = {
        {100, 100, 10, blue}, {104, 100, 6, red},  {100, 104, 6, red},   {104, 100, 6, red},
        {98, 97, 6, red},     {118, 100, 10, blue}, {110, 100, 6, red},  {-3, 50, 6, red},
        {2, 52, 6, red},      {-1, 47, 10, blue},   {919, 519, 6, red},  {923, 515, 6, red},
        {921, 521, 10, blue}, {300, 200, 10, blue}, {300, 200, 6, red},  {300, 200, 10, blue},
    };
    draw(discs);
    EXPECT_TRUE(same_pixels(canvas.image(), reference(discs)));
}

// Real frames on one field, one after another, so that each frame's clearing
// has to wipe out the discs of the frame before, including those standing
// across the edges after a wrap-around.
TEST_F(DiscDrawingTest, SimulatedFramesAreExactlyThePainterFrames)
{
    int across_an_edge = 0;
    for (const int volts : {0, 100}) {
        SCOPED_TRACE(testing::Message() << volts << " V");
        World world{};
        world.hop_length = 2;
        kondrela::place_atoms(world);
        world.random_state = 7031;
        kondrela::seed_electrons(world);
        world.voltage = volts;
        world.circuit_closed = volts > 0 ? 1 : 0;
        for (int frame = 0; frame < 60; ++frame) {
            kondrela::simulate_frame(world);
            if (frame % 3 != 0)
                continue;  // still drawn below, compared every third frame
            clearField(canvas);
            drawAtoms(canvas, world);
            drawElectrons(canvas, world);

            ReferenceDrawing plain(QSize(kWidth, kHeight));
            plain.setBrushColor(Qt::white);
            plain.fillRect(QRect(0, 0, kWidth, kHeight));
            plain.setBrushColor(QColor(0, 0, 255));
            for (int column = 0; column < kondrela::kColumns; ++column)
                for (int row = 0; row < kondrela::kRows; ++row) {
                    const int x = world.atom_x[column][row];
                    const int y = world.atom_y[column][row];
                    plain.drawDisc(QRect(x - 10, y - 10, 20, 20));
                }
            plain.setBrushColor(QColor(255, 0, 0));
            for (int k = 1; k <= kondrela::kElectrons; ++k) {
                const int x = world.electron_x[k];
                const int y = world.electron_y[k];
                plain.drawDisc(QRect(x - 6, y - 6, 12, 12));
                if (x - 6 < 0 || x + 6 > kWidth || y - 6 < 0 || y + 6 > kHeight)
                    ++across_an_edge;
            }
            ASSERT_TRUE(same_pixels(canvas.image(), plain.image())) << "frame " << frame;
        }
    }
    EXPECT_GT(across_an_edge, 0) << "the frames put electrons across the field's edges";
}

// The electrode panels' drawing: a fill larger than the panel, the edge line
// and the signs on their opaque cells, at a size where the cells overlap.
TEST_F(DiscDrawingTest, LinesAndTextAreExactlyThePainterOnes)
{
    for (const int scale : {1, 13}) {
        SCOPED_TRACE(testing::Message() << "sign scale " << scale);
        ImageCanvas panel;
        panel.resize(49, kHeight);
        ReferenceDrawing plain(QSize(49, kHeight));
        const int cell_height = 3 * scale + 30;
        const QFont font = cellFont(QStringLiteral("times"), cell_height, true);
        for (int pass = 0; pass < 2; ++pass) {  // the second over the first
            panel.setBrushColor(Qt::white);
            panel.fillRect(QRect(0, 0, kWidth, kHeight));
            plain.setBrushColor(Qt::white);
            plain.fillRect(QRect(0, 0, kWidth, kHeight));
            panel.moveTo(48, 0);
            panel.lineTo(48, kHeight);
            panel.moveTo(0, 30);
            panel.lineTo(40, 35);
            plain.line(QPoint(48, 0), QPoint(48, kHeight));
            plain.line(QPoint(0, 30), QPoint(40, 35));
            for (int k = 1; k <= 9; ++k) {
                panel.setFontHeight(cell_height);
                panel.setFontName(QStringLiteral("times"));
                panel.setFontColor(QColor(0, 128, 0));
                panel.setFontBold(true);
                panel.drawTextCell(QPoint(20 - scale, 55 * k - scale - 40), QStringLiteral("+"));
                plain.drawTextCell(QPoint(20 - scale, 55 * k - scale - 40), QStringLiteral("+"), font, cell_height,
                                   QColor(0, 128, 0));
            }
        }
        EXPECT_TRUE(same_pixels(panel.image(), plain.image()));
    }
}

// Drawing goes on in the canvas's own pixels, never in a picture it has
// handed out before.
TEST_F(DiscDrawingTest, APictureHandedOutStaysAsItWas)
{
    const std::vector<Disc> first = {{100, 100, 10, QColor(0, 0, 255)}};
    draw(first);
    const QImage kept = canvas.image();
    draw({{104, 100, 6, QColor(255, 0, 0)}});
    canvas.setBrushColor(Qt::white);
    canvas.fillRect(canvas.rect());
    draw({{300, 300, 10, QColor(0, 0, 255)}});
    EXPECT_TRUE(same_pixels(kept, reference(first)));
    EXPECT_TRUE(same_pixels(canvas.image(), reference({{300, 300, 10, QColor(0, 0, 255)}})));
}

// A new bitmap (here for a new size; the same happens for a new device
// pixel ratio) gets everything drawn since the last whole fill.
TEST_F(DiscDrawingTest, ANewBitmapIsDrawnAgainFromTheLastWholeFill)
{
    const std::vector<Disc> discs = {{200, 100, 10, QColor(0, 0, 255)}, {918, 300, 6, QColor(255, 0, 0)}};
    canvas.setBrushColor(QColor(0, 255, 0));
    canvas.fillRect(QRect(0, 0, 10, 10));  // gone with the whole fill below
    canvas.setBrushColor(Qt::white);
    canvas.fillRect(canvas.rect());
    draw(discs);
    canvas.setBrushColor(QColor(0, 255, 0));
    canvas.fillRect(QRect(400, 400, 20, 10));
    canvas.moveTo(0, 0);
    canvas.lineTo(30, 20);
    ASSERT_EQ(canvas.image().size(), QSize(kWidth, kHeight));

    canvas.resize(kWidth + 20, kHeight);
    ReferenceDrawing plain(QSize(kWidth + 20, kHeight));
    for (const Disc& d : discs) {
        plain.setBrushColor(d.color);
        plain.drawDisc(QRect(d.x - d.radius, d.y - d.radius, 2 * d.radius, 2 * d.radius));
    }
    plain.setBrushColor(QColor(0, 255, 0));
    plain.fillRect(QRect(400, 400, 20, 10));
    plain.line(QPoint(0, 0), QPoint(30, 20));
    EXPECT_TRUE(same_pixels(canvas.image(), plain.image()));
}

} // namespace
