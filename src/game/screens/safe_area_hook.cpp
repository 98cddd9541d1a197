/*
 * Stretches the panel over its whole parent, then moves its anchors to the safe area. Without a
 * screen, or with a size that cannot be divided by, the full stretch stays.
 */
#include "game/screens/safe_area_hook.h"

void FitToSafeArea(engine::RectTransform& panel, const engine::Screen* screen) {
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    panel.SetAnchoredPosition({0, 0});
    if (!screen || screen->Width() <= 0 || screen->Height() <= 0) return;
    const engine::Rect safe = screen->SafeArea();
    const auto width = static_cast<float>(screen->Width());
    const auto height = static_cast<float>(screen->Height());
    panel.SetAnchors({safe.x / width, safe.y / height},
                     {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}
