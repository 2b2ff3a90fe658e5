// The time base: real time, slowed, into model time, and the frames computed
// ahead in runs and shown when they fall due.
#include "session.h"

#include <algorithm>

namespace kondrela {

Changes Session::advance(std::int64_t elapsed_microseconds, std::int64_t budget_microseconds)
{
    // A negative elapsed time counts as none, so model time can't run backwards here.
    const std::int64_t real = std::max<std::int64_t>(elapsed_microseconds, 0);
    // One call moves the model by at most kCatchUpMicroseconds; real time beyond that is dropped,
    // not caught up later.
    const std::int64_t target = model_time_ + std::min(real, kCatchUpMicroseconds);
    const std::int64_t began = work_clock_.read();
    // The sum is capped at INT64_MAX, because a very large budget, used as no limit, would
    // overflow it.
    const std::int64_t stop_at = budget_microseconds > INT64_MAX - began ? INT64_MAX : began + budget_microseconds;
    const std::int64_t model_before = model_time_;
    Changes changes;
    std::int32_t frames = 0;
    bool out_of_time = false;
    bool spent = false;  // the last run stopped for the budget
    for (;;) {
        if (!world_.running) {
            // Only the clock runs, at no cost worth computing ahead.
            if (schedule_.next_tick > target)
                break;
            kondrela::clock_tick(world_);
            schedule_.pass({schedule_.next_tick, false});
            continue;
        }
        // An empty ring is refilled only when its next step is already due; otherwise the call
        // would start a run it doesn't need.
        if (ahead_schedule().next().due > target && ahead_.empty())
            break;
        if (ahead_.empty()) {
            // One run that used up the budget is enough for a call. With frames_from_elsewhere_
            // set, no run starts here at all, and the ring waits for take_step() to fill it.
            if (spent || frames_from_elsewhere_) {
                out_of_time = true;
                break;
            }
            spent = compute_ahead(stop_at);
        }
        const StepAhead& step = ahead_.front();
        if (step.due > target)
            break;
        changes.merge(ahead_changes_[ahead_.front_index()]);
        model_time_ = step.due;
        schedule_.pass({step.due, step.frame});
        if (step.frame) {
            record_shown_frame(step.state.world, step.state.readouts_live);
            ++frames;
        }
        // Only the last step due by target is copied into the session; earlier ones still add
        // their changes and their recorded frame.
        if (ahead_.size() == 1 || ahead_.after_front().due > target)
            show_state(step.state);
        // The pop comes last because step refers to the ring's front slot.
        ahead_.pop();
    }
    if (!world_.running)
        drop_frames_ahead();
    // Short of time, the model stops at its last step: it falls behind.
    if (!out_of_time)
        model_time_ = target;
    frames_run_ += frames;
    pace_.record(real, model_time_ - model_before, frames);
    return changes;
}

bool Session::compute_ahead(std::int64_t stop_at)
{
    // A new generation makes take_step() answer outdated to steps computed from an earlier start.
    ++generation_;
    bool spent = false;
    // run_step() works on the session's own state, so the state on show is parked here and put
    // back after the run.
    copy_shown_state(parked_);
    if (!ahead_.empty())
        show_state(ahead_.back().state);
    std::int64_t last_frame = INT64_MAX;
    while (ahead_.frames() < FramesAhead::kRunFrames && !ahead_.full()) {
        const std::size_t slot = ahead_.back_index();
        // If the budget ends at the frame due at 100000, the tick due at 100000 is still taken,
        // and the next frame, at 110000, ends the run.
        const ScheduledStep next = ahead_schedule().next();
        // Out of time, the run still takes the tick that falls due with its
        // last frame: the model's time stops there.
        if (spent && (next.frame || next.due > last_frame))
            break;
        ahead_changes_[slot] = run_step(next.frame);
        copy_shown_state(ahead_.at(slot).state);
        push_next_ahead();
        if (next.frame && work_clock_.read() >= stop_at) {
            spent = true;
            last_frame = next.due;
        }
    }
    show_state(parked_);
    return spent;
}

void Session::push_next_ahead()
{
    StepSchedule schedule = ahead_schedule();
    const ScheduledStep step = schedule.take_next();
    ahead_.push(step.frame, step.due, schedule.next_frame, schedule.next_tick);
}

bool Session::set_slow_motion(std::int32_t divisor)
{
    if (std::find(kSlowMotionDivisors.begin(), kSlowMotionDivisors.end(), divisor) == kSlowMotionDivisors.end())
        return false;
    slow_motion_ = divisor;
    // The remainder was counted in parts of the old divisor.
    slowed_remainder_ = 0;
    return true;
}

std::int32_t Session::next_slow_motion() const
{
    const auto at = std::find(kSlowMotionDivisors.begin(), kSlowMotionDivisors.end(), slow_motion_);
    // The last divisor wraps round to the first; slow_motion_ has to be in the list for this.
    return at + 1 == kSlowMotionDivisors.end() ? kSlowMotionDivisors.front() : *(at + 1);
}

Changes Session::advance_real(std::int64_t elapsed_microseconds, std::int64_t budget_microseconds)
{
    real_time_ += std::max<std::int64_t>(elapsed_microseconds, 0);
    // The remainder of each division is carried on so that no time is lost: at divisor 5, calls of
    // 16667 give 3333, 3333 and 3334, leaving 2, 4 and 1.
    const std::int64_t real = std::max<std::int64_t>(elapsed_microseconds, 0) + slowed_remainder_;
    slowed_remainder_ = real % slow_motion_;
    Changes changes = advance(real / slow_motion_, budget_microseconds);
    changes.scene_to_tell = scene_announcer_.due(real_time_);
    return changes;
}

} // namespace kondrela
