#pragma once
// The push of a partner depends on nothing but the integer offset between the
// two electrons, so the motion pass takes it from one table per process
// instead of evaluating a square root, an arctangent, a sine and a cosine for
// each of the 180 x 180 pairs of a frame.
//
// Every entry is the result of pair_force<LibmFunctions>, bit for bit. The
// table holds offsets by their size on each axis and gives the signs back:
// the x component takes the sign of dx when both dx and dy are non-zero, the
// y component the sign of dy when dy is non-zero; every other component is
// +0, as the direct computation gives it. (A test compares this with the
// direct computation for every offset the table covers, with both signs.)
// Larger offsets, which only electrons far outside the field can have, are
// computed directly.
//
// Entries are filled on first use, so the program starts as fast as it did
// without a table. Any number of threads may run passes at once: an entry is
// claimed by one writer, and until it is published as ready every reader
// computes the value itself.

#include "repulsion.h"

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kondrela {

// Electrons stay within about -17..938 and -12..527 (the wrap-around lines,
// clamps and scattering hops), which these sizes cover with room to spare.
constexpr std::int32_t kTableReachX = 960;
constexpr std::int32_t kTableReachY = 545;

// The push of a partner at (dx, dy): the electron's position minus the
// partner's. The self pair is the offset (0, 0).
inline ForceComponents tabled_pair_force(std::int32_t dx, std::int32_t dy);

// Fills every entry not yet filled; about a fifth of a second. For programs
// that want the table's speed from their first frame (benchmarks, sweeps).
void fill_pair_force_table();

// The table's size in memory, in bytes.
std::size_t pair_force_table_bytes();

namespace pair_table {

// Where long double is the x87 80-bit format its 10 significant bytes are
// kept; the 6 bytes of padding would make the table half as large again.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__LONG_DOUBLE_128__)
constexpr std::size_t kStoredBytes = std::numeric_limits<Real>::digits == 64 ? 10 : sizeof(Real);
#else
constexpr std::size_t kStoredBytes = sizeof(Real);
#endif

#if defined(__wasm__)
// The module runs on one thread (each of the page's workers has an instance
// of its own), so an entry needs no state byte to be claimed by: its two
// doubles alone, 16 bytes, four to a cache line, make the table a quarter
// smaller and let more of it stay in the caches and the address translation
// buffers. An entry left empty is all zero bits. The x component is kept
// with its bits exclusive-or'ed with those of a signalling NaN, which no
// arithmetic produces and no push is, so a filled entry is never zero there.
struct Entry {
    std::uint64_t fx;
    std::uint64_t fy;
};
constexpr std::uint64_t kEmptyFx = 0x7ff4'0000'0000'0000;
static_assert(sizeof(Real) == sizeof(std::uint64_t));

inline bool is_ready(const Entry& entry)
{
    return entry.fx != 0;
}
inline ForceComponents read(const Entry& entry)
{
    return {std::bit_cast<Real>(entry.fx ^ kEmptyFx), std::bit_cast<Real>(entry.fy)};
}
#else
enum State : std::uint8_t { kEmpty = 0, kWriting = 1, kReady = 2 };

// A plain byte, read and written only through std::atomic_ref: an array of
// std::atomic would be given a start-up loop that writes every entry (and
// so makes the whole table resident before it is used).
struct Entry {
    std::uint8_t state;
    unsigned char fx[kStoredBytes];
    unsigned char fy[kStoredBytes];
};
static_assert(std::atomic_ref<std::uint8_t>::required_alignment == alignof(std::uint8_t));

inline std::atomic_ref<std::uint8_t> state_of(Entry& entry)
{
    return std::atomic_ref<std::uint8_t>(entry.state);
}
#endif

constexpr std::int32_t kWidth = kTableReachX + 1;
constexpr std::int32_t kHeight = kTableReachY + 1;

// Entries are packed so that none crosses a cache line: a pass reads 32,400
// of them scattered over the table, and each that crossed would cost a
// second line from memory. With 21-byte entries three share a line and one
// byte is left over; the module's 16-byte entries fill a line four at a time.
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kEntriesPerLine = sizeof(Entry) <= kCacheLine / 2 ? kCacheLine / sizeof(Entry) : 1;
struct alignas(kEntriesPerLine > 1 ? kCacheLine : alignof(Entry)) Line {
    Entry entries[kEntriesPerLine];
};
constexpr std::size_t kLines = (std::size_t(kWidth) * kHeight + kEntriesPerLine - 1) / kEntriesPerLine;
extern Line lines[kLines];

// The entry of offset (a, b), both within the table's reach.
inline Entry& entry_at(std::int64_t a, std::int64_t b)
{
    const auto index = static_cast<std::size_t>(b * kWidth + a);
    return lines[index / kEntriesPerLine].entries[index % kEntriesPerLine];
}

// The entry of offset (dx, dy), or nullptr beyond the table.
inline Entry* entry_of(std::int32_t dx, std::int32_t dy)
{
    const std::int64_t a = dx < 0 ? -static_cast<std::int64_t>(dx) : dx;
    const std::int64_t b = dy < 0 ? -static_cast<std::int64_t>(dy) : dy;
    if (a > kTableReachX || b > kTableReachY)
        return nullptr;
    return &entry_at(a, b);
}

inline Real unpack(const unsigned char* bytes)
{
    Real value;
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    if constexpr (kStoredBytes == 10) {
        // Loaded straight from the entry: copied into a local first, the
        // 10 bytes would arrive in two stores that the load cannot take its
        // value from, and every read would wait for them.
        asm("fldt %1" : "=t"(value) : "m"(*reinterpret_cast<const unsigned char(*)[10]>(bytes)));
        return value;
    }
#endif
    value = 0;
    std::memcpy(&value, bytes, kStoredBytes);
    return value;
}

#if !defined(__wasm__)
inline bool is_ready(Entry& entry)
{
    return state_of(entry).load(std::memory_order_acquire) == kReady;
}
inline ForceComponents read(const Entry& entry)
{
    return {unpack(entry.fx), unpack(entry.fy)};
}
#endif

// For tabled_pair_forces, which reads entries into the place of their pushes
// before it looks at them: a push's place holds an entry's bytes, but is
// only read through these.
static_assert(sizeof(Entry) <= sizeof(ForceComponents));
inline void copy_entry(ForceComponents& place, const Entry& entry)
{
#if defined(__wasm__)
    std::memcpy(&place, &entry, sizeof entry);
#else
    // The values are read only once the state says they are published.
    Entry copy{};
    copy.state = state_of(const_cast<Entry&>(entry)).load(std::memory_order_acquire);
    if (copy.state == kReady) {
        std::memcpy(copy.fx, entry.fx, kStoredBytes);
        std::memcpy(copy.fy, entry.fy, kStoredBytes);
    }
    std::memcpy(&place, &copy, sizeof copy);
#endif
}
inline bool copied_entry_ready(const ForceComponents& place)
{
    Entry copy;
    std::memcpy(&copy, &place, sizeof copy);
#if defined(__wasm__)
    return is_ready(copy);
#else
    return copy.state == kReady;
#endif
}
inline ForceComponents read_copied_entry(const ForceComponents& place)
{
    Entry copy;
    std::memcpy(&copy, &place, sizeof copy);
    return read(copy);
}

// value, or its negation where negate is true.
inline Real negated_if(Real value, bool negate)
{
#if defined(__wasm__)
    // Without a branch: which partners need it is as good as random.
    return std::bit_cast<Real>(std::bit_cast<std::uint64_t>(value) ^ (std::uint64_t{negate} << 63));
#else
    return negate ? -value : value;
#endif
}

// Computes the entry of offset (a, b), a and b at least 0, and publishes it
// unless another thread is at it or has done it already.
ForceComponents fill(Entry& entry, std::int32_t a, std::int32_t b);

// Offsets beyond the table.
ForceComponents compute_directly(std::int32_t dx, std::int32_t dy);

} // namespace pair_table

// Asks for the cache line of an address.
// (GCC drops a __builtin_prefetch whose result nothing uses, which is every
// one in a loop that only announces addresses.)
inline void prefetch_address(const void* address)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address);
#endif
}

