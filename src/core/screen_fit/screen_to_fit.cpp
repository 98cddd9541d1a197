/*
 * Finds the screen that fitters measure against and gives its size as floats, ready for dividing
 * edges into fractions.
 */
#include "core/screen_fit/screen_to_fit.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

// The result may be null, so callers test it before they read the screen.
const engine::Screen* ScreenToFit(const engine::Component& fitter) {
    const engine::Screen* screen = fitter.GetWorld().GetSystem<engine::Screen>();
    if (!screen)
        engine::Log::Warning("[Safe Area] No screen is registered; \"{}\" keeps its anchors",
                             fitter.GetGameObject().Name());
    return screen;
}

engine::Vector2 ScreenPixels(const engine::Screen& screen) {
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}
