/*
 * Runs the boot driver, Init, in a BootWorld whose clock moves only when a test steps it, and
 * watches what the driver does to the progress bar, the frame rate, the open screen and the
 * listeners of ModuleManager. The modules are scripted to take a chosen time, so the moment of
 * each completion is known. ModuleManager's callbacks are shared by the whole process, and several
 * tests depend on the order in which listeners were added: the driver needs its first frame before
 * a test adds its own.
 */
#include "core/boot/init.h"
#include "core/boot/initialization_scene_controller.h"
#include "core/boot/scene_loader.h"
#include "core/boot_world.h"
#include "core/modules/module_manager.h"
#include "core/modules/scripted_module.h"
#include "core/services/utility_tool.h"
#include "engine/base/log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

using VeltorCore::ModuleManager;

namespace {

// Delta to Theta exist because a second object of a registered class is skipped, so nine working
// modules need nine classes.
class Delta final : public ScriptedModule<Delta> {
  public:
    static constexpr std::string_view ClassName = "Delta";
};
class Epsilon final : public ScriptedModule<Epsilon> {
  public:
    static constexpr std::string_view ClassName = "Epsilon";
};
class Zeta final : public ScriptedModule<Zeta> {
  public:
    static constexpr std::string_view ClassName = "Zeta";
};
class Eta final : public ScriptedModule<Eta> {
  public:
    static constexpr std::string_view ClassName = "Eta";
};
class Theta final : public ScriptedModule<Theta> {
  public:
    static constexpr std::string_view ClassName = "Theta";
};

// The set-up time has to be in place before the driver starts the module, so it is set while the
// module is being created.
template <class T>
T& Slow(BootWorld& boot, int priority, double setUpSeconds) {
    T& module = boot.AddModule<T>(priority);
    module.SetUpSeconds = setUpSeconds;
    return module;
}

// When the last module counts as done, and whether the all-done callback still had a listener then.
struct LastCompletion {
    // Stays at -1 until `last` has reported; game time is never negative here.
    double at = -1;
    bool allDoneStillHeard = false;

    // Listens after the driver's own listeners, so it runs once they have run for `last`.
    void Listen(const BootWorld& boot, const VeltorCore::Module& last) {
        // The listener keeps references to this object, the world and the module and is not
        // removed here, so all three must be alive whenever a module reports.
        ModuleManager::OnInitialized.Add([this, &boot, &last](VeltorCore::Module& done) {
            if (&done != &last) return;
            at = boot.Now();
            allDoneStillHeard = ModuleManager::OnAllInitialized.HasListeners();
        });
    }
};

} // namespace

TEST(BootDriver, NineModulesStepTheBarByANinthEachAndTheGameOpensWhenItIsFull) {
    BootWorld boot;
    // Each module takes half a second, so every step plays out before the next begins.
    ModuleRefs modules{
        &boot.AddModule<SceneLoader>(0), &Slow<Alpha>(boot, 1, 0.5), &Slow<Beta>(boot, 2, 0.5),
        &Slow<Gamma>(boot, 3, 0.5),      &Slow<Delta>(boot, 4, 0.5), &Slow<Epsilon>(boot, 5, 0.5),
        &Slow<Zeta>(boot, 6, 0.5),       &Slow<Eta>(boot, 7, 0.5),   &Slow<Theta>(boot, 8, 0.5)};
    boot.AddDriver(modules);
    // The slider belongs to the boot screen and goes with it, so the loop below reads it only
    // while that screen is active, asking again after the frame.
    const engine::Slider& bar = *boot.world.FindObjectOfType<engine::Slider>();

    std::vector<float> shown;
    // The bar's step of 0.2 s fits into one frame of 0.25 s, so only finished positions are seen.
    // The limit of 100 frames, 25 s, ends the loop if the game never opens.
    for (int frames = 0; frames < 100 && boot.ActiveScreen() == "boot"; ++frames) {
        boot.StepFrames(1);
        if (boot.ActiveScreen() == "boot" && (shown.empty() || shown.back() != bar.Value()))
            shown.push_back(bar.Value());
    }

    // The values are ninths of 100 without their fraction: the eighth report gives 800 / 9 = 88.9,
    // shown as 88, and the ninth gives the full 100.
    EXPECT_EQ(shown, (std::vector<float>{0, 11, 22, 33, 44, 55, 66, 77, 88, 100}));
    EXPECT_EQ(boot.ActiveScreen(), "game");
}

