#include "ads/rewarded_ad_slot.h"

#include "engine/services/settings.h"

namespace {

// Taken out before it runs, so an action that starts the next show keeps that show's actions.
void RunOnce(IAds::Action& action) {
    if (!action) return;
    const IAds::Action run = std::move(action);
    action = nullptr;
    run();
}

} // namespace

RewardedAdSlot::RewardedAdSlot(engine::AdNetwork& network, const engine::Settings& settings)
    : adUnitId(settings.RewardedAdUnitId),
      rewardedAdLoader(std::make_unique<engine::RewardedAdLoader>(network)) {
    rewardedAdLoader->OnAdLoaded = [this](std::unique_ptr<engine::RewardedAd> loaded) {
        HandleAdLoaded(std::move(loaded));
    };
    // A failed load is left unanswered: the slot stays empty until the next start of the game.
    RequestRewardedAd();
}

void RewardedAdSlot::ShowRewardedAd(Action onClosed, Action rewardAction) {
    if (!rewardedAd) return;
    onClosedAction = std::move(onClosed);
    onRewardedAction = std::move(rewardAction);
    rewardedAd->Show();
}

void RewardedAdSlot::RequestRewardedAd() {
    rewardedAdLoader->LoadAd(engine::AdRequestConfiguration{adUnitId});
}

void RewardedAdSlot::HandleAdLoaded(std::unique_ptr<engine::RewardedAd> loaded) {
    rewardedAd = std::move(loaded);
    // Clicks, shows and impressions need nothing of the slot. A failed show runs neither stored action;
    // the next show replaces them.
    rewardedAd->OnAdFailedToShow = [this](const engine::AdError&) { DestroyRewardedAd(); };
    rewardedAd->OnAdDismissed = [this] { HandleDismissed(); };
    rewardedAd->OnRewarded = [this](const engine::Reward&) { HandleRewarded(); };
}

void RewardedAdSlot::HandleRewarded() {
    RunOnce(onRewardedAction);
}

void RewardedAdSlot::HandleDismissed() {
    RunOnce(onClosedAction);
    DestroyRewardedAd();
}

void RewardedAdSlot::DestroyRewardedAd() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    RequestRewardedAd();
}
