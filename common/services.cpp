/*
 * Writes files on the local file system through the C standard streams. append adds bytes at the
 * end, creating the file when needed. replace writes a temporary file beside the target and
 * renames it over the target, and refuses a target that is not a regular file or lacks the owner's
 * write bit.
 */
#include "common/services.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace common {

namespace {

bool writeAll(const std::string& path, const char* mode, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (!f) return false;
    // Empty bytes skip fwrite, and fflush and fclose run even after a failed write, so the stream
    // is always closed and any of the three failures gives false.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

}  // namespace

bool LocalFileSystem::exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::u8path(path), ec);
}

bool LocalFileSystem::append(const std::string& path, std::string_view bytes) {
    return writeAll(path, "ab", bytes);
}

bool LocalFileSystem::replace(const std::string& path, std::string_view bytes) {
    // A file without write permission counts as read-only, also for a user
    // (such as root) who could write it anyway.
    struct stat st {};
    const bool existed = ::stat(path.c_str(), &st) == 0;
    if (existed) {
        if (!S_ISREG(st.st_mode)) return false;
        if ((st.st_mode & S_IWUSR) == 0) return false;
    }
    std::random_device rd;
    std::string temp;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // rd() % 1000000 gives a suffix from 0 to 999999, so "r.doc" becomes for example
        // "r.doc.~4021.tmp"; the "wbx" open below creates the file only if it does not exist yet.
        temp = path + ".~" + std::to_string(rd() % 1000000) + ".tmp";
        if (!exists(temp)) break;
    }
    if (!writeAll(temp, "wbx", bytes)) {
        std::remove(temp.c_str());
        return false;
    }
    if (existed) ::chmod(temp.c_str(), st.st_mode & 07777);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace common
