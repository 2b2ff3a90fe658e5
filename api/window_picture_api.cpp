/*
 * Passes the running session and the caller's date to the picture functions and leaves their
 * result in the shared text buffer.
 */
#include "window_picture_api.h"

#include "api_session.h"
#include "api_text.h"

#include <window_picture.h>

extern "C" {

std::int32_t kondrela_window_picture_chunks(std::int32_t year, std::int32_t month, std::int32_t day,
                                            std::int32_t version_size)
{
    const std::string_view version = api_input(0, version_size).value_or("");
    // The result is binary, so the caller must take it by the returned length, not up to a zero
    // byte.
    return api_text(kondrela::png_text_chunks(kondrela::window_picture_fields(api_session(), {year, month, day}, version)));
}

std::int32_t kondrela_window_picture_name(std::int32_t year, std::int32_t month, std::int32_t day)
{
    return api_text(kondrela::window_picture_name(api_session(), {year, month, day}));
}
}
