// Any bytes as a table of bending members, comma- or tab-separated: read
// without a crash or a hang; refused row by row with a reason and nothing
// imported, or imported as members that write out and read back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = data[0] & 1 ? '\t' : ',';
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    project::Project p;
    const project::Imported imported = project::importTable(p, project::Kind::Bending, text, separator);
    if (!imported.refusals.empty()) {
        if (!p.members.empty() || imported.added != 0) std::abort();
        for (const std::string& why : imported.refusals)
            if (why.empty()) std::abort();
        return 0;
    }
    if (static_cast<std::size_t>(imported.added) != p.members.size()) std::abort();
    project::Project again;
    const project::Imported back = project::importTable(again, project::Kind::Bending, project::exportTable(p, project::Kind::Bending));
    if (!back.refusals.empty() || !(again.members.size() == p.members.size())) std::abort();
    for (std::size_t i = 0; i < p.members.size(); ++i)
        if (again.members[i].id != p.members[i].id || again.members[i].inputs != p.members[i].inputs) std::abort();
    return 0;
}
