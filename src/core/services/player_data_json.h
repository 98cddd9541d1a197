#pragma once

#include "core/services/player_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// The player-data file's JSON: one object of the record's fields in field order, strings and dates that
// are unset as null, dates as ISO 8601 texts inside {"dateTime": ...}.
nlohmann::ordered_json PlayerDataToJson(const PlayerData& data);
// The compact text of the file, without a byte of whitespace.
std::string PlayerDataToText(const PlayerData& data);

// A value of the file that does not fit its field.
class PlayerDataFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The record of a JSON object: members matched to fields by name, unknown members ignored, a missing or
// null member keeps the field's default. Throws PlayerDataFormatError when a value does not fit its field.
PlayerData PlayerDataFromJson(const nlohmann::json& object);

// The record a file's text gives: the text parsed (engine::ReadJson, so no deeper than its limit), laid
// over the defaults by MergePlayerDataJson and converted. Throws engine::JsonReadError when the text is
// not JSON and PlayerDataFormatError when it is not the record.
PlayerData PlayerDataFromFileText(std::string_view text);
