#include "game/shots/shot_player.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"

namespace {

// Frames of a tenth of a second: short enough for a countdown to read right, few enough for long waits.
constexpr double frameSeconds = 0.1;

engine::GameObject* FindShown(const engine::World& world, std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* object = world.Find(path.substr(0, slash));
    if (object && slash != std::string_view::npos) object = object->FindPath(path.substr(slash + 1));
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

} // namespace

ShotPlayer::ShotPlayer(GameManager& game) : world(game.GetWorld()) {}

bool ShotPlayer::Tap(std::string_view path) {
    const engine::GameObject* object = FindShown(world, path);
    const auto* transform = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    const auto rect = transform ? transform->WindowRect() : std::nullopt;
    if (!rect) {
        engine::Log::Error("[Shots] nothing to tap at {}", path);
        return false;
    }
    const engine::Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
    world.GetInput().MovePointer(centre);
    world.GetInput().PressPointer(centre);
    world.Step(frameSeconds);
    world.GetInput().ReleasePointer(centre);
    world.Step(frameSeconds);
    return true;
}

void ShotPlayer::Wait(double seconds) {
    for (double waited = 0; waited < seconds; waited += frameSeconds) world.Step(frameSeconds);
}

bool ShotPlayer::WaitFor(const std::function<bool()>& done, double limitSeconds) {
    for (double waited = 0; !done(); waited += frameSeconds) {
        if (waited >= limitSeconds) return false;
        world.Step(frameSeconds);
    }
    return true;
}

bool ShotPlayer::IsShown(std::string_view path) const {
    return FindShown(world, path) != nullptr;
}
