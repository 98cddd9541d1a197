#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_parts.h"

namespace engine {

// Clips the object's own drawing and everything below it to its rectangle (a scroll view's viewport);
// the pointer cannot hit what is clipped away.
class RectMask final : public Cloneable<RectMask> {
    UiPartToken partToken;
};

} // namespace engine
