#include "engine/ui/ui_system.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"

#include <algorithm>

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

class TreePainter {
  public:
    TreePainter(std::vector<DrawCommand>& out, const Canvas& canvas, IRenderer* renderer)
        : out(out), canvas(canvas), renderer(renderer) {}

    void Paint(const GameObject& object, float alpha) {
        if (!object.ActiveInHierarchy()) return;
        if (auto* group = EnabledComponent<CanvasGroup>(object)) alpha *= group->Alpha();
        // A fully faded subtree draws nothing; it is still there for the pointer.
        if (alpha <= 0) return;
        const RectTransform* transform = object.GetComponent<RectTransform>();
        const bool clips = transform && EnabledComponent<RectMask>(object);
        if (clips) out.push_back(PushClipCommand{canvas.CanvasToWindow(transform->WorldRect())});
        if (transform) PaintGraphics(object, *transform, alpha);
        for (const auto& child : object.Children()) Paint(*child, alpha);
        if (clips) out.push_back(PopClipCommand{});
    }

  private:
    void PaintGraphics(const GameObject& object, const RectTransform& transform, float alpha) {
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || graphic->IsDestroyed() || !graphic->Enabled()) continue;
            scratch.clear();
            DrawContext context{scratch, canvas, renderer, alpha};
            graphic->Draw(context);
            for (const auto& other : object.Components())
                if (auto* shadow = dynamic_cast<const Shadow*>(other.get());
                    shadow && !shadow->IsDestroyed() && shadow->Enabled())
                    shadow->AppendShadow(scratch, canvas, transform.WorldScale(), out);
            std::move(scratch.begin(), scratch.end(), std::back_inserter(out));
        }
    }

    std::vector<DrawCommand>& out;
    const Canvas& canvas;
    IRenderer* renderer;
    std::vector<DrawCommand> scratch;
};

// Collects hits in drawing order; the caller reverses them so the topmost comes first.
void CollectHits(const GameObject& object, Vector2 point, std::vector<Graphic*>& hits) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* group = EnabledComponent<CanvasGroup>(object); group && !group->BlocksRaycasts()) return;
    const RectTransform* transform = object.GetComponent<RectTransform>();
    if (transform && EnabledComponent<RectMask>(object) && !transform->WorldRect().Contains(point)) return;
    if (transform && transform->WorldRect().Contains(point))
        for (const auto& component : object.Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get());
                graphic && !graphic->IsDestroyed() && graphic->Enabled() && graphic->RaycastTarget())
                hits.push_back(graphic);
    for (const auto& child : object.Children()) CollectHits(*child, point, hits);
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
    list.clearColor = clearColor;
    const std::vector<Canvas*> canvases = Canvases();
    SyncCanvases(canvases);
    for (const Canvas* canvas : canvases) {
        TreePainter painter(list.commands, *canvas, renderer);
        painter.Paint(canvas->GetGameObject(), 1);
    }
    return list;
}

void UiSystem::Render() {
    if (!renderer) return;
    DrawList list = BuildDrawList();
    if (drewOnce && list == lastDrawn) return;
    renderer->Draw(list);
    lastDrawn = std::move(list);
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
        CollectHits((*canvas)->GetGameObject(), (*canvas)->WindowToCanvas(windowPixel), inCanvas);
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

} // namespace engine
