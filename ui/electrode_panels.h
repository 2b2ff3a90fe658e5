#pragma once
// The two electrode panels beside the field, drawn where
// kondrela::electrode_signs puts their edge lines and signs.

#include "image_canvas.h"

#include <cstdint>

void drawElectrodePanels(ImageCanvas& negative, ImageCanvas& positive, bool signsShown, std::int32_t signScale);
