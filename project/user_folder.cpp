#include "project/user_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <cwchar>
#endif

namespace project {

namespace {

std::filesystem::path base() {
#ifdef _WIN32
    if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && *local) return std::filesystem::path(local);
    return {};
#else
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::filesystem::path(data);
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share";
    return {};
#endif
}

}  // namespace

std::string userDataFolder() {
    const std::filesystem::path root = base();
    if (root.empty()) return {};
    const std::filesystem::path folder = root / "jiagu";
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed || !std::filesystem::is_directory(folder, failed)) return {};
    const std::u8string u8 = folder.u8string();
    return std::string(u8.begin(), u8.end());
}

}  // namespace project
