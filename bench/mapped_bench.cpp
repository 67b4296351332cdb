// How long a program takes from its start until the X server maps its first top-level
// window: the program is started as a process of its own and ended once the map is seen.
// Given further programs, each after "--vs", all run in turn, one round of each after the
// other, and the ratio of the first to each further one is kept round by round, so that a
// drift of the shared machine's speed weighs on all of them alike.
//
//   ve715_bench_mapped [-n ROUNDS] PROGRAM [ARG ...] [--vs PROGRAM [ARG ...]] ...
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

void report(const char *what, const std::vector<double> &values, const char *program)
{
    std::printf("%-8s median %8.3f   min %8.3f   max %8.3f   %s\n", what, median(values),
        *std::min_element(values.begin(), values.end()),
        *std::max_element(values.begin(), values.end()), program);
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
    std::vector<std::vector<char *>> commands(1);
    for (int i = first; i < argc; ++i) {
        if (std::strcmp(argv[i], "--vs") == 0)
            commands.emplace_back();
        else
            commands.back().push_back(argv[i]);
    }
    if (std::any_of(commands.begin(), commands.end(), [](const auto &c) { return c.empty(); })) {
        std::fprintf(stderr,
            "usage: %s [-n ROUNDS] PROGRAM [ARG ...] [--vs PROGRAM [ARG ...]] ...\n", argv[0]);
        return 2;
    }
    for (std::vector<char *> &command : commands)
        command.push_back(nullptr);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: no X server on DISPLAY\n", argv[0]);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<std::vector<double>> times(commands.size());
    std::vector<std::vector<double>> ratios(commands.size());
    // One round of each, not counted: the files come into the page cache.
    for (const std::vector<char *> &command : commands)
        mappedMs(connection, command);
    for (int i = 0; i < rounds; ++i) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const double ms = mappedMs(connection, commands[c]);
            if (ms < 0)
                return 1;
            times[c].push_back(ms);
        }
        for (std::size_t c = 1; c < commands.size(); ++c)
            ratios[c].push_back(times[0].back() / times[c].back());
    }
    std::printf("mapped in ms, %d rounds\n", rounds);
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const std::string name(1, char('A' + c));
        report(name.c_str(), times[c], commands[c][0]);
    }
    for (std::size_t c = 1; c < commands.size(); ++c) {
        const std::string name = "A/" + std::string(1, char('A' + c));
        report(name.c_str(), ratios[c], "");
    }
    xcb_disconnect(connection);
    return 0;
}
