#pragma once
// The texts of the boxes and dialogs every face shows, so that each face
// says the same. An "&" marks the letter that Alt answers with.
namespace form {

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

// The calculation book in Word (RTF): the command that exports it (Ctrl+E,
// the context menu of the report button or of the anchorage sheet's
// calculate button), what is said before a calculation has reached its
// verdict, the dialog asking whom the book is for, and its save dialog.
inline constexpr const char* calculateCommand = "计算";
inline constexpr const char* exportBookCommand = "导出计算书(Word)…";
inline constexpr const char* calculateFirst = "请先按“计算”完成计算，再生成计算书";
// What is said when a box or an option changed after the last calculation:
// its result no longer stands for the inputs shown.
inline constexpr const char* inputsChanged = "输入已修改，请先按“计算”重新计算，再生成计算书";
inline constexpr const char* bookInfoTitle = "计算书信息";
inline constexpr const char* bookProject = "工程名称";
inline constexpr const char* bookMember = "构件编号";
inline constexpr const char* bookDesigner = "设计";
inline constexpr const char* bookChecker = "校对";
inline constexpr const char* bookApprover = "审核";
inline constexpr const char* bookFileType = "Word计算书";
inline constexpr const char* bookFiles = "*.rtf";
// The name the save dialog proposes: the member's number, then this.
inline constexpr const char* bookFileSuffix = "计算书.rtf";
inline constexpr const char* bookExists = "计算书已存在,是否覆盖？";
inline constexpr const char* bookNotSaved = "计算书保存失败：";

// The project (工程): the sheet's command that saves its inputs as a
// member, and the project file's open and save dialogs.
inline constexpr const char* saveToProjectCommand = "保存到工程";
inline constexpr const char* projectFileType = "工程文件";
inline constexpr const char* projectFiles = "*.jgproj";
inline constexpr const char* tableFileType = "CSV表格";
inline constexpr const char* tableFiles = "*.csv";
inline constexpr const char* openTitle = "打开";

}  // namespace dialog
}  // namespace form
