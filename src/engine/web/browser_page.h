#pragma once

#include "engine/platform/safe_area_insets.h"

namespace engine::web {

// The size of the page's visible area, in CSS pixels.
int PageWidth();
int PageHeight();
// What the page's env(safe-area-inset-*) says: the notch, the rounded corners and the home bar.
SafeAreaInsets PageSafeAreaInsets();

} // namespace engine::web
