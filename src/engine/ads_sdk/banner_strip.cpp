#include "engine/ads_sdk/banner_strip.h"

#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr Color stripColor{0.9f, 0.92f, 0.95f, 1};
constexpr Color inkColor{0.25f, 0.28f, 0.33f, 1};
constexpr float labelSize = 14;

} // namespace

GameObject& TestBannerStrip::Build(GameObject& parent, const Screen& screen, const BannerAdSize& size,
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
    const float left = safe.x + (safe.width - width) / 2;
    const float bottom = position == AdPosition::TopCenter ? safe.y + safe.height - height : safe.y;
    GameObject& strip =
        Place(root, "Strip",
              Placement::Area({left / screenWidth, bottom / screenHeight},
                              {(left + width) / screenWidth, (bottom + height) / screenHeight}))
            .GetGameObject();
    strip.AddComponent<Image>(stripColor);
    auto& button = strip.AddComponent<Button>();
    button.OnClick.AddListener(std::move(onClick));
    // A banner is the ad network's view, out of the game's keyboard order.
    button.SetNavigable(false);

    Text& label = Place(strip, "Label", Placement::Fill())
                      .GetGameObject()
                      .AddComponent<Text>(fmt::format("Test banner \u00b7 {} \u00b7 {} x {} dp", adUnitId,
                                                      size.WidthDp, size.HeightDp),
                                          labelSize);
    label.SetColor(inkColor);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return root;
}

} // namespace engine
