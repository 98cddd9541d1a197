/*
 * Runs the real boot screen in a test world and checks the title it shows, the order and pace in
 * which it starts its modules, and what is left once the game screen has replaced it. The tests
 * move time on by stepping the world one frame at a time, and the two that wait for the game
 * screen give up after 400 frames. What the boot screen reads, such as preferences, text tables or
 * locales, is put into the world before OpenBootScreen loads it. The order of start is read from
 * the captured log, the progress from the controller and its bar.
 */
#include "core/boot/init.h"
#include "core/boot/initialization_scene_controller.h"
#include "core/boot/scene_loader.h"
#include "core/boot_world.h"
#include "core/services/data_storage.h"
#include "core/services/sound_manager.h"
#include "engine/base/log.h"
#include "engine/platform/cloud_services.h"
#include "engine/scene/game_object.h"
#include "engine/services/memory_preference_store.h"
#include "engine/services/memory_resources.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/screens/boot_screen.h"
#include "support/game_fixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Frames of 1/64 s: exact in binary, and fine enough to see when each thing happens.
constexpr double frame = 1.0 / 64;

// The start and completion lines of the modules, and the refresh-rate line, in the order logged.
std::vector<std::string> BootLines(const engine::LogCapture& log) {
    // Start lines are kept whole. Completion lines have more text after the mark and are cut
    // there, so that "X initialized! ..." becomes "X initialized!" and can be compared exactly.
    // The search includes the space behind the mark, and a line of another form is dropped.
    std::vector<std::string> lines;
    for (const auto& text : log.Texts()) {
        if (text.starts_with("[Refresh Rate]") || text.ends_with(" start initialize..."))
            lines.push_back(text);
        else if (const size_t end = text.find(" initialized! "); end != std::string::npos)
            lines.push_back(text.substr(0, end) + " initialized!");
    }
    return lines;
}

// The real boot screen, with a bare "game" screen for it to open.
void OpenBootScreen(BootWorld& boot) {
    // Both screens are registered before the first load, because the boot screen goes on to "game"
    // by itself while the world is stepped.
    RegisterBootScreen(boot.world);
    boot.world.RegisterScreen("game", [](engine::Scene& scene) { scene.CreateRoot("GameRoot"); });
    boot.world.LoadScreen("boot");
}

} // namespace

// The boot screen speaks the player's language, or says nothing before one is chosen.
TEST(BootScreen, ShowsTheTitleInTheStoredLanguageAndNoOtherWords) {
    struct Case {
        const char* stored;
        std::string title;
    };
    // The tables made below label their entries with a word and an index, so the title is "de 0"
    // or "en 0". An empty title means that no table was used.
    for (const auto& [stored, title] : std::vector<Case>{{"02", "de 0"},
                                                         {"01", "en 0"},
                                                         {nullptr, ""},
                                                         // Only a language of the game names a table.
                                                         {"Dictations", ""}}) {
        BootWorld boot;
        engine::MemoryPreferenceStore prefs;
        engine::MemoryResources resources;
        // The second character picks the label: 01 gets "en" and 02 gets "de".
        for (const char* language : {"01", "02"})
            resources.Set(language, GameFixtures::TextTable(language[1] == '1' ? "en" : "de", 1));
        // This table is there to be found, so an empty title for the stored value "Dictations"
        // shows that the name was turned down, not that the resource was lacking.
        resources.Set("Dictations", GameFixtures::TextTable("catalogue", 1));
        // For null neither preference is written, which is the case of no language chosen yet.
        if (stored) {
            prefs.SetString("CountryIndex", stored);
            prefs.SetInt(std::string(GameManager::LanguageChosenKey), 1);
        }
        // Locals are destroyed in reverse order, so the registrations end before the two stores
        // they were given, and those before the world. The declarations have to keep this order.
        const engine::SystemRegistration lentPrefs = boot.world.Register<engine::IPreferenceStore>(prefs);
        const engine::SystemRegistration lentResources = boot.world.Register<engine::IResources>(resources);
        OpenBootScreen(boot);
        boot.world.Step(frame);
        const engine::GameObject* canvas = boot.world.Find("Canvas");
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->FindChild("Title")->GetComponent<engine::Text>()->GetText(), title) << title;
        // Every other text is a number: the version and the percentage.
        for (const engine::Text* label : canvas->GetComponentsInChildren<engine::Text>(true))
            if (label->GetGameObject().Name() != "Title") {
                // A result of npos means that no character lies outside digits, point and percent
                // sign. An empty label passes too.
                EXPECT_EQ(label->GetText().find_first_not_of("0123456789.%"), std::string::npos)
                    << label->GetText();
            }
    }
}

