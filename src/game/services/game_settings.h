#pragma once

#include <filesystem>
#include <string>

// The deployment settings the game screen reads: the pages it links to and the address that receives
// the players' pictures. The program registers them with its world (world.SetSystem<GameSettings>(&s)).
struct GameSettings {
    std::string PrivacyPolicyUrl;
    std::string StorePageUrl;
    std::string SubmissionUrl;

    // Reads "settings.json"; a missing or damaged file gives empty addresses and a log line, and a
    // missing key leaves its address empty.
    static GameSettings Load(const std::filesystem::path& file);
};
