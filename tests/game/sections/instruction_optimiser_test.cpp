/*
 * Checks that a string of single moves is packed into pairs of a count character and a direction
 * digit.
 */
#include "game/game_ui.h"
#include "game/sections/dictation_creation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using DictationCreation = GameManager::GameUI::DictationCreation;

TEST(InstructionOptimiser, EveryStraightRunBecomesOneCountDirectionPair) {
    struct Case {
        std::string moves;
        std::string pairs;
    };
    // Equal directions join only when adjacent: an 8, nine 2s and an 8 give 18, 92 and 18. Runs of
    // twelve and twenty still take one count character, C and K.
    for (const auto& [moves, pairs] : std::vector<Case>{
             {"1111333355557777", "41434547"},
             {"1357", "11131517"},
             {std::string(12, '3') + std::string(12, '7'), "C3C7"},
             {"15", "1115"},
             {"1155", "2125"},
             {std::string(20, '1') + std::string(20, '5'), "K1K5"},
             {"8" + std::string(9, '2') + "8", "189218"},
             {"6", "16"},
             {"", ""},
         })
        EXPECT_EQ(DictationCreation::Optimize(moves), pairs) << moves;
}

} // namespace
