// The controls' effects, following an electron, and the readouts' texts.
#include "session.h"

#include "electrode_signs.h"

#include <algorithm>

namespace kondrela {

namespace {

// Sets the text and says, as a value label's bit, whether it changed.
std::uint32_t show(ReadoutText& shown, const ReadoutText& text, ValueLabel label)
{
    // An equal text returns no bit, so a front-end leaves that label alone.
    if (shown == text)
        return 0;
    shown = text;
    return label;
}

} // namespace

Changes Session::set_voltage(std::int32_t voltage)
{
    // Steps in the ring were computed at the old voltage; kept, they would replace this change
    // when shown.
    drop_frames_ahead();
    apply_voltage(world_, voltage);
    drift_.restart(world_);
    scene_drift_.restart(world_);
    // At 0 V the scale keeps its last value, which signs_shown() tells a front-end not to draw.
    if (signs_shown())
        world_.sign_scale = sign_scale_for(world_.voltage);
    Changes changes;
    changes.value_labels = kVoltageValue;
    changes.electrodes = true;
    changes.measurement_restarted = true;
    note_picture_state(changes, readouts_live_);
    // Each move of the bar puts the due time at least 1.5 s after it, so a drag is told once it
    // settles.
    scene_announcer_.changed(real_time_);
    return changes;
}

Changes Session::set_speed(std::int32_t speed)
{
    drop_frames_ahead();
    // Speeds 1..5 are stored as 2..6; speed() takes the 1 off again.
    world_.hop_length = speed + 1;
    scene_announcer_.changed(real_time_);
    Changes changes;
    changes.value_labels = kSpeedValue;
    return changes;
}

void Session::set_measure_box(bool ticked)
{
    drop_frames_ahead();
    measure_box_ = ticked;
}

Changes Session::toggle_running()
{
    world_.running = !world_.running;
    // The first frame after a start comes a whole frame interval later; a
    // stop is not a slow pace, so the pace is measured afresh either way.
    schedule_.next_frame = model_time_ + kFrameMicroseconds;
    // Comes after next_frame is set: dropping hands the schedule to the ring, and the next run
    // continues from there.
    drop_frames_ahead();
    pace_.restart();
    Changes changes;
    changes.running_changed = true;
    return changes;
}

void Session::clock_tick()
{
    drop_frames_ahead();
    kondrela::clock_tick(world_);
}

Changes Session::single_frame()
{
    if (world_.running)
        return {};
    return frame();
}

Changes Session::reset_measurement()
{
    drop_frames_ahead();
    kondrela::reset_measurement(world_);
    // scene_drift_ runs on, since it counts from the last voltage change and not from the
    // measurement's start.
    drift_.restart(world_);
    Changes changes = shown_readouts();
    changes.measurement_restarted = true;
    note_picture_state(changes, readouts_live_);
    return changes;
}

Changes Session::refresh_readouts()
{
    drop_frames_ahead();
    Changes changes = shown_readouts();
    note_picture_state(changes, readouts_live_);
    return changes;
}

void Session::set_decimal_separator(std::string_view separator)
{
    // The ring's steps carry readout texts already written with the old separator.
    drop_frames_ahead();
    // An empty separator becomes "." too; the size check also keeps the copy below within the
    // array.
    if (separator.empty() || separator.size() > separator_.size())
        separator = ".";
    std::copy(separator.begin(), separator.end(), separator_.begin());
    separator_size_ = separator.size();
}

// The descriptions tell the readouts while they follow the measurement: a
// new text is announced when they did before this change, a turn of that
// state always, and a new voltage always.
void Session::note_picture_state(Changes& changes, bool readouts_were_live) const
{
    const bool readouts_changed = (changes.value_labels & kReadoutValues) != 0;
    if ((readouts_changed && readouts_were_live) || changes.readouts_live_changed
        || (changes.value_labels & kVoltageValue) != 0)
        changes.picture_state_changed = true;
}

Changes Session::shown_readouts()
{
    const ReadoutValues values = readout_values(world_);
    ReadoutText text;
    Changes changes;
    write_integer_text(values.passed, text);
    changes.value_labels |= show(passed_text_, text, kPassedValue);
    write_integer_text(values.rate, text);
    changes.value_labels |= show(rate_text_, text, kRateValue);
    write_number_text(values.time, std::string_view(separator_.data(), separator_size_), text);
    changes.value_labels |= show(time_text_, text, kTimeValue);
    return changes;
}

Changes Session::follow_at(std::int32_t x, std::int32_t y)
{
    const int electron = ElectronFollow::nearest(world_, x, y);
    // Electrons count from 1, so 0 means none was within reach.
    if (electron == 0)
        return {};
    if (electron == follow_.electron())
        return let_go();
    follow_.pick(world_, electron);
    return followed_changes();
}

Changes Session::follow_next()
{
    follow_.pick(world_, ElectronFollow::next(follow_.electron()));
    return followed_changes();
}

Changes Session::follow(std::int32_t electron)
{
    if (electron < 1 || electron > kElectrons)
        return {};
    follow_.pick(world_, electron);
    return followed_changes();
}

Changes Session::let_go()
{
    // Leaves before followed_changes(), which would push back a summary already waiting though
    // nothing changed.
    if (follow_.electron() == 0)
        return {};
    follow_.let_go();
    return followed_changes();
}

Changes Session::followed_changes()
{
    scene_announcer_.changed(real_time_);
    return field_changes();
}

Changes Session::field_changes() const
{
    Changes changes;
    changes.field = true;
    // Between start-up and the first frame the field shows atoms alone, and following an electron
    // then does not bring the electrons out.
    changes.field_electrons = electrons_shown_;
    return changes;
}

double Session::counted_current() const
{
    // 30 passed in 4 measured seconds gives 7.5; before any time is measured it is 0 rather than a
    // division by zero.
    return world_.elapsed > 0 ? static_cast<double>(world_.passed) / world_.elapsed : 0.0;
}

} // namespace kondrela
