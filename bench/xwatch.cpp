// Starts a program on the X display and watches what it draws, from the
// outside, so that the program, the floor and other desktop programs are
// timed the same way. It prints one line
//
//   xwatch first_ms=<launch to first drawing> shown_ms=<launch to last drawing>
//          peak_kb=<peak resident set> anon_kb=<resident memory not backed by files>
//          cpu_ms=<processor time the program used, user and system, until it was ended>
//
// once the program has drawn nothing for QUIET_MS milliseconds after its
// first drawing, then ends the program. A drawing is any damage of at least
// 100 square pixels on the screen (the X Damage extension on the root
// window): a blinking text cursor is smaller and does not count.
//
//   xwatch QUIET_MS TIMEOUT_MS PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/resource.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// A field of /proc/PID/status in kilobytes, or -1.
long statusKb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string key = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: xwatch QUIET_MS TIMEOUT_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const long long quietNs = std::atoll(argv[1]) * 1000000LL;
    const long long timeoutNs = std::atoll(argv[2]) * 1000000LL;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xwatch: no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "xwatch: the X server has no Damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    // What the screen reported before the program starts is not its drawing.
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }

    const long long launchNs = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        // The program's output goes where xwatch's errors go: a process the
        // program leaves behind (Wine's debugger after a crash) must not
        // hold the pipe that xwatch's line is read from.
        dup2(2, 1);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    long long firstNs = 0, lastNs = 0;
    bool exited = false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify) continue;
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (static_cast<long>(damage.area.width) * damage.area.height < 100) continue;
            lastNs = nowNs();
            if (!firstNs) firstNs = lastNs;
        }
        const long long now = nowNs();
        if (firstNs && now - lastNs >= quietNs) break;
        if (now - launchNs >= timeoutNs) break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            exited = true;
            break;
        }
        poll(&fd, 1, 2);
    }
    const long peak = exited ? -1 : statusKb(pid, "VmHWM");
    const long anon = exited ? -1 : statusKb(pid, "RssAnon");
    rusage usage{};
    if (!exited) {
        kill(pid, SIGTERM);
        wait4(pid, nullptr, 0, &usage);
    }
    if (!firstNs || exited) {
        std::fprintf(stderr, "xwatch: %s %s\n", argv[3], exited ? "ended before it was shown" : "drew nothing");
        return 1;
    }
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("xwatch first_ms=%.3f shown_ms=%.3f peak_kb=%ld anon_kb=%ld cpu_ms=%.1f\n", (firstNs - launchNs) / 1e6,
                (lastNs - launchNs) / 1e6, peak, anon, cpuMs);
    return 0;
}
