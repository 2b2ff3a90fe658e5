// Saves the desktop window's field as PNG after it has started from a seed,
// its voltage bar has been set and some frames have been drawn, on Qt's
// offscreen platform at a device pixel ratio (1 unless given), in the
// bitmap's screen pixels:
//
//   web_reference_field SEED VOLTAGE FRAMES OUTPUT.png [RATIO]

#include "image_canvas.h"
#include "main_window.h"

#include <QApplication>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: web_reference_field SEED VOLTAGE FRAMES OUTPUT.png [RATIO]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", argc == 6 ? QByteArray(argv[5]) : QByteArray("1"));
    QApplication application(argc, argv);
    MainWindow window(nullptr, static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    window.findChild<QScrollBar*>(QStringLiteral("voltageBar"))->setValue(std::atoi(argv[2]));
    for (int frame = std::atoi(argv[3]); frame > 0; --frame)
        window.showNextFrame();
    const QImage field = window.findChild<ImageCanvas*>(QStringLiteral("field"))->image();
    return field.save(QString::fromLocal8Bit(argv[4]), "PNG") ? 0 : 1;
}
