/*
 * Walks an instruction string's moves from the dot, gathering the line's corners and the box
 * around them. DrawingInstructions runs the same walk over bare move pairs to learn how far they
 * reach left and up, then writes the leading characters from that.
 */
#include "game/worksheet/worksheet_picture.h"

#include "game/content/direction.h"
#include "game/sections/game_state.h"

#include <algorithm>

WorksheetPicture ReadWorksheetPicture(std::string_view instructions) {
    using GameState = GameManager::GameUI::GameState;
    WorksheetPicture picture;
    if (instructions.size() >= 2)
        picture.Start = {GameState::CharToIntExtend(instructions[0]),
                         GameState::CharToIntExtend(instructions[1])};
    GridCorner at;
    picture.Corners.push_back(at);
    // Moves start after the four leading characters; a last character without a partner is left
    // out.
    for (size_t k = 4; k + 1 < instructions.size(); k += 2) {
        const int count = GameState::CharToIntExtend(instructions[k]);
        const char direction = instructions[k + 1];
        if (count <= 0 || !DirectionIndex(direction)) continue;
        picture.Moves.push_back({count, direction});
        // The direction table has y upwards; paper counts rows down.
        const engine::Vector2 step = DirectionStep(direction);
        at = {at.Column + static_cast<int>(step.x) * count, at.Row - static_cast<int>(step.y) * count};
        picture.Corners.push_back(at);
        // The box starts at the dot, so Low never goes above 0.
        picture.Low = {std::min(picture.Low.Column, at.Column), std::min(picture.Low.Row, at.Row)};
        picture.High = {std::max(picture.High.Column, at.Column), std::max(picture.High.Row, at.Row)};
    }
    return picture;
}

std::string DrawingInstructions(std::string_view movePairs) {
    constexpr int margin = 2;
    // The preview's start fields are not read by the worksheet; "00" stands in them.
    const WorksheetPicture picture = ReadWorksheetPicture("0000" + std::string(movePairs));
    // 10 becomes 'A' and 35 'Z'; a larger value runs past the letters.
    const auto digit = [](int value) {
        return value < 10 ? static_cast<char>('0' + value) : static_cast<char>('A' + value - 10);
    };
    // Moves "31", three up, give Low.Row -3, so the result is "250331".
    std::string instructions{digit(margin - picture.Low.Column), digit(margin - picture.Low.Row),
                             digit(-picture.Low.Column), digit(-picture.Low.Row)};
    return instructions + std::string(movePairs);
}
