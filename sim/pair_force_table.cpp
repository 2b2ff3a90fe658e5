#include "pair_force_table.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kondrela {

namespace pair_table {

// Static and zeroed, so all entries start empty and no page is touched
// before an offset is first met. Aligned to the 2 MB of a large page: the
// pass reads entries all over the table, and with 4 KB pages nearly every
// read would also miss the address translation cache.
constexpr std::size_t kLargePage = std::size_t{1} << 21;
alignas(kLargePage) Line lines[kLines];

namespace {
#if defined(__linux__)
// Where large pages are given only on request, ask for them before the first
// entry is touched (at static initialisation). Nothing depends on the answer.
const bool large_pages_requested = [] {
    return madvise(lines, sizeof lines, MADV_HUGEPAGE) == 0;
}();
#endif
} // namespace

ForceComponents fill(Entry& entry, std::int32_t a, std::int32_t b)
{
    const PairForce pair = pair_force<LibmFunctions>(a, b, false);
#if defined(__wasm__)
    entry.fx = std::bit_cast<std::uint64_t>(pair.fx) ^ kEmptyFx;
    entry.fy = std::bit_cast<std::uint64_t>(pair.fy);
#else
    std::uint8_t expected = kEmpty;
    if (state_of(entry).compare_exchange_strong(expected, kWriting, std::memory_order_acquire,
                                                std::memory_order_relaxed)) {
        std::memcpy(entry.fx, &pair.fx, kStoredBytes);
        std::memcpy(entry.fy, &pair.fy, kStoredBytes);
        state_of(entry).store(kReady, std::memory_order_release);
    }
#endif
    return {pair.fx, pair.fy};
}

ForceComponents compute_directly(std::int32_t dx, std::int32_t dy)
{
    const PairForce pair = pair_force<LibmFunctions>(dx, dy, false);
    return {pair.fx, pair.fy};
}

} // namespace pair_table

void fill_pair_force_table()
{
    using namespace pair_table;
    for (std::int32_t b = 0; b < kHeight; ++b)
        for (std::int32_t a = 0; a < kWidth; ++a) {
            Entry& entry = entry_at(a, b);
            if (!is_ready(entry))
                fill(entry, a, b);
        }
}

std::size_t pair_force_table_bytes()
{
    return sizeof pair_table::lines;
}

} // namespace kondrela
