// Starts a program and watches the X screen from before its window is mapped
// until one pixel shows a given colour (the title, say), then ends the
// program. It prints what the screen showed, one line for each run of like
// samples: "unmapped N" while the program's window is not viewable, "uniform
// RRGGBB N" while the whole screen shows one colour, "mixed N" otherwise;
// N is the number of samples. A sample is taken with the server grabbed, so
// the window's state and its pixels belong to the same moment. The program's
// output goes to this one's standard error.
//
//   startcolours X Y RRGGBB LIMIT PROGRAM [ARGS...]
//
// Exit code 0 once the pixel showed the colour; 1 if the program ended or
// LIMIT seconds passed first; 2 on bad arguments or no X display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The top-level window, or any window under it, whose _NET_WM_PID is pid.
Window windowOf(Display *display, Window window, Atom pidAtom, long pid, int depth)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data) {
        const bool match = format == 32 && count == 1 && long(*reinterpret_cast<unsigned long *>(data)) == pid;
        XFree(data);
        if (match)
            return window;
    }
    if (depth == 0)
        return None;
    Window root = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned int n = 0;
    Window found = None;
    if (XQueryTree(display, window, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && found == None; ++i)
            found = windowOf(display, children[i], pidAtom, pid, depth - 1);
        if (children)
            XFree(children);
    }
    return found;
}

unsigned long rgb(XImage *image, int x, int y)
{
    return XGetPixel(image, x, y) & 0xFFFFFF;
}

double seconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: startcolours X Y RRGGBB LIMIT PROGRAM [ARGS...]\n");
        return 2;
    }
    const int stopX = std::atoi(argv[1]);
    const int stopY = std::atoi(argv[2]);
    const unsigned long stopColour = std::strtoul(argv[3], nullptr, 16);
    const double limit = std::atof(argv[4]);

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startcolours: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);

    // Connected first, so that nothing the program shows comes before the
    // first sample.
    const pid_t child = fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[5], argv + 5);
        std::perror("startcolours: exec");
        _exit(127);
    }

    std::string last;
    long runLength = 0;
    auto note = [&](const std::string &state) {
        if (state == last) {
            ++runLength;
            return;
        }
        if (runLength > 0)
            std::printf("%s %ld\n", last.c_str(), runLength);
        last = state;
        runLength = 1;
    };

    int result = 1;
    const double end = seconds() + limit;
    Window window = None;
    while (seconds() < end) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            note("ended");
            break;
        }
        XGrabServer(display);
        if (window == None)
            window = windowOf(display, root, pidAtom, child, 3);
        XWindowAttributes attributes {};
        const bool viewable = window != None && XGetWindowAttributes(display, window, &attributes)
                              && attributes.map_state == IsViewable;
        XImage *image = viewable ? XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap) : nullptr;
        XUngrabServer(display);
        XFlush(display);
        if (!viewable) {
            note("unmapped");
        } else if (image) {
            // Every eighth pixel both ways catches any picture at all.
            const unsigned long first = rgb(image, 0, 0);
            bool uniform = true;
            for (int y = 0; y < height && uniform; y += 8)
                for (int x = 0; x < width && uniform; x += 8)
                    uniform = rgb(image, x, y) == first;
            char state[32];
            if (uniform)
                std::snprintf(state, sizeof state, "uniform %06lX", first);
            else
                std::snprintf(state, sizeof state, "mixed");
            note(state);
            const unsigned long stop = rgb(image, stopX, stopY);
            XDestroyImage(image);
            auto near = [](unsigned long a, unsigned long b, int shift) {
                return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= 3;
            };
            if (near(stop, stopColour, 16) && near(stop, stopColour, 8) && near(stop, stopColour, 0)) {
                result = 0;
                break;
            }
        }
        usleep(5000);
    }
    if (runLength > 0)
        std::printf("%s %ld\n", last.c_str(), runLength);
    std::fflush(stdout);

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return result;
}
