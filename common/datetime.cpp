/*
 * Writes a DateTime as year-month-day, and adds hours with zero-padded minutes and seconds only
 * when the time is not exactly midnight.
 */
#include "common/datetime.h"

#include <cstdio>

namespace common {

std::string dateTimeText(const DateTime& t) {
    char buffer[96];
    if (t.hour == 0 && t.minute == 0 && t.second == 0) {
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d", t.year, t.month, t.day);
    } else {
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d %d:%02d:%02d", t.year, t.month, t.day,
                      t.hour, t.minute, t.second);
    }
    return buffer;
}

}  // namespace common
