/*
 * Boots the headless game on a temporary data folder and compares what the renderer recorded with
 * what the UI holds. The fixture runs one frame at a time until the game scene is active, and each
 * test takes over from exactly that frame. One test compares the renderer's last draw list with a
 * freshly built one. The other moves the pointer onto a button and off it, checks the damaged and
 * presented rectangles, then compares the window's pixels with a screenshot.
 */
#include "engine/sdl/picture.h"
#include "engine/services/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/game_manager.h"
#include "game_host.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

class GameHostDrawingTest : public ::testing::Test {
  protected:
    GameHostDrawingTest() : host(Options(folder)) {}

    static AppOptions Options(const TempFolder& data) {
        AppOptions options;
        options.Headless = true;
        options.DataFolder = data.Path() / "data";
        return options;
    }

    // False as well while no scene is active, so it can be asked from the first frame on.
    bool GameIsOpen() {
        const engine::Scene* active = host.GetWorld().ActiveScene();
        return active && active->Name() == "game";
    }

    // Stops right after the frame that made the game scene active; the first-frame test depends on
    // no further frame having run. If the scene has not opened after 2000 frames the check fails.
    void BootToTheGame() {
        for (int frame = 0; frame < 2000 && !GameIsOpen(); ++frame) host.App().Run(1);
        ASSERT_TRUE(GameIsOpen());
    }

    // Must stay above host: members are built in declaration order, and the host's options take
    // their path from the folder. Destruction runs the other way, so the host goes first.
    TempFolder folder;
    GameHost host;
};

// Smallest whole-pixel rectangle that covers a fractional one. With x 10.4 and width 20.2 the left
// edge is 10, the right edge ceil(30.6) = 31 and the width 21; rounding the width by itself could
// miss the last column.
SDL_Rect Around(const engine::PixelRect& rect) {
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    return {left, top, static_cast<int>(std::ceil(rect.x + rect.width)) - left,
            static_cast<int>(std::ceil(rect.y + rect.height)) - top};
}

// Shared edges count as inside, so a rectangle contains itself.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

TEST_F(GameHostDrawingTest, FirstPresentedFrameOfTheGameScreenIsTheStartedScreenWithItsTexts) {
    BootToTheGame();
    // The frame that opened the game screen is the one on screen now.
    const auto* game = host.GetWorld().FindObjectOfType<GameManager>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->HasStarted());
    // No frame may run between here and the comparison below, or the two lists would describe
    // different moments.
    const engine::DrawList& shown = host.App().Renderer().LastList();
    // Empty strings are left out, so a label that exists but was never filled in does not count.
    const long texts = std::count_if(shown.commands.begin(), shown.commands.end(), [](const auto& command) {
        const auto* text = std::get_if<engine::TextCommand>(&command);
        return text && !text->text.empty();
    });
    EXPECT_GT(texts, 0) << "the started screen's labels are written by its start-up";
    // And what was presented is the started screen as it draws itself.
    EXPECT_EQ(shown, host.GetWorld().GetSystem<engine::UiSystem>()->BuildDrawList());
}

TEST_F(GameHostDrawingTest, HoverRepaintsOnlyTheHoveredControl) {
    BootToTheGame();
    // The button's place is read once after these frames and serves both pointer moves.
    host.App().Run(30);
    engine::UiSystem& ui = *host.GetWorld().GetSystem<engine::UiSystem>();
    // The first button on screen that the pointer would reach at its centre.
    const engine::Graphic* hovered = nullptr;
    engine::PixelRect place;
    for (const auto& scene : host.GetWorld().Scenes())
        for (const auto& root : scene->Roots())
            for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
                const engine::Graphic* graphic = button->TargetGraphic();
                // Once a button is found, the first test skips all the others, so the earliest
                // match in scene order stays.
                if (hovered || !button->IsInteractable() || !graphic || !graphic->GetCanvas()) continue;
                const engine::PixelRect rect = graphic->GetCanvas()->CanvasToWindow(graphic->WorldRect());
                const auto hits = ui.Raycast({rect.x + rect.width / 2, rect.y + rect.height / 2});
                // A button with something else in front of its centre is passed over, because the
                // pointer would not reach it there.
                if (!hits.empty() && hits.front() == graphic) {
                    hovered = graphic;
                    place = rect;
                }
            }
    ASSERT_NE(hovered, nullptr);
    const SDL_Rect control = Around(place);
    // The pointer goes onto the control and off it again: each tint change repaints the control alone.
    for (const auto& [what, pointer] : std::vector<std::pair<const char*, engine::Vector2>>{
             {"onto the control", {place.x + place.width / 2, place.y + place.height / 2}},
             {"off the control", {place.x + place.width / 2, place.y - 4}}}) {
        // The count has to grow during the single frame below; otherwise the damage read
        // afterwards could belong to an earlier frame.
        const long drawnBefore = host.App().Renderer().Count().FramesDrawn;
        host.GetWorld().GetInput().MovePointer(pointer);
        host.App().Run(1);
        ASSERT_GT(host.App().Renderer().Count().FramesDrawn, drawnBefore) << what << " changes the picture";
        const auto damage = host.App().Renderer().LastDamage();
        ASSERT_FALSE(damage.empty()) << what;
        for (const SDL_Rect& rect : damage)
            EXPECT_TRUE(Contains(control, rect))
                << what << ": " << rect.x << ", " << rect.y << " " << rect.w << " x " << rect.h << " outside "
                << control.x << ", " << control.y << " " << control.w << " x " << control.h;
        // And only that part of the window goes to the screen.
        const auto presented = host.App().Renderer().LastPresented();
        ASSERT_FALSE(presented.empty()) << what;
        for (const SDL_Rect& rect : presented)
            EXPECT_TRUE(Contains(control, rect))
                << what << ": presented " << rect.x << ", " << rect.y << " " << rect.w << " x " << rect.h;
    }
    // What the window holds after the partial repaint is the whole frame's picture.
    const auto onWindow = folder.Path() / "window.png";
    // The window's surface is saved before the screenshot is asked for, so taking the screenshot
    // cannot influence this picture.
    ASSERT_EQ(IMG_SavePNG(SDL_GetWindowSurface(&host.App().Window()), onWindow.c_str()), 0);
    const Picture repainted(onWindow);
    ASSERT_TRUE(host.App().SaveScreenshot(folder.Path() / "whole.png"));
    EXPECT_EQ(repainted.CountDifferent(Picture(folder.Path() / "whole.png")), 0);
}
