/*
 * Tests how ModuleManager starts modules one after another and how a module class gives access to
 * its single instance. A test puts modules into a CoreWorld, builds a manager from a list of them,
 * adds listeners, calls StartInitialize and steps frames. What happened is read from the captured
 * log, from the manager's callbacks and from the modules' own counters. The callbacks are static
 * and a new manager clears them, so listeners are added after the manager is built.
 */
#include "core/core_world.h"
#include "core/modules/module_error.h"
#include "core/modules/module_manager.h"
#include "core/modules/scripted_module.h"
#include "engine/base/log.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using VeltorCore::Module;
using VeltorCore::ModuleManager;

namespace {

// The class names of the start lines, in the order they were logged.
std::vector<std::string> StartLines(const engine::LogCapture& log) {
    // Texts without this ending are passed over, and the rest lose it: "Beta start initialize..."
    // becomes "Beta".
    constexpr std::string_view suffix = " start initialize...";
    std::vector<std::string> names;
    for (const auto& text : log.Texts())
        if (text.ends_with(suffix)) names.push_back(text.substr(0, text.size() - suffix.size()));
    return names;
}

// The message of the framework's error raised by `call`, or a note that none was raised.
std::string ErrorOf(const std::function<void()>& call) {
    // Only ModuleError is turned into text; an exception of any other type leaves the helper and
    // fails the test.
    try {
        call();
    } catch (const VeltorCore::ModuleError& error) {
        return error.what();
    }
    return "(no error)";
}

// The manager's callbacks as they fire, with the game time: "Beta@0.75" for a report, "all@1" when done.
struct Journal {
    std::vector<std::string> events;

    // Call it after building the manager, whose constructor drops earlier listeners. The journal
    // and the world are held by reference and must be alive while modules can report.
    void Listen(const CoreWorld& core) {
        ModuleManager::OnInitialized.Add([this, &core](Module& module) {
            // The name is that of the module's root object, which AddModule takes from the class,
            // so two objects of one class look the same here.
            events.push_back(fmt::format("{}@{}", module.GetGameObject().Name(), core.Now()));
        });
        ModuleManager::OnAllInitialized.Add(
            [this, &core] { events.push_back(fmt::format("all@{}", core.Now())); });
    }
};

} // namespace

TEST(ModuleStartOrder, LowerPrioritiesStartFirstAndEqualOnesKeepTheirListOrder) {
    struct Case {
        std::vector<int> priorities; // of Alpha, Beta and Gamma, listed in that order
        std::vector<std::string> expected;
    };
    // Negative priorities are allowed and come before 0. In the last case Alpha and Gamma share
    // priority 3, so Beta goes first and the other two follow in list order.
    for (const auto& [priorities, expected] : std::vector<Case>{
             {{5, 1}, {"Beta", "Alpha"}},
             {{2, 2}, {"Alpha", "Beta"}},
             {{0, -3}, {"Beta", "Alpha"}},
             {{3, -1, 3}, {"Beta", "Alpha", "Gamma"}},
         }) {
        const std::string label = testing::PrintToString(priorities);
        engine::LogCapture log;
        CoreWorld core;
        ModuleRefs modules{&core.AddModule<Alpha>(priorities[0]), &core.AddModule<Beta>(priorities[1])};
        // Gamma joins only in the case with three priorities; the others give two.
        if (priorities.size() > 2) modules.push_back(&core.AddModule<Gamma>(priorities[2]));
        ModuleManager manager(modules);

        // The first module starts inside this call, so one start line exists before any frame has
        // been stepped.
        ModuleManager::StartInitialize();
        // Each completion is seen by the next frame's test, so one more module starts per frame.
        std::vector<size_t> startedAfterFrame{StartLines(log).size()};
        for (size_t frame = 1; frame < expected.size(); ++frame) {
            core.StepFrames(1);
            startedAfterFrame.push_back(StartLines(log).size());
        }
        std::vector<size_t> onePerFrame;
        // Builds 1, 2, 3 for three modules: one start from the call itself and one more after each
        // frame.
        for (size_t started = 1; started <= expected.size(); ++started) onePerFrame.push_back(started);

        EXPECT_EQ(StartLines(log), expected) << label;
        EXPECT_EQ(startedAfterFrame, onePerFrame) << label;
    }
}

