#pragma once
// Services for the benchmarks: every box is answered at once (Cancel, or a
// dismissed dialog), nothing is written or printed, the clock stands still. Message
// boxes are counted so a benchmark can tell when the sheet refused its
// inputs instead of calculating.
#include <optional>
#include <string>
#include <string_view>

#include "form/services.h"

namespace bench {

class NoFiles final : public files::FileSystem {
public:
    bool exists(const std::string&) override { return false; }
    std::optional<std::string> read(const std::string&) override { return std::nullopt; }
    bool append(const std::string&, std::string_view) override { return false; }
    bool replace(const std::string&, std::string_view) override { return false; }
};

class QuietServices final : public form::Services {
public:
    int messages = 0;
    std::string lastMessage;

    void message(const std::string& text) override {
        ++messages;
        lastMessage = text;
    }
    Answer askYesNoCancel(const std::string&) override { return Answer::Cancel; }
    std::optional<std::string> inputBox(const std::string&) override { return std::nullopt; }
    std::optional<std::string> saveDialog(const std::string&, const std::string&) override { return std::nullopt; }
    bool printReport(const std::string&, const std::string&) override { return false; }
    files::FileSystem& files() override { return files_; }
    numbers::DateTime now() override { return {2026, 12, 13, 9, 5, 7}; }
    void openWindow(form::Window) override {}
    void closeWindow(form::Window) override {}

private:
    NoFiles files_;
};

}  // namespace bench
