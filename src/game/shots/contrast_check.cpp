#include "game/shots/contrast_check.h"

#include "engine/math/contrast.h"
#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <optional>
#include <variant>

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::GameObject;
using engine::PixelRect;
using engine::Vector2;

// Rounding of the layout arithmetic that no player can see.
constexpr float sizeTolerance = 0.5f;

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

bool Contains(const PixelRect& rect, Vector2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

// The colour of a triangle at a point inside it, blended from its corners.
std::optional<Color> InTriangle(const engine::Vertex& a, const engine::Vertex& b, const engine::Vertex& c,
                                Vector2 p) {
    const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                       (c.position.x - a.position.x) * (b.position.y - a.position.y);
    if (area == 0) return std::nullopt;
    const float u =
        ((b.position.x - p.x) * (c.position.y - p.y) - (c.position.x - p.x) * (b.position.y - p.y)) / area;
    const float v =
        ((c.position.x - p.x) * (a.position.y - p.y) - (a.position.x - p.x) * (c.position.y - p.y)) / area;
    const float w = 1 - u - v;
    if (u < 0 || v < 0 || w < 0) return std::nullopt;
    return Color{a.color.r * u + b.color.r * v + c.color.r * w, a.color.g * u + b.color.g * v + c.color.g * w,
                 a.color.b * u + b.color.b * v + c.color.b * w,
                 a.color.a * u + b.color.a * v + c.color.a * w};
}

// The colour the commands before `until` leave at a point: fills, sprites (as filling their rectangle) and
// triangles, each cut by the clips in force. Text is too thin to be what other text stands on.
Color BackdropAt(const engine::DrawList& list, size_t until, Vector2 point) {
    Color below = list.clearColor;
    std::vector<bool> clipsLetThrough;
    const auto shows = [&] { return clipsLetThrough.empty() || clipsLetThrough.back(); };
    for (size_t i = 0; i < until; ++i) {
        std::visit(
            [&](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, engine::PushClipCommand>) {
                    clipsLetThrough.push_back(shows() && Contains(item.rect, point));
                } else if constexpr (std::is_same_v<Item, engine::PopClipCommand>) {
                    if (!clipsLetThrough.empty()) clipsLetThrough.pop_back();
                } else if constexpr (std::is_same_v<Item, engine::FillRectCommand> ||
                                     std::is_same_v<Item, engine::SpriteCommand>) {
                    if (shows() && Contains(item.rect, point)) below = engine::Over(item.color, below);
                } else if constexpr (std::is_same_v<Item, engine::TrianglesCommand>) {
                    if (!shows()) return;
                    for (size_t k = 0; k + 2 < item.indices.size(); k += 3)
                        if (const auto color =
                                InTriangle(item.vertices[static_cast<size_t>(item.indices[k])],
                                           item.vertices[static_cast<size_t>(item.indices[k + 1])],
                                           item.vertices[static_cast<size_t>(item.indices[k + 2])], point)) {
                            below = engine::Over(*color, below);
                            break;
                        }
                }
            },
            list.commands[i]);
    }
    return below;
}