TEST(ModuleStartUp, LogsEachStartAndCompletionWithElapsedAndTotalSeconds) {
    // Declared before the world so that it outlives it; the world's destructor clears the
    // listeners that refer to the journal.
    Journal journal;
    engine::LogCapture log;
    CoreWorld core;
    Alpha& alpha = core.AddModule<Alpha>(0);
    Beta& beta = core.AddModule<Beta>(1);
    beta.SetUpSeconds = 0.5;
    Gamma& gamma = core.AddModule<Gamma>(2);
    gamma.SetUpSeconds = 0.25;
    ModuleRefs modules{&alpha, &beta, &gamma};
    ModuleManager manager(modules);
    journal.Listen(core);

    // Alpha finishes within this call but is reported at 0.25, when Beta starts. Beta's 0.5 s end
    // at 0.75, when Gamma starts, and Gamma's 0.25 s end at 1.
    ModuleManager::StartInitialize();
    core.StepUntil(3);

    // The total adds up the modules' own times, 0 + 0.5 + 0.25 = 0.75 s. It leaves out the frame
    // spent waiting for Alpha's report, which is why the last event below is at 1 and not at 0.75.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Alpha start initialize...",
                               "Alpha initialized! 0s   total : 0s",
                               "Beta start initialize...",
                               "Beta initialized! 0.5s   total : 0.5s",
                               "Gamma start initialize...",
                               "Gamma initialized! 0.25s   total : 0.75s",
                           }));
    // A module done inside Init is reported at the first frame's test; the manager's own listener runs
    // first, so on the last report the all-done call comes before the later listener.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Alpha@0.25", "Beta@0.75", "all@1", "Gamma@1"}));
}

TEST(ModuleStartUp, AParallelModuleLetsTheNextOneStartAfterOneSecond) {
    Journal journal;
    engine::LogCapture log;
    CoreWorld core;
    // The second argument marks the module as parallel: the manager waits for it no longer than a
    // second, though it needs three.
    Alpha& slow = core.AddModule<Alpha>(0, true);
    slow.SetUpSeconds = 3;
    Beta& next = core.AddModule<Beta>(1);
    ModuleRefs modules{&slow, &next};
    ModuleManager manager(modules);
    journal.Listen(core);

    ModuleManager::StartInitialize();
    // Stops one frame before Alpha's 3 s are over.
    core.StepUntil(2.75);
    // Alpha is reported after its second of waiting, not when it is done, and the all-done call
    // comes while it is still working. Code that runs on all-done therefore cannot count on a
    // parallel module being ready.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Alpha@1", "all@1.25", "Beta@1.25"}));
    EXPECT_FALSE(log.Contains("PARALLEL INIT COMPLETE"));

    core.StepUntil(5);
    // Beta's line comes before Alpha's because lines are logged at the real completion. The total
    // of 3 s is again the sum, 0 + 3.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Alpha start initialize...",
                               "Beta start initialize...",
                               "Beta initialized! 0s   total : 0s",
                               "PARALLEL INIT COMPLETE",
                               "Alpha initialized! 3s   total : 3s",
                           }));
    EXPECT_EQ(journal.events.size(), 3u) << "the late completion is only logged";
}

