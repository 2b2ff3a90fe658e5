#pragma once
// A check that describes what it found broken, or gives an empty string when
// everything held (as those of world_invariants.h do), as a gtest assertion.

#include <gtest/gtest.h>

#include <string>

namespace kondrela::testing {

inline ::testing::AssertionResult kept(const std::string& broken)
{
    if (broken.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << broken;
}

} // namespace kondrela::testing
