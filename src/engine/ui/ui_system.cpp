/*
 * Turns the object trees under the enabled canvases into one flat list of draw commands, and finds
 * the graphics under a window point. Drawing and hit testing start alike: canvases are collected
 * and sorted, given the current window size, then walked parent before child. TreePainter carries
 * opacity and mask clips down the walk, while CollectHits gathers in the same order and Raycast
 * reverses the result. Both read components through one shared UiPartsCache, so enabled and
 * destroyed states are checked at each use. Each render phase rebuilds the list and sends it to
 * the renderer only when it differs from the last one sent.
 */
#include "engine/ui/ui_system.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/shadow.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <variant>

namespace engine {

namespace {

template <class T>
T* EnabledComponent(const GameObject& object) {
    T* found = object.GetComponent<T>();
    return found && found->Enabled() ? found : nullptr;
}

// The first canvases down each branch; a canvas inside another belongs to the outer one's tree.
void CollectCanvases(const GameObject& object, std::vector<Canvas*>& found) {
    if (!object.ActiveInHierarchy()) return;
    // A disabled canvas does not end the branch: the walk goes on below it, so an enabled canvas
    // further down is collected in its own right.
    if (auto* canvas = EnabledComponent<Canvas>(object)) {
        found.push_back(canvas);
        return;
    }
    for (const auto& child : object.Children()) CollectCanvases(*child, found);
}

// Cached parts may be absent, or disabled or destroyed since they were found, so each is passed
// through here before use. Null counts as not live.
bool Live(const Component* component) {
    return component && component->Enabled() && !component->IsDestroyed();
}

// Rectangles that do not meet give zero width or height, never a negative one: x spans 0 to 10 and
// 20 to 30 give left 20, right max(20, 10) = 20, width 0.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::max(left, std::min(a.x + a.width, b.x + b.width));
    const float bottom = std::max(top, std::min(a.y + a.height, b.y + b.height));
    return {left, top, right - left, bottom - top};
}

// Spans that merely touch do not overlap: 0 to 10 against a clip of 10 to 20 fails because 10 < 10
// is false.
bool Overlap(float from, float to, float clipFrom, float clipTo) {
    return from < clipTo && clipFrom < to;
}

// Whether any of the command can show inside the clip. A text run's width is the backend's to measure,
// so a run is judged by its lines only (two sizes high covers its line box).
bool Shows(const DrawCommand& command, const PixelRect& clip) {
    const float clipRight = clip.x + clip.width;
    const float clipBottom = clip.y + clip.height;
    auto showsRect = [&](const PixelRect& rect) {
        return Overlap(rect.x, rect.x + rect.width, clip.x, clipRight) &&
               Overlap(rect.y, rect.y + rect.height, clip.y, clipBottom);
    };
    return std::visit(
        [&](const auto& item) {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, FillRectCommand> || std::is_same_v<Item, SpriteCommand>) {
                return showsRect(item.rect);
            } else if constexpr (std::is_same_v<Item, TextCommand>) {
                // At 20 pixels, a run placed at y 100 is taken to reach y 140.
                return Overlap(item.position.y, item.position.y + 2 * item.sizePixels, clip.y, clipBottom);
            } else if constexpr (std::is_same_v<Item, TrianglesCommand>) {
                if (item.vertices.empty()) return false;
                PixelRect box{item.vertices[0].position.x, item.vertices[0].position.y, 0, 0};
                float right = box.x;
                float bottom = box.y;
                for (const Vertex& vertex : item.vertices) {
                    box.x = std::min(box.x, vertex.position.x);
                    box.y = std::min(box.y, vertex.position.y);
                    right = std::max(right, vertex.position.x);
                    bottom = std::max(bottom, vertex.position.y);
                }
                box.width = right - box.x;
                box.height = bottom - box.y;
                // A line seen edge on has no area and still shows.
                return Overlap(box.x, box.x + std::max(box.width, 1.0f), clip.x, clipRight) &&
                       Overlap(box.y, box.y + std::max(box.height, 1.0f), clip.y, clipBottom);
            } else {
                // Other commands, such as a nested mask's push and pop, always pass, so clip pairs
                // stay balanced even when everything between them is left out.
                return true;
            }
        },
        command);
}

