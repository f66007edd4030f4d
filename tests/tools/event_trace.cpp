// Drives every sheet core through seeded random events and writes, after
// each event, the whole state a user could see: every control's text,
// visibility and selection, the boxes and dialogs shown, the windows opened
// and closed, and the report files written. Two builds that must behave
// alike (a restructuring) give byte-identical traces:
//
//   event_trace <seeds> <events per seed> > trace.txt
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "anchorage/anchorage_sheet.h"
#include "bending/bending_sheet.h"
#include "column/column_sheet.h"
#include "../fake_services.h"
#include "rebar_area/rebar_area_sheet.h"
#include "shear/shear_sheet.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeServices;
using Answer = form::Services::Answer;

// Each sheet in main gets a fresh temporary folder per seed, and run builds a FakeServices and a
// core, loads it, and lists its boxes, their opening texts and the controls to click. Each event
// first preloads the answers, inputs and save paths that a question could consume, then does one
// edit, edit end or click. It then writes a header line, the services' records (said clears them),
// the control state (state) and every file in the folder (files). The trace depends only on the
// seed: mt19937 draws every choice, and the files are listed sorted.
const std::vector<std::string> texts = {
    "",      "0",       "250",     "500",    "25",    "1257",     "509",  "220",   "150",   "-1",
    "4,200", "４２０",  "２５０mm", "1e3",    "abc",   "300mm",    " 12 ", ".",     "-.5",   "1e400",
    "80",    "10",      "49",      "401",    "4",     "5",        "1.1",  "0.99",  "20",    "6",
    "32",    "150",     "75",      "99.9",   "200",   "175",      "600",  "1000",  "3.9",   "12",
    "1，5",  "\xe3\x80\x80" "5", "1e-305", "40000", "2.5", "1 2", "+7", "9999999999999999999", "25.5", "8",
};

// name heads every event line of the trace, and make builds a new core on the services of each
// run.
struct Sheet {
    const char* name;
    std::function<std::unique_ptr<form::FormCore>(form::Services&)> make;
};

// One line per control in form order, as "name=text", then " hidden" when not visible and " on"
// when checked; a shown, unchecked box Text1 holding 250 gives "Text1=250".
std::string state(const form::FormCore& core) {
    std::ostringstream out;
    for (const ui::Control& c : core.form().controls) {
        const std::string n = c.name();
        out << n << '=' << core.text(c) << (core.visible(c) ? "" : " hidden") << (core.checked(c) ? " on" : "")
            << '\n';
    }
    out << "focus " << core.focusRequest() << ' ' << core.focusRequests() << '\n';
    return out.str();
}

// Sorted, because directory_iteration order is unspecified and would make equal runs differ; each
// file is written as "file <name> <byte count>" followed by its raw bytes.
std::string files(const fs::path& dir) {
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& p : names) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        out += "file " + p.filename().string() + " " + std::to_string(s.str().size()) + "\n" + s.str() + "\n";
    }
    return out;
}

// Clearing after printing means each event's block shows only what that event caused.
template <class T> void said(std::ostream& out, const char* what, std::vector<T>& list) {
    for (const auto& item : list) out << what << ' ' << item << '\n';
    list.clear();
}

void run(const Sheet& sheet, unsigned seed, int events, const fs::path& dir, std::ostream& out) {
    std::mt19937 rng(seed);
    // Returns a value in [0, n); every caller passes a nonzero n, since boxes and clickable are
    // checked for emptiness first and texts is never empty.
    auto below = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    FakeServices services;
    auto core = sheet.make(services);
    // Loaded before the scan, so defaults hold the texts the sheet shows once opened.
    core->load();
    std::vector<std::string> boxes, defaults, clickable;
    for (const ui::Control& c : core->form().controls) {
        if (c.kind == ui::Kind::TextBox) {
            boxes.push_back(c.name());
            defaults.push_back(core->text(c));
        }
        // Besides options and buttons, any control marked clickable is a click target.
        if (c.kind == ui::Kind::Option || c.kind == ui::Kind::Button || c.clickable) clickable.push_back(c.name());
    }
    for (int e = 0; e < events; ++e) {
        // What the user will answer, should the event ask.
        services.answers = {static_cast<Answer>(below(3))};
        services.inputs = {texts[below(texts.size())]};
        // Only r0 to r2 and s0 to s1, so later saves overwrite earlier files and the listing stays
        // small.
        services.savePaths = {(dir / ("r" + std::to_string(below(3)))).string(),
                              (dir / ("s" + std::to_string(below(2)))).string()};
        // kind 0 to 4 edits a box, 5 ends an edit, and 6 to 9 clicks; when a sheet has no boxes,
        // every event is a click.
        const std::size_t kind = below(10);
        std::string what;
        if (kind < 5 && !boxes.empty()) {
            // Mostly back to the text the sheet opened with, so that most
            // calculations get past their checks.
            const std::size_t i = below(boxes.size());
            const std::string& box = boxes[i];
            // below(3) is nonzero two times in three, so two thirds of edits put back the opening
            // text.
            const std::string& text = below(3) ? defaults[i] : texts[below(texts.size())];
            what = "edit " + box + " " + text;
            core->userTextEdited(core->control(box), text);
        } else if (kind < 6 && !boxes.empty()) {
            const std::string& box = boxes[below(boxes.size())];
            what = "end " + box;
            core->userEditFinished(core->control(box));
        } else if (!clickable.empty()) {
            const std::string& control = clickable[below(clickable.size())];
            what = "click " + control;
            // A hidden control is logged as clicked but receives no click, as a user cannot reach
            // it.
            if (core->visible(core->control(control))) core->userClicked(core->control(control));
        }
        out << "## " << sheet.name << ' ' << seed << ' ' << e << ' ' << what << '\n';
        said(out, "message", services.messages);
        said(out, "question", services.questions);
        said(out, "prompt", services.prompts);
        said(out, "opened", services.opened);
        said(out, "closed", services.closed);
        for (const auto& r : services.saveRequests) out << "save " << r.initialName << ' ' << r.fileType << '\n';
        services.saveRequests.clear();
        out << state(*core) << files(dir);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults are 20 seeds and 200 events; a non-numeric argument reads as 0 through atoi, which
    // gives no runs.
    const unsigned seeds = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 20;
    const int events = argc > 2 ? std::atoi(argv[2]) : 200;
    const fs::path dir = fs::temp_directory_path() / "jiagu_event_trace";
    const Sheet sheets[] = {
        {"form3", [](form::Services& s) { return std::make_unique<bending::BendingSheet>(s); }},
        {"Form4", [](form::Services& s) { return std::make_unique<shear::ShearSheet>(s); }},
        {"Form9", [](form::Services& s) { return std::make_unique<anchorage::AnchorageSheet>(s); }},
        {"Form8", [](form::Services& s) { return std::make_unique<rebar_area::RebarAreaSheet>(s); }},
        {"Form7", [](form::Services& s) { return std::make_unique<column::ColumnSheet>(s); }},
    };
    for (const Sheet& sheet : sheets) {
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            // Emptied before each seed, so files from one run never appear in the next one's
            // trace.
            fs::remove_all(dir);
            fs::create_directories(dir);
            run(sheet, seed, events, dir, std::cout);
        }
    }
    fs::remove_all(dir);
}