// The part of the window the clips in force at a command let through, when any clip is.
std::optional<PixelRect> ClipAt(const engine::DrawList& list, size_t index) {
    std::vector<PixelRect> clips;
    for (size_t i = 0; i < index; ++i) {
        if (const auto* push = std::get_if<engine::PushClipCommand>(&list.commands[i])) {
            PixelRect rect = push->rect;
            if (!clips.empty()) {
                const PixelRect& outer = clips.back();
                const float left = std::max(rect.x, outer.x);
                const float top = std::max(rect.y, outer.y);
                const float right = std::min(rect.x + rect.width, outer.x + outer.width);
                const float bottom = std::min(rect.y + rect.height, outer.y + outer.height);
                rect = {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
            }
            clips.push_back(rect);
        } else if (std::holds_alternative<engine::PopClipCommand>(list.commands[i]) && !clips.empty()) {
            clips.pop_back();
        }
    }
    if (clips.empty()) return std::nullopt;
    return clips.back();
}

// How a drawn colour reads on what is below it at a point.
double RatioAt(const engine::DrawList& list, size_t index, Color color, Vector2 point) {
    const Color below = BackdropAt(list, index, point);
    return engine::ContrastRatio(engine::Over(color, below), below);
}

// Whether the object is drawn by one of the game's canvases that are seen: canvases at a root. A canvas
// further down is a service's view (the banner, a test ad), which the game does not draw.
bool InGameCanvas(const GameObject& object, const std::vector<const GameObject*>& seen) {
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    const GameObject* nearest = &object;
    while (nearest && !nearest->GetComponent<engine::Canvas>()) nearest = nearest->Parent();
    return nearest == root && std::find(seen.begin(), seen.end(), root) != seen.end();
}

// A control that cannot be used now is drawn faded on purpose.
bool InInactiveControl(const GameObject& object) {
    for (const GameObject* up = &object; up; up = up->Parent())
        if (const auto* control = up->GetComponent<engine::Selectable>();
            control && control->Enabled() && !control->IsInteractable())
            return true;
    return false;
}

bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* up = &object; up; up = up->Parent())
        if (up == &ancestor) return true;
    return false;
}

// Window pixels per canvas unit where the object is drawn.
float PixelsPerUnit(const GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return 1;
    const auto window = rect->WindowRect();
    const float width = rect->GetRect().width;
    return window && width > 0 ? window->width / width : 1;
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
}

class ContrastChecker {
  public:
    ContrastChecker(const engine::DrawList& list, const std::vector<const GameObject*>& owners,
                    std::vector<const GameObject*> seen, engine::IFontMetrics* metrics,
                    std::vector<LayoutProblem>& problems)
        : list(list), owners(owners), seen(std::move(seen)), metrics(metrics), problems(problems) {}

