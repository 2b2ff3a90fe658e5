#pragma once
// The window's logical pixels in the screen's pixels at a device pixel
// ratio, as both front-ends draw their pictures there.

#include <cmath>
#include <cstdint>

namespace kondrela {

// Rounded half up, so that a box keeps its size in screen pixels wherever it
// lies whenever its logical size times the ratio is whole.
inline std::int32_t to_device_pixels(std::int32_t logical, double ratio)
{
    if (ratio == 1)
        return logical;
    return static_cast<std::int32_t>(std::floor(logical * ratio + 0.5));
}

} // namespace kondrela
