#pragma once
// The one live current behind the C interface (live_api.cpp), for the
// interface's other files.

namespace kondrela {
class LiveCurrent;
}

kondrela::LiveCurrent& api_live();
