#include "control_lookup.h"

#include "engine/ui/rect_transform.h"

std::optional<engine::PixelRect> ControlWindowRect(engine::World& world, std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* object = world.Find(path.substr(0, slash));
    if (object && slash != std::string_view::npos) object = object->FindPath(path.substr(slash + 1));
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    auto* transform = object->GetComponent<engine::RectTransform>();
    return transform ? transform->WindowRect() : std::nullopt;
}