TEST(BootDriver, PacesFramesToTheDisplayButNeverBelowSixty) {
    struct Case {
        int refreshRate;
        int frameRate;
    };
    // A rate of 30 is raised to 60, a reported 0 also gives 60, and 120 is kept.
    for (const auto [refreshRate, frameRate] : std::vector<Case>{{30, 60}, {60, 60}, {120, 120}, {0, 60}}) {
        engine::LogCapture log;
        BootWorld boot(refreshRate);
        boot.AddDriver({&boot.AddModule<SceneLoader>(0)}, false);
        boot.StepFrames(1);

        EXPECT_TRUE(log.Contains(fmt::format("[Refresh Rate] {}", refreshRate))) << refreshRate;
        EXPECT_EQ(boot.screen.TargetFrameRate(), frameRate) << refreshRate;
    }
}

TEST(BootDriver, TheFirstRunKeepsItsEndListenerUntilTwoPointThreeSecondsAfterTheAppStarted) {
    struct Case {
        double setUpSeconds;
        bool heardAfterDone; // the first-run listener is still there when the last module is done
    };
    // A sixteenth is exact in binary, and four times finer than the usual frame, which narrows
    // down the moment of the detach.
    constexpr double fineFrame = 1.0 / 16;
    // A set-up of 1 s ends before the 2.3 s are over, so the listener has to wait; one of 3 s ends
    // after them, so it goes at once.
    for (const auto [setUpSeconds, heardAfterDone] : std::vector<Case>{{1.0, true}, {3.0, false}}) {
        BootWorld boot;
        Alpha& slow = Slow<Alpha>(boot, 1, setUpSeconds);
        boot.AddDriver({&boot.AddModule<VeltorCore::UtilityTool>(0), &slow}, false);
        // The driver adds its listeners in this frame. Listening any earlier would put the test's
        // listener ahead of them, and it would see the state before they had run.
        boot.world.Step(fineFrame);
        LastCompletion last;
        last.Listen(boot, slow);
        double detachedAt = -1;
        while (boot.Now() < 5 && detachedAt < 0) {
            boot.world.Step(fineFrame);
            if (last.at >= 0 && !ModuleManager::OnAllInitialized.HasListeners()) detachedAt = boot.Now();
        }

        // Also fails if the module never reported, since `at` is then still -1.
        ASSERT_GE(last.at, setUpSeconds) << setUpSeconds;
        EXPECT_EQ(last.allDoneStillHeard, heardAfterDone) << setUpSeconds;
        if (heardAfterDone) {
            // The utility tool runs the detach after the rest of the 2.3 s, in real time.
            EXPECT_GE(detachedAt, Init::FirstRunSeconds) << setUpSeconds;
            // Frames end at 2.25 s and 2.3125 s, so the detach has to show at 2.3125 s, the only
            // frame end within these bounds.
            EXPECT_LT(detachedAt, Init::FirstRunSeconds + fineFrame) << setUpSeconds;
        }
    }
}

TEST(BootDriver, ADriverWithoutAProgressControllerOnlyStartsItsModules) {
    engine::LogCapture log;
    BootWorld boot;
    const Init& init = boot.AddDriver({&boot.AddModule<SceneLoader>(0), &Slow<Alpha>(boot, 1, 0.5)}, false);
    // Four seconds cover the module's half second and the 2.3 s of a first run.
    boot.StepUntil(4);

    EXPECT_TRUE(SceneLoader::Initialized());
    EXPECT_TRUE(Alpha::Initialized());
    EXPECT_EQ(boot.ActiveScreen(), "boot");
    EXPECT_NE(init.GetGameObject().GetScene(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(BootDriver, ALaterDriverAddsItsModulesToTheSameManagerAndLetsGoOfItsEndAtOnce) {
    engine::LogCapture log;
    BootWorld boot;
    boot.AddDriver({&boot.AddModule<VeltorCore::UtilityTool>(-1), &boot.AddModule<Alpha>(0)}, false);
    // By 3 s the first run's listener is gone; the check below makes sure that what is seen later
    // comes from the second driver alone.
    boot.StepUntil(3);
    ASSERT_FALSE(ModuleManager::OnAllInitialized.HasListeners());

    Beta& later = Slow<Beta>(boot, 0, 0.5);
    boot.AddDriver({&later}, false);
    boot.StepFrames(1);
    LastCompletion last;
    last.Listen(boot, later);
    // One second is enough for the half second of set-up and the frame that reports it.
    boot.StepFrames(4);

    EXPECT_TRUE(Beta::Initialized());
    EXPECT_GE(last.at, 0);
    EXPECT_FALSE(last.allDoneStillHeard);
    // The second run starts only the module it added; Alpha is not started again.
    EXPECT_EQ(std::ranges::count(log.Texts(), "Alpha start initialize..."), 1);
}
