#include "field_drawing.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kAtomBlue(0, 0, 255);
const QColor kElectronRed(255, 0, 0);

constexpr int kAtomRadius = 10;
constexpr int kElectronRadius = 6;

void drawDisc(ImageCanvas& field, const QColor& color, int x, int y, int radius)
{
    field.setBrushColor(color);
    field.drawDisc(QRect(x - radius, y - radius, 2 * radius, 2 * radius));
}

} // namespace

void clearField(ImageCanvas& field)
{
    field.setBrushColor(kWhite);
    field.fillRect(field.rect());
}

void drawAtoms(ImageCanvas& field, const kondrela::World& world)
{
    for (int column = 0; column < kondrela::kColumns; ++column)
        for (int row = 0; row < kondrela::kRows; ++row)
            drawDisc(field, kAtomBlue, world.atom_x[column][row], world.atom_y[column][row], kAtomRadius);
}

void drawElectrons(ImageCanvas& field, const kondrela::World& world)
{
    for (int k = 1; k <= kondrela::kElectrons; ++k)
        drawDisc(field, kElectronRed, world.electron_x[k], world.electron_y[k], kElectronRadius);
}

void drawFollowMarks(ImageCanvas& field, const kondrela::FollowMarks& marks)
{
    field.setBrushColor(QColor::fromRgb(kondrela::kTrailRgb));
    for (int k = 0; k < marks.trail_pixels; ++k) {
        const auto at = static_cast<std::size_t>(2 * k);
        field.fillRect(QRect(marks.trail[at], marks.trail[at + 1], 1, 1));
    }
    for (int k = 0; k < marks.span_count; ++k) {
        const kondrela::MarkSpan& span = marks.spans[static_cast<std::size_t>(k)];
        field.setBrushColor(QColor::fromRgb(span.rgb));
        field.fillRect(QRect(span.x, span.y, span.width, 1));
    }
}
