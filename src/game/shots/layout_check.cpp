#include "game/shots/layout_check.h"

#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button_selectable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace {

// Rounding of the layout arithmetic that no player can see.
constexpr float tolerance = 0.5f;

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* up = object.Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

bool Inside(const engine::PixelRect& inner, const engine::PixelRect& outer) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.x + inner.width <= outer.x + outer.width + tolerance &&
           inner.y + inner.height <= outer.y + outer.height + tolerance;
}

bool Overlaps(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The part two overlapping rectangles share.
engine::PixelRect Intersection(const engine::PixelRect& a, const engine::PixelRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

class Checker {
  public:
    Checker(std::vector<LayoutProblem>& problems, std::optional<engine::PixelRect> safeArea)
        : problems(problems), safeArea(safeArea) {}

    // Walks the shown part of a canvas's tree, carrying the clip of the masks above each object.
    void Visit(const engine::GameObject& object, std::optional<engine::PixelRect> clip) {
        if (!object.ActiveInHierarchy()) return;
        if (const auto* group = object.GetComponent<engine::CanvasGroup>(); group && group->Alpha() <= 0)
            return;
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const std::optional<engine::PixelRect> window = rect ? rect->WindowRect() : std::nullopt;
        if (window && clip && !Overlaps(*window, *clip)) return;
        if (window) CheckObject(object, *rect, clip ? Intersection(*window, *clip) : *window);
        if (window && object.GetComponent<engine::RectMask>()) clip = window;
        for (const auto& child : object.Children()) Visit(*child, clip);
    }

  private:
    // `shown` is the part of the object's window that the masks above it let through.
    void CheckObject(const engine::GameObject& object, const engine::RectTransform& rect,
                     const engine::PixelRect& shown) {
        const auto* label = object.GetComponent<engine::Text>();
        if (label && label->Enabled() && label->GetColor().a > 0 && !label->Fits())
            Report(object,
                   fmt::format("the text \"{}\" does not fit its {:.0f} x {:.0f} box",
                               Shortened(label->GetText()), rect.GetRect().width, rect.GetRect().height));
        const auto* control = object.GetComponent<engine::Selectable>();
        if (!control || !control->Enabled()) return;
        const engine::Vector2 scale = rect.WorldScale();
        const float width = rect.GetRect().width * scale.x;
        const float height = rect.GetRect().height * scale.y;
        if (control->IsInteractable() &&
            (width < MinimumControlSize - tolerance || height < MinimumControlSize - tolerance))
            Report(object, fmt::format("the control is {:.0f} x {:.0f} units, smaller than {:.0f} x {:.0f}",
                                       width, height, MinimumControlSize, MinimumControlSize));
        // A control a scroll view clips is reached by scrolling; only what shows has to keep clear.
        if (safeArea && !Inside(shown, *safeArea))
            Report(object, "the control reaches outside the safe area");
    }

    static std::string Shortened(const std::string& text) {
        return text.size() > 40 ? text.substr(0, 40) + "..." : text;
    }

    void Report(const engine::GameObject& object, std::string description) {
        problems.push_back({PathOf(object), std::move(description)});
    }

    std::vector<LayoutProblem>& problems;
    std::optional<engine::PixelRect> safeArea;
};

// The screen's safe area in window pixels (origin top left), when the screen is known.
std::optional<engine::PixelRect> SafeAreaInWindow(const engine::World& world) {
    const auto* screen = world.GetSystem<engine::Screen>();
    if (!screen) return std::nullopt;
    const engine::Rect safe = screen->SafeArea();
    return engine::PixelRect{safe.x, static_cast<float>(screen->Height()) - safe.y - safe.height, safe.width,
                             safe.height};
}

} // namespace

std::vector<LayoutProblem> CheckLayout(const engine::World& world) {
    std::vector<LayoutProblem> problems;
    Checker checker(problems, SafeAreaInWindow(world));
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots())
            if (root->GetComponent<engine::Canvas>()) checker.Visit(*root, std::nullopt);
    return problems;
}
