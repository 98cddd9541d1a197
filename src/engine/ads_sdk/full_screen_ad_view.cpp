/*
 * Builds a full-screen test ad as a tree of UI objects and then runs it frame by frame. Build
 * hands the content to the view, wires the page and the close button to it, and keeps references
 * to the parts that change during a rewarded ad. While the view is enabled, a hook in the input
 * phase also turns the back key into a close. Update measures real time since the ad was built,
 * redraws the countdown and bar from it, and reports the reward once. The view never removes
 * itself: closing, clicking and paying only call the functions in its content.
 */
#include "engine/ads_sdk/full_screen_ad_view.h"

#include "engine/ads_sdk/ad_network.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {

constexpr Color pageColor{0.08f, 0.09f, 0.11f, 1};
constexpr Color mutedColor{0.72f, 0.75f, 0.8f, 1};
constexpr Color trackColor{0.25f, 0.27f, 0.31f, 1};
constexpr Color closeColor{0.93f, 0.94f, 0.96f, 1};
// White text on the dark page, as the ad networks' own test ads show it.
constexpr UiStyle adStyle{.Ink = {1, 1, 1, 1}, .BodySize = 20};

// A centred label `position` units from the middle of `parent`.
Text& Label(const UiBuilder& make, GameObject& parent, std::string_view name, std::string text,
            Vector2 position, Vector2 box, LabelStyle style) {
    // Whatever alignment the caller's style had is replaced here.
    style.Alignment = TextAnchor::MiddleCenter;
    return make.Label(parent, name, std::move(text), Placement::At({0.5f, 0.5f}, position, box), style);
}

std::string CountdownText(int seconds) {
    return fmt::format("Reward in {} s", seconds);
}

constexpr std::string_view watchHint = "Watch to the end for the reward; closing now earns nothing";
constexpr std::string_view paidHint = "The reward is yours; close the ad to go back";

} // namespace

FullScreenAdView& FullScreenAdView::Build(GameObject& parent, const Screen& screen,
                                          FullScreenAdContent content) {
    GameObject& root = parent.CreateChild(std::string(ObjectName));
    RectTransform::Of(root);
    root.AddComponent<Canvas>().SetSortOrder(CanvasSortOrder);
    // These two are taken before the content is moved into the view below; after the move its
    // strings could no longer be relied on.
    const std::optional<double> rewardSeconds = content.RewardSeconds;
    const std::string details = fmt::format("{} \u00b7 {}", content.Format, content.AdUnitId);
    auto& view = root.AddComponent<FullScreenAdView>(std::move(content),
                                                     root.GetWorld().Time().RealtimeSinceStartup());

    const UiBuilder make(adStyle);
    GameObject& page = make.Panel(root, "Background", Placement::Fill(), pageColor);
    auto& advertiser = page.AddComponent<Button>();
    advertiser.OnClick.AddListener(view, &FullScreenAdView::Click);
    // Tab reaches the close control only: a key should never open the advertiser's page.
    advertiser.SetNavigable(false);

    // The controls keep to the safe area, as a real ad's do, so the notch never hides the close control.
    const Rect safe = screen.SafeArea();
    // Anchors are fractions of the screen, so pixels are divided by its size: on a 1000 by 2000
    // screen, a safe area from y 100 with height 1800 gives anchors from 0.05 to 0.95.
    const Vector2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    GameObject& area =
        make.Group(root, "SafeArea",
                   Placement::Area({safe.x / size.x, safe.y / size.y},
                                   {(safe.x + safe.width) / size.x, (safe.y + safe.height) / size.y}));
    Label(make, area, "Title", "Test ad", {0, 70}, {400, 60}, {.Size = 40, .Bold = true});
    Label(make, area, "Details", details, {0, 10}, {400, 50}, {.Size = 18, .Color = mutedColor});
    if (rewardSeconds) {
        // Rounded up just as SecondsToReward does, so the first Update carries on from the same
        // figure. Without a reward these references stay empty.
        view.countdown =
            Label(make, area, "Countdown", CountdownText(static_cast<int>(std::ceil(*rewardSeconds))),
                  {0, -50}, {400, 40}, {.Size = 22});
        view.hint = Label(make, area, "Hint", std::string(watchHint), {0, -100}, {400, 48},
                          {.Size = 16, .Color = mutedColor});
        // The video's progress along the bottom, filling as it plays.
        GameObject& track = make.Panel(area, "Progress", Placement::Bottom(24, 6, 24), trackColor);
        // With raycasts off for the bar and its fill, a tap there goes to the page behind and
        // counts as a click on the ad.
        track.GetComponent<Image>()->SetRaycastTarget(false);
        // Both anchors start at x 0, so the fill has no width; Update moves the right one to
        // Progress().
        GameObject& fill = make.Panel(track, "Fill", Placement::Area({0, 0}, {0, 1}), adStyle.Ink);
        fill.GetComponent<Image>()->SetRaycastTarget(false);
        view.progress = RectTransform::Of(fill);
    }

    GameObject& close = make.Panel(area, "Close", Placement::At({1, 1}, {-16, -16}, {96, 48}), closeColor);
    close.AddComponent<Button>().OnClick.AddListener(view, &FullScreenAdView::Close);
    Label(make, close, "Label", "Close", {}, {96, 48}, {.Size = 20, .Bold = true, .Color = pageColor});

    // Whatever was selected or pressed before the ad opened must not go on receiving input under
    // it.
    if (auto* events = root.GetWorld().GetSystem<EventSystem>()) {
        events->SetSelected(nullptr);
        events->ForgetPresses();
    }
    return view;
}

