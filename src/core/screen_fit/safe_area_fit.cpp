/*
 * Fits a panel's anchors to the screen's safe area, less the banner's room in the edge-based
 * layout. Start and the banner events lead to UpdateSafeArea, which computes the anchors for the
 * chosen layout and hands them to Apply to be set or slid to. Banner amounts wait in
 * bannerOffsetRect until OnUpdateOffset copies them to offsetRect, the one the fit reads.
 * DebugSafeArea sets anchors directly, outside this path.
 */
#include "core/screen_fit/safe_area_fit.h"

#include "core/screen_fit/rect_text.h"
#include "core/screen_fit/screen_anchors.h"
#include "core/screen_fit/screen_to_fit.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "event_bus/event_bus.h"

void SafeAreaFit::Awake() {
    // A banner event may arrive before Start; rectTransform is still empty then, so the fit
    // returns early and Start uses the stored offset.
    EventBusSystem::EventBus::Subscribe(this);
}

void SafeAreaFit::Start() {
    rectTransform = engine::RectTransform::Of(GetGameObject());
    UpdateSafeArea();
}

void SafeAreaFit::OnDestroy() {
    EventBusSystem::EventBus::Unsubscribe(this);
}

void SafeAreaFit::UpdateSafeArea() {
    if (isCentered)
        CenteredSafeArea();
    else
        SafeArea();
}

void SafeAreaFit::SafeArea() {
    engine::RectTransform* rect = rectTransform.Get();
    const engine::Screen* screen = rect ? ScreenToFit(*this) : nullptr;
    if (!screen) return;
    const engine::Rect safe = screen->SafeArea();
    const engine::Rect& offset = offsetRect;
    // The offset's width and height are shifts of the right and top edges, not sizes. A safe area
    // with y 63 and height 2141 and a 100-pixel bottom banner spans 163 to 2204; a 50-pixel top
    // one lowers 2204 to 2154.
    Apply(ScreenAnchors::FromEdges(safe.x + offset.x, safe.y + offset.y, safe.x + safe.width + offset.width,
                                   safe.y + safe.height + offset.height, ScreenPixels(*screen)));
}

// The first fit places the panel; a later one that moves it glides when a slide time is set, so the
// pages never jump under the player's finger when the banner arrives.
void SafeAreaFit::Apply(const ScreenAnchors& anchors) {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    engine::TweenManager& tweens = GetWorld().Tweens();
    // Stops a running slide before the anchors are read, so the next one starts where the panel
    // stands and no two write it at once.
    tweens.KillAll(*rect);
    const ScreenAnchors from{rect->AnchorMin(), rect->AnchorMax()};
    const bool moves = from.Min != anchors.Min || from.Max != anchors.Max;
    if (!fitted || slideSeconds <= 0 || !moves) {
        fitted = true;
        anchors.ApplyTo(*rect);
        return;
    }
    engine::ObjectRef<engine::RectTransform> target(rect);
    tweens
        .To([] { return 0.0f; },
            [target, from, anchors](float t) {
                if (!target) return;
                target->SetAnchors(engine::Vector2::LerpEach(from.Min, anchors.Min, {t, t}),
                                   engine::Vector2::LerpEach(from.Max, anchors.Max, {t, t}));
            },
            1.0f, slideSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(*rect);
}

void SafeAreaFit::CenteredSafeArea() {
    engine::RectTransform* rect = rectTransform.Get();
    const engine::Screen* screen = rect ? ScreenToFit(*this) : nullptr;
    if (!screen) return;
    // Banner offsets play no part in the centred layout.
    Apply(ScreenAnchors::Centered(screen->SafeArea(), ScreenPixels(*screen)));
}

void SafeAreaFit::DebugSafeArea(bool _isSafeArea, bool _isCentered) {
    // Looked up afresh, so this works before Start has filled rectTransform.
    engine::RectTransform& rect = engine::RectTransform::Of(GetGameObject());
    if (!_isSafeArea) {
        rect.SetAnchors({0, 0}, {1, 1});
        return;
    }
    const engine::Screen* screen = ScreenToFit(*this);
    if (!screen) return;
    const engine::Resolution resolution = screen->CurrentResolution();
    if (resolution.Width <= 0 || resolution.Height <= 0) {
        engine::Log::Warning("[Safe Area] The display does not tell its resolution; \"{}\" keeps its anchors",
                             GetGameObject().Name());
        return;
    }
    const engine::Vector2 size{static_cast<float>(resolution.Width), static_cast<float>(resolution.Height)};
    const engine::Rect safe = screen->SafeArea();
    (_isCentered ? ScreenAnchors::Centered(safe, size) : ScreenAnchors::FromArea(safe, size)).ApplyTo(rect);
}

void SafeAreaFit::OnChange(float top, float bottom, float left, float right) {
    // Stored so that each positive amount moves its edge inwards.
    bannerOffsetRect = engine::Rect(left, bottom, -right, -top);
    UpdateSafeArea();
}

void SafeAreaFit::OnUpdateOffset(bool isBannerActive) {
    // An inactive banner gives a zero offset, but its amounts stay stored for the next activation.
    offsetRect = isBannerActive ? bannerOffsetRect : engine::Rect();
    engine::Log::Info("[Ads 2] {}", RectText(offsetRect));
    engine::Log::Info("[Ads 2] {}", RectText(bannerOffsetRect));
    UpdateSafeArea();
}
