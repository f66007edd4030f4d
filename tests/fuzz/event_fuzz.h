#pragma once
// Event sequences on a sheet core, from bytes: edits of any box with any
// text, clicks on any option or button, the end of an edit, printing, and
// closing and reopening the window, each with the answers the scripted
// services give to the questions, input boxes and save dialogs it may
// raise (yes, no, cancel; any text; a new file, an existing one, a
// read-only one, one in a folder that does not exist). After every event
// the sheet must pass the random-event test's checks (sheet_checks.h). The
// files live in memory: the report writer meets what a disk gives it,
// without a disk.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fake_services.h"
#include "fuzz_support.h"
#include "sheet_checks.h"

namespace fuzzing {

// Files in memory, with the local file system's rules: a read-only file is
// neither replaced nor added to, and nothing is written into a folder that
// does not exist.
class MemoryFiles final : public files::FileSystem {
public:
    std::map<std::string, std::string> contents;
    std::set<std::string> readOnly;

    bool exists(const std::string& path) override { return contents.count(path) != 0; }
    std::optional<std::string> read(const std::string& path) override {
        const auto it = contents.find(path);
        return it == contents.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool append(const std::string& path, std::string_view bytes) override {
        if (!writable(path)) return false;
        contents[path].append(bytes);
        return true;
    }
    bool replace(const std::string& path, std::string_view bytes) override {
        if (!writable(path)) return false;
        contents[path] = std::string(bytes);
        return true;
    }

private:
    bool writable(const std::string& path) const {
        return readOnly.count(path) == 0 && path.rfind("/missing/", 0) != 0;
    }
};

// A text for a box: from the random-event test's pool, any bytes, a long
// run of digits, a number in one of its written forms, or pieces of numbers.
inline std::string text(Bytes& bytes) {
    const std::vector<std::string>& pool = testing_support::textPool();
    switch (bytes.choice(5)) {
    case 0: return pool[bytes.byte() % pool.size()];
    case 1: return bytes.text(bytes.byte());
    case 2: {
        std::string s(200 + bytes.byte() * 4, '9');
        if (bytes.byte() & 1) s[bytes.u16() % s.size()] = '.';
        return s;
    }
    case 3: {
        const double v = bytes.number(0, 1000);
        switch (bytes.choice(3)) {
        case 0: return numbers::generalForm(v);
        case 1: return numbers::fixedForm(v, bytes.choice(6));
        default: return std::to_string(v);
        }
    }
    default: {
        static const char* pieces[] = {"1", "0", ".", "e", "D", "-", "+", " ", "中", "\xF0\x9F\x98\x80", "x", "\xFF"};
        std::string s;
        for (int i = bytes.choice(16); i >= 0; --i) s += pieces[bytes.choice(12)];
        return s;
    }
    }
}

// What the services answer during the next event.
inline void script(Bytes& bytes, testing_support::FakeServices& services) {
    using Answer = form::Services::Answer;
    services.answers.clear();
    services.inputs.clear();
    services.savePaths.clear();
    const std::uint8_t shape = bytes.byte();
    const Answer answers[] = {Answer::Yes, Answer::No, Answer::Cancel};
    for (int i = 0; i < 3; ++i) services.answers.push_back(answers[(shape >> (2 * i) & 3) % 3]);
    if (shape & 0x40) services.inputs.push_back(text(bytes));
    if (shape & 0x80) {
        static const char* names[] = {"/reports/a",      "/reports/b.doc", "/reports/B.DOC",
                                      "/reports/locked", "/missing/c",     "/reports/d"};
        for (int i = 0; i < 2; ++i) services.savePaths.push_back(std::string(names[bytes.choice(6)]));
    }
}

inline void runEvents(const std::uint8_t* data, std::size_t size, const testing_support::SheetUnderTest& sheet) {
    Bytes bytes(data, size);
    MemoryFiles files;
    files.contents["/reports/locked.doc"] = "";
    files.readOnly.insert("/reports/locked.doc");
    testing_support::FakeServices services;
    services.fileSystem = &files;
    auto core = sheet.make(services);
    core->load();
    const std::vector<std::string> boxes = testing_support::inputBoxes(sheet, *core);
    const std::vector<std::string> clickables = testing_support::clickables(*core);
    std::string events;  // the sequence so far, for the failure text
    for (int i = 0; i < 256 && !bytes.empty(); ++i) {
        script(bytes, services);
        switch (bytes.choice(sheet.print ? 6 : 5)) {
        case 0:
        case 1: {
            const std::string& box = boxes[bytes.byte() % boxes.size()];
            const std::string t = text(bytes);
            events += "edit " + box + " \"" + t.substr(0, 40) + "\"; ";
            core->userTextEdited(core->control(box), t);
            break;
        }
        case 2: {
            const std::string& control = clickables[bytes.byte() % clickables.size()];
            events += "click " + control + "; ";
            core->userClicked(core->control(control));
            break;
        }
        case 3: {
            const std::string& box = boxes[bytes.byte() % boxes.size()];
            events += "end edit " + box + "; ";
            core->userEditFinished(core->control(box));
            break;
        }
        case 4:
            events += "close and reopen; ";
            core = sheet.make(services);
            core->load();
            break;
        default: events += "print; "; sheet.print(*core);
        }
        const std::string failure = testing_support::checkAfterEvent(sheet, *core);
        if (!failure.empty())
            violated("the sheet's results after every event", core->name() + ": " + failure + " after " + events);
    }
}

}  // namespace fuzzing
