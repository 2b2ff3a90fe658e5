#include "number_locale.h"

#include <algorithm>
#include <cctype>

namespace kondrela {
namespace {

constexpr std::string_view kCzech = "cs";

std::string_view language_of(std::string_view locale)
{
    return locale.substr(0, std::min(locale.find_first_of("-_.@"), locale.size()));
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool same_language(std::string_view locale, std::string_view other_locale)
{
    const std::string_view language = language_of(locale);
    return !language.empty() && equal_ignoring_case(language, language_of(other_locale));
}

bool numbers_follow_region(std::string_view window_language, std::string_view regional_locale)
{
    return same_language(window_language, kCzech) || same_language(window_language, regional_locale);
}

} // namespace kondrela
