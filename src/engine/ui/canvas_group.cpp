/*
 * Keeps a group's alpha within 0 to 1: 1.5 becomes 1.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

} // namespace engine
