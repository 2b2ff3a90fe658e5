/*
 * Holds one constant table of keys and gestures with the action each stands for, and the names the
 * keys are shown under. key_list() hands out a view of the table itself, which stays valid for the
 * whole run. key_text() builds on key_name(), adding the Ctrl prefix where an entry asks for it.
 */
#include "key_list.h"

#include <array>

namespace kondrela {

namespace {

// Sets control to false, so the entries with Ctrl are written out in full below; that flag is what
// tells S from Ctrl+S.
constexpr KeyEntry press(Key key, KeyAction action, std::uint32_t front_ends = kBothFrontEnds)
{
    return {Gesture::key, key, false, action, front_ends};
}

constexpr KeyEntry gesture(Gesture gesture, KeyAction action, std::uint32_t front_ends = kBothFrontEnds)
{
    // With Key::none, key_text() gives an empty string for such an entry.
    return {gesture, Key::none, false, action, front_ends};
}

constexpr std::array kKeyList = {
    press(Key::f1, KeyAction::show_keys),
    KeyEntry{Gesture::key, Key::m, true, KeyAction::open_measuring, kBothFrontEnds},
    press(Key::f, KeyAction::follow_next),
    press(Key::escape, KeyAction::let_go),
    press(Key::d, KeyAction::describe_scene),
    press(Key::s, KeyAction::slow_motion),
    press(Key::period, KeyAction::single_frame),
    press(Key::l, KeyAction::copy_link),
    press(Key::q, KeyAction::show_link_code, kPage),
    KeyEntry{Gesture::key, Key::s, true, KeyAction::save_picture, kBothFrontEnds},
    gesture(Gesture::context_menu_key, KeyAction::open_context_menu),
    gesture(Gesture::click_field, KeyAction::follow_at),
    gesture(Gesture::right_click, KeyAction::open_context_menu),
    gesture(Gesture::long_touch, KeyAction::open_context_menu, kPage),
};

} // namespace

std::span<const KeyEntry> key_list()
{
    return kKeyList;
}

std::string_view key_name(Key key)
{
    switch (key) {
    case Key::f1: return "F1";
    case Key::escape: return "Esc";
    case Key::period: return ".";
    case Key::d: return "D";
    case Key::f: return "F";
    case Key::l: return "L";
    case Key::m: return "M";
    case Key::q: return "Q";
    case Key::s: return "S";
    case Key::none: break;
    }
    return "";
}

std::string key_text(const KeyEntry& entry)
{
    return (entry.control ? std::string("Ctrl+") : std::string()) + std::string(key_name(entry.key));
}

} // namespace kondrela
