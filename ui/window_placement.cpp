#include "window_placement.h"

#include <algorithm>
#include <array>

namespace {

qint64 area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Moved into the screen as far as it fits; a frame larger than the screen
// keeps its top-left corner on it.
QPoint clamped(QPoint corner, const QSize& frame, const QRect& available)
{
    corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - frame.width())));
    corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - frame.height())));
    return corner;
}

} // namespace

QPoint placeBeside(const QRect& main, const QSize& frame, const QRect& available)
{
    const QPoint right(main.right() + 1, main.top());
    const QPoint below(main.left(), main.bottom() + 1);
    for (const QPoint& corner : {right, below})
        if (available.contains(QRect(corner, frame)))
            return corner;
    // The nearest places to the right, below, to the left and above, each
    // moved into the screen, then the screen's corners; the first that
    // overlaps least.
    const QPoint far(available.right() + 1 - frame.width(), available.bottom() + 1 - frame.height());
    const std::array candidates{
        clamped(right, frame, available),
        clamped(below, frame, available),
        clamped(QPoint(main.left() - frame.width(), main.top()), frame, available),
        clamped(QPoint(main.left(), main.top() - frame.height()), frame, available),
        clamped(far, frame, available),
        clamped(QPoint(available.left(), far.y()), frame, available),
        clamped(QPoint(far.x(), available.top()), frame, available),
        clamped(available.topLeft(), frame, available),
    };
    return *std::min_element(candidates.begin(), candidates.end(), [&](const QPoint& a, const QPoint& b) {
        return area(QRect(a, frame) & main) < area(QRect(b, frame) & main);
    });
}
