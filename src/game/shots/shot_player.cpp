#include "game/shots/shot_player.h"

#include "engine/input/pointer_gestures.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/rect_transform.h"

#include <fmt/format.h>

namespace {

// At most this many frames for a moving control to come to rest before it is tapped.
constexpr int restFrames = 60;
// At most this long for a covered control to be uncovered: longer than a banner takes to load and the pages
// to glide out of its way.
constexpr double uncoverSeconds = 3;

} // namespace

engine::GameObject* ShotPlayer::Shown(std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* object = world.Find(path.substr(0, slash));
    if (object && slash != std::string_view::npos) object = object->FindPath(path.substr(slash + 1));
    if (object && object->ActiveInHierarchy()) return object;
    problems.push_back(fmt::format("nothing shown at {}", path));
    return nullptr;
}

std::optional<engine::Vector2> ShotPlayer::CentreOf(std::string_view path) {
    const engine::GameObject* object = Shown(path);
    if (!object) return std::nullopt;
    auto* transform = object->GetComponent<engine::RectTransform>();
    const auto rect = transform ? transform->WindowRect() : std::nullopt;
    if (!rect) {
        problems.push_back(fmt::format("{} is not on the screen", path));
        return std::nullopt;
    }
    return engine::Vector2{rect->x + rect->width / 2, rect->y + rect->height / 2};
}

std::optional<engine::Vector2> ShotPlayer::RestingCentreOf(std::string_view path) {
    // A player aims at a control that stands still: while the pages glide, wait for it to come to rest.
    auto centre = CentreOf(path);
    for (int frame = 0; centre && frame < restFrames; ++frame) {
        Wait(1);
        const auto next = CentreOf(path);
        if (next && next->x == centre->x && next->y == centre->y) break;
        centre = next;
    }
    return centre;
}

bool ShotPlayer::Tap(std::string_view path) {
    // Nor does a player tap what something covers: a banner strip left by an earlier opening of the screen
    // lies over the page until the new banner has loaded and the pages have made room for it.
    auto centre = RestingCentreOf(path);
    const engine::GameTime& time = world.Time();
    const double until = time.RealtimeSinceStartup() + uncoverSeconds;
    while (centre && HandlerAt(*centre, Shown(path)) != Shown(path) && time.RealtimeSinceStartup() < until) {
        Wait(1);
        centre = RestingCentreOf(path);
    }
    if (!centre) return false;
    if (const engine::GameObject* hit = HandlerAt(*centre, Shown(path)); hit != Shown(path)) {
        problems.push_back(fmt::format("a tap on {} lands on {}", path, hit ? hit->Name() : "nothing"));
        return false;
    }
    engine::TapPointer(world.GetInput(), *centre, [this](int frames) { Wait(frames); });
    return true;
}

const engine::GameObject* ShotPlayer::HandlerAt(engine::Vector2 point,
                                                const engine::GameObject* aimedAt) const {
    const auto* events = world.GetSystem<engine::EventSystem>();
    if (!events) return nullptr;
    engine::GameObject* under = events->ObjectUnder(point);
    // A text input takes a tap as the start of its editing.
    if (aimedAt && engine::EventSystem::FindHandler<engine::ISelectHandler>(under) == aimedAt) return aimedAt;
    return engine::EventSystem::FindHandler<engine::IPointerClickHandler>(under);
}

bool ShotPlayer::Drag(std::string_view path, engine::Vector2 by) {
    const auto centre = CentreOf(path);
    if (!centre) return false;
    engine::DragPointer(world.GetInput(), *centre, by, [this](int frames) { Wait(frames); });
    return true;
}

bool ShotPlayer::WaitUntilTappable(std::string_view path, double limitSeconds) {
    const size_t slash = path.find('/');
    const engine::GameTime& time = world.Time();
    const double until = time.RealtimeSinceStartup() + limitSeconds;
    for (;;) {
        engine::GameObject* object = world.Find(path.substr(0, slash));
        if (object && slash != std::string_view::npos) object = object->FindPath(path.substr(slash + 1));
        const auto* transform = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        const auto rect = transform ? transform->WindowRect() : std::nullopt;
        if (rect && object->ActiveInHierarchy() &&
            HandlerAt({rect->x + rect->width / 2, rect->y + rect->height / 2}, object) == object)
            return true;
        if (time.RealtimeSinceStartup() >= until) return false;
        Wait(1);
    }
}

void ShotPlayer::PressKey(engine::Key key) {
    world.GetInput().PressKey(key);
    Wait(engine::SettleFrames);
}

void ShotPlayer::Type(std::string_view text) {
    world.GetInput().EnterText(text);
    Wait(1);
    PressKey(engine::Key::Enter);
}

void ShotPlayer::WaitSeconds(double seconds) {
    const engine::GameTime& time = world.Time();
    const double until = time.RealtimeSinceStartup() + seconds;
    while (time.RealtimeSinceStartup() < until) Wait(1);
}
