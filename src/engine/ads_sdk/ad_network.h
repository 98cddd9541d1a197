#pragma once

#include "engine/ads_sdk/ad_values.h"
#include "engine/base/object.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "engine/services/settings.h"
#include "engine/services/std_random.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class IRandom;
class World;

// The test ad network: what a phone ads SDK does in test mode, on the desktop. It answers requests after
// its load delay, fills them at its fill rate, and delivers all its news on the main thread in a later
// frame than the call that caused it, from its own Update. The test ads it shows are drawn under its
// object, on canvases above the game.
class AdNetwork final : public Cloneable<AdNetwork> {
  public:
    static constexpr std::string_view ObjectName = "AdNetwork";

    AdNetwork() = default;
    explicit AdNetwork(TestAdSettings settings) : settings(settings) {}
    // A copy answers like the original but has nothing pending.
    AdNetwork(const AdNetwork& other) : Cloneable(other), settings(other.settings) {}

    // The world's network, on the persistent object "AdNetwork"; made on first use with the world's
    // settings (Settings::Of).
    static AdNetwork& Of(World& world);

    const TestAdSettings& GetSettings() const { return settings; }
    void SetSettings(const TestAdSettings& value) { settings = value; }

    // The world's screen, or a plain desktop window when none is registered.
    const Screen& GetScreen() const;

    // Decides at once whether the request fills and answers after the load delay: no error when it
    // filled, else the reason. Nothing is answered once `requester` is gone.
    void RequestAd(const Object& requester, std::string adUnitId,
                   std::function<void(std::optional<AdRequestError>)> onAnswer);
    // Runs `call` in a later frame once `delaySeconds` of real time have passed, unless `guard` is gone.
    void Post(const Object& guard, double delaySeconds, std::function<void()> call);
    // Whether some news (an ad's answer, a show's events) is still to be delivered.
    bool HasPendingNews() const { return !pending.empty(); }
    // The impression data the network sends with each impression, if it sends any.
    std::optional<ImpressionData> Impression(std::string_view adUnitId, std::string_view format) const;

    // The parent of the test ads' canvases.
    GameObject& AdLayer() const { return GetGameObject(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Pending {
        double due;
        long postedFrame;
        ObjectRef<const Object> guard;
        std::function<void()> call;
    };

    bool Fills();
    IRandom& Random();
    double SecondsUntilNews() const;

    TestAdSettings settings;
    std::vector<Pending> pending;
    std::optional<StdRandom> ownRandom;
    // News on its way wakes a sleeping loop when it is due.
    int dueSource = 0;
};

} // namespace engine
