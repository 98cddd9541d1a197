#pragma once

#include "core/screen_fit/i_safe_area_offset.h"
#include "core/screen_fit/screen_anchors.h"
#include "engine/base/object.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "event_bus/subscribes.h"

namespace engine {
class RectTransform;
}

// Fits its panel's anchors to the screen's safe area when its screen starts, and again whenever the
// sticky banner announces the room it takes, so the panel also stays clear of the banner. The centred
// variant insets both sides alike and ignores the banner.
class SafeAreaFit final : public engine::Cloneable<SafeAreaFit>,
                          public EventBusSystem::Subscribes<EventBusSystem::ISafeAreaOffset> {
  public:
    SafeAreaFit() = default;
    explicit SafeAreaFit(bool isCentered) : isCentered(isCentered) {}
    // A copy fits its own panel and subscribes for itself; it keeps the offsets announced so far.
    SafeAreaFit(const SafeAreaFit& other)
        : Cloneable(other), Subscribes(other), isCentered(other.isCentered), slideSeconds(other.slideSeconds),
          offsetRect(other.offsetRect), bannerOffsetRect(other.bannerOffsetRect) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsCentered() const { return isCentered; }
    void SetIsCentered(bool value) { isCentered = value; }
    // Seconds a fit that the banner's room changes takes to glide to its place; 0 (the default) jumps.
    float SlideSeconds() const { return slideSeconds; }
    void SetSlideSeconds(float value) { slideSeconds = value; }
    // The offset in effect, edge by edge: left + x, bottom + y, right + width, top + height.
    engine::Rect OffsetRect() const { return offsetRect; }
    // The offset to use while the banner is shown, as last announced.
    engine::Rect BannerOffsetRect() const { return bannerOffsetRect; }

    // Fits by the centred or the plain rule, as IsCentered says; nothing before the screen has started.
    void UpdateSafeArea();
    // The safe area moved in by the offset in effect.
    void SafeArea();
    // The safe area's width centred, both sides inset by the whole horizontal loss; bottom at the screen's
    // edge, top at the safe area's height.
    void CenteredSafeArea();
    // A fit against the display's resolution, for trying layouts by hand; it ignores the offsets.
    void DebugSafeArea(bool _isSafeArea, bool _isCentered);

    void OnChange(float top, float bottom, float left, float right) override;
    void OnUpdateOffset(bool isBannerActive) override;

  private:
    void Apply(const ScreenAnchors& anchors);

    bool isCentered = false;
    float slideSeconds = 0;
    bool fitted = false;
    engine::ObjectRef<engine::RectTransform> rectTransform;
    engine::Rect offsetRect;
    engine::Rect bannerOffsetRect;
};
