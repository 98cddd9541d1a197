#include "engine/ui/ui_system.h"

#include "engine/scene/world.h"
#include "engine/ui/button_selectable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"

#include <algorithm>
#include <iterator>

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
    if (auto* canvas = EnabledComponent<Canvas>(object)) {
        found.push_back(canvas);
        return;
    }
    for (const auto& child : object.Children()) CollectCanvases(*child, found);
}

bool Live(const Component* component) {
    return component && component->Enabled() && !component->IsDestroyed();
}

class TreePainter {
  public:
    TreePainter(std::vector<DrawCommand>& out, const Canvas& canvas, IRenderer* renderer, UiPartsCache& cache)
        : out(out), canvas(canvas), renderer(renderer), cache(cache) {}

    void Paint(const GameObject& object, float alpha) {
        if (!object.ActiveInHierarchy()) return;
        const UiParts& parts = cache.Of(object);
        if (Live(parts.group)) alpha *= parts.group->Alpha();
        if (Live(parts.control) && !parts.control->IsInteractable()) alpha *= Selectable::DisabledOpacity;
        // A fully faded subtree draws nothing; it is still there for the pointer.
        if (alpha <= 0) return;
        const RectTransform* transform =
            parts.transform && !parts.transform->IsDestroyed() ? parts.transform : nullptr;
        const bool clips = transform && Live(parts.mask);
        if (clips) out.push_back(PushClipCommand{canvas.CanvasToWindow(transform->WorldRect())});
        if (transform) PaintGraphics(parts, *transform, alpha);
        for (const auto& child : object.Children()) Paint(*child, alpha);
        if (clips) out.push_back(PopClipCommand{});
    }

  private:
    void PaintGraphics(const UiParts& parts, const RectTransform& transform, float alpha) {
        for (const Graphic* graphic : parts.graphics) {
            if (!Live(graphic)) continue;
            scratch.clear();
            DrawContext context{scratch, canvas, transform, renderer, alpha};
            graphic->Draw(context);
            for (const Shadow* shadow : parts.shadows)
                if (Live(shadow)) shadow->AppendShadow(scratch, canvas, transform.WorldScale(), out);
            std::move(scratch.begin(), scratch.end(), std::back_inserter(out));
        }
    }

    std::vector<DrawCommand>& out;
    const Canvas& canvas;
    IRenderer* renderer;
    UiPartsCache& cache;
    std::vector<DrawCommand> scratch;
};

// Collects hits in drawing order; the caller reverses them so the topmost comes first.
void CollectHits(const GameObject& object, Vector2 point, UiPartsCache& cache, std::vector<Graphic*>& hits) {
    if (!object.ActiveInHierarchy()) return;
    const UiParts& parts = cache.Of(object);
    if (Live(parts.group) && !parts.group->BlocksRaycasts()) return;
    const RectTransform* transform =
        parts.transform && !parts.transform->IsDestroyed() ? parts.transform : nullptr;
    const bool inside = transform && transform->WorldRect().Contains(point);
    if (transform && Live(parts.mask) && !inside) return;
    if (inside)
        for (Graphic* graphic : parts.graphics)
            if (Live(graphic) && graphic->RaycastTarget()) hits.push_back(graphic);
    for (const auto& child : object.Children()) CollectHits(*child, point, cache, hits);
}

} // namespace

UiSystem::UiSystem(World& world, IRenderer* renderer) : world(world), renderer(renderer) {
    world.SetSystem<UiSystem>(this);
    renderHook = world.AddFrameHook(FramePhase::Render, [this] { Render(); });
}

UiSystem::~UiSystem() {
    world.RemoveFrameHook(renderHook);
    if (world.GetSystem<UiSystem>() == this) world.SetSystem<UiSystem>(nullptr);
}

UiSystem* UiSystem::Find(const Component& component) {
    const Scene* scene = component.GetGameObject().GetScene();
    if (scene) return scene->GetWorld().GetSystem<UiSystem>();
    return World::HasCurrent() ? World::Current().GetSystem<UiSystem>() : nullptr;
}

Vector2 UiSystem::WindowSize() const {
    return renderer ? renderer->OutputSize() : windowSize;
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> canvases;
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots()) CollectCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return canvases;
}

void UiSystem::SyncCanvases(const std::vector<Canvas*>& canvases) const {
    const Vector2 size = WindowSize();
    for (Canvas* canvas : canvases) canvas->SetWindowSize(size);
}

DrawList UiSystem::BuildDrawList() {
    DrawList list;
    list.commands.reserve(lastDrawn.commands.size());
    BuildInto(list);
    return list;
}

void UiSystem::BuildInto(DrawList& list) {
    list.clearColor = clearColor;
    list.commands.clear();
    const std::vector<Canvas*> canvases = Canvases();
    SyncCanvases(canvases);
    for (const Canvas* canvas : canvases) {
        TreePainter painter(list.commands, *canvas, renderer, parts);
        painter.Paint(canvas->GetGameObject(), 1);
    }
}

// The frame is built into a kept buffer, so a steady screen allocates nothing from frame to frame.
void UiSystem::Render() {
    if (!renderer) return;
    BuildInto(building);
    if (drewOnce && building == lastDrawn) return;
    renderer->Draw(building);
    std::swap(building, lastDrawn);
    drewOnce = true;
    ++drawCount;
}

void UiSystem::RequestRedraw() {
    drewOnce = false;
}

std::vector<Graphic*> UiSystem::Raycast(Vector2 windowPixel) {
    std::vector<Canvas*> canvases = Canvases();
    SyncCanvases(canvases);
    std::vector<Graphic*> hits;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<Graphic*> inCanvas;
        CollectHits((*canvas)->GetGameObject(), (*canvas)->WindowToCanvas(windowPixel), parts, inCanvas);
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

} // namespace engine