class TreePainter {
  public:
    TreePainter(std::vector<DrawCommand>& out, const Canvas& canvas, IRenderer* renderer, UiPartsCache& cache,
                std::vector<const GameObject*>* owners)
        : out(out), canvas(canvas), renderer(renderer), cache(cache), owners(owners) {}

    void Paint(const GameObject& object, float alpha) {
        if (!object.ActiveInHierarchy()) return;
        const UiParts& parts = cache.Of(object);
        // Factors multiply down the tree: a group at 0.5 around an unusable control gives 0.5 *
        // 0.55 = 0.275 for the control and its children. An unusable control nested in another is
        // faded twice.
        if (Live(parts.group)) alpha *= parts.group->Alpha();
        if (Live(parts.control) && !parts.control->IsInteractable()) alpha *= Selectable::DisabledOpacity;
        // A fully faded subtree draws nothing; it is still there for the pointer.
        if (alpha <= 0) return;
        const RectTransform* transform =
            parts.transform && !parts.transform->IsDestroyed() ? parts.transform : nullptr;
        // Decided once, so that the pop after the children matches the push whatever they do. The
        // push comes before the object's own graphics, which are therefore masked too.
        const bool clips = transform && Live(parts.mask);
        if (clips) {
            const PixelRect rect = canvas.CanvasToWindow(transform->WorldRect());
            out.push_back(PushClipCommand{rect});
            if (owners) owners->push_back(&object);
            clipsInForce.push_back(clipsInForce.empty() ? rect : Intersection(clipsInForce.back(), rect));
        }
        // Own graphics go first so that children cover them. Without a rectangle the object draws
        // nothing itself, but its children are still visited.
        if (transform) PaintGraphics(object, parts, *transform, alpha);
        for (const auto& child : object.Children()) Paint(*child, alpha);
        if (clips) {
            out.push_back(PopClipCommand{});
            if (owners) owners->push_back(&object);
            clipsInForce.pop_back();
        }
    }

  private:
    void PaintGraphics(const GameObject& object, const UiParts& parts, const RectTransform& transform,
                       float alpha) {
        for (const Graphic* graphic : parts.graphics) {
            if (!Live(graphic)) continue;
            // Each graphic starts with an empty buffer, so the shadows below are made from its
            // commands alone.
            scratch.clear();
            DrawContext context{scratch, canvas, transform, renderer, alpha};
            graphic->Draw(context);
            shadowed.clear();
            for (const Shadow* shadow : parts.shadows)
                if (Live(shadow)) shadow->AppendShadow(scratch, canvas, transform.WorldScale(), shadowed);
            // The shadow goes into the list first and so lies behind its graphic. It has to be
            // built before the graphic's commands are kept, because Keep moves them out of the
            // buffer.
            Keep(shadowed, object);
            Keep(scratch, object);
        }
    }

    // Moves the commands to the list, leaving out those a mask cuts away whole (the rows of a long list
    // scrolled out of its view), which the backend would only clip.
    void Keep(std::vector<DrawCommand>& commands, const GameObject& object) {
        for (DrawCommand& command : commands)
            if (clipsInForce.empty() || Shows(command, clipsInForce.back())) {
                // The owner is added only together with its command; adding one for a dropped
                // command would shift every later pair.
                out.push_back(std::move(command));
                if (owners) owners->push_back(&object);
            }
    }

    std::vector<DrawCommand>& out;
    const Canvas& canvas;
    IRenderer* renderer;
    UiPartsCache& cache;
    // When asked for, the object that drew each command, in step with `out`.
    std::vector<const GameObject*>* owners;
    std::vector<DrawCommand> scratch;
    std::vector<DrawCommand> shadowed;
    // The clip of each mask painting now, each cut to the ones around it.
    std::vector<PixelRect> clipsInForce;
};

// Collects hits in drawing order; the caller reverses them so the topmost comes first.
void CollectHits(const GameObject& object, Vector2 point, UiPartsCache& cache, std::vector<Graphic*>& hits) {
    if (!object.ActiveInHierarchy()) return;
    const UiParts& parts = cache.Of(object);
    // A live group that does not block raycasts takes its whole subtree out, including children
    // with settings of their own. Opacity is not looked at here.
    if (Live(parts.group) && !parts.group->BlocksRaycasts()) return;
    const RectTransform* transform =
        parts.transform && !parts.transform->IsDestroyed() ? parts.transform : nullptr;
    const bool inside = transform && transform->WorldRect().Contains(point);
    // Outside a mask nothing below can be hit. Without a mask the walk goes on even when the point
    // misses this rectangle, since a child may stick out of its parent.
    if (transform && Live(parts.mask) && !inside) return;
    if (inside)
        for (Graphic* graphic : parts.graphics)
            if (Live(graphic) && graphic->RaycastTarget()) hits.push_back(graphic);
    for (const auto& child : object.Children()) CollectHits(*child, point, cache, hits);
}

} // namespace

