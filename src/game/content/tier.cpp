/*
 * Grades an instruction string: too many moves make it hard whatever their directions, and
 * otherwise one diagonal is enough for medium.
 */
#include "game/content/tier.h"

namespace {

constexpr int headerLength = 4;
constexpr int mostEasyMoves = 30;

bool IsDiagonal(char direction) {
    return direction == '2' || direction == '4' || direction == '6' || direction == '8';
}

} // namespace

int MoveCount(std::string_view instructions) {
    if (instructions.size() <= headerLength) return 0;
    return static_cast<int>((instructions.size() - headerLength) / 2);
}

Tier TierOf(std::string_view instructions) {
    const int moves = MoveCount(instructions);
    if (moves > mostEasyMoves) return Tier::Hard;
    // The direction follows its run, so move 0 has its at index 5.
    for (int k = 0; k < moves; ++k)
        if (IsDiagonal(instructions[headerLength + 2 * k + 1])) return Tier::Medium;
    return Tier::Easy;
}
