// Timings of the window cores, without Qt: one press of a calculate button
// on each beam and anchorage sheet, one keystroke in a text box, and the
// bending and shear designs alone (numbers only).
//
// Every press rebuilds all report sections of the sheet. FormCore::setText
// skips a text equal to the one shown, though, so a button pressed again
// with the same inputs does not re-set the result captions that come out
// the same. The bending calculation is timed both ways: with the same
// inputs, and with the moment box alternating between two values, so the
// sheet width and the sections that depend on the moment change each time.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_sheet.h"
#include "bench/quiet_services.h"
#include "bending/bending_controls.h"
#include "bending/bending_design.h"
#include "bending/bending_sheet.h"
#include "shear/shear_controls.h"
#include "shear/shear_design.h"
#include "shear/shear_sheet.h"

namespace {

// Fields are handed to DoNotOptimize as const: with GCC, the "+m,r" asm
// constraint of its non-const form can leave garbage in a double field
// (a known fault of Google Benchmark 1.7 under GCC).

// A press that ended in a message box measured the refusal, not the
// calculation.
bool refused(benchmark::State& state, const bench::QuietServices& services) {
    if (services.messages == 0) return false;
    state.SkipWithError(("the sheet refused its inputs: " + services.lastMessage).c_str());
    return true;
}

std::size_t sectionBytes(const bending::BendingSheet& sheet) {
    std::size_t bytes = 0;
    for (const std::string& s : sheet.sections()) bytes += s.size();
    return bytes;
}

void keepResults(const bending::BendingSheet& sheet) {
    benchmark::DoNotOptimize(sheet.sections()[bending::section::result].data());
    benchmark::DoNotOptimize(sheet.text(bending::ctl::widthResult).data());
    benchmark::ClobberMemory();
}

// Command1 of the bending sheet with its default inputs, pressed again and
// again: every section is rebuilt; Label24 and Label26 are cleared and set
// each time, the captions that come out equal are skipped.
void BM_BendingCalculate(benchmark::State& state) {
    bench::QuietServices services;
    bending::BendingSheet sheet(services);
    sheet.load();
    sheet.userClicked(bending::ctl::memberClass.member(1));  // the worked example's ordinary member
    sheet.userClicked(bending::ctl::calculate);
    if (refused(state, services)) return;
    if (sheet.text(bending::ctl::widthResult).empty() || sectionBytes(sheet) == 0) {
        state.SkipWithError("the default inputs gave no sheet width");
        return;
    }
    const ui::Button command = bending::ctl::calculate;
    for (auto _ : state) {
        sheet.userClicked(command);
        keepResults(sheet);
    }
    if (refused(state, services)) return;
    state.counters["section_bytes"] = static_cast<double>(sectionBytes(sheet));
}
BENCHMARK(BM_BendingCalculate);

// The moment box typed between 220 and 221, then Command1: the sheet width
// and the moment-dependent sections differ from the last press. Includes
// the keystroke.
void BM_BendingEditMomentAndCalculate(benchmark::State& state) {
    bench::QuietServices services;
    bending::BendingSheet sheet(services);
    sheet.load();
    sheet.userClicked(bending::ctl::memberClass.member(1));  // the worked example's ordinary member
    const ui::TextBox box = bending::ctl::momentAfter;
    const ui::Button command = bending::ctl::calculate;
    const std::string moments[2] = {"220", "221"};
    sheet.userTextEdited(box, moments[1]);
    sheet.userClicked(command);
    const std::string widthAt221 = sheet.text(bending::ctl::widthResult);
    sheet.userTextEdited(box, moments[0]);
    sheet.userClicked(command);
    if (refused(state, services)) return;
    if (widthAt221 == sheet.text(bending::ctl::widthResult)) {
        state.SkipWithError("the two moments give the same sheet width");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        sheet.userTextEdited(box, moments[++i & 1]);
        sheet.userClicked(command);
        keepResults(sheet);
    }
    if (refused(state, services)) return;
}
BENCHMARK(BM_BendingEditMomentAndCalculate);

// Command1 of the shear sheet with its default inputs.
void BM_ShearCalculate(benchmark::State& state) {
    bench::QuietServices services;
    shear::ShearSheet sheet(services);
    sheet.load();
    sheet.userClicked(shear::ctl::calculate);
    if (refused(state, services)) return;
    if (sheet.sections()[shear::section::output].empty()) {
        state.SkipWithError("the default inputs gave no result section");
        return;
    }
    const ui::Button command = shear::ctl::calculate;
    for (auto _ : state) {
        sheet.userClicked(command);
        benchmark::DoNotOptimize(sheet.sections()[shear::section::output].data());
        benchmark::ClobberMemory();
    }
    if (refused(state, services)) return;
}
BENCHMARK(BM_ShearCalculate);

// Command3 of the anchorage sheet with its default inputs. The results are
// text boxes that come out the same each time, so they are not re-set.
void BM_AnchorageCalculate(benchmark::State& state) {
    bench::QuietServices services;
    anchorage::AnchorageSheet sheet(services);
    sheet.load();
    sheet.userClicked(anchorage::ctl::calculate);
    if (refused(state, services)) return;
    if (sheet.text(anchorage::ctl::minThickness).empty() || sheet.text(anchorage::ctl::tensionLength).empty()) {
        state.SkipWithError("the default inputs gave no anchorage length");
        return;
    }
    const ui::Button command = anchorage::ctl::calculate;
    for (auto _ : state) {
        sheet.userClicked(command);
        benchmark::DoNotOptimize(sheet.calculation());
        benchmark::ClobberMemory();
    }
    if (refused(state, services)) return;
}
BENCHMARK(BM_AnchorageCalculate);

// One keystroke in the beam-width box of the bending sheet: the text
// alternates between 250 and 251, so the change handler runs every time.
void BM_BendingKeystroke(benchmark::State& state) {
    bench::QuietServices services;
    bending::BendingSheet sheet(services);
    sheet.load();
    const ui::TextBox box = bending::ctl::beamWidth;
    const std::string texts[2] = {"250", "251"};
    std::size_t i = 0;
    for (auto _ : state) {
        sheet.userTextEdited(box, texts[++i & 1]);
        benchmark::DoNotOptimize(sheet.text(box).data());
        benchmark::ClobberMemory();
    }
    if (sheet.text(box) != "250" && sheet.text(box) != "251") state.SkipWithError("the keystroke did not reach the width box");
}
BENCHMARK(BM_BendingKeystroke);

// The bending design alone, on the sheet's default inputs: the numbers
// without the window core, the texts or the report sections.
void BM_BendingDesign(benchmark::State& state) {
    bench::QuietServices services;
    bending::BendingSheet sheet(services);
    sheet.load();
    const bending::Input in = sheet.input();
    if (bending::design(in).verdict != bending::Verdict::Strengthen) {
        state.SkipWithError("the default inputs gave no sheet width");
        return;
    }
    for (auto _ : state) {
        const bending::Outcome out = bending::design(in);
        benchmark::DoNotOptimize(out.bf);
    }
}
BENCHMARK(BM_BendingDesign);

// The shear design alone, on the sheet's default inputs.
void BM_ShearDesign(benchmark::State& state) {
    bench::QuietServices services;
    shear::ShearSheet sheet(services);
    sheet.load();
    const shear::Input in = sheet.input();
    if (shear::design(in).verdict != shear::Verdict::Strengthen) {
        state.SkipWithError("the default inputs gave no strip width");
        return;
    }
    for (auto _ : state) {
        const shear::Outcome out = shear::design(in);
        benchmark::DoNotOptimize(out.bf);
    }
}
BENCHMARK(BM_ShearDesign);

}  // namespace

BENCHMARK_MAIN();
