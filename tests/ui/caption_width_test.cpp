#include "caption_width.h"

#include "main_window.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

// Every label of the window, in the fonts its style sheets give, against
// QLabel's own size hint for texts of every kind a caption may hold; labels
// with a margin, a frame or rich text are measured by the size hint itself.
TEST(CaptionWidth, IsTheSizeHintsWidthForEveryLabelAndText)
{
    MainWindow mainWindow;
    QLabel framed;
    framed.setFrameStyle(QFrame::Box);
    QLabel with_margin;
    with_margin.setMargin(3);
    QLabel wrapping;
    wrapping.setWordWrap(true);
    QList<QLabel*> labels = mainWindow.findChildren<QLabel*>();
    labels << &framed << &with_margin << &wrapping;
    ASSERT_GT(labels.size(), 10);

    const char* const texts[] = {
        "", "0", "1", "7", "10", "111", "1,5", "12.3", "-98", "99999,9", "1234567890", "123456789012345",
        "0 V", "100 V", "čas:", "počet elektronů za sekundu:", "<b>12</b>", "&1", "a\nb", "  3  ",
    };
    for (QLabel* label : labels) {
        const QString before = label->text();
        for (const char* text : texts) {
            label->setText(QString::fromUtf8(text));
            EXPECT_EQ(captionWidth(*label), label->sizeHint().width())
                << label->objectName().toStdString() << " showing \"" << text << '"';
        }
        label->setText(before);
    }
}

} // namespace
