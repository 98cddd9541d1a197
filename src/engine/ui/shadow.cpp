/*
 * Draws a drop shadow by replaying the commands the object's graphics have already drawn.
 * AppendShadow copies each command, moves it by the effect distance in window pixels, recolours it
 * and appends it to the output, while Rebuild marks the object's graphics dirty.
 */
#include "engine/ui/shadow.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <type_traits>

namespace engine {

void Shadow::Rebuild() {
    for (const auto& component : GetGameObject().Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->SetDirty();
}

// `drawn` must not view the storage of `out`, because appending can move that storage while the
// loop still reads from it. With a scale factor of 2 and a world scale of 1, the distance (1, -1)
// becomes a shift of (2, 2) pixels, right and down.
void Shadow::AppendShadow(std::span<const DrawCommand> drawn, const Canvas& canvas, Vector2 worldScale,
                          std::vector<DrawCommand>& out) const {
    const float scale = canvas.ScaleFactor();
    // Window pixels run downwards, so the upward canvas distance flips its y.
    const Vector2 shift{effectDistance.x * worldScale.x * scale, -effectDistance.y * worldScale.y * scale};
    auto tint = [&](Color original) {
        Color shade = effectColor;
        // Half-opaque shade under a half-opaque graphic ends at 0.5 * 0.5 = 0.25.
        if (useGraphicAlpha) shade.a *= original.a;
        return shade;
    };
    auto move = [&](PixelRect& rect) {
        rect.x += shift.x;
        rect.y += shift.y;
    };
    for (const DrawCommand& command : drawn) {
        DrawCommand copy = command;
        std::visit(
            [&](auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, FillRectCommand> || std::is_same_v<Item, SpriteCommand>) {
                    move(item.rect);
                    item.color = tint(item.color);
                } else if constexpr (std::is_same_v<Item, TextCommand>) {
                    item.position += shift;
                    item.color = tint(item.color);
                } else if constexpr (std::is_same_v<Item, TrianglesCommand>) {
                    for (Vertex& vertex : item.vertices) {
                        vertex.position += shift;
                        vertex.color = tint(vertex.color);
                    }
                } else if constexpr (std::is_same_v<Item, PushClipCommand>) {
                    // The clip moves with the contents, or the shadow would be cut at the
                    // graphic's edges.
                    move(item.rect);
                }
            },
            copy);
        out.push_back(std::move(copy));
    }
}

} // namespace engine
