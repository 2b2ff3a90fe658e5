#pragma once
// The start settings (session/start_settings.h) as C functions for the web page,
// beside the session's (session_api.h) and over the same session. The page
// hands each of its link's parameters here; the ones taken wait for the
// start-up. Texts cross as text_api.h has them.

#include "module_export.h"
#include "text_api.h"

#include <cstdint>

extern "C" {

// The parameter's name and then its value, one after the other in the input.
// Returns -1 when no start setting has that name; otherwise gives what was
// expected ("expected a whole number ..."), empty when the value was taken.
// A value reaching past the input is refused.
std::int32_t KONDRELA_EXPORT(kondrela_read_start_setting)(std::int32_t name_size, std::int32_t value_size);
// Forgets the settings taken.
void KONDRELA_EXPORT(kondrela_clear_start_settings)();
// The seed taken, or -1 for none: the start-up's (kondrela_start_up).
std::int64_t KONDRELA_EXPORT(kondrela_start_seed)();
// The settings taken, applied to the session just started up
// (kondrela::apply_start_settings); returns its change bits.
std::uint32_t KONDRELA_EXPORT(kondrela_apply_start_settings)();
// The session's measure box, which a front-end's form shows.
std::int32_t KONDRELA_EXPORT(kondrela_measure_box_ticked)();
// The language of a browser's language tag among those on offer
// (kondrela::offered_language_of, whatever the case; a tag that is not one,
// "C" or "", names none): the tag and then the offered codes, apart by
// commas, one after the other in the input. Returns the offered code's
// index, or -1.
std::int32_t KONDRELA_EXPORT(kondrela_offered_language)(std::int32_t tag_size, std::int32_t offered_size);
// Gives the query of a link to the session as it stands, with lang= from the
// language_size bytes of the input when there are any.
std::int32_t KONDRELA_EXPORT(kondrela_start_query)(std::int32_t language_size);
}