// Asks for the cache lines of the first and the last byte of an object that
// may cross a line.
inline void prefetch_object(const void* object, std::size_t size)
{
    prefetch_address(object);
    prefetch_address(static_cast<const char*>(object) + size - 1);
}

// The table is far larger than the processor's caches and the offsets of a
// pass are scattered over it, so the pass announces the entries of all
// partners before it reads the first: their loads then overlap instead of
// following one another.
inline void prefetch_pair_force(std::int32_t dx, std::int32_t dy)
{
    using namespace pair_table;
    if (const Entry* entry = entry_of(dx, dy)) {
        if constexpr (kEntriesPerLine == 1)  // such an entry may cross a line
            prefetch_object(entry, sizeof *entry);
        else
            prefetch_address(entry);
    }
}

inline ForceComponents tabled_pair_force(std::int32_t dx, std::int32_t dy)
{
    using namespace pair_table;
    Entry* found = entry_of(dx, dy);
    if (found == nullptr)
        return compute_directly(dx, dy);
    Entry& entry = *found;
    ForceComponents push;
    if (is_ready(entry)) {
        push = read(entry);
    } else {
        push = fill(entry, dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    }
    // Negation only flips the sign bit, so this is as exact as the entry.
    if (dx < 0 && dy != 0)
        push.fx = -push.fx;
    if (dy < 0)
        push.fy = -push.fy;
    return push;
}

// The pushes of the partners 1 to Count of an electron at (x, y), partner j
// at (partner_x[j], partner_y[j]), into pushes[j]: each as
// tabled_pair_force(x - partner_x[j], y - partner_y[j]) gives it. The reads
// are taken in three rounds: every partner's entry is located first, then all
// entries are read, then they are checked and given their signs. No read then
// waits for another or for a branch on the data, so the processor has many
// of them under way at once even where nothing can announce them
// (WebAssembly).
template <int Count>
void tabled_pair_forces(std::int32_t x, std::int32_t y, const std::int32_t* partner_x,
                        const std::int32_t* partner_y, ForceComponents* pushes)
{
    using namespace pair_table;
    std::uint32_t index[Count + 1];
    bool beyond[Count + 1];
    for (int j = 1; j <= Count; ++j) {
        const std::int32_t dx = sub32(x, partner_x[j]);
        const std::int32_t dy = sub32(y, partner_y[j]);
        const std::int64_t a = dx < 0 ? -static_cast<std::int64_t>(dx) : dx;
        const std::int64_t b = dy < 0 ? -static_cast<std::int64_t>(dy) : dy;
        beyond[j] = a > kTableReachX || b > kTableReachY;
        // An offset beyond the table reads the entry of (0, 0) and leaves it.
        index[j] = beyond[j] ? 0 : static_cast<std::uint32_t>(b * kWidth + a);
    }
    for (int j = 1; j <= Count; ++j)
        copy_entry(pushes[j], lines[index[j] / kEntriesPerLine].entries[index[j] % kEntriesPerLine]);
    for (int j = 1; j <= Count; ++j) {
        const std::int32_t dx = sub32(x, partner_x[j]);
        const std::int32_t dy = sub32(y, partner_y[j]);
        if (beyond[j]) [[unlikely]] {
            pushes[j] = compute_directly(dx, dy);
            continue;
        }
        if (!copied_entry_ready(pushes[j])) [[unlikely]] {
            pushes[j] = fill(lines[index[j] / kEntriesPerLine].entries[index[j] % kEntriesPerLine],
                             static_cast<std::int32_t>(index[j] % kWidth), static_cast<std::int32_t>(index[j] / kWidth));
        } else {
            pushes[j] = read_copied_entry(pushes[j]);
        }
        // Negation only flips the sign bit, so this is as exact as the entry.
        pushes[j].fx = negated_if(pushes[j].fx, dx < 0 && dy != 0);
        pushes[j].fy = negated_if(pushes[j].fy, dy < 0);
    }
}

} // namespace kondrela
