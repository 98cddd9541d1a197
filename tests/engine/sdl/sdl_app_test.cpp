/*
 * Runs SdlApp without a display, mostly headless and in two cases with a real window on the
 * offscreen driver. The cases push SDL events or resize the window, let the app pump or step
 * frames, and then read the result from the world, the screen or a saved picture. The world owns a
 * manual clock, so game time moves only when the app or a test advances it. Each app borrows the
 * fixture's world and is destroyed before it. The sleep cases count frames at the default rate,
 * where 30 frames make half a second.
 */
#include "engine/platform/null_text_input.h"
#include "engine/sdl/sdl_app.h"
#include "engine/services/temp_folder.h"
#include "picture.h"

#include <gtest/gtest.h>
#include <limits>

using engine::DeviceProfile;
using engine::SdlApp;
using engine::SdlAppSetup;
using engine::World;

namespace {

SdlAppSetup Headless(std::string_view device = "desktop") {
    SdlAppSetup setup;
    setup.Headless = true;
    setup.Device = DeviceProfile::Find(device);
    return setup;
}

// SDL copies the event into its queue, so passing the address of the parameter is enough. A failed
// assertion leaves only this helper: the test is marked failed but carries on.
void Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

} // namespace

class SdlAppTest : public ::testing::Test {
  protected:
    // Holds the clock only until the world takes it over, and is null once the fixture is built.
    std::unique_ptr<engine::ManualClock> ownClock = std::make_unique<engine::ManualClock>();
    // Bound before the pointer is moved into the world, so the order of these three members
    // matters. It stays valid because the world keeps the clock alive.
    engine::ManualClock& clock = *ownClock;
    World world{std::move(ownClock)};
    TempFolder folder;
};

TEST_F(SdlAppTest, HeadlessSurfaceHasTheDevicesPixelsAndTheWorldFindsItsSystems) {
    SdlApp app(world, Headless("pixel-notch"));
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    EXPECT_EQ(app.GetScreen().Width(), 1080);
    EXPECT_EQ(app.GetScreen().Height(), 2340);
    EXPECT_EQ(app.Renderer().OutputSize(), (engine::Vector2{1080, 2340}));
    EXPECT_EQ(world.GetSystem<engine::Screen>(), &app.GetScreen());
    // One renderer object answers for both drawing and font metrics.
    EXPECT_EQ(world.GetSystem<engine::IRenderer>(), &app.Renderer());
    EXPECT_EQ(world.GetSystem<engine::IFontMetrics>(), &app.Renderer());
    EXPECT_EQ(world.GetSystem<engine::ITextInput>(), &app.TextInput());
}

TEST_F(SdlAppTest, SystemsAreRemovedWhenTheAppGoes) {
    { SdlApp app(world, Headless()); }
    // The world outlives the app, so a system left registered would be a dangling pointer.
    EXPECT_EQ(world.GetSystem<engine::Screen>(), nullptr);
    EXPECT_EQ(world.GetSystem<engine::IRenderer>(), nullptr);
    EXPECT_EQ(world.GetSystem<engine::ITextInput>(), nullptr);
}

TEST_F(SdlAppTest, HeadlessFramesStepGameTimeByOneFrameOfTheTargetRate) {
    SdlApp app(world, Headless());
    app.GetScreen().SetTargetFrameRate(50);
    app.Run(10);
    EXPECT_EQ(app.FramesRun(), 10);
    // Ten frames of 1/50 s are 0.2 s.
    EXPECT_NEAR(world.Time().RealtimeSinceStartup(), 0.2, 1e-9);
}

TEST_F(SdlAppTest, EventsReachTheWorldsInputDuringTheNextFrame) {
    SdlApp app(world, Headless());
    bool sawBack = false;
    engine::Vector2 pressedAt;
    // The went-down flags last for one frame, so they have to be read from a hook inside it; after
    // RunFrame they are already false. The first flag is latched so that a later frame could not
    // reset it.
    world.AddFrameHook(engine::FramePhase::Input, [&] {
        sawBack = sawBack || world.GetInput().KeyWentDown(engine::Key::Back);
        if (world.GetInput().PointerWentDown()) pressedAt = world.GetInput().PointerPosition();
    });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // Escape on the keyboard stands for the Back key.
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(key);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 30;
    press.button.y = 40;
    Push(press);
    app.RunFrame();
    EXPECT_TRUE(sawBack);
    EXPECT_EQ(pressedAt, (engine::Vector2{30, 40}));
    // The frame's end cleared them.
    EXPECT_FALSE(world.GetInput().KeyWentDown(engine::Key::Back));
    // No release was pushed, so the held state outlasts the frame, unlike the went-down flag.
    EXPECT_TRUE(world.GetInput().PointerHeld());
}

TEST_F(SdlAppTest, ClosingTheWindowEndsTheLoop) {
    SdlApp app(world, Headless());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    app.Run(100);
    EXPECT_TRUE(app.QuitRequested());
    // The quit is noticed before the first frame is counted, so none of the hundred runs.
    EXPECT_EQ(app.FramesRun(), 0);
}

TEST_F(SdlAppTest, TextModeIsOffUntilAFieldAsks) {
    SdlApp app(world, Headless());
    EXPECT_FALSE(app.TextInput().TextInputActive());
    app.TextInput().StartTextInput();
    EXPECT_TRUE(app.TextInput().TextInputActive());
    app.TextInput().StopTextInput();
    EXPECT_FALSE(app.TextInput().TextInputActive());

    // The null implementation has no platform behind it but still remembers whether it was
    // started.
    engine::NullTextInput none;
    none.StartTextInput();
    EXPECT_TRUE(none.TextInputActive());
}

