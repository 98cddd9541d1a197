/*
 * Measures the engine's per-frame and lookup costs on synthetic scenes, with no game content. Each
 * benchmark registers a screen whose callback builds the scene, loads it, and then times a single
 * world call in the loop. A ManualClock drives the worlds, so a frame's length is the number
 * passed to Step and not real time.
 */
#include "engine/routine/frame_routine.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Idle : public Cloneable<Idle> {
  public:
    // The override is empty on purpose: what is timed is the engine reaching the component, not
    // work done inside it.
    void Update() override {}
};

// A balanced tree: `roots` roots, each with `fanout` children, each with `fanout` more, one idle component
// each.
void BuildTree(Scene& scene, int roots, int fanout, int depth) {
    // A std::function, since the lambda has to call itself by name through the reference capture.
    std::function<void(GameObject&, int)> grow = [&](GameObject& node, int level) {
        node.AddComponent<Idle>();
        // The check follows AddComponent, so the deepest level gets its component too; depth 2
        // with fanout 31 gives 1 + 31 objects per root.
        if (level == depth) return;
        for (int child = 0; child < fanout; ++child)
            grow(node.CreateChild("Node" + std::to_string(level) + "_" + std::to_string(child)), level + 1);
    };
    for (int root = 0; root < roots; ++root) grow(scene.CreateRoot("Root" + std::to_string(root)), 1);
}

int CountObjects(const GameObject& object) {
    int count = 1;
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

void OneFrameOfThousandObjects(benchmark::State& state) {
    World world{std::make_unique<ManualClock>()};
    // 10 roots x (1 + 9 + 81) = 910 objects, plus 90 more roots with one object each: 1,000.
    world.RegisterScreen("s", [](Scene& scene) {
        BuildTree(scene, 10, 9, 3);
        for (int extra = 0; extra < 90; ++extra) scene.CreateRoot("Extra").AddComponent<Idle>();
    });
    world.LoadScreen("s");
    // One untimed step, so first-frame work stays out of the measured frames.
    world.Step(0.016);
    int objects = 0;
    for (const auto& root : world.ActiveScene()->Roots()) objects += CountObjects(*root);
    for (auto _ : state) world.Step(0.016);
    state.counters["objects"] = objects;
}
BENCHMARK(OneFrameOfThousandObjects)->Unit(benchmark::kMicrosecond);

// Never finishes, so the number of live routines stays at 100 hosts x 100 = 10,000 however many
// iterations run.
FrameRoutine EveryFrame() {
    while (true) co_await NextFrame{};
}

void TenThousandRoutinesResumed(benchmark::State& state) {
    World world{std::make_unique<ManualClock>()};
    world.RegisterScreen("s", [](Scene& scene) {
        for (int host = 0; host < 100; ++host) scene.CreateRoot("Host").AddComponent<Idle>();
    });
    world.LoadScreen("s");
    for (const auto& root : world.ActiveScene()->Roots())
        for (int routine = 0; routine < 100; ++routine)
            world.StartRoutine(*root->GetComponent<Idle>(), EveryFrame());
    world.Step(0.016);
    for (auto _ : state) world.Routines().Resume();
    state.counters["routines"] = static_cast<double>(world.Routines().Count());
}
BENCHMARK(TenThousandRoutinesResumed)->Unit(benchmark::kMicrosecond);

struct LookupWorld {
    World world{std::make_unique<ManualClock>()};
    LookupWorld() {
        world.RegisterScreen("s", [](Scene& scene) {
            BuildTree(scene, 10, 31, 2); // 10 x (1 + 31) = 320 objects...
            GameObject& bulk = scene.CreateRoot("Bulk");
            for (int index = 0; index < 9'679; ++index)
                bulk.CreateChild("Item" + std::to_string(index)).SetTag("Row");
            // Created last and the sole holder of this name and tag, so a search in creation order
            // passes some 10,000 objects before it.
            GameObject& last = bulk.CreateChild("Wanted");
            last.SetTag("Wanted");
        });
        world.LoadScreen("s");
    }
};

void FindByTagInTenThousand(benchmark::State& state) {
    LookupWorld setup;
    for (auto _ : state) benchmark::DoNotOptimize(setup.world.FindWithTag("Wanted"));
}
BENCHMARK(FindByTagInTenThousand)->Unit(benchmark::kMicrosecond);

void FindByNameInTenThousand(benchmark::State& state) {
    LookupWorld setup;
    for (auto _ : state) benchmark::DoNotOptimize(setup.world.Find("Wanted"));
}
BENCHMARK(FindByNameInTenThousand)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
