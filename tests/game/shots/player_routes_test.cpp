#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/shots/player_routes.h"
#include "game/shots/shot_list.h"
#include "game/shots/shot_player.h"
#include "support/game_screen_harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// What a page shows: every active object of the game screen by its path, with the words of those that
// have any.
using ShownObjects = std::map<std::string, std::string>;

void Collect(const engine::GameObject& object, const std::string& path, ShownObjects& shown) {
    if (!object.ActiveInHierarchy()) return;
    const auto* text = object.GetComponent<engine::Text>();
    shown[path] = text ? text->GetText() : "";
    for (const auto& child : object.Children()) Collect(*child, path + "/" + child->Name(), shown);
}

ShownObjects Shown(engine::World& world) {
    ShownObjects shown;
    for (const auto& root : world.ActiveScene()->Roots()) Collect(*root, root->Name(), shown);
    return shown;
}

constexpr int settleFrames = 120;

// The game screen of a later start in English on a phone, reached one way, and what it shows then.
ShownObjects Reach(GameScreenHarness& game, const ShotSetup& shot,
                   const std::function<void(GameScreenHarness&)>& reach) {
    shot.PrepareStore(game.Prefs(), "01");
    game.WebForm().NextStatus = shot.SendAnswer;
    game.Launch();
    reach(game);
    game.StepFrames(settleFrames);
    return Shown(game.World());
}

// Where the shots set a page up directly, a player's taps from the main page reach the same page: the
// same objects shown, with the same words.
TEST(PlayerRoutes, ReachWhatTheShotsArrange) {
    GameScreenHarness game(*engine::DeviceProfile::Find("pixel-notch"));
    game.UseShippedResources();
    int arranged = 0;
    for (const ShotSetup& shot : ShotList()) {
        const std::optional<PlayerRoute> route = PlayerRouteTo(shot);
        ASSERT_TRUE(route) << "no route to " << shot.Name;
        if (!shot.Arrange) continue;
        ++arranged;
        const ShownObjects staged =
            Reach(game, shot, [&shot](GameScreenHarness& harness) { shot.Arrange(harness.Game()); });
        const ShownObjects played = Reach(game, shot, [&](GameScreenHarness& harness) {
            const ShotCamera camera{[&harness](int frames) { harness.StepFrames(frames); },
                                    [](const std::filesystem::path&) { return true; }};
            ShotPlayer player(harness.World(), camera, harness.Game());
            (*route)(player);
            for (const std::string& problem : player.Problems())
                ADD_FAILURE() << shot.Name << ": " << problem;
        });
        for (const auto& [path, words] : staged) {
            const auto found = played.find(path);
            if (found == played.end())
                ADD_FAILURE() << shot.Name << ": the taps do not show " << path;
            else
                EXPECT_EQ(found->second, words) << shot.Name << ": " << path;
        }
        for (const auto& [path, words] : played)
            if (!staged.contains(path)) ADD_FAILURE() << shot.Name << ": the taps also show " << path;
    }
    EXPECT_GT(arranged, 10);
}

} // namespace
