#pragma once
// The files a sheet writes, by UTF-8 path, each written whole or not at all:
// the interface the sheets see, and the local file system behind it.
#include <optional>
#include <string>
#include <string_view>

namespace files {

// Files, by UTF-8 path. Each call opens, writes and closes within itself. A
// read-only file (no write permission; on Windows the read-only attribute)
// is never written, also by a user who could.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool exists(const std::string& path) = 0;
    // The whole content of a file; nullopt when it cannot be read.
    virtual std::optional<std::string> read(const std::string& path) = 0;
    // Adds the bytes after the present content, creating the file; a
    // read-only file is left as it is and the call fails. On any failure
    // (a full disk) the old file stays byte for byte, and a file the call
    // created goes.
    virtual bool append(const std::string& path, std::string_view bytes) = 0;
    // Writes the bytes to a new file beside `path` and renames it over
    // `path`; a read-only `path` is left as it is and the call fails. On any
    // failure the old file stays byte for byte.
    virtual bool replace(const std::string& path, std::string_view bytes) = 0;
    // Deletes the file; false when it was not there or stays.
    virtual bool remove(const std::string& path) {
        (void)path;
        return false;
    }
};

// The local file system.
class LocalFileSystem final : public FileSystem {
public:
    bool exists(const std::string& path) override;
    std::optional<std::string> read(const std::string& path) override;
    bool append(const std::string& path, std::string_view bytes) override;
    bool replace(const std::string& path, std::string_view bytes) override;
    bool remove(const std::string& path) override;
};

}  // namespace files
