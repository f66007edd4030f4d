// A project of 1,000 members (a third of each kind): its file opened,
// every member calculated and the file written, in one go; the goal is
// under one second on these machines.
#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace

BENCHMARK_MAIN();
