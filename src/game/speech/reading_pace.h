#pragma once

#include <optional>
#include <string_view>

// How long the voice leaves to draw each move: the pause after a move is said, before the next.
enum class ReadingPace { Slow = 0, Normal = 1, Fast = 2 };

// Seconds to draw a move of `cells` cells (0 for the start dot) at the pace.
double DrawingSeconds(ReadingPace pace, int cells);
// "slow", "normal" or "fast"; none for anything else.
std::optional<ReadingPace> ReadingPaceNamed(std::string_view name);
