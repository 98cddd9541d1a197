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

// Parses `text` as one JSON value. The nesting is checked while the text is read, before any value deeper
// than the limit is built, so a hostile file cannot exhaust the stack later.
template <class Json = nlohmann::json>
Json ReadJson(std::string_view text) {
    const auto limitDepth = [](int depth, typename Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= DeepestJson)
            throw JsonReadError("the JSON is nested deeper than " + std::to_string(DeepestJson) + " levels");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const typename Json::exception& error) {
        throw JsonReadError(error.what());
    }
}

} // namespace engine
