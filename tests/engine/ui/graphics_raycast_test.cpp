/*
 * Checks which graphics lie under a pointer position and in what order they are reported. Each
 * test lays out boxes, then HitsAt() turns a canvas point into window pixels, casts there and
 * returns the names of the hit objects. The hit order is the reverse of the drawing order, so what
 * the user sees on top comes first.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_test_world.h"

using namespace engine;

namespace {

// A 900 x 1600 window: two pixels a canvas unit, pixel y = 1600 - 2 * canvas y.
struct RaycastTest : engine::testing::UiTestWorld {
    // Runs before each test body. The arithmetic in HitsAt() holds only for this window size.
    RaycastTest() { ResizeWindow({900, 1600}); }

    Image& Box(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        RectTransform& rect = Place(parent, name, {{0, 0}, {0, 0}, {0, 0}, position, size});
        return rect.GetGameObject().AddComponent<Image>();
    }

    // Canvas point (20, 20), for example, becomes pixel (40, 1560). The order of the names is the
    // order the raycast returned.
    std::vector<std::string> HitsAt(Vector2 canvasPoint) {
        std::vector<std::string> names;
        for (Graphic* graphic : ui.Raycast({canvasPoint.x * 2, 1600 - canvasPoint.y * 2}))
            names.push_back(graphic->GetGameObject().Name());
        return names;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(RaycastTest, HitsComeTopmostFirst) {
    Image& panel = Box(canvasObject, "Panel", {0, 0}, {200, 200});
    Box(panel.GetGameObject(), "Button", {10, 10}, {50, 50});
    Box(canvasObject, "Overlay", {40, 40}, {100, 100});
    GameObject& popupObject = world.PersistentScene().CreateRoot("Popup");
    // The higher sort order puts the whole popup in front of the fixture's canvas.
    popupObject.AddComponent<Canvas>().SetSortOrder(3);
    RectTransform::Of(popupObject);
    Box(popupObject, "Dialog", {0, 0}, {45, 45});

    struct Case {
        Vector2 point;
        Names hits;
    };
    // At (20, 20) the overlay is missed because it starts at 40. At (50, 50) the dialog, which
    // ends at 45, is missed instead. At (150, 150) the overlay has ended at 140 and only the panel
    // is left.
    for (const Case& test : std::vector<Case>{{{20, 20}, {"Dialog", "Button", "Panel"}},
                                              {{50, 50}, {"Overlay", "Button", "Panel"}},
                                              {{150, 150}, {"Panel"}},
                                              {{300, 300}, {}}})
        EXPECT_EQ(HitsAt(test.point), test.hits) << test.point.x << "," << test.point.y;
}

// All these boxes cover the tested point, so a name is missing only because of its own exclusion
// and not because of its place.
TEST_F(RaycastTest, ObjectsThatTakeNoPointerAreLeftOut) {
    Box(canvasObject, "Panel", {0, 0}, {200, 200});
    Box(canvasObject, "Decoration", {0, 0}, {200, 200}).SetRaycastTarget(false);
    Box(canvasObject, "Hidden", {0, 0}, {200, 200}).GetGameObject().SetActive(false);
    Box(canvasObject, "Disabled", {0, 0}, {200, 200}).SetEnabled(false);
    Image& inactiveParent = Box(canvasObject, "InactiveParent", {0, 0}, {200, 200});
    Box(inactiveParent.GetGameObject(), "UnderInactive", {0, 0}, {200, 200});
    inactiveParent.GetGameObject().SetActive(false);
    Image& passThrough = Box(canvasObject, "PassThrough", {0, 0}, {200, 200});
    Box(passThrough.GetGameObject(), "UnderPassThrough", {0, 0}, {200, 200});
    // The setting reaches down from the group: the box that carries it and the child below both
    // let the pointer through.
    passThrough.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    // Fully transparent graphics still take the pointer: they are how invisible hit areas are made.
    Image& clear = Box(canvasObject, "Clear", {0, 0}, {200, 200});
    clear.SetColor({1, 1, 1, 0});

    EXPECT_EQ(HitsAt({100, 100}), (Names{"Clear", "Panel"}));
}

// In canvas units the viewport spans y 100 to 200, the content -200 to 300 and the row 0 to 20.
// The points at y 10 and 250 are therefore inside the content but outside the viewport.
TEST_F(RaycastTest, AMaskHidesWhatItClipsFromThePointer) {
    Image& viewport = Box(canvasObject, "Viewport", {0, 100}, {100, 100});
    viewport.GetGameObject().AddComponent<RectMask>();
    Image& content = Box(viewport.GetGameObject(), "Content", {0, -300}, {100, 500});
    Box(content.GetGameObject(), "Row", {0, 200}, {100, 20});

    EXPECT_EQ(HitsAt({50, 150}), (Names{"Content", "Viewport"}));
    // Below the viewport the content is drawn clipped away, so it cannot be hit there.
    EXPECT_EQ(HitsAt({50, 10}), Names{});
    EXPECT_EQ(HitsAt({50, 250}), Names{});

    // With the mask off, the point at y 10 reaches the row and the content. The viewport is still
    // not hit, since its own rectangle starts at 100.
    viewport.GetGameObject().GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ(HitsAt({50, 10}), (Names{"Row", "Content"}));
}

TEST_F(RaycastTest, ScaledObjectsAreHitWhereTheyAreDrawn) {
    Image& box = Box(canvasObject, "Box", {100, 100}, {20, 20});
    box.GetRectTransform()->SetLocalScale({3, 3, 1});
    // The box grows from its bottom-left pivot to cover 100 to 160. Unscaled it would end at 120
    // and this point would miss.
    EXPECT_EQ(HitsAt({150, 150}), (Names{"Box"}));
    EXPECT_EQ(HitsAt({99, 150}), Names{});
}
