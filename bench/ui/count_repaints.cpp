// Counts how often an X window is repainted over a stretch of time, from
// outside the program, with the X Damage extension: every repaint the
// program sends to the window damages it. The pieces of one repaint (the
// field and the readouts, say) reach the server within a millisecond or two,
// so damage that follows the previous repaint by less than kSameRepaint ms
// belongs to it.
//
// count_repaints WINDOW-ID SECONDS
// prints: repaints N in S s: F per second

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>

namespace {

constexpr unsigned long kSameRepaint = 3;  // ms

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: count_repaints WINDOW-ID SECONDS\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const double seconds = std::strtod(argv[2], nullptr);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "count_repaints: no X display\n");
        return 1;
    }
    int event_base = 0;
    int error_base = 0;
    if (!XDamageQueryExtension(display, &event_base, &error_base)) {
        std::fprintf(stderr, "count_repaints: the X server has no Damage extension\n");
        return 1;
    }
    // One event each time the window goes from undamaged to damaged; taking
    // the damage away after each event makes the next repaint report again.
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    long repaints = 0;
    bool counted_any = false;
    Time last_counted = 0;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != event_base + XDamageNotify)
                continue;
            const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (!counted_any || notice.timestamp - last_counted >= kSameRepaint) {
                ++repaints;
                last_counted = notice.timestamp;
                counted_any = true;
            }
            XDamageSubtract(display, damage, None, None);
        }
        XFlush(display);
        const auto now = Clock::now();
        if (now >= end)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        poll(&connection, 1, static_cast<int>(left) + 1);
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    std::printf("repaints %ld in %.2f s: %.1f per second\n", repaints, elapsed, static_cast<double>(repaints) / elapsed);
    return 0;
}
