#pragma once

#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"

// Puts the panel over the screen's safe area, as fractions of the screen, when the screen is built.
// SafeAreaFitter takes over here once it exists, following later changes of the safe area too.
void FitToSafeArea(engine::RectTransform& panel, const engine::Screen* screen);