TEST_F(SdlAppTest, ScreenshotOfASimulatedPhoneShowsItsNotchAndCorners) {
    SdlApp app(world, Headless("pixel-notch"));
    // Fills the picture with white, so black can only come from the simulated phone's outline.
    app.Renderer().Draw({{1, 1, 1, 1}, {}});
    const auto file = folder.Path() / "notch.png";
    ASSERT_TRUE(app.SaveScreenshot(file));
    const Picture shot(file);
    ASSERT_EQ(shot.Width(), 1080);
    ASSERT_EQ(shot.Height(), 2340);
    const Picture::Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(shot.At(540, 60), black);  // the notch
    EXPECT_EQ(shot.At(540, 150), white); // under it
    EXPECT_EQ(shot.At(200, 60), white);  // the status bar beside it
    EXPECT_EQ(shot.At(2, 2), black);     // a rounded corner
    // The last pixel is (1079, 2339), so this point mirrors (2, 2) in the opposite corner.
    EXPECT_EQ(shot.At(1077, 2337), black);
    EXPECT_EQ(shot.At(540, 1170), white);
}

// The window path of a desktop run, on the offscreen driver: no display is needed.
TEST_F(SdlAppTest, WindowTakesTheDevicesShapeAndIsResizable) {
    for (std::string_view device : {"desktop", "pixel-notch", "phone-landscape"}) {
        const DeviceProfile& profile = *DeviceProfile::Find(device);
        // Headless is left unset, which makes the app open a window. The app lives for one pass of
        // the loop, so its systems leave the world before the next one registers its own.
        SdlAppSetup setup;
        setup.Device = &profile;
        SdlApp app(world, std::move(setup));
        int width = 0, height = 0;
        SDL_GetWindowSize(&app.Window(), &width, &height);
        // Only the proportions are compared, 1080 / 2340 = 0.46 for the notched phone, because the
        // window need not have the device's full pixel size.
        const float shape = static_cast<float>(profile.PixelWidth) / static_cast<float>(profile.PixelHeight);
        EXPECT_NEAR(static_cast<float>(width) / static_cast<float>(height), shape, 0.01f) << device;
        EXPECT_NE(SDL_GetWindowFlags(&app.Window()) & SDL_WINDOW_RESIZABLE, 0u) << device;
        EXPECT_EQ(app.GetScreen().Width(), static_cast<int>(app.Renderer().OutputSize().x)) << device;
    }
}

TEST_F(SdlAppTest, ResizingTheWindowRescalesTheScreen) {
    SdlAppSetup setup;
    setup.Device = DeviceProfile::Find("pixel-notch");
    SdlApp app(world, std::move(setup));
    // Exactly half of 1080 by 2340. The screen learns of it only when the app pumps the events.
    SDL_SetWindowSize(&app.Window(), 540, 1170);
    app.PumpEvents();
    EXPECT_EQ(app.GetScreen().Width(), 540);
    EXPECT_EQ(app.GetScreen().Height(), 1170);
    // The inset shrinks with the window and keeps its fraction instead of rounding to a whole
    // pixel.
    EXPECT_FLOAT_EQ(app.GetScreen().SafeArea().y, 31.5f);
}

TEST_F(SdlAppTest, SleepsOnlyAfterHalfASecondOfStillFrames) {
    SdlApp app(world, Headless());
    EXPECT_FALSE(app.SecondsToSleep()) << "without a still test every frame moves";
    app.StepFrame();
    EXPECT_FALSE(app.SecondsToSleep());

    bool still = true;
    app.SetStillTest([&still] { return still; });
    // 29 frames of 1/60 s are 0.483 s, just short of the half second; the next step completes it.
    for (int frame = 0; frame < 29; ++frame) app.StepFrame();
    EXPECT_FALSE(app.SecondsToSleep());
    app.StepFrame();
    EXPECT_EQ(app.SecondsToSleep(), std::numeric_limits<double>::infinity()) << "nothing is due";

    // One frame that moved, and the half second starts again.
    still = false;
    // A single moving frame discards the whole count, so 29 still frames are again too few.
    app.StepFrame();
    EXPECT_FALSE(app.SecondsToSleep());
    still = true;
    for (int frame = 0; frame < 29; ++frame) app.StepFrame();
    EXPECT_FALSE(app.SecondsToSleep());
    app.StepFrame();
    EXPECT_TRUE(app.SecondsToSleep());
}

TEST_F(SdlAppTest, ALongSleepCountsInFullSoWhatFellDueMeanwhileRuns) {
    // An empty component that serves only as the owner of the repeating call.
    struct Owner : engine::Cloneable<Owner> {};
    Owner* owner = nullptr;
    world.RegisterScreen("s",
                         [&](engine::Scene& scene) { owner = &scene.CreateRoot("O").AddComponent<Owner>(); });
    world.LoadScreen("s");
    SdlApp app(world, Headless());
    app.SetStillTest([] { return true; });
    int calls = 0;
    // First due after two seconds, then every two seconds.
    world.InvokeRepeating(
        *owner, [&] { ++calls; }, 2, 2);
    for (int frame = 0; frame < 30; ++frame) app.StepFrame();
    const auto sleep = app.SecondsToSleep();
    ASSERT_TRUE(sleep);
    EXPECT_NEAR(*sleep, 1.5, 1e-6) << "two seconds after the call began, half a second of frames ago";
    // Far beyond the longest frame a stall may count.
    clock.Advance(*sleep);
    // The clock has reached 0.5 + 1.5 = 2 s, when the first call is due. If the sleep were cut to
    // the longest frame allowed, the count would still be 0; the second call is not due before 4
    // s.
    app.StepFrame();
    EXPECT_EQ(calls, 1);
}
