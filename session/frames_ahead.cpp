#include "frames_ahead.h"

namespace kondrela {

void FramesAhead::clear(std::int64_t next_frame, std::int64_t next_tick)
{
    first_ = 0;
    size_ = 0;
    frames_ = 0;
    next_frame_ = next_frame;
    next_tick_ = next_tick;
}

void FramesAhead::push(bool frame, std::int64_t due, std::int64_t next_frame, std::int64_t next_tick)
{
    StepAhead& step = steps_[back_index()];
    step.due = due;
    step.frame = frame;
    ++size_;
    if (frame)
        ++frames_;
    next_frame_ = next_frame;
    next_tick_ = next_tick;
}

void FramesAhead::pop()
{
    if (steps_[first_].frame)
        --frames_;
    first_ = (first_ + 1) % kCapacity;
    --size_;
    // Emptied, the next run fills the same slots as the last: the window's
    // runs keep to a few of them, which stay in the processor's caches.
    if (size_ == 0)
        first_ = 0;
}

} // namespace kondrela
