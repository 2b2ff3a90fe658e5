// Where the measuring window opens beside the main window.

#include "window_placement.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of main window, frame and screen rectangles through placeBeside and compares the
// corner it returns.
TEST(WindowPlacement, RightElseBelowElseWhereItOverlapsLeast)
{
    struct Case {
        const char* what;
        QRect main;
        QSize frame;
        QRect screen;
        QPoint expected;
    };
    const QRect wide(0, 0, 1920, 1080);
    // Right of the main window is x 15 + 1014 = 1029, below it y 9 + 631 = 640. In the fourth case
    // 1029 + 700 passes 1280 and 640 + 500 passes 1024, so the frame ends at the screen's corner:
    // 1280 - 700 = 580, 1024 - 500 = 524.
    const Case cases[] = {
        {"room on the right", QRect(15, 9, 1014, 631), QSize(700, 500), wide, QPoint(1029, 9)},
        {"screen with an offset", QRect(1935, 9, 1014, 631), QSize(700, 500), QRect(1920, 0, 1920, 1080),
         QPoint(2949, 9)},
        {"no room right, room below", QRect(15, 9, 1014, 631), QSize(700, 400), QRect(0, 0, 1280, 1100),
         QPoint(15, 640)},
        {"neither: moved in from the right, least overlap", QRect(15, 9, 1014, 631), QSize(700, 500),
         QRect(0, 0, 1280, 1024), QPoint(580, 524)},
        {"main window at the right edge: to its left", QRect(900, 9, 1014, 631), QSize(700, 500),
         QRect(0, 0, 1920, 600), QPoint(200, 9)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placeBeside(c.main, c.frame, c.screen), c.expected) << c.what;
        // Checks the table's own corner, which the line above ties to the result.
        EXPECT_TRUE(c.screen.contains(QRect(c.expected, c.frame))) << c.what << ": on the screen";
    }
}

} // namespace
