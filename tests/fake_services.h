#pragma once
// Scripted services for tests: answers are queued in advance, and every box
// shown and window opened or closed is recorded.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/services.h"

namespace testing_support {

class FakeServices final : public common::Services {
public:
    // What the user will answer, in order. An unscripted question counts as
    // Cancel, an unscripted dialog or input box as cancelled.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> savePaths;
    common::DateTime clock{2026, 12, 13, 9, 5, 7};
    // Files go through this one where it is set, else to the local file
    // system.
    common::FileSystem* fileSystem = nullptr;

    // What the program showed or asked for.
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> prompts;
    struct SaveRequest {
        std::string initialName, fileType;
    };
    std::vector<SaveRequest> saveRequests;
    struct PrintRequest {
        std::string documentName, text;
    };
    std::vector<PrintRequest> printed;
    std::vector<std::string> opened;
    std::vector<std::string> closed;

    void message(const std::string& text) override { messages.push_back(text); }
    Answer askYesNoCancel(const std::string& text) override {
        questions.push_back(text);
        return take(answers, Answer::Cancel);
    }
    std::optional<std::string> inputBox(const std::string& prompt) override {
        prompts.push_back(prompt);
        return take(inputs, std::optional<std::string>{});
    }
    std::optional<std::string> saveDialog(const std::string& initialName, const std::string& fileType) override {
        saveRequests.push_back({initialName, fileType});
        return take(savePaths, std::optional<std::string>{});
    }
    bool printReport(const std::string& documentName, const std::string& text) override {
        printed.push_back({documentName, text});
        return true;
    }
    common::FileSystem& files() override { return fileSystem ? *fileSystem : files_; }
    common::DateTime now() override { return clock; }
    void openWindow(common::Window window) override { opened.push_back(window.name()); }
    void closeWindow(common::Window window) override { closed.push_back(window.name()); }

private:
    template <class T> static T take(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
    common::LocalFileSystem files_;
};

}  // namespace testing_support
