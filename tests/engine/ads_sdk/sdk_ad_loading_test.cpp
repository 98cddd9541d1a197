/*
 * Checks when and how often the test ad network answers a load request, for banners and both kinds
 * of full-screen ads. The request helpers create an SDK object, hook its callbacks up to a list of
 * answers, start the load and return the object as an untyped holder, so one test body can serve
 * the different kinds. A test then steps the phone by quarter-second frames and compares the
 * answers, each marked with its frame. The holder must be kept while an answer is awaited, since
 * destroying it cancels the answer.
 */
#include "engine/ads_sdk/ad_phone.h"
#include "engine/ads_sdk/banner_ad.h"
#include "engine/ads_sdk/banner_ad_size.h"
#include "engine/ads_sdk/full_screen_ad_loader.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/services/scripted_random.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The answers a request got, each with the frame it came in: "loaded@4", "failed@4: No fill: ...".
struct Answers {
    std::vector<std::string> Lines;

    void Loaded(const engine::World& world) {
        Lines.push_back(fmt::format("loaded@{}", world.Time().FrameCount()));
    }
    void Failed(const engine::World& world, const engine::AdRequestError& error) {
        Lines.push_back(fmt::format("failed@{}: {}", world.Time().FrameCount(), error.Message));
    }
};

// One kind of ad the network loads, requested through its own SDK object; the object lives as long as
// the returned holder.
using Request = std::function<std::shared_ptr<void>(AdPhone&, Answers&)>;

// The callbacks refer to the caller's phone and answers, not to locals of this function, so they
// stay valid after it returns. Both must outlive the returned holder, which is why tests declare
// the holder last.
std::shared_ptr<void> RequestBanner(AdPhone& phone, Answers& answers) {
    auto banner = std::make_shared<engine::BannerAd>(phone.Network(), "test-banner",
                                                     engine::BannerAdSize::StickySize(phone.screen, 411),
                                                     engine::AdPosition::TopCenter);
    banner->OnAdLoaded = [&] { answers.Loaded(phone.world); };
    banner->OnAdFailedToLoad = [&](const engine::AdRequestError& error) {
        answers.Failed(phone.world, error);
    };
    banner->LoadAd({});
    return banner;
}

// The ad unit travels with the request here, whereas a banner gets it when it is built.
template <class TLoader>
std::shared_ptr<void> RequestFullScreen(AdPhone& phone, Answers& answers, std::string adUnitId) {
    auto loader = std::make_shared<TLoader>(phone.Network());
    // The generic parameter accepts the ad type of either loader. The ad itself is not kept and is
    // gone when the callback returns.
    loader->OnAdLoaded = [&](auto) { answers.Loaded(phone.world); };
    loader->OnAdFailedToLoad = [&](const engine::AdRequestError& error) {
        answers.Failed(phone.world, error);
    };
    loader->LoadAd({std::move(adUnitId)});
    return loader;
}

// Runs its call from its next Update, as game code asks for ads in the middle of a frame.
class DuringAFrame final : public engine::Cloneable<DuringAFrame> {
  public:
    std::function<void()> Call;
    void Update() override {
        // The call is taken out before it runs, so it happens once, and it may set a new one for
        // the next Update.
        if (const auto call = std::exchange(Call, nullptr)) call();
    }
};

const std::vector<std::pair<std::string, Request>>& Kinds() {
    static const std::vector<std::pair<std::string, Request>> kinds{
        {"banner", RequestBanner},
        {"interstitial",
         [](AdPhone& phone, Answers& answers) {
             return RequestFullScreen<engine::InterstitialAdLoader>(phone, answers, "test-interstitial");
         }},
        {"rewarded",
         [](AdPhone& phone, Answers& answers) {
             return RequestFullScreen<engine::RewardedAdLoader>(phone, answers, "test-rewarded");
         }},
    };
    return kinds;
}

} // namespace

