// Writes the discs of the field, an atom and an electron, as the desktop's
// DiscSprite rasterises them at a device pixel ratio of 1, so that the web
// page blits the very same pixels:
//
//   {"atom": {"width": 20, "height": 20, "pixels": [...]}, "electron": {...}}
//
// pixels holds width x height entries row after row: -1 where the disc leaves
// the field as it is, otherwise the opaque colour as 0xRRGGBB.
//
// The sizes and colours are those of ui/field_drawing.cpp: a disc of radius r
// centred on (x, y) fills the box from (x - r, y - r) to (x + r, y + r),
// right and bottom exclusive.

#include "disc_sprite.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

QString discJson(QRgb fill, int radius)
{
    const int size = 2 * radius;
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The sprite copies only the pixels of its disc; the rest stays transparent.
    const DiscSprite sprite(fill, size, size);
    sprite.drawOn({picture.bits(), picture.bytesPerLine(), picture.width(), picture.height()}, 0, 0);
    QString json = QStringLiteral("{\"width\": %1, \"height\": %1, \"pixels\": [").arg(size);
    for (int y = 0; y < size; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            if (x + y > 0)
                json += QLatin1Char(',');
            json += qAlpha(line[x]) == 0 ? QStringLiteral("-1") : QString::number(line[x] & 0xffffffu);
        }
    }
    return json + QStringLiteral("]}");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kondrela-disc-masks OUTPUT.json\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "kondrela-disc-masks: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "{\"atom\": " << discJson(qRgb(0, 0, 255), 10) << ",\n \"electron\": " << discJson(qRgb(255, 0, 0), 6)
        << "}\n";
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
