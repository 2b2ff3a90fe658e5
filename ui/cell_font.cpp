#include "cell_font.h"

#include <cell_font_size.h>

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
    const int pixels = kondrela::pixel_size_for_cell(height, [&font](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).height();
    });
    font.setPixelSize(pixels);
    return font;
}
