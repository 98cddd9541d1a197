/*
 * Edits a line of UTF-8 bytes in whole code points. Text enters only through Insert, which SetText
 * and a lowered limit reuse, so one filter and one limit cover every path. Because only
 * well-formed sequences are stored, Left and Right can find boundaries by skipping continuation
 * bytes, and Backspace and Delete use them to measure what to erase.
 */
#include "engine/ui/input_field_buffer.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at the start of `utf8`, or 0 when it is malformed.
size_t SequenceLength(std::string_view utf8) {
    // Reads the first byte unchecked, so the view must not be empty.
    const auto lead = static_cast<unsigned char>(utf8[0]);
    size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (utf8.size() < length) return 0;
    for (size_t index = 1; index < length; ++index) {
        const auto byte = static_cast<unsigned char>(utf8[index]);
        if (!IsContinuation(byte)) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        value = (value << 6) | (byte & 0x3F);
    }
    // Indexed by length, this rejects overlong forms: C0 AF decodes to 0x2F, below the 0x80 a
    // two-byte sequence must reach. Surrogates and values past 0x10FFFF fail too.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

} // namespace

size_t InputFieldBuffer::CountCodePoints(std::string_view utf8) {
    size_t count = 0;
    for (const char byte : utf8)
        if (!IsContinuation(static_cast<unsigned char>(byte))) ++count;
    return count;
}

void InputFieldBuffer::SetText(std::string_view value) {
    text.clear();
    caret = 0;
    Insert(value);
}

void InputFieldBuffer::SetCharacterLimit(size_t limit) {
    characterLimit = limit;
    if (limit == 0 || CountCodePoints(text) <= limit) return;
    // Passes a copy, because SetText clears the member before reading its argument.
    SetText(std::string(text));
}

bool InputFieldBuffer::Insert(std::string_view typed) {
    // Without a limit the byte count is room enough, as a code point takes at least one byte. The
    // min keeps the unsigned subtraction from wrapping.
    size_t room =
        characterLimit == 0 ? typed.size() : characterLimit - std::min(characterLimit, CountCodePoints(text));
    std::string accepted;
    while (!typed.empty() && room > 0) {
        const size_t length = SequenceLength(typed);
        if (length == 0) {
            // Skips a single byte so that a valid sequence right after it survives: FF 41 yields
            // "A".
            typed.remove_prefix(1);
            continue;
        }
        const auto lead = static_cast<unsigned char>(typed[0]);
        // Dropped control characters use up no room.
        if (length > 1 || (lead >= 0x20 && lead != 0x7F)) {
            accepted.append(typed.substr(0, length));
            --room;
        }
        typed.remove_prefix(length);
    }
    if (accepted.empty()) return false;
    text.insert(caret, accepted);
    caret += accepted.size();
    return true;
}

bool InputFieldBuffer::Backspace() {
    if (caret == 0) return false;
    const size_t end = caret;
    // Left finds the start of the previous code point: in "aé" the caret goes from 3 to 1 and two
    // bytes are erased.
    Left();
    text.erase(caret, end - caret);
    return true;
}

bool InputFieldBuffer::Delete() {
    if (caret == text.size()) return false;
    const size_t start = caret;
    Right();
    text.erase(start, caret - start);
    // Right was only used to measure, so the caret goes back.
    caret = start;
    return true;
}

void InputFieldBuffer::SetCaretCodePoint(size_t index) {
    Home();
    for (size_t step = 0; step < index && caret < text.size(); ++step) Right();
}

void InputFieldBuffer::Left() {
    while (caret > 0) {
        --caret;
        if (!IsContinuation(static_cast<unsigned char>(text[caret]))) break;
    }
}

void InputFieldBuffer::Right() {
    while (caret < text.size()) {
        ++caret;
        if (caret == text.size() || !IsContinuation(static_cast<unsigned char>(text[caret]))) break;
    }
}

} // namespace engine
