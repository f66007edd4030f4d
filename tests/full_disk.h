#pragma once
// A full disk for the tests of what a write leaves behind (Linux only).
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A full disk, as a file-size limit on a child process (RLIMIT_FSIZE, with
// SIGXFSZ ignored so that a write beyond it fails with EFBIG): the child
// runs `write` and hands back what it reported, one line each, or the
// answer of the services. The tests set the limit to the old file's size
// and the room left: none at all, or room for part of the report.
inline std::vector<std::string> onAFullDisk(std::uintmax_t limit, const std::function<std::vector<std::string>()>& write) {
    int channel[2];
    if (::pipe(channel) != 0) return {"no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &full);
        std::string lines;
        for (const std::string& line : write()) lines += line + "\n";
        const ssize_t n = ::write(channel[1], lines.data(), lines.size());
        ::_exit(n == static_cast<ssize_t>(lines.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"the child did not finish"};
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = got.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(got.substr(at, end - at));
    return lines;
}

}  // namespace testing_support
#endif
