/*
 * Fills the slots of the phrase table's sentences from an instruction string. Speak decodes the
 * characters and passes them to Start and Move, which both word their numbers through Count and so
 * share one plural rule.
 */
#include "game/speech/phrase_builder.h"

#include "engine/base/log.h"
#include "game/content/direction.h"
#include "game/sections/game_state.h"

namespace {

// Replaces the first occurrence of the slot only; a sentence without it comes back unchanged.
std::string Filled(std::string sentence, std::string_view slot, std::string_view with) {
    if (const size_t at = sentence.find(slot); at != std::string::npos)
        sentence.replace(at, slot.size(), with);
    return sentence;
}

int CountOf(char digit) {
    return std::stoi(GameManager::GameUI::GameState::CharToIntStrExtend(digit));
}

} // namespace

std::string PhraseBuilder::Count(int cells) const {
    const auto index = static_cast<size_t>(cells);
    const std::string number =
        cells >= 0 && index < table.Numbers.size() ? table.Numbers[index] : std::to_string(cells);
    // Under the Slavic rule 22 takes the few form, so Cell[1] follows the number.
    return number + " " + table.Cell[static_cast<size_t>(PluralOf(table.Plural, cells))];
}

std::string PhraseBuilder::Start(int left, int top) const {
    return Filled(Filled(table.Start, "{left}", Count(left)), "{top}", Count(top));
}

std::optional<std::string> PhraseBuilder::Move(int cells, char direction) const {
    const auto index = DirectionIndex(direction);
    if (!index) return std::nullopt;
    return Filled(Filled(table.Move, "{count}", Count(cells)), "{direction}", table.Directions[*index]);
}

SpokenDictation PhraseBuilder::Speak(std::string_view instructions) const {
    SpokenDictation spoken;
    if (instructions.size() < 2) return spoken;
    spoken.Start = Start(CountOf(instructions[0]), CountOf(instructions[1]));
    // Characters 2 and 3 are passed over, and a last character without a partner is ignored:
    // lengths 8 and 9 both give moves at 4 and 6.
    for (size_t at = 4; at + 1 < instructions.size(); at += 2) {
        const int cells = CountOf(instructions[at]);
        auto move = Move(cells, instructions[at + 1]);
        if (!move)
            engine::Log::Warning("[Voice] The move at {} has no direction: only its count is said", at);
        // A move without a direction still gets an entry, since RecordDictation finds a move's
        // count from its position in Moves.
        spoken.Moves.push_back(move ? std::move(*move) : Count(cells));
    }
    spoken.End = table.End;
    return spoken;
}
