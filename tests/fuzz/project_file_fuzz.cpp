// Any bytes as a project file: read without a crash or a hang; refused with
// a reason, or read as a project that writes out and reads back the same,
// and whose every member calculates.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    project::Opened opened = project::fromFile(text);
    if (!opened.project) {
        if (opened.refusal.empty()) std::abort();
        return 0;
    }
    const std::string saved = project::toFile(*opened.project, opened.kept);
    const project::Opened again = project::fromFile(saved);
    if (!again.project || !(*again.project == *opened.project)) std::abort();
    project::calculateAll(*opened.project);
    for (const project::Member& m : opened.project->members)
        if (!m.result || m.result->verdict.empty()) std::abort();
    return 0;
}
