#pragma once
// Which regional settings a window's numbers follow, and which language a
// locale's name names. The Czech window takes the regional settings' decimal
// separator whatever their language, as it always has; a window in another
// language takes it only when the settings are in that language, and its own
// language's otherwise (an English window under German settings writes 1.5, a
// German one under Swiss German 1.5, a German one under US English 1,5).
//
// Both front-ends name locales their own way (a POSIX locale "de_CH.UTF-8", a
// browser's language tag "de-CH"); both go through these rules. A name that
// names no language ("C", "POSIX", "C.UTF-8", "", "x-!!") is input like any
// other: it leads to the usual choice, never to an error.

#include <span>
#include <string>
#include <string_view>

namespace kondrela {

// The language a locale's name starts with, as it is written ("cs" of
// "cs_CZ.UTF-8", "CS" of "CS-cz"): two or three letters; empty for a name
// that does not start with a language.
std::string_view language_of(std::string_view locale);

// Whether two locales' names start with the same language, whatever the case.
bool same_language(std::string_view locale, std::string_view other_locale);

// The one of offered whose language the locale's name starts with, whatever
// the case ("UK_ua" and "uk-UA" give "uk"); empty when none is.
std::string_view offered_language_of(std::string_view locale, std::span<const std::string_view> offered);

// window_language: the window's ("cs", "en" …); regional_locale: the name of
// the regional settings' locale ("de_CH", "en-US", "C").
bool numbers_follow_region(std::string_view window_language, std::string_view regional_locale);

// The language tag whose numbers the window writes (numbers_follow_region):
// the regional settings' language, script and region as a tag ("de-CH" of
// "de_CH.UTF-8@euro"), or the window's language. The C locale writes its
// numbers as English does; a regional name that names no language gives the
// window's language. Always a well-formed tag, or empty when the window's
// language is not one either.
std::string number_format_tag(std::string_view window_language, std::string_view regional_locale);

} // namespace kondrela