TEST(ModuleInstance, InstanceFailsUntilItsModuleIsRegistered) {
    {
        // The inner block ends the world early, so that the state after its destruction can be
        // checked below.
        CoreWorld core;
        Alpha& alpha = core.AddModule<Alpha>(0);
        alpha.SetUpSeconds = 0.5;
        Beta& beta = core.AddModule<Beta>(1);
        ModuleRefs modules{&alpha, &beta};
        ModuleManager manager(modules);

        EXPECT_EQ(ErrorOf([] { Alpha::Instance(); }),
                  "You trying to get access. before the initialization of module Alpha completed");

        ModuleManager::StartInitialize();
        // A module is registered before its Init runs, so it can already use Instance() there.
        // Being registered is not being finished: Initialized() stays false until the 0.5 s are
        // over.
        EXPECT_TRUE(alpha.InstanceWasReachableInInit);
        EXPECT_EQ(&Alpha::Instance(), &alpha);
        EXPECT_FALSE(Alpha::Initialized());
        // Beta has not had its turn, and a module is registered only when it is started, not when
        // it is listed.
        EXPECT_EQ(ErrorOf([] { Beta::Instance(); }),
                  "You trying to get access. before the initialization of module Beta completed");

        // One second covers Alpha's half second and Beta's turn after it.
        core.StepUntil(1);
        EXPECT_TRUE(Alpha::Initialized());
        EXPECT_EQ(&Beta::Instance(), &beta);
    }
    // Its object went with its world, so the class reads as not registered again.
    EXPECT_EQ(ErrorOf([] { Alpha::Instance(); }),
              "You trying to get access. before the initialization of module Alpha completed");
}

TEST(ModuleInstance, AModuleBelowTheRootIsRefused) {
    CoreWorld core;
    engine::GameObject& services = core.world.ActiveScene()->CreateRoot("Services");
    // Built by hand because AddModule always creates a root object.
    Alpha& alpha = services.CreateChild("Alpha").AddComponent<Alpha>();
    ModuleRefs modules{&alpha};
    ModuleManager manager(modules);
    int reports = 0;
    ModuleManager::OnInitialized.Add([&](Module&) { ++reports; });

    // The refusal reaches the caller of StartInitialize as an exception and is not just logged.
    EXPECT_EQ(ErrorOf(&ModuleManager::StartInitialize), "Singleton must be 1 in hierarchy");
    // Two seconds of frames show that nothing goes on in the background after the refusal: no
    // Init, no report and no registration.
    core.StepFrames(8);

    EXPECT_EQ(alpha.InitCalls, 0);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(ErrorOf([] { Alpha::Instance(); }),
              "You trying to get access. before the initialization of module Alpha completed");
}

TEST(ModuleInstance, RegisteredModulesSurviveTheChangeOfScreen) {
    CoreWorld core;
    Alpha& alpha = core.AddModule<Alpha>(0);
    // The reference turns false when its object is destroyed, so it can be tested after the change
    // of screen.
    const engine::ObjectRef<engine::GameObject> bootOnly(core.world.ActiveScene()->CreateRoot("ProgressBar"));
    ModuleRefs modules{&alpha};
    ModuleManager manager(modules);
    ModuleManager::StartInitialize();
    core.StepFrames(2);

    core.world.LoadScreen("game");

    EXPECT_FALSE(bootOnly) << "the boot screen was replaced";
    EXPECT_EQ(&Alpha::Instance(), &alpha);
    // Registered modules live in the persistent scene, which a change of screen leaves alone.
    EXPECT_EQ(alpha.GetGameObject().GetScene(), &core.world.PersistentScene());
}

TEST(ModuleManager, ASecondObjectOfARegisteredClassIsLoggedAndSkipped) {
    Journal journal;
    engine::LogCapture log;
    CoreWorld core;
    Alpha& first = core.AddModule<Alpha>(0);
    Alpha& copy = core.AddModule<Alpha>(1);
    Beta& beta = core.AddModule<Beta>(2);
    ModuleRefs modules{&first, &copy, &beta};
    ModuleManager manager(modules);
    journal.Listen(core);

    ModuleManager::StartInitialize();
    core.StepFrames(6);

    // The copy still gets its start line, because the duplicate is found only after the start has
    // been logged.
    EXPECT_EQ(StartLines(log), (std::vector<std::string>{"Alpha", "Alpha", "Beta"}));
    EXPECT_TRUE(log.Contains("Alpha is registered already; this copy is skipped"));
    EXPECT_EQ(&Alpha::Instance(), &first);
    EXPECT_EQ(copy.InitCalls, 0);
    EXPECT_EQ(beta.InitCalls, 1);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Alpha@0.25", "Alpha@0.5", "all@0.75", "Beta@0.75"}));
}

