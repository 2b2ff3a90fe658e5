#pragma once
// The one session behind the C interface (session_api.h) and its changes as
// the interface's bits, for the interface's other files.

#include <cstdint>

namespace kondrela {
class Session;
struct Changes;
} // namespace kondrela

kondrela::Session& api_session();
std::uint32_t api_change_bits(const kondrela::Changes& changes);
