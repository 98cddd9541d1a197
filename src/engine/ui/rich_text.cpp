#include "engine/ui/rich_text.h"

#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {

enum class TagKind { Bold, Size, Color };

struct Token {
    // The exact characters, brackets included, so an unpaired tag can be put back as typed.
    std::string_view raw;
    // Absent for plain text.
    std::optional<TagKind> kind;
    bool closing = false;
    float size = 0;
    Color color;
    // Set once an opening tag and its closing tag are found to pair up.
    bool paired = false;
};

Token Plain(std::string_view raw) {
    Token token;
    token.raw = raw;
    return token;
}

Token Tag(std::string_view raw, TagKind kind, bool closing) {
    Token token = Plain(raw);
    token.kind = kind;
    token.closing = closing;
    return token;
}

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// Sizes beyond this (or not finite) would only ask the font backend for absurd glyphs.
constexpr float largestSize = 512;

// Digits with an optional fraction after a point, read the same whatever the player's locale. (The browser
// build's C++ library has no floating-point from_chars, and its streams would bring their locales into the
// page.) A sign, a space or an exponent is not a number here.
std::optional<float> TextSize(std::string_view text) {
    double value = 0;
    double scale = 1;
    bool point = false;
    bool digits = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            if (point) scale /= 10;
            value = value * (point ? 1 : 10) + (c - '0') * (point ? scale : 1);
        } else {
            return std::nullopt;
        }
    }
    if (!digits || !(value > 0) || value > largestSize) return std::nullopt;
    return static_cast<float>(value);
}

// The tag between '<' and '>', or a plain-text token when it is not one we know.
Token ReadTag(std::string_view raw) {
    const std::string_view body = raw.substr(1, raw.size() - 2);
    if (body == "b") return Tag(raw, TagKind::Bold, false);
    if (body == "/b") return Tag(raw, TagKind::Bold, true);
    if (body == "/size") return Tag(raw, TagKind::Size, true);
    if (body == "/color") return Tag(raw, TagKind::Color, true);
    // A value that does not parse falls through to the plain token at the end.
    if (body.starts_with("size="))
        if (auto size = TextSize(Unquoted(body.substr(5)))) {
            Token token = Tag(raw, TagKind::Size, false);
            token.size = *size;
            return token;
        }
    if (body.starts_with("color="))
        if (auto color = Color::FromHex(Unquoted(body.substr(6)))) {
            Token token = Tag(raw, TagKind::Color, false);
            token.color = *color;
            return token;
        }
    return Plain(raw);
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t start = 0;
    while (start < text.size()) {
        const size_t open = text.find('<', start);
        if (open != start) {
            const size_t end = open == std::string_view::npos ? text.size() : open;
            tokens.push_back(Plain(text.substr(start, end - start)));
            start = end;
            continue;
        }
        // A '<' with another '<' before its '>' is a plain character.
        const size_t close = text.find_first_of("<>", open + 1);
        // Only the '<' itself is emitted and the scan resumes right after it, so "<<b>" gives a
        // plain "<" and then the tag "<b>".
        if (close == std::string_view::npos || text[close] == '<') {
            tokens.push_back(Plain(text.substr(open, 1)));
            start = open + 1;
            continue;
        }
        tokens.push_back(ReadTag(text.substr(open, close - open + 1)));
        start = close + 1;
    }
    return tokens;
}

// A closing tag pairs with the innermost open tag if that is of its kind; everything else stays text.
void PairTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner. A closing tag that does not match
    // leaves the stack alone: in "<b><size=20>x</b></size>" the "</b>" stays text, the size pair
    // matches, and "<b>" is never paired.
    std::vector<size_t> open;
    for (size_t index = 0; index < tokens.size(); ++index) {
        Token& token = tokens[index];
        if (!token.kind) continue;
        if (!token.closing) {
            open.push_back(index);
        } else if (!open.empty() && tokens[open.back()].kind == token.kind) {
            tokens[open.back()].paired = true;
            token.paired = true;
            open.pop_back();
        }
    }
}

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<Token> tokens = Tokenize(text);
    PairTags(tokens);

    std::vector<TextSpan> spans;
    // The base style stays at the bottom: each paired closing tag follows its own opening tag, so
    // a pop removes only what that tag pushed.
    std::vector<TextStyle> styles{base};
    for (const Token& token : tokens) {
        if (token.paired && token.closing) {
            styles.pop_back();
        } else if (token.paired) {
            // Starting from the enclosing style lets nested tags add up, such as a size inside
            // bold.
            TextStyle style = styles.back();
            if (token.kind == TagKind::Bold) style.bold = true;
            if (token.kind == TagKind::Size) style.size = token.size;
            if (token.kind == TagKind::Color) style.color = token.color;
            styles.push_back(style);
        } else if (!spans.empty() && spans.back().style == styles.back()) {
            // Joining equal styles keeps runs whole when a tag is left as text or a pair is empty:
            // "a<b></b>c" gives the single span "ac".
            spans.back().text += token.raw;
        } else {
            spans.push_back({std::string(token.raw), styles.back()});
        }
    }
    return spans;
}

} // namespace engine
