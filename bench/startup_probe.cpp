#include "bench/startup_probe.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace bench {

namespace {

long long nowNs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long long mainEnteredNs = 0;

// Milliseconds from the launch to `monotonicNs`.
double sinceLaunchMs(long long monotonicNs) {
    if (const char* launch = std::getenv("JIAGU_LAUNCH_NS"))
        return static_cast<double>(monotonicNs - std::atoll(launch)) / 1e6;
    // Field 22 of /proc/self/stat: start time in clock ticks after boot. The
    // command name (field 2) may hold blanks, so count from its closing ')'.
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    const double startNs = std::stod(field) * 1e9 / static_cast<double>(sysconf(_SC_CLK_TCK));
    const long long offset = nowNs(CLOCK_BOOTTIME) - nowNs(CLOCK_MONOTONIC);
    return (static_cast<double>(monotonicNs + offset) - startNs) / 1e6;
}

long peakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

// Resident memory not backed by a file (heap, pixmaps, glyph caches): the
// rest of the resident set is pages of libraries and font files, which
// other processes may share.
long anonymousKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
    return -1;
}

class FirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // The paint of the whole window (its children too) and the flush
            // of the backing store finish before the event loop runs again.
            QTimer::singleShot(0, this, [] {
                const long long shownNs = nowNs(CLOCK_MONOTONIC);
                std::printf("startup main_ms=%.3f shown_ms=%.3f peak_kb=%ld anon_kb=%ld\n",
                            sinceLaunchMs(mainEnteredNs), sinceLaunchMs(shownNs), peakKb(), anonymousKb());
                std::fflush(stdout);
                // Watched from outside (bench/xwatch), the window stays
                // until the watcher ends it.
                if (!std::getenv("JIAGU_STARTUP_STAY")) QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void markMainEntered() { mainEnteredNs = nowNs(CLOCK_MONOTONIC); }

void installStartupProbe(QApplication& application) {
    application.installEventFilter(new FirstPaint(&application));
}

}  // namespace bench
