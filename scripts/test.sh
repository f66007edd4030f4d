#!/bin/sh
# Sets up what is missing, builds everything and runs the whole test suite:
# once, in a debug build under AddressSanitizer and UBSan (with the
# random-event tests), the window-free tests once more as Windows programs
# under Wine, then each libFuzzer target over its corpus and for a bounded
# time.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh windows
export QT_QPA_PLATFORM=offscreen
for preset in asan mingw; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

# The number rules, the properties of the four designs over their inputs
# (tests/properties/), and event sequences on each sheet core and the menu.
# A sanitizer's report ends a run as a failed property does.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
for target in leading_number strict_number number_forms \
    bending_design shear_design anchorage_design rebar_area_design \
    bending_events shear_events anchorage_events rebar_area_events column_events menu_events project_file project_table; do
    mkdir -p "build/fuzz/corpus/$target"
    echo "fuzzing $target for ${JIAGU_FUZZ_SECONDS:-30} s"
    log="build/fuzz/$target.log"
    if ! "build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="${JIAGU_FUZZ_SECONDS:-30}" -artifact_prefix=build/fuzz/ \
        "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" > "$log" 2>&1; then
        cat "$log"
        echo "fuzz_$target found a fault" >&2
        exit 1
    fi
    tail -n 1 "$log"
done
