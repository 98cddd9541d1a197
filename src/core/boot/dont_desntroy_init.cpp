/*
 * Has the world keep its object from Awake on, across screens.
 */
#include "core/boot/dont_desntroy_init.h"

#include "engine/scene/world.h"

void DontDesntroyInit::Awake() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
}
