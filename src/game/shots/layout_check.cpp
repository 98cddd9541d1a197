#include "game/shots/layout_check.h"

#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/shots/contrast_check.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace {

// Rounding of the layout arithmetic that no player can see.
constexpr float tolerance = 0.5f;

// Builds the path from the object upwards, putting each parent in front, so the root comes first:
// "Canvas/Menu/Title".
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* up = object.Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// Each edge may stick out by the tolerance: 0.4 pixels over still counts as inside, 0.6 does not.
bool Inside(const engine::PixelRect& inner, const engine::PixelRect& outer) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.x + inner.width <= outer.x + outer.width + tolerance &&
           inner.y + inner.height <= outer.y + outer.height + tolerance;
}

// The comparisons are strict, so rectangles that only share an edge, such as 0 to 10 and 10 to 20,
// do not overlap.
bool Overlaps(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Overlaps by more than rounding: neighbouring labels may touch.
bool OverlapsVisibly(const engine::PixelRect& a, const engine::PixelRect& b) {
    // Only the first rectangle shrinks, by a pixel on each side. One spanning 0 to 10 becomes 1 to
    // 9, so a neighbour starting at 9 passes and one starting at 8.5 is caught. Anything 2 pixels
    // thick or less never counts.
    const engine::PixelRect inset{a.x + 1, a.y + 1, a.width - 2, a.height - 2};
    return inset.width > 0 && inset.height > 0 && Overlaps(inset, b);
}

// Rectangles that do not meet give a size of zero, never a negative one, so callers can test for
// an empty result.
engine::PixelRect Intersection(const engine::PixelRect& a, const engine::PixelRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

// The part of a label's rectangle its lines take, in window pixels.
engine::PixelRect DrawnTextInWindow(const engine::Text& label, const engine::RectTransform& rect,
                                    const engine::PixelRect& window) {
    const engine::Rect box = rect.GetRect();
    const engine::Rect drawn = label.DrawnBounds();
    // An empty box would make the scales below divide by zero.
    if (box.width <= 0 || box.height <= 0) return {window.x, window.y, 0, 0};
    const float sx = window.width / box.width;
    const float sy = window.height / box.height;
    // The box counts y upwards and the window downwards, so the distance is taken from the tops.
    // In a box 100 units high shown 50 pixels high, lines starting 20 units below the top start 10
    // pixels below window.y.
    return {window.x + (drawn.x - box.x) * sx, window.y + (box.Max().y - drawn.Max().y) * sy,
            drawn.width * sx, drawn.height * sy};
}

class Checker {
  public:
    Checker(std::vector<LayoutProblem>& problems, std::optional<engine::PixelRect> safeArea,
            std::optional<float> dpPerPixel)
        : problems(problems), safeArea(safeArea), dpPerPixel(dpPerPixel) {}

    // Walks the shown part of a canvas's tree, carrying the clip of the masks above each object.
    // `checked` false only records what the tree draws over the others (an ad's own view).
    void Visit(const engine::GameObject& object, std::optional<engine::PixelRect> clip, bool checked = true) {
        checking = checked;
        VisitTree(object, clip);
        // Has to run before the records move to the layers. An unchecked tree holds panels alone,
        // so nothing is found in it.
        CheckOverlaps();
        layers.push_back(std::move(drawn));
        // A moved-from vector has no guaranteed content, so it is emptied for the next canvas.
        drawn.clear();
    }

    // A label or a control under a panel of a canvas drawn above its own (the banner's) cannot be seen.
    // A full-screen view drawn above (a test ad) hides the game on purpose and is left out.
    void CheckCovers() {
        for (size_t lower = 0; lower < layers.size(); ++lower)
            for (const Drawn& item : layers[lower]) {
                // A panel under another panel is ordinary layering; only labels and controls have
                // to stay visible.
                if (item.kind == Kind::Panel) continue;
                for (size_t upper = lower + 1; upper < layers.size(); ++upper) {
                    if (CoversTheScreen(layers[upper])) continue;
                    for (const Drawn& cover : layers[upper])
                        if (cover.kind == Kind::Panel && OverlapsVisibly(item.area, cover.area))
                            Report(*item.object, fmt::format("it lies under {}", PathOf(*cover.object)));
                }
            }
    }

  private:
    enum class Kind { Label, Control, Panel };
    // What was drawn, in drawing order: labels' lines, controls and the opaque panels that may hide them.
    struct Drawn {
        const engine::GameObject* object;
        // In window pixels, already cut to the masks above the object.
        engine::PixelRect area;
        Kind kind;
    };

    // Visits a parent before its children, which gives the records their drawing order. An
    // inactive object, a fully transparent group or an object wholly outside the clip ends the
    // walk for its whole subtree. An object without a window rectangle is not checked itself, but
    // its children are still visited.
    void VisitTree(const engine::GameObject& object, std::optional<engine::PixelRect> clip) {
        if (!object.ActiveInHierarchy()) return;
        if (const auto* group = object.GetComponent<engine::CanvasGroup>(); group && group->Alpha() <= 0)
            return;
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const std::optional<engine::PixelRect> window = rect ? rect->WindowRect() : std::nullopt;
        if (window && clip && !Overlaps(*window, *clip)) return;
        if (window) CheckObject(object, *rect, *window, clip);
        // Narrowed after the object's own check, so a mask clips its descendants but not itself.
        // The clip is a by-value parameter, so siblings are unaffected.
        if (window && object.GetComponent<engine::RectMask>())
            clip = clip ? Intersection(*clip, *window) : *window;
        for (const auto& child : object.Children()) VisitTree(*child, clip);
    }

    void CheckObject(const engine::GameObject& object, const engine::RectTransform& rect,
                     const engine::PixelRect& window, std::optional<engine::PixelRect> clip) {
        if (const auto* image = object.GetComponent<engine::Image>();
            image && image->Enabled() && image->DrawnColor().a >= 0.5f)
            drawn.push_back({&object, clip ? Intersection(window, *clip) : window, Kind::Panel});
        if (!checking) return;
        if (const auto* label = object.GetComponent<engine::Text>(); label && label->Enabled())
            CheckLabel(object, *label, rect, window, clip);
        const auto* control = object.GetComponent<engine::Selectable>();
        if (!control || !control->Enabled()) return;
        const engine::Vector2 scale = rect.WorldScale();
        const float width = rect.GetRect().width * scale.x;
        const float height = rect.GetRect().height * scale.y;
        if (control->IsInteractable() &&
            (width < MinimumControlSize - tolerance || height < MinimumControlSize - tolerance))
            Report(object, fmt::format("the control is {:.0f} x {:.0f} units, smaller than {:.0f} x {:.0f}",
                                       width, height, MinimumControlSize, MinimumControlSize));
        // A finger is the same size on every screen: the control must also be that large on the glass.
        if (control->IsInteractable() && dpPerPixel) {
            const float widthDp = window.width * *dpPerPixel;
            const float heightDp = window.height * *dpPerPixel;
            if (widthDp < MinimumControlDp - tolerance || heightDp < MinimumControlDp - tolerance)
                Report(object,
                       fmt::format("the control is {:.0f} x {:.0f} dp on the device, smaller than {:.0f} "
                                   "x {:.0f} dp",
                                   widthDp, heightDp, MinimumControlDp, MinimumControlDp));
        }
        // A control a scroll view clips is reached by scrolling; only what shows has to keep clear.
        const engine::PixelRect shown = clip ? Intersection(window, *clip) : window;
        if (safeArea && !Inside(shown, *safeArea))
            Report(object, "the control reaches outside the safe area");
        if (control->IsInteractable())
            drawn.push_back({&object, clip ? Intersection(window, *clip) : window, Kind::Control});
    }

    void CheckLabel(const engine::GameObject& object, const engine::Text& label,
                    const engine::RectTransform& rect, const engine::PixelRect& window,
                    std::optional<engine::PixelRect> clip) {
        if (label.DrawnColor().a <= 0 || Blank(label.GetText())) return;
        const engine::Rect box = rect.GetRect();
        if (box.width <= tolerance || box.height <= tolerance) {
            Report(object, fmt::format("the text \"{}\" has no room: its box is {:.0f} x {:.0f}",
                                       Shortened(label.GetText()), box.width, box.height));
            return;
        }
        if (!label.Fits())
            Report(object, fmt::format("the text \"{}\" is cut short in its {:.0f} x {:.0f} box",
                                       Shortened(label.GetText()), box.width, box.height));
        engine::PixelRect text = DrawnTextInWindow(label, rect, window);
        if (clip) text = Intersection(text, *clip);
        if (text.width <= 0 || text.height <= 0) return;
        if (safeArea && !Inside(text, *safeArea)) Report(object, "the text reaches outside the safe area");
        if (dpPerPixel && box.height > 0) {
            const float sp =
                label.FontSize() * label.FittedScale() * (window.height / box.height) * *dpPerPixel;
            if (sp < MinimumTextSp - tolerance)
                Report(object,
                       fmt::format("the text \"{}\" is {:.1f} sp on the device, smaller than {:.0f} sp",
                                   Shortened(label.GetText()), sp, MinimumTextSp));
        }
        // Text drawn on a card stays on it.
        if (const engine::GameObject* card = CardOf(object); card && !Inside(text, *WindowOf(*card)))
            Report(object, fmt::format("the text leaves its card {}", PathOf(*card)));
        drawn.push_back({&object, text, Kind::Label});
    }

    // Two labels whose lines cross, unless a panel drawn between them hides the lower one there; and a label
    // that a control of its own layer is drawn over.
    void CheckOverlaps() {
        for (size_t a = 0; a < drawn.size(); ++a) {
            if (drawn[a].kind != Kind::Label) continue;
            for (size_t b = a + 1; b < drawn.size(); ++b)
                if (drawn[b].kind == Kind::Control && !IsWithin(*drawn[a].object, *drawn[b].object) &&
                    OverlapsVisibly(drawn[a].area, drawn[b].area) && !HiddenBetween(a, b))
                    Report(*drawn[a].object, fmt::format("the text lies under {}", PathOf(*drawn[b].object)));
            for (size_t b = a + 1; b < drawn.size(); ++b) {
                if (drawn[b].kind != Kind::Label || !OverlapsVisibly(drawn[a].area, drawn[b].area)) continue;
                if (!HiddenBetween(a, b))
                    Report(*drawn[b].object,
                           fmt::format("the text overlaps the text of {}", PathOf(*drawn[a].object)));
            }
        }
    }

    // Whether a panel drawn after item a and before item b hides a where the two meet.
    bool HiddenBetween(size_t a, size_t b) const {
        const engine::PixelRect shared = Intersection(drawn[a].area, drawn[b].area);
        for (size_t k = a + 1; k < b; ++k)
            if (drawn[k].kind == Kind::Panel && drawn[k].object != drawn[b].object &&
                Inside(shared, drawn[k].area))
                return true;
        return false;
    }

    // The nearest object above a label that draws an opaque rounded card or panel below it.
    static const engine::GameObject* CardOf(const engine::GameObject& label) {
        for (const engine::GameObject* up = label.Parent(); up; up = up->Parent()) {
            if (up->GetComponent<engine::Selectable>()) return nullptr;
            const auto* image = up->GetComponent<engine::Image>();
            if (image && image->Enabled() && image->DrawnColor().a >= 0.5f && !image->Sprite().empty())
                return WindowOf(*up) ? up : nullptr;
        }
        return nullptr;
    }

    static std::optional<engine::PixelRect> WindowOf(const engine::GameObject& object) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        return rect ? rect->WindowRect() : std::nullopt;
    }

    static bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
        for (const engine::GameObject* up = &object; up; up = up->Parent())
            if (up == &ancestor) return true;
        return false;
    }

    bool CoversTheScreen(const std::vector<Drawn>& layer) const {
        // A single panel has to contain the whole safe area; several smaller ones together do not
        // count. With no safe area known, no layer counts as full-screen.
        return safeArea && std::any_of(layer.begin(), layer.end(), [this](const Drawn& item) {
                   return item.kind == Kind::Panel && Inside(*safeArea, item.area);
               });
    }

    // Empty text is blank as well, because the search then finds nothing.
    static bool Blank(const std::string& text) {
        return text.find_first_not_of(" \t\n") == std::string::npos;
    }

    // Counts bytes: a text of 45 keeps its first 40 and gains three dots.
    static std::string Shortened(const std::string& text) {
        return text.size() > 40 ? text.substr(0, 40) + "..." : text;
    }

    void Report(const engine::GameObject& object, std::string description) {
        problems.push_back({PathOf(object), std::move(description)});
    }

    std::vector<LayoutProblem>& problems;
    std::optional<engine::PixelRect> safeArea;
    // Density-independent pixels per window pixel, where the screen's density is known.
    std::optional<float> dpPerPixel;
    // The records of the canvas being visited; the index is the drawing order that CheckOverlaps
    // relies on.
    std::vector<Drawn> drawn;
    // The drawn lists of the canvases checked so far, in drawing order.
    std::vector<std::vector<Drawn>> layers;
    // Set by Visit before each walk; when false, CheckObject stops after recording panels.
    bool checking = true;
};

