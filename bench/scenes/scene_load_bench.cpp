// Loading a large scene: 10,000 objects with two behaviours each and references between them,
// read from a file as a level author writes it. Prints the time per load on every core (wall time,
// and the CPU time of all the process's threads, which is what a load costs a busy machine) and on
// one core (as on a small machine), and the peak resident memory of the process (getrusage), which
// includes the file's text and one loaded scene; and, to show where the time goes, reading the
// same text into nodes whole on one thread and in pieces.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/template_library.h"
#include "platform/reflect/yaml_events.h"
#include "platform/reflect/yaml_split.h"

namespace {

class BenchMover : public sw::Behaviour {
    SW_TYPE(BenchMover, sw::Behaviour)
public:
    float speed = 1;
    std::string label;
    glm::vec3 direction{0, 0, 1};
    sw::Ref<sw::Object> target;
};

class BenchLink : public sw::Behaviour {
    SW_TYPE(BenchLink, sw::Behaviour)
public:
    int weight = 0;
    sw::Ref<BenchMover> partner;
    std::vector<sw::Ref<sw::Object>> stops;
};

SW_REGISTER(BenchMover) {
    type.field("speed", &BenchMover::speed).field("label", &BenchMover::label).field("direction", &BenchMover::direction)
        .field("target", &BenchMover::target);
}
SW_REGISTER(BenchLink) {
    type.field("weight", &BenchLink::weight).field("partner", &BenchLink::partner).field("stops", &BenchLink::stops);
}

constexpr int kObjects = 10000;

// One root holding the machines, each a block of the file with comments, as authors write them.
std::string largeScene() {
    std::string text = "# A stress test: ten thousand machines on one site.\nobjects:\n  - name: Site\n    children:\n";
    for (int i = 0; i < kObjects; ++i) {
        const std::string n = std::to_string(i);
        text += "      - name: Machine" + n + "\n";
        text += "        transform: {position: [" + std::to_string(i % 100) + ", 0, " + std::to_string(i / 100) + "], rotation: [0, 90, 0]}\n";
        text += "        components:\n";
        text += "          - class: BenchMover\n";
        text += "            speed: " + std::to_string(i % 7) + ".5\n";
        text += "            label: machine " + n + "\n";
        text += "            target: ../Machine" + std::to_string((i + 1) % kObjects) + "   # the next one, further down\n";
        text += "          - class: BenchLink\n";
        text += "            weight: " + n + "\n";
        text += "            partner: /Site/Machine" + std::to_string((i + 7) % kObjects) + ":BenchMover\n";
        text += "            stops: [../Machine" + std::to_string((i + 3) % kObjects) + ", ../Machine" + std::to_string((i + 5) % kObjects) + "]\n";
    }
    return text;
}

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

void loadLargeScene(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "sw_bench_large_scene.yaml";
    const std::string text = largeScene();
    std::ofstream(file) << text;
    sw::TemplateLibrary templates;
    std::size_t objects = 0;
    for (auto _ : state) {
        sw::SceneLoad load = sw::loadSceneFile(file, "scenes/Large.yaml", templates);
        if (!load.scene) {
            state.SkipWithError(load.report().c_str());
            break;
        }
        objects = load.scene->roots()[0]->childCount();
        benchmark::DoNotOptimize(load.scene);
    }
    std::filesystem::remove(file);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["file_MiB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

void LoadLargeScene(benchmark::State& state) { loadLargeScene(state); }
BENCHMARK(LoadLargeScene)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime()->UseRealTime();

// The same on the one core this thread is on; the threads the loader starts inherit it.
void LoadLargeSceneOnOneCore(benchmark::State& state) {
    cpu_set_t all, one;
    sched_getaffinity(0, sizeof all, &all);
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) {
        state.SkipWithError("this thread cannot be kept to one core");
        return;
    }
    loadLargeScene(state);
    sched_setaffinity(0, sizeof all, &all);
}
BENCHMARK(LoadLargeSceneOnOneCore)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime()->UseRealTime();

void ReadLargeSceneWhole(benchmark::State& state) {
    const std::string text = largeScene();
    for (auto _ : state) {
        sw::YamlDocument doc;
        sw::yaml_detail::TreeBuilder builder(doc, 1, 0);
        sw::yaml_detail::parseEvents(text, builder);
        benchmark::DoNotOptimize(doc.root);
    }
}
BENCHMARK(ReadLargeSceneWhole)->Unit(benchmark::kMillisecond)->Iterations(2);

void ReadLargeSceneInPieces(benchmark::State& state) {
    const std::string text = largeScene();
    for (auto _ : state) {
        sw::YamlDocument doc;
        if (!sw::yaml_detail::readInParallel(text, doc)) state.SkipWithError("the text was not cut");
        benchmark::DoNotOptimize(doc.root);
    }
}
BENCHMARK(ReadLargeSceneInPieces)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

BENCHMARK_MAIN();
