/*
 * Turns a JSON settings file into the addresses of GameSettings, logging a warning and leaving
 * addresses empty where the file or a key gives nothing to use.
 */
#include "game/services/game_settings.h"

#include "engine/services/log.h"
#include "engine/services/whole_file.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace {

std::string Address(const nlohmann::json& settings, const char* key) {
    const auto found = settings.find(key);
    if (found == settings.end() || !found->is_string()) {
        engine::Log::Warning("[Settings] no address \"{}\"", key);
        return {};
    }
    return found->get<std::string>();
}

} // namespace

GameSettings GameSettings::Load(const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    try {
        bytes = engine::ReadWholeFile(file);
    } catch (const std::system_error& error) {
        engine::Log::Warning("[Settings] cannot read {}: {}", file.string(), error.what());
        return {};
    }
    if (!bytes) {
        engine::Log::Warning("[Settings] cannot read {}", file.string());
        return {};
    }
    // With exceptions switched off, broken text yields a discarded value instead of a throw. That
    // is no object either, so one check catches both damaged text and valid JSON of another kind,
    // such as [1, 2].
    const nlohmann::json settings = nlohmann::json::parse(*bytes, nullptr, false);
    if (!settings.is_object()) {
        engine::Log::Warning("[Settings] {} is not a JSON object", file.string());
        return {};
    }
    return {Address(settings, "privacyPolicyPage"), Address(settings, "storePage"),
            Address(settings, "webFormAddress")};
}
