/*
 * Turns the names of the window's language and the regional locale into one tag for writing
 * numbers. number_format_tag() first chooses which of the two names counts, then reads it subtag
 * by subtag and copies only those that pass a check. Languages may come in either case, since
 * comparisons ignore it and the tag is written in a fixed one.
 */
#include "number_locale.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace kondrela {
namespace {

constexpr std::string_view kCzech = "cs";
// What the C locale writes its numbers as.
constexpr std::string_view kCLocaleNumbers = "en";

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool all_of(std::string_view text, bool (*test)(char))
{
    return std::ranges::all_of(text, test);
}

char lower(char c)
{
    // std::tolower is undefined for a negative char other than EOF, so the byte goes through
    // unsigned char first.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

char upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

bool is_c_locale(std::string_view locale)
{
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("C@");
}

// language[_territory][.codeset][@modifier], or a tag: subtags apart by - or _.
class Subtags {
public:
    // Cuts off codeset and modifier; find_first_of gives npos when there is neither, and min turns
    // that into the full length.
    explicit Subtags(std::string_view locale)
        : rest_(locale.substr(0, std::min(locale.find_first_of(".@"), locale.size())))
    {
    }

    std::string_view peek() const { return rest_.substr(0, std::min(rest_.find_first_of("-_"), rest_.size())); }

    void skip()
    {
        const std::size_t apart = rest_.find_first_of("-_");
        // After the last subtag rest_ becomes empty, so a further peek() gives an empty view,
        // which fails the checks on language, script and region.
        rest_ = apart == std::string_view::npos ? std::string_view() : rest_.substr(apart + 1);
    }

private:
    std::string_view rest_;
};

bool is_language(std::string_view subtag)
{
    return subtag.size() >= 2 && subtag.size() <= 3 && all_of(subtag, is_letter);
}

} // namespace

// The result is a view into locale and must not outlive its text.
std::string_view language_of(std::string_view locale)
{
    const std::string_view language = Subtags(locale).peek();
    return is_language(language) ? language : std::string_view();
}

bool same_language(std::string_view locale, std::string_view other_locale)
{
    const std::string_view language = language_of(locale);
    return !language.empty() && equal_ignoring_case(language, language_of(other_locale));
}

std::string_view offered_language_of(std::string_view locale, std::span<const std::string_view> offered)
{
    const auto found = std::ranges::find_if(offered, [&](std::string_view language) {
        // The size check passes only bare languages: an offered "pt-BR" starts with "pt", but is 5
        // characters long, not 2.
        return same_language(locale, language) && language_of(language).size() == language.size();
    });
    return found == offered.end() ? std::string_view() : *found;
}

bool numbers_follow_region(std::string_view window_language, std::string_view regional_locale)
{
    return same_language(window_language, kCzech) || same_language(window_language, regional_locale);
}

std::string number_format_tag(std::string_view window_language, std::string_view regional_locale)
{
    std::string_view locale = window_language;
    if (numbers_follow_region(window_language, regional_locale)) {
        // Tested before the language, as "C" names none and would otherwise leave the window's
        // language in place.
        if (is_c_locale(regional_locale))
            locale = kCLocaleNumbers;
        else if (!language_of(regional_locale).empty())
            locale = regional_locale;
    }
    // Only the parts that choose how numbers are written, each checked, so
    // that the tag is well formed whatever the name held.
    Subtags subtags(locale);
    std::string tag;
    const std::string_view language = subtags.peek();
    if (!is_language(language))
        return tag;
    std::ranges::transform(language, std::back_inserter(tag), lower);
    subtags.skip();
    // A script is optional, and only a match is skipped: "zh_hant_TW" gives "zh-Hant-TW", while in
    // "de_CH" the "CH" stays to be read as the region.
    if (const std::string_view script = subtags.peek(); script.size() == 4 && all_of(script, is_letter)) {
        tag += '-';
        tag += upper(script[0]);
        std::ranges::transform(script.substr(1), std::back_inserter(tag), lower);
        subtags.skip();
    }
    const std::string_view region = subtags.peek();
    // Three digits are a region too, so "es-419" is kept whole.
    if ((region.size() == 2 && all_of(region, is_letter)) || (region.size() == 3 && all_of(region, is_digit))) {
        tag += '-';
        std::ranges::transform(region, std::back_inserter(tag), upper);
    }
    return tag;
}

} // namespace kondrela
