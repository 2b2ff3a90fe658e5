/*
 * Gathers start settings one parameter at a time into a single process-wide value and carries them
 * over to the session. The caller reads each parameter first, starts the session with the seed
 * held here, and then applies the rest, because applying acts on the running session. The last
 * function goes the other way and turns the session's present state back into a link's query.
 */
#include "start_settings_api.h"

#include "api_session.h"
#include "api_text.h"
#include "number_locale.h"
#include "start_settings.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

kondrela::StartSettings taken{};

} // namespace

extern "C" {

std::int32_t kondrela_read_start_setting(std::int32_t name_size, std::int32_t value_size)
{
    const std::optional<std::string_view> name = api_input(0, name_size);
    if (!name)
        return -1;
    const auto setting = kondrela::start_setting_named(*name);
    if (!setting)
        return -1;
    const std::optional<std::string_view> value = api_input(name_size, value_size);
    // An empty text means the value was taken. A value reaching past the input skips the parser
    // and gets the same expected-value text as a refused one.
    if (value && kondrela::read_start_setting(taken, *setting, *value))
        return api_text({});
    return api_text(kondrela::expected_value(*setting));
}

void kondrela_clear_start_settings()
{
    taken = {};
}

std::int64_t kondrela_start_seed()
{
    return taken.seed ? static_cast<std::int64_t>(*taken.seed) : -1;
}

std::uint32_t kondrela_apply_start_settings()
{
    return api_change_bits(kondrela::apply_start_settings(api_session(), taken));
}

std::int32_t kondrela_measure_box_ticked()
{
    return api_session().measure_box_ticked() ? 1 : 0;
}

std::int32_t kondrela_offered_language(std::int32_t tag_size, std::int32_t offered_size)
{
    const std::optional<std::string_view> tag = api_input(0, tag_size);
    const std::optional<std::string_view> list = tag ? api_input(tag_size, offered_size) : std::nullopt;
    if (!list)
        return -1;
    std::vector<std::string_view> offered;
    std::string_view rest = *list;
    for (;;) {
        const std::size_t comma = rest.find(',');
        // At the last code `comma` is npos, so substr takes the whole rest: "cs,en" gives two
        // entries, and an empty list gives one empty entry.
        offered.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    const std::string_view language = kondrela::offered_language_of(*tag, offered);
    // Compares addresses, not characters: the language must be a view into this same list, and an
    // equal text stored elsewhere would give -1.
    const auto found = std::ranges::find_if(offered, [&](std::string_view code) { return code.data() == language.data(); });
    return language.empty() || found == offered.end() ? -1 : static_cast<std::int32_t>(found - offered.begin());
}

std::int32_t kondrela_start_query(std::int32_t language_size)
{
    const std::string_view language = api_input(0, language_size).value_or("");
    const kondrela::StartQuery query(kondrela::current_start_settings(api_session()), language);
    return api_text(query.view());
}
}
