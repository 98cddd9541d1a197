#include "engine/ads_sdk/full_screen_ad_view.h"

#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {

constexpr Color pageColor{0.08f, 0.09f, 0.11f, 1};
constexpr Color inkColor{1, 1, 1, 1};
constexpr Color mutedColor{0.72f, 0.75f, 0.8f, 1};
constexpr Color trackColor{0.25f, 0.27f, 0.31f, 1};
constexpr Color closeColor{0.93f, 0.94f, 0.96f, 1};
constexpr Color closeInkColor{0.08f, 0.09f, 0.11f, 1};

Text& Label(GameObject& parent, std::string name, std::string text, float size, Color color, Vector2 position,
            Vector2 box) {
    GameObject& object =
        Place(parent, std::move(name), Placement::At({0.5f, 0.5f}, position, box)).GetGameObject();
    Text& label = object.AddComponent<Text>(std::move(text), size);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

std::string CountdownText(int seconds) {
    return fmt::format("Reward in {} s", seconds);
}

constexpr std::string_view watchHint = "Watch to the end for the reward; closing now earns nothing";
constexpr std::string_view paidHint = "The reward is yours; close the ad to go back";

} // namespace

TestAdView& TestAdView::Build(GameObject& parent, const Screen& screen, TestAdContent content) {
    GameObject& root = parent.CreateChild(std::string(ObjectName));
    RectTransform::Of(root);
    root.AddComponent<Canvas>().SetSortOrder(CanvasSortOrder);
    const std::optional<double> rewardSeconds = content.RewardSeconds;
    const std::string details = fmt::format("{} \u00b7 {}", content.Format, content.AdUnitId);
    auto& view =
        root.AddComponent<TestAdView>(std::move(content), root.GetWorld().Time().RealtimeSinceStartup());

    GameObject& page = Place(root, "Background", Placement::Fill()).GetGameObject();
    page.AddComponent<Image>(pageColor);
    page.AddComponent<Button>().OnClick.AddListener(view, &TestAdView::Click);

    // The controls keep to the safe area, as a real ad's do, so the notch never hides the close control.
    const Rect safe = screen.SafeArea();
    const Vector2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    GameObject& area =
        Place(root, "SafeArea",
              Placement::Area({safe.x / size.x, safe.y / size.y},
                              {(safe.x + safe.width) / size.x, (safe.y + safe.height) / size.y}))
            .GetGameObject();
    Text& title = Label(area, "Title", "Test ad", 40, inkColor, {0, 70}, {400, 60});
    title.SetBold(true);
    Label(area, "Details", details, 18, mutedColor, {0, 10}, {400, 50});
    if (rewardSeconds) {
        view.countdown = Label(area, "Countdown", CountdownText(static_cast<int>(std::ceil(*rewardSeconds))),
                               22, inkColor, {0, -50}, {400, 40});
        view.hint = Label(area, "Hint", std::string(watchHint), 16, mutedColor, {0, -100}, {400, 48});
        // The video's progress along the bottom, filling as it plays.
        GameObject& track = Place(area, "Progress", Placement::Bottom(24, 6, 24)).GetGameObject();
        track.AddComponent<Image>(trackColor).SetRaycastTarget(false);
        RectTransform& fill = Place(track, "Fill", Placement::Area({0, 0}, {0, 1}));
        fill.GetGameObject().AddComponent<Image>(inkColor).SetRaycastTarget(false);
        view.progress = fill;
    }

    GameObject& close = Place(area, "Close", Placement::At({1, 1}, {-16, -16}, {96, 48})).GetGameObject();
    close.AddComponent<Image>(closeColor);
    close.AddComponent<Button>().OnClick.AddListener(view, &TestAdView::Close);
    Text& closeLabel = Label(close, "Label", "Close", 20, closeInkColor, {}, {96, 48});
    closeLabel.SetBold(true);
    return view;
}

void TestAdView::Update() {
    if (!content.RewardSeconds || paid) return;
    const bool ranItsTime = Elapsed() >= *content.RewardSeconds;
    if (Text* label = countdown.Get())
        label->SetText(ranItsTime ? std::string("Reward earned") : CountdownText(*SecondsToReward()));
    if (RectTransform* fill = progress.Get()) fill->SetAnchors({0, 0}, {static_cast<float>(*Progress()), 1});
    if (!ranItsTime) return;
    if (Text* label = hint.Get()) label->SetText(std::string(paidHint));
    paid = true;
    if (const auto reward = content.OnReward) reward();
}

void TestAdView::OnCloned(const CloneMap& map) {
    countdown = map.Remap(countdown);
    hint = map.Remap(hint);
    progress = map.Remap(progress);
}

void TestAdView::Close() {
    if (const auto close = content.OnClose) close();
}

void TestAdView::Click() {
    if (const auto click = content.OnClick) click();
}

std::optional<int> TestAdView::SecondsToReward() const {
    if (!content.RewardSeconds) return std::nullopt;
    return std::max(0, static_cast<int>(std::ceil(*content.RewardSeconds - Elapsed())));
}

std::optional<double> TestAdView::Progress() const {
    if (!content.RewardSeconds) return std::nullopt;
    if (*content.RewardSeconds <= 0) return 1.0;
    return std::clamp(Elapsed() / *content.RewardSeconds, 0.0, 1.0);
}

double TestAdView::Elapsed() const {
    return GetWorld().Time().RealtimeSinceStartup() - shownAt;
}

} // namespace engine