UiSystem::UiSystem(World& world, IRenderer* renderer) : world(world), renderer(renderer) {
    registration = world.Register<UiSystem>(*this);
    // The hook captures this object's address, so it must be removed before the object goes away,
    // as the destructor does.
    renderHook = world.AddFrameHook(FramePhase::Render, [this] { Render(); });
}

UiSystem::~UiSystem() {
    world.RemoveFrameHook(renderHook);
}

// A component in a scene uses that scene's world; one in no scene falls back to the current world.
// Null when there is no current world either, so callers must check.
UiSystem* UiSystem::Find(const Component& component) {
    const Scene* scene = component.GetGameObject().GetScene();
    if (scene) return scene->GetWorld().GetSystem<UiSystem>();
    return World::HasCurrent() ? World::Current().GetSystem<UiSystem>() : nullptr;
}

// With a renderer its output size wins, and the stored size counts only when there is none.
Vector2 UiSystem::WindowSize() const {
    return renderer ? renderer->OutputSize() : windowSize;
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> canvases;
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots()) CollectCanvases(*root, canvases);
    // Higher sort orders come later and so draw on top. The sort must be stable: canvases of equal
    // order keep scene and hierarchy order, or they could swap places between frames.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return canvases;
}

void UiSystem::SyncCanvases(const std::vector<Canvas*>& canvases) const {
    const Vector2 size = WindowSize();
    // Done before painting and before hit testing, as both then convert between window and canvas
    // coordinates.
    for (Canvas* canvas : canvases) canvas->SetWindowSize(size);
}

DrawList UiSystem::BuildDrawList() {
    DrawList list;
    // The last drawn frame's size is a good guess at this one's and saves regrowing the list.
    list.commands.reserve(lastDrawn.commands.size());
    BuildInto(list);
    return list;
}

DrawList UiSystem::BuildDrawList(std::vector<const GameObject*>& owners) {
    DrawList list;
    // Cleared here because BuildInto resets only the list; leftovers would break the match between
    // owners[i] and commands[i].
    owners.clear();
    BuildInto(list, &owners);
    return list;
}

void UiSystem::BuildInto(DrawList& list, std::vector<const GameObject*>* owners) {
    list.clearColor = clearColor;
    list.commands.clear();
    const std::vector<Canvas*> canvases = Canvases();
    SyncCanvases(canvases);
    for (const Canvas* canvas : canvases) {
        // A fresh painter for each canvas starts with no clips in force, while the parts cache is
        // shared by all.
        TreePainter painter(list.commands, *canvas, renderer, parts, owners);
        painter.Paint(canvas->GetGameObject(), 1);
    }
}

// The frame is built into a kept buffer, so a steady screen allocates nothing from frame to frame.
void UiSystem::Render() {
    if (!renderer) return;
    BuildInto(building);
    // Without the flag, a first frame equal to the initial empty list would never be drawn.
    if (drewOnce && building == lastDrawn) return;
    renderer->Draw(building);
    // The frame just drawn becomes the one to compare with, and the older buffer is overwritten
    // next time.
    std::swap(building, lastDrawn);
    drewOnce = true;
    ++drawCount;
}

void UiSystem::RequestRedraw() {
    // Makes the next Render draw even if the list has not changed.
    drewOnce = false;
    if (renderer) renderer->Invalidate();
}

std::vector<Graphic*> UiSystem::Raycast(Vector2 windowPixel) {
    std::vector<Canvas*> canvases = Canvases();
    SyncCanvases(canvases);
    std::vector<Graphic*> hits;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<Graphic*> inCanvas;
        CollectHits((*canvas)->GetGameObject(), (*canvas)->WindowToCanvas(windowPixel), parts, inCanvas);
        // Both orders are reversed: if a lower canvas draws A then B and an upper one draws C, the
        // hits are C, B, A.
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

} // namespace engine
