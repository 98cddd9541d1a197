#include "game/shots/game_shots.h"

#include "engine/services/folder_resources.h"
#include "engine/services/log.h"
#include "engine/services/memory_preference_store.h"
#include "game/content/languages.h"
#include "game/game_manager.h"
#include "game/screens/game_screen.h"
#include "game/shots/shot_list.h"
#include "game/shots/shot_player.h"

#include <fmt/format.h>
#include <optional>

namespace {

// Enough frames for the screen's start-up, and then for press animations and scroll springs to settle.
constexpr int startFrames = 3;
constexpr int settleFrames = 30;

// Puts a system into the world for as long as it lives and gives back the one that was there.
template <class T>
class Lend {
  public:
    Lend(engine::World& world, T* system) : world(world), previous(world.GetSystem<T>()) {
        world.SetSystem<T>(system);
    }
    ~Lend() { world.SetSystem<T>(previous); }
    Lend(const Lend&) = delete;
    Lend& operator=(const Lend&) = delete;

  private:
    engine::World& world;
    T* previous;
};

} // namespace

std::vector<LayoutProblem> WriteGameShots(engine::World& world, const ShotCamera& camera,
                                          const std::filesystem::path& folder, std::string_view device) {
    std::vector<LayoutProblem> problems;
    engine::MemoryPreferenceStore prefs;
    const Lend<engine::IPreferenceStore> lentStore(world, &prefs);
    std::optional<engine::FolderResources> shipped;
    if (!world.GetSystem<engine::IResources>()) shipped.emplace();
    const Lend<engine::IResources> lentResources(world,
                                                 shipped ? &*shipped : world.GetSystem<engine::IResources>());
    if (!world.HasScreen(GameScreenName)) RegisterGameScreen(world);

    const std::vector<ShotSetup> shots = ShotList();
    for (const Language& language : languages) {
        for (size_t n = 0; n < shots.size(); ++n) {
            const ShotSetup& shot = shots[n];
            shot.PrepareStore(prefs, language.Index);
            world.LoadScreen(GameScreenName);
            camera.RunFrames(startFrames);
            auto* game = world.FindObjectOfType<GameManager>();
            if (!game || !game->HasStarted()) {
                problems.push_back({shot.Name, "the game screen did not start"});
                continue;
            }
            if (shot.Arrange) shot.Arrange(*game);
            if (shot.Play) {
                ShotPlayer player(world, camera, *game);
                shot.Play(player);
                for (const std::string& problem : player.Problems())
                    problems.push_back({fmt::format("{} {}", language.Index, shot.Name), problem});
            }
            camera.RunFrames(settleFrames);
            const auto file =
                folder / fmt::format("{}-{}-{:02}-{}.png", device, language.Index, n, shot.Name);
            if (camera.Save(file))
                engine::Log::Info("[Shots] {}", file.string());
            else
                problems.push_back({file.string(), "the picture could not be written"});
            for (LayoutProblem& problem : CheckLayout(world))
                problems.push_back({fmt::format("{} {}: {}", language.Index, shot.Name, problem.Object),
                                    std::move(problem.Description)});
        }
    }
    return problems;
}
