/*
 * Both lookups share one path search that accepts only objects active in the hierarchy.
 */
#include "control_lookup.h"

#include "engine/ui/rect_transform.h"

engine::GameObject* FindActiveControl(engine::World& world, std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* object = world.Find(path.substr(0, slash));
    // For "Page_1/Right", Find has taken "Page_1" and FindPath gets "Right"; without a slash the
    // found object is already the answer.
    if (object && slash != std::string_view::npos) object = object->FindPath(path.substr(slash + 1));
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

std::optional<engine::PixelRect> ControlWindowRect(engine::World& world, std::string_view path) {
    engine::GameObject* object = FindActiveControl(world, path);
    auto* transform = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return transform ? transform->WindowRect() : std::nullopt;
}
