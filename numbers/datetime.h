#pragma once
#include <chrono>
#include <string>

namespace numbers {

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The date and time of an instant on the system's local clock (its time
// zone and summer time), to the second.
DateTime localDateTime(std::chrono::system_clock::time_point instant);
// The present date and time on the local clock: Services::now of every face.
DateTime localNow();

// The date-and-time text in the Chinese regional form: the short date
// "2026-12-13" (year-month-day, month and day without leading zero:
// "2026-3-5") and the long time "9:05:07" (hours without leading zero,
// minutes and seconds with two digits) joined by one blank. At exactly
// midnight only the date is written.
std::string dateTimeText(const DateTime& t);

}  // namespace numbers
