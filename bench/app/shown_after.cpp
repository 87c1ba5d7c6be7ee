// Starts a program on the X display in $DISPLAY and prints how many
// milliseconds passed until a top-level window with the given title was
// mapped, then ends the program. It watches the window system from outside,
// so the program runs exactly as a user starts it.
//
//   tt-shown-after TITLE PROGRAM [ARGS...]
//
// Prints one number (milliseconds, to a tenth) or fails after 30 seconds.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int GiveUpMilliseconds = 30000;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::string(name).size()), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    const auto cookie = xcb_get_property(c, 0, w, name, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Qt sets both names before it maps a window; the UTF-8 one is preferred.
std::string title(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netName, xcb_atom_t utf8) {
    std::string name = property(c, w, netName, utf8);
    return name.empty() ? property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
}

pid_t launch(char** argv) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return child;
}

void end(pid_t child) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the watch is in force before the program can map anything.
    if (xcb_request_check(
            c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "cannot watch the root window\n");
        return 2;
    }
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");

    const Clock::time_point start = Clock::now();
    const pid_t child = launch(argv + 2);
    pollfd watch{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() - start < std::chrono::milliseconds(GiveUpMilliseconds)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped && title(c, window, netName, utf8) == wanted) {
                const std::chrono::duration<double, std::milli> took = Clock::now() - start;
                std::printf("%.1f\n", took.count());
                end(child);
                return 0;
            }
        }
        if (xcb_connection_has_error(c))
            break;
        poll(&watch, 1, 100);
    }
    std::fprintf(stderr, "no window \"%s\" was shown\n", wanted.c_str());
    end(child);
    return 1;
}
