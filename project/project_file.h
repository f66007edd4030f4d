#pragma once
// The project file (*.jgproj): UTF-8 JSON, readable and writable by other
// programs (docs/project-file.md). A format name and a version "major.minor";
// the project block; the members in order, each with its 编号, its kind by
// caption, its inputs by readable keys (each box's text as typed, each
// option by its caption; a reader also takes a plain JSON number), its
// last result and whether its inputs changed since. Keys a newer minor
// version adds are kept on save.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_system.h"
#include "project/project.h"

namespace project {

inline constexpr const char* fileFormat = "jiagu-project";
inline constexpr int fileMajor = 1;
inline constexpr int fileMinor = 0;

// The file's text for the project; the keys it did not know when it was
// opened (`kept`, as opened) written again.
std::string toFile(const Project& project, const std::string& kept = {});

// A project read from a file's text, or why it is not one.
struct Opened {
    std::optional<Project> project;
    std::string refusal;  // "不是工程文件", "文件不完整或已损坏", …
    std::string kept;     // the keys of a newer minor version, as JSON, for toFile
};
Opened fromFile(std::string_view text);

// Opens the file at `path`: the project, or a refusal naming the file and
// the reason ("无法打开工程文件 …：…").
Opened open(files::FileSystem& files, const std::string& path);
// Saves the project, replacing the file whole; on a failure the old file
// stays byte for byte, and the message naming the file is returned.
std::optional<std::string> save(files::FileSystem& files, const std::string& path, const Project& project,
                                const std::string& kept = {});

// A list of file paths as a JSON array (the recent files), and back; a text
// that is no such array gives none.
std::string pathsText(const std::vector<std::string>& paths);
std::vector<std::string> pathsFrom(std::string_view text);

}  // namespace project
