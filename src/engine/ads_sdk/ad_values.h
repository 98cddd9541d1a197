#pragma once

#include <string>

namespace engine {

// Where a banner sits: centred across the top or the bottom of the screen's safe area.
enum class AdPosition { TopCenter, BottomCenter };

// A banner's request. The test network targets nothing, so a default request is all there is.
struct AdRequest {};

// A full-screen ad's request: which ad unit to fill.
struct AdRequestConfiguration {
    std::string AdUnitId;
};

// Why a request came back without an ad.
struct AdRequestError {
    std::string AdUnitId;
    std::string Message;
};

// Why a loaded ad could not be shown.
struct AdError {
    std::string Message;
};

// What the network tells about an impression, as the JSON text it sent.
struct ImpressionData {
    std::string RawData;
};

// What a rewarded ad pays once it has run its time.
struct Reward {
    int Amount = 1;
    std::string Type = "reward";
};

} // namespace engine