// Finds the view by name, from the network's root object in the persistent scene to its child. A
// missing step gives null, and so does a view that is disabled or on an inactive object.
FullScreenAdView* FullScreenAdView::Shown(World& world) {
    const GameObject* layer = world.PersistentScene().FindRoot(AdNetwork::ObjectName);
    const GameObject* shown = layer ? layer->FindChild(ObjectName) : nullptr;
    auto* view = shown ? shown->GetComponent<FullScreenAdView>() : nullptr;
    return view && view->IsActiveAndEnabled() ? view : nullptr;
}

// The returned id is kept because OnDisable needs it to take the hook away again.
void FullScreenAdView::OnEnable() {
    inputHook = GetWorld().AddFrameHook(FramePhase::Input, [this] { TakeBackKey(); });
}

void FullScreenAdView::OnDisable() {
    GetWorld().RemoveFrameHook(inputHook);
    inputHook = 0;
}

void FullScreenAdView::TakeBackKey() {
    Input& input = GetWorld().GetInput();
    if (!input.KeyWentDown(Key::Back)) return;
    // The key is used up before closing, so code that asks for it later in the frame does not act
    // on the same press.
    input.UseKey(Key::Back);
    Close();
}

// Does nothing for an ad without a reward or one that has paid. With a reward at 5 s and 3.2 s
// elapsed, the label reads "Reward in 2 s" and the bar stands at 0.64.
void FullScreenAdView::Update() {
    if (!content.RewardSeconds || paid) return;
    const bool ranItsTime = Elapsed() >= *content.RewardSeconds;
    if (Text* label = countdown.Get())
        label->SetText(ranItsTime ? std::string("Reward earned") : CountdownText(*SecondsToReward()));
    if (RectTransform* fill = progress.Get()) fill->SetAnchors({0, 0}, {static_cast<float>(*Progress()), 1});
    if (!ranItsTime) return;
    if (Text* label = hint.Get()) label->SetText(std::string(paidHint));
    // Set before the callback runs, so the reward cannot be reported a second time by a later
    // Update.
    paid = true;
    // The callback is copied first, so the function being run stays alive even if it leads to this
    // view's destruction; Close and Click do the same.
    if (const auto reward = content.OnReward) reward();
}

// The copied references still name the original's labels and bar; remapping points them at the
// clone's own, which its Update then changes.
void FullScreenAdView::OnCloned(const CloneMap& map) {
    countdown = map.Remap(countdown);
    hint = map.Remap(hint);
    progress = map.Remap(progress);
}

void FullScreenAdView::Close() {
    if (const auto close = content.OnClose) close();
}

void FullScreenAdView::Click() {
    if (const auto click = content.OnClick) click();
}

std::optional<int> FullScreenAdView::SecondsToReward() const {
    if (!content.RewardSeconds) return std::nullopt;
    // Rounding up keeps the count at 1 while any part of the last second remains, and the lower
    // bound stops it going negative afterwards.
    return std::max(0, static_cast<int>(std::ceil(*content.RewardSeconds - Elapsed())));
}

std::optional<double> FullScreenAdView::Progress() const {
    if (!content.RewardSeconds) return std::nullopt;
    // A reward time of zero or less counts as fully played, which also avoids dividing by zero.
    if (*content.RewardSeconds <= 0) return 1.0;
    return std::clamp(Elapsed() / *content.RewardSeconds, 0.0, 1.0);
}

double FullScreenAdView::Elapsed() const {
    return GetWorld().Time().RealtimeSinceStartup() - shownAt;
}

} // namespace engine
