#pragma once

#include "game/speech/phrase_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sentences of a dictation read aloud, in the order they are said.
struct SpokenDictation {
    std::string Start;
    // One per move of the dictation, in its order, so move k is row k / 3 of the board.
    std::vector<std::string> Moves;
    std::string End;
};

// Puts counts and directions into the sentences of one language's phrase table.
class PhraseBuilder {
  public:
    explicit PhraseBuilder(PhraseTable table) : table(std::move(table)) {}

    // "one cell", "двадцать две клетки"; a count beyond the number words is said in digits.
    std::string Count(int cells) const;
    std::string Start(int left, int top) const;
    // None for a direction outside '1'..'8'.
    std::optional<std::string> Move(int cells, char direction) const;
    const std::string& End() const { return table.End; }

    // Every sentence of an instruction string: the start from its first two characters, then its moves. A
    // move with an unknown direction is said as its count alone, with a log line.
    SpokenDictation Speak(std::string_view instructions) const;

  private:
    PhraseTable table;
};
