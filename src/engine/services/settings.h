#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class World;

// How the test ad network behaves: how often a request is filled, how long loading takes and how long a
// rewarded ad must run before it pays.
struct TestAdSettings {
    // 0 never fills, 1 always fills.
    double FillRate = 1;
    // Real seconds from a request to its answer; the answer always comes in a later frame.
    double LoadDelaySeconds = 1;
    double RewardedSeconds = 5;
    // Whether impressions carry the network's data; a network may send none.
    bool ImpressionData = true;
};

// The deployment settings of the game ("assets/settings.json", or the file given by --settings): the
// ad-unit ids and the ad switch, the test ad network, and the addresses the game opens or posts to.
// A missing or damaged file, or a value of the wrong kind, is logged and leaves the default in place.
struct Settings {
    std::string BannerAdUnitId = "test-banner";
    std::string InterstitialAdUnitId = "test-interstitial";
    std::string RewardedAdUnitId = "test-rewarded";
    bool IsCanShowAds = true;
    TestAdSettings TestAds;
    // Empty until a deployment sets them: nothing is posted or opened then.
    std::string WebFormAddress;
    std::string StorePage;
    std::string PrivacyPolicyPage;
    // The browser build's page; a shared picture's link is this address with "#d=<code>".
    std::string WebAppAddress;

    static std::filesystem::path DefaultPath();
    static Settings Load(const std::filesystem::path& path);
    // `origin` names the text in log lines.
    static Settings Parse(std::string_view json, std::string_view origin);

    // The settings registered with the world (world.Register<Settings>), else those of the shipped file,
    // read once.
    static const Settings& Of(const World& world);
};

} // namespace engine
