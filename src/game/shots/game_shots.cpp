#include "game/shots/game_shots.h"

#include "engine/base/log.h"
#include "engine/services/folder_resources.h"
#include "engine/services/memory_preference_store.h"
#include "game/content/languages.h"
#include "game/game_manager.h"
#include "game/page_codes.h"
#include "game/screens/game_screen.h"
#include "game/sections/menu.h"
#include "game/shots/contrast_check.h"
#include "game/shots/kept_web_form.h"
#include "game/shots/shot_list.h"
#include "game/shots/shot_player.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <optional>

namespace {

// Enough frames for the screen's start-up, and then for press animations and scroll springs to settle.
constexpr int startFrames = 3;
// Then long enough for the banner of this start to arrive and the pages to make room for it, so no
// picture shows the pages under the banner of an earlier start: in the game's seconds, since a phone's
// frames are shorter than the desktop's.
constexpr double settleSeconds = 2;

// The shots show the list's first and last pages; the names on every other page must fit as well.
void CheckEveryListPage(engine::World& world, const ShotCamera& camera, std::string_view language,
                        std::vector<LayoutProblem>& problems) {
    auto* game = world.FindObjectOfType<GameManager>();
    if (!game || !game->HasStarted()) return;
    auto& menu = game->UI().Get<GameManager::GameUI::Menu>();
    menu.ChangePage(GamePage::List);
    for (int page = 0; page <= menu.dictationPages; ++page) {
        if (page > 0) menu.TryChangePage(true);
        camera.RunFrames(2);
        for (LayoutProblem& problem : CheckLayout(world))
            problems.push_back({fmt::format("{} list page {}: {}", language, page + 1, problem.Object),
                                std::move(problem.Description)});
    }
}

} // namespace

bool AsksToTurnThePhone(const engine::World& world) {
    const engine::GameObject* notice = world.Find("TurnPhone");
    const engine::GameObject* panel = notice ? notice->FindChild("Panel") : nullptr;
    return panel && panel->ActiveInHierarchy();
}

std::vector<LayoutProblem> WriteGameShots(engine::World& world, const ShotCamera& camera,
                                          const std::filesystem::path& folder, std::string_view device,
                                          const std::vector<std::string>& onlyLanguages) {
    std::vector<LayoutProblem> problems;
    engine::MemoryPreferenceStore prefs;
    // Lent while the shots are taken; the player's store and what stood before are in force again after.
    const engine::SystemRegistration lentStore = world.Register<engine::IPreferenceStore>(prefs);
    std::optional<engine::FolderResources> shipped;
    engine::SystemRegistration lentResources;
    if (!world.GetSystem<engine::IResources>())
        lentResources = world.Register<engine::IResources>(shipped.emplace());
    if (!world.HasScreen(GameScreenName)) RegisterGameScreen(world);

    const std::vector<ShotSetup> shots = ShotList();
    LowestContrast faintest;
    for (const Language& language : languages) {
        if (!onlyLanguages.empty() &&
            std::find(onlyLanguages.begin(), onlyLanguages.end(), language.Code) == onlyLanguages.end())
            continue;
        for (size_t n = 0; n < shots.size(); ++n) {
            const ShotSetup& shot = shots[n];
            shot.PrepareStore(prefs, language.Index);
            KeptWebForm form(shot.SendAnswer);
            const engine::SystemRegistration lentForm = world.Register<engine::IWebForm>(form);
            world.LoadScreen(GameScreenName);
            camera.RunFrames(startFrames);
            auto* game = world.FindObjectOfType<GameManager>();
            if (!game || !game->HasStarted()) {
                problems.push_back({shot.Name, "the game screen did not start"});
                continue;
            }
            if (shot.Play && AsksToTurnThePhone(world)) continue;
            if (shot.Arrange) shot.Arrange(*game);
            const auto play = [&](const std::function<void(ShotPlayer&)>& steps) {
                ShotPlayer player(world, camera, *game);
                steps(player);
                for (const std::string& problem : player.Problems())
                    problems.push_back({fmt::format("{} {}", language.Index, shot.Name), problem});
            };
            if (shot.Play) play(shot.Play);
            ShotPlayer(world, camera, *game).WaitSeconds(settleSeconds);
            const auto file =
                folder / fmt::format("{}-{}-{:02}-{}.png", device, language.Index, n, shot.Name);
            if (camera.Save(file))
                engine::Log::Info("[Shots] {}", file.string());
            else
                problems.push_back({file.string(), "the picture could not be written"});
            LowestContrast lowest;
            for (LayoutProblem& problem : CheckLayout(world, &lowest))
                problems.push_back({fmt::format("{} {}: {}", language.Index, shot.Name, problem.Object),
                                    std::move(problem.Description)});
            if (lowest.Ratio < faintest.Ratio)
                faintest = {lowest.Ratio, fmt::format("{} {}: {}", language.Index, shot.Name, lowest.Object)};
            if (shot.Name == "list") CheckEveryListPage(world, camera, language.Index, problems);
            if (shot.Leave) play(shot.Leave);
        }
    }
    engine::Log::Info("[Shots] The lowest contrast is {:.2f}:1, at {}", faintest.Ratio, faintest.Object);
    return problems;
}
