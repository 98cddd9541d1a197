#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_parts.h"

#include <optional>

namespace engine {

class Canvas;
class GameObject;

enum class RectAxis { Horizontal, Vertical };

// Where a UI object sits in its parent, in the classic anchor model:
//   corners in the parent = lerp(parentRect, anchorMin) + offsetMin and lerp(parentRect, anchorMax) +
//   offsetMax, sizeDelta = offsetMax - offsetMin, anchoredPosition = the pivot's offset from lerp(anchorMin,
//   anchorMax, pivot) of the parent's rect.
// The object of a Canvas at the top of a tree always fills the canvas, whatever its own values say.
//
// Computed rectangles are cached until any layout value anywhere changes (the layout version), so drawing
// and hit-testing a tree of hundreds of objects reuses one pass of arithmetic per object.
class RectTransform final : public Cloneable<RectTransform> {
  public:
    RectTransform();
    RectTransform(const RectTransform& other);
    ~RectTransform() override;
    void OnDestroy() override { MarkLayoutDirty(); }

    // The object's RectTransform, added when it has none: the one line that puts an object on the UI.
    static RectTransform& Of(GameObject& object);

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // Derived from anchoredPosition and sizeDelta; setting one corner keeps the other where it is.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // The pivot relative to the parent's pivot; setting it moves anchoredPosition to match.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);
    // Scales the drawn rectangle and the children about the pivot.
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);
    // Makes the rectangle `size` long along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The rectangle in its own units, relative to the pivot.
    Rect GetRect() const;
    // The rectangle on the canvas: canvas units, origin at the canvas's bottom left, y up.
    Rect WorldRect() const;
    // The pivot on the canvas.
    Vector2 WorldPosition() const;
    // Product of the local scales from the canvas down to this object.
    Vector2 WorldScale() const;
    // The rectangle in window pixels, or absent when the object is not under a canvas.
    std::optional<PixelRect> WindowRect() const;

    // The parent's RectTransform, or null at the top of a tree.
    RectTransform* ParentTransform() const;
    // The canvas at the top of this object's tree, or null.
    Canvas* GetCanvas() const;

    // A window pixel as a point in this object's units relative to its pivot (compare with GetRect()).
    std::optional<Vector2> WindowToLocal(Vector2 windowPixel) const;
    bool ContainsWindowPoint(Vector2 windowPixel) const;

    // Counts every change of any layout value; equal versions mean every rectangle is where it was.
    static unsigned long LayoutVersion() { return layoutVersion; }
    static void MarkLayoutDirty() { ++layoutVersion; }

  private:
    struct Layout {
        Rect rect;
        Vector2 localPivot;
        Vector2 worldPivot;
        Vector2 worldScale{1, 1};
    };

    const Layout& Computed() const;
    bool CacheValid() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    float localZ = 0;
    Vector3 localScale{1, 1, 1};

    UiPartToken partToken;
    mutable Layout layout;
    mutable unsigned long cachedVersion = 0;
    mutable const GameObject* cachedParentObject = nullptr;
    mutable const RectTransform* cachedParentTransform = nullptr;

    static inline unsigned long layoutVersion = 1;
};

} // namespace engine
