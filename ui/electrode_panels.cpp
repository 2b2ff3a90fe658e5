/*
 * Paints both electrode panels from one computed layout: background and edge line first, then the
 * signs on top if the layout shows them.
 */
#include "electrode_panels.h"

#include <electrode_signs.h>
#include <world.h>

#include <QString>

namespace {

void drawSigns(ImageCanvas& panel, const kondrela::ElectrodePanel& layout, const kondrela::ElectrodeSigns& signs)
{
    panel.setFontHeight(signs.cell_height);
    panel.setFontName(QStringLiteral("times"));
    panel.setFontColor(QColor::fromRgb(kondrela::kSignRgb));
    panel.setFontBold(true);
    // One character, repeated at the same left edge for each row top in the layout.
    const QString sign(QChar::fromLatin1(layout.sign));
    for (const int top : signs.row_tops)
        panel.drawTextCell(QPoint(layout.sign_left, top), sign);
}

void drawPanel(ImageCanvas& panel, const kondrela::ElectrodePanel& layout)
{
    // A fill over the field's extent covers either panel whole.
    panel.setBrushColor(QColor::fromRgb(kondrela::kElectrodePanelRgb));
    panel.fillRect(QRect(0, 0, kondrela::kFieldWidth, kondrela::kFieldHeight));
    // The canvas's pen is the edge line's black.
    panel.moveTo(layout.edge_column, 0);
    // The end lies one row below the field's last row, so that row is covered even if the line
    // leaves out its end point.
    panel.lineTo(layout.edge_column, kondrela::kFieldHeight);
}

} // namespace

void drawElectrodePanels(ImageCanvas& negative, ImageCanvas& positive, bool signsShown, std::int32_t signScale)
{
    const kondrela::ElectrodeSigns signs = kondrela::electrode_signs(signsShown, signScale);
    drawPanel(negative, signs.negative);
    drawPanel(positive, signs.positive);
    // Asks the layout and not the parameter, so electrode_signs has the last word on whether signs
    // appear.
    if (!signs.shown)
        return;
    drawSigns(negative, signs.negative, signs);
    drawSigns(positive, signs.positive, signs);
}
