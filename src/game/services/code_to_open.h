#pragma once

#include <string>

// A share code the program was started with (`--open`), registered with the world: the game screen opens
// its board once it has started.
struct CodeToOpen {
    std::string Code;
};