// The screen's safe area in window pixels (origin top left), when the screen is known.
std::optional<engine::PixelRect> SafeAreaInWindow(const engine::World& world) {
    const auto* screen = world.GetSystem<engine::Screen>();
    if (!screen) return std::nullopt;
    // The screen measures y from the bottom: with a height of 1000, y 50 and height 900 give a top
    // of 50, while y 0 and height 900 give 100.
    const engine::Rect safe = screen->SafeArea();
    return engine::PixelRect{safe.x, static_cast<float>(screen->Height()) - safe.y - safe.height, safe.width,
                             safe.height};
}

// Whether a game canvas shows an opaque panel over the whole window.
bool FillsTheScreen(const engine::GameObject& canvas, const engine::World& world) {
    const auto* screen = world.GetSystem<engine::Screen>();
    if (!screen || canvas.Parent()) return false;
    const engine::PixelRect whole{0, 0, static_cast<float>(screen->Width()),
                                  static_cast<float>(screen->Height())};
    for (const auto& child : canvas.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        const auto* image = child->GetComponent<engine::Image>();
        const auto* rect = child->GetComponent<engine::RectTransform>();
        const auto window = rect ? rect->WindowRect() : std::nullopt;
        if (image && image->Enabled() && image->DrawnColor().a >= 1 && window && Inside(whole, *window))
            return true;
    }
    return false;
}

