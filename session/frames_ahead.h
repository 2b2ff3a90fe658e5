#pragma once
// The frames the time base has computed ahead of the one on screen. The model
// runs its frames in runs, several back to back while the processor's caches
// still hold the pair table, and keeps each one's whole shown state here until
// its moment comes; the session then only moves the shown frame along. The
// ring is part of the session and never allocates.

#include "measurement.h"
#include "world.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kondrela {

// What a front-end reads of the session after one step of the model.
struct ShownState {
    World world;
    bool readouts_live;
    ReadoutText time_text;
    ReadoutText passed_text;
    ReadoutText rate_text;
};

// One frame or clock tick computed ahead: the state after it and the model
// time it falls due at. What it changed against the step before is the
// session's to keep, in a slot of the same index.
struct StepAhead {
    ShownState state;
    std::int64_t due;
    bool frame;
};

class FramesAhead {
public:
    // A run: one clock tick's worth of frames. The ring holds a run and the
    // ticks among it, and the steps of a whole catch-up (25 frames, their
    // ticks) that the page's model worker may have computed for one picture.
    static constexpr int kRunFrames = 10;
    static constexpr std::size_t kCapacity = 32;

    FramesAhead(std::int64_t next_frame, std::int64_t next_tick) : next_frame_(next_frame), next_tick_(next_tick) {}

    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == kCapacity; }
    std::size_t size() const { return size_; }
    int frames() const { return frames_; }
    // The model time of the next frame and tick after the last step computed.
    std::int64_t next_frame() const { return next_frame_; }
    std::int64_t next_tick() const { return next_tick_; }

    // Forgets every step: the next run starts from the frame on screen, whose
    // schedule is given.
    void clear(std::int64_t next_frame, std::int64_t next_tick);
    // The slot of the step after the last one: fill its state, then push().
    std::size_t back_index() const { return (first_ + size_) % kCapacity; }
    std::size_t front_index() const { return first_; }
    StepAhead& at(std::size_t index) { return steps_[index]; }
    const StepAhead& at(std::size_t index) const { return steps_[index]; }
    const StepAhead& front() const { return steps_[first_]; }
    // The step after the front one; the ring must hold two.
    const StepAhead& after_front() const { return steps_[(first_ + 1) % kCapacity]; }
    // The last step computed; the ring must not be empty.
    const StepAhead& back() const { return steps_[(first_ + size_ + kCapacity - 1) % kCapacity]; }
    // The step is a frame or a tick; the schedule goes on from the times given.
    void push(bool frame, std::int64_t due, std::int64_t next_frame, std::int64_t next_tick);
    void pop();

private:
    std::array<StepAhead, kCapacity> steps_{};
    std::size_t first_ = 0;
    std::size_t size_ = 0;
    int frames_ = 0;
    std::int64_t next_frame_;
    std::int64_t next_tick_;
};

} // namespace kondrela
