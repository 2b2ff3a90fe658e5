#pragma once
// Which regional settings a window's numbers follow. The Czech window takes
// the regional settings' decimal separator whatever their language, as it
// always has; a window in another language takes it only when the settings
// are in that language, and its own language's otherwise (an English window
// under German settings writes 1.5, a German one under Swiss German 1.5, a
// German one under US English 1,5).

#include <string_view>

namespace kondrela {

// The language a locale's name starts with, "cs_CZ", "cs-CZ" and "CS" alike.
bool same_language(std::string_view locale, std::string_view other_locale);

// window_language: the window's ("cs", "en" …); regional_locale: the name of
// the regional settings' locale ("de_CH", "en-US", "C").
bool numbers_follow_region(std::string_view window_language, std::string_view regional_locale);

} // namespace kondrela
