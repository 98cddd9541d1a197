#pragma once

#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/system_registry.h"
#include "engine/ui/ui_parts.h"

#include <vector>

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class World;

// The UI of one world: lays out and draws every canvas, and tells what lies under a window pixel.
// It registers itself as the world's UiSystem and draws in the Render phase; it must go before its world.
class UiSystem {
  public:
    explicit UiSystem(World& world, IRenderer* renderer = nullptr);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The UI system of the world a component lives in, or null.
    static UiSystem* Find(const Component& component);

    World& GetWorld() const { return world; }
    IRenderer* Renderer() const { return renderer; }
    void SetRenderer(IRenderer* value) { renderer = value; }
    // The renderer's fonts, or null without a renderer.
    IFontMetrics* Metrics() const { return renderer; }

    // The window in pixels: the renderer's output when there is a renderer, else what was set.
    Vector2 WindowSize() const;
    void SetWindowSize(Vector2 pixels) { windowSize = pixels; }

    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color value) { clearColor = value; }

    // The active top-level canvases, in drawing order (ascending sort order, then tree order).
    std::vector<Canvas*> Canvases() const;

    // This frame's drawing, back to front, in window pixels.
    DrawList BuildDrawList();
    // The same, with the object that drew each command (the mask's object for a clip), index for index.
    DrawList BuildDrawList(std::vector<const GameObject*>& owners);
    // Builds the frame and hands it to the renderer only when it differs from the last one drawn.
    void Render();
    // How many frames went to the renderer.
    long DrawCount() const { return drawCount; }
    // Makes the next Render draw even an unchanged frame (the window lost its picture).
    void RequestRedraw();

    // The graphics under the pixel that take the pointer, topmost first; clipped and inactive ones are
    // left out, as are those below a canvas group that lets the pointer through.
    std::vector<Graphic*> Raycast(Vector2 windowPixel);

  private:
    void SyncCanvases(const std::vector<Canvas*>& canvases) const;
    void BuildInto(DrawList& list, std::vector<const GameObject*>* owners = nullptr);

    World& world;
    IRenderer* renderer;
    Vector2 windowSize{450, 800};
    Color clearColor{0, 0, 0, 1};
    int renderHook = 0;
    long drawCount = 0;
    UiPartsCache parts;
    DrawList building;
    DrawList lastDrawn;
    bool drewOnce = false;
    SystemRegistration registration;
};

} // namespace engine
