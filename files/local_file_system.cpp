#include "files/file_system.h"

#include <algorithm>
#include <random>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#endif

namespace files {

namespace {

// A name beside `path` for the new content of a replaced file.
std::string besideName(const std::string& path, std::random_device& rd) {
    return path + ".~" + std::to_string(rd() % 1000000) + ".tmp";
}

enum class Written { NotOpened, Failed, Done };

#ifdef _WIN32

// Paths are UTF-8 in the program and UTF-16 for the wide file functions; the
// ANSI code page is never involved.
std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

bool writeChunks(HANDLE f, std::string_view bytes) {
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD n = 0;
        ok = ::WriteFile(f, bytes.data() + done, chunk, &n, nullptr) && n == chunk;
        done += n;
    }
    return ok;
}

Written writeAll(const std::wstring& path, DWORD access, DWORD disposition, std::string_view bytes) {
    const HANDLE f = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                                   nullptr);
    if (f == INVALID_HANDLE_VALUE) return Written::NotOpened;
    bool ok = writeChunks(f, bytes);
    ok = ::CloseHandle(f) && ok;
    return ok ? Written::Done : Written::Failed;
}

// Windows refuses to open such a file for writing; Wine run by root does not.
bool readOnly(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

bool LocalFileSystem::exists(const std::string& path) {
    return ::GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> LocalFileSystem::read(const std::string& path) {
    const HANDLE f = ::CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string content;
    char buffer[65536];
    DWORD n = 0;
    bool ok = true;
    while ((ok = ::ReadFile(f, buffer, sizeof buffer, &n, nullptr)) && n > 0) content.append(buffer, n);
    ::CloseHandle(f);
    if (!ok) return std::nullopt;
    return content;
}

bool LocalFileSystem::append(const std::string& path, std::string_view bytes) {
    const std::wstring target = wide(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (readOnly(attributes)) return false;
    const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
    const HANDLE f = ::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER before{};
    bool ok =
        ::GetFileSizeEx(f, &before) && ::SetFilePointerEx(f, before, nullptr, FILE_BEGIN) && writeChunks(f, bytes);
    // A write cut short (a full disk) takes back what it added: the old
    // content stays byte for byte, and a file it created goes. The failure
    // is reported either way.
    if (!ok && existed && ::SetFilePointerEx(f, before, nullptr, FILE_BEGIN)) ::SetEndOfFile(f);
    ok = ::CloseHandle(f) && ok;
    if (!ok && !existed) ::DeleteFileW(target.c_str());
    return ok;
}

bool LocalFileSystem::replace(const std::string& path, std::string_view bytes) {
    const std::wstring target = wide(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool existed = attributes != INVALID_FILE_ATTRIBUTES;
    if (existed && ((attributes & FILE_ATTRIBUTE_DIRECTORY) || readOnly(attributes))) return false;
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::wstring temp = wide(besideName(path, rd));
        const Written w = writeAll(temp, GENERIC_WRITE, CREATE_NEW, bytes);
        if (w == Written::NotOpened) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            return false;
        }
        // The new file stays hidden or a system file as the old one was.
        constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if (w == Written::Done && existed && (attributes & kept))
            ::SetFileAttributesW(temp.c_str(), ::GetFileAttributesW(temp.c_str()) | (attributes & kept));
        // Fails, leaving the old file, while another program holds it open.
        if (w == Written::Done &&
            ::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        ::DeleteFileW(temp.c_str());
        return false;
    }
    return false;
}

bool LocalFileSystem::remove(const std::string& path) { return ::DeleteFileW(wide(path).c_str()) != 0; }

#else

Written writeAll(const std::string& path, const char* mode, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (!f) return Written::NotOpened;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    return ok ? Written::Done : Written::Failed;
}

// A file without write permission counts as read-only, also for a user (such
// as root) who could write it anyway.
bool readOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

}  // namespace

bool LocalFileSystem::exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::u8path(path), ec);
}

std::optional<std::string> LocalFileSystem::read(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string content;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) content.append(buffer, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) return std::nullopt;
    return content;
}

bool LocalFileSystem::append(const std::string& path, std::string_view bytes) {
    struct stat st {};
    const bool existed = ::stat(path.c_str(), &st) == 0;
    if (existed && readOnly(st)) return false;
    const int f = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (f < 0) return false;
    struct stat before {};
    bool ok = ::fstat(f, &before) == 0;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(f, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // A write cut short (a full disk) takes back what it added: the old
    // content stays byte for byte, and a file it created goes. The failure
    // is reported either way.
    if (!ok && existed) {
        const int undone = ::ftruncate(f, before.st_size);
        static_cast<void>(undone);
    }
    ok = ::close(f) == 0 && ok;
    if (!ok && !existed) ::unlink(path.c_str());
    return ok;
}

bool LocalFileSystem::replace(const std::string& path, std::string_view bytes) {
    struct stat st {};
    const bool existed = ::stat(path.c_str(), &st) == 0;
    if (existed && (!S_ISREG(st.st_mode) || readOnly(st))) return false;
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string temp = besideName(path, rd);
        const Written w = writeAll(temp, "wbx", bytes);
        if (w == Written::NotOpened) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (w == Written::Done && existed) ::chmod(temp.c_str(), st.st_mode & 07777);
        if (w == Written::Done && std::rename(temp.c_str(), path.c_str()) == 0) return true;
        std::remove(temp.c_str());
        return false;
    }
    return false;
}

bool LocalFileSystem::remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

#endif

}  // namespace files
