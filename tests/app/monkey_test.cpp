#include "core/services/data_storage.h"
#include "core/services/player_data_json.h"
#include "engine/base/log.h"
#include "engine/services/file_contents.h"
#include "engine/services/file_preference_store.h"
#include "engine/services/temp_folder.h"
#include "engine/services/whole_file.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "game/game_ui.h"
#include "game/sections/menu.h"
#include "game_host.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace {

// Events sized for a test run; ./dev soak asks for 100,000.
int EventCount() {
    const char* asked = std::getenv("DICTATION_MONKEY_EVENTS");
    return asked ? std::max(1, std::atoi(asked)) : 1500;
}

AppOptions GameIn(const TempFolder& folder) {
    AppOptions options;
    options.Headless = true;
    options.DataFolder = folder.Path() / "data";
    // No addresses: the privacy and store links stay in the game rather than starting a browser.
    WriteBytes(folder.Path() / "settings.json", "{}");
    options.SettingsFile = folder.Path() / "settings.json";
    return options;
}

// A player who taps, drags, scrolls, types and presses back at random, from the first frame on; a quit
// from the game is followed by the next start on the same files.
class Monkey {
  public:
    Monkey(const TempFolder& folder, unsigned seed) : options(GameIn(folder)), random(seed) { Start(); }

    void Play(int events) {
        for (int event = 0; event < events; ++event) {
            if (host->App().QuitRequested()) {
                ++starts;
                Start();
            }
            Next();
        }
    }

    int Starts() const { return starts; }

  private:
    void Start() {
        host.reset();
        host = std::make_unique<GameHost>(options);
        const engine::Vector2 size = host->App().Renderer().OutputSize();
        width = size.x;
        height = size.y;
    }

    engine::Vector2 AnyPoint() {
        return {std::uniform_real_distribution<float>(0, width)(random),
                std::uniform_real_distribution<float>(0, height)(random)};
    }

    void Frames(int count) { host->App().Run(count); }

    void Next() {
        engine::Input& input = host->GetWorld().GetInput();
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 55) {
            const engine::Vector2 at = AnyPoint();
            input.PressPointer(at);
            // A fast tap lands in one frame, a slow one over a few.
            if (kind % 3 != 0) Frames(kind % 3);
            input.ReleasePointer(at);
        } else if (kind < 75) {
            engine::Vector2 at = AnyPoint();
            const engine::Vector2 to = AnyPoint();
            input.PressPointer(at);
            for (int step = 1; step <= 6; ++step) {
                Frames(1);
                input.MovePointer(at + (to - at) * (static_cast<float>(step) / 6));
            }
            input.ReleasePointer(to);
        } else if (kind < 85) {
            input.MovePointer(AnyPoint());
            input.Scroll(std::uniform_real_distribution<float>(-5, 5)(random));
        } else if (kind < 93) {
            static const std::array<std::string_view, 5> texts{"Ann", "<size=inf>x</size>", "\xff\xfe", "й",
                                                               "                                "};
            input.EnterText(texts[kind % texts.size()]);
            if (kind % 2 == 0) input.PressKey(engine::Key::Enter);
        } else {
            input.PressKey(engine::Key::Back);
        }
        Frames(1 + kind % 4);
    }

    AppOptions options;
    std::mt19937 random;
    std::unique_ptr<GameHost> host;
    float width = 0;
    float height = 0;
    int starts = 1;
};

// The scripted play through the window's events: taps at the centre of controls and the back key.
class Player {
  public:
    explicit Player(GameHost& host) : host(host) {}

    bool Tap(std::string_view path) {
        const size_t slash = path.find('/');
        engine::GameObject* object = host.GetWorld().Find(path.substr(0, slash));
        if (object && slash != std::string_view::npos) object = object->FindPath(path.substr(slash + 1));
        auto* transform =
            object && object->ActiveInHierarchy() ? object->GetComponent<engine::RectTransform>() : nullptr;
        const auto rect = transform ? transform->WindowRect() : std::nullopt;
        if (!rect) return false;
        const engine::Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
        engine::Input& input = host.GetWorld().GetInput();
        input.PressPointer(centre);
        host.App().Run(2);
        input.ReleasePointer(centre);
        host.App().Run(20);
        return true;
    }

