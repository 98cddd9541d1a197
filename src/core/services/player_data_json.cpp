/*
 * Converts the player's record to JSON and back by walking PlayerData::ForEachField, where each
 * field's type picks the Encode or Decode overload. Reading a file's text first lays it over the
 * JSON of a default record, then decodes the merged object into a fresh PlayerData. The first
 * value that does not fit throws, so a caller gets a complete record or none.
 */
#include "core/services/player_data_json.h"

#include "core/services/player_data_merge.h"
#include "engine/base/log.h"
#include "engine/services/json_text.h"

#include <fmt/format.h>
#include <limits>

using Json = nlohmann::ordered_json;

namespace {

// -- writing

Json Encode(bool value) {
    return value;
}
Json Encode(int value) {
    return value;
}
Json Encode(const std::string& value) {
    return value;
}
Json Encode(const UDateTime& value) {
    // The inner pair starts with a string, so nlohmann builds an object from these braces and not
    // an array.
    return Json{{"dateTime", value.ToIso8601()}};
}

// The overloads for single values must stay above the templates: for a std::string,
// argument-dependent lookup searches std and not this namespace.
template <class T>
Json Encode(const std::optional<T>& value) {
    return value ? Encode(*value) : Json(nullptr);
}

template <class T>
Json Encode(const std::map<Currency, T>& entries) {
    // Started as an object so that an empty map is written as {} and not as null.
    Json object = Json::object();
    for (const auto& [currency, value] : entries) object[std::string(CurrencyName(currency))] = Encode(value);
    return object;
}

// -- reading; `name` is the member's path in the file, for the error message. The file is read into the
// sorted map, whose lookups stay fast however many members a damaged file has.

using FileJson = nlohmann::json;

[[noreturn]] void Misfit(const std::string& name, std::string_view expected) {
    // The name can end in a key taken from the file, of whatever length, hence the clipping.
    throw PlayerDataFormatError(fmt::format("\"{}\" is not {}", engine::ClippedForLog(name), expected));
}

void Decode(const FileJson& json, const std::string& name, bool& field) {
    if (!json.is_boolean()) Misfit(name, "true or false");
    field = json.get<bool>();
}

void Decode(const FileJson& json, const std::string& name, int& field) {
    // A number written as 5.0 is floating-point to the parser and is refused, though its value is
    // whole.
    const bool fits =
        (json.is_number_unsigned() && json.get<std::uint64_t>() <= std::numeric_limits<int>::max()) ||
        (json.is_number_integer() && json.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
         json.get<std::int64_t>() <= std::numeric_limits<int>::max());
    if (!fits) Misfit(name, "a whole number in the range of int");
    field = json.get<int>();
}

void Decode(const FileJson& json, const std::string& name, std::string& field) {
    if (!json.is_string()) Misfit(name, "text");
    field = json.get<std::string>();
}

void Decode(const FileJson& json, const std::string& name, UDateTime& field) {
    if (!json.is_object()) Misfit(name, "an object holding \"dateTime\"");
    const auto text = json.find("dateTime");
    // A record without its date holds the minimum date, as a new one does.
    if (text == json.end()) {
        field = UDateTime();
        return;
    }
    const auto parsed =
        text->is_string() ? UDateTime::FromIso8601(text->get_ref<const std::string&>()) : std::nullopt;
    // A null "dateTime" ends here too, unlike a missing one.
    if (!parsed) Misfit(name + ".dateTime", "an ISO 8601 date-time");
    field = *parsed;
}

// Null members never reach here: they keep the default.
template <class T>
void Decode(const FileJson& json, const std::string& name, std::optional<T>& field) {
    // Decoded into a local first, so a misfit throws before the field is touched.
    T value{};
    Decode(json, name, value);
    field = std::move(value);
}

template <class T>
void Decode(const FileJson& json, const std::string& name, std::map<Currency, T>& field) {
    if (!json.is_object()) Misfit(name, "an object by currency");
    // The map is not cleared: a file that lists one currency sets that entry and leaves the other
    // at its default.
    for (const auto& [key, value] : json.items()) {
        const auto currency = CurrencyFromName(key);
        // An unknown currency is an error even when its value is null, whereas PlayerDataFromJson
        // ignores unknown members.
        if (!currency) Misfit(name + "." + key, "a currency");
        // A null entry leaves the entry as it was.
        if (!value.is_null()) Decode(value, name + "." + key, field[*currency]);
    }
}

} // namespace

Json PlayerDataToJson(const PlayerData& data) {
    Json object = Json::object();
    PlayerData::ForEachField(data,
                             [&](const char* name, const auto& field) { object[name] = Encode(field); });
    return object;
}

std::string PlayerDataToText(const PlayerData& data) {
    return engine::CompactJsonText(PlayerDataToJson(data));
}

PlayerData PlayerDataFromJson(const FileJson& object) {
    if (!object.is_object()) throw PlayerDataFormatError("the data is not a JSON object");
    PlayerData data;
    PlayerData::ForEachField(data, [&](const char* name, auto& field) {
        const auto found = object.find(name);
        if (found != object.end() && !found->is_null()) Decode(*found, name, field);
    });
    return data;
}

PlayerData PlayerDataFromFileText(std::string_view text) {
    // Checked before the merge, so that it is given two objects; a text of just null or a list
    // stops here.
    const FileJson overlay = engine::ReadJson(text);
    if (!overlay.is_object()) throw PlayerDataFormatError("the data is not a JSON object");
    // The defaults pass through text because the writer builds an ordered_json and the merge needs
    // the sorted type.
    FileJson merged = FileJson::parse(PlayerDataToText(PlayerData()));
    MergePlayerDataJson(merged, overlay);
    return PlayerDataFromJson(merged);
}
