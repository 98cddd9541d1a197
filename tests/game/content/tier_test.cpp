#include "game/content/tier.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Four information characters, then `moves` moves of count 1 in direction `direction`, and one diagonal
// at the end when asked.
std::string Instructions(int moves, char direction, bool lastDiagonal = false) {
    std::string text = "5302";
    for (int k = 0; k < moves; ++k) text += {'1', lastDiagonal && k == moves - 1 ? '4' : direction};
    return text;
}

TEST(Tier, ComesFromTheNumberOfMovesAndWhetherAnyIsDiagonal) {
    struct Case {
        std::string instructions;
        int moves;
        Tier tier;
    };
    for (const auto& [instructions, moves, tier] : std::vector<Case>{
             {Instructions(4, '1'), 4, Tier::Easy},
             {Instructions(30, '3'), 30, Tier::Easy},
             {Instructions(30, '3', true), 30, Tier::Medium},
             {Instructions(5, '8'), 5, Tier::Medium},
             {Instructions(31, '1'), 31, Tier::Hard},
             {Instructions(64, '2'), 64, Tier::Hard},
             // A count left without its direction is no move.
             {Instructions(4, '1') + "3", 4, Tier::Easy},
             {"5302", 0, Tier::Easy},
         }) {
        EXPECT_EQ(MoveCount(instructions), moves) << instructions;
        EXPECT_EQ(TierOf(instructions), tier) << instructions;
    }
}

} // namespace
