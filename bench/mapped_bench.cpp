// How long a program takes from its start until the X server maps its first top-level
// window: the program is started as a process of its own and ended once the map is seen.
// Given a second program after "--vs", the two run in turn and each pair's ratio is kept,
// so that a drift of the shared machine's speed weighs on both alike.
//
//   ve715_bench_mapped [-n ROUNDS] PROGRAM [ARG ...] [--vs PROGRAM [ARG ...]]
//
// It speaks plain xcb and links no Qt, so that its own start costs nothing that is timed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

// Starts the program, waits for the first window mapped on the root, ends the program.
// Returns the milliseconds from the fork to the map, or a negative number on failure.
double mappedMs(xcb_connection_t *connection, const std::vector<char *> &command)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command.data());
        _exit(127);
    }
    if (child < 0)
        return -1;
    double result = -1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
            && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
        std::free(event);
        if (mapped) {
            result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char *what, const std::vector<double> &values)
{
    std::printf("%-8s median %8.2f   min %8.2f   max %8.2f\n", what, median(values),
        *std::min_element(values.begin(), values.end()),
        *std::max_element(values.begin(), values.end()));
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 21;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        rounds = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    std::vector<char *> a, b;
    std::vector<char *> *filling = &a;
    for (int i = first; i < argc; ++i) {
        if (std::strcmp(argv[i], "--vs") == 0)
            filling = &b;
        else
            filling->push_back(argv[i]);
    }
    if (a.empty() || (filling == &b && b.empty())) {
        std::fprintf(
            stderr, "usage: %s [-n ROUNDS] PROGRAM [ARG ...] [--vs PROGRAM [ARG ...]]\n", argv[0]);
        return 2;
    }
    a.push_back(nullptr);
    b.push_back(nullptr);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: no X server on DISPLAY\n", argv[0]);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> timesA, timesB, ratios;
    // One round of each, not counted: the files come into the page cache.
    mappedMs(connection, a);
    if (b.size() > 1)
        mappedMs(connection, b);
    for (int i = 0; i < rounds; ++i) {
        const double ms = mappedMs(connection, a);
        if (ms < 0)
            return 1;
        timesA.push_back(ms);
        if (b.size() > 1) {
            const double other = mappedMs(connection, b);
            if (other < 0)
                return 1;
            timesB.push_back(other);
            ratios.push_back(ms / other);
        }
    }
    std::printf("mapped in ms, %d rounds\n", rounds);
    report("A", timesA);
    if (!timesB.empty()) {
        report("B", timesB);
        report("A/B", ratios);
    }
    xcb_disconnect(connection);
    return 0;
}
