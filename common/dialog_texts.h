#pragma once
// The texts of the boxes and dialogs every face shows, so that each face
// says the same. An "&" marks the letter that Alt answers with.
namespace common {

// The title of every message box, question and input box, and the
// program's own name.
inline constexpr const char* appTitle = "加固设计程序";

namespace dialog {

inline constexpr const char* ok = "确定";
inline constexpr const char* cancel = "取消";
// The answers of a question.
inline constexpr const char* yes = "是(&Y)";
inline constexpr const char* no = "否(&N)";
inline constexpr const char* cancelAnswer = "取消(&C)";

// The save dialog of a report: its title, and the files it lists beside
// the folders (shown under the file type the sheet names).
inline constexpr const char* saveTitle = "另存为";
inline constexpr const char* reportFiles = "*.doc";

// Printing a report: the print dialog's title, and the command that opens it
// (Ctrl+P, the report button's context menu).
inline constexpr const char* printTitle = "打印计算书";
inline constexpr const char* printCommand = "打印计算书...";

}  // namespace dialog
}  // namespace common
