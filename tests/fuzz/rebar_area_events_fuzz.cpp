// Event sequences on the rebar area calculator (Form8), from bytes, with the random-event test's
// checks after every event (event_fuzz.h).
#include "event_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testing_support::SheetUnderTest sheet = testing_support::rebarAreaSheet();
    fuzzing::runEvents(data, size, sheet);
    return 0;
}