    void CheckTexts() {
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const auto* text = std::get_if<engine::TextCommand>(&list.commands[i]);
            const GameObject* owner = owners[i];
            if (!text || !owner || Blank(text->text) || text->color.a <= 0) continue;
            if (!InGameCanvas(*owner, seen) || InInactiveControl(*owner)) continue;
            const std::optional<double> seen = TextRatio(i, *text);
            if (!seen) continue;
            const double ratio = *seen;
            const float units = text->sizePixels / PixelsPerUnit(*owner);
            const bool large = units >= LargeTextSize - sizeTolerance ||
                               (text->bold && units >= LargeBoldTextSize - sizeTolerance);
            const double needed = large ? engine::LargeTextContrast : engine::BodyTextContrast;
            Note(*owner, ratio);
            if (ratio < needed)
                Report(*owner,
                       fmt::format("the text \"{}\" reaches {:.2f}:1 on what is below it, less than {}:1",
                                   Shortened(text->text), ratio, needed));
        }
    }

    // Every control the player can use shows at least one mark (its outline or fill, an icon, a label) that
    // stands out from what is below it.
    void CheckControls(const GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (const auto* control = object.GetComponent<engine::Selectable>();
            control && control->Enabled() && control->IsInteractable()) {
            const std::optional<double> best = BestMark(object);
            if (best) {
                Note(object, *best);
                if (*best < engine::GraphicContrast)
                    Report(object, fmt::format("the control stands out from what is below it at {:.2f}:1 at "
                                               "most, less than {}:1",
                                               *best, engine::GraphicContrast));
            }
        }
        for (const auto& child : object.Children()) CheckControls(*child);
    }

    const LowestContrast& Lowest() const { return lowest; }

  private:
    // The worst of a few points along the middle of the run's line, so a run half off its chip is caught.
    // Absent when a scroll view's clip hides the whole run.
    std::optional<double> TextRatio(size_t index, const engine::TextCommand& text) const {
        const float width = metrics ? metrics->MeasureWidth(text.text, text.sizePixels, text.bold) : 0;
        const float height = metrics ? metrics->LineHeight(text.sizePixels) : text.sizePixels;
        const std::optional<PixelRect> clip = ClipAt(list, index);
        std::optional<double> worst;
        for (const float share : std::array{0.1f, 0.5f, 0.9f}) {
            const Vector2 point{text.position.x + width * share, text.position.y + height * 0.5f};
            if (clip && !Contains(*clip, point)) continue;
            worst = std::min(worst.value_or(21), RatioAt(list, index, text.color, point));
        }
        return worst;
    }

    // A shape of the control stands out either as its outline, against what lies around the control, or
    // as an icon, against what the control drew below it.
    std::optional<double> BestMark(const GameObject& control) const {
        std::optional<double> best;
        std::optional<size_t> first;
        // A control whose label a scroll view hides is read once scrolled to; it is not judged by its rest.
        bool scrolledAway = false;
        for (size_t i = 0; i < list.commands.size(); ++i) {
            if (!owners[i] || !IsWithin(*owners[i], control)) continue;
            if (!first) first = i;
            std::optional<double> ratio;
            std::visit(
                [&](const auto& item) {
                    using Item = std::decay_t<decltype(item)>;
                    if constexpr (std::is_same_v<Item, engine::TextCommand>) {
                        if (Blank(item.text)) return;
                        ratio = TextRatio(i, item);
                        scrolledAway = scrolledAway || !ratio;
                    } else if constexpr (std::is_same_v<Item, engine::FillRectCommand> ||
                                         std::is_same_v<Item, engine::SpriteCommand>) {
                        const Vector2 centre{item.rect.x + item.rect.width / 2,
                                             item.rect.y + item.rect.height / 2};
                        ratio = std::max(RatioAt(list, i, item.color, centre),
                                         RatioAt(list, *first, item.color, centre));
                    } else if constexpr (std::is_same_v<Item, engine::TrianglesCommand>) {
                        if (!item.vertices.empty())
                            ratio = std::max(
                                RatioAt(list, i, item.vertices[0].color, item.vertices[0].position),
                                RatioAt(list, *first, item.vertices[0].color, item.vertices[0].position));
                    }
                },
                list.commands[i]);
            if (ratio) best = std::max(best.value_or(0), *ratio);
        }
        if (scrolledAway) return std::nullopt;
        return best;
    }

    void Note(const GameObject& object, double ratio) {
        if (ratio < lowest.Ratio) lowest = {ratio, PathOf(object)};
    }

    static std::string Shortened(const std::string& text) {
        return text.size() > 40 ? text.substr(0, 40) + "..." : text;
    }

    void Report(const GameObject& object, std::string description) {
        problems.push_back({PathOf(object), std::move(description)});
    }

    const engine::DrawList& list;
    const std::vector<const GameObject*>& owners;
    // The root canvases whose drawing the player sees.
    std::vector<const GameObject*> seen;
    engine::IFontMetrics* metrics;
    std::vector<LayoutProblem>& problems;
    LowestContrast lowest;
};

} // namespace

LowestContrast CheckContrast(const engine::World& world, std::vector<LayoutProblem>& problems,
                             const engine::Canvas* firstSeen) {
    auto* ui = world.GetSystem<engine::UiSystem>();
    if (!ui) return {};
    std::vector<const GameObject*> seen;
    bool reached = firstSeen == nullptr;
    for (const engine::Canvas* canvas : ui->Canvases()) {
        reached = reached || canvas == firstSeen;
        if (reached && !canvas->GetGameObject().Parent()) seen.push_back(&canvas->GetGameObject());
    }
    std::vector<const GameObject*> owners;
    const engine::DrawList list = ui->BuildDrawList(owners);
    ContrastChecker checker(list, owners, seen, ui->Metrics(), problems);
    checker.CheckTexts();
    for (const GameObject* canvas : seen) checker.CheckControls(*canvas);
    return checker.Lowest();
}
