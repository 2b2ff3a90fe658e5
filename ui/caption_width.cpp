/*
 * Takes the width from a single font metrics layout if isPlainOneLiner finds nothing in the label
 * that would alter it, and otherwise asks the label itself.
 */
#include "caption_width.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace {

bool isPlainOneLiner(const QLabel& label)
{
    const QString& text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText
        || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    // An ampersand can mark a shortcut key, which is not drawn as typed, so such a text is left to
    // QLabel.
    return plain && !label.wordWrap() && label.margin() == 0 && label.indent() <= 0 && label.frameWidth() == 0
        && label.minimumWidth() == 0 && label.contentsMargins().isNull() && !text.contains(QLatin1Char('&'))
        && !text.contains(QLatin1Char('\n'));
}

} // namespace

int captionWidth(const QLabel& label)
{
    if (!isPlainOneLiner(label))
        return label.sizeHint().width();
    // Measured as QLabel measures a plain text: aligned left, within a box of
    // 2000 x 2000 pixels.
    const QString& text = label.text();
    // The text's own direction decides, not the widget's layout direction.
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, label.alignment()))
        & ~int(Qt::AlignVCenter | Qt::AlignHCenter);
    return QFontMetrics(label.font()).boundingRect(0, 0, 2000, 2000, flags, text).width();
}
