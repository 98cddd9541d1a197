#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The text of a single-line input field and its caret, edited a code point at a time.
// The caret is a byte offset that always sits between two UTF-8 sequences.
class InputFieldBuffer {
  public:
    const std::string& Text() const { return text; }
    // Replaces the text (cut to the limit) and puts the caret at its end.
    void SetText(std::string_view value);
    size_t Caret() const { return caret; }
    // The caret counted in code points from the start.
    size_t CaretCodePoint() const { return CountCodePoints(std::string_view(text).substr(0, caret)); }

    // 0 means no limit; otherwise the most code points the text may hold.
    size_t CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(size_t limit);

    // Inserts typed text at the caret: malformed bytes and line breaks or other control characters are
    // dropped, and whatever would go over the limit is left out. Returns whether the text changed.
    bool Insert(std::string_view typed);
    bool Backspace();
    bool Delete();
    void Left();
    void Right();
    void Home() { caret = 0; }
    void End() { caret = text.size(); }
    // Puts the caret after that many code points, or at the end when the text has fewer.
    void SetCaretCodePoint(size_t index);

    static size_t CountCodePoints(std::string_view utf8);

  private:
    std::string text;
    size_t caret = 0;
    size_t characterLimit = 0;
};

} // namespace engine
