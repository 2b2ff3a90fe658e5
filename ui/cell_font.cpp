#include "cell_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

void installFontFallbacks()
{
    const QString window_face = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(window_face))
        return;
    // Liberation Sans is the nearest free face to that classic sans-serif; the
    // next ones are what a Debian desktop is sure to have.
    QFont::insertSubstitutions(window_face, QStringList{QStringLiteral("Liberation Sans"),
                                             QStringLiteral("DejaVu Sans"),
                                             QStringLiteral("sans-serif")});
}

QFont cellFont(const QString& family, int height, bool bold)
{
    QFont font(family);
    font.setBold(bold);
    if (height <= 0) {
        font.setPixelSize(height < 0 ? -height : 13);
        return font;
    }
    // The cell grows with the pixel size but not in step with it, so search
    // downwards from the height itself, which is always too large.
    for (int pixels = height; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= height)
            return font;
    }
    font.setPixelSize(1);
    return font;
}
