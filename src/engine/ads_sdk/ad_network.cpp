/*
 * Simulates an ad network with a queue of delayed calls. RequestAd settles the outcome at once and
 * hands the answer to Post, which queues it with a due time, the current frame and a guard. Update
 * later takes the due entries out and runs them, while SecondsUntilNews tells the world how long
 * the queue can wait.
 */
#include "engine/ads_sdk/ad_network.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/i_random.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace engine {

AdNetwork& AdNetwork::Of(World& world) {
    Scene& persistent = world.PersistentScene();
    if (GameObject* existing = persistent.FindRoot(ObjectName))
        if (auto* network = existing->GetComponent<AdNetwork>()) return *network;
    // The settings are read only here, when the component is made; later changes go through
    // SetSettings.
    return persistent.CreateRoot(std::string(ObjectName))
        .AddComponent<AdNetwork>(Settings::Of(world).TestAds);
}

const Screen& AdNetwork::GetScreen() const {
    if (const auto* screen = GetWorld().GetSystem<Screen>()) return *screen;
    static const Screen desktop;
    return desktop;
}

void AdNetwork::RequestAd(const Object& requester, std::string adUnitId,
                          std::function<void(std::optional<AdRequestError>)> onAnswer) {
    std::optional<AdRequestError> error;
    // Drawn now and not at delivery, so a fill rate changed during the delay does not alter this
    // answer.
    if (Fills()) {
        Log::Info("[Ad Network] {}: filled, loading for {}s", adUnitId, settings.LoadDelaySeconds);
    } else {
        error = AdRequestError{adUnitId, fmt::format("No fill: the test network fills {:g}% of requests",
                                                     settings.FillRate * 100)};
        Log::Warning("[Ad Network] {}: {}", adUnitId, error->Message);
    }
    Post(requester, settings.LoadDelaySeconds,
         [onAnswer = std::move(onAnswer), error = std::move(error)] { onAnswer(error); });
}

void AdNetwork::Post(const Object& guard, double delaySeconds, std::function<void()> call) {
    // A negative delay counts as 0. The frame number is kept as well, so even a delay of 0 waits
    // for a later frame.
    const GameTime& time = GetWorld().Time();
    pending.push_back({time.RealtimeSinceStartup() + std::max(delaySeconds, 0.0), time.FrameCount(),
                       ObjectRef<const Object>(&guard), std::move(call)});
}

std::optional<ImpressionData> AdNetwork::Impression(std::string_view adUnitId,
                                                    std::string_view format) const {
    if (!settings.ImpressionData) return std::nullopt;
    return ImpressionData{
        fmt::format(R"({{"network":"test","adUnitId":"{}","format":"{}","revenue":0}})", adUnitId, format)};
}

void AdNetwork::Awake() {
    // The callback captures this component, so OnDestroy has to remove it.
    dueSource = GetWorld().AddDueSource([this] { return SecondsUntilNews(); });
}

void AdNetwork::OnDestroy() {
    GetWorld().RemoveDueSource(dueSource);
}

double AdNetwork::SecondsUntilNews() const {
    const double now = GetWorld().Time().RealtimeSinceStartup();
    // Stays infinite with nothing pending; at time 10, entries due at 10.5 and 12 give 0.5, and an
    // overdue entry gives a negative number.
    double soonest = std::numeric_limits<double>::infinity();
    for (const Pending& entry : pending) soonest = std::min(soonest, entry.due - now);
    return soonest;
}

void AdNetwork::Update() {
    const GameTime& time = GetWorld().Time();
    const double now = time.RealtimeSinceStartup();
    const long frame = time.FrameCount();
    // Taken out before any runs, so news posted by a handler waits for a later frame.
    std::vector<Pending> due;
    // Both lists keep the order of posting, so entries due in the same pass run in that order,
    // whatever their due times.
    std::vector<Pending> waiting;
    for (Pending& entry : pending)
        (entry.postedFrame < frame && entry.due <= now ? due : waiting).push_back(std::move(entry));
    pending = std::move(waiting);
    for (const Pending& entry : due) {
        // Tested just before its own call, since an earlier handler in this pass may have
        // destroyed the guard.
        if (!entry.guard) continue;
        // One failing handler does not hold back the rest, and its entry is already out of the
        // queue, so it is not retried.
        try {
            entry.call();
        } catch (const std::exception& error) {
            Log::Error("[Ad Network] A handler of the ad network failed: {}", error.what());
        }
    }
}

bool AdNetwork::Fills() {
    // Rates at or beyond either end are settled without using up a random number.
    if (settings.FillRate >= 1) return true;
    if (settings.FillRate <= 0) return false;
    // At a rate of 0.25 a draw of 0.2 fills and a draw of 0.25 does not.
    return Random().Value() < settings.FillRate;
}

IRandom& AdNetwork::Random() {
    // Looked up at each draw, so a generator registered later takes over; the network's own is
    // made once, on first need.
    if (auto* registered = GetWorld().GetSystem<IRandom>()) return *registered;
    if (!ownRandom) ownRandom.emplace();
    return *ownRandom;
}

} // namespace engine
