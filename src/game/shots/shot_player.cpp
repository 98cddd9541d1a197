#include "game/shots/shot_player.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"

#include <fmt/format.h>

namespace {

// Frames of a tenth of a second: short enough for a countdown to read right, few enough for long waits.
constexpr double frameSeconds = 0.1;
// A player taps what they see; a control is given this long to come into view.
constexpr double tapWaitSeconds = 3;

engine::GameObject* FindShown(const engine::World& world, std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* object = world.Find(path.substr(0, slash));
    if (object && slash != std::string_view::npos) object = object->FindPath(path.substr(slash + 1));
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

} // namespace

ShotPlayer::ShotPlayer(GameManager& game) : world(game.GetWorld()) {}

void ShotPlayer::Tap(std::string_view path) {
    engine::GameObject* target = nullptr;
    engine::Vector2 centre;
    const auto canTap = [&] {
        target = FindShown(world, path);
        const auto* transform = target ? target->GetComponent<engine::RectTransform>() : nullptr;
        const auto rect = transform ? transform->WindowRect() : std::nullopt;
        const auto* events = world.GetSystem<engine::EventSystem>();
        if (!rect || !events) return false;
        centre = {rect->x + rect->width / 2, rect->y + rect->height / 2};
        return engine::EventSystem::FindHandler<engine::IPointerClickHandler>(events->ObjectUnder(centre)) ==
               target;
    };
    if (!WaitFor(canTap, tapWaitSeconds)) throw ShotPlayError(fmt::format("nothing to tap at {}", path));
    world.GetInput().MovePointer(centre);
    world.GetInput().PressPointer(centre);
    world.Step(frameSeconds);
    world.GetInput().ReleasePointer(centre);
    world.Step(frameSeconds);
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
