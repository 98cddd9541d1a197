#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Far deeper than any file of the game (three levels at most), shallow enough that every recursive walk
// of a value (copies, merges, dumps) stays small on the stack.
inline constexpr int DeepestJson = 64;

// Text that is not JSON, or JSON nested deeper than DeepestJson.
class JsonReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws JsonReadError when `text` opens more than DeepestJson arrays and objects inside one another. One
// pass over the bytes: brackets inside strings do not count, and text that is not JSON is left for the
// parser to refuse.
inline void CheckJsonDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > DeepestJson)
                throw JsonReadError("the JSON is nested deeper than " + std::to_string(DeepestJson) +
                                    " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// Parses `text` as one JSON value. The nesting is checked before the parser builds anything, so a hostile
// file cannot exhaust the stack later; both steps take time in proportion to the text, whatever its shape.
template <class Json = nlohmann::json>
Json ReadJson(std::string_view text) {
    CheckJsonDepth(text);
    try {
        return Json::parse(text);
    } catch (const typename Json::exception& error) {
        throw JsonReadError(error.what());
    }
}

// The text every store writes: compact, without a byte of whitespace, so a file is never larger than the
// values it holds need. Text that is not valid UTF-8 is written with replacement characters rather than
// not written at all.
template <class Json>
std::string CompactJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
