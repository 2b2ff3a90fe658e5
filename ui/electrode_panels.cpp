#include "electrode_panels.h"

#include <world.h>

#include <QString>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kSignGreen(0, 128, 0);

void drawSign(ImageCanvas& panel, int x, int y, const QString& sign, std::int32_t signScale)
{
    panel.setFontHeight(3 * signScale + 30);
    panel.setFontName(QStringLiteral("times"));
    panel.setFontColor(kSignGreen);
    panel.setFontBold(true);
    panel.textOut(x, y, sign);
}

} // namespace

void drawElectrodePanels(ImageCanvas& negative, ImageCanvas& positive, bool signsShown, std::int32_t signScale)
{
    // A fill over the field's extent covers either panel whole.
    const QRect area(0, 0, kondrela::kFieldWidth, kondrela::kFieldHeight);
    negative.setBrushColor(kWhite);
    negative.fillRect(area);
    positive.setBrushColor(kWhite);
    positive.fillRect(area);
    negative.moveTo(0, 0);
    negative.lineTo(0, kondrela::kFieldHeight);
    positive.moveTo(48, 0);
    positive.lineTo(48, kondrela::kFieldHeight);
    if (!signsShown)
        return;

    for (int k = 1; k <= 9; ++k) {
        const int top = 55 * k - signScale - 40;
        drawSign(negative, 20 - signScale / 2, top, QStringLiteral("-"), signScale);
        drawSign(positive, 20 - signScale, top, QStringLiteral("+"), signScale);
    }
}
