#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which word form a count takes: "slavic" counts have one, few and many ("одну клетку", "две клетки",
// "пять клеток", "двадцать одну клетку"); "one" counts take the singular for 1 alone.
enum class PluralRule { One, Slavic };
enum class PluralForm { One = 0, Few = 1, Many = 2 };

PluralForm PluralOf(PluralRule rule, int count);

// What one language's voice says, read from its file in assets/speech: the words a count is made of, the
// eight directions ('1' up, clockwise, to '8' up-left) and the sentences they are put into.
struct PhraseTable {
    // The direction keys of the file, in the order of the direction codes.
    static constexpr std::array<std::string_view, 8> DirectionKeys{"up",   "up-right",  "right", "down-right",
                                                                   "down", "down-left", "left",  "up-left"};

    PluralRule Plural = PluralRule::One;
    // By PluralForm.
    std::array<std::string, 3> Cell;
    // The words for 0, 1, 2, ... as they stand before the cell word.
    std::vector<std::string> Numbers;
    // With {left} and {top}.
    std::string Start;
    // With {count} and {direction}.
    std::string Move;
    std::array<std::string, 8> Directions;
    std::string End;
};

// The table in `text`, or none, with a log line naming `name` and each key that is missing or wrong.
std::optional<PhraseTable> ReadPhraseTable(std::string_view text, std::string_view name);

// The table of a language code ("ru", "en", ...) as the game ships it in assets/speech, or none (logged).
std::optional<PhraseTable> LoadPhraseTable(std::string_view code);
