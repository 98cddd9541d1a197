#pragma once

#include "engine/services/i_random.h"

namespace engine {

// The random source registered with the running world, or a process-wide one when there is none.
IRandom& WorldRandom();

} // namespace engine