// Density-independent pixels (a 160th of an inch) per window pixel, from the screen's density.
std::optional<float> DpPerPixel(const engine::World& world) {
    const auto* screen = world.GetSystem<engine::Screen>();
    if (!screen || screen->Dpi() <= 0) return std::nullopt;
    return DpPerInch / screen->Dpi();
}

} // namespace

std::vector<LayoutProblem> CheckLayout(const engine::World& world, LowestContrast* lowest) {
    std::vector<LayoutProblem> problems;
    Checker checker(problems, SafeAreaInWindow(world), DpPerPixel(world));
    const engine::Canvas* firstSeen = nullptr;
    if (const auto* ui = world.GetSystem<engine::UiSystem>()) {
        // The game's screens have their canvases at the roots; a canvas further down is a service's view.
        // What a screen-filling panel of a later canvas hides is not seen (the request to turn the phone).
        const std::vector<engine::Canvas*> canvases = ui->Canvases();
        size_t seenFrom = 0;
        for (size_t k = 0; k < canvases.size(); ++k)
            if (FillsTheScreen(canvases[k]->GetGameObject(), world)) seenFrom = k;
        if (!canvases.empty()) firstSeen = canvases[seenFrom];
        for (size_t k = seenFrom; k < canvases.size(); ++k)
            checker.Visit(canvases[k]->GetGameObject(), std::nullopt, !canvases[k]->GetGameObject().Parent());
    } else {
        for (const auto& scene : world.Scenes())
            for (const auto& root : scene->Roots())
                if (root->GetComponent<engine::Canvas>()) checker.Visit(*root, std::nullopt);
    }
    checker.CheckCovers();
    const LowestContrast faintest = CheckContrast(world, problems, firstSeen);
    if (lowest) *lowest = faintest;
    return problems;
}
