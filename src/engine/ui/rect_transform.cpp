/*
 * Works out UI rectangles on demand from anchors, pivot, offset, size and scale. Setters pass
 * through Assign, which retires the cached layouts when a value really changes; getters read
 * Computed, which reuses its cache or lays out the parent first and then itself. A rectangle is
 * kept in unscaled units around its own pivot, while the world pivot and scale are in canvas
 * units. Conversions to and from window pixels go through the outermost canvas.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

namespace {
const Vector2 one{1, 1};
} // namespace

// A new or departing transform can change any rectangle below or beside it, so every cache is retired.
RectTransform::RectTransform() {
    MarkLayoutDirty();
}

// Only the layout values are copied; the cached layout belongs to the source's place in the tree.
RectTransform::RectTransform(const RectTransform& other)
    : Cloneable(other), anchorMin(other.anchorMin), anchorMax(other.anchorMax), pivot(other.pivot),
      anchoredPosition(other.anchoredPosition), sizeDelta(other.sizeDelta), localZ(other.localZ),
      localScale(other.localScale) {
    MarkLayoutDirty();
}

RectTransform::~RectTransform() {
    MarkLayoutDirty();
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

namespace {
template <class T>
void Assign(T& field, const T& value) {
    // Setting an equal value keeps the caches, which matters for callers that repeat the same
    // values each frame.
    if (field == value) return;
    field = value;
    RectTransform::MarkLayoutDirty();
}
} // namespace

void RectTransform::SetAnchorMin(Vector2 value) {
    Assign(anchorMin, value);
}
void RectTransform::SetAnchorMax(Vector2 value) {
    Assign(anchorMax, value);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Assign(anchorMin, min);
    Assign(anchorMax, max);
}
void RectTransform::SetPivot(Vector2 value) {
    Assign(pivot, value);
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    Assign(anchoredPosition, value);
}
void RectTransform::SetSizeDelta(Vector2 value) {
    Assign(sizeDelta, value);
}
void RectTransform::SetLocalScale(Vector3 value) {
    Assign(localScale, value);
}

// The offsets are the rectangle's corners measured from its anchors: position 10, size delta 100
// and pivot 0.5 give -40 here and 60 in OffsetMax.
Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition - sizeDelta.Scale(pivot);
}
Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + sizeDelta.Scale(one - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // The opposite corner is read before anything is assigned, because it depends on both fields
    // that change. With corners at -40 and 60 and pivot 0.5, a new minimum of 0 gives size 60 and
    // position 30, and the maximum stays at 60.
    const Vector2 max = OffsetMax();
    const Vector2 size = max - value;
    Assign(sizeDelta, size);
    Assign(anchoredPosition, value + size.Scale(pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 min = OffsetMin();
    const Vector2 size = value - min;
    Assign(sizeDelta, size);
    Assign(anchoredPosition, min + size.Scale(pivot));
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 flat = Computed().localPivot;
    return {flat.x, flat.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    Assign(localZ, value.z);
    // The inverse of the layout step: the anchor point is taken off, so the stored offset fits the
    // parent's present rectangle and the object moves if that point later moves.
    Assign(anchoredPosition, value.Flat() - AnchorReference());
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const RectTransform* parent = ParentTransform();
    // A missing parent counts as size zero, so the delta is then the size itself. In a parent 400
    // wide with anchors 0.25 and 0.75, a width of 150 needs a delta of -50. The result is not
    // pinned: stretched anchors still follow later parent changes.
    const Vector2 parentSize = parent ? parent->GetRect().Size() : Vector2{};
    Vector2 delta = sizeDelta;
    if (axis == RectAxis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        delta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    Assign(sizeDelta, delta);
}

Rect RectTransform::GetRect() const {
    return Computed().rect;
}

Rect RectTransform::WorldRect() const {
    const Layout& computed = Computed();
    const Vector2 a = computed.worldPivot + computed.rect.Min().Scale(computed.worldScale);
    const Vector2 b = computed.worldPivot + computed.rect.Max().Scale(computed.worldScale);
    // A negative scale swaps the corners, so they are sorted again on each axis.
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vector2 RectTransform::WorldPosition() const {
    return Computed().worldPivot;
}
Vector2 RectTransform::WorldScale() const {
    return Computed().worldScale;
}

std::optional<PixelRect> RectTransform::WindowRect() const {
    const Canvas* canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    return canvas->CanvasToWindow(WorldRect());
}

RectTransform* RectTransform::ParentTransform() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    // The walk goes on to the root and keeps the last match, so with nested canvases the outermost
    // one is used.
    for (const GameObject* node = &GetGameObject(); node; node = node->Parent())
        if (auto* canvas = node->GetComponent<Canvas>()) found = canvas;
    return found;
}

std::optional<Vector2> RectTransform::WindowToLocal(Vector2 windowPixel) const {
    const Canvas* canvas = GetCanvas();
    const Layout& computed = Computed();
    // A zero scale flattens the rectangle and cannot be undone, so there is no local point to
    // return.
    if (!canvas || computed.worldScale.x == 0 || computed.worldScale.y == 0) return std::nullopt;
    const Vector2 offset = canvas->WindowToCanvas(windowPixel) - computed.worldPivot;
    return Vector2{offset.x / computed.worldScale.x, offset.y / computed.worldScale.y};
}

bool RectTransform::ContainsWindowPoint(Vector2 windowPixel) const {
    const Canvas* canvas = GetCanvas();
    return canvas && WorldRect().Contains(canvas->WindowToCanvas(windowPixel));
}

// A cache holds while no layout value changed and the chain of parents is the one it was computed under;
// the chain is checked because moving an object to another parent changes no value of its own.
bool RectTransform::CacheValid() const {
    // The version is tested before the cached parent is followed: a destroyed transform retires
    // every cache, so a pointer to it is rejected here.
    if (cachedVersion != layoutVersion || cachedParentObject != GetGameObject().Parent()) return false;
    return !cachedParentTransform || cachedParentTransform->CacheValid();
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentTransform();
    if (!parent) return {};
    const Rect parentRect = parent->GetRect();
    // The point between the anchors at the pivot's fraction; for anchors 0 and 1 and pivot 0.5 it
    // is the parent's centre. Computed uses the same formula, and SetLocalPosition is exact only
    // while the two agree.
    return parentRect.Min() + parentRect.Size().Scale(Vector2::LerpEach(anchorMin, anchorMax, pivot));
}

const RectTransform::Layout& RectTransform::Computed() const {
    if (CacheValid()) return layout;
    const GameObject* parentObject = GetGameObject().Parent();
    const RectTransform* parent = parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;

    // Applies only at the top: a canvas below another rectangle is laid out like any other child.
    if (!parent && GetComponent<Canvas>()) {
        // The canvas's own object is the canvas: its pivot at the centre, its children laid out inside it.
        const Vector2 size = GetComponent<Canvas>()->Size();
        // An 800 by 600 canvas gets a rectangle from (-400, -300) and a world pivot of (400, 300),
        // so world coordinates start at 0 in its lower left corner.
        layout.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
        layout.localPivot = size / 2;
        layout.worldPivot = size / 2;
        layout.worldScale = one;
    } else {
        // Without a parent transform the object is laid out against an empty rectangle at the canvas origin.
        Rect parentRect;
        Vector2 parentPivot;
        Vector2 parentScale = one;
        if (parent) {
            const Layout& above = parent->Computed();
            parentRect = above.rect;
            parentPivot = above.worldPivot;
            parentScale = above.worldScale;
        }
        // Anchors give a share of the parent and the delta is added: a parent 400 wide with
        // anchors 0 and 1 and delta -40 gives 360.
        const Vector2 size = parentRect.Size().Scale(anchorMax - anchorMin) + sizeDelta;
        // Placed so that the pivot is the origin: width 360 and pivot 0.5 start at -180.
        layout.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        layout.localPivot = parentRect.Min() +
                            parentRect.Size().Scale(Vector2::LerpEach(anchorMin, anchorMax, pivot)) +
                            anchoredPosition;
        // The parent's scale moves the pivot; the object's own scale does not, and affects only
        // its content and children.
        layout.worldPivot = parentPivot + layout.localPivot.Scale(parentScale);
        layout.worldScale = parentScale.Scale(localScale.Flat());
    }
    // These are the three values CacheValid compares, so both branches must reach this point with
    // the layout filled in.
    cachedVersion = layoutVersion;
    cachedParentObject = parentObject;
    cachedParentTransform = parent;
    return layout;
}

} // namespace engine
