/*
 * Turns the screen's safe area from pixels into anchor fractions on the object's own panel, which
 * stays untouched without a screen.
 */
#include "core/screen_fit/safe_area_fitter.h"

#include "core/screen_fit/screen_anchors.h"
#include "core/screen_fit/screen_to_fit.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"

void SafeAreaFitter::Fit() {
    const engine::Screen* screen = ScreenToFit(*this);
    if (!screen) return;
    ScreenAnchors::FromArea(screen->SafeArea(), ScreenPixels(*screen))
        .ApplyTo(engine::RectTransform::Of(GetGameObject()));
}
