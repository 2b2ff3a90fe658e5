#pragma once
// The few disc sprites a picture uses, kept between frames: a frame of the
// field draws hundreds of discs of two kinds, and making a sprite costs far
// more than copying one.

#include "disc_sprite.h"

#include <QRgb>

#include <array>
#include <cstddef>

class DiscSpriteCache {
public:
    // The sprite of that colour and size, made when it is not kept; the
    // oldest one made gives way to it.
    const DiscSprite& sprite(QRgb fill, int width, int height);
    // Sprites are in screen pixels: a new device pixel ratio makes them new.
    void clear();

private:
    std::array<DiscSprite, 8> sprites_;
    std::size_t next_ = 0;
    const DiscSprite* last_ = nullptr;
};
