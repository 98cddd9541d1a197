/*
 * Builds widgets with a UiBuilder on the 450 x 800 test canvas and reads their components back to
 * see which values came from the style and which from the call. The fixture's builder holds one
 * fully filled style, which both tests share. Each widget is made as a child of the canvas, so its
 * world rectangle follows from the canvas size and its Placement.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "ui_test_world.h"

using namespace engine;
using engine::testing::ExpectRectNear;

namespace {

constexpr Color ink{0.1f, 0.2f, 0.3f, 1};
constexpr Color card{0.9f, 0.9f, 0.8f, 1};
constexpr Color shade{0, 0, 0, 0.3f};
// ShrinkTextToFit is what the label test later sees as BestFit, and the sprite, its border and its
// pixels-per-unit value must come back unchanged from Rounded.
constexpr UiStyle roundedStyle{.Ink = ink,
                               .Card = card,
                               .Shade = shade,
                               .ShadeOffset = {1, -3},
                               .BodySize = 18,
                               .ShrinkTextToFit = true,
                               .RoundedSprite = "panel",
                               .RoundedBorder = {20, 20, 20, 20},
                               .RoundedPixelsPerUnit = 1.6f};

struct UiBuilderTest : engine::testing::UiTestWorld {
    const UiBuilder make{roundedStyle};
};

} // namespace

// What a label leaves out comes from the style; what it says wins.
TEST_F(UiBuilderTest, ALabelTakesTheStyleWhereItsOwnStyleIsSilent) {
    struct Case {
        const char* label;
        LabelStyle style;
        float size;
        Color color;
        bool bold;
        TextAnchor alignment;
    };
    // The first case passes an empty LabelStyle, so 18 and ink must come from roundedStyle. That
    // style says nothing of weight or alignment, so plain and MiddleLeft are what a silent label
    // gets.
    const std::vector<Case> cases{
        {"all from the style", {}, 18, ink, false, TextAnchor::MiddleLeft},
        {"own size and colour",
         {.Size = 30, .Bold = true, .Alignment = TextAnchor::UpperRight, .Color = Color{1, 0, 0, 1}},
         30,
         {1, 0, 0, 1},
         true,
         TextAnchor::UpperRight},
    };
    for (const Case& test : cases) {
        Text& label = make.Label(canvasObject, test.label, "Hello", Placement::Fill(), test.style);
        EXPECT_EQ(label.FontSize(), test.size) << test.label;
        EXPECT_EQ(label.GetColor(), test.color) << test.label;
        EXPECT_EQ(label.Bold(), test.bold) << test.label;
        EXPECT_EQ(label.Alignment(), test.alignment) << test.label;
        EXPECT_TRUE(label.BestFit()) << test.label;
        // A label never takes a tap meant for the control under it.
        EXPECT_FALSE(label.RaycastTarget()) << test.label;
        ExpectRectNear(label.GetRectTransform()->WorldRect(), {0, 0, 450, 800}, test.label);
    }
}

TEST_F(UiBuilderTest, RoundedPanelsAndCardsUseTheStylesSpriteAndShadow) {
    const Image& rounded =
        *make.Rounded(canvasObject, "Rounded", Placement::Fill(), {0, 1, 0, 1}).GetComponent<Image>();
    EXPECT_EQ(rounded.Sprite(), "panel");
    EXPECT_EQ(rounded.Border(), (SliceBorder{20, 20, 20, 20}));
    EXPECT_FLOAT_EQ(rounded.PixelsPerUnitMultiplier(), 1.6f);
    EXPECT_EQ(rounded.GetColor(), (Color{0, 1, 0, 1}));

    GameObject& made = make.Card(canvasObject, "Card", Placement::Fill(8));
    EXPECT_EQ(made.GetComponent<Image>()->GetColor(), card);
    const Shadow* shadow = made.GetComponent<Shadow>();
    // Asserted rather than expected, because the next checks dereference the pointer.
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->EffectColor(), shade);
    EXPECT_EQ(shadow->EffectDistance(), (Vector2{1, -3}));

    // A style without a sprite makes plain rectangles.
    const UiBuilder plain{UiStyle{}};
    const Image& flat =
        *plain.Rounded(canvasObject, "Flat", Placement::Fill(), {0, 0, 1, 1}).GetComponent<Image>();
    EXPECT_TRUE(flat.Sprite().empty());
    // Without a sprite the border is absent altogether, which differs from a border of zero
    // widths.
    EXPECT_FALSE(flat.Border().has_value());
    EXPECT_EQ(flat.GetColor(), (Color{0, 0, 1, 1}));
}
