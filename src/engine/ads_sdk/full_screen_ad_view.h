#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameObject;
class Screen;
class RectTransform;
class Text;
class World;

// What a full-screen test ad shows and what its controls do.
struct FullScreenAdContent {
    // "Interstitial" or "Rewarded".
    std::string Format;
    std::string AdUnitId;
    // Present for an ad that pays once it has run this many real seconds.
    std::optional<double> RewardSeconds;
    std::function<void()> OnClick;
    std::function<void()> OnClose;
    std::function<void()> OnReward;
};

// A full-screen test ad over the whole game: a dark page that takes every tap, the words "Test ad", a
// close control in the safe area's top right corner, and for a rewarded ad a countdown to its reward, a
// line that says what closing early costs and a progress bar that fills as the video plays.
// As a phone's ad runs in a screen of its own, it takes all input while it is up: the game's press under
// way is let go, a text field stops editing, and the back key closes the ad as its close control does.
class FullScreenAdView final : public Cloneable<FullScreenAdView> {
  public:
    // Above every canvas of the game, the test banner included.
    static constexpr int CanvasSortOrder = 30000;
    static constexpr std::string_view ObjectName = "TestAd";

    FullScreenAdView() = default;
    explicit FullScreenAdView(FullScreenAdContent content, double shownAt)
        : content(std::move(content)), shownAt(shownAt) {}

    // Builds the ad on a canvas of its own under `parent`.
    static FullScreenAdView& Build(GameObject& parent, const Screen& screen, FullScreenAdContent content);
    // The full-screen ad of the world's ad network that is on the screen, or null.
    static FullScreenAdView* Shown(World& world);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCloned(const CloneMap& map) override;

    // What the close control does.
    void Close();
    // What a tap anywhere else on the ad does.
    void Click();

    bool HasPaid() const { return paid; }
    // Whole seconds until the reward, as the countdown shows them; absent for an ad without one.
    std::optional<int> SecondsToReward() const;
    // How much of the video has played, 0 to 1, as its progress bar shows it; absent without a reward.
    std::optional<double> Progress() const;

  private:
    double Elapsed() const;
    // Run before the game's own updates, so the back key never reaches the page under the ad.
    void TakeBackKey();

    FullScreenAdContent content;
    double shownAt = 0;
    bool paid = false;
    ObjectRef<Text> countdown;
    ObjectRef<Text> hint;
    ObjectRef<RectTransform> progress;
    int inputHook = 0;
};

} // namespace engine