TEST(ModuleInstance, AModuleWithoutASetUpOfItsOwnLogsAnErrorAndHoldsTheStartUp) {
    engine::LogCapture log;
    CoreWorld core;
    // This module never marks itself as done, and it is not a parallel one, so no time limit lets
    // the next module start.
    Unfinished& unfinished = core.AddModule<Unfinished>(0);
    Alpha& after = core.AddModule<Alpha>(1);
    ModuleRefs modules{&unfinished, &after};
    ModuleManager manager(modules);
    int allDone = 0;
    ModuleManager::OnAllInitialized.Add([&] { ++allDone; });

    ModuleManager::StartInitialize();
    core.StepUntil(5);

    // The failure is logged once and does not reach the caller, so a start-up held this way shows
    // only in the log and in the missing all-done call.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Not developed yet"));
    EXPECT_FALSE(Unfinished::Initialized());
    EXPECT_EQ(after.InitCalls, 0);
    EXPECT_EQ(allDone, 0);
}

TEST(ModuleManager, EachRunEndsWithOneAllDoneCallAndANewManagerDropsEarlierListeners) {
    CoreWorld core;
    int earlier = 0;
    // Added before the manager exists, so it must be gone by the time Alpha reports.
    ModuleManager::OnInitialized.Add([&](Module&) { ++earlier; });
    Alpha& alpha = core.AddModule<Alpha>(0);
    Beta& beta = core.AddModule<Beta>(0);
    ModuleRefs firstRun{&alpha};
    ModuleManager manager(firstRun);
    int allDone = 0;
    ModuleManager::OnAllInitialized.Add([&] { ++allDone; });

    ModuleManager::StartInitialize();
    core.StepFrames(6);
    EXPECT_EQ(allDone, 1);
    EXPECT_EQ(earlier, 0);

    ModuleRefs secondRun{&beta};
    // Adding modules to the existing manager keeps its listeners, so the same one counts the
    // second run and reaches 2. A new manager would have dropped it.
    manager.AddNewModules(secondRun);
    ModuleManager::StartInitialize();
    core.StepFrames(6);
    EXPECT_EQ(beta.InitCalls, 1);
    EXPECT_EQ(allDone, 2);
}

TEST(ModuleInstance, MarkingAModuleThatNeverStartedLogsTheMissingStopwatch) {
    engine::LogCapture log;
    CoreWorld core;
    Alpha& alpha = core.AddModule<Alpha>(0);

    // Called without StartInitialize, so the stopwatch that measures a module's time was never
    // started.
    alpha.MarkAsInitialized();

    const auto lines = log.Lines();
    // Stops the test if the count is wrong, since lines[0] would be invalid on an empty log.
    ASSERT_EQ(lines.size(), 1u) << "no completion line follows";
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(lines[0].text.starts_with("NULL SW :")) << lines[0].text;
}

TEST(ModuleManager, StartingWithNoModulesLogsAWarningAndDoesNothing) {
    engine::LogCapture log;
    CoreWorld core;
    ModuleRefs none;
    ModuleManager manager(none);
    int allDone = 0;
    ModuleManager::OnAllInitialized.Add([&] { ++allDone; });

    ModuleManager::StartInitialize();
    core.StepFrames(4);

    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"ModuleManager has no module to start"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // An empty list gives no all-done call at all, so code waiting for one needs a limit of its
    // own, such as the frame limit in ServiceWorld::Boot.
    EXPECT_EQ(allDone, 0);
}
