/*
 * Switches the screen fix on and off in the settings and checks that the bottom edge of the
 * full-screen rectangle, the checkbox and the stored setting change together.
 */
#include "engine/ui/rect_transform.h"
#include "game_screen_test.h"

namespace {

class ScreenFix : public GameScreenTest {
  protected:
    float BottomLift() { return engine::RectTransform::Of(game.Get("Canvas/FullScreen")).OffsetMin().y; }
};

TEST_F(ScreenFix, IsOffUntilSwitchedOnAndLiftsTheBottomBy32) {
    LaunchAgainIn("01");
    EXPECT_EQ(BottomLift(), 0);
    EXPECT_EQ(game.Sprite("Page_5/CheckFix/Image"), "boxEmpty");
    EXPECT_EQ(game.Prefs().GetInt("ScreenFix"), 0);

    game.Tap("Page_0/Settings");
    game.Tap("Page_5/CheckFix");
    EXPECT_EQ(game.Prefs().GetInt("ScreenFix"), 1);
    EXPECT_EQ(BottomLift(), 32);
    // Only the bottom edge moves; the left one stays at 0.
    EXPECT_EQ(engine::RectTransform::Of(game.Get("Canvas/FullScreen")).OffsetMin().x, 0);
    EXPECT_EQ(game.Sprite("Page_5/CheckFix/Image"), "boxChecked");

    // Nothing is tapped after this launch, so the lift must come from the stored 1.
    game.Launch();
    EXPECT_EQ(BottomLift(), 32);
    EXPECT_EQ(game.Sprite("Page_5/CheckFix/Image"), "boxChecked");

    game.Tap("Page_0/Settings");
    game.Tap("Page_5/CheckFix");
    EXPECT_EQ(game.Prefs().GetInt("ScreenFix"), 0);
    EXPECT_EQ(BottomLift(), 0);
}

} // namespace
