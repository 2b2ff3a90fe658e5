// The exchange with a session computing frames elsewhere (the page's model
// worker): where it starts from, the steps it computes, and which of them this
// session takes into its ring.
#include "session.h"

#include <algorithm>

namespace kondrela {

void Session::ahead_start(AheadStart& into) const
{
    if (ahead_.empty())
        copy_shown_state(into.state);
    else
        into.state = ahead_.back().state;
    into.measure_box = measure_box_;
    into.separator = separator_;
    into.separator_size = separator_size_;
    into.next_frame = ahead_.next_frame();
    into.next_tick = ahead_.next_tick();
    into.generation = generation_;
}

void Session::compute_from(const AheadStart& start)
{
    show_state(start.state);
    measure_box_ = start.measure_box;
    separator_ = start.separator;
    separator_size_ = std::min(start.separator_size, separator_.size());
    schedule_ = StepSchedule{start.next_frame, start.next_tick};
    ahead_.clear(schedule_.next_frame, schedule_.next_tick);
    generation_ = start.generation;
}

// The step after the last, as compute_ahead() computes it.
bool Session::compute_step(ComputedStep& into)
{
    if (!world_.running)
        return false;
    const ScheduledStep next = schedule_.next();
    into.changes = run_step(next.frame);
    schedule_.pass(next);
    into.step.due = next.due;
    into.step.frame = next.frame;
    copy_shown_state(into.step.state);
    into.generation = generation_;
    return true;
}

StepTaken Session::take_step(const ComputedStep& computed)
{
    const ScheduledStep offered{computed.step.due, computed.step.frame};
    const ScheduledStep expected = ahead_schedule().next();
    if (computed.generation != generation_ || offered < expected)
        return StepTaken::outdated;
    if (!world_.running || ahead_.full() || offered > expected)
        return StepTaken::not_yet;
    const std::size_t slot = ahead_.back_index();
    ahead_.at(slot).state = computed.step.state;
    ahead_changes_[slot] = computed.changes;
    push_next_ahead();
    ++steps_taken_;
    return StepTaken::taken;
}

} // namespace kondrela
