/*
 * Turns a system-clock instant into local calendar fields and writes them as date-time text,
 * leaving the time out at midnight.
 */
#include "numbers/datetime.h"

#include <cstdio>
#include <ctime>

namespace numbers {

DateTime localDateTime(std::chrono::system_clock::time_point instant) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
#ifdef _WIN32
    // The Windows function takes its arguments in the reverse order of localtime_r.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // tm counts years from 1900 and months from 0, e.g. tm_year 126 and tm_mon 2 give 2026 and 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime localNow() { return localDateTime(std::chrono::system_clock::now()); }

std::string dateTimeText(const DateTime& t) {
    // Large enough for six full int fields with their separators.
    char buffer[96];
    if (t.hour == 0 && t.minute == 0 && t.second == 0) {
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d", t.year, t.month, t.day);
    } else {
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d %d:%02d:%02d", t.year, t.month, t.day,
                      t.hour, t.minute, t.second);
    }
    return buffer;
}

}  // namespace numbers
