/*
 * Sets its object's active state on waking, in Emscripten builds only.
 */
#include "engine/ui/disable_on_web.h"

#include "engine/scene/game_object.h"

namespace engine {

void DisableOnWeb::Awake() {
#ifdef __EMSCRIPTEN__
    GetGameObject().SetActive(activeStatus);
#endif
}

} // namespace engine
