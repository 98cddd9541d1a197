/*
 * Clicks the button on its own object when a listed key goes down, provided a tap at the button's
 * centre would land there. The key test comes first, so the hit test runs only on frames with a
 * matching press.
 */
#include "engine/ui/key_shortcut.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

void KeyShortcut::Update() {
    const Input& input = GetWorld().GetInput();
    if (std::none_of(Keys.begin(), Keys.end(), [&input](Key key) { return input.KeyWentDown(key); })) return;
    auto* button = GetComponent<Button>();
    if (!button || !button->IsInteractable() || !TapWouldReach()) return;
    button->OnClick.Invoke();
}

bool KeyShortcut::TapWouldReach() const {
    const auto* events = GetWorld().GetSystem<EventSystem>();
    // Any selected object blocks the shortcut, which covers a text field that is being edited.
    if (!events || events->Selected()) return false;
    const auto* rect = GetComponent<RectTransform>();
    const auto window = rect ? rect->WindowRect() : std::nullopt;
    if (!window) return false;
    const Vector2 centre{window->x + window->width / 2, window->y + window->height / 2};
    // The hit may be a child such as the button's label, so the click handler found from it is
    // compared, not the hit itself.
    return EventSystem::FindHandler<IPointerClickHandler>(events->ObjectUnder(centre)) == &GetGameObject();
}

} // namespace engine
