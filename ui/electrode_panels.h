#pragma once
// The two electrode panels beside the field: white, with the edge line that
// meets the field, and from 1 V up nine signs each, "-" on the negative
// panel and "+" on the positive one, one size step larger every 8 V.

#include "image_canvas.h"

#include <cstdint>

void drawElectrodePanels(ImageCanvas& negative, ImageCanvas& positive, bool signsShown, std::int32_t signScale);