TEST(BootScreen, StartsTheModulesInOrderStepsTheBarAndOpensTheGameOnceItIsFull) {
    // Declared ahead of the world, so it is there for the world's first log lines and is destroyed
    // after it.
    engine::LogCapture log;
    BootWorld boot;
    boot.UseShippedLocales({"en-GB"});
    OpenBootScreen(boot);
    const Init& init = *boot.world.FindObjectOfType<Init>();
    const auto& controller = *boot.world.FindObjectOfType<InitializationSceneController>();
    const engine::Slider& bar = *controller.ProgressBar();
    const size_t moduleCount = init.ModulesInstances.size();

    // One module completes per frame at most, so watching the step's end each frame sees every step.
    std::vector<int> steps;
    float barWhenLeft = -1;
    double lastStepAt = 0;
    double gameOpenedAt = 0;
    // 400 frames of 1/64 s are 6.25 seconds. A boot that hangs leaves the loop and fails at the
    // assertion below instead of running for ever.
    for (int frames = 0; frames < 400 && boot.ActiveScreen() == "boot"; ++frames) {
        // Read before the step, so after the loop it holds the value with which the boot screen
        // entered its last frame.
        barWhenLeft = bar.Value();
        boot.world.Step(frame);
        const int target = static_cast<int>(controller.TargetPercent());
        // Zero is the target before any module is done. Repeated values are skipped, so the list
        // gets one entry per change and lastStepAt keeps the time of the latest.
        if (target != 0 && (steps.empty() || steps.back() != target)) {
            steps.push_back(target);
            lastStepAt = boot.Now();
        }
        // Overwritten in each pass, so the value that remains is the time of the frame in which
        // the game screen became active.
        gameOpenedAt = boot.Now();
    }

    ASSERT_EQ(boot.ActiveScreen(), "game");
    // This list fixes the order of start. A module added to the boot screen has to be added here
    // as well, or the count check below ends the test.
    const std::vector<std::string> order{"UtilityTool",   "SceneLoader",        "DataStorage",
                                         "ServerTime",    "LanguageController", "SoundManager",
                                         "AdsController", "GameStateController"};
    ASSERT_EQ(moduleCount, order.size());
    std::vector<std::string> expectedLines{"[Refresh Rate] 60"};
    for (const auto& name : order) {
        // Start and completion alternate, so a module that started before the one ahead of it had
        // finished would break the comparison.
        expectedLines.push_back(name + " start initialize...");
        expectedLines.push_back(name + " initialized!");
    }
    EXPECT_EQ(BootLines(log), expectedLines);

    std::vector<int> expectedSteps;
    // Whole-number arithmetic that multiplies before it divides: with eight modules the steps are
    // 12, 25, 37, 50, 62, 75, 87 and 100.
    for (size_t done = 1; done <= moduleCount; ++done)
        expectedSteps.push_back(static_cast<int>(done * 100 / moduleCount));
    EXPECT_EQ(steps, expectedSteps);
    EXPECT_FLOAT_EQ(barWhenLeft, 100);
    // The first check after the last step finds the bar short; the next, a quarter second on, finds it full.
    EXPECT_GE(gameOpenedAt - lastStepAt, controller.Duration());
    // Two frames of slack on the quarter second allow 0.25 + 2 / 64 = 0.28125 seconds at most.
    EXPECT_LE(gameOpenedAt - lastStepAt, 0.25 + 2 * frame);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(boot.screen.TargetFrameRate(), 60);
}

TEST(BootScreen, TheModulesAndTheCloudServicesOutliveItAndTheGameScreenTakesItsPlace) {
    BootWorld boot;
    boot.UseShippedLocales({"en-GB"});
    OpenBootScreen(boot);
    const long loadsBefore = boot.world.ScreenLoads();
    for (int frames = 0; frames < 400 && boot.ActiveScreen() == "boot"; ++frames) boot.world.Step(frame);
    ASSERT_EQ(boot.ActiveScreen(), "game");
    // One more frame runs under the game screen, so what is found below has outlasted the change
    // and not just the moment of it.
    boot.world.Step(frame);

    EXPECT_EQ(boot.world.ScreenLoads(), loadsBefore + 1);
    EXPECT_EQ(boot.world.Find("Init"), nullptr);
    EXPECT_EQ(boot.world.FindObjectOfType<InitializationSceneController>(), nullptr);
    // Compares addresses: the module must live in the world's persistent scene itself, apart from
    // the screen that was replaced.
    EXPECT_EQ(SceneLoader::Instance().GetGameObject().GetScene(), &boot.world.PersistentScene());
    EXPECT_TRUE(DataStorage::Initialized());
    EXPECT_NE(SoundManager::Instance().SoundSource(), nullptr);
    EXPECT_NE(SoundManager::Instance().MusicSource(), nullptr);
    EXPECT_NE(boot.world.PersistentScene().FindRoot("CloudServices"), nullptr);
    EXPECT_EQ(engine::CloudServices::State(), engine::CloudServicesState::Initialized);
    EXPECT_EQ(engine::CloudServices::EnvironmentName(), "production");
    EXPECT_NE(boot.world.Find("GameRoot"), nullptr);
}
