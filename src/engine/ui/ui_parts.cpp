/*
 * Sorts an object's components by UI type on first request and answers from the stored result
 * until the shared version number changes.
 */
#include "engine/ui/ui_parts.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/shadow.h"

namespace engine {

const UiParts& UiPartsCache::Of(const GameObject& object) {
    if (seenVersion != version) {
        // This frees every object's entry, so a reference returned earlier must not be used after
        // a call that finds a new version.
        parts.clear();
        seenVersion = version;
    }
    const auto [entry, added] = parts.try_emplace(&object);
    if (!added) return entry->second;
    // Adding further entries does not move this one, so a caller may hold it while asking for
    // child objects.
    UiParts& found = entry->second;
    // The first transform, group, mask and control count; graphics and shadows are all kept, in
    // component order.
    for (const auto& component : object.Components()) {
        Component* item = component.get();
        if (auto* graphic = dynamic_cast<Graphic*>(item))
            found.graphics.push_back(graphic);
        else if (auto* transform = dynamic_cast<const RectTransform*>(item); transform && !found.transform)
            found.transform = transform;
        else if (auto* shadow = dynamic_cast<const Shadow*>(item))
            found.shadows.push_back(shadow);
        else if (auto* group = dynamic_cast<const CanvasGroup*>(item); group && !found.group)
            found.group = group;
        else if (auto* mask = dynamic_cast<const RectMask*>(item); mask && !found.mask)
            found.mask = mask;
        else if (auto* control = dynamic_cast<const Selectable*>(item); control && !found.control)
            found.control = control;
    }
    return found;
}

} // namespace engine