// With 0.25 s frames the 1 s delay ends in frame 4. A new phone for each case restarts the frame
// count at 0, so the expected text can name that frame.
TEST(TestAdNetwork, AnswersEveryKindOfRequestAfterTheLoadDelayAndNeverWithinTheRequest) {
    struct Case {
        double fillRate;
        std::string expected;
    };
    for (const auto& [kind, request] : Kinds())
        for (const auto& [fillRate, expected] : std::vector<Case>{
                 {1, "loaded@4"},
                 {0, "failed@4: No fill: the test network fills 0% of requests"},
             }) {
            const std::string label = fmt::format("{} at fill {}", kind, fillRate);
            AdPhone phone(AdPhone::TestSettings(fillRate, 1));
            Answers answers;
            const auto holder = request(phone, answers);
            EXPECT_TRUE(answers.Lines.empty()) << label;
            phone.StepFrames(3);
            EXPECT_TRUE(answers.Lines.empty()) << label << ": 0.75 s is before the delay";
            phone.StepFrames(1);
            EXPECT_EQ(answers.Lines, std::vector<std::string>{expected}) << label;
            phone.StepFrames(8);
            EXPECT_EQ(answers.Lines.size(), 1u) << label << ": each request is answered once";
        }
}

// The first request is answered in frame 1, and the ones made from inside an answer follow in
// frames 2 and 3 instead of running on within the same frame.
TEST(TestAdNetwork, AnAnswerWithoutDelayStillWaitsForTheNextFrameAlsoWhenAskedFromAnAnswer) {
    AdPhone phone(AdPhone::TestSettings(1, 0));
    engine::InterstitialAdLoader loader(phone.Network());
    std::vector<long> frames;
    loader.OnAdLoaded = [&](std::unique_ptr<engine::InterstitialAd>) {
        frames.push_back(phone.world.Time().FrameCount());
        // Ends the chain after three answers; the later request from the behaviour then adds just
        // one more entry.
        if (frames.size() < 3) loader.LoadAd({"test-interstitial"});
    };
    loader.LoadAd({"test-interstitial"});
    EXPECT_TRUE(frames.empty());
    phone.StepFrames(5);
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));

    // Asked by a behaviour that updates before the network does in the same frame.
    auto& behaviour = phone.world.ActiveScene()->CreateRoot("Game").AddComponent<DuringAFrame>();
    phone.StepFrames(1);
    // Six frames have passed by now, so the request is made during frame 7, which must bring no
    // answer, and is answered in frame 8.
    behaviour.Call = [&] { loader.LoadAd({"test-interstitial"}); };
    phone.StepFrames(1);
    const long askedIn = phone.world.Time().FrameCount();
    EXPECT_EQ(frames.size(), 3u);
    phone.StepFrames(1);
    EXPECT_EQ(frames.back(), askedIn + 1);
}

// The warning is there before any frame is stepped, although the requester hears of the failure
// only after the delay.
TEST(TestAdNetwork, ANoFillIsLoggedWithTheAdUnit) {
    engine::LogCapture log;
    AdPhone phone(AdPhone::TestSettings(0, 1));
    Answers answers;
    const auto holder = RequestFullScreen<engine::RewardedAdLoader>(phone, answers, "test-rewarded");
    EXPECT_TRUE(log.Contains("[Ad Network] test-rewarded: No fill: the test network fills 0% of requests"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

// A request is filled when its draw lies below the rate: 0.49 and 0.0 are filled, 0.5 itself and
// 0.97 are not. A second draw for one request would shift this alternating pattern.
TEST(TestAdNetwork, APartialFillRateDrawsOncePerRequest) {
    AdPhone phone(AdPhone::TestSettings(0.5, 1));
    engine::ScriptedRandom dice;
    const auto lentDice = phone.world.Register<engine::IRandom>(dice);
    for (float draw : {0.49f, 0.5f, 0.0f, 0.97f}) dice.QueueFloat(draw);
    Answers answers;
    // Keeps the four loaders alive until frame 4, when the answers arrive in the order of the
    // requests.
    std::vector<std::shared_ptr<void>> loaders;
    for (int request = 0; request < 4; ++request)
        loaders.push_back(
            RequestFullScreen<engine::InterstitialAdLoader>(phone, answers, "test-interstitial"));
    phone.StepFrames(4);

    const std::string noFill = "failed@4: No fill: the test network fills 50% of requests";
    EXPECT_EQ(answers.Lines, (std::vector<std::string>{"loaded@4", noFill, "loaded@4", noFill}));
}

// The answer would be due in frame 4. The requester goes after frame 2, and stepping on to frame 6
// passes the due time.
TEST(TestAdNetwork, ARequesterThatIsGoneGetsNoAnswer) {
    for (const auto& [kind, request] : Kinds()) {
        AdPhone phone;
        Answers answers;
        auto holder = request(phone, answers);
        phone.StepFrames(2);
        holder.reset();
        phone.StepFrames(4);
        EXPECT_TRUE(answers.Lines.empty()) << kind;
    }
}
