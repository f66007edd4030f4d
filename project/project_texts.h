/*
 * Holds the fixed Chinese texts of the project window and its dialogs, plus small functions that
 * build a message by splicing a member's 编号, a project name or counts into a fixed sentence.
 * Constants are plain C strings, and the builders return std::string made by concatenation. The
 * table column names and the three state words line up with the six texts rowOf returns for a row.
 */
#pragma once
// What the project window and the project's questions say.
#include <string>

namespace project::text {

inline constexpr const char* untitled = "未命名工程";
inline constexpr const char* windowCaption = "工程";
// A project as it is named where a name is shown: its 工程名称, or 未命名工程.
inline std::string shownName(const std::string& project) { return project.empty() ? untitled : project; }

inline std::string askSaveProject(const std::string& name) { return "工程“" + name + "”已修改，是否保存？"; }
inline std::string askSaveMember(const std::string& id) { return "构件 " + id + " 的输入已修改，是否保存到工程？"; }
inline std::string askDelete(const std::string& id) { return "确实要删除构件 " + id + " 吗？"; }
inline std::string idPrompt(const std::string& next) { return "构件编号（不填则为 " + next + "）："; }
// `kind` is spliced in as given, so the caller supplies the other kind's shown name.
inline std::string idOfOtherKind(const std::string& id, const char* kind) {
    return "构件编号 " + id + " 已是" + kind + "构件，请另取编号";
}
inline std::string askReplace(const std::string& id) { return "构件 " + id + " 已在工程中，是否以当前输入替换？"; }
inline std::string memberNotShown(const std::string& id, const std::string& why) {
    return "构件 " + id + " 无法打开：" + why;
}
// Both counts go through std::to_string, so they print as plain decimal numbers.
inline std::string imported(int added, int updated) {
    return "导入完成：新增 " + std::to_string(added) + " 个构件，更新 " + std::to_string(updated) + " 个构件";
}
inline constexpr const char* nothingImported = "未导入任何构件：";
inline constexpr const char* nothingToPaste = "剪贴板中没有可粘贴的表格行";
inline constexpr const char* tableNotSaved = "表格保存失败：";
inline constexpr const char* tableNotRead = "无法读取表格：";
inline constexpr const char* projectSuffix = ".jgproj";
// The recovery copy beside a project's file: "工程.jgproj.recovery".
inline constexpr const char* recoverySuffix = ".recovery";
// The two sentences are joined with \r\n, and the second says a No answer deletes the copy.
inline std::string askRecover(const std::string& name) {
    return "发现工程“" + name + "”的恢复副本（程序上次未正常退出时保存），是否打开恢复副本？\r\n"
           "选“否”将删除该恢复副本。";
}
inline constexpr const char* tableSuffix = ".csv";

// The table's columns and what its rows say.
inline constexpr const char* columnId = "构件编号";
// These six headers follow the order of rowOf's texts: 编号, kind, main inputs, figures, verdict,
// state.
inline constexpr const char* columnKind = "类型";
inline constexpr const char* columnInputs = "主要输入";
inline constexpr const char* columnResult = "结果";
inline constexpr const char* columnVerdict = "结论";
inline constexpr const char* columnState = "状态";
// rowOf uses notCalculated when a member has no result; otherwise modified if the member changed
// since, else calculated.
inline constexpr const char* calculated = "已计算";
inline constexpr const char* modified = "已修改";
inline constexpr const char* notCalculated = "未计算";
// With 3 of 10 members shown this gives "显示 3 个，共 10 个构件"; with all 10 shown it gives "共 10 个构件".
inline std::string count(std::size_t shown, std::size_t all) {
    return shown == all ? "共 " + std::to_string(all) + " 个构件"
                        : "显示 " + std::to_string(shown) + " 个，共 " + std::to_string(all) + " 个构件";
}

}  // namespace project::text
