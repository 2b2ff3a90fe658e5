#include "start_settings_api.h"

#include "api_session.h"
#include "number_locale.h"
#include "start_settings.h"

#include <algorithm>
#include <array>
#include <vector>
#include <string_view>

namespace {

std::array<char, 256> start_text{};
kondrela::StartSettings taken{};

std::int32_t put_text(std::string_view text)
{
    const std::size_t size = std::min(text.size(), start_text.size());
    std::copy_n(text.begin(), size, start_text.begin());
    return static_cast<std::int32_t>(size);
}

bool fits(std::int32_t first, std::int32_t size)
{
    return first >= 0 && size >= 0 && static_cast<std::size_t>(first) + static_cast<std::size_t>(size) <= start_text.size();
}

} // namespace

extern "C" {

char* kondrela_start_text()
{
    return start_text.data();
}

std::int32_t kondrela_start_text_size()
{
    return static_cast<std::int32_t>(start_text.size());
}

std::int32_t kondrela_read_start_setting(std::int32_t name_size, std::int32_t value_size)
{
    if (!fits(0, name_size))
        return -1;
    const auto setting = kondrela::start_setting_named({start_text.data(), static_cast<std::size_t>(name_size)});
    if (!setting)
        return -1;
    if (fits(name_size, value_size)) {
        const std::string_view value(start_text.data() + name_size, static_cast<std::size_t>(value_size));
        if (kondrela::read_start_setting(taken, *setting, value))
            return 0;
    }
    return put_text(kondrela::expected_value(*setting));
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
    if (!fits(0, tag_size) || !fits(tag_size, offered_size))
        return -1;
    const std::string_view tag(start_text.data(), static_cast<std::size_t>(tag_size));
    std::vector<std::string_view> offered;
    std::string_view rest(start_text.data() + tag_size, static_cast<std::size_t>(offered_size));
    for (;;) {
        const std::size_t comma = rest.find(',');
        offered.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    const std::string_view language = kondrela::offered_language_of(tag, offered);
    const auto found = std::ranges::find_if(offered, [&](std::string_view code) { return code.data() == language.data(); });
    return language.empty() || found == offered.end() ? -1 : static_cast<std::int32_t>(found - offered.begin());
}

std::int32_t kondrela_start_query(std::int32_t language_size)
{
    const std::string_view language(start_text.data(), fits(0, language_size) ? static_cast<std::size_t>(language_size) : 0);
    const kondrela::StartQuery query(kondrela::current_start_settings(api_session()), language);
    return put_text(query.view());
}
}
