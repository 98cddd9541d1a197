/*
 * Tests the two boot displays: the progress bar with its controller, and the strip with a
 * percentage label. ProgressFixture builds the first on the open screen. UpdateProgressBar starts
 * a movement that later frames carry out, while OnInitialize starts the checks that open the game
 * once the bar is full. That last step goes through SceneLoader, so tests that expect the game to
 * open must start that module first.
 */
#include "core/boot/initialization_scene_controller.h"
#include "core/boot/load_scale_controller.h"
#include "core/boot/scene_loader.h"
#include "core/boot_world.h"
#include "engine/base/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A progress bar with its controller on the open screen, started, its steps taking 0.2 s.
struct ProgressFixture {
    explicit ProgressFixture(BootWorld& boot) {
        engine::GameObject& object = boot.world.ActiveScene()->CreateRoot("Progress");
        bar = &object.AddComponent<engine::Slider>();
        controller = &object.AddComponent<InitializationSceneController>();
        controller->SetProgressBar(bar);
        controller->SetDuration(0.2f);
        // One frame lets the controller start and prepare the bar, which the first test finds at 0
        // of 100.
        boot.StepFrames(1);
    }

    // Both pointers are borrowed from the boot screen and are invalid once it is replaced.
    engine::Slider* bar = nullptr;
    InitializationSceneController* controller = nullptr;
};

} // namespace

TEST(ProgressBar, EachStepMovesEvenlyFromWhereTheBarStandsAndANewStepTakesOverMidWay) {
    BootWorld boot;
    ProgressFixture progress(boot);
    EXPECT_EQ(progress.bar->MaxValue(), 100);
    EXPECT_EQ(progress.bar->Value(), 0);

    progress.controller->UpdateProgressBar(50);
    // Half of the 0.2 s step, so the bar has gone half the way from 0 to 50.
    boot.world.Step(0.1);
    EXPECT_FLOAT_EQ(progress.bar->Value(), 25);
    // The new step begins at 25, not at the old target of 50, and gets its own full 0.2 s: after
    // half of it the bar is at 25 + 75 / 2 = 62.5.
    progress.controller->UpdateProgressBar(100);
    boot.world.Step(0.1);
    EXPECT_FLOAT_EQ(progress.bar->Value(), 62.5f);
    boot.world.Step(0.1);
    EXPECT_FLOAT_EQ(progress.bar->Value(), 100);
    boot.world.Step(0.1);
    EXPECT_FLOAT_EQ(progress.bar->Value(), 100);
}

TEST(ProgressBar, TheGameOpensOnceTheBarIsWithinAFiftiethOfFullCheckingEveryQuarterSecondOfRealTime) {
    struct Case {
        float value;
        bool full;
    };
    // A bar 0.04 short of 100 counts as full, one 0.1 short does not.
    for (const auto [value, full] :
         std::vector<Case>{{99.96f, true}, {100, true}, {99.9f, false}, {0, false}}) {
        BootWorld boot;
        ProgressFixture progress(boot);
        boot.Boot({&boot.AddModule<SceneLoader>(0)});
        progress.bar->SetValue(value);
        // A paused game still leaves the boot screen: the checks run on real time.
        boot.world.Time().TimeScale = 0;
        progress.controller->OnInitialize();
        // A full bar is noticed at the first check, without waiting for a quarter second.
        boot.world.Step(0.125);
        EXPECT_EQ(boot.ActiveScreen(), full ? "game" : "boot") << value;
        // The game has replaced the boot screen, so the bar must not be touched any more.
        if (full) continue;

        progress.bar->SetValue(100);
        // Only 0.1875 s have passed since OnInitialize, so the bar is full but the next check is
        // not due; the following step reaches 0.25 s.
        boot.world.Step(0.0625);
        EXPECT_EQ(boot.ActiveScreen(), "boot") << value;
        boot.world.Step(0.0625);
        EXPECT_EQ(boot.ActiveScreen(), "game") << value;
    }
}

TEST(ProgressBar, AFullBarWithoutASceneLoaderLogsTheFrameworksErrorAndStaysOnTheBootScreen) {
    engine::LogCapture log;
    BootWorld boot;
    ProgressFixture progress(boot);
    progress.bar->SetValue(100);
    progress.controller->OnInitialize();
    // One second leaves room for repeated checks, none of which may open the game.
    boot.StepFrames(4);

    EXPECT_EQ(boot.ActiveScreen(), "boot");
    EXPECT_TRUE(
        log.Contains("You trying to get access. before the initialization of module SceneLoader completed"));
}

TEST(LoadScale, TheStripGrowsFromItsNarrowestToItsWidestAndTheLabelShowsThePercentage) {
    struct Case {
        int proc;
        float width;
        std::string text;
    };
    BootWorld boot;
    engine::GameObject& root = boot.world.ActiveScene()->CreateRoot("Loading");
    auto& strip = engine::RectTransform::Of(root.CreateChild("Strip"));
    strip.SetSizeDelta({0, 6});
    auto& label = root.CreateChild("Label").AddComponent<engine::Text>();
    auto& scale = root.AddComponent<LoadScaleController>();
    scale.SetMinWidth(40);
    scale.SetMaxWidth(240);
    scale.SetScale(&strip);
    scale.SetCountProc(&label);

    // Takes the strip from width 0 to its minimum, so the limits and both targets have to be set
    // beforehand.
    scale.Init();
    EXPECT_FLOAT_EQ(strip.SizeDelta().x, 40);
    EXPECT_EQ(label.GetText(), "0%");
    // The width is 40 plus the given percentage of the 200 between the limits: 33 gives 40 + 66 =
    // 106. The last case goes back to 0, so the strip can also shrink. Its height stays at 6
    // throughout.
    for (const auto& [proc, width, text] :
         std::vector<Case>{{50, 140, "50%"}, {100, 240, "100%"}, {33, 106, "33%"}, {0, 40, "0%"}}) {
        scale.SetProcent(proc);
        EXPECT_FLOAT_EQ(strip.SizeDelta().x, width) << proc;
        EXPECT_FLOAT_EQ(strip.SizeDelta().y, 6) << proc;
        EXPECT_EQ(label.GetText(), text) << proc;
    }
}
