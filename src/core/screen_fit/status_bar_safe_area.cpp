#include "core/screen_fit/status_bar_safe_area.h"

#include "core/screen_fit/rect_text.h"
#include "core/screen_fit/screen_to_fit.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"

void StatusBarSafeArea::Start() {
    const engine::Screen* screen = ScreenToFit(*this);
    if (!screen) return;
    const auto& cutOuts = screen->CutOuts();
    for (const engine::Rect& cutOut : cutOuts) engine::Log::Info(RectText(cutOut));
    if (cutOuts.empty()) return;
    // The first amount comes from the screen's height and the second is its width, as the spacer's
    // authored anchors and pivot expect.
    const engine::Vector2 size = ScreenPixels(*screen);
    engine::RectTransform::Of(GetGameObject()).SetSizeDelta({size.y - cutOuts.front().height, size.x});
}
