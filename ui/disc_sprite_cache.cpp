/*
 * Finds a sprite by colour and size, trying the last one used before the other slots, and on a
 * miss draws it into the slots in turn.
 */
#include "disc_sprite_cache.h"

const DiscSprite& DiscSpriteCache::sprite(QRgb fill, int width, int height)
{
    // Discs come in runs of one kind: the atoms, then the electrons.
    if (last_ != nullptr && last_->isFor(fill, width, height))
        return *last_;
    for (const DiscSprite& kept : sprites_) {
        if (kept.isFor(fill, width, height)) {
            last_ = &kept;
            return kept;
        }
    }
    // A reference returned earlier for this slot now shows the new disc, so callers should not
    // hold on to one.
    DiscSprite& fresh = sprites_[next_];
    next_ = (next_ + 1) % sprites_.size();
    fresh = DiscSprite(fill, width, height);
    last_ = &fresh;
    return fresh;
}

void DiscSpriteCache::clear()
{
    last_ = nullptr;
    for (DiscSprite& sprite : sprites_)
        sprite = DiscSprite();
}
