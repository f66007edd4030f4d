#pragma once
// Scripted services for tests: answers are queued in advance, and every box
// shown and window opened or closed is recorded.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "form/project_dialog.h"
#include "form/services.h"

namespace testing_support {

// The next of the scripted answers, or `fallback` when none is left.
template <class T> T take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

class FakeServices final : public form::Services {
public:
    // What the user will answer, in order. An unscripted question counts as
    // Cancel, an unscripted dialog or input box as cancelled.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> savePaths;
    std::deque<std::optional<std::string>> openPaths;
    // The answers to dialogs: what the boxes are typed full of before OK
    // (the project dialog's five boxes in their order), or nullopt for the
    // window closed.
    std::deque<std::optional<form::ProjectInfo>> projects;
    numbers::DateTime clock{2026, 12, 13, 9, 5, 7};
    // Files go through this one where it is set, else to the local file
    // system.
    files::FileSystem* fileSystem = nullptr;

    // What the program showed or asked for.
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> prompts;
    struct SaveRequest {
        std::string initialName, fileType, pattern = form::dialog::reportFiles;
    };
    std::vector<SaveRequest> saveRequests, openRequests;
    struct PrintRequest {
        std::string documentName, text;
    };
    std::vector<PrintRequest> printed;
    // What each project dialog held when it opened.
    std::vector<form::ProjectInfo> dialogs;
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
    std::optional<std::string> saveFileDialog(const std::string& initialName, const std::string& fileType,
                                              const std::string& pattern) override {
        saveRequests.push_back({initialName, fileType, pattern});
        return take(savePaths, std::optional<std::string>{});
    }
    std::optional<std::string> openFileDialog(const std::string& fileType, const std::string& pattern) override {
        openRequests.push_back({"", fileType, pattern});
        return take(openPaths, std::optional<std::string>{});
    }
    void runDialog(form::DialogCore& dialog) override {
        if (auto* project = dynamic_cast<form::ProjectDialog*>(&dialog)) dialogs.push_back(project->info());
        const auto answer = take(projects, std::optional<form::ProjectInfo>{});
        if (!answer) {
            dialog.dismiss();
            return;
        }
        namespace ctl = form::project_ctl;
        dialog.userTextEdited(ctl::project, answer->project);
        dialog.userTextEdited(ctl::member, answer->member);
        dialog.userTextEdited(ctl::designer, answer->designer);
        dialog.userTextEdited(ctl::checker, answer->checker);
        dialog.userTextEdited(ctl::approver, answer->approver);
        dialog.userClicked(ctl::ok);
    }
    bool printReport(const std::string& documentName, const std::string& text) override {
        printed.push_back({documentName, text});
        return true;
    }
    files::FileSystem& files() override { return fileSystem ? *fileSystem : files_; }
    numbers::DateTime now() override { return clock; }
    void openWindow(form::Window window) override { opened.push_back(window.name()); }
    void closeWindow(form::Window window) override { closed.push_back(window.name()); }

private:
    files::LocalFileSystem files_;
};

}  // namespace testing_support
