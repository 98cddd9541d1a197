#include "game/speech/reading_pace.h"

#include <algorithm>
#include <array>

namespace {

// A pause to take the move in and set the pencil, then a time per cell: a child draws about two cells a
// second at the normal pace.
struct PaceTiming {
    std::string_view Name;
    double Base;
    double PerCell;
};
constexpr std::array<PaceTiming, 3> paceTimings{
    {{"slow", 4.0, 0.8}, {"normal", 2.5, 0.5}, {"fast", 1.5, 0.3}}};

} // namespace

double DrawingSeconds(ReadingPace pace, int cells) {
    const PaceTiming& timing = paceTimings[static_cast<size_t>(pace)];
    return timing.Base + timing.PerCell * std::max(cells, 0);
}

std::optional<ReadingPace> ReadingPaceNamed(std::string_view name) {
    for (size_t k = 0; k < paceTimings.size(); ++k)
        if (paceTimings[k].Name == name) return static_cast<ReadingPace>(k);
    return std::nullopt;
}
