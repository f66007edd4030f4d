// A project of 1,000 members (a third of each kind): its file opened,
// every member calculated and the file written, in one go, the goal under
// one second on these machines; and its book, the goal under three seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "project/project_book.h"
#include "project/project_file.h"

namespace {

std::string thousandMembers() {
    project::Project p;
    p.head.project = "千构件工程";
    const project::Kind kinds[] = {project::Kind::Bending, project::Kind::Shear, project::Kind::Anchorage};
    for (int i = 0; i < 1000; ++i) {
        const project::Kind kind = kinds[i % 3];
        form::Fields inputs = project::defaultInputs(kind);
        // Each member a little different: the first box's figure.
        inputs.front().value = std::to_string(200 + i % 200);
        p.members.push_back({std::string(project::captionOf(kind)) + "-" + std::to_string(i + 1), kind, inputs, {}, false});
    }
    return project::toFile(p);
}

void OpenCalculateAndWrite1000Members(benchmark::State& state) {
    const std::string file = thousandMembers();
    for (auto _ : state) {
        project::Opened opened = project::fromFile(file);
        project::calculateAll(*opened.project);
        benchmark::DoNotOptimize(project::toFile(*opened.project, opened.kept));
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(OpenCalculateAndWrite1000Members)->Unit(benchmark::kMillisecond);

// The book of the same 1,000 members, one document; the goal is under three
// seconds.
void BookOf1000Members(benchmark::State& state) {
    const project::Project p = *project::fromFile(thousandMembers()).project;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string book = project::projectBook(p, {2026, 12, 14, 9, 0, 0});
        bytes = book.size();
        benchmark::DoNotOptimize(book);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BookOf1000Members)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
