#pragma once
// Start-up probe shared by startup_app and startup_bare. Once the first
// top-level window has been painted, it prints one line
//
//   startup main_ms=<launch to main> shown_ms=<launch to first paint done>
//           peak_kb=<peak resident set> anon_kb=<resident memory not backed by files>
//
// and ends the event loop (unless JIAGU_STARTUP_STAY is set: then the
// window stays for an outside watcher to end). The launch time comes from
// the environment variable JIAGU_LAUNCH_NS (CLOCK_MONOTONIC nanoseconds, set by
// run_startup.py just before it starts the process); without it the
// process start time from /proc/self/stat is used, which has only the
// kernel's clock-tick resolution (10 ms).
class QApplication;

namespace bench {

// Call first thing in main, before the QApplication exists.
void markMainEntered();
// Call once the QApplication exists, before any window is shown.
void installStartupProbe(QApplication& application);

}  // namespace bench
