#pragma once

#include "engine/math/vector2.h"

#include <array>
#include <cstddef>
#include <optional>

// The eight move directions, '1' (up) to '8' (up-left) clockwise, as steps on the grid with y upwards.
// The catalogue, the preview, the board and the editor all read this one table.
constexpr std::array<engine::Vector2, 8> directionSteps{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// The step of a direction character; no step for anything outside '1'..'8'.
constexpr engine::Vector2 DirectionStep(char code) {
    return code >= '1' && code <= '8' ? directionSteps[code - '1'] : engine::Vector2{};
}

// The index of a direction character in the table and among the arrow sprites; none outside '1'..'8'.
constexpr std::optional<size_t> DirectionIndex(char code) {
    if (code < '1' || code > '8') return std::nullopt;
    return static_cast<size_t>(code - '1');
}
