// The deployment settings: whatever the file, every value the game uses stays within its checks, so a
// browser or the HTTP client only ever gets a web address.
#include "engine/services/settings.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstdint>

namespace {

bool WebOrEmpty(const std::string& address) {
    return address.empty() || ((address.starts_with("https://") || address.starts_with("http://")) &&
                               address.size() <= 2048 && address.find(' ') == std::string::npos);
}

// Stricter than an address in one way: an id may not be empty. It needs no scheme.
bool UsableId(const std::string& id) {
    return !id.empty() && id.size() <= 2048 && id.find(' ') == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog();
    // No try surrounds this call, so an exception leaving Parse ends the run as a finding too:
    // damaged text has to yield settings, not a refusal.
    const engine::Settings settings = engine::Settings::Parse(TextOf(data, size), "fuzz");
    const engine::TestAdSettings& test = settings.TestAds;
    // NaN fails both comparisons, so this range check rules it out as well.
    Require(test.FillRate >= 0 && test.FillRate <= 1, "the fill rate is 0..1");
    Require(std::isfinite(test.LoadDelaySeconds) && test.LoadDelaySeconds >= 0 &&
                test.LoadDelaySeconds <= 600,
            "the load delay is 0..600 s");
    Require(std::isfinite(test.RewardedSeconds) && test.RewardedSeconds >= 0 && test.RewardedSeconds <= 600,
            "the rewarded time is 0..600 s");
    Require(WebOrEmpty(settings.WebFormAddress) && WebOrEmpty(settings.StorePage) &&
                WebOrEmpty(settings.PrivacyPolicyPage),
            "every address is a web address or empty");
    // This holds for zero bytes of input too, so Parse must supply ids the text does not give.
    Require(UsableId(settings.BannerAdUnitId) && UsableId(settings.InterstitialAdUnitId) &&
                UsableId(settings.RewardedAdUnitId),
            "every ad-unit id is a usable id");
    return 0;
}