    void Back() {
        host.GetWorld().GetInput().PressKey(engine::Key::Back);
        host.App().Run(20);
    }

    bool Shown(std::string_view name) {
        const engine::GameObject* object = host.GetWorld().Find(name);
        return object && object->ActiveInHierarchy();
    }

    int Page() {
        auto* game = host.GetWorld().FindObjectOfType<GameManager>();
        return game && game->HasStarted() ? game->UI().Get<GameManager::GameUI::Menu>().activeMenu : -1;
    }

  private:
    GameHost& host;
};

TEST(Monkey, RandomInputFromTheFirstFrameLeavesReadableFilesAndAPlayableGame) {
    TempFolder folder;
    const int events = EventCount();
    int starts = 0;
    {
        Monkey monkey(folder, 20261225);
        monkey.Play(events);
        starts = monkey.Starts();
    }
    std::printf("%d random events over %d starts of the game\n", events, starts);

    // The stored files read back as the game reads them.
    const auto data = folder.Path() / "data";
    const auto preferences = engine::ReadWholeFile(data / engine::FilePreferenceStore::FileName);
    const auto record = engine::ReadWholeFile(data / DataStorage::FileName);
    ASSERT_TRUE(preferences && record);
    EXPECT_NO_THROW(engine::FilePreferenceStore::ParseText(*preferences));
    EXPECT_NO_THROW(PlayerDataFromFileText(*record));

    // The next start plays from the main page to a right report on the board, then a colour theme.
    engine::LogCapture log;
    GameHost host(GameIn(folder));
    host.App().Run(300);
    Player player(host);
    if (player.Shown("FirstStartPage")) {
        ASSERT_TRUE(player.Tap("FirstStartPage/Panel/Image/Language 01"));
    }
    if (player.Shown("PrivacyPolicyPage")) {
        ASSERT_TRUE(player.Tap("PrivacyPolicyPage/Panel/Image/Accept"));
    }
    for (int back = 0; back < 4 && player.Page() != 0; ++back) player.Back();
    // Back on the main page asks whether to quit; the answer is no.
    if (player.Shown("Page_8")) {
        ASSERT_TRUE(player.Tap("Page_8/Panel/Image/No"));
    }
    ASSERT_EQ(player.Page(), 0);
    ASSERT_TRUE(player.Tap("Page_0/Dictations"));
    EXPECT_EQ(player.Page(), 1);
    // The list keeps the tier the monkey may have chosen; the whole catalogue starts with its first entry.
    ASSERT_TRUE(player.Tap("Page_1/TierFilter/All"));
    // The shortest way to a right report: the first entry's board, reported as drawn right.
    ASSERT_TRUE(player.Tap("Page_1/DictationsList/0/B_S"));
    EXPECT_EQ(player.Page(), 2);
    ASSERT_TRUE(player.Tap("Page_2/Scroll/Viewport/InstructionsPanel/Button/Button"));
    ASSERT_TRUE(player.Tap("Praise/Panel/Image/Continue"));
    if (player.Shown("TestAd")) {
        ASSERT_TRUE(player.Tap("TestAd/SafeArea/Close"));
    }
    EXPECT_EQ(player.Page(), 1);
    const std::string states = host.GetWorld().GetSystem<engine::IPreferenceStore>()->GetString("State");
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE((states[0] - '0') & 1) << "the board's mark of the first entry, in " << states;
    player.Back();
    EXPECT_EQ(player.Page(), 0);
    // Then through the settings and a colour theme, which is stored.
    ASSERT_TRUE(player.Tap("Page_0/Settings"));
    EXPECT_EQ(player.Page(), 5);
    player.Back();
    ASSERT_TRUE(player.Tap("Page_0/Colors"));
    ASSERT_TRUE(player.Tap("ColorPanel/Color 8"));
    player.Back();
    EXPECT_EQ(player.Page(), 0);
    EXPECT_EQ(host.GetWorld().GetSystem<engine::IPreferenceStore>()->GetInt("Color"), 8);
    EXPECT_FALSE(host.App().QuitRequested());
    EXPECT_FALSE(log.Contains("failed"));
}

} // namespace
