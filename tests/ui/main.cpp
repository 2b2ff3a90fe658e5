// Runs the window's tests inside the program's own application object.

#include "guarded_application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    GuardedApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("kondrela kovů"));
    return RUN_ALL_TESTS();
}
