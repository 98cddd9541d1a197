/*
 * Builds the banner as a root object with its own canvas, and under it a coloured panel that
 * carries the button and the label. The panel's place is worked out in screen pixels from the safe
 * area, then divided by the screen's size to give anchors. The caller gets the root, so hiding or
 * destroying that takes the canvas and the strip with it.
 */
#include "engine/ads_sdk/banner_strip.h"

#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr Color stripColor{0.9f, 0.92f, 0.95f, 1};
constexpr UiStyle bannerStyle{.Ink = {0.25f, 0.28f, 0.33f, 1}, .BodySize = 14};

} // namespace

GameObject& BannerStrip::Build(GameObject& parent, const Screen& screen, const BannerAdSize& size,
                               AdPosition position, std::string_view adUnitId,
                               std::function<void()> onClick) {
    GameObject& root = parent.CreateChild(std::string(ObjectName));
    RectTransform::Of(root);
    root.AddComponent<Canvas>().SetSortOrder(CanvasSortOrder);

    // Placed by anchors, as fractions of the screen, so the strip keeps its pixels whatever the canvas scale.
    const Rect safe = screen.SafeArea();
    const float screenWidth = static_cast<float>(screen.Width());
    const float screenHeight = static_cast<float>(screen.Height());
    const float width = static_cast<float>(size.Width);
    const float height = static_cast<float>(size.Height);
    // The spare width is split evenly: a safe area from 0 to 1080 and a 960 px banner give 60. A
    // banner wider than the safe area overhangs it equally on both sides.
    const float left = safe.x + (safe.width - width) / 2;
    // y grows upwards, so a top banner's lower edge lies one banner height below the safe area's
    // top: with y 100, height 2000 and a 150 px banner, 1950.
    const float bottom = position == AdPosition::TopCenter ? safe.y + safe.height - height : safe.y;
    const UiBuilder make(bannerStyle);
    // On a 1080 px wide screen, a left edge of 60 and a width of 960 become anchors of about 0.056
    // and 0.944. The screen's width and height are divisors here and must not be zero.
    GameObject& strip =
        make.Panel(root, "Strip",
                   Placement::Area({left / screenWidth, bottom / screenHeight},
                                   {(left + width) / screenWidth, (bottom + height) / screenHeight}),
                   stripColor);
    auto& button = strip.AddComponent<Button>();
    button.OnClick.AddListener(std::move(onClick));
    // A banner is the ad network's view, out of the game's keyboard order.
    button.SetNavigable(false);

    make.Label(strip, "Label",
               fmt::format("Test banner \u00b7 {} \u00b7 {} x {} dp", adUnitId, size.WidthDp, size.HeightDp),
               Placement::Fill(), {.Alignment = TextAnchor::MiddleCenter});
    return root;
}

} // namespace engine
