/*
 * Checks the draw commands a UI scene turns into: which graphics appear, in what order, with which
 * pixel rectangles and colours, and when a frame redraws at all. The tests build boxes under the
 * fixture's canvas, then either step the world and look at what reached the renderer, or take the
 * list straight from Commands(). Order matters, because a later command paints over an earlier
 * one, so the checks index into the list by position. Canvas y runs up from the bottom, while the
 * y of a pixel rectangle runs down from the top.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "ui_test_world.h"

using namespace engine;

namespace {

struct DrawListTest : engine::testing::UiTestWorld {
    // A plain-colour box at canvas position (x, y), bottom-left pivot.
    Image& Box(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
        // Both anchors and the pivot sit at the parent's bottom left, so position is the offset
        // between the two bottom-left corners and size is the literal size, whatever the parent
        // measures.
        RectTransform& rect = Place(parent, name, {{0, 0}, {0, 0}, {0, 0}, position, size});
        return rect.GetGameObject().AddComponent<Image>(color);
    }

    // Builds the list on demand, without a world step, so a test can look at the scene between two
    // changes.
    std::vector<DrawCommand> Commands() { return ui.BuildDrawList().commands; }
};

const Color red{1, 0, 0, 1};
const Color green{0, 1, 0, 1};
const Color blue{0, 0, 1, 1};

} // namespace

// DrawCalls() is a running total, so an idle frame shows as a count that stays put. After the
// first draw, each change is followed by exactly one step and must raise the total by one, from 1
// up to 5.
TEST_F(DrawListTest, AnUnchangedFrameDrawsNothingAndAChangedOneDraws) {
    Image& box = Box(canvasObject, "Box", {10, 10}, {50, 50}, red);
    RectTransform::Of(canvasObject.CreateChild("Label")).GetGameObject().AddComponent<Text>("hello", 12);
    world.Step(0.016);
    EXPECT_EQ(renderer.DrawCalls(), 1);
    world.StepFrames(3, 0.016);
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_EQ(ui.DrawCount(), 1);

    box.SetColor(green);
    world.Step(0.016);
    EXPECT_EQ(renderer.DrawCalls(), 2);
    // Stops the test here if the list is empty, since indexing an empty vector on the next line
    // would be undefined.
    ASSERT_FALSE(renderer.LastList().commands.empty());
    // The box was created before the label, so its fill is command 0.
    EXPECT_EQ(std::get<FillRectCommand>(renderer.LastList().commands[0]).color, green);

    box.GetRectTransform()->SetAnchoredPosition({20, 10});
    world.Step(0.016);
    EXPECT_EQ(renderer.DrawCalls(), 3);

    box.GetGameObject().SetActive(false);
    world.Step(0.016);
    EXPECT_EQ(renderer.DrawCalls(), 4);

    // Nothing in the scene has changed since the last step, so this fifth draw can come only from
    // the request.
    ui.RequestRedraw();
    world.Step(0.016);
    EXPECT_EQ(renderer.DrawCalls(), 5);
}

// The expected order is depth first: a parent, its child, then the parent's next sibling. The
// overlay is created before the other boxes yet comes last, which shows that the sort order of the
// canvas decides and not the order of creation.
TEST_F(DrawListTest, ParentsDrawBeforeChildrenAndCanvasesInSortOrder) {
    GameObject& overlayObject = world.PersistentScene().CreateRoot("Overlay");
    overlayObject.AddComponent<Canvas>().SetSortOrder(5);
    RectTransform::Of(overlayObject);
    Box(overlayObject, "OnTop", {0, 0}, {10, 10}, blue);
    Image& parent = Box(canvasObject, "Parent", {0, 0}, {100, 100}, red);
    Box(parent.GetGameObject(), "Child", {0, 0}, {10, 10}, green);
    Box(canvasObject, "Sibling", {0, 0}, {10, 10}, Color{1, 1, 0, 1});

    std::vector<Color> order;
    // std::get throws if a command holds another type, so this loop also checks that the list
    // consists of plain fills.
    for (const DrawCommand& command : Commands()) order.push_back(std::get<FillRectCommand>(command).color);
    EXPECT_EQ(order, (std::vector<Color>{red, green, Color{1, 1, 0, 1}, blue}));
}

// Each object has a single reason to be skipped: its object is inactive, its component is
// disabled, its alpha is 0, its width is 0, or an ancestor is inactive. An empty list therefore
// needs all five rules to work.
TEST_F(DrawListTest, InactiveDisabledAndInvisibleGraphicsDrawNothing) {
    Box(canvasObject, "Hidden", {0, 0}, {10, 10}, red).GetGameObject().SetActive(false);
    Box(canvasObject, "Disabled", {0, 0}, {10, 10}, red).SetEnabled(false);
    Box(canvasObject, "Clear", {0, 0}, {10, 10}, Color{1, 0, 0, 0});
    Box(canvasObject, "Empty", {0, 0}, {0, 10}, red);
    Image& parent = Box(canvasObject, "InactiveParent", {0, 0}, {10, 10}, red);
    Box(parent.GetGameObject(), "Child", {0, 0}, {10, 10}, red);
    // Only the parent is switched off. The child keeps its own active flag, so it must be left out
    // because of what is above it.
    parent.GetGameObject().SetActive(false);
    EXPECT_TRUE(Commands().empty());
}

// Colours multiply channel by channel. For the first box (1, 1, 0.5, 1) times the theme (0.5, 1,
// 1, 1) gives (0.5, 1, 0.5, 1), and the group's 0.5 then halves the alpha in the command.
// DrawnColor() stops before the group, so its alpha is still 1.
TEST_F(DrawListTest, MaterialColourAndCanvasGroupAlphaTintTheGraphic) {
    auto theme = Material::Create("Theme", {0.5f, 1, 1, 1});
    Image& first = Box(canvasObject, "First", {0, 0}, {10, 10}, {1, 1, 0.5f, 1});
    Image& second = Box(canvasObject, "Second", {0, 0}, {10, 10}, {1, 1, 1, 1});
    first.SetMaterial(theme);
    second.SetMaterial(theme);
    // The group sits on the canvas object, above both boxes, so both commands come out with alpha
    // 0.5.
    canvasObject.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    EXPECT_EQ(first.DrawnColor(), (Color{0.5f, 1, 0.5f, 1}));

    auto commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(std::get<FillRectCommand>(commands[0]).color, (Color{0.5f, 1, 0.5f, 0.5f}));
    EXPECT_EQ(std::get<FillRectCommand>(commands[1]).color, (Color{0.5f, 1, 1, 0.5f}));

    // One shared material recolours every graphic that uses it.
    theme->SetColor({1, 0, 0, 1});
    // This step uses up the redraw caused by the changes so far, so the count taken next is a
    // clean baseline for the one below.
    world.Step(0.016);
    const int draws = renderer.DrawCalls();
    // The overload that names the property sets the same colour as the plain one. Two boxes share
    // the material, yet the next step must add one draw, not two.
    theme->SetColor(Material::MainColor, {0, 0, 1, 1});
    world.Step(0.016);
    EXPECT_EQ(renderer.DrawCalls(), draws + 1);
    EXPECT_EQ(std::get<FillRectCommand>(renderer.LastList().commands[1]).color, (Color{0, 0, 1, 0.5f}));
}

// The clip opens before the masked object's own fill and closes after its last descendant, so the
// viewport and its content lie between push and pop, while the sibling made afterwards lies
// outside.
TEST_F(DrawListTest, MasksClipTheirSubtree) {
    ResizeWindow({900, 1600});
    Image& viewport = Box(canvasObject, "Viewport", {10, 20}, {100, 50}, red);
    viewport.GetGameObject().AddComponent<RectMask>();
    Box(viewport.GetGameObject(), "Content", {0, 0}, {100, 500}, green);
    Box(canvasObject, "After", {0, 0}, {10, 10}, blue);

    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 5u);
    // At two pixels a unit, the viewport's top edge is at canvas y 20 + 50 = 70, which is 140
    // pixels above the bottom of the window. The rectangle therefore starts at y 1600 - 140 and
    // measures 200 by 100.
    EXPECT_EQ(std::get<PushClipCommand>(commands[0]).rect, (PixelRect{20, 1600 - 140, 200, 100}));
    EXPECT_EQ(std::get<FillRectCommand>(commands[1]).color, red);
    EXPECT_EQ(std::get<FillRectCommand>(commands[2]).color, green);
    EXPECT_TRUE(std::holds_alternative<PopClipCommand>(commands[3]));
    EXPECT_EQ(std::get<FillRectCommand>(commands[4]).color, blue);
}

// Graphics are dropped one by one and not by subtree: a graphic wholly outside the mask leaves the
// list, but its children are still tested on their own. Something cut only in part stays whole in
// the list and is left to the clip.
TEST_F(DrawListTest, WhatAMaskCutsAwayWholeIsLeftOutAndWhatItCutsInPartIsKept) {
    ResizeWindow({900, 1600});
    Image& viewport = Box(canvasObject, "Viewport", {10, 20}, {100, 50}, red);
    viewport.GetGameObject().AddComponent<RectMask>();
    // Spans -20 to 20 in the viewport's own units, where the view is 0 to 50, so its upper half
    // shows and it must be kept.
    Box(viewport.GetGameObject(), "Across", {0, -20}, {100, 40}, green);
    Image& below = Box(viewport.GetGameObject(), "Below", {0, -300}, {100, 50}, blue);
    // A label scrolled far above the view, with a child of its own that is back inside it.
    RectTransform& above =
        Place(viewport.GetGameObject(), "Above", {{0, 0}, {0, 0}, {0, 0}, {0, 400}, {100, 20}});
    above.GetGameObject().AddComponent<Text>("gone", 12);
    // The parent starts at 400, so this box covers 10 to 20 in the viewport and is visible
    // although its parent is not.
    Box(above.GetGameObject(), "Back", {0, -390}, {10, 10}, blue);
    Box(canvasObject, "Outside", {0, 700}, {10, 10}, green);

    const auto commands = Commands();
    // Six commands: push, viewport, "Across", "Back", pop, "Outside". "Below" and "Back" are both
    // blue, so it is this count that shows only one of them was drawn.
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_TRUE(std::holds_alternative<PushClipCommand>(commands[0]));
    EXPECT_EQ(std::get<FillRectCommand>(commands[1]).color, red);
    EXPECT_EQ(std::get<FillRectCommand>(commands[2]).color, green);
    EXPECT_EQ(std::get<FillRectCommand>(commands[3]).color, blue) << "the child inside the view";
    EXPECT_TRUE(std::holds_alternative<PopClipCommand>(commands[4]));
    EXPECT_EQ(std::get<FillRectCommand>(commands[5]).color, green) << "no mask cuts what lies outside one";

    // It now covers 40 to 90 and overlaps the view by 10 units, which adds one command to the six.
    below.GetRectTransform()->SetAnchoredPosition({0, 40});
    EXPECT_EQ(Commands().size(), 7u) << "scrolled into the view, it draws again";
}

// The first three images give one command each. The part-filled sprite gives three, because it is
// wrapped in a clip of its own, which makes six.
TEST_F(DrawListTest, ImagesDrawSpritesSlicedFilledAndInTheirOwnShape) {
    ResizeWindow({900, 1600});
    renderer.AddSprite("panel", {64, 64});
    // This size is where the 2:1 shape checked below comes from.
    renderer.AddSprite("wide", {100, 50});
    Image& sliced = Box(canvasObject, "Sliced", {0, 0}, {100, 100}, red);
    sliced.SetSprite("panel", SliceBorder{8, 8, 8, 8});
    Image& shaped = Box(canvasObject, "Shaped", {0, 0}, {100, 100}, red);
    shaped.SetSprite("wide");
    shaped.SetPreserveAspect(true);
    Image& bar = Box(canvasObject, "Bar", {0, 0}, {100, 10}, green);
    bar.SetFillAmount(0.25f);
    Image& gauge = Box(canvasObject, "Gauge", {0, 0}, {100, 10}, green);
    gauge.SetSprite("panel");
    gauge.SetFillAmount(0.5f);

    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 6u);
    const auto& slicedSprite = std::get<SpriteCommand>(commands[0]);
    EXPECT_EQ(slicedSprite.sprite, "panel");
    EXPECT_EQ(slicedSprite.border, (SliceBorder{8, 8, 8, 8}));
    // The border is passed on in its own units, and the scale beside it equals the window's two
    // pixels a canvas unit.
    EXPECT_EQ(slicedSprite.borderScale, 2);
    EXPECT_EQ(slicedSprite.rect, (PixelRect{0, 1400, 200, 200}));
    // A 2:1 sprite in a square keeps its shape, centred by the pivot... which is the bottom left here.
    EXPECT_EQ(std::get<SpriteCommand>(commands[1]).rect, (PixelRect{0, 1500, 200, 100}));
    // Without a sprite there is no picture to distort, so the fill itself is shortened: a quarter
    // of 100 units is 25, or 50 pixels, and no clip is needed.
    EXPECT_EQ(std::get<FillRectCommand>(commands[2]).rect, (PixelRect{0, 1580, 50, 20}));
    // A part-filled sprite is cut rather than squeezed.
    EXPECT_EQ(std::get<PushClipCommand>(commands[3]).rect, (PixelRect{0, 1580, 100, 20}));
    // The sprite keeps its full 200 pixels. Only the clip before it is halved to 100.
    EXPECT_EQ(std::get<SpriteCommand>(commands[4]).rect, (PixelRect{0, 1580, 200, 20}));
    EXPECT_TRUE(std::holds_alternative<PopClipCommand>(commands[5]));
}

// The shadow comes first in the list so that the graphic paints over it. Its offset is in canvas
// units with y up: (2, -3) becomes 4 pixels right and 6 pixels down.
TEST_F(DrawListTest, ShadowDrawsTheShapeShiftedBehindTheGraphic) {
    ResizeWindow({900, 1600});
    Image& box = Box(canvasObject, "Box", {10, 10}, {50, 50}, {1, 0, 0, 0.5f});
    Shadow& shadow = box.GetGameObject().AddComponent<Shadow>();
    shadow.SetEffectDistance({2, -3});
    shadow.SetEffectColor({0, 0, 0, 0.8f});

    auto commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    const auto& shade = std::get<FillRectCommand>(commands[0]);
    const auto& face = std::get<FillRectCommand>(commands[1]);
    EXPECT_EQ(face.rect, (PixelRect{20, 1600 - 120, 100, 100}));
    EXPECT_EQ(shade.rect, (PixelRect{24, 1600 - 120 + 6, 100, 100}));
    // The shadow's alpha is multiplied by that of the graphic, 0.8 * 0.5 = 0.4, so a faded box
    // casts a fainter shadow. Its red is 0 because the other channels do not come from the box.
    EXPECT_FLOAT_EQ(shade.color.a, 0.4f);
    EXPECT_EQ(shade.color.r, 0);

    const unsigned long version = box.Version();
    // Rebuilding the shadow must raise the version of the graphic on the same object, since that
    // graphic's output includes the shadow.
    shadow.Rebuild();
    EXPECT_GT(box.Version(), version);

    shadow.SetEnabled(false);
    EXPECT_EQ(Commands().size(), 1u);
}

// The list is built once before anything changes, so a set of graphics remembered from that first
// build would show up as a wrong count in the later ones.
TEST_F(DrawListTest, GraphicsAddedOrDestroyedAfterAFrameAreSeenAtOnce) {
    Image& box = Box(canvasObject, "Box", {0, 0}, {10, 10}, red);
    EXPECT_EQ(Commands().size(), 1u);

    GameObject& object = box.GetGameObject();
    object.AddComponent<Shadow>();
    object.CreateChild("Late").AddComponent<Image>(blue);
    // Here the rect transform is asked for after the image was added, the reverse of the order in
    // Box().
    RectTransform::Of(*object.FindChild("Late"));
    EXPECT_EQ(Commands().size(), 3u);

    // This destroys the image component and not its object, so the child "Late" lives on. The
    // shadow left behind has no graphic to draw for, and the count drops from 3 to 1 even before
    // the next step.
    world.Destroy(box);
    EXPECT_EQ(Commands().size(), 1u);
    world.Step(0.016);
    EXPECT_EQ(Commands().size(), 1u);
    EXPECT_EQ(std::get<FillRectCommand>(Commands()[0]).color, blue);
}

// The copy must carry over the components, the child and their settings, and then change
// independently: the copy gets new text and a new place, while the template must still say "first"
// at its old spot.
TEST_F(DrawListTest, AnInstantiatedCopyDrawsLikeItsTemplateWhereverItIsPlaced) {
    Image& row = Box(canvasObject, "Row", {0, 0}, {100, 20}, red);
    row.GetGameObject().AddComponent<Shadow>();
    RectTransform& labelRect =
        Place(row.GetGameObject(), "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    labelRect.GetGameObject().AddComponent<Text>("<b>first</b>", 10);

    // The copy is added to the same canvas after the original, so its three commands follow the
    // original's.
    GameObject& copy = world.Instantiate(row.GetGameObject(), &canvasObject);
    copy.GetComponent<RectTransform>()->SetAnchoredPosition({0, 100});
    copy.FindChild("Label")->GetComponent<Text>()->SetText("<b>second</b>");

    const auto commands = Commands();
    // Each row: its shadow, its face, its label.
    ASSERT_EQ(commands.size(), 6u);
    // The window keeps the fixture's size here, with one pixel a unit on a canvas 800 high: 800 -
    // 20 = 780 for the template, and 800 - 100 - 20 = 680 for the copy.
    EXPECT_EQ(std::get<FillRectCommand>(commands[1]).rect, (PixelRect{0, 780, 100, 20}));
    EXPECT_EQ(std::get<TextCommand>(commands[2]).text, "first");
    // No test line sets the shadow's colour and the row is opaque, so 0.5 is the default alpha of
    // a shadow, found here on the copied one.
    EXPECT_EQ(std::get<FillRectCommand>(commands[3]).color.a, 0.5f);
    EXPECT_EQ(std::get<FillRectCommand>(commands[4]).rect, (PixelRect{0, 680, 100, 20}));
    const auto& copiedText = std::get<TextCommand>(commands[5]);
    EXPECT_EQ(copiedText.text, "second");
    // The tags are gone from the text and come back as this flag, so text set on the copy is
    // parsed as well.
    EXPECT_TRUE(copiedText.bold);
}
