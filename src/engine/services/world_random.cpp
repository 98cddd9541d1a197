/*
 * Picks the current world's registered random source, else a shared fallback.
 */
#include "engine/services/world_random.h"

#include "engine/scene/world.h"
#include "engine/services/std_random.h"

namespace engine {

IRandom& WorldRandom() {
    if (World::HasCurrent())
        if (auto* registered = World::Current().GetSystem<IRandom>()) return *registered;
    // Built unseeded on first use, then kept until the process ends.
    static StdRandom fallback;
    return fallback;
}

} // namespace engine
