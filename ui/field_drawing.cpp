/*
 * Draws the field in layers from the world's coordinates: clearing has to come first, since it
 * covers everything, and discs drawn later lie over earlier ones.
 */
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
    // The box is centred on the particle: an atom at (50, 40) with radius 10 gets a 20 x 20 box
    // from (40, 30).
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
    // Electrons are numbered from 1, unlike the atoms' columns and rows, so index 0 is not drawn.
    for (int k = 1; k <= kondrela::kElectrons; ++k)
        drawDisc(field, kElectronRed, world.electron_x[k], world.electron_y[k], kElectronRadius);
}
