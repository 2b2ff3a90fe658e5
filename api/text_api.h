#pragma once
// Texts between the module and its front-end, UTF-8, the same way for every
// function of the C interface. A text handed in is written into the input
// buffer first (kondrela_input(), kondrela_input_size() bytes; several one
// after the other) and the function is told its length in bytes. A function
// that gives a text back returns its length in bytes and leaves it in the
// text buffer (kondrela_text()) until the next function that gives one; that
// buffer grows as a text needs, so its address is asked after the call.

#include "module_export.h"

#include <cstdint>

extern "C" {

char* KONDRELA_EXPORT(kondrela_input)();
std::int32_t KONDRELA_EXPORT(kondrela_input_size)();
const char* KONDRELA_EXPORT(kondrela_text)();
}
