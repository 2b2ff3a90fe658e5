#pragma once
// Every key, pointer and touch gesture the window answers to, and what each
// does: the one list both front-ends show on F1 and dispatch the window's own
// keys from, so that no key works without being listed. The controls' keys
// (Tab, the arrows on a bar, Space on a button) are the controls' own.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kondrela {

// What a key or gesture does; each front-end holds its text in every language.
enum class KeyAction : std::int32_t {
    open_measuring,     // the measuring window (the page's panel)
    follow_next,        // follow the next electron
    let_go,             // let the followed electron go
    describe_scene,     // the scene in words to a screen reader
    slow_motion,        // the next share of real time
    single_frame,       // one frame while the animation stands
    copy_link,          // the link to these settings to the clipboard
    show_link_code,     // the link as a QR code (the page)
    save_picture,       // the window as a PNG picture
    show_keys,          // this list
    open_context_menu,  // the window's context menu
    follow_at,          // follow the electron clicked, or let it go
    count               // not an action: how many there are
};

// A key by what is written on it; each front-end maps it to its own code.
enum class Key : std::int32_t { none, f1, escape, period, d, f, l, m, q, s };

// How the window is reached.
enum class Gesture : std::int32_t {
    key,               // a key, with Ctrl held or without
    context_menu_key,  // the key that opens a context menu, as the system delivers it
    click_field,       // the left button or a tap on the field
    right_click,       // the right button anywhere on the window
    long_touch,        // a finger held on the field or the window's background
    count              // not a gesture: how many there are
};

// Which front-ends answer to an entry.
enum FrontEnds : std::uint32_t { kDesktop = 1, kPage = 2, kBothFrontEnds = kDesktop | kPage };

struct KeyEntry {
    Gesture gesture = Gesture::key;
    Key key = Key::none;   // for Gesture::key
    bool control = false;  // with Ctrl held
    KeyAction action = KeyAction::count;
    std::uint32_t front_ends = kBothFrontEnds;
};

// In the order the list is shown: F1, the keys in the context menu's order,
// then the gestures.
std::span<const KeyEntry> key_list();

// How a key is written in the list and the menus, the same in every
// language: "F", "Esc", "Ctrl+M".
std::string_view key_name(Key key);
std::string key_text(const KeyEntry& entry);

} // namespace kondrela
