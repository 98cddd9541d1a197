#pragma once

#include "engine/scene/scene.h"

#include <functional>
#include <string_view>

inline constexpr std::string_view GalleryScreenName = "gallery";

// Every control of the UI toolkit on a few pages, inside the screen's safe area: buttons, a slider, text
// with rich-text tags and wrapping, a polyline drawing, shadows, masks and a scroll list. The back key on
// the first page calls `onLeave`.
void BuildGalleryScreen(engine::Scene& scene, std::function<void()> onLeave);
