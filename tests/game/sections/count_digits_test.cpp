/*
 * Checks how counts are written as single characters and how completion is kept in bits, calling
 * the static functions directly without launching a game. A count from 0 to 35 becomes 0 to 9 or A
 * to Z, and is read back either as decimal text or as a number. The last test covers the state
 * digit that reports add to.
 */
#include "game/game_ui.h"
#include "game/sections/dictation_creation.h"
#include "game/sections/dictations.h"
#include "game/sections/game_state.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GameState = GameManager::GameUI::GameState;
using DictationCreation = GameManager::GameUI::DictationCreation;
using Dictations = GameManager::GameUI::Dictations;

// A letter is worth ten plus its distance from 'A', so 'C' reads as 10 + 2 = 12 and 'Z' as 10 + 25
// = 35.
TEST(CountDigits, DecodeAsDecimalTextInBase36) {
    struct Case {
        char digit;
        std::string text;
    };
    for (const auto& [digit, text] :
         std::vector<Case>{{'0', "0"}, {'9', "9"}, {'A', "10"}, {'C', "12"}, {'Z', "35"}})
        EXPECT_EQ(GameState::CharToIntStrExtend(digit), text) << digit;
}

// Case matters: 'A' is 10, but 'a' counts as no digit and gives 0.
TEST(CountDigits, DecodeAsNumbersForThePuzzle) {
    struct Case {
        char digit;
        int value;
    };
    // Letters past 'D' read on in base 36; anything that is no digit counts as 0.
    for (const auto& [digit, value] : std::vector<Case>{
             {'0', 0}, {'7', 7}, {'A', 10}, {'D', 13}, {'E', 14}, {'Z', 35}, {'a', 0}, {'-', 0}})
        EXPECT_EQ(GameState::CharToIntExtend(digit), value) << digit;
}

TEST(CountDigits, EncodeOneCharacterPerCount) {
    struct Case {
        int count;
        std::string digit;
    };
    // 20 is ten past 'A', hence "K"; 35 is the highest count that fits one character of this code.
    for (const auto& [count, digit] :
         std::vector<Case>{{0, "0"}, {1, "1"}, {9, "9"}, {10, "A"}, {20, "K"}, {35, "Z"}})
        EXPECT_EQ(DictationCreation::IntToStrIntExtend(count), digit) << count;
}

TEST(CountDigits, EncodingAndDecodingAgreeForEveryRunOfTheEditor) {
    // The encoder returns a string and the decoder takes a character, so the first one is passed
    // on: 12 becomes "C" and reads back as "12".
    for (int count = 0; count <= 20; ++count)
        EXPECT_EQ(GameState::CharToIntStrExtend(DictationCreation::IntToStrIntExtend(count)[0]),
                  std::to_string(count));
}

TEST(CompletionState, ABoardReportSetsBitZeroAndAPuzzleReportBitOne) {
    struct Case {
        int state;
        int mode;
        int completed;
    };
    // Mode 1 sets the value 1 and mode 2 the value 2, so state 1 in mode 2 gives 1 | 2 = 3, and a
    // bit already set stays set. Mode 0 returns the state as it was.
    for (const auto& [state, mode, completed] : std::vector<Case>{{0, 1, 1},
                                                                  {1, 1, 1},
                                                                  {2, 1, 3},
                                                                  {3, 1, 3},
                                                                  {0, 2, 2},
                                                                  {1, 2, 3},
                                                                  {2, 2, 2},
                                                                  {3, 2, 3},
                                                                  {0, 0, 0},
                                                                  {2, 0, 2}})
        EXPECT_EQ(Dictations::CompletedState(state, mode), completed) << state << " in mode " << mode;
}

} // namespace
