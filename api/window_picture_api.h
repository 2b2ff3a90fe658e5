#pragma once
// A picture of the window (session/window_picture.h) for the web page: the
// page takes the picture and writes it as PNG; the text fields it carries and
// the name it is offered under come from here, for the session as it
// stands. Texts cross as text_api.h has them.

#include "module_export.h"
#include "text_api.h"

#include <cstdint>

extern "C" {

// Gives the picture's text fields as PNG chunks (bytes, not UTF-8 text),
// for a picture dated year-month-day, signed with the program's version
// from the input's first version_size bytes (none: 0); they go into the
// PNG's bytes at kondrela::kPngTextChunksAt.
std::int32_t KONDRELA_EXPORT(kondrela_window_picture_chunks)(std::int32_t year, std::int32_t month, std::int32_t day,
                                                             std::int32_t version_size);
// Gives the name the picture is offered under.
std::int32_t KONDRELA_EXPORT(kondrela_window_picture_name)(std::int32_t year, std::int32_t month, std::int32_t day);
}
